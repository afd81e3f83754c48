#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class UiOptionsPage;
}

namespace shell {

class FolderEdit;
class WindowState;

// "UI Options": the parts of the messenger's windows to remove, its folder and version, and "Apply
// Options"; usable for releases 10 and 11 only.
class UiOptionsPage : public QWidget {
    Q_OBJECT
public:
    UiOptionsPage(WindowState& state, QWidget* parent);
    ~UiOptionsPage() override;

    Ui::UiOptionsPage* form() const { return m_ui.get(); }
    FolderEdit* folderEdit() const;

    // Reads the registered version again.
    void refresh();
    void applyUiOptions();
    void checkAllOptions();

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::UiOptionsPage> m_ui;
    WindowState& m_state;
};

} // namespace shell
