#pragma once

#include "RunningMessenger.h"
#include "StandIn.h"

#include "adverts/uStatus.h"
#include "shell/Windows.h"
#include "shell/uQLXP.h"

#include "ui_uQLXP.h"

#include <QDir>
#include <QFile>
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
    standin::Installation& installation() { return *m_messenger; }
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
