#pragma once

// The program-wide windows; each lives for the whole run once created.
class MainWindow;
class SplashScreen;
class StatusWindow;
class HelpWindow;
class HtmlFileEditor;

extern SplashScreen* theSplashScreen;
extern StatusWindow* theStatusWindow;
extern HelpWindow* theHelpWindow;
extern HtmlFileEditor* theHtmlFileEditor;
