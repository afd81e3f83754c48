#pragma once

#include <QWidget>

#include <optional>

class QLineEdit;
class QToolButton;

namespace platform {
class Platform;
}

// A folder box: the folder as text, which the user may type or choose with a browse button.
class FolderEdit : public QWidget {
    Q_OBJECT
public:
    explicit FolderEdit(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    void setDialogTitle(const QString& title) { m_dialogTitle = title; }
    QLineEdit* lineEdit() const { return m_edit; }
    // The folder dialog shows the system's own folders; the chosen one goes into the box as the
    // program spells it (a Windows path), or is refused when the messenger could not be there.
    void setSystem(platform::Platform& system) { m_system = &system; }

    // Tests: the next browse returns this folder (nothing: cancelled) without showing the dialog.
    static void setNextChoice(std::optional<QString> folder);

private:
    void browse();
    QString startFolder() const;

    QLineEdit* m_edit;
    QToolButton* m_browse;
    QString m_dialogTitle;
    platform::Platform* m_system = nullptr;
};
