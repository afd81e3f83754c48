// Every translation complete: each .ts entry finished, nothing obsolete, every placeholder and
// accelerator of its source kept; each help document as whole as the English one; the desktop entry
// and the AppStream file in every language.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

const QString kSource = QStringLiteral(QUELLIX_SOURCE_DIR);
const QStringList kLanguages = {"vi", "id", "pt_BR", "es_419", "zh_TW", "ms", "fil", "hi"};

QString read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

struct Message {
    QString context, source, translation, type;
    QStringList forms; // a numerus message's plural forms
};

std::vector<Message> messagesOf(const QString& path) {
    std::vector<Message> messages;
    const QString text = read(path); // the reader keeps a view of it
    QXmlStreamReader xml(text);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            Message message{context, {}, {}, {}, {}};
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("source")) {
                    message.source = xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    message.type = xml.attributes().value(QLatin1String("type")).toString();
                    while (xml.readNext() != QXmlStreamReader::EndElement ||
                           xml.name() != QLatin1String("translation")) {
                        if (xml.isCharacters())
                            message.translation += xml.text();
                        else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                            message.forms << xml.readElementText();
                    }
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ":" << xml.lineNumber() << ": "
                                 << xml.errorString().toStdString();
    return messages;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%(\\d|n)"));
    QStringList found;
    for (const auto& match : place.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

int accelerators(const QString& text) {
    return int(
        QString(text).remove(QStringLiteral("&&")).count(QRegularExpression(QStringLiteral("&[^\\s&]"))));
}

std::string where(const QString& file, const Message& m) {
    return (file + ": " + m.context + ": \"" + m.source.left(60) + "\"").toStdString();
}

TEST(TranslationFilesTest, EveryEntryIsFinishedAndKeepsItsPlaceholdersAndAccelerators) {
    for (const QString& language : kLanguages) {
        QStringList files = {QStringLiteral("quellix_%1.ts").arg(language)};
        if (QFile::exists(kSource + QStringLiteral("/translations/qt_%1.ts").arg(language)))
            files << QStringLiteral("qt_%1.ts").arg(language);
        for (const QString& file : files) {
            const std::vector<Message> messages =
                messagesOf(kSource + QStringLiteral("/translations/") + file);
            EXPECT_FALSE(messages.empty()) << file.toStdString();
            for (const Message& m : messages) {
                EXPECT_TRUE(m.type.isEmpty()) << where(file, m) << " is " << m.type.toStdString();
                const QStringList translations = m.forms.isEmpty() ? QStringList{m.translation} : m.forms;
                for (const QString& translation : translations) {
                    EXPECT_FALSE(translation.trimmed().isEmpty()) << where(file, m) << " is empty";
                    EXPECT_EQ(placeholders(translation), placeholders(m.source)) << where(file, m);
                    EXPECT_EQ(accelerators(translation), accelerators(m.source)) << where(file, m);
                    EXPECT_EQ(translation.startsWith(QLatin1Char(' ')), m.source.startsWith(QLatin1Char(' ')))
                        << where(file, m) << ": its leading space";
                }
            }
        }
    }
}

// Each help document shows every heading and item the English one does.
TEST(TranslationFilesTest, EveryHelpDocumentIsWhole) {
    const QString english = read(kSource + QStringLiteral("/assets/stored/help.html"));
    const auto count = [](const QString& html, const char* what) { return html.count(QLatin1String(what)); };
    for (const QString& language : kLanguages) {
        const QString path = kSource + QStringLiteral("/translations/help/help_%1.html").arg(language);
        const QString html = read(path);
        EXPECT_EQ(count(html, "<li>"), count(english, "<li>")) << path.toStdString();
        EXPECT_EQ(count(html, "class=\"heading\""), count(english, "class=\"heading\""))
            << path.toStdString();
        EXPECT_TRUE(html.contains(QLatin1String("charset=utf-8"))) << path.toStdString();
        EXPECT_NE(html, english) << path.toStdString() << " is not translated";
    }
}

TEST(TranslationFilesTest, TheDesktopEntryAndTheAppStreamFileSpeakEveryLanguage) {
    const QString entry = read(kSource + QStringLiteral("/packaging/io.github.quellix.Quellix.desktop"));
    const QString metainfo =
        read(kSource + QStringLiteral("/packaging/io.github.quellix.Quellix.metainfo.xml"));
    for (const QString& language : kLanguages) {
        for (const char* key : {"Name", "GenericName", "Comment", "Keywords"})
            EXPECT_TRUE(entry.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language)))
                << key << "[" << language.toStdString() << "]";
        for (const char* element : {"summary", "p", "li"})
            EXPECT_TRUE(metainfo.contains(
                QStringLiteral("<%1 xml:lang=\"%2\">").arg(QLatin1String(element), language)))
                << element << " in " << language.toStdString();
    }
}

} // namespace
