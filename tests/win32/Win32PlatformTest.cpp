#include "platform/win32/Win32Platform.h"
#include "engine/MessengerLocator.h"

#include "HeldFile.h"
#include "StandIn.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <windows.h>

namespace {

namespace fs = std::filesystem;
using platform::RegistryAccess;
using platform::RegistryRoot;

// A registered top-level window, destroyed with its class at the end of the scope.
class TopLevelWindow {
public:
    TopLevelWindow(const wchar_t* className, const wchar_t* title) : m_className(className) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                   windowClass.hInstance, nullptr);
    }
    ~TopLevelWindow() {
        DestroyWindow(m_window);
        UnregisterClassW(m_className, GetModuleHandleW(nullptr));
    }
    bool created() const {
        if (!m_window)
            std::printf("CreateWindowExW failed: %lu\n", GetLastError());
        return m_window != nullptr;
    }

private:
    const wchar_t* m_className;
    HWND m_window;
};

TEST(Win32PlatformTest, TheMessengerRunsWhileAWindowOfItsClassExists) {
    platform::win32::Win32Platform system;
    EXPECT_FALSE(IsMessengerRunning(system));
    {
        TopLevelWindow impostor(L"NotTheMessenger", L"Yahoo! Messenger");
        ASSERT_TRUE(impostor.created());
        EXPECT_FALSE(IsMessengerRunning(system)) << "the caption does not count";
    }
    {
        TopLevelWindow messenger(L"YahooBuddyMain", L"Anything at all");
        ASSERT_TRUE(messenger.created());
        EXPECT_TRUE(IsMessengerRunning(system));
    }
    EXPECT_FALSE(IsMessengerRunning(system));
}

TEST(Win32PlatformTest, TheVersionIsReadFromTheThirtyTwoBitViewOnly) {
    standin::Options options;
    options.version = std::nullopt;
    standin::Installation messenger(options);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\yahoo\\pager", 0, nullptr, 0,
                              KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t version[] = L"11.0.0.1751";
    RegSetValueExW(key, L"ProductVersion", 0, REG_SZ, reinterpret_cast<const BYTE*>(version), sizeof version);
    RegCloseKey(key);
    EXPECT_EQ(ReadMessengerVersion(messenger.system()), "0.0.0.0") << "no fallback to the 64-bit view";
    RegDeleteKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\yahoo\\pager", KEY_WOW64_64KEY, 0);
}

TEST(Win32PlatformTest, OpeningAKeyNeverCreatesIt) {
    platform::win32::Win32Platform system;
    EXPECT_FALSE(system.openRegistryKey(RegistryRoot::CurrentUser, "Software\\QuellixNeverCreated",
                                        RegistryAccess::ReadWrite));
    HKEY key = nullptr;
    EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\QuellixNeverCreated", 0, KEY_READ, &key),
              ERROR_SUCCESS);
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Win32PlatformTest, FilesAreReplacedWholeOrNotAtAll) {
    standin::Installation messenger;
    platform::Platform& system = messenger.system();
    const std::string exe = messenger.messengerFolder() + "\\YahooMessenger.exe";
    const std::vector<std::uint8_t> patched = {'M', 'Z', 1, 2, 3};

    const std::string original = contents(system.nativePath(exe));
    {
        standin::HeldFile running(system.nativePath(exe));
        EXPECT_THROW(system.writeFile(exe, patched), platform::FileCreateError);
        EXPECT_EQ(contents(system.nativePath(exe)), original);
    }
    system.writeFile(exe, patched);
    EXPECT_EQ(system.readFile(exe), patched);
    EXPECT_THROW(system.writeFile(messenger.messengerFolder() + "\\No Folder\\file.txt", patched),
                 platform::FileCreateError);

    int entries = 0;
    for ([[maybe_unused]] const auto& entry :
         fs::directory_iterator(system.nativePath(messenger.messengerFolder())))
        ++entries;
    EXPECT_EQ(entries, 2) << "the executable and the skins; no temporary files";
}

} // namespace

namespace {

TEST(Win32PlatformTest, OnlyOneCopyHoldsTheNamedMutex) {
    platform::win32::Win32Platform system;
    auto first = system.claimSingleInstance("QuellixSingleInstanceTest");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->notificationHandle(), -1) << "a later copy brings this one forward itself";
    EXPECT_FALSE(system.claimSingleInstance("QuellixSingleInstanceTest"));
    first.reset();
    EXPECT_TRUE(system.claimSingleInstance("QuellixSingleInstanceTest"));
}

} // namespace
