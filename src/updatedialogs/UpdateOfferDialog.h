#pragma once

#include "update/FileHash.h"
#include "update/HttpClient.h"
#include "update/UpdateOffer.h"
#include "update/UpdateText.h"
#include "updatedialogs/UpdateCheck.h"

#include <QDialog>

#include <functional>
#include <memory>

class UpdateDownloadDialog;
namespace Ui {
class UpdateOfferDialog;
}
namespace platform {
class Platform;
}

// "New Version Available": the readme, and Download, Open Web Page and OK.
class UpdateOfferDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateOfferDialog(platform::Platform& system, QWidget* parent = nullptr);
    ~UpdateOfferDialog() override;

    // Tests and the check reach the controls through the form.
    Ui::UpdateOfferDialog* form() const { return ui.get(); }
    void setReadme(const QString& text);
    void setReadmeFont(const QFont& font);

    HttpSettings http; // the proxy the download uses

    UpdateValues values;
    UpdateVerdict verdict; // Download fetches only what it allows
    SizeUnit sizeUnit = SizeUnit::Auto;
    HashType hashType = HashType::None;

    // The download's first request, for the installer's size, ends within this, as the check does.
    int headDeadlineMilliseconds = UpdateCheck::CheckDeadlineMilliseconds;

    QString formatSize(std::int64_t size) const;
    void openWebPage();
    // Enables Download for what the verdict allows: a signed installer, on a system that installs updates
    // (elsewhere Download opens the web page).
    void allowDownload();
    void download();
    platform::Platform& system() const { return m_system; }

    // Tests: runs once the dialog is on screen, instead of waiting for a person.
    static std::function<void(UpdateOfferDialog&)> whenShown;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Fetches the installer, checks it and starts it: the failure the download box is to show, or empty
    // (started, or cancelled). Errors are raised.
    QString downloadAndStart(UpdateDownloadDialog& download);

    std::unique_ptr<Ui::UpdateOfferDialog> ui;
    platform::Platform& m_system;
};
