#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QMenu;
class QToolButton;

namespace platform {
class Platform;
}

namespace shell {

// A folder the browse button offers before the folder dialog, and what choosing it does (nothing: a
// line that cannot be chosen, such as a search under way).
struct FolderOffer {
    QString text;
    std::function<void()> choose;
};

// A folder box: the folder as text, which the user may type or choose with a browse button.
class FolderEdit : public QWidget {
    Q_OBJECT
public:
    explicit FolderEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* lineEdit() const { return m_edit; }
    // The folder dialog shows the system's own folders; the chosen one goes into the box as the
    // program spells it (a Windows path), or is refused when the messenger could not be there.
    void setSystem(platform::Platform& system) { m_system = &system; }
    // What the browse button offers, asked at each press, in a menu ending with "Other folder…" (the
    // folder dialog); when there is nothing to offer, the dialog opens at once.
    void setOffers(std::function<std::vector<FolderOffer>()> offers) { m_offers = std::move(offers); }
    // The menu of the last press, while it shows (tests pick from it); nullptr otherwise.
    QMenu* offersMenu() const;
    // Asks for the offers again when the menu shows: they have changed.
    void refreshOffers();

    // Tests: the next browse returns this folder (nothing: cancelled) without showing the menu or the
    // dialog.
    static void setNextChoice(std::optional<QString> folder);

private:
    void browse();
    void showOffers(const std::vector<FolderOffer>& offers);
    void fillMenu(const std::vector<FolderOffer>& offers);
    void browseFolders();
    QString startFolder() const;

    QLineEdit* m_edit;
    QToolButton* m_browse;
    QString m_dialogTitle;
    platform::Platform* m_system = nullptr;
    std::function<std::vector<FolderOffer>()> m_offers;
    QMenu* m_menu = nullptr;
};

} // namespace shell
