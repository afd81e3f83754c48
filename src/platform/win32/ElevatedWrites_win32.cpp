// Which writes go through the elevated step: only those the user's own rights refuse.
#include "platform/win32/ElevatedStep.h"
#include "platform/win32/Win32Platform.h"

#include <windows.h>

#include <cwctype>

namespace platform::win32 {
namespace {

std::string folded(std::string_view path) {
    std::wstring wide = widen(path);
    CharLowerBuffW(wide.data(), DWORD(wide.size()));
    return narrow(wide);
}

#ifdef QUELLIX_TEST_HOOKS
// Wine grants every write, so tests name a folder whose files the user may not change, as Windows
// would refuse them under Program Files to a process without administrator rights.
bool refusedInTest(std::string_view path) {
    const wchar_t* folder = _wgetenv(L"QUELLIX_PROTECTED_FOLDER");
    if (!folder || !*folder)
        return false;
    const std::string prefix = folded(narrow(folder)) + "\\";
    return folded(path).starts_with(prefix);
}
#else
bool refusedInTest(std::string_view) {
    return false;
}
#endif

// Ends a step that served one write no run announced.
struct OwnStep {
    std::unique_ptr<ElevatedStep>& step;
    const bool own = !step;
    ~OwnStep() {
        if (own)
            step.reset();
    }
};

} // namespace

Win32Platform::Win32Platform(bool mayElevate) : m_mayElevate(mayElevate) {}

Win32Platform::~Win32Platform() = default;

bool Win32Platform::elevationHelps(std::string_view path, unsigned long code) {
    if (!m_mayElevate || code != ERROR_ACCESS_DENIED)
        return false;
    return refusedInTest(path) || !hasAdministratorRights();
}

ElevatedStep& Win32Platform::step(std::string_view path) {
    if (!m_step)
        m_step = ElevatedStep::start(path, elevatedStepProgram());
    return *m_step;
}

void Win32Platform::checkWritable(std::string_view path) {
    try {
        if (m_mayElevate && refusedInTest(path))
            throw CreateFailure("", ERROR_ACCESS_DENIED);
        checkWritableHere(path);
    } catch (const CreateFailure& failure) {
        if (!elevationHelps(path, failure.code()))
            throw;
        // The run's other files follow in the same step: Windows asks the user once.
        step(path).checkWritable(path);
        m_stepFiles.insert(folded(path));
    }
}

void Win32Platform::writeFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    if (m_step && m_stepFiles.contains(folded(path)))
        return m_step->writeFile(path, bytes);
    try {
        if (m_mayElevate && refusedInTest(path))
            throw CreateFailure("", ERROR_ACCESS_DENIED);
        writeFileHere(path, bytes);
    } catch (const CreateFailure& failure) {
        if (!elevationHelps(path, failure.code()))
            throw;
        // A write no run announced (the HTML editor's) has a step of its own.
        const OwnStep own{m_step};
        step(path).writeFile(path, bytes);
    }
}

bool Win32Platform::deleteFile(std::string_view path) {
    if (m_step && m_stepFiles.contains(folded(path)))
        return m_step->deleteFile(path);
    const bool refused = m_mayElevate && refusedInTest(path);
    if (!refused && deleteFileHere(path))
        return true;
    if (!elevationHelps(path, refused ? ERROR_ACCESS_DENIED : GetLastError()))
        return false;
    const OwnStep own{m_step};
    try {
        return step(path).deleteFile(path);
    } catch (const FileCreateError&) {
        return false; // the user declined: the file stays, as the result says
    }
}

std::string Win32Platform::stageFile(std::string_view path, std::span<const std::uint8_t> bytes) {
    if (m_step && m_stepFiles.contains(folded(path)))
        return m_step->stageFile(path, bytes);
    try {
        if (m_mayElevate && refusedInTest(path))
            throw CreateFailure("", ERROR_ACCESS_DENIED);
        return stageFileHere(path, bytes);
    } catch (const CreateFailure& failure) {
        if (!elevationHelps(path, failure.code()))
            throw;
        // Its commit goes through the same step, which ends with the run.
        const std::string temporary = step(path).stageFile(path, bytes);
        m_stepFiles.insert(folded(path));
        return temporary;
    }
}

void Win32Platform::commitStagedFile(std::string_view temporary, std::string_view path) {
    if (m_step && m_stepFiles.contains(folded(path)))
        return m_step->commitStagedFile(temporary, path);
    try {
        if (m_mayElevate && refusedInTest(path))
            throw CreateFailure("", ERROR_ACCESS_DENIED);
        commitStagedFileHere(temporary, path);
    } catch (const CreateFailure& failure) {
        if (!elevationHelps(path, failure.code()))
            throw;
        step(path).commitStagedFile(temporary, path); // one a killed run staged
        m_stepFiles.insert(folded(path));
    }
}

void Win32Platform::finishChanges() {
    m_step.reset();
    m_stepFiles.clear();
}

std::string Win32Platform::startInstaller(const std::filesystem::path& downloaded, std::string_view statement,
                                          std::string_view signature) {
    try {
        return ElevatedStep::start(narrow(downloaded.wstring()), elevatedStepProgram())
            ->startInstaller(downloaded, statement, signature);
    } catch (const CreateFailure& failure) {
        return "The installer was not started with administrator rights. " + lastErrorText(failure.code());
    }
}

} // namespace platform::win32
