// Built without the hardening flags, so the hardening checks can be seen to refuse a program.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    char buffer[64];
    std::strncpy(buffer, argc > 1 ? argv[1] : "", sizeof buffer - 1);
    buffer[sizeof buffer - 1] = 0;
    std::printf("%s\n", buffer);
}
