#pragma once

#include "platform/Platform.h"
#include "shell/FolderEdit.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace Ui {
class MainWindow;
}
namespace workflows {
struct Installation;
struct InstallationSearch;
} // namespace workflows
namespace engine {
class PatchEngine;
}
namespace skins {
class StoredFiles;
}
namespace updatedialogs {
class UpdateCheck;
}

namespace shell {

class AboutAdvertsPage;
class AboutPage;
class AdvertsPage;
class CleanPage;
class DonatePage;
class HelpPage;
class InstallationFinder;
class UiOptionsPage;
class VersionsPage;
class WindowState;

// The main window: a frame of eight tabs. The advert page, shown at start, is built with the window;
// every other page when its tab first shows.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    enum Tab { Adverts, UiOptions, Versions, AboutAdverts, Donate, About, Help, Clean, TabCount };

    explicit MainWindow(platform::Platform& system = platform::current(), QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow* form() const { return m_ui.get(); }
    QWidget* tab(Tab tab) const;
    // The page of a tab once it has been built; nullptr before.
    QWidget* builtPage(Tab tab) const { return m_pages[tab]; }

    // Each page, built now when its tab has not shown yet.
    AdvertsPage& advertsPage() const { return *m_advertsPage; }
    UiOptionsPage& uiOptionsPage();
    VersionsPage& versionsPage();
    AboutAdvertsPage& aboutAdvertsPage();
    DonatePage& donatePage();
    AboutPage& aboutPage();
    HelpPage& helpPage();
    CleanPage& cleanPage();

    // The messenger version the advert page shows.
    QString messengerVersionShown() const;
    // The advert page's messenger folder, as typed.
    QString advertFolder() const;
    engine::PatchEngine& engine() const;
    const skins::StoredFiles& storage() const;
    updatedialogs::UpdateCheck& updateCheck() const { return *m_updateCheck; }
    // True while an "Apply Options" runs, or while the start's search has not yet said which installation
    // the folder boxes show; nothing else that uses the image or the status window may start.
    bool busy() const;
    // True until the start's search has ended.
    bool searching() const;

    // "Check for Update": the splash while the check runs; the result is offered as it comes.
    void checkForUpdate();
    // A later copy of the program asked this one to come forward.
    void bringForward();

signals:
    // The start's search has ended: the folder boxes show what it found.
    void installationFound();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPage(Tab tab);
    template <typename Page> Page& page(Tab tab) { return *static_cast<Page*>(buildPage(tab)); }
    void setUpUpdateCheck();
    void offerInstallations(FolderEdit* box);
    workflows::InstallationSearch installationSearch() const;
    void searchEnded();
    std::vector<FolderOffer> installationOffers(FolderEdit* box);
    void chooseInstallation(FolderEdit* box, const workflows::Installation& installation);
    void showInstallation(const workflows::Installation& installation);

    std::unique_ptr<Ui::MainWindow> m_ui;
    WindowState* m_state;
    std::array<QWidget*, TabCount> m_pages{};
    AdvertsPage* m_advertsPage = nullptr;
    updatedialogs::UpdateCheck* m_updateCheck;
    InstallationFinder* m_finder;
    bool m_startSearched = false;
    bool m_checking = false;
    bool m_updateChecked = false;
};

} // namespace shell
