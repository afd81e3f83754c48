// The command line: any arguments, each verb run against a stand-in messenger in a Wine prefix of a
// scratch folder. Every path the arguments could name outside it (--prefix, --report) is replaced by
// one inside it, the home folder and the working folder are in it too, and no update address is set, so
// nothing outside the scratch folder is read for writing or changed, and nothing goes to the network.
// Input: the arguments, each ended by a NUL byte.
#include "FuzzSupport.h"
#include "StandIn.h"
#include "cli/Arguments.h"
#include "cli/CommandLine.h"
#include "platform/wine/WinePlatform.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

using namespace engine;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxArguments = 16;

fs::path g_root; // the scratch folder
fs::path g_prefix;

standin::Options standInOptions() {
    standin::Options options = standin::startsWithWindows();
    options.exeSize = 512 * 1024; // still holds 10.0.0.1270's main advert byte
    return options;
}

void layOut() {
    fs::remove_all(g_prefix);
    standin::layOutPrefix(g_prefix, standInOptions());
}

void removeRoot() {
    std::error_code ignored;
    fs::remove_all(g_root, ignored);
}

// An option naming a path, with its value in the argument or the next one.
bool namesPath(const std::string& argument, const std::string& option) {
    return argument == option || argument.starts_with(option + "=");
}

std::vector<std::string> arguments(std::string_view input) {
    std::vector<std::string> arguments;
    while (!input.empty() && arguments.size() < kMaxArguments) {
        const std::size_t end = std::min(input.find('\0'), input.size());
        arguments.emplace_back(input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    const std::pair<std::string, fs::path> paths[] = {{"--prefix", g_prefix},
                                                      {"--report", g_root / "report.txt"}};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        for (const auto& [option, path] : paths) {
            if (!namesPath(arguments[i], option))
                continue;
            if (arguments[i] == option && i + 1 < arguments.size())
                arguments[i + 1] = path.string();
            else if (arguments[i] != option)
                arguments[i] = option + "=" + path.string();
        }
    }
    return arguments;
}

bool contains(const std::vector<std::string>& arguments, std::string_view argument) {
    return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Inputs and corpus folders are named from the working folder, which this target leaves.
    static std::vector<std::string> named;
    named.reserve(std::size_t(*argc));
    for (int i = 1; i < *argc; ++i) {
        if ((*argv)[i][0] != '-') {
            named.push_back(fs::absolute((*argv)[i]).string());
            (*argv)[i] = named.back().data();
        }
    }
    std::string pattern = (fs::temp_directory_path() / "quellix-fuzz.XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        std::abort();
    g_root = pattern;
    g_prefix = g_root / "prefix";
    for (const char* folder : {"home", "work", "tmp"})
        fs::create_directories(g_root / folder);
    ::setenv("HOME", (g_root / "home").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("WINEPREFIX", g_prefix.c_str(), 1);
    ::setenv("TMPDIR", (g_root / "tmp").c_str(), 1);
    fs::current_path(g_root / "work"); // where earlier versions left their backup
    layOut();
    std::atexit(removeRoot);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args = arguments(fuzz::text(data, size));
    platform::wine::WinePlatform system(g_prefix);
    std::ostringstream out, err;
    const int exit = cli::runCommandLine(system, args, cli::Settings{}, out, err);

    FUZZ_CHECK(exit == cli::Done || exit == cli::Failed || exit == cli::Usage);
    FUZZ_CHECK(fs::current_path() == g_root / "work");
    if (exit == cli::Usage)
        FUZZ_CHECK(err.str().ends_with("\nTry 'quellix --help'.\n"));
    if (args.empty() || args.front() == "--help")
        FUZZ_CHECK(out.str() == cli::helpText() && exit == cli::Done);
    if (!args.empty() && (args.front() == "status" || args.front() == "list")) {
        FUZZ_CHECK(cli::isCommandLine(args));
        if (contains(args, "--json") && !out.str().empty() && out.str() != cli::helpText() &&
            out.str() != cli::commandHelp(args.front()))
            FUZZ_CHECK(out.str().ends_with("\n") && fuzz::JsonCheck::valid(out.str()));
    }
    // A run that may have changed the installation leaves the next one a fresh copy.
    if (!args.empty() && (args.front() == "apply" || args.front() == "clean"))
        layOut();
    return 0;
}
