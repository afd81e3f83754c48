// "Apply Options" on the advert tab: patch the executable, write the files that go with it, switch the
// messenger's settings, and report each outcome as one status line.
#include "adverts/ColorDialog.h"
#include "adverts/uStatus.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchTable.h"
#include "shell/MessageBox.h"
#include "shell/OptionLists.h"
#include "shell/Windows.h"
#include "shell/uQLXP.h"
#include "skins/InstalledSkins.h"

#include "ui_uQLXP.h"

#include <QCoreApplication>

namespace {

// The address patches, in the order they run, with the option that asks for each.
struct AddressPatch {
    // Row of the option in lvOptions, counted from 0 as ticked() takes it; several patches may
    // share a row.
    int item;
    // Called on the shared Engine; a true result counts as a patch made and leads to the save at
    // the end of the run.
    bool (TPellum::*patch)();
    const char* feature;
};

// Ticking row 3 runs four patches, each with its own status line, so one can succeed while another
// is not found. Row 0 is handled apart, because MainAdvert needs an offset and does not fit this
// signature.
constexpr AddressPatch kAddressPatches[] = {
    {1, &TPellum::ChangeBanner, "Change Room Banner"}, {2, &TPellum::ChatAdvert, "Chat Room Advert"},
    {3, &TPellum::RegCam, "Webcam Viewer Ad"},         {3, &TPellum::MedCam, "Webcam Viewer Ad Medium"},
    {3, &TPellum::BigCam, "Webcam Viewer Ad Big"},     {3, &TPellum::UpCam, "Webcam Upload Ad"},
    {4, &TPellum::VidAd, "Video Call Advert"},
};

// Builds one status line, with `otherwise` as the text for failure: line("Urls", false) gives
// "Urls: Not Found or Already Patched".
QString line(const char* feature, bool success, const char* otherwise = "Not Found or Already Patched") {
    return QString::fromLatin1(feature) + QStringLiteral(": ") +
           QString::fromLatin1(success ? "Successfully Patched" : otherwise);
}

// Keeps a second action from starting while this one pumps events, whichever way it ends.
class BusyScope {
public:
    // Sets the flag as well as disabling the buttons, since a click already in the event queue
    // still reaches its handler.
    BusyScope(bool& busy, std::initializer_list<QWidget*> buttons) : m_busy(busy), m_buttons(buttons) {
        m_busy = true;
        for (QWidget* button : m_buttons)
            button->setEnabled(false);
    }
    // Clears the flag and enables the buttons outright instead of restoring their earlier state,
    // so scopes on the same flag must not be nested: the inner one would end the protection early.
    ~BusyScope() {
        m_busy = false;
        for (QWidget* button : m_buttons)
            button->setEnabled(true);
    }

private:
    // Refers to the owner's flag, which must outlive the scope.
    bool& m_busy;
    std::vector<QWidget*> m_buttons;
};

} // namespace

// The checks run in order and the first that fails shows its message and returns false, so the
// user sees one message at a time. Callers must stop on false.
bool TfrmQLXP::messengerMayChange(const QString& folder, const QTreeWidget* list, bool writesRegistry) {
    if (!m_system.fileExists((folder + QStringLiteral("\\YahooMessenger.exe")).toStdString())) {
        MessageBox::plain(this,
                          QStringLiteral("Yahoo Messenger is not located at the path specified. Enter the "
                                         "correct path to Yahoo Messenger and try again."));
        return false;
    }
    if (IsMessengerRunning(m_system)) {
        MessageBox::plain(this,
                          QStringLiteral("Yahoo Messenger is running. Close Yahoo Messenger and try again."));
        return false;
    }
    if (!AnyChecked(list)) {
        MessageBox::plain(this, QStringLiteral("You must select at least one option first."));
        return false;
    }
    // The registry is asked about only when a ticked option writes to it; an empty string means no
    // refusal.
    if (const std::string refusal = writesRegistry ? m_system.registryWriteRefusal() : std::string();
        !refusal.empty()) {
        MessageBox::plain(this, QString::fromStdString(refusal));
        return false;
    }
    return true;
}

bool TfrmQLXP::ticked(int index) const {
    return ListItem(ui->lvOptions, index)->checkState(0) == Qt::Checked;
}

// Everything that can refuse the run comes before BusyScope and before the engine loads anything,
// so an early return leaves the buttons, the status window and the executable as they were.
void TfrmQLXP::btnApplyClick() {
    if (m_busy)
        return; // a click that was queued while a run was under way
    const QString folder = ui->dePath->text();
    if (!messengerMayChange(folder, ui->lvOptions, SettingChecked(ui->lvOptions)))
        return;
    // The IM window is made from the installation's own, so an unrecognised one stops the run here.
    const InstalledSkins skins(m_system, folder.toStdString());
    // Stays empty unless option 5 is ticked; runAdvertOptions goes by this value and does not look
    // at the tick again.
    std::optional<std::string> imWindow;
    if (ticked(5)) {
        InstalledSkins::Text skin = skins.imWindowWithoutAdvert();
        if (!skin.text) {
            MessageBox::plain(this, QString::fromStdString(skin.refusal));
            return;
        }
        imWindow = std::move(skin.text);
    }
    // Lives until runAdvertOptions returns, which covers the event processing inside it.
    BusyScope busy(m_busy, {ui->btnApply, ui->btnUIApply, ui->btnClean});
    runAdvertOptions(skins, imWindow);
}

