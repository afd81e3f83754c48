#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class AboutAdvertsPage;
}
class QTreeWidgetItem;

namespace shell {

class WindowState;

// "About Adverts": each advert, its picture and what it is.
class AboutAdvertsPage : public QWidget {
    Q_OBJECT
public:
    AboutAdvertsPage(WindowState& state, QWidget* parent);
    ~AboutAdvertsPage() override;
    Ui::AboutAdvertsPage* form() const { return m_ui.get(); }

    void showAdvert(QTreeWidgetItem* item);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::AboutAdvertsPage> m_ui;
    WindowState& m_state;
};

} // namespace shell
