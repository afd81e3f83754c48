/*
 * Shows a plain-text status of the installation and can copy or save a report. The folder is asked
 * from a callback at each read, so a changed folder counts from the next refresh or save. Copying
 * takes the text as shown, while saving builds a separate problem report afresh. The constructor
 * reads nothing, so the box stays empty until refresh() is called.
 */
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

// Held in a replaceable static variable, so the save path can run without opening a dialog;
// cancelling the dialog gives an empty name.
std::function<QString(QWidget*)> InstallationStatusWindow::chooseReportFile = [](QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Save Report"),
                                        QDir::home().filePath(QStringLiteral("Quellix report.txt")),
                                        QStringLiteral("Text files (*.txt)"));
};

InstallationStatusWindow::InstallationStatusWindow(platform::Platform& system,
                                                   std::function<QString()> folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      report(new QPlainTextEdit(this)), refreshButton(new QPushButton(QStringLiteral("Refresh"), this)),
      copyButton(new QPushButton(QStringLiteral("Copy"), this)),
      saveReportButton(new QPushButton(QString::fromUtf8("Save Report\u2026"), this)),
      closeButton(new QPushButton(QStringLiteral("Close"), this)), m_system(system),
      m_folder(std::move(folder)) {
    setWindowTitle(QStringLiteral("Installation Status"));
    // The size is fixed because the controls are placed by hand: the report ends at 8 + 504 = 512
    // and the Close button at 424 + 88 = 512, both leaving 8 pixels on the right.
    setFixedSize(520, 520);
    // Plain text in words: a screen reader reads each state as it is shown.
    report->setGeometry(8, 8, 504, 466);
    report->setReadOnly(true);
    report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    report->setAccessibleName(QStringLiteral("Installation status"));
    refreshButton->setGeometry(8, 485, 88, 25);
    copyButton->setGeometry(103, 485, 88, 25);
    saveReportButton->setGeometry(198, 485, 110, 25);
    closeButton->setGeometry(424, 485, 88, 25);
    closeButton->setDefault(true);
    setTabOrder(report, refreshButton);
    setTabOrder(refreshButton, copyButton);
    setTabOrder(copyButton, saveReportButton);
    setTabOrder(saveReportButton, closeButton);
    connectHandler(refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
    connectHandler(copyButton, &QPushButton::clicked, this, [this] { copyReport(); });
    connectHandler(saveReportButton, &QPushButton::clicked, this, [this] { saveReport(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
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
    // Built after the name is known, so cancelling costs no report, and before the file is opened,
    // so an exception while building it leaves an existing file untouched.
    const std::string text = ProblemReport(m_system, m_folder().toStdString());
    // Truncate drops the old content on opening. A write that takes fewer bytes than the text has
    // counts as a failure, just like a failed open, and both throw with the file's own error text.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        throw std::runtime_error("Cannot write file \"" + name.toStdString() + "\". " +
                                 file.errorString().toStdString());
}
