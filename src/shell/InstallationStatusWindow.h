#pragma once

#include "platform/Platform.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class InstallationStatusWindow;
}

namespace shell {

// "Installation Status": where the messenger in the advert page's folder stands, in words, with the
// report to attach to a problem.
class InstallationStatusWindow : public QWidget {
    Q_OBJECT
public:
    InstallationStatusWindow(platform::Platform& system, std::function<QString()> folder,
                             QWidget* parent = nullptr);
    ~InstallationStatusWindow() override;

    // Reads the installation again and shows it.
    void refresh();
    // The shown report as plain text on the clipboard.
    void copyReport();
    // Writes the problem report to a file the user chooses.
    void saveReport();

    // Tests reach the controls through the form.
    Ui::InstallationStatusWindow* form() const { return m_ui.get(); }

    // Tests: answers the save dialog; an empty name cancels.
    static std::function<QString(QWidget*)> chooseReportFile;

private:
    std::unique_ptr<Ui::InstallationStatusWindow> m_ui;
    platform::Platform& m_system;
    std::function<QString()> m_folder;
};

} // namespace shell
