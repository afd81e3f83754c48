#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AboutPage;
}

namespace shell {

class WindowState;

// "About": what the program does, its terms, its version and the web site.
class AboutPage : public QWidget {
    Q_OBJECT
public:
    AboutPage(WindowState& state, QWidget* parent);
    ~AboutPage() override;
    Ui::AboutPage* form() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::AboutPage> m_ui;
};

} // namespace shell
