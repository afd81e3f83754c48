#pragma once

#include "StandIn.h"

#include "adverts/uStatus.h"
#include "shell/Windows.h"
#include "shell/uQLXP.h"

#include "ui_uQLXP.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <filesystem>
#include <memory>

// A stand-in installation with the working folder inside it, as the program's backup lands there.
class GuiFixture {
public:
    explicit GuiFixture(const standin::Options& options = {})
        : m_messenger(std::make_unique<standin::Installation>(options)), m_previous(QDir::currentPath()) {
        QDir::setCurrent(QString::fromStdString(m_messenger->root().string()));
    }
    ~GuiFixture() { QDir::setCurrent(m_previous); }

    platform::Platform& system() { return m_messenger->system(); }
    std::filesystem::path root() const { return m_messenger->root(); }
    std::filesystem::path native(const std::string& windowsPath) { return system().nativePath(windowsPath); }

    void createFile(const std::filesystem::path& file, const QByteArray& content = "x") {
        QFile out(QString::fromStdString(file.string()));
        out.open(QIODevice::WriteOnly);
        out.write(content);
    }

private:
    std::unique_ptr<standin::Installation> m_messenger;
    QString m_previous;
};

// The main window and the status window it reports to, on a stand-in installation; the advert tab shows.
struct MainWindowFixture {
    explicit MainWindowFixture(const standin::Options& options = {})
        : fixture(options), window(fixture.system()),
          status([this] { return window.form()->dePath->text(); }, fixture.system()) {
        frmStatus = &status;
        window.show();
    }
    ~MainWindowFixture() { frmStatus = nullptr; }

    GuiFixture fixture;
    TfrmQLXP window;
    TfrmStatus status;
};

// A process that Wine would show as the messenger running in the installation's prefix.
class RunningMessenger {
public:
    explicit RunningMessenger(const std::filesystem::path& prefix) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("WINEPREFIX", QString::fromStdString(prefix.string()));
        m_process.setProcessEnvironment(environment);
        m_process.start("bash", {"-c", "exec -a YahooMessenger.exe sleep 30"});
        m_process.waitForStarted();
    }
    ~RunningMessenger() { stop(); }
    void stop() {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};
