#include "widgets/Language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace widgets {

namespace {

// The offered code a tag such as "zh-Hant-HK" or "pt_PT" falls under, or empty.
QString offeredFor(QString tag) {
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QStringList parts = tag.toLower().split(QLatin1Char('-'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QString& language = parts.front();
    const auto has = [&parts](const char* part) { return parts.contains(QLatin1String(part)); };
    if (language == QLatin1String("vi"))
        return QStringLiteral("vi");
    if (language == QLatin1String("id") || language == QLatin1String("in"))
        return QStringLiteral("id");
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    if (language == QLatin1String("es"))
        return QStringLiteral("es_419");
    if (language == QLatin1String("zh") && (has("hant") || has("tw") || has("hk") || has("mo")))
        return QStringLiteral("zh_TW");
    if (language == QLatin1String("ms"))
        return QStringLiteral("ms");
    if (language == QLatin1String("fil") || language == QLatin1String("tl"))
        return QStringLiteral("fil");
    if (language == QLatin1String("hi"))
        return QStringLiteral("hi");
    return {};
}

} // namespace

QString chosenLanguage(const QStringList& preferred, const QString& asked) {
    if (!asked.isEmpty())
        return offeredFor(asked);
    for (const QString& tag : preferred) {
        if (tag.startsWith(QLatin1String("en"), Qt::CaseInsensitive))
            return {}; // English comes first for this user
        if (QString code = offeredFor(tag); !code.isEmpty())
            return code;
    }
    return {};
}

QString takeLanguageOption(std::vector<std::string>& arguments) {
    QString asked;
    for (auto at = arguments.begin(); at != arguments.end();) {
        if (*at == "--language" && at + 1 != arguments.end()) {
            asked = QString::fromStdString(*(at + 1));
            at = arguments.erase(at, at + 2);
        } else if (at->starts_with("--language=")) {
            asked = QString::fromStdString(at->substr(11));
            at = arguments.erase(at);
        } else {
            ++at;
        }
    }
    return asked;
}

void useLanguage(const QString& language) {
    if (language.isEmpty())
        return;
    // Qt's own texts (OK, Cancel, the standard dialogs) are asked after the program's, so a text of ours
    // wins; both are built in.
    for (const QString& name : {QStringLiteral("qtbase_"), QStringLiteral("quellix_")}) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(QStringLiteral(":/translations/") + name + language + QStringLiteral(".qm")))
            QCoreApplication::installTranslator(translator);
    }
    // Numbers, dates and the help document follow the language too.
    QLocale::setDefault(QLocale(language));
}

} // namespace widgets
