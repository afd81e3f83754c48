#pragma once

#include "platform/ElevatedRequest.h"
#include "platform/Platform.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::win32 {

// The writes the user who runs this program may not make (a messenger folder under Program Files,
// C:\BlankQLXP.html at a protected drive's root) go through a second copy of this program that Windows
// starts with administrator rights ("runas", so the user is asked once). It has no window, serves this
// process alone over a pipe, writes only into a messenger's folder or the HTML file, and ends when this
// object does.
class ElevatedStep {
public:
    // Starts the elevated copy, `program`. FileCreateError naming `path`, the file that needs it, when it
    // cannot start or the user declines.
    static std::unique_ptr<ElevatedStep> start(std::string_view path, const std::wstring& program);
    ~ElevatedStep();
    ElevatedStep(const ElevatedStep&) = delete;
    ElevatedStep& operator=(const ElevatedStep&) = delete;

    // As Platform's, done with administrator rights.
    void checkWritable(std::string_view path);
    void writeFile(std::string_view path, std::span<const std::uint8_t> bytes);
    bool deleteFile(std::string_view path);
    std::string stageFile(std::string_view path, std::span<const std::uint8_t> bytes);
    void commitStagedFile(std::string_view temporary, std::string_view path);
    // Empty when the installer started, else why not. The step starts it only when the signed statement
    // vouches for the bytes it copied itself from the client's own download folder.
    std::string startInstaller(const std::filesystem::path& downloaded, std::string_view statement,
                               std::string_view signature);

private:
    ElevatedStep(void* pipe, void* process);
    struct Reply {
        std::uint8_t status;
        std::string message;
    };
    Reply ask(ElevatedRequestKind request, std::string_view path, std::span<const std::uint8_t> data);

    void* m_pipe;
    void* m_process;
};

// Why the elevated copy refuses to change `path`: empty when it is C:\BlankQLXP.html, or a messenger's
// executable or a file under its "skins" folder, or one of these files' staged temporaries, reached
// through no link or junction.
// `top`, when given, receives the messenger's folder, or the drive's root for the HTML file.
std::string elevatedTargetRefusal(std::string_view path, std::wstring* top = nullptr);
// The file a staged temporary (".<name>.quellix-staged-<n>-<n>" beside it) stands for; empty for any
// other name.
std::string stagedTarget(std::string_view temporary);

// The elevated copy, when this process was started as one (`--elevated-step <pipe> <process id>`): its
// exit code once the process that started it is done; nothing for any other command line. Every
// write and every installer is put to `judge` first.
std::optional<int> serveElevatedStep(ElevatedJudge& judge);

// The program started for the elevated step: "Quellix.exe" beside this one, whichever of the two runs.
std::wstring elevatedStepProgram();

} // namespace platform::win32
