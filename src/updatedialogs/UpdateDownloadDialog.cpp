#include "updatedialogs/UpdateDownloadDialog.h"

#include "widgets/MessageBox.h"

#include "ui_UpdateDownloadDialog.h"

#include <QCoreApplication>
#include <QTimer>

namespace updatedialogs {

using namespace widgets;

std::function<QDateTime()> UpdateDownloadDialog::clock = [] { return QDateTime::currentDateTime(); };
std::function<void(UpdateDownloadDialog&)> UpdateDownloadDialog::whenFailed;

UpdateDownloadDialog::UpdateDownloadDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::UpdateDownloadDialog>()), m_progressClock(new QTimer(this)) {
    m_ui->setupUi(this);
    setFixedSize(size());
    m_progressClock->setInterval(1000);
    connect(m_progressClock, &QTimer::timeout, this, [this] { showSpeedAndTimes(); });
    connect(m_ui->cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
}

UpdateDownloadDialog::~UpdateDownloadDialog() = default;

QString UpdateDownloadDialog::timeOfDay(std::int64_t seconds) {
    // The second modulo brings negative durations into range, as when the clock is set back: -5
    // becomes 86395, "23:59:55". 90000 wraps to 3600, "01:00:00".
    seconds = ((seconds % 86400) + 86400) % 86400;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void UpdateDownloadDialog::begin(const QString& fileName) {
    m_ui->fileLabel->setText(fileName);
    m_ui->progressBar->setValue(0);
    show();
}

void UpdateDownloadDialog::setStatus(const QString& status) {
    m_ui->statusLabel->setText(status);
}

void UpdateDownloadDialog::sized(std::int64_t size) {
    m_size = std::max<std::int64_t>(size, 0);
    m_ui->progressBar->setMaximum(int(m_size));
    showTransfer(0, 0);
    m_progressClock->start();
    m_startTime = clock();
}

void UpdateDownloadDialog::showTransfer(std::int64_t transferred, std::int64_t percent) {
    //: %1 of %2 bytes transferred, %3 per cent
    m_ui->transferLabel->setText(QCoreApplication::translate("UpdateDownloadDialog", "%1 of %2 (%3%)")
                                     .arg(m_format(transferred), m_format(m_size), QString::number(percent)));
}

void UpdateDownloadDialog::setReceived(std::int64_t received) {
    m_received = received;
    showProgress(false);
}

void UpdateDownloadDialog::showBytesReceived(std::size_t size) {
    setReceived(m_received + std::int64_t(size));
}

void UpdateDownloadDialog::showProgress(bool force) {
    if (!force && m_shown.isValid() && m_shown.elapsed() < 50)
        return;
    m_shown.start();
    if (m_size > 0)
        showTransfer(m_received, m_received * 100 / m_size);
    m_ui->progressBar->setValue(int(std::min<std::int64_t>(m_received, m_size)));
}

void UpdateDownloadDialog::showSpeedAndTimes() {
    const std::int64_t seconds = m_startTime.secsTo(clock());
    m_ui->speedLabel->setText(QCoreApplication::translate("UpdateDownloadDialog", "%1/sec")
                                  .arg(seconds > 0 ? m_format(m_received / seconds) : m_format(0)));
    m_ui->elapsedTimeLabel->setText(timeOfDay(seconds));
    if (m_received > 0)
        m_ui->remainingTimeLabel->setText(timeOfDay((m_size - m_received) * seconds / m_received));
}

void UpdateDownloadDialog::finish() {
    showProgress(true);
    m_ui->cancelButton->setEnabled(false);
    m_progressClock->stop();
    m_ui->progressBar->setValue(int(m_size));
}

void UpdateDownloadDialog::showTransferred(std::int64_t size) {
    showTransfer(size, m_size > 0 ? size * 100 / m_size : 100);
}

void UpdateDownloadDialog::cancel() {
    if (m_failed) {
        reject();
        return;
    }
    if (MessageBox::ask(
            this, QMessageBox::Question,
            QCoreApplication::translate("UpdateDownloadDialog", "Do you want to cancel the download?"),
            QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (m_onCancel)
        m_onCancel();
    m_cancelled = true;
    m_ui->cancelButton->setEnabled(false);
    m_progressClock->stop();
    MessageBox::ask(this, QMessageBox::Critical,
                    QCoreApplication::translate("UpdateDownloadDialog", "The update was not completed."),
                    QMessageBox::Ok);
}

void UpdateDownloadDialog::showFailure(const QString& reason) {
    m_progressClock->stop();
    m_ui->statusLabel->setText(reason);
    m_ui->statusLabel->setToolTip(reason); // a long reason runs past the box's edge
    m_failed = true;
    m_ui->cancelButton->setEnabled(true);
    m_ui->cancelButton->setFocus();
    if (whenFailed)
        QTimer::singleShot(0, this, [this] { whenFailed(*this); });
    exec();
}

} // namespace updatedialogs
