/*
 * Checks how numbered places in a form are filled with values to give English text, and what makes
 * two sentences equal. The cases call fillIn directly on plain strings, then build Sentence
 * objects, whose values may themselves be sentences, and read the result through english().
 */
#include "platform/Sentence.h"
#include "engine/StatusLines.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The places stand out of order, so the values x and y must give "y before x", and the closing "%"
// has no digit after it and has to stay.
constexpr platform::SentenceForm kTwo = QUELLIX_SENTENCE("Test", "%2 before %1, 100%", "two");

TEST(SentenceTest, ValuesFillTheirPlacesInOnePass) {
    const struct {
        std::string_view form;
        std::vector<std::string> values;
        std::string english;
    } cases[] = {
        {"%2 before %1, 100%", {"a", "b"}, "b before a, 100%"},
        {"%1 and %2", {"%2", "x"}, "%2 and x"}, // a value is never read as a place
        {"%1 and %2", {"only"}, "only and %2"}, // a place without a value stays as written
        {"50% off %", {}, "50% off %"},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::Sentence::fillIn(c.form, c.values), c.english) << c.form;
    EXPECT_EQ(platform::Sentence(kTwo, {"x", "y"}).english(), "y before x, 100%");
}

TEST(SentenceTest, ASentenceIsItsIdentityAndValuesNotItsText) {
    constexpr platform::SentenceForm sameText = QUELLIX_SENTENCE("Test", "%2 before %1, 100%", "other");
    EXPECT_EQ(platform::Sentence(kTwo, {"x"}), platform::Sentence(kTwo, {"x"}));
    // Both sides have the same text and the same value; only "two" against "other" tells them
    // apart.
    EXPECT_FALSE(platform::Sentence(kTwo, {"x"}) == platform::Sentence(sameText, {"x"}));
    EXPECT_FALSE(platform::Sentence(kTwo, {"x"}) == platform::Sentence(kTwo, {"y"}));
    EXPECT_EQ(platform::Sentence::verbatim("50% of %1").english(), "50% of %1");
    EXPECT_EQ(platform::Sentence(status_line::kInterruptedNotFinished, {"\"C:\\a\""}).english(),
              "Interrupted Run: Not Finished for \"C:\\a\", Changed Since or No Longer Staged");
}

TEST(SentenceTest, ASentenceAmongTheValuesIsFilledInWithItsOwn) {
    constexpr platform::SentenceForm word = QUELLIX_SENTENCE("Test", "on %1", "word");
    // The inner sentence becomes "on %1" from its own value, and the outer one must not fill that
    // "%1" again.
    const platform::Sentence outer(kTwo, {platform::Sentence(word, {"%1"}), "x"});
    EXPECT_EQ(outer.english(), "x before on %1, 100%");
    EXPECT_EQ(platform::listOf({}).english(), "");
    EXPECT_EQ(platform::listOf({"a"}).english(), "a");
    EXPECT_EQ(platform::listOf({"a", platform::Sentence(word, {"b"}), "c"}).english(), "a, on b, c");
    // A nested sentence that reads "on a" and the plain text "on a" look alike once filled in, yet
    // are not equal.
    EXPECT_FALSE(platform::Sentence(kTwo, {platform::Sentence(word, {"a"})}) ==
                 platform::Sentence(kTwo, {"on a"}));
}

} // namespace
