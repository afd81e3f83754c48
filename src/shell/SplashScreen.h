#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SplashScreen;
}

namespace shell {

// The splash "Checking for updates ...", up while the program starts and around a manual update check.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);
    ~SplashScreen() override;

    // Shows the splash and paints it at once, before anything slow runs.
    void showNow();

private:
    std::unique_ptr<Ui::SplashScreen> m_ui;
};

} // namespace shell
