#pragma once

#include "adverts/HtmlFileEditor.h"
#include "adverts/StatusWindow.h"
#include "help/HelpWindow.h"
#include "shell/InstallationStatusWindow.h"
#include "shell/MainWindow.h"
#include "updatedialogs/UpdateDownloadDialog.h"
#include "updatedialogs/UpdateOfferDialog.h"

#include <QList>
#include <QStringList>

using namespace engine;
using namespace update;
using namespace adverts;
using namespace help;
using namespace updatedialogs;
using namespace shell;

// Every window of the program on one installation, made as the program makes them, for the checks
// that look at all of them; the main window reports to the status window, as in the program.
struct ProgramWindows {
    explicit ProgramWindows(platform::Platform& system);
    ~ProgramWindows();

    QList<QWidget*> all() { return {&main, &status, &editor, &help, &report, &offer, &download}; }
    // What each window, and each tab of the main window, does not show whole, once all are shown.
    QStringList clipped();
    // Every caption of the main window, tab by tab, in a fixed order.
    QStringList mainCaptions();

    MainWindow main;
    StatusWindow status;
    HtmlFileEditor editor;
    HelpWindow help;
    InstallationStatusWindow report;
    UpdateOfferDialog offer;
    UpdateDownloadDialog download;
};
