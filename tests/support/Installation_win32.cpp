// The stand-in on Windows: registry values through the API, the messenger's folder where the messenger
// installs itself. It replaces a messenger's keys and folder, so it runs only in a throw-away Wine prefix.
#include "StandIn.h"
#include "engine/InstallationStore.h"

#include "platform/win32/Win32Platform.h"
#if defined(QUELLIX_STANDIN_STORED_SKINS)
#include "skins/InstalledSkins.h"
#endif

#include <windows.h>

#include <stdexcept>

using namespace engine;
using namespace skins;

namespace standin {
namespace fs = std::filesystem;
using platform::win32::widen;

namespace {

// Used under both the user's root and the machine's, so it names no root itself.
constexpr const wchar_t* kPagerKey = L"Software\\yahoo\\pager";
constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// This path and the next must begin with "Software\": removeMessengerKeys skips those 9 characters
// to get the path below an opened Software key.
constexpr const wchar_t* kAppPathsKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\YahooMessenger.exe";
constexpr const wchar_t* kUninstallKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Yahoo! Messenger";

void setValue(HKEY key, const wchar_t* name, const RegValue& value) {
    if (value.kind == RegValue::Kind::Dword) {
        const DWORD number = value.number;
        RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    } else {
        // The size of a REG_SZ is given in bytes and counts the closing null: a text of 3
        // characters takes (3 + 1) * 2 = 8.
        const std::wstring text = widen(value.text);
        RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
}

// Opens the key when it is there already, keeping its values. The caller closes the handle. `view`
// adds an access flag such as KEY_WOW64_32KEY, which chooses the 32-bit registry view.
HKEY createKey(HKEY root, const wchar_t* path, REGSAM view = 0) {
    HKEY key = nullptr;
    RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, &key, nullptr);
    return key;
}

// An empty optional leaves the value out of the key altogether, which is not the same as writing
// an empty one.
void setIf(HKEY key, const wchar_t* name, const std::optional<RegValue>& value) {
    if (value)
        setValue(key, name, *value);
}

// Run belongs to other programs too, so only the messenger's two values leave it, while the
// messenger's own keys go whole.
void removeMessengerKeys() {
    RegDeleteTreeW(HKEY_CURRENT_USER, kPagerKey);
    HKEY run = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_ALL_ACCESS, &run) == ERROR_SUCCESS) {
        RegDeleteValueW(run, L"Yahoo! Pager");
        RegDeleteValueW(run, L"Messenger (Yahoo!)");
        RegCloseKey(run);
    }
    HKEY software = nullptr;
    // RegDeleteTreeW has no parameter for the registry view, so Software is opened in the 32-bit
    // view and the trees are deleted below that handle. The constructor writes its machine keys in
    // the same view.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software", 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, &software) ==
        ERROR_SUCCESS) {
        RegDeleteTreeW(software, L"yahoo");
        RegDeleteTreeW(software, kAppPathsKey + 9); // below "Software\\"
        RegDeleteTreeW(software, kUninstallKey + 9);
        RegCloseKey(software);
    }
}

// The messenger's world also holds the HTML replacement file at the root of drive C.
void removeHtmlFile() {
    // With no such file the call merely fails, so this can run whether or not a test made one.
    DeleteFileW(L"C:\\BlankQLXP.html");
}

// ... and the originals the program keeps of its skins, which would outlive an installation.
void removeKeptSkins(platform::Platform& system) {
#if defined(QUELLIX_STANDIN_STORED_SKINS)
    // The error_code form reports a failed removal instead of throwing it, which matters because
    // the destructor comes here too.
    std::error_code error;
    fs::remove_all(system.nativePath(installationStoreRoot(system)), error);
#else
    (void)system;
#endif
}

// Wine's ntdll exports wine_get_version and Windows' own does not. The constructor asks this
// before it deletes anything.
void refuseOutsideWine() {
    if (!GetProcAddress(GetModuleHandleW(L"ntdll"), "wine_get_version"))
        throw std::runtime_error("the stand-in messenger replaces the real one's: run the tests under Wine");
}

} // namespace

namespace {
// There is one messenger's world. A test may make the next installation before the last one goes;
// then the newest owns the world, and an older one leaves it alone when it goes.
unsigned g_newest = 0;
} // namespace

