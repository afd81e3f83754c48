#pragma once

#include "update/FileHash.h"
#include "update/HttpClient.h"
#include "update/UpdateText.h"
#include "updater/NuxAppUpdate.h"

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QPushButton;
class UpdateDownloadDialog;
namespace platform {
class Platform;
}

// What the update file says for this program.
struct UpdateValues {
    QString DownloadFileURL, ReadmeFileURL, UpdatePageURL, Version, CRC32Hash, MD5Hash, SHA1Hash;
};

// "New Version Available": the readme, and Download, Open Web Page and OK.
class UpdateOfferDialog : public QDialog {
    Q_OBJECT
public:
    explicit UpdateOfferDialog(platform::Platform& system, QWidget* parent = nullptr);

    QPlainTextEdit* ReadmeMemo;
    QPushButton* DownloadButton;
    QPushButton* OpenWebPageButton;
    QPushButton* OKButton;
    HttpClient httpClient;

    UpdateValues values;
    TNuxAppUpdateFileSizeUnit FileSizeUnit = TNuxAppUpdateFileSizeUnit::Auto;
    THashType HashType = THashType::None;

    // No installer is larger than this, whatever a server announces.
    static constexpr std::int64_t InstallerMaxBytes = 512ll * 1024 * 1024;
    // The download's first request, for the installer's size, ends within this, as the check does.
    int headDeadlineMilliseconds = TNuxAppUpdate::CheckDeadlineMilliseconds;

    QString FormatFileSize(std::int64_t size) const;
    void OpenWebPageButtonClick();
    void DownloadButtonClick();
    platform::Platform& system() const { return m_system; }

    // Tests: runs once the dialog is on screen, instead of waiting for a person.
    static std::function<void(UpdateOfferDialog&)> whenShown;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Fetches the installer, checks it and starts it: the failure the download box is to show, or empty
    // (started, or cancelled). Errors are raised.
    QString downloadAndStart(UpdateDownloadDialog& download);

    platform::Platform& m_system;
};
