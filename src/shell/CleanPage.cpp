// "Apply Options" on the clean page.
#include "adverts/uStatus.h"
#include "shell/OptionLists.h"
#include "shell/RunLog.h"
#include "shell/Windows.h"
#include "shell/MainWindow.h"
#include "widgets/MessageBox.h"
#include "workflows/Clean.h"

#include "ui_MainWindow.h"

void MainWindow::btnCleanClick() {
    if (m_busy)
        return; // an advert run is under way and owns the image and the status window
    const ChangeSession session(m_system);
    const CleanRun run{ui->dePath->text().toStdString(), TicksOf<CleanTicks>(ui->lvClean)};
    RunLog log(m_system, "Clean", ui->lvClean);
    if (const std::string refusal = CleanRefusal(m_system, run); !refusal.empty()) {
        log.refused(QString::fromStdString(refusal));
        MessageBox::plain(this, QString::fromStdString(refusal));
        return;
    }
    TfrmStatus& status = *frmStatus;
    status.showStatus();
    CleanPlan plan;
    const auto confirm = [this](std::string_view question) {
        return MessageBox::ask(this, QMessageBox::Warning,
                               QString::fromUtf8(question.data(), qsizetype(question.size())),
                               QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    const std::string refusal = PlanClean(m_system, run, plan, confirm);
    if (!refusal.empty()) {
        log.refused(QString::fromStdString(refusal));
        MessageBox::plain(this, QString::fromStdString(refusal));
    } else if (plan.declined) {
        log.refused(QStringLiteral("the restore of a backup that is not the original was declined"));
    }
    if (!refusal.empty() || plan.declined) {
        status.closeWindow();
        return;
    }
    log.run([&] {
        ApplyClean(*Engine, m_system, run, plan, [&status, &log](std::string_view line) {
            log.line(line);
            status.addLine(QString::fromUtf8(line.data(), qsizetype(line.size())));
        });
    });
    UncheckAll(ui->lvClean);
    status.finish();
    RefreshOptionCaptions(ui->lvOptions, ui->btnReplace, *Engine, m_system);
}
