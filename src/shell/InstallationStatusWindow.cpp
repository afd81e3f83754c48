#include "shell/InstallationStatusWindow.h"

#include "widgets/Handlers.h"
#include "widgets/SentenceText.h"
#include "workflows/InstallationStatus.h"
#include "workflows/ProblemReport.h"
#include "workflows/StatusReport.h"

#include "ui_InstallationStatusWindow.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace shell {

using namespace engine;
using namespace workflows;
using namespace widgets;

std::function<QString(QWidget*)> InstallationStatusWindow::chooseReportFile = [](QWidget* parent) {
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("InstallationStatusWindow", "Save Report"),
        QDir::home().filePath(QCoreApplication::translate("InstallationStatusWindow", "Quellix report.txt")),
        QCoreApplication::translate("InstallationStatusWindow", "Text files (*.txt)"));
};

InstallationStatusWindow::InstallationStatusWindow(platform::Platform& system,
                                                   std::function<QString()> folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::InstallationStatusWindow>()), m_system(system), m_folder(std::move(folder)) {
    m_ui->setupUi(this); // plain text in words: a screen reader reads each state as it is shown
    setFixedSize(size());
    connectHandler(m_ui->refreshButton, &QPushButton::clicked, this, [this] { refresh(); });
    connectHandler(m_ui->copyButton, &QPushButton::clicked, this, [this] { copyReport(); });
    connectHandler(m_ui->saveReportButton, &QPushButton::clicked, this, [this] { saveReport(); });
    connect(m_ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
}

InstallationStatusWindow::~InstallationStatusWindow() = default;

void InstallationStatusWindow::refresh() {
    QString text;
    for (const ReportLine& line : statusLines(readInstallationStatus(m_system, m_folder().toStdString())))
        text += QString(line.indent, QLatin1Char(' ')) + shownText(line.text) + QLatin1Char('\n');
    m_ui->report->setPlainText(text);
}

void InstallationStatusWindow::copyReport() {
    QGuiApplication::clipboard()->setText(m_ui->report->toPlainText());
}

void InstallationStatusWindow::saveReport() {
    const QString name = chooseReportFile(this);
    if (name.isEmpty())
        return;
    QFile file(name);
    const std::string text = problemReport(m_system, m_folder().toStdString());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        throw std::runtime_error("Cannot write file \"" + name.toStdString() + "\". " +
                                 file.errorString().toStdString());
}

} // namespace shell
