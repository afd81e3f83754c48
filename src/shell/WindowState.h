#pragma once

#include "engine/PatchEngine.h"
#include "platform/Platform.h"
#include "skins/StoredFiles.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace help {
class HelpWindow;
}
namespace adverts {
class HtmlFileEditor;
class StatusWindow;
} // namespace adverts

namespace shell {

using namespace engine;
using namespace skins;

// What the main window's pages share: the system, the patch engine and its image, the files carried
// inside the program, the installation the folder boxes start at, and whether an advert run is under way.
class WindowState : public QObject {
    Q_OBJECT
public:
    explicit WindowState(platform::Platform& system, QObject* parent = nullptr);
    ~WindowState() override;

    platform::Platform& system;
    PatchEngine engine;
    StoredFiles storedFiles;
    // What a folder box shows when its page is built: the installation found at start, or the one
    // last chosen in another Wine prefix.
    QString installationFolder;
    // The advert page's folder, from which the status window starts the messenger.
    std::function<QString()> advertFolder;

    // The secondary windows, made when first needed (not at start) and kept; one a test put in place
    // (shell/Windows.h) is used instead.
    adverts::StatusWindow& statusWindow();
    help::HelpWindow& helpWindow();
    adverts::HtmlFileEditor& htmlFileEditor();

    // True while an advert run holds the image and the status window: no other run may start.
    bool busy() const { return m_busy; }
    void setBusy(bool busy);

signals:
    void busyChanged(bool busy);

private:
    bool m_busy = false;
    std::unique_ptr<adverts::StatusWindow> m_statusWindow;
    std::unique_ptr<help::HelpWindow> m_helpWindow;
    std::unique_ptr<adverts::HtmlFileEditor> m_htmlFileEditor;
};

// Holds the window busy for one run, whichever way the run ends.
class BusyScope {
public:
    explicit BusyScope(WindowState& state) : m_state(state) { m_state.setBusy(true); }
    ~BusyScope() { m_state.setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    WindowState& m_state;
};

} // namespace shell
