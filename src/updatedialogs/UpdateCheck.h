#pragma once

#include "update/FileHash.h"
#include "update/HttpClient.h"
#include "update/UpdateQuery.h"
#include "update/UpdateSignature.h"
#include "update/UpdateText.h"

#include <QFont>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace platform {
class Platform;
}

namespace updatedialogs {

using namespace update;

// The update file's section for this program, set when a UpdateCheck is made.
extern std::string g_updateSectionName;

// Asks the product web site whether a newer version exists and offers it.
class UpdateCheck : public QObject {
    Q_OBJECT
public:
    explicit UpdateCheck(platform::Platform& system, QObject* parent = nullptr);
    ~UpdateCheck() override;

    SizeUnit sizeUnit = SizeUnit::Auto;
    HashType hashType = HashType::None;
    QString proxyAddress;
    QString proxyPort = QStringLiteral("80");
    QString updateFileUrl;
    QString updatePageUrl;
    QString version;
    // The keys a signed update must carry; none: a newer version is named, never downloaded.
    std::vector<UpdatePublicKey> keys = builtInUpdateKeys();

    const QFont& font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    void setReadmeFont(const QFont& font) { m_fontReadme = font; }

    // True when a newer version was found and offered (after its dialog closed). Waits for the check,
    // keeping windows alive; a quiet check under way is replaced by this one.
    bool checkNow(bool quiet);
    // The quiet check at start-up: returns at once; the event loop carries the transfers, and a newer
    // version is offered once `mayOffer` allows (not in the middle of another action).
    void checkInBackground(std::function<bool()> mayOffer = {});
    bool checkingInBackground() const { return m_background != nullptr; }

    // The whole check ends within this; the two documents are capped.
    static constexpr int CheckDeadlineMilliseconds = int(kUpdateCheckDeadlineMilliseconds);
    static constexpr std::int64_t kUpdateFileMaxBytes = update::kUpdateFileMaxBytes;
    static constexpr std::int64_t ReadmeMaxBytes = 256 * 1024;

    class Check;

private:
    bool conclude(Check& check, bool quiet);
    void offerBackground();

    platform::Platform& m_system;
    std::unique_ptr<Check> m_background;
    std::function<bool()> m_mayOffer;
    QFont m_font;
    QFont m_fontReadme;
};

// Opens a web address when it is one (http or https); anything else is ignored.
bool openWebAddress(platform::Platform& system, const QString& address);

} // namespace updatedialogs
