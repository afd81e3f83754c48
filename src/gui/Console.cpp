// Quellix.com: the command line in the console it was started from; without arguments, the window.
#include "cli/Arguments.h"
#include "platform/Platform.h"
#include "platform/ProcessEnvironment.h"
#include "workflows/ElevatedRequestJudge.h"

#include <windows.h>

#include <iostream>
#include <shellapi.h>

using namespace workflows;

int main(int argc, char** argv) {
    ElevatedRequestJudge judge;
    if (const std::optional<int> internal = platform::startProcess(judge))
        return *internal;
    const std::vector<std::string> arguments = platform::programArguments(argc, argv);
    if (arguments.empty()) {
        wchar_t path[MAX_PATH] = {};
        const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring window(path, length);
        window.replace(window.size() - 4, 4, L".exe");
        return reinterpret_cast<INT_PTR>(
                   ShellExecuteW(nullptr, L"open", window.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32
                   ? 0
                   : 1;
    }
    platform::useUtf8Console();
    return cli::runCommandLine(platform::current(), arguments, cli::defaultSettings(), std::cout, std::cerr);
}
