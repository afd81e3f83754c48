// Quellix: removes the adverts of Yahoo Messenger 9, 10 and 11.
#include "cli/Arguments.h"
#include "platform/Platform.h"
#include "platform/ProcessEnvironment.h"
#include "settings/BuildSettings.h"
#include "shell/MainWindow.h"
#include "shell/SingleInstance.h"
#include "shell/SplashScreen.h"
#include "shell/Windows.h"
#include "widgets/Language.h"
#include "widgets/Pictures.h"
#include "widgets/WindowFont.h"
#include "workflows/ElevatedRequestJudge.h"
#ifdef QUELLIX_TEST_HOOKS
#include "updatedialogs/UpdateOfferDialog.h"
#include "widgets/MessageBox.h"

#include <QPushButton>
#endif

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

using namespace workflows;
using namespace widgets;
using namespace shell;

namespace {

// For the demo, the start-up benchmark and the Windows program's test (builds with test hooks only):
// QUELLIX_EXIT_AFTER_SHOW says when the main window has been shown, then ends the program once the
// installation search has ended, saving a picture of the window when the variable names a file and
// logging the messenger version it shows.
void exitAfterShowWhenAsked([[maybe_unused]] MainWindow* window) {
#ifdef QUELLIX_TEST_HOOKS
    if (!qEnvironmentVariableIsSet("QUELLIX_EXIT_AFTER_SHOW"))
        return;
    const QString picture = qEnvironmentVariable("QUELLIX_EXIT_AFTER_SHOW");
    const auto exit = [window, picture] {
        QTimer::singleShot(picture.isEmpty() ? 0 : 500, window, [window, picture] {
            if (!picture.isEmpty())
                window->grab().save(picture);
            std::fprintf(stderr, "Quellix: shown with Yahoo! Messenger version %s\n",
                         qPrintable(window->messengerVersionShown()));
            QApplication::quit();
        });
    };
    QTimer::singleShot(0, window, [window, exit] {
        std::fprintf(stderr, "Quellix: window shown\n");
        if (window->searching())
            QObject::connect(window, &MainWindow::installationFound, window, exit);
        else
            exit();
    });
#endif
}

// For the test that the program really ends for an update (builds with test hooks only):
// QUELLIX_ACCEPT_UPDATE presses Download in the offer of a newer version and OK in what follows.
void acceptUpdateWhenAsked() {
#ifdef QUELLIX_TEST_HOOKS
    if (!qEnvironmentVariableIsSet("QUELLIX_ACCEPT_UPDATE"))
        return;
    updatedialogs::UpdateOfferDialog::whenShown = [](updatedialogs::UpdateOfferDialog& box) {
        MessageBox::setNextAnswer(QMessageBox::Ok);
        box.findChild<QPushButton*>(QStringLiteral("downloadButton"))->click();
    };
#endif
}

// Qt ends the process with a signal when no window system answers (a DISPLAY nobody serves): while
// the application is made, such an end says why in one sentence and exits 1 instead.
bool g_makingApplication = false;
QtMessageHandler g_qtHandler = nullptr;

void sayWhyNoWindowCanShow(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && g_makingApplication) {
        // Qt's own advice, to reinstall, is wrong here.
        const QString display = qEnvironmentVariable("DISPLAY");
        std::fprintf(stderr,
                     "No display: the window system%s could not be reached; the command line works without "
                     "one (quellix status).\n",
                     display.isEmpty() ? "" : qPrintable(QStringLiteral(" at DISPLAY=") + display));
        std::_Exit(1);
    }
    g_qtHandler(type, context, message);
}

bool qtHasWayland() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("*wayland*")}, QDir::Files).isEmpty();
}

} // namespace

int main(int argc, char** argv) {
    ElevatedRequestJudge judge;
    if (const std::optional<int> internal = platform::startProcess(judge))
        return *internal;
    // With arguments, the command line: no windows, so no display is needed.
    std::vector<std::string> arguments = platform::programArguments(argc, argv);
    const QString askedLanguage = takeLanguageOption(arguments);
    if (cli::isCommandLine(arguments)) {
        platform::useParentConsole();
        return cli::runCommandLine(platform::current(), arguments, cli::defaultSettings(), std::cout,
                                   std::cerr);
    }
    if (const std::string missing = platform::missingDisplay(qtHasWayland()); !missing.empty()) {
        std::cerr << missing << "\n";
        return 1;
    }
    g_qtHandler = qInstallMessageHandler(sayWhyNoWindowCanShow);
    g_makingApplication = true;
    QApplication app(argc, argv);
    g_makingApplication = false;
    QApplication::setApplicationName(QStringLiteral("Quellix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quellix"));
    QApplication::setApplicationVersion(QString::fromUtf8(build::kVersion));
    // The desktop entry's id: Wayland's docks match the window to the menu entry and its icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quellix.Quellix"));
    QApplication::setWindowIcon(QIcon(pictureNamed(QStringLiteral("splash"))));
    QApplication::setFont(windowFont());
    useLanguage(chosenLanguage(QLocale::system().uiLanguages(), askedLanguage));

    // The splash says "Checking for updates ...": a build without the check shows none.
    std::optional<SplashScreen> splash;
    if (build::kUpdateCheck) {
        splash.emplace();
        g_splashScreen = &*splash;
        splash->showNow();
    }

    SingleInstance instance(platform::current());
    if (!instance.claim(QApplication::applicationDisplayName())) {
        // The running copy comes forward instead, perhaps on another display: say where this one went.
        std::fprintf(stderr, "Quellix is already running: its window was asked to come forward.\n");
        return 0;
    }

    MainWindow mainWindow;
    QObject::connect(&instance, &SingleInstance::anotherCopyStarted, &mainWindow, [&mainWindow] {
        qInfo("Quellix: another copy was started; coming forward");
        mainWindow.bringForward();
    });

    acceptUpdateWhenAsked();
    mainWindow.show();
    exitAfterShowWhenAsked(&mainWindow);
    return app.exec();
}
