/*
 * Opens an executable that sits beside the test program and checks the resources embedded in it.
 * The version record is read through the version API into a buffer, while the manifest and icon
 * are looked up in the file mapped as data. Both tests get the path from one helper built on the
 * running test's own location, so the two executables must share a folder, whatever the working
 * folder is.
 */
#include "platform/win32/Win32Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <windows.h>

namespace {

using platform::win32::narrow;

std::wstring holderPath() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self);
    return path.substr(0, path.find_last_of(L"\\/") + 1) + L"QuellixResources.exe";
}

// Looks only under the 040904B0 table, so a string filed under another language comes back empty.
// The found value points into `block`, which is why it is copied out by narrow before returning.
std::string versionString(const std::vector<char>& block, const wchar_t* name) {
    wchar_t* value = nullptr;
    UINT length = 0;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    if (!VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) || !value)
        return {};
    return narrow(value);
}

TEST(ResourcesTest, TheVersionRecordNamesTheProgram) {
    const std::wstring file = holderPath();
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 1));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(8, 4));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);

    for (const wchar_t* name : {L"ProductName", L"InternalName", L"OriginalFilename"})
        EXPECT_EQ(versionString(block, name), "Quellix") << narrow(name);
    const std::string description = versionString(block, L"FileDescription");
    EXPECT_EQ(std::count(description.begin(), description.end(), ' '), 2) << description;
    EXPECT_EQ(versionString(block, L"FileVersion"), "1.0.4.8");
}

TEST(ResourcesTest, TheManifestAsksToRunAsTheUserWithThemedControls) {
    // Mapped as data, so none of the program's code runs.
    const HMODULE holder = LoadLibraryExW(holderPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(holder, nullptr);
    const HRSRC found = FindResourceW(holder, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr);
    const char* text = static_cast<const char*>(LockResource(LoadResource(holder, found)));
    // Resource data carries no terminating zero, so the length has to come from SizeofResource.
    const std::string manifest(text, SizeofResource(holder, found));
    EXPECT_NE(manifest.find("level=\"asInvoker\" uiAccess=\"false\""), std::string::npos);
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""),
              std::string::npos);
    EXPECT_NE(FindResourceW(holder, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14)), nullptr) << "the icon";
    FreeLibrary(holder);
}

} // namespace
