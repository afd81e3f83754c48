#include "ProgramWindows.h"

#include "ClippedTexts.h"
#include "StandIn.h"

#include "shell/AdvertsPage.h"
#include "shell/Windows.h"

#include "ui_AdvertsPage.h"
#include "ui_MainWindow.h"

using namespace engine;
using namespace update;
using namespace adverts;
using namespace help;
using namespace updatedialogs;
using namespace shell;

ProgramWindows::ProgramWindows(platform::Platform& system)
    : main(system), status([this] { return main.advertsPage().form()->folderEdit->text(); }, system),
      editor(main.engine(), system), help(main.storage()),
      report(system, [] { return QString::fromLatin1(standin::DefaultFolder.data()); }), offer(system) {
    g_statusWindow = &status;
    download.setSizeFormat([](std::int64_t size) { return QString::number(size) + " KB"; });
}

ProgramWindows::~ProgramWindows() {
    g_statusWindow = nullptr;
}

QStringList ProgramWindows::clipped() {
    QStringList found;
    for (QWidget* window : all())
        found << clippedTexts(window);
    QWidget* shown = main.form()->pages->currentWidget();
    for (int tab = 0; tab < MainWindow::TabCount; ++tab) {
        main.form()->pages->setCurrentWidget(main.tab(MainWindow::Tab(tab)));
        for (const QString& line : clippedTexts(&main))
            if (!found.contains(line))
                found << line;
    }
    main.form()->pages->setCurrentWidget(shown);
    return found;
}

QStringList ProgramWindows::mainCaptions() {
    QStringList captions{main.windowTitle()};
    QWidget* shown = main.form()->pages->currentWidget();
    for (int tab = 0; tab < MainWindow::TabCount; ++tab) {
        main.form()->pages->setCurrentWidget(main.tab(MainWindow::Tab(tab)));
        captions << shownCaptions(&main);
    }
    main.form()->pages->setCurrentWidget(shown);
    return captions;
}
