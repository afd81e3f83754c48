#include "shell/InstallationStatusWindow.h"

#include "widgets/Handlers.h"
#include "workflows/InstallationStatus.h"
#include "workflows/ProblemReport.h"
#include "workflows/StatusReport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

std::function<QString(QWidget*)> InstallationStatusWindow::chooseReportFile = [](QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save Report"),
                                        QDir::home().filePath(QStringLiteral("Quellix report.txt")),
                                        QStringLiteral("Text files (*.txt)"));
};

InstallationStatusWindow::InstallationStatusWindow(platform::Platform& system,
                                                   std::function<QString()> folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      report(new QPlainTextEdit(this)), btnRefresh(new QPushButton(QStringLiteral("Refresh"), this)),
      btnCopy(new QPushButton(QStringLiteral("Copy"), this)),
      btnSaveReport(new QPushButton(QString::fromUtf8("Save Report\u2026"), this)),
      btnClose(new QPushButton(QStringLiteral("Close"), this)), m_system(system),
      m_folder(std::move(folder)) {
    setWindowTitle(QStringLiteral("Installation Status"));
    setFixedSize(520, 520);
    // Plain text in words: a screen reader reads each state as it is shown.
    report->setGeometry(8, 8, 504, 466);
    report->setReadOnly(true);
    report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    report->setAccessibleName(QStringLiteral("Installation status"));
    btnRefresh->setGeometry(8, 485, 88, 25);
    btnCopy->setGeometry(103, 485, 88, 25);
    btnSaveReport->setGeometry(198, 485, 110, 25);
    btnClose->setGeometry(424, 485, 88, 25);
    btnClose->setDefault(true);
    setTabOrder(report, btnRefresh);
    setTabOrder(btnRefresh, btnCopy);
    setTabOrder(btnCopy, btnSaveReport);
    setTabOrder(btnSaveReport, btnClose);
    connectHandler(btnRefresh, &QPushButton::clicked, this, [this] { refresh(); });
    connectHandler(btnCopy, &QPushButton::clicked, this, [this] { copyReport(); });
    connectHandler(btnSaveReport, &QPushButton::clicked, this, [this] { saveReport(); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
}

void InstallationStatusWindow::refresh() {
    report->setPlainText(
        QString::fromStdString(StatusText(ReadInstallationStatus(m_system, m_folder().toStdString()))));
}

void InstallationStatusWindow::copyReport() {
    QGuiApplication::clipboard()->setText(report->toPlainText());
}

void InstallationStatusWindow::saveReport() {
    const QString name = chooseReportFile(this);
    if (name.isEmpty())
        return;
    QFile file(name);
    const std::string text = ProblemReport(m_system, m_folder().toStdString());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        throw std::runtime_error("Cannot write file \"" + name.toStdString() + "\". " +
                                 file.errorString().toStdString());
}
