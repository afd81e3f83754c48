/*
 * Tests the reading, searching and editing of Wine's registry files as text. Small files are put
 * together from kHeader and a body, parsed, and then asked for values through lookUp, or edited
 * and compared with the complete text expected. Edits return a new text, which is parsed again to
 * show that the change reads back. Keys and values are found without regard to case, and sections
 * whose names differ just in case count as one key, with the later value winning.
 */
#include "platform/wine/RegFile.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

using platform::wine::RegArch;
using platform::wine::RegData;
using platform::wine::RegFile;

// The file itself has two backslashes between REGISTRY and Machine. The text ends with a newline,
// so a body that begins with another one puts a blank line before its first section.
const std::string kHeader =
    "WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\Machine\n\n#arch=win64\n";

// Gives nothing when either the key or the value is absent. A value that is present but malformed
// still gives data, of type 0, so the two can be told apart.
std::optional<RegData> lookUp(const RegFile& file, std::string_view key, std::string_view value) {
    const auto* k = file.findKey(key);
    const auto* v = k ? RegFile::findValue(*k, value) : nullptr;
    if (!v)
        return std::nullopt;
    return file.decode(*v);
}

// One value to read and what it should decode to. The key and value are often spelled in another
// case than in the body, which tests the lookup along with the decoding.
struct ReadCase {
    const char* name;
    std::string body;
    const char* key;
    const char* value;
    std::uint32_t type;
    std::string text;                // for strings
    std::uint32_t dword;             // for DWORDs
    std::vector<std::uint8_t> bytes; // for binary data, when given
};
// GoogleTest finds this by its name and parameter type when it prints a case, and would otherwise
// fall back to dumping the bytes of the struct. It has to stay in the namespace of the struct.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class RegFileReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(RegFileReadTest, DecodesWhatWineWrites) {
    const ReadCase& c = GetParam();
    const RegFile file = RegFile::parse(kHeader + c.body);
    ASSERT_TRUE(file.valid());
    const auto data = lookUp(file, c.key, c.value);
    ASSERT_TRUE(data) << c.key << " / " << c.value;
    EXPECT_EQ(data->type, c.type);
    // The text is compared for every type, so a case that is not a string expects it to be empty.
    EXPECT_EQ(data->text, c.text);
    if (c.type == platform::wine::RegDword) {
        EXPECT_EQ(data->dword, c.dword);
    }
    // A case without bytes skips this check, so leaving them out says nothing about what was
    // decoded.
    if (!c.bytes.empty()) {
        EXPECT_EQ(data->bytes, c.bytes);
    }
}

