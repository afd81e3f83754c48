#pragma once

#include "RunningMessenger.h"
#include "StandIn.h"

#include "adverts/StatusWindow.h"
#include "shell/AboutAdvertsPage.h"
#include "shell/AboutPage.h"
#include "shell/AdvertsPage.h"
#include "shell/CleanPage.h"
#include "shell/DonatePage.h"
#include "shell/HelpPage.h"
#include "shell/MainWindow.h"
#include "shell/UiOptionsPage.h"
#include "shell/VersionsPage.h"
#include "shell/Windows.h"
#include "skins/StoredFiles.h"

#include "ui_AboutAdvertsPage.h"
#include "ui_AboutPage.h"
#include "ui_AdvertsPage.h"
#include "ui_CleanPage.h"
#include "ui_DonatePage.h"
#include "ui_HelpPage.h"
#include "ui_MainWindow.h"
#include "ui_UiOptionsPage.h"
#include "ui_VersionsPage.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using namespace engine;
using namespace skins;
using namespace adverts;
using namespace shell;

// Copies byte for byte without decoding, so zero bytes and CR LF survive.
inline std::string text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Writes exactly the view's bytes, with no terminating zero.
inline void write(platform::Platform& system, const std::string& path, std::string_view content) {
    system.writeFile(path, std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
}

// The text with its first `from` replaced; a test whose fixture lacks `from` fails here.
inline std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at == std::string::npos)
        throw std::logic_error("the fixture holds no " + std::string(from));
    return text.replace(at, from.size(), to);
}

// Every file under a folder with its content, to show that nothing there changed.
inline std::map<std::filesystem::path, std::string> filesUnder(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Folders are skipped as entries, but the iterator still goes down into them.
        if (!entry.is_regular_file())
            continue;
        // Binary mode keeps line endings untranslated, so a change in them shows as well.
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// A stand-in installation with the working folder inside it, as the program's backup lands there.
class GuiFixture {
public:
    explicit GuiFixture(const standin::Options& options = {})
        : m_messenger(std::make_unique<standin::Installation>(options)), m_previous(QDir::currentPath()) {
        // The previous folder was saved in the initialiser list, before this line replaces it.
        QDir::setCurrent(QString::fromStdString(m_messenger->root().string()));
    }
    // Runs before the members are destroyed, so the process has left the installation's folder by
    // the time m_messenger goes.
    ~GuiFixture() { QDir::setCurrent(m_previous); }

    platform::Platform& system() { return m_messenger->system(); }
    standin::Installation& installation() { return *m_messenger; }
    std::filesystem::path root() const { return m_messenger->root(); }
    std::filesystem::path native(const std::string& windowsPath) { return system().nativePath(windowsPath); }

    // Takes a native path, so callers pass Windows paths through native() first. An existing file
    // is overwritten; the default content serves tests that only need the file to exist.
    void createFile(const std::filesystem::path& file, const QByteArray& content = "x") {
        QFile out(QString::fromStdString(file.string()));
        out.open(QIODevice::WriteOnly);
        out.write(content);
    }

private:
    std::unique_ptr<standin::Installation> m_messenger;
    QString m_previous;
};

// Whether the window's start-up search has ended within a few seconds: until then its folder boxes
// show the default folder and its Apply buttons are disabled.
inline bool searched(const MainWindow& window) {
    return QTest::qWaitFor([&window] { return !window.searching(); }, 10000);
}

// The main window and the status window it reports to, on a stand-in installation; the advert tab shows.
struct MainWindowFixture {
    explicit MainWindowFixture(const standin::Options& options = {})
        : fixture(options), window(fixture.system()),
          status([this] { return window.advertsPage().form()->folderEdit->text(); }, fixture.system()) {
        g_statusWindow = &status;
        window.show();
        searched(window);
    }
    ~MainWindowFixture() { g_statusWindow = nullptr; }

    // The order counts: the windows use the fixture's platform and status reads window, so they
    // are built in this order and destroyed in reverse.
    GuiFixture fixture;
    MainWindow window;
    StatusWindow status;
};
