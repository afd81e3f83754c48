// "Apply Options" on the UI page.
#include "adverts/uStatus.h"
#include "shell/OptionLists.h"
#include "shell/RunLog.h"
#include "shell/Windows.h"
#include "shell/MainWindow.h"
#include "widgets/MessageBox.h"
#include "workflows/UiApply.h"

#include "ui_MainWindow.h"

// The folder and ticks are read once into run, so the check and the work use the same input.
// ApplyUi then works directly on m_system, and each line it reports goes to the log first and the
// status window second.
void MainWindow::btnUIApplyClick() {
    if (m_busy)
        return; // an advert run is under way and owns the status window
    const ChangeSession session(m_system);
    const UiRun run{ui->deUpath->text().toStdString(), TicksOf<UiTicks>(ui->lvUI)};
    RunLog log(m_system, "UI Options", ui->lvUI);
    std::string friendList;
    // An empty string means there is no refusal. friendList passes through this check before it is
    // moved into ApplyUi, so the two calls cannot change places.
    if (const std::string refusal = UiRunRefusal(m_system, run, friendList); !refusal.empty()) {
        log.refused(QString::fromStdString(refusal));
        MessageBox::plain(this, QString::fromStdString(refusal));
        return;
    }
    TfrmStatus& status = *frmStatus;
    status.showStatus();
    const auto card = mxStorage.content(TmxStorage::Contact);
    // An exception is logged and thrown on, which skips the unticking and finish() below.
    log.run([&] {
        ApplyUi(m_system, run, std::move(friendList),
                std::string_view(reinterpret_cast<const char*>(card.data()), card.size()),
                [&status, &log](std::string_view line) {
                    log.line(line);
                    status.addLine(QString::fromUtf8(line.data(), qsizetype(line.size())));
                });
    });
    UncheckAll(ui->lvUI);
    status.finish();
}
