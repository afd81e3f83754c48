/*
 * Shows a download that other code carries out. That code reports each block through
 * showBytesReceived, which adds to `received`; labels, percentage, speed and remaining time are
 * all worked out from that count. `format` must be set before anything is reported, and
 * `startTime` before progressClock runs. The dialog ends the transfer only through onCancel, and
 * after showFailure its Cancel button just closes it.
 */
#include "updatedialogs/UpdateDownloadDialog.h"

#include "widgets/MessageBox.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

std::function<QDateTime()> UpdateDownloadDialog::clock = [] { return QDateTime::currentDateTime(); };
std::function<void(UpdateDownloadDialog&)> UpdateDownloadDialog::whenFailed;

UpdateDownloadDialog::UpdateDownloadDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cancelButton(new QPushButton(QStringLiteral("Cancel"), this)), progressBar(new QProgressBar(this)),
      progressClock(new QTimer(this)) {
    setWindowTitle(QStringLiteral("Download New Version"));
    setFixedSize(440, 260);
    const auto label = [this](const char* text, int x, int y) {
        auto* made = new QLabel(QString::fromLatin1(text), this);
        made->move(x, y);
        made->setTextFormat(Qt::PlainText);
        made->setMinimumWidth(x == 8 ? 120 : 296);
        return made;
    };
    label("File :", 8, 16);
    fileLabel = label("-", 135, 16);
    fileLabel->setFixedSize(296, 20);
    label("Speed :", 8, 39);
    speedLabel = label("0 KB/sec", 135, 39);
    label("Status :", 8, 63);
    statusLabel = label("Downloading file", 135, 63);
    label("Elapsed Time :", 8, 86);
    elapsedTimeLabel = label("00:00:00", 135, 86);
    label("Remaining Time :", 8, 110);
    remainingTimeLabel = label("00:00:00", 135, 110);
    label("Transfer :", 8, 134);
    transferLabel = label("0 KB of 0 KB", 135, 134);
    progressBar->setGeometry(8, 188, 423, 16);
    progressBar->setMinimum(0);
    cancelButton->setGeometry(356, 221, 75, 25);
    cancelButton->setDefault(true);
    progressClock->setInterval(1000);
    connect(progressClock, &QTimer::timeout, this, [this] { showSpeedAndTimes(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
}

QString UpdateDownloadDialog::timeOfDay(std::int64_t seconds) {
    // The second modulo brings negative durations into range, as when the clock is set back: -5
    // becomes 86395, "23:59:55". 90000 wraps to 3600, "01:00:00".
    seconds = ((seconds % 86400) + 86400) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void UpdateDownloadDialog::showBytesReceived(std::size_t size) {
    received += std::int64_t(size);
    showProgress(false);
}

void UpdateDownloadDialog::showProgress(bool force) {
    // A block arriving within 50 ms of the last painting is counted but not shown, so the final
    // state needs a forced call.
    if (!force && m_shown.isValid() && m_shown.elapsed() < 50)
        return;
    m_shown.start();
    const std::int64_t maximum = progressBar->maximum();
    // Multiplying first keeps the integer percentage: 512 of 2048 gives 25, where dividing first
    // would give 0. A maximum of 0 leaves the label as it is.
    if (maximum > 0)
        transferLabel->setText(format(received) + " of " + format(maximum) + " (" +
                               QString::number(received * 100 / maximum) + "%)");
    progressBar->setValue(int(std::min<std::int64_t>(received, maximum)));
}

void UpdateDownloadDialog::showSpeedAndTimes() {
    const std::int64_t seconds = startTime.secsTo(clock());
    speedLabel->setText((seconds > 0 ? format(received / seconds) : format(0)) + QStringLiteral("/sec"));
    elapsedTimeLabel->setText(timeOfDay(seconds));
    // Assumes the average speed so far continues: 3 MB of 12 MB in 10 seconds leaves 9 * 10 / 3 =
    // 30 seconds. Before the first byte there is nothing to divide by.
    if (received > 0)
        remainingTimeLabel->setText(timeOfDay((progressBar->maximum() - received) * seconds / received));
}

void UpdateDownloadDialog::cancel() {
    if (m_failed) {
        reject();
        return;
    }
    if (MessageBox::ask(this, QMessageBox::Question, QStringLiteral("Do you want to cancel the download?"),
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The transfer is ended before the closing message, which waits for an answer. The dialog
    // itself is not closed here.
    if (onCancel)
        onCancel();
    cancelButton->setEnabled(false);
    progressClock->stop();
    MessageBox::ask(this, QMessageBox::Critical, QStringLiteral("The update was not completed."),
                    QMessageBox::Ok);
}

void UpdateDownloadDialog::showFailure(const QString& reason) {
    progressClock->stop();
    statusLabel->setText(reason);
    statusLabel->setToolTip(reason); // a long reason runs past the box's edge
    // Set before exec(), so that Cancel closes the box without asking. The button is enabled again
    // because an earlier cancel() may have disabled it.
    m_failed = true;
    cancelButton->setEnabled(true);
    cancelButton->setFocus();
    // Queued before exec(), which blocks; the call then runs inside the dialog's event loop.
    if (whenFailed)
        QTimer::singleShot(0, this, [this] { whenFailed(*this); });
    exec();
}
