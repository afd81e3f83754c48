#include "widgets/SentenceText.h"

#include <QCoreApplication>

#include <string>

namespace widgets {

QString shownText(const platform::Sentence& sentence) {
    const platform::SentenceForm& form = sentence.form();
    if (form.context.empty())
        return QString::fromStdString(sentence.english());
    // Every catalogue entry is a literal, so its views end in a terminating null.
    const QString translated =
        QCoreApplication::translate(form.context.data(), form.english.data(), form.id.data());
    // Filled in one pass, as the English is, so a value that holds "%2" stays as it is.
    std::vector<std::string> values;
    for (const platform::Sentence::Value& value : sentence.values())
        values.push_back(value.sentence() ? shownText(*value.sentence()).toStdString() : value.text());
    return QString::fromStdString(platform::Sentence::fillIn(translated.toStdString(), values));
}

} // namespace widgets
