#include "shell/WindowState.h"

#include "adverts/HtmlFileEditor.h"
#include "adverts/StatusWindow.h"
#include "help/HelpWindow.h"
#include "shell/Windows.h"

#include <QCoreApplication>

namespace shell {

using namespace engine;
using namespace skins;
using namespace adverts;
using namespace help;

namespace {
// The window a test put in place, else ours, made now if need be.
template <typename Window, typename Make>
Window& madeWhenNeeded(Window*& shared, std::unique_ptr<Window>& own, Make make) {
    if (!shared) {
        own = make();
        shared = own.get();
    }
    return *shared;
}

template <typename Window> void forget(Window*& shared, const std::unique_ptr<Window>& own) {
    // Clears the global only if it points at our own window, which is destroyed after the
    // destructor's body and would leave the pointer dangling.
    if (own && shared == own.get())
        shared = nullptr;
}
} // namespace

WindowState::WindowState(platform::Platform& system, QObject* parent)
    : QObject(parent), system(system), engine(system), storedFiles(system) {
    // When the engine calls the pump, waiting events are handled, so a click handler can run in
    // the middle of its work.
    engine.setPump([] { QCoreApplication::processEvents(); });
}

WindowState::~WindowState() {
    forget(g_statusWindow, m_statusWindow);
    forget(g_helpWindow, m_helpWindow);
    forget(g_htmlFileEditor, m_htmlFileEditor);
}

StatusWindow& WindowState::statusWindow() {
    return madeWhenNeeded(g_statusWindow, m_statusWindow,
                          [this] { return std::make_unique<StatusWindow>(advertFolder, system); });
}

HelpWindow& WindowState::helpWindow() {
    return madeWhenNeeded(g_helpWindow, m_helpWindow,
                          [this] { return std::make_unique<HelpWindow>(storedFiles); });
}

HtmlFileEditor& WindowState::htmlFileEditor() {
    return madeWhenNeeded(g_htmlFileEditor, m_htmlFileEditor,
                          [this] { return std::make_unique<HtmlFileEditor>(engine, system); });
}

void WindowState::setBusy(bool busy) {
    // The flag is not a count: with two nested BusyScopes, the first to end clears it.
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}

} // namespace shell
