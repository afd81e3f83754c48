// record-working-folder.exe: writes its working folder, its own path and its TEMP, a line each, to the
// file QUELLIX_WORKING_FOLDER_RECORD names; a test starts it as an installer and reads where it ran.
#include <windows.h>

#include <string>

int main() {
    wchar_t record[MAX_PATH] = {}, folder[MAX_PATH] = {}, self[MAX_PATH] = {}, temp[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"QUELLIX_WORKING_FOLDER_RECORD", record, MAX_PATH))
        return 2;
    GetCurrentDirectoryW(MAX_PATH, folder);
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    GetEnvironmentVariableW(L"TEMP", temp, MAX_PATH);
    const std::wstring text = std::wstring(folder) + L"\n" + self + L"\n" + temp + L"\n";
    char line[8 * MAX_PATH];
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), line, sizeof line, nullptr, nullptr);
    // Written under another name and then renamed, so a reader never sees half of it.
    const std::wstring partial = std::wstring(record) + L".part";
    const HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, line, DWORD(size), &written, nullptr);
    CloseHandle(file);
    return MoveFileExW(partial.c_str(), record, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
