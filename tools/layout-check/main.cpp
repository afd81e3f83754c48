// quellix-layout-check: shows every window of the program on a stand-in installation, with the fonts
// this machine has, and lists each text that is not shown whole (exit 1), as a new user's machine would
// draw it. The clean-Debian check runs it where only the package's dependencies are installed.
//   quellix-layout-check [--unregistered] [--language CODE] [--picture FILE]
// --unregistered: a messenger copied into the prefix, nothing registered; CODE: one of the translations,
// as the program takes it; FILE: the main window as drawn.
#include "ProgramWindows.h"
#include "StandIn.h"

#include "widgets/Language.h"
#include "widgets/WindowFont.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFontInfo>

#include <cstdio>

using namespace engine;
using namespace update;
using namespace widgets;
using namespace adverts;
using namespace help;
using namespace updatedialogs;
using namespace shell;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(windowFont()); // as the program starts
    const QStringList arguments = QApplication::arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--language"));
        at > 0 && at + 1 < arguments.size())
        useLanguage(chosenLanguage({}, arguments[at + 1]));
    const qsizetype pictureAt = arguments.indexOf(QStringLiteral("--picture"));
    const QString picture =
        pictureAt > 0 && pictureAt + 1 < arguments.size() ? arguments[pictureAt + 1] : QString();

    standin::Options options = standin::startsWithWindows();
    if (arguments.contains(QStringLiteral("--unregistered"))) {
        options.versionResource = *options.version;
        options.version.reset();
        options.skins = true;
    }
    standin::Installation installation(options);
    QDir::setCurrent(QString::fromStdString(installation.root().string()));
    ProgramWindows windows(installation.system());
    windows.main.show();
    for (const QDeadlineTimer deadline(10000); windows.main.searching() && !deadline.hasExpired();)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (QWidget* window : windows.all())
        window->show();
    QApplication::processEvents();

    std::printf("layout-check: the window face is %s\n", qPrintable(QFontInfo(windows.main.font()).family()));
    if (!picture.isEmpty() && !windows.main.grab().save(picture))
        std::fprintf(stderr, "layout-check: cannot save %s\n", qPrintable(picture));
    const QStringList clipped = windows.clipped();
    for (const QString& line : clipped)
        std::printf("layout-check: not whole: %s\n", qPrintable(line));
    if (!clipped.isEmpty())
        return 1;
    std::printf("layout-check: every text of %d windows and %d tabs is whole\n", int(windows.all().size()),
                int(MainWindow::TabCount));
    return 0;
}
