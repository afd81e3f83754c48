// Which language the windows speak: the first of the user's languages that one of the translations
// fits, else English; --language chooses for a run and is never seen by the command line.
#include "widgets/Language.h"
#include "engine/Refusals.h"
#include "widgets/SentenceText.h"

#include <QtTest>

using namespace engine;
using namespace widgets;

// Qt Test runs the functions in the order they stand here. The last one switches the language for
// the whole program, so a test that counts on English texts has to come before that switch.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Codes arrive with a hyphen or an underscore, while the chosen one is written as the
    // translation files are named. An empty choice means English, for which there is no
    // translation file.
    void theFirstFittingLanguageIsChosen_data() {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("Vietnamese") << QStringList{"vi-VN", "en-US"} << ""
                                    << "vi";
        // English counts as a fit, so the search ends there and the Vietnamese after it is not
        // reached.
        QTest::newRow("English first") << QStringList{"en-GB", "vi"} << ""
                                       << "";
        QTest::newRow("Brazil") << QStringList{"pt-BR"} << ""
                                << "pt_BR";
        // A region without its own translation takes the one of the same language: pt_PT ends at
        // pt_BR, as es-MX ends at es_419.
        QTest::newRow("Portugal, as Brazil") << QStringList{"pt_PT"} << ""
                                             << "pt_BR";
        QTest::newRow("Mexico") << QStringList{"es-MX"} << ""
                                << "es_419";
        // The code has a script between language and region, and still has to lead to the
        // traditional Chinese texts.
        QTest::newRow("Hong Kong") << QStringList{"zh-Hant-HK"} << ""
                                   << "zh_TW";
        QTest::newRow("Taiwan") << QStringList{"zh-TW"} << ""
                                << "zh_TW";
        // Sharing zh is not enough: the traditional texts are not given to a reader of simplified
        // Chinese.
        QTest::newRow("simplified Chinese: none") << QStringList{"zh-CN"} << ""
                                                  << "";
        QTest::newRow("not offered, then Malay") << QStringList{"de-DE", "ms-MY"} << ""
                                                 << "ms";
        QTest::newRow("Tagalog is Filipino") << QStringList{"tl"} << ""
                                             << "fil";
        QTest::newRow("Indonesian, old code") << QStringList{"in-ID"} << ""
                                              << "id";
        QTest::newRow("Hindi") << QStringList{"hi-IN"} << ""
                               << "hi";
        QTest::newRow("nothing listed") << QStringList{} << ""
                                        << "";
        QTest::newRow("asked wins") << QStringList{"vi-VN"} << "hi"
                                    << "hi";
        QTest::newRow("asked English") << QStringList{"vi-VN"} << "en"
                                       << "";
        // An asked code that fits nothing gives English; it does not fall back to the user's own
        // vi-VN.
        QTest::newRow("asked for none offered") << QStringList{"vi-VN"} << "xx"
                                                << "";
    }
    void theFirstFittingLanguageIsChosen() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, asked);
        QFETCH(QString, chosen);
        QCOMPARE(chosenLanguage(preferred, asked), chosen);
        // Guards the table itself: an expected code that is not offered would be a mistake in the
        // row.
        QVERIFY(chosen.isEmpty() || offeredLanguages().contains(chosen));
    }

    // The option and its code are removed from the caller's list, and what remains keeps its
    // order. Both spellings are taken: two arguments, or one with an equals sign.
    void theLanguageOptionIsTakenOutOfTheArguments() {
        std::vector<std::string> arguments = {"--language", "vi", "status", "--json"};
        QCOMPARE(takeLanguageOption(arguments), QString("vi"));
        QCOMPARE(arguments, (std::vector<std::string>{"status", "--json"}));
        arguments = {"--language=pt_BR"};
        QCOMPARE(takeLanguageOption(arguments), QString("pt_BR"));
        QVERIFY(arguments.empty());
        // Nothing is removed here, so both arguments are still there afterwards.
        arguments = {"status", "--language"}; // no code: left for the command line to refuse
        QCOMPARE(takeLanguageOption(arguments), QString());
        QCOMPARE(arguments.size(), 2u);
    }

    // Every offered language is built into the program, with Qt's own texts.
    void eachTranslationIsBuiltIn() {
        // Going by the offered list means a language added there without its two files fails here,
        // with its code printed.
        for (const QString& code : offeredLanguages()) {
            QVERIFY2(QFile::exists(":/translations/quellix_" + code + ".qm"), qPrintable(code));
            QVERIFY2(QFile::exists(":/translations/qtbase_" + code + ".qm"), qPrintable(code));
        }
    }

    // A sentence made outside the windows is shown in the language by its identity, its values filled
    // in whole and a sentence among them translated too; English stays as the command line says it.
    void aSentenceIsShownInTheLanguage() {
        const platform::Sentence running(refusal::kRunning);
        const platform::Sentence nested(refusal::kNotWritable, {running});
        // The folder contains a %2 of its own. If the values were filled in one after another,
        // that piece would be taken for a place and replaced by a version.
        const platform::Sentence withValues(refusal::kMismatch,
                                            {"C:\\Yahoo %2", "9.0.0.2162", "10.0.0.1270"});
        QCOMPARE(shownText(withValues), QString::fromStdString(withValues.english()));
        QCOMPARE(shownText(platform::Sentence::verbatim("50% of %1")), QString("50% of %1"));
        // The comparisons with English above must come before this line, because from here on the
        // translation is in use.
        useLanguage(QStringLiteral("vi"));
        const QString translated = shownText(running);
        // Translated text is recognised by being different from the English, so the test need not
        // know the Vietnamese wording.
        QVERIFY(translated != QString::fromStdString(running.english()));
        QVERIFY2(shownText(nested).contains(translated), qPrintable(shownText(nested)));
        QVERIFY(shownText(withValues).contains(QLatin1String("C:\\Yahoo %2")));
        QVERIFY(shownText(withValues).contains(QLatin1String("10.0.0.1270")));
        QVERIFY(shownText(withValues) != QString::fromStdString(withValues.english()));
        // Verbatim text has no translation and its percent signs are no places, so it reads the
        // same as before the switch.
        QCOMPARE(shownText(platform::Sentence::verbatim("50% of %1")), QString("50% of %1"));
    }
};

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
