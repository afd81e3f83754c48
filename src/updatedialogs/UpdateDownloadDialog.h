#pragma once

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;
namespace Ui {
class UpdateDownloadDialog;
}

namespace updatedialogs {

// "Download New Version": progress of the installer's download.
class UpdateDownloadDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateDownloadDialog(QWidget* parent = nullptr);
    ~UpdateDownloadDialog() override;

    // Tests reach the controls through the form.
    const Ui::UpdateDownloadDialog* form() const { return m_ui.get(); }

    // How sizes are written (the notify dialog's formatFileSize).
    void setSizeFormat(std::function<QString(std::int64_t)> format) { m_format = std::move(format); }
    // Ends the transfer, once the person confirmed.
    void setOnCancel(std::function<void()> onCancel) { m_onCancel = std::move(onCancel); }

    // Shows the box for the file, from the start: Cancel also ends a server slow to say the size.
    void begin(const QString& fileName);
    void setStatus(const QString& status);
    // The size is known: the bar, the transfer line and the clock start.
    void sized(std::int64_t size);
    std::int64_t received() const { return m_received; }
    void setReceived(std::int64_t received);
    void showBytesReceived(std::size_t size);
    // Shows the received count: at once when forced, else at most every 50 ms, so painting never slows a
    // transfer.
    void showProgress(bool force);
    void showSpeedAndTimes();
    // The transfer has ended: the last count, Cancel and the clock stopped, the bar full.
    void finish();
    // Whether the person cancelled (Cancel answered Yes).
    bool cancelled() const { return m_cancelled; }
    void showTransferred(std::int64_t size);
    void cancel();
    // Shows why the download failed and waits until the person closes the box (Cancel, Esc or the title
    // bar), so the reason can be read.
    void showFailure(const QString& reason);

    // Tests: the clock the times are taken from.
    static std::function<QDateTime()> clock;
    // Tests: runs once a failure is shown, instead of waiting for a person to close the box.
    static std::function<void(UpdateDownloadDialog&)> whenFailed;
    // A duration as a time of day, "hh:mm:ss", wrapping after 24 hours.
    static QString timeOfDay(std::int64_t seconds);

private:
    void showTransfer(std::int64_t transferred, std::int64_t percent);
    std::unique_ptr<Ui::UpdateDownloadDialog> m_ui;
    QTimer* m_progressClock;
    QDateTime m_startTime;
    QElapsedTimer m_shown;
    std::int64_t m_size = 0;
    std::int64_t m_received = 0;
    std::function<QString(std::int64_t)> m_format;
    std::function<void()> m_onCancel;
    bool m_cancelled = false;
    bool m_failed = false; // the download has ended in a failure: Cancel only closes the box
};

} // namespace updatedialogs
