# The window test suites. The portable ones also run cross-built under Wine with the Win32 back end;
# the others test what only the Wine-prefix back end does (its "wine" start line, two Linux copies).
set(QUELLIX_PORTABLE_GUI_SUITES MainWindowTest StoredFilesTest ApplyAdvertsTest ColorPickingTest UiOptionsTest
    CleanTest InformationTest UpdateTest InstallationStatusTest HighDpiTest LanguageTest)
set(QUELLIX_WINE_PREFIX_GUI_SUITES StatusWindowTest SingleInstanceTest InstallationMenuTest)
