#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace widgets {

// The languages the windows speak besides English, as the translations' file names spell them
// (translations/quellix_<code>.ts).
inline const QStringList& offeredLanguages() {
    static const QStringList codes = {
        QStringLiteral("vi"),    QStringLiteral("id"), QStringLiteral("pt_BR"), QStringLiteral("es_419"),
        QStringLiteral("zh_TW"), QStringLiteral("ms"), QStringLiteral("fil"),   QStringLiteral("hi")};
    return codes;
}

// The offered language for the first of `preferred` (BCP 47 tags such as "pt-BR", as the system lists
// the user's languages) that one fits, or `asked` when that names one; empty (English) where nothing
// fits. Portuguese is Brazilian, Spanish Latin-American, Chinese in traditional script (Taiwan, Hong
// Kong, Macau); Tagalog is Filipino.
QString chosenLanguage(const QStringList& preferred, const QString& asked = {});

// Takes "--language CODE" (or "--language=CODE") out of the arguments and says CODE: a language for
// this run's windows. The command line itself always speaks English.
QString takeLanguageOption(std::vector<std::string>& arguments);

// Puts the windows' texts, and Qt's own where a translation of them is at hand, into `language`;
// nothing for English. Call once, after the application is made and before any window is.
void useLanguage(const QString& language);

} // namespace widgets
