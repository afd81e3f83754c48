#pragma once

#include "update/FileHash.h"
#include "update/HttpClient.h"
#include "update/UpdateText.h"

#include <QFont>
#include <QObject>
#include <QString>

namespace platform {
class Platform;
}

// The update file's section for this program, set when a TNuxAppUpdate is made.
extern std::string UpdateSectionName;

// Asks the product web site whether a newer version exists and offers it.
class TNuxAppUpdate : public QObject {
    Q_OBJECT
public:
    explicit TNuxAppUpdate(platform::Platform& system, QObject* parent = nullptr);

    TNuxAppUpdateFileSizeUnit FileSizeUnit = TNuxAppUpdateFileSizeUnit::Auto;
    THashType HashType = THashType::None;
    QString ProxyAddress;
    QString ProxyPort = QStringLiteral("80");
    QString UpdateFileURL;
    QString UpdatePageURL;
    QString Version;

    const QFont& Font() const { return m_font; }
    void setFont(const QFont& font) { m_font = font; }
    const QFont& FontReadme() const { return m_fontReadme; }
    void setFontReadme(const QFont& font) { m_fontReadme = font; }

    // True when a newer version was found and offered (after its dialog closed).
    bool CheckForUpdate(bool Silent);

private:
    platform::Platform& m_system;
    QFont m_font;
    QFont m_fontReadme;
};

// Opens a web address when it is one (http or https); anything else is ignored.
bool OpenWebAddress(platform::Platform& system, const QString& address);
