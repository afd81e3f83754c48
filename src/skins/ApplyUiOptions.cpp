// "Apply Options" on the UI tab: rebuild the friend list from its template, remove the contact card.
#include "adverts/uStatus.h"
#include "shell/MessageBox.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"
#include "shell/uQLXP.h"
#include "skins/FriendListEditor.h"
#include "skins/InstalledSkins.h"

#include "ui_uQLXP.h"

void TfrmQLXP::btnUIApplyClick() {
    if (m_busy)
        return; // an advert run is under way and owns the status window
    const QString folder = ui->deUpath->text();
    if (!messengerMayChange(folder, ui->lvUI))
        return;
    // The template is the installation's own friend list, marked; one not recognised stays untouched.
    const InstalledSkins skins(m_system, folder.toStdString());
    InstalledSkins::Text friendList = skins.friendListTemplate();
    if (!friendList.text) {
        MessageBox::plain(this, QString::fromStdString(friendList.refusal));
        return;
    }

    TfrmStatus& status = *frmStatus;
    status.showStatus();
    // The skin is edited as bytes: every byte outside the edits goes back out unchanged.
    std::string& text = *friendList.text;
    std::array<bool, 9> ticked{};
    for (int i = 0; i < 9; ++i)
        ticked[i] = ListItem(ui->lvUI, i)->checkState(0) == Qt::Checked;
    ApplyUiOptions(
        text, ticked,
        [&] {
            const auto card = mxStorage.content(TmxStorage::Contact);
            skins.write(Skin::ContactCard, std::string_view(reinterpret_cast<const char*>(card.data()), card.size()));
        },
        [&](std::string_view line) {
            status.addLine(QString::fromLatin1(line.data(), qsizetype(line.size())));
        });
    skins.write(Skin::FriendList, text);
    UncheckAll(ui->lvUI);
    status.finish();
}
