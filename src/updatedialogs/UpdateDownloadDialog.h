#pragma once

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// "Download New Version": progress of the installer's download.
class UpdateDownloadDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateDownloadDialog(QWidget* parent = nullptr);

    QPushButton* cancelButton;
    QProgressBar* progressBar;
    QLabel *fileLabel, *speedLabel, *statusLabel, *elapsedTimeLabel, *remainingTimeLabel, *transferLabel;
    QTimer* progressClock;

    QDateTime startTime;
    QElapsedTimer m_shown;
    std::int64_t received = 0;
    std::function<QString(std::int64_t)> format; // the notify dialog's FormatFileSize
    std::function<void()> onCancel;              // ends the transfer, once the person confirmed

    void showBytesReceived(std::size_t size);
    // Shows the received count: at once when forced, else at most every 50 ms, so painting never slows a
    // transfer.
    void showProgress(bool force);
    void showSpeedAndTimes();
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
    bool m_failed = false; // the download has ended in a failure: Cancel only closes the box
};
