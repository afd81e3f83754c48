// "Apply Options" on the advert page: the workflow runs; the window feeds its lines to the status window.
#include "adverts/ColorDialog.h"
#include "adverts/uStatus.h"
#include "shell/OptionLists.h"
#include "shell/RunLog.h"
#include "shell/Windows.h"
#include "shell/MainWindow.h"
#include "widgets/MessageBox.h"
#include "workflows/AdvertApply.h"

#include "ui_MainWindow.h"

#include <QCoreApplication>

namespace {

// Keeps a second action from starting while this one pumps events, whichever way it ends.
class BusyScope {
public:
    BusyScope(bool& busy, std::initializer_list<QWidget*> buttons) : m_busy(busy), m_buttons(buttons) {
        m_busy = true;
        for (QWidget* button : m_buttons)
            button->setEnabled(false);
    }
    ~BusyScope() {
        m_busy = false;
        for (QWidget* button : m_buttons)
            button->setEnabled(true);
    }

private:
    bool& m_busy;
    std::vector<QWidget*> m_buttons;
};

} // namespace

void MainWindow::btnApplyClick() {
    if (m_busy)
        return; // a click that was queued while a run was under way
    const ChangeSession session(m_system);
    const AdvertRun run{ui->dePath->text().toStdString(), TicksOf<AdvertTicks>(ui->lvOptions),
                        toColorRef(ui->shColor->brushColor())};
    RunLog log(m_system, "Advert Options", ui->lvOptions);
    AdvertPlan plan;
    if (const std::string refusal = AdvertRunRefusal(m_system, run, plan); !refusal.empty()) {
        log.refused(QString::fromStdString(refusal));
        MessageBox::plain(this, QString::fromStdString(refusal));
        return;
    }
    BusyScope busy(m_busy, {ui->btnApply, ui->btnUIApply, ui->btnClean});
    TfrmStatus& status = *frmStatus;
    status.setCloseEnabled(false);
    log.run([&] {
        ApplyAdverts(
            *Engine, m_system, run, plan,
            [&status] {
                QCoreApplication::processEvents();
                status.showStatus();
            },
            [&status, &log](std::string_view line) {
                log.line(line);
                status.addLine(QString::fromUtf8(line.data(), qsizetype(line.size())));
            });
    });
    RefreshOptionCaptions(ui->lvOptions, ui->btnReplace, *Engine, m_system);
    UncheckAll(ui->lvOptions);
    ui->lvOptions->viewport()->update();
    Engine->Clear();
    status.finish();
    status.setCloseEnabled(true);
}
