#include "shell/Windows.h"

SplashScreen* g_splashScreen = nullptr;
StatusWindow* g_statusWindow = nullptr;
HelpWindow* g_helpWindow = nullptr;
HtmlFileEditor* g_htmlFileEditor = nullptr;
