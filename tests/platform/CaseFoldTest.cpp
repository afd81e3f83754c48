#include "platform/Text.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(CaseFoldTest, EveryCodePointFoldsOnceAndForAll) {
    for (unsigned c = 0; c < 0x10000; ++c) {
        const char16_t once = platform::foldCase(char16_t(c));
        EXPECT_EQ(platform::foldCase(once), once) << std::hex << c;
    }
}

TEST(CaseFoldTest, LettersOfEveryScriptFoldAsWineFoldsThem) {
    struct Case {
        char16_t from, to;
    };
    for (const Case c : {Case{u'\u0178', u'\u00FF'}, // Ÿ, which once folded to a letter that folded again
                         Case{u'\u1EA0', u'\u1EA1'}, // Vietnamese Ạ
                         Case{u'\u1EF8', u'\u1EF9'}, // Ỹ
                         Case{u'\u0130', u'\u0130'}, // İ: its lower case does not go back to it
                         Case{u'\u01C5', u'\u01C5'}, // the title-case digraph Dž
                         Case{u'\u2126', u'\u2126'}, // the Ohm sign
                         Case{u'\u0410', u'\u0430'}, Case{u'\u0391', u'\u03B1'}, Case{u'\u00C9', u'\u00E9'}})
        EXPECT_EQ(platform::foldCase(c.from), c.to) << std::hex << unsigned(c.from);
    EXPECT_TRUE(platform::equalsIgnoringCase("Đường Ỹ", "đường ỹ"));
}

#ifdef _WIN32
// Under Wine the system's own lower case is Wine's table.
TEST(CaseFoldTest, TheTableIsTheSystemsOwn) {
    for (unsigned c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000)
            continue; // surrogates are no letters
        WCHAR lower = WCHAR(c);
        CharLowerBuffW(&lower, 1);
        EXPECT_EQ(unsigned(platform::foldCase(char16_t(c))), unsigned(lower)) << std::hex << c;
    }
}
#endif

} // namespace
