// Carries the program's Windows resources, so the tests can read them as Windows does.
int main() {
    return 0;
}
