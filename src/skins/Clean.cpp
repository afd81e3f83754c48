// "Apply Options" on the Clean tab: put back the backup, remove the HTML file, restore the skins.
#include "adverts/uStatus.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchTable.h"
#include "shell/MessageBox.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"
#include "shell/uQLXP.h"

#include "ui_uQLXP.h"

void TfrmQLXP::btnCleanClick() {
    if (m_busy)
        return; // an advert run is under way and owns the image and the status window
    if (!AnyChecked(ui->lvClean)) {
        MessageBox::plain(this, QStringLiteral("You must select at least one option first."));
        return;
    }
    if (IsMessengerRunning(m_system)) {
        MessageBox::plain(this,
                          QStringLiteral("Yahoo Messenger is running. Close Yahoo Messenger and try again."));
        return;
    }
    const auto cleanTicked = [this](int index) {
        return ListItem(ui->lvClean, index)->checkState(0) == Qt::Checked;
    };
    TfrmStatus& status = *frmStatus;
    status.showStatus();
    const std::string folder = ui->dePath->text().toStdString();
    const std::string skins = folder + "\\skins\\Default\\";

    if (cleanTicked(0)) {
        if (!m_system.fileExists(folder + "\\YahooMessenger.exe")) {
            MessageBox::plain(
                this, QStringLiteral("Yahoo Messenger is not located at the path specified. Enter the "
                                     "correct path to Yahoo Messenger in the Advert Options tab and try "
                                     "again."));
            status.closeWindow();
            return;
        }
        Engine->YahooMessengerPath = folder;
        if (Engine->RestoreBackup(BackupFileName)) {
            status.addLine(QStringLiteral("Yahoo Messenger Backup: Successfully Restored"));
            m_system.deleteFile(BackupFileName);
            mxStorage.writeToFile(TmxStorage::ResIM, skins + "IMWindow\\IMWindow.xml");
        } else {
            status.addLine(QStringLiteral("Yahoo Messenger Backup: Unable to Restore"));
        }
    }
    if (cleanTicked(1))
        status.addLine(m_system.deleteFile(HtmlReplacementPath)
                           ? QStringLiteral("HTML Replacement File: Successfully Removed")
                           : QStringLiteral("HTML Replacement File: Unable to Remove"));
    if (cleanTicked(2)) {
        mxStorage.writeToFile(TmxStorage::FriendsRes, skins + "FriendList\\FriendList.xml");
        mxStorage.writeToFile(TmxStorage::ContactRes, skins + "ContactCard\\ContactCard.xml");
        status.addLine(QStringLiteral("Yahoo UI Options: Successfully Restored"));
    }
    UncheckAll(ui->lvClean);
    status.finish();
    RefreshOptionCaptions(ui->lvOptions, ui->btnReplace, *Engine, m_system);
}
