#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class DonatePage;
}

namespace shell {

class WindowState;

// "Donate": the donation page's button and the web site.
class DonatePage : public QWidget {
    Q_OBJECT
public:
    DonatePage(WindowState& state, QWidget* parent);
    ~DonatePage() override;
    Ui::DonatePage* form() const { return m_ui.get(); }

    void openDonationPage();

private:
    std::unique_ptr<Ui::DonatePage> m_ui;
    WindowState& m_state;
};

} // namespace shell
