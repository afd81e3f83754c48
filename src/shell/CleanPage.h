#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class CleanPage;
}

class QTreeWidgetItem;

namespace shell {

class InstallationStatusWindow;
class WindowState;

// "Clean": restoring the backup, removing the replacement file, undoing the UI changes, for the
// installation in the advert page's folder; and the "Installation Status" window.
class CleanPage : public QWidget {
    Q_OBJECT
public:
    CleanPage(WindowState& state, std::function<QString()> advertFolder, QWidget* parent);
    ~CleanPage() override;

    Ui::CleanPage* form() const { return m_ui.get(); }
    // Made when first asked for.
    InstallationStatusWindow* installationStatus() const { return m_installationStatus; }

    void applyClean();
    void showInstallationStatus();
    bool optionUnavailable(int index);

signals:
    // A clean run ended: what the advert page shows may have changed.
    void cleaned();

private:
    void keepTickIfAllowed(QTreeWidgetItem* item);

    std::unique_ptr<Ui::CleanPage> m_ui;
    WindowState& m_state;
    std::function<QString()> m_advertFolder;
    InstallationStatusWindow* m_installationStatus = nullptr;
};

} // namespace shell
