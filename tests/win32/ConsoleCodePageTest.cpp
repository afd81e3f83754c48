// The command line's UTF-8 output in a console: the console reads it as UTF-8 while the program runs
// and has its own code page back afterwards; a file gets the bytes as they were written.
#include "platform/ProcessEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <windows.h>

namespace {

namespace fs = std::filesystem;

constexpr char kName[] = "C:\\Programme\\Caf\xc3\xa9 \xe2\x82\xac";
constexpr UINT kOemUnitedStates = 437;

// Run by the test below in a process of its own: the console program's start, a name that is not
// ASCII, and the code page it ran with as the exit code, after the exit handlers.
TEST(ConsoleCodePageHelper, DISABLED_WritesAName) {
    platform::useUtf8Console();
    std::cout << kName << std::endl;
    std::exit(static_cast<int>(GetConsoleOutputCP()));
}

// The helper's exit code, its standard output and error going to `output`.
DWORD runHelper(HANDLE output) {
    wchar_t program[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring commandLine = L"\"" + std::wstring(program) +
                               L"\" --gtest_also_run_disabled_tests "
                               L"--gtest_filter=ConsoleCodePageHelper.DISABLED_WritesAName";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = output;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process))
        return 0;
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

TEST(ConsoleCodePageTest, TheConsoleReadsUtf8OnlyWhileTheCommandLineRuns) {
    // Under Wine the tests run without a usable console: they get one of their own.
    bool ownConsole = false;
    if (GetConsoleOutputCP() == 0) {
        FreeConsole();
        ownConsole = AllocConsole();
    }
    const UINT before = GetConsoleOutputCP();
    ASSERT_NE(before, 0u);
    ASSERT_TRUE(SetConsoleOutputCP(kOemUnitedStates));
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};

    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                    OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(console, INVALID_HANDLE_VALUE);
    EXPECT_EQ(runHelper(console), DWORD(CP_UTF8));
    CloseHandle(console);
    EXPECT_EQ(GetConsoleOutputCP(), kOemUnitedStates) << "the console's own code page is back";

    const fs::path file = fs::temp_directory_path() / "quellix-console-output.txt";
    const HANDLE redirected =
        CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(redirected, INVALID_HANDLE_VALUE);
    EXPECT_EQ(runHelper(redirected), kOemUnitedStates) << "a file leaves the console as it is";
    CloseHandle(redirected);
    std::ifstream in(file, std::ios::binary);
    const std::string written(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(written.find(std::string(kName) + "\r\n"), std::string::npos) << written;
    in.close();
    fs::remove(file);

    SetConsoleOutputCP(before);
    if (ownConsole)
        FreeConsole();
}

} // namespace