// generation is left out where the State is made, so its initialiser runs and numbers it. With a
// first installation numbered 1 and a second 2, the first finds 1 != 2 when it goes and removes
// only its temporary folder.
struct Installation::State {
    fs::path root;
    platform::win32::Win32Platform system;
    std::string folder;
    unsigned generation = ++g_newest;
};

// Clears what an earlier installation may have left before writing its own keys and files, so what
// the options leave out is absent rather than left over.
Installation::Installation(const Options& options) {
    refuseOutsideWine();
    removeMessengerKeys();
    removeHtmlFile();
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    // The address tells apart two installations made within the same tick.
    const fs::path root = fs::path(temp) / ("quellix-standin-" + std::to_string(GetTickCount64()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    fs::create_directories(root);
    // Must come before the next steps, which need its platform to turn the messenger's paths into
    // native ones.
    m_state.reset(new State{root, {}, options.folder});
    removeKeptSkins(m_state->system);
    const fs::path messenger = m_state->system.nativePath(options.folder);
    // Throws if the old folder cannot be removed, so a test does not start on a mixture of two
    // installations.
    fs::remove_all(messenger);
    fs::create_directories(messenger);

    if (options.version || options.productVersion) {
        HKEY pager = createKey(HKEY_LOCAL_MACHINE, kPagerKey, KEY_WOW64_32KEY);
        // productVersion wins when both are given; version is the fallback, written as text.
        setValue(pager, L"ProductVersion",
                 options.productVersion.value_or(text(options.version.value_or(""))));
        RegCloseKey(pager);
    }
    if (options.registersFolder) {
        HKEY appPaths = createKey(HKEY_LOCAL_MACHINE, kAppPathsKey, KEY_WOW64_32KEY);
        // The empty name stands for the key's default value, where App Paths keeps the program's
        // full path.
        setValue(appPaths, L"", text(options.folder + "\\YahooMessenger.exe"));
        setValue(appPaths, L"Path", text(options.folder));
        RegCloseKey(appPaths);
        HKEY uninstall = createKey(HKEY_LOCAL_MACHINE, kUninstallKey, KEY_WOW64_32KEY);
        setValue(uninstall, L"DisplayName", text("Yahoo! Messenger"));
        setValue(uninstall, L"UninstallString", text("\"" + options.folder + "\\Uninstall.exe\" /S"));
        RegCloseKey(uninstall);
    }
    // With runKey set and both optionals empty, the key is there without the messenger's values.
    if (options.runKey) {
        HKEY run = createKey(HKEY_CURRENT_USER, kRunKey);
        setIf(run, L"Yahoo! Pager", options.runYahooPager);
        setIf(run, L"Messenger (Yahoo!)", options.runMessenger);
        RegCloseKey(run);
    }
    // Without pagerKey the user's key stays away, since it was removed at the start, and testKey
    // then has no effect.
    if (options.pagerKey) {
        HKEY pager = createKey(HKEY_CURRENT_USER, kPagerKey);
        setIf(pager, L"Launch on Startup", options.launchOnStartup);
        setIf(pager, L"SmileySearch", options.smileySearch);
        if (options.testKey) {
            // Made relative to the open pager key, so that handle is closed only afterwards.
            HKEY test = createKey(pager, L"Test");
            setIf(test, L"Plural", options.plural);
            RegCloseKey(test);
        }
        RegCloseKey(pager);
    }
    writeMessengerFolder(messenger, options);
}

// The temporary folder is this installation's own and goes in any case. The keys, the messenger's
// folder and the kept skins are shared, so only the newest installation removes them.
Installation::~Installation() {
    std::error_code error;
    fs::remove_all(m_state->root, error);
    if (m_state->generation != g_newest)
        return;
    removeMessengerKeys();
    removeHtmlFile();
    removeKeptSkins(m_state->system);
    fs::remove_all(m_state->system.nativePath(m_state->folder), error);
}

// Writes over what is there without clearing it first, so the user's keys and the Run values stay
// as they were. A missing version is written as an empty text.
void Installation::reinstall(const Options& options) {
    HKEY pager = createKey(HKEY_LOCAL_MACHINE, kPagerKey, KEY_WOW64_32KEY);
    setValue(pager, L"ProductVersion", text(options.version.value_or("")));
    RegCloseKey(pager);
    writeMessengerFolder(m_state->system.nativePath(m_state->folder), options);
}

platform::Platform& Installation::system() {
    return m_state->system;
}
std::string Installation::messengerFolder() const {
    return m_state->folder;
}
fs::path Installation::root() const {
    return m_state->root;
}

} // namespace standin
