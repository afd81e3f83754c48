// Lays out a stand-in messenger in a Wine prefix, or describes the messenger a prefix holds.
//
//   quellix-standin --prefix DIR [--version V|none] [--arch win32|win64] [--exe-size BYTES]
//                   [--launch-on-startup N|absent] [--smiley-search N|absent] [--plural N|absent|nokey]
//                   [--run-values on|off] [--advert NAME@OFFSET]... [--main-advert-patched]
//                   [--user-reg-size BYTES] [--describe-only]
#include "engine/ByteSearch.h"
#include "engine/MessengerLocator.h"
#include "engine/MessengerSettings.h"
#include "engine/PatchEngine.h"
#include "engine/PatchTable.h"
#include "platform/wine/WinePlatform.h"

#include "StandIn.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

using namespace engine;

namespace {

[[noreturn]] void usage(const std::string& problem) {
    std::cerr
        << "quellix-standin: " << problem << "\n"
        << "usage: quellix-standin --prefix DIR [--version V|none] [--arch win32|win64] [--exe-size BYTES]\n"
           "         [--launch-on-startup N|absent] [--smiley-search N|absent] [--plural N|absent|nokey]\n"
           "         [--run-values on|off] [--advert NAME@OFFSET]... [--main-advert-patched]\n"
           "         [--user-reg-size BYTES] [--unregistered] [--describe-only]\n"
           "--unregistered: the executable of version V, with nothing registered (a copied messenger)\n";
    std::exit(2);
}

// An empty result means the registry value is to be left out, which differs from a value of 0.
// Base 0 lets the prefix choose the notation: "16" and "0x10" both give 16, and "010" gives 8.
// Text that is no number makes stoul throw, which main turns into a usage message.
std::optional<standin::RegValue> setting(const std::string& text) {
    if (text == "absent")
        return std::nullopt;
    return standin::dword(static_cast<std::uint32_t>(std::stoul(text, nullptr, 0)));
}

std::optional<PatchId> patchNamed(std::string_view name) {
    for (const Patch& patch : patchTable())
        if (patch.name == name)
            return patch.id;
    return std::nullopt;
}

std::string onOff(bool on) {
    return on ? "on" : "off";
}

void describe(const std::filesystem::path& prefix) {
    platform::wine::WinePlatform system(prefix);
    PatchEngine engine(system);
    engine.setMessengerFolder(std::string(standin::DefaultFolder));
    const std::string version = readMessengerVersion(system);
    const std::int32_t offset = mainAdvertOffsetOf(version);
    std::printf("Prefix:               %s\n", prefix.c_str());
    std::printf("Registered version:   %s\n", version.c_str());
    std::printf("Major version:        %u\n", majorVersionOf(version));
    std::printf("Supported:            %s\n", offset ? "yes" : "no");
    std::printf("Messenger folder:     %s\n", engine.messengerFolder().c_str());
    MessengerSettings settings(system);
    std::printf("Multiple instances:   %s\n", onOff(settings.multipleInstancesOn()).c_str());
    std::printf("Start with Windows:   %s\n", onOff(settings.autoStartOn()).c_str());
    std::printf("Smiley search:        %s\n", onOff(settings.smileySearchOn()).c_str());
    std::printf("Messenger running:    %s\n", messengerRuns(system) ? "yes" : "no");
    try {
        engine.load();
    } catch (const std::exception& error) {
        std::printf("Executable:           %s\n", error.what());
        return;
    }
    const auto& image = engine.image();
    std::printf("Executable:           %s (%zu bytes)\n", engine.executablePath().c_str(), image.size());
    if (offset > 0 && static_cast<std::size_t>(offset) < image.size())
        std::printf("Main advert byte:     0x%02X at 0x%X\n", image[static_cast<std::size_t>(offset)],
                    static_cast<unsigned>(offset));
    for (const Patch& patch : patchTable()) {
        const auto at = findFirst(image, patch.pattern, {});
        if (at)
            std::printf("Advert %-14s at 0x%zX\n", (std::string(patch.name) + ":").c_str(), *at);
        else
            std::printf("Advert %-14s not present\n", (std::string(patch.name) + ":").c_str());
    }
    for (const char* skin :
         {"IMWindow\\IMWindow.xml", "FriendList\\FriendList.xml", "ContactCard\\ContactCard.xml"}) {
        const std::string path = engine.messengerFolder() + "\\skins\\Default\\" + skin;
        std::printf("Skin %-28s %s\n", skin, system.fileExists(path) ? "present" : "absent");
    }
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path prefix;
    standin::Options options;
    bool describeOnly = false;
    bool unregistered = false;
    bool customAdverts = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                usage(arg + " needs a value");
            return argv[++i];
        };
        try {
            if (arg == "--prefix")
                prefix = value();
            else if (arg == "--version") {
                const std::string v = value();
                options.version = v == "none" ? std::nullopt : std::optional(v);
            } else if (arg == "--arch") {
                const std::string arch = value();
                if (arch != "win32" && arch != "win64")
                    usage("--arch is win32 or win64");
                options.win64 = arch == "win64";
            } else if (arg == "--exe-size")
                options.exeSize = std::stoul(value());
            else if (arg == "--launch-on-startup")
                options.launchOnStartup = setting(value());
            else if (arg == "--smiley-search")
                options.smileySearch = setting(value());
            else if (arg == "--plural") {
                const std::string v = value();
                options.testKey = v != "nokey";
                options.plural = v == "nokey" ? std::nullopt : setting(v);
            } else if (arg == "--run-values") {
                const standin::Options startsWithWindows = standin::startsWithWindows();
                const bool on = value() == "on";
                options.runYahooPager = on ? startsWithWindows.runYahooPager : std::nullopt;
                options.runMessenger = on ? startsWithWindows.runMessenger : std::nullopt;
            } else if (arg == "--advert") {
                const std::string v = value();
                const size_t at = v.find('@');
                const auto patch = patchNamed(v.substr(0, at));
                if (at == std::string::npos || !patch)
                    usage("--advert takes NAME@OFFSET with a patch name such as Urls or RegCam");
                if (!customAdverts)
                    options.adverts.clear();
                customAdverts = true;
                options.adverts.push_back({*patch, std::stoll(v.substr(at + 1), nullptr, 0)});
            } else if (arg == "--main-advert-patched")
                options.mainAdvertPatched = true;
            else if (arg == "--user-reg-size")
                options.userRegFiller = std::stoul(value());
            else if (arg == "--unregistered")
                unregistered = true;
            else if (arg == "--describe-only")
                describeOnly = true;
            else
                usage("unknown option " + arg);
        } catch (const std::logic_error&) {
            usage("bad value for " + arg);
        }
    }
    if (prefix.empty())
        usage("--prefix is required");
    if (unregistered && options.version) {
        options.versionResource = *options.version;
        options.skins = options.version->starts_with("10.") || options.version->starts_with("11.");
        options.version.reset();
    }
    try {
        if (!describeOnly)
            standin::layOutPrefix(prefix, options);
        describe(prefix);
    } catch (const std::exception& error) {
        std::cerr << "quellix-standin: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
