#include "skins/FriendListEditor.h"

#include <gtest/gtest.h>

using namespace skins;

namespace {

TEST(ReplaceAllTest, ReplacesEveryOccurrenceLeftToRightWithoutRescanning) {
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {"aaaa", "aa", "a", "aa"},
        {"abcabc", "b", "bb", "abbcabbc"},
        {"Tag tag TAG", "tag", "x", "Tag x TAG"},
        {"nothing here", "absent", "x", "nothing here"},
        {"<!-- {Email} --><textbutton/><!-- {/Email} -->", "<!-- {Email} -->", "<!-- ",
         "<!-- <textbutton/><!-- {/Email} -->"},
    };
    for (auto [text, search, replacement, expected] : cases) {
        replaceAll(text, search, replacement);
        EXPECT_EQ(text, expected) << search;
    }
}

TEST(ReplaceAllTest, CommentingOutARegionMakesItOneComment) {
    std::string text = "a<!-- {Voice} --><textbutton id=\"Voice\" /><!-- {/Voice} -->b";
    commentOut(text, "Voice");
    EXPECT_EQ(text, "a<!-- <textbutton id=\"Voice\" /> -->b");
}

} // namespace
