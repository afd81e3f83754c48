/*
 * Diverts opened addresses and started programs into record files through two settings: a registry
 * value that makes Wine's browser launcher run a script, and an environment variable that tells
 * record-start.exe where to write. The destructor deletes both instead of restoring earlier
 * values. They belong to the whole user and the whole process, so a second recorder would replace
 * the first one's.
 */
#include "StartRecorder.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

// The tests run under Wine. Web addresses go to winebrowser, which starts the browsers its registry
// value names with Unix paths: a shell script records the address there. Programs really start: the
// program a test serves is record-start.exe, which records its own path.
namespace standin {
namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kBrowserKey = L"Software\\Wine\\WineBrowser";
// RecordStart.cpp reads the variable by this same name, so the two must change together.
constexpr const wchar_t* kRecordVariable = L"QUELLIX_START_RECORD";

std::string unixPath(const fs::path& path) {
    using ToUnix = char*(__cdecl*)(const wchar_t*);
    // Only Wine's kernel32 exports this function, so it is looked up at run time, and a null
    // result means that the tests are not under Wine.
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    if (!toUnix)
        throw std::runtime_error("the start recorder needs Wine");
    char* name = toUnix(path.wstring().c_str());
    if (!name)
        throw std::runtime_error("no Unix path for " + path.string());
    std::string text = name;
    // Wine allocates the name on the process heap, so it is freed there once copied.
    HeapFree(GetProcessHeap(), 0, name);
    return text;
}

fs::path ownFolder() {
    wchar_t module[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, module, MAX_PATH);
    return fs::path(module).parent_path();
}

} // namespace

StartRecorder::StartRecorder(const fs::path& folder) {
    fs::create_directories(folder);
    const fs::path script = folder / "record-url.sh";
    // The temporary stream closes at the end of the statement, so the script is complete before
    // the registry names it.
    std::ofstream(script, std::ios::binary)
        << "printf '%s\\n' \"$1\" >> '" << unixPath(folder) << "/" << Urls << "'\n";
    const std::wstring browsers = L"/bin/sh \"" + fs::path(unixPath(script)).wstring() + L"\"";
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kBrowserKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        throw std::runtime_error("cannot set Wine's browser");
    RegSetValueExW(key, L"Browsers", 0, REG_SZ, reinterpret_cast<const BYTE*>(browsers.c_str()),
                   DWORD((browsers.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    // A started program inherits this environment, so the variable must be set before the test
    // starts one.
    SetEnvironmentVariableW(kRecordVariable, (folder / Programs).wstring().c_str());
}

StartRecorder::~StartRecorder() {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kBrowserKey, L"Browsers");
    SetEnvironmentVariableW(kRecordVariable, nullptr);
}

std::string StartRecorder::RunnableProgram() {
    std::ifstream in(ownFolder() / "record-start.exe", std::ios::binary);
    if (!in)
        throw std::runtime_error("record-start.exe is not beside the test");
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace standin
