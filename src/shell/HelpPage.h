#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class HelpPage;
}

namespace shell {

class WindowState;

// "Help": the help document, the update check and the web site.
class HelpPage : public QWidget {
    Q_OBJECT
public:
    HelpPage(WindowState& state, QWidget* parent);
    ~HelpPage() override;
    Ui::HelpPage* form() const { return m_ui.get(); }

    void openHelp();

signals:
    // "Check for Update" was pressed: the main window runs the check, which it shares with the quiet one.
    void updateCheckAsked();

private:
    std::unique_ptr<Ui::HelpPage> m_ui;
    WindowState& m_state;
};

} // namespace shell
