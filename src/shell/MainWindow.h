#pragma once

#include "engine/Vantrel.h"
#include "platform/Platform.h"
#include "shell/FolderEdit.h"
#include "skins/Storage.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class MainWindow;
}
class Dropper;
struct Installation;
class InstallationStatusWindow;
class TNuxAppUpdate;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The main window: eight tabs of options, information and actions.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(platform::Platform& system = platform::current(), QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow* form() const { return ui.get(); }
    // The messenger version the advert page shows.
    QString messengerVersionShown() const;
    // The advert page's messenger folder, as typed.
    QString advertFolder() const;
    PatchEngine& engine() const { return *Engine; }
    const TmxStorage& storage() const { return mxStorage; }

    // The availability of an option, worked out afresh; a failing read counts as unavailable.
    bool advertOptionPaintedGrey(int index);
    bool advertOptionRefused(int index);
    bool cleanOptionUnavailable(int index);

    // A later copy of the program asked this one to come forward.
    void bringForward();

    void tbAdvertsShow();
    void tbUIShow();
    void lvOptionsItemChecked(QTreeWidgetItem* item);
    void lvCleanItemChecked(QTreeWidgetItem* item);
    void btnCallmClick();
    void btnCalluClick();
    void btnApplyClick();
    void btnUIApplyClick();
    void btnCleanClick();
    void btnInstallStatusClick();
    InstallationStatusWindow* installationStatus() const { return m_installationStatus; }
    void btnReplaceClick();
    void shColorMouseUp();
    void btnHelpClick();
    void btnUpdateClick();
    TNuxAppUpdate& updater() const { return *NuxAppUpdate; }
    void imgDonateClick();
    void lvAboutAdsSelectItem(QTreeWidgetItem* item, bool selected);

    // True while an "Apply Options" runs; nothing else that uses the image or the status window may start.
    bool busy() const { return m_busy; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void setUpLists();
    void setUpLinks();
    void setUpUpdates();
    void connectHandlers();
    void tabShown(int index);
    // Once per start, and only with a backup in the working folder: says when the messenger was
    // updated over removed adverts.
    void tellWhetherUpdatedSinceApply();
    QString startingFolder();
    std::vector<FolderOffer> installationOffers(FolderEdit* box);
    void chooseInstallation(FolderEdit* box, const Installation& installation);

    std::unique_ptr<Ui::MainWindow> ui;
    platform::Platform& m_system;
    std::unique_ptr<PatchEngine> Engine;
    TmxStorage mxStorage;
    QTimer* tmrDrop;
    Dropper* m_dropper = nullptr;
    TNuxAppUpdate* NuxAppUpdate;
    bool m_checking = false;
    bool m_updateChecked = false;
    bool m_busy = false;
    bool m_updateTold = false;
    InstallationStatusWindow* m_installationStatus = nullptr; // made when first asked for
};
