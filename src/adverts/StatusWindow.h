#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class StatusWindow;
}
namespace platform {
class Platform;
}

namespace adverts {

// Reports each "Apply Options" run line by line; can start the messenger when it closes.
class StatusWindow : public QWidget {
    Q_OBJECT
public:
    // `advertFolder` gives the advert tab's folder text, from which the messenger is started.
    StatusWindow(std::function<QString()> advertFolder, platform::Platform& system,
                 QWidget* parent = nullptr);
    ~StatusWindow() override;

    // Modeless; a window already visible only comes to the front.
    void showStatus();
    void addLine(const QString& line);
    void finish();
    void setCloseEnabled(bool enabled);
    // Closes as the user would, starting the messenger when the box is ticked.
    void closeWindow();

    QStringList lines() const;
    QString heading() const;
    bool barRunning() const;
    bool closeEnabled() const;
    void setOpenMessengerTicked(bool ticked);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void startReport();
    void endReport();
    void setBarRunning(bool running);

    std::unique_ptr<Ui::StatusWindow> m_ui;
    std::function<QString()> m_advertFolder;
    platform::Platform& m_system;
};

} // namespace adverts
