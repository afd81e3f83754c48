// "Apply Options" on the UI tab: rebuild the friend list from its template, remove the contact card.
#include "adverts/uStatus.h"
#include "engine/MessengerLocator.h"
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
    if (!m_system.fileExists((folder + QStringLiteral("\\YahooMessenger.exe")).toStdString())) {
        MessageBox::plain(this,
                          QStringLiteral("Yahoo Messenger is not located at the path specified. Enter the "
                                         "correct path to Yahoo Messenger and try again."));
        return;
    }
    if (IsMessengerRunning(m_system)) {
        MessageBox::plain(this,
                          QStringLiteral("Yahoo Messenger is running. Close Yahoo Messenger and try again."));
        return;
    }
    if (!AnyChecked(ui->lvUI)) {
        MessageBox::plain(this, QStringLiteral("You must select at least one option first."));
        return;
    }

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
