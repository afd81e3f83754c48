#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class VersionsPage;
}

namespace shell {

// "Versions": the messenger releases this program knows.
class VersionsPage : public QWidget {
    Q_OBJECT
public:
    explicit VersionsPage(QWidget* parent);
    ~VersionsPage() override;
    Ui::VersionsPage* form() const { return m_ui.get(); }

private:
    std::unique_ptr<Ui::VersionsPage> m_ui;
};

} // namespace shell
