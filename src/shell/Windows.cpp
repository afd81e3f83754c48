/*
 * Defines the shared window pointers, each null until a window is set.
 */
#include "shell/Windows.h"

SplashScreen* theSplashScreen = nullptr;
StatusWindow* theStatusWindow = nullptr;
HelpWindow* theHelpWindow = nullptr;
HtmlFileEditor* theHtmlFileEditor = nullptr;
