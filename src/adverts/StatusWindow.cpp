/*
 * Shows the progress of a run as lines of text below a heading and a moving bar. Becoming visible
 * starts a report, the caller then adds lines, and finish() changes the heading and stops the bar.
 * Closing ends the report: the messenger is started if its box is ticked, and the lines are
 * cleared. The window is only hidden by closing, so the same object serves the next run.
 */
#include "adverts/StatusWindow.h"

#include "engine/PatchEngine.h"
#include "platform/Platform.h"
#include "widgets/MessageBox.h"
#include "workflows/ActivityLog.h"

#include "ui_StatusWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace adverts {

using namespace engine;
using namespace workflows;
using namespace widgets;

StatusWindow::StatusWindow(std::function<QString()> advertFolder, platform::Platform& system, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::StatusWindow>()), m_advertFolder(std::move(advertFolder)), m_system(system) {
    QFont font(QStringLiteral("Trebuchet MS"));
    font.setPixelSize(12);
    setFont(font); // before the controls exist, so they are made with it rather than told of it
    m_ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    m_ui->progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar { background: #0080C0; border: none; } QProgressBar::chunk { background: #0080FF; }"));
    connect(m_ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
    // Without a primary screen the window is left where the system puts it. Taking away the
    // window's own centre turns the screen's centre into a top-left corner for move().
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

StatusWindow::~StatusWindow() = default;

void StatusWindow::showStatus() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // Becoming visible runs showEvent(), which starts the report, so there is no separate call for
    // it.
    show();
}

void StatusWindow::addLine(const QString& line) {
    m_ui->statusLines->appendPlainText(line);
}

void StatusWindow::finish() {
    m_ui->headingLabel->setText(QCoreApplication::translate("StatusWindow", "Applying Options Complete"));
    setBarRunning(false);
}

void StatusWindow::setCloseEnabled(bool enabled) {
    m_ui->closeButton->setEnabled(enabled);
}

void StatusWindow::closeWindow() {
    close();
}

QStringList StatusWindow::lines() const {
    const QString text = m_ui->statusLines->toPlainText();
    // Splitting an empty text would give one empty line, not an empty list.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString StatusWindow::heading() const {
    return m_ui->headingLabel->text();
}
// The bar's range is the only record of the running state: setBarRunning() gives a maximum of 0
// while running and 1 when stopped.
bool StatusWindow::barRunning() const {
    return m_ui->progressBar->maximum() == 0;
}
bool StatusWindow::closeEnabled() const {
    return m_ui->closeButton->isEnabled();
}
void StatusWindow::setOpenMessengerTicked(bool ticked) {
    m_ui->openMessengerBox->setChecked(ticked);
}

void StatusWindow::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        startReport(); // hidden to visible, not a restore from the task bar
    QWidget::showEvent(event);
}

void StatusWindow::closeEvent(QCloseEvent* event) {
    endReport();
    event->accept(); // hidden, never destroyed
}

void StatusWindow::startReport() {
    m_ui->headingLabel->setText(QCoreApplication::translate("StatusWindow", "Applying selected Options ..."));
    setBarRunning(true);
}

// The folder is asked for at closing time, so its present text counts and not the one at the start
// of the run. A failed start is logged and shown, and the lines are cleared either way.
void StatusWindow::endReport() {
    if (m_ui->openMessengerBox->isChecked())
        if (const std::string failure =
                m_system.openProgram(messengerExecutable(m_advertFolder().toStdString()), true);
            !failure.empty()) {
            ActivityLog(m_system).write("load Yahoo Messenger: " + failure);
            MessageBox::ask(nullptr, QMessageBox::Warning, QString::fromStdString(failure), QMessageBox::Ok);
        }
    m_ui->statusLines->clear();
}

void StatusWindow::setBarRunning(bool running) {
    // A range of 0 to 0 is the moving marquee; a real range stops it.
    m_ui->progressBar->setRange(0, running ? 0 : 1);
    // In the stopped range of 0 to 1, the value 0 leaves the bar empty.
    m_ui->progressBar->setValue(0);
}

} // namespace adverts
