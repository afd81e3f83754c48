#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AdvertsPage;
}
namespace adverts {
class Dropper;
}
class QTreeWidgetItem;

namespace shell {

class FolderEdit;
class WindowState;

// "Adverts Options": the advert and settings options, the replacement file's background colour, the
// messenger folder and its version, and "Apply Options".
class AdvertsPage : public QWidget {
    Q_OBJECT
public:
    AdvertsPage(WindowState& state, QWidget* parent);
    ~AdvertsPage() override;

    Ui::AdvertsPage* form() const { return m_ui.get(); }
    FolderEdit* folderEdit() const;
    // The messenger folder, as typed.
    QString folder() const;
    QString messengerVersionShown() const;

    // Reads the registered version again; the page is usable only for a version it knows.
    void refresh();
    // The captions and the edit button follow what a run changed.
    void refreshCaptions();
    // Another installation was chosen: whether it was updated over removed adverts is asked again.
    void forgetUpdatedLine();

    void applyAdverts();
    void checkAllOptions();
    void chooseBackgroundColor();
    void editReplacementFile();

    // Whether an option may not be ticked, worked out afresh; a failing read counts as unavailable.
    bool optionRefused(int index);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepTickIfAllowed(QTreeWidgetItem* item);
    // Once per installation, and only when it has a backup: says when the messenger was updated over
    // removed adverts.
    void tellWhetherUpdatedSinceApply();
    // The line below the buttons says what is missing (no prefix, no messenger, nothing registered).
    void tellWhatIsMissing();

    std::unique_ptr<Ui::AdvertsPage> m_ui;
    WindowState& m_state;
    adverts::Dropper* m_dropper;
    bool m_updateTold = false;
    bool m_updateShown = false; // the line says the messenger was updated: nothing replaces that
};

} // namespace shell
