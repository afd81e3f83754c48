#pragma once

// The program-wide windows; each lives for the whole run once created. The main window makes the
// secondary ones when first needed (shell/WindowState.h); a test may put its own here first.
class MainWindow;
class SplashScreen;
class StatusWindow;
class HelpWindow;
class HtmlFileEditor;

extern SplashScreen* g_splashScreen;
extern StatusWindow* g_statusWindow;
extern HelpWindow* g_helpWindow;
extern HtmlFileEditor* g_htmlFileEditor;
