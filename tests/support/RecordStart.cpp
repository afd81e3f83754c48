// record-start.exe: appends its own path, and a line break, to the file QUELLIX_START_RECORD names;
// a test serves it as a program to be started and reads what was started.
#include <windows.h>

int main() {
    wchar_t record[MAX_PATH] = {}, self[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"QUELLIX_START_RECORD", record, MAX_PATH))
        return 2;
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    char line[4 * MAX_PATH + 2];
    int size = WideCharToMultiByte(CP_UTF8, 0, self, int(length), line, sizeof line - 2, nullptr, nullptr);
    line[size++] = '\n';
    const HANDLE file = CreateFileW(record, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, line, DWORD(size), &written, nullptr);
    CloseHandle(file);
    return 0;
}
