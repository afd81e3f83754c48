#pragma once

#include <filesystem>
#include <string>

namespace standin {

// Makes the system record, instead of doing it, every web address it is asked to open (one line each
// in `folder`/urls.started) and every program it is asked to start (programs.started). Undone when
// destroyed. The programs are recorded by `RunnableProgram()` itself, which a test serves as the
// program to start.
class StartRecorder {
public:
    explicit StartRecorder(const std::filesystem::path& folder);
    ~StartRecorder();
    StartRecorder(const StartRecorder&) = delete;
    StartRecorder& operator=(const StartRecorder&) = delete;

    static constexpr const char* Urls = "urls.started";
    static constexpr const char* Programs = "programs.started";
    // The bytes of a program that, when started, records its own path (on Wine's side any bytes do).
    static std::string RunnableProgram();

private:
    std::string m_saved;
};

} // namespace standin
