// The elevated step alone, as Quellix.exe runs it when started with its internal command.
#include "platform/win32/ElevatedStep.h"

int main() {
    return platform::win32::serveElevatedStep().value_or(3);
}