// The bytes of hex(4) come lowest first, so 01,00,00,80 reads as 0x80000001. The \x escape takes
// at most four digits: in \x00e9F the F is a letter of its own. An octal escape takes at most
// three, so \0017 is character 1 followed by the digit 7. Escapes work in section names too, and É
// finds é, so the folding of case reaches beyond ASCII. A dword with bad digits keeps its type and
// reads as 0, while an unknown form becomes type 0.
INSTANTIATE_TEST_SUITE_P(
    Formats, RegFileReadTest,
    testing::Values(
        ReadCase{"PlainString",
                 "\n[Software\\\\yahoo\\\\pager] 1\n\"ProductVersion\"=\"10.0.0.1270\"\n",
                 "SOFTWARE\\yahoo\\pager",
                 "productversion",
                 1,
                 "10.0.0.1270",
                 0,
                 {}},
        ReadCase{"SectionsDifferingInCaseMerge",
                 "\n[Software\\\\yahoo\\\\pager] 1\n\"Timing\"=\"first\"\n\"Other\"=\"x\"\n"
                 "\n[SOFTWARE\\\\YAHOO\\\\PAGER] 2\n\"timing\"=\"second\"\n",
                 "software\\Yahoo\\Pager",
                 "TIMING",
                 1,
                 "second",
                 0,
                 {}},
        ReadCase{"UpperCaseDword", "\n[K] 1\n\"D\"=dword:DEADBEEF\n", "k", "d", 4, "", 0xDEADBEEF, {}},
        ReadCase{"BadDwordDigitsReadAsZero", "\n[K] 1\n\"D\"=dword:zz\n", "k", "d", 4, "", 0, {}},
        ReadCase{"ContinuedHex",
                 "\n[K] 1\n\"Bin\"=hex:01,02,\\\n  03,04\n\"After\"=\"x\"\n",
                 "k",
                 "bin",
                 3,
                 "",
                 0,
                 {1, 2, 3, 4}},
        ReadCase{"DwordAsHex", "\n[K] 1\n\"D\"=hex(4):01,00,\\\n  00,80\n", "k", "d", 4, "", 0x80000001, {}},
        ReadCase{"HexEscapeThenHexDigit",
                 "\n[K] 1\n\"S\"=\"e\\x00e9F\"\n",
                 "k",
                 "s",
                 1,
                 "e\xC3\xA9"
                 "F",
                 0,
                 {}},
        ReadCase{"OctalEscapeThenDigit",
                 "\n[K] 1\n\"S\"=\"one\\0017\"\n",
                 "k",
                 "s",
                 1,
                 "one\x01"
                 "7",
                 0,
                 {}},
        ReadCase{
            "NamedEscapes", "\n[K] 1\n\"S\"=\"a\\tb\\nc\\\\d\\\"e\"\n", "k", "s", 1, "a\tb\nc\\d\"e", 0, {}},
        ReadCase{"ExpandString",
                 "\n[K] 1\n\"E\"=str(2):\"%ProgramFiles%\\\\Yahoo!\"\n",
                 "k",
                 "e",
                 2,
                 "%ProgramFiles%\\Yahoo!",
                 0,
                 {}},
        ReadCase{"EmptyStringAsHex", "\n[K] 1\n\"S\"=hex(1):\n", "k", "s", 1, "", 0, {}},
        ReadCase{"MalformedIsEmptyNone", "\n[K] 1\n\"Bad\"=what\n", "k", "bad", 0, "", 0, {}},
        ReadCase{"DefaultValue", "\n[K] 1\n@=\"default\"\n", "k", "", 1, "default", 0, {}},
        ReadCase{"EscapedKeyPath",
                 "\n[Software\\\\WregTest\\\\Br\\[a\\]ck \"q\" caf\\xe9] 1\n\"V\"=\"x\"\n",
                 "software\\wregtest\\br[a]ck \"q\" CAF\xC3\x89",
                 "v",
                 1,
                 "x",
                 0,
                 {}},
        ReadCase{"RawUtf8",
                 "\n[K] 1\n\"Caf\xC3\xA9\"=\"\xE4\xB8\xAD\"\n",
                 "k",
                 "CAF\xC3\x89",
                 1,
                 "\xE4\xB8\xAD",
                 0,
                 {}},
        ReadCase{"MetaLines",
                 "\n[K] 1\n#time=1dd8cf16d42adae\n#class=\"MyClass\"\n\"V\"=\"x\"\n",
                 "k",
                 "v",
                 1,
                 "x",
                 0,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegFileTest, CrLfFilesReadTheSame) {
    // The binary value is continued over a line end, so the backslash is followed by a carriage
    // return and must still join the two lines.
    const RegFile file = RegFile::parse("WINE REGISTRY Version 2\r\n\r\n#arch=win32\r\n\r\n[K] "
                                        "1\r\n\"D\"=dword:00000002\r\n\"Bin\"=hex:01,\\\r\n  02\r\n");
    ASSERT_TRUE(file.valid());
    EXPECT_EQ(file.arch(), RegArch::Win32);
    EXPECT_EQ(lookUp(file, "k", "d")->dword, 2u);
    EXPECT_EQ(lookUp(file, "k", "bin")->bytes, (std::vector<std::uint8_t>{1, 2}));
}

TEST(RegFileTest, FilesWineWouldNotLoadHoldNoKeys) {
    const std::string body = "\n[K] 1\n\"V\"=\"x\"\n";
    // In turn: another version, no header line, an unknown architecture, and an architecture line
    // that comes after the first key. The body holds a good key K in each text, yet a file that is
    // not valid must not give it out.
    for (const std::string& text :
         {"WINE REGISTRY Version 1\n" + body, "" + body, "WINE REGISTRY Version 2\n#arch=arm64\n" + body,
          "WINE REGISTRY Version 2\n" + body + "#arch=win32\n"}) {
        const RegFile file = RegFile::parse(text);
        EXPECT_FALSE(file.valid()) << text;
        EXPECT_EQ(file.findKey("k"), nullptr);
    }
}

TEST(RegFileTest, AnUnreadableSectionNameSkipsItsValues) {
    // The header has no closing bracket before its line ends. The value below it must be dropped,
    // while the next proper section is read as usual.
    const RegFile file = RegFile::parse(kHeader + "\n[Broken\\\n\"V\"=\"x\"\n\n[K] 1\n\"V\"=\"y\"\n");
    EXPECT_EQ(lookUp(file, "k", "v")->text, "y");
    EXPECT_EQ(file.findKey("broken\\"), nullptr);
}

// A key is found by searching the text for its header unless a header is spelled so that a search would
// miss it; either way it is found as the full index finds it.
TEST(RegFileTest, KeysAreFoundAsTheIndexFindsThemHoweverTheHeadersAreSpelled) {
    struct Case {
        const char* name;
        std::string body;
    };
    // Some of these headers would escape a plain text search, such as \x0061 for a, or separators
    // at the ends. Others look like a header without being one, as inside a string. The test does
    // not state what should be found, just that both ways agree.
    const Case cases[] = {
        {"Plain", "\n[Software\\\\Yahoo\\\\Pager] 1\n\"V\"=\"x\"\n"},
        {"CaseAndTwoSections",
         "\n[SOFTWARE\\\\yahoo\\\\PAGER] 1\n\"V\"=\"x\"\n\n[software\\\\Yahoo\\\\pager] 2\n\"W\"=\"y\"\n"},
        {"SeparatorsAtTheEnds", "\n[\\\\Software\\\\Yahoo\\\\Pager\\\\] 1\n\"V\"=\"x\"\n"},
        {"EscapedLetter", "\n[Software\\\\Yahoo\\\\P\\x0061ger] 1\n\"V\"=\"x\"\n"},
        {"HeaderAfterAContinuedLine",
         "\n[Other] 1\n\"B\"=hex:01,\\\n[Software\\\\Yahoo\\\\Pager] 1\n\"V\"=\"x\"\n"},
        {"HeaderInAString", "\n[K] 1\n\"S\"=\"[Software\\\\Yahoo\\\\Pager]\"\n"},
        {"OnlySubkeys", "\n[Software\\\\Yahoo\\\\Pager\\\\View] 1\n\"V\"=\"x\"\n"},
        {"NextHeaderRightAfter", "\n[Software\\\\Yahoo\\\\Pager] 1\n[Z] 1\n\"V\"=\"x\"\n"},
    };
    for (const Case& c : cases) {
        const RegFile searched = RegFile::parse(kHeader + c.body);
        const RegFile indexed = RegFile::parse(kHeader + c.body);
        // Visiting the key paths puts this copy on the full index, while the other is left to
        // search the text. That is why the same text is parsed twice.
        indexed.forEachKeyPath([](const std::string&) {});
        // The names are in lower case already, as findFoldedKey expects a folded name.
        for (const char* key :
             {"software\\yahoo\\pager", "software\\yahoo", "software\\yahoo\\pager\\view"}) {
            const auto* found = searched.findFoldedKey(key);
            const auto* wanted = indexed.findFoldedKey(key);
            // Stops the test when just one side found the key, so wanted can be used below without
            // a check of its own.
            ASSERT_EQ(!found, !wanted) << c.name << ": " << key;
            if (found) {
                // Has to stop the test on a difference, as the loop uses one index for both lists.
                ASSERT_EQ(found->values.size(), wanted->values.size()) << c.name;
                for (std::size_t i = 0; i < found->values.size(); ++i)
                    EXPECT_EQ(searched.decode(found->values[i]).text, indexed.decode(wanted->values[i]).text)
                        << c.name;
            }
            // Asked whether or not the key was found: software\yahoo may have no section of its
            // own and still have keys below it.
            EXPECT_EQ(searched.hasKeysBelow(key), indexed.hasKeysBelow(key)) << c.name << ": " << key;
        }
    }
}

TEST(RegFileTest, AWordIsMentionedWhereverTheTextHoldsItOrCouldSpellIt) {
    struct Case {
        std::string body;
        bool mentioned;
    };
    // The answer may be a cautious yes: y\x61hoo counts because the escape could spell a letter.
    // An escape for é does not count, nor does x64 after a doubled backslash. The header must not
    // hold the word itself, or the last two cases could not come out false.
    const Case cases[] = {
        {"\n[Software\\\\YAHOO] 1\n", true},
        {"\n[K] 1\n\"Run\"=\"C:\\\\Program Files\\\\Yahoo!\\\\x.exe\"\n", true},
        {"\n[K] 1\n\"V\"=\"y\\x61hoo\"\n", true},           // an escaped letter
        {"\n[K] 1\n\"V\"=\"caf\\x00e9 \\\\x64\"\n", false}, // "\\x64" is a backslash, then x64
        {"\n[K] 1\n\"V\"=\"yaho\"\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RegFile::parse(kHeader + c.body).mayMention("Yahoo"), c.mentioned) << c.body;
}

// Both texts are whole files, so a byte changed anywhere else in the file fails the case.
struct EditCase {
    const char* name;
    std::string before;
    std::optional<std::uint32_t> dword; // set this, or remove the value when nothing
    const char* key;
    const char* value;
    std::string after;
};
void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

class RegFileEditTest : public testing::TestWithParam<EditCase> {};

TEST_P(RegFileEditTest, ChangesOnlyTheValueConcerned) {
    const EditCase& c = GetParam();
    const RegFile file = RegFile::parse(c.before);
    ASSERT_TRUE(file.valid());
    // Both calls return the edited text and leave the parsed file as it was.
    const std::string edited =
        c.dword ? file.withDword(c.key, c.value, *c.dword) : file.withoutValue(c.key, c.value);
    EXPECT_EQ(edited, c.after);
    // What we wrote reads back.
    const auto data = lookUp(RegFile::parse(edited), c.key, c.value);
    if (c.dword) {
        // 0xFFFFFFFF stands for a value that was not found, so no case may set that number.
        EXPECT_EQ(data ? data->dword : 0xFFFFFFFF, *c.dword);
    } else {
        EXPECT_FALSE(data);
    }
}

// Two keys, one below the other, so a new value can go into the middle of a file or at its end. It
// is built from kHeader and has to stay below it, since globals in a file are initialised from top
// to bottom.
const std::string kPager = kHeader +
                           "\n[Software\\\\yahoo\\\\pager] 1797379643\n#time=1dd8cf16d42adae\n"
                           "\"Launch on Startup\"=dword:00000001\n\"SmileySearch\"=dword:00000001\n"
                           "\n[Software\\\\yahoo\\\\pager\\\\Test] 1797379643\n\"Plural\"=dword:00000000\n";

// Changes the first match alone. The text looked for has to be there: otherwise find gives npos
// and replace throws std::out_of_range.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// A new value goes after the last line of its key, even if that is a #time line, and before the
// blank line that follows. It takes over the file's line ends and adds a missing one before
// itself. A continued value is replaced with all its lines. When a value is defined twice, setting
// it changes the later definition, the one that holds, but removing it takes out both, since the
// earlier one would otherwise come back into force.
INSTANTIATE_TEST_SUITE_P(
    kEdits, RegFileEditTest,
    testing::Values(
        EditCase{"OverwriteKeepsTheFirstSpelling", kPager, 5u, "software\\yahoo\\pager", "SMILEYSEARCH",
                 replaced(kPager, "\"SmileySearch\"=dword:00000001", "\"SmileySearch\"=dword:00000005")},
        EditCase{"NewValueGoesAfterTheKeysLastLine", kPager, 1u, "Software\\yahoo\\pager\\Test", "Extra",
                 kPager + "\"Extra\"=dword:00000001\n"},
        EditCase{"NewValueInAMiddleKey", kPager, 0x80000000u, "Software\\yahoo\\pager", "New",
                 replaced(kPager, "\"SmileySearch\"=dword:00000001\n",
                          "\"SmileySearch\"=dword:00000001\n\"New\"=dword:80000000\n")},
        EditCase{"NewValueInAnEmptyKey", kHeader + "\n[K] 1\n#time=1\n\n[L] 1\n", 2u, "k", "V",
                 kHeader + "\n[K] 1\n#time=1\n\"V\"=dword:00000002\n\n[L] 1\n"},
        EditCase{"NewValueAtAFileEndWithoutNewline", kHeader + "\n[K] 1", 2u, "k", "V",
                 kHeader + "\n[K] 1\n\"V\"=dword:00000002\n"},
        EditCase{"CrLfKept", "WINE REGISTRY Version 2\r\n\r\n[K] 1\r\n\"A\"=dword:00000001\r\n", 3u, "k", "B",
                 "WINE REGISTRY Version 2\r\n\r\n[K] 1\r\n\"A\"=dword:00000001\r\n\"B\"=dword:00000003\r\n"},
        EditCase{"OverwriteAContinuedHexValue",
                 kHeader + "\n[K] 1\n\"D\"=hex(4):01,\\\n  00,00,00\n\"E\"=\"x\"\n", 7u, "k", "d",
                 kHeader + "\n[K] 1\n\"D\"=dword:00000007\n\"E\"=\"x\"\n"},
        EditCase{"OverwriteTheDefinitionThatHolds",
                 kHeader + "\n[K] 1\n\"T\"=dword:00000001\n\n[k] 2\n\"t\"=dword:00000002\n", 9u, "K", "T",
                 kHeader + "\n[K] 1\n\"T\"=dword:00000001\n\n[k] 2\n\"t\"=dword:00000009\n"},
        EditCase{"RemoveOne", kPager, std::nullopt, "software\\yahoo\\pager", "launch on startup",
                 replaced(kPager, "\"Launch on Startup\"=dword:00000001\n", "")},
        EditCase{"RemoveEveryMergedDefinition",
                 kHeader + "\n[K] 1\n\"T\"=\"a\"\n\"U\"=\"u\"\n\n[k] 2\n\"t\"=hex:01,\\\n  02\n",
                 std::nullopt, "K", "T", kHeader + "\n[K] 1\n\"U\"=\"u\"\n\n[k] 2\n"},
        EditCase{"RemoveTheLastLineWithoutNewline", kHeader + "\n[K] 1\n\"T\"=\"a\"", std::nullopt, "K", "T",
                 kHeader + "\n[K] 1\n"},
        EditCase{"RemoveFromCrLf",
                 "WINE REGISTRY Version 2\r\n\r\n[K] 1\r\n\"A\"=dword:00000001\r\n\"B\"=\"b\"\r\n",
                 std::nullopt, "k", "a", "WINE REGISTRY Version 2\r\n\r\n[K] 1\r\n\"B\"=\"b\"\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RegFileTest, EscapingRoundTripsAndMatchesWine) {
    // é is written as \x00e9 with four digits, while brackets and the equals sign stay as they
    // are.
    EXPECT_EQ(platform::wine::escapeRegString("Esc \"name\" \\ caf\xC3\xA9 [x]=y"),
              "Esc \\\"name\\\" \\\\ caf\\x00e9 [x]=y");
    // Character 1 is written as \1 before a z but as \001 before a 7, because \17 would read back
    // as one octal escape. The delete character passes through unescaped.
    EXPECT_EQ(platform::wine::escapeRegString("tab\tnl\ncr\r bell\a one\x01"
                                              "7 one\x01z del\x7f"),
              "tab\\tnl\\ncr\\r bell\\a one\\0017 one\\1z del\x7f");
    // The third text ends with character 1, a digit and a quote, which tries the padded octal form
    // and an escaped quote together.
    for (const std::string text : {"plain", "C:\\Program Files\\Yahoo!",
                                   "\xE4\xB8\xAD\xC3\xA9\x01"
                                   "9\"",
                                   ""}) {
        const std::string escaped = platform::wine::escapeRegString(text);
        // Reading starts at 0 and runs to the closing quote, so one is added here. A quote within
        // the text is escaped and must not end it early.
        const auto back = platform::wine::unescapeRegString(escaped + "\"", 0, '"');
        ASSERT_TRUE(back) << escaped;
        EXPECT_EQ(platform::utf16ToUtf8(back->first), text);
    }
}

} // namespace