// Expects the checks in btnApplyClick to have passed. The order matters: load the executable, back
// it up, patch, save if anything changed, switch the settings, and only then clear the engine.
void TfrmQLXP::runAdvertOptions(const InstalledSkins& skins, const std::optional<std::string>& imWindow) {
    TfrmStatus& status = *frmStatus;
    // The status window cannot be closed until the last line is in; it is released again at the
    // end.
    status.setCloseEnabled(false);
    const QString folder = ui->dePath->text();
    Engine->YahooMessengerPath = folder.toStdString();
    Engine->LoadYahooMessenger();
    QCoreApplication::processEvents();
    status.showStatus();

    // Decides both the backup before the patches and the Urls patch after them.
    const bool executablePatched = AnyAdvertChecked(ui->lvOptions);
    // The offset depends on the installed version, and serves both to detect earlier patches and
    // to make the main advert patch.
    const std::int32_t mainAdvertOffset = MainAdvertOffset(ReadMessengerVersion(m_system));
    if (executablePatched) {
        // An image patched by an earlier run must not replace the original kept in the backup.
        if (m_system.fileExists(BackupFileName) && Engine->CarriesPatches(mainAdvertOffset))
            status.addLine(QStringLiteral("Yahoo Messenger Backup: Original Backup Kept"));
        else
            status.addLine(Engine->CreateBackup(BackupFileName)
                               ? QStringLiteral("Yahoo Messenger Backup: Successfully Created")
                               : QStringLiteral("Yahoo Messenger Backup: Unable to Create Backup"));
    }

    // Number of patches that succeeded, at most 9: the main advert, the seven in the table and
    // Urls. Zero means there is nothing to save.
    std::uint8_t patched = 0;
    // Hands its argument back, so a patch call can be counted and reported in one expression; a
    // bool adds 0 or 1.
    const auto count = [&patched](bool success) {
        patched += success;
        return success;
    };
    if (ticked(0))
        status.addLine(line("Main Messenger Advert", count(Engine->MainAdvert(mainAdvertOffset)), "Already Patched"));
    // A failed patch does not stop the loop; it gets its own line and the next one still runs.
    for (const AddressPatch& step : kAddressPatches)
        if (ticked(step.item))
            status.addLine(line(step.feature, count((Engine.get()->*step.patch)())));

    // The skin is written on its own and leaves `patched` alone, so it never causes the executable
    // to be saved.
    if (imWindow) {
        skins.write(Skin::IMWindow, *imWindow);
        status.addLine(QStringLiteral("IM Statusbar Advert: Successfully Removed"));
    }
    // Runs once however many adverts are ticked. It is counted too, so a success here alone is
    // enough for a save.
    if (executablePatched)
        status.addLine(line("Urls", count(Engine->Urls())));

    // A page that is already there is kept, so the colour on the tab takes effect only when the
    // file does not exist yet.
    if (ReplacementNeeded(ui->lvOptions)) {
        if (m_system.fileExists(HtmlReplacementPath)) {
            status.addLine(QStringLiteral("HTML Replacement File: Already Exists"));
        } else {
            Engine->CreateAdvertHTML(toColorRef(ui->shColor->brushColor()));
            status.addLine(QStringLiteral("HTML Replacement File: Successfully Saved"));
        }
    }
    // Must follow every counted patch. If all the ticked ones report failure, for instance because
    // an earlier run made them, `patched` is 0 and no save is tried.
    if (patched != 0)
        status.addLine(
            Engine->SaveYahooMessenger()
                ? QStringLiteral("Save: Successfully saved changes to Yahoo Messenger")
                : QStringLiteral("Save: Cannot save, Yahoo Messenger is being used by another program"));

    // The state is read before the switch because it tells YahooMulti what to change from and
    // picks the message; read afterwards it could name the wrong direction. A failed switch adds
    // no line.
    if (ticked(6)) {
        const bool wasOn = Engine->CheckMulti();
        if (Engine->YahooMulti(wasOn))
            status.addLine(wasOn ? QStringLiteral("Multiple Instances: Successfully Disabled")
                                 : QStringLiteral("Multiple Instances: Successfully Enabled"));
    }
    if (ticked(7))
        status.addLine(Engine->AutoStart() ? QStringLiteral("Auto Start: Successfully Disabled")
                                           : QStringLiteral("Auto Start: Unable to Disable"));
    // Same order as for multiple instances: read the old state, switch, then report the opposite
    // of what was.
    if (ticked(8)) {
        const bool wasOn = Engine->CheckSmiley();
        if (Engine->SmileySearch(wasOn))
            status.addLine(wasOn ? QStringLiteral("Smiley Search: Successfully Disabled")
                                 : QStringLiteral("Smiley Search: Successfully Enabled"));
    }

    // Comes after the settings were switched, so the captions can show the new state, and before
    // Engine->Clear(), because it still uses the engine.
    RefreshOptionCaptions(ui->lvOptions, ui->btnReplace, *Engine, m_system);
    UncheckAll(ui->lvOptions);
    ui->lvOptions->viewport()->update();
    Engine->Clear();
    status.finish();
    status.setCloseEnabled(true);
}
