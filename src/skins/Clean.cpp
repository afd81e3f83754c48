// "Apply Options" on the Clean tab: put back the backup, remove the HTML file, restore the skins.
#include "adverts/uStatus.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchTable.h"
#include "shell/MessageBox.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"
#include "shell/uQLXP.h"
#include "skins/InstalledSkins.h"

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
    const InstalledSkins skins(m_system, folder);

    if (cleanTicked(0)) {
        if (!m_system.fileExists(folder + "\\YahooMessenger.exe")) {
            MessageBox::plain(
                this, QStringLiteral("Yahoo Messenger is not located at the path specified. Enter the "
                                     "correct path to Yahoo Messenger in the Advert Options tab and try "
                                     "again."));
            status.closeWindow();
            return;
        }
    }
    // The skins go back as the installation had them before this program first changed them. A
    // friend list or contact card whose original is unknown stops the run before anything changes;
    // an IM window without one was never written by this program and is left as it is.
    std::optional<std::string> friendList, contactCard, imWindow;
    if (cleanTicked(2)) {
        InstalledSkins::Text friends = skins.original(Skin::FriendList);
        InstalledSkins::Text card = friends.text ? skins.original(Skin::ContactCard) : InstalledSkins::Text{};
        if (!friends.text || !card.text) {
            MessageBox::plain(this, QString::fromStdString(friends.text ? card.refusal : friends.refusal));
            status.closeWindow();
            return;
        }
        friendList = std::move(friends.text);
        contactCard = std::move(card.text);
    }
    if (cleanTicked(0)) {
        imWindow = skins.original(Skin::IMWindow).text;
        Engine->YahooMessengerPath = folder;
        if (Engine->RestoreBackup(BackupFileName)) {
            status.addLine(QStringLiteral("Yahoo Messenger Backup: Successfully Restored"));
            m_system.deleteFile(BackupFileName);
            if (imWindow)
                skins.write(Skin::IMWindow, *imWindow);
        } else {
            status.addLine(QStringLiteral("Yahoo Messenger Backup: Unable to Restore"));
        }
    }
    if (cleanTicked(1))
        status.addLine(m_system.deleteFile(HtmlReplacementPath)
                           ? QStringLiteral("HTML Replacement File: Successfully Removed")
                           : QStringLiteral("HTML Replacement File: Unable to Remove"));
    if (cleanTicked(2)) {
        skins.write(Skin::FriendList, *friendList);
        skins.write(Skin::ContactCard, *contactCard);
        status.addLine(QStringLiteral("Yahoo UI Options: Successfully Restored"));
    }
    UncheckAll(ui->lvClean);
    status.finish();
    RefreshOptionCaptions(ui->lvOptions, ui->btnReplace, *Engine, m_system);
}
