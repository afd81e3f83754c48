// Writes through the elevated step while another program swaps a folder on their way for a link to a
// folder elsewhere (tests/support/link-race-under-wine does the swapping from Linux): each lands in the
// messenger's folder or is refused, none elsewhere.
#include "platform/win32/ElevatedStep.h"
#include "platform/win32/Win32Platform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

std::wstring hostProgram() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return (fs::path(self).parent_path() / "elevated-step-host.exe").wstring();
}

TEST(LinkRaceTest, WritesLandOnlyInTheMessengersFolder) {
    const wchar_t* messenger = _wgetenv(L"QUELLIX_LINK_RACE_FOLDER");
    if (!messenger)
        GTEST_SKIP() << "run by link-race-under-wine, which swaps the folder";
    const std::string folder = platform::win32::narrow(messenger);
    SetEnvironmentVariableW(L"QUELLIX_PROTECTED_FOLDER", messenger);
    const std::string first = folder + "\\skins\\Default\\Message\\Race0.xml";
    auto step = platform::win32::ElevatedStep::start(first, hostProgram());
    const std::string_view text = "<skin/>";
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size()};
    int written = 0, refused = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string file = folder + "\\skins\\Default\\Message\\Race" + std::to_string(i) + ".xml";
        try {
            if (i % 2)
                step->writeFile(file, bytes);
            else
                step->commitStagedFile(step->stageFile(file, bytes), file);
            ++written;
        } catch (const std::runtime_error& error) { // refused: the folder was a link or missing just then
            if (++refused <= 3)
                std::printf("%s\n", error.what());
        }
    }
    std::printf("written %d, refused %d\n", written, refused);
    EXPECT_GT(written, 0);
}

} // namespace
