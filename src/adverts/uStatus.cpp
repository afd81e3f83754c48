/*
 * Reports a run through a heading, a bar and a text box that gains a line at a time, with an
 * option to start the messenger on closing. FormShow opens a report each time the hidden window
 * appears, finish marks it complete without closing, and FormClose ends it and empties the box.
 * Nothing is stored beside the controls: lines, heading and bar state are read from them.
 */
#include "adverts/uStatus.h"

#include "engine/Vantrel.h"
#include "platform/Platform.h"

#include "ui_uStatus.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

// The window holds `system` only by reference, so that object has to live longer.
TfrmStatus::TfrmStatus(std::function<QString()> advertFolder, platform::Platform& system, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TfrmStatus>()), m_advertFolder(std::move(advertFolder)), m_system(system) {
    QFont font(QStringLiteral("Trebuchet MS"));
    font.setPixelSize(12);
    setFont(font); // before the controls exist, so they are made with it rather than told of it
    ui->setupUi(this);
    setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    ui->pbStatus->setStyleSheet(QStringLiteral(
        "QProgressBar { background: #0080C0; border: none; } QProgressBar::chunk { background: #0080FF; }"));
    // Leads to closeEvent just as the title bar's cross does, so FormClose is not skipped.
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    // Half the window is taken from the screen's centre: (960, 520) less (200, 150) puts the
    // corner at (760, 370). Without a primary screen the window is not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TfrmStatus::~TfrmStatus() = default;

void TfrmStatus::showStatus() {
    // Raising sends no show event, so FormShow does not restart a report under way.
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
}

void TfrmStatus::addLine(const QString& line) {
    ui->memStatus->appendPlainText(line);
}

void TfrmStatus::finish() {
    ui->lbStatus->setText(QStringLiteral("Applying Options Complete"));
    setBarRunning(false);
}

void TfrmStatus::setCloseEnabled(bool enabled) {
    ui->btnClose->setEnabled(enabled);
}

void TfrmStatus::closeWindow() {
    close();
}

QStringList TfrmStatus::lines() const {
    const QString text = ui->memStatus->toPlainText();
    // An empty box means no lines; split() would make one empty line of it.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

QString TfrmStatus::heading() const {
    return ui->lbStatus->text();
}
bool TfrmStatus::barRunning() const {
    // The maximum doubles as the state: setBarRunning sets 0 for moving and 1 for stopped.
    return ui->pbStatus->maximum() == 0;
}
bool TfrmStatus::closeEnabled() const {
    return ui->btnClose->isEnabled();
}
void TfrmStatus::setOpenMessengerTicked(bool ticked) {
    ui->cbOpenYM->setChecked(ticked);
}

void TfrmStatus::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormShow(); // hidden to visible, not a restore from the task bar
    QWidget::showEvent(event);
}

void TfrmStatus::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept(); // hidden, never destroyed
}

void TfrmStatus::FormShow() {
    ui->lbStatus->setText(QStringLiteral("Applying selected Options ..."));
    setBarRunning(true);
}

void TfrmStatus::FormClose() {
    // The folder function is called at closing time, so it gives the text as it is then.
    if (ui->cbOpenYM->isChecked())
        m_system.openProgram(MessengerExecutable(m_advertFolder().toStdString()), true);
    ui->memStatus->clear();
}

void TfrmStatus::setBarRunning(bool running) {
    // A range of 0 to 0 is the moving marquee; a real range stops it.
    ui->pbStatus->setRange(0, running ? 0 : 1);
    // At 0 of 1 the stopped bar is drawn empty.
    ui->pbStatus->setValue(0);
}
