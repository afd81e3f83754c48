#pragma once

// The program-wide windows; each lives for the whole run once created. The main window makes the
// secondary ones when first needed (shell/WindowState.h); a test may put its own here first.
namespace adverts {
class StatusWindow;
}
namespace help {
class HelpWindow;
}
namespace adverts {
class HtmlFileEditor;
}

namespace shell {

class MainWindow;
class SplashScreen;

extern SplashScreen* g_splashScreen;
extern adverts::StatusWindow* g_statusWindow;
extern help::HelpWindow* g_helpWindow;
extern adverts::HtmlFileEditor* g_htmlFileEditor;

} // namespace shell
