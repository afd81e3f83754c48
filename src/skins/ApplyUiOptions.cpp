// "Apply Options" on the UI tab: rebuild the friend list from its template, remove the contact card.
#include "adverts/uStatus.h"
#include "shell/MessageBox.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"
#include "shell/uQLXP.h"
#include "skins/FriendListEditor.h"

#include "ui_uQLXP.h"

void TfrmQLXP::btnUIApplyClick() {
    if (m_busy)
        return; // an advert run is under way and owns the status window
    const QString folder = ui->deUpath->text();
    if (!messengerMayChange(folder, ui->lvUI))
        return;

    TfrmStatus& status = *frmStatus;
    status.showStatus();
    // The template is ASCII, so its bytes are its text in any ANSI code page: they go back out unchanged.
    const auto stored = mxStorage.content(TmxStorage::Friends);
    std::string text(stored.begin(), stored.end());
    std::array<bool, 9> ticked{};
    for (int i = 0; i < 9; ++i)
        ticked[i] = ListItem(ui->lvUI, i)->checkState(0) == Qt::Checked;
    const std::string skins = folder.toStdString() + "\\skins\\Default\\";
    ApplyUiOptions(
        text, ticked,
        [&] { mxStorage.writeToFile(TmxStorage::Contact, skins + "ContactCard\\ContactCard.xml"); },
        [&](std::string_view line) {
            status.addLine(QString::fromLatin1(line.data(), qsizetype(line.size())));
        });
    m_system.writeFile(skins + "FriendList\\FriendList.xml",
                       std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    UncheckAll(ui->lvUI);
    status.finish();
}
