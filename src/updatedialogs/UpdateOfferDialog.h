#pragma once

#include "update/FileHash.h"
#include "update/HttpClient.h"
#include "update/UpdateOffer.h"
#include "update/UpdateText.h"
#include "updatedialogs/UpdateCheck.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class UpdateOfferDialog;
}
namespace platform {
class Platform;
}

namespace updatedialogs {

using namespace update;

class UpdateDownloadDialog;

// "New Version Available": the readme, and Download, Open Web Page and OK.
class UpdateOfferDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateOfferDialog(platform::Platform& system, QWidget* parent = nullptr);
    ~UpdateOfferDialog() override;

    // Tests and the check reach the controls through the form.
    Ui::UpdateOfferDialog* form() const { return m_ui.get(); }
    void setReadme(const QString& text);
    void setReadmeFont(const QFont& font);

    // The proxy the download uses.
    const HttpSettings& http() const { return m_http; }
    void setProxy(const std::string& host, const std::string& port);
    // What the update file says, and the verdict on it: Download fetches only what the verdict allows.
    const UpdateValues& values() const { return m_values; }
    void setValues(UpdateValues values) { m_values = std::move(values); }
    const UpdateVerdict& verdict() const { return m_verdict; }
    void setVerdict(UpdateVerdict verdict) { m_verdict = std::move(verdict); }
    void setSizeUnit(SizeUnit unit) { m_sizeUnit = unit; }
    void setHashType(HashType type) { m_hashType = type; }
    // The download's first request, for the installer's size, ends within this, as the check does.
    void setHeadDeadline(int milliseconds) { m_headDeadlineMilliseconds = milliseconds; }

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

    std::unique_ptr<Ui::UpdateOfferDialog> m_ui;
    platform::Platform& m_system;
    HttpSettings m_http;
    UpdateValues m_values;
    UpdateVerdict m_verdict;
    SizeUnit m_sizeUnit = SizeUnit::Auto;
    HashType m_hashType = HashType::None;
    int m_headDeadlineMilliseconds = UpdateCheck::CheckDeadlineMilliseconds;
};

} // namespace updatedialogs
