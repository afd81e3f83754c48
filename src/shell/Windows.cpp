#include "shell/Windows.h"

namespace shell {

SplashScreen* g_splashScreen = nullptr;
adverts::StatusWindow* g_statusWindow = nullptr;
help::HelpWindow* g_helpWindow = nullptr;
adverts::HtmlFileEditor* g_htmlFileEditor = nullptr;

} // namespace shell
