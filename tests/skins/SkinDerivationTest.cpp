/*
 * Checks that edited skins can be derived from the messenger's own and turned back into them
 * exactly. Stored skins are the reference: an original friend list becomes a marked template,
 * options are applied to that template, and recovery must return the starting text. The same round
 * trip is made for the message window and the contact card. Skins that do not have the expected
 * structure must give nullopt from both derivation and recovery.
 */
#include "skins/SkinDerivation.h"
#include "skins/FriendListEditor.h"
#include "skins/StoredFiles.h"
#include "skins/XmlScan.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <regex>

using namespace skins;

namespace {

// Turns the stored bytes into a string unchanged, so the comparisons below are byte for byte.
std::string stored(StoredFiles::Item item) {
    const auto bytes = StoredFiles().content(item);
    return std::string(bytes.begin(), bytes.end());
}

// Replaces only the first match. A missing match fails the test, because a variant that equals its
// source would no longer test what its name says.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Reads to the end or to the first error, at which atEnd() also becomes true, so the loop stops on
// broken input too.
bool wellFormed(const std::string& text) {
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// Whether an element with this id is live, that is not inside a comment.
bool live(const std::string& text, std::string_view id) {
    const auto scan = scanXml(text);
    return scan && std::any_of(scan->elements.begin(), scan->elements.end(),
                               [&](const XmlElement& element) { return element.id == id; });
}

// Ticks the given options, numbered 0 to 8, and applies them to a copy of the text. For example
// {6, 7} sets two of the nine flags and leaves the caller's template as it was.
std::string edited(std::string text, std::initializer_list<int> options) {
    std::array<bool, 9> ticked{};
    for (int option : options)
        ticked[option] = true;
    // Both callbacks do nothing, as these tests look only at the resulting text.
    applyUiOptionsTo(
        text, ticked, [] {}, [](const platform::Sentence&) {});
    return text;
}

// The messenger's own friend list, laid out differently: tabs for indentation, an id written last,
// an element of its own between two regions.
std::string reformattedFriendList() {
    // Only the first four spaces of an indented line match, so eight spaces become a tab and four
    // spaces.
    std::string text =
        std::regex_replace(stored(StoredFiles::OriginalFriendList), std::regex("\n    "), "\n\t");
    text = replaced(text, "<textbutton id=\"GoMobile\" dock=\"left\"",
                    "<textbutton dock=\"left\" id=\"GoMobile\"");
    return replaced(text, "<textbutton id=\"Voice\"",
                    "<label id=\"Spacer\" width=\"2\" />\r\n        <textbutton id=\"Voice\"");
}

TEST(SkinDerivationTest, TheMessengersOwnSkinsGiveTheEditedOnesByteForByte) {
    // The stored edited skins fix the exact output: a change of even one space in the derivation
    // fails here.
    EXPECT_EQ(imWindowWithoutAdvertOf(stored(StoredFiles::OriginalImWindow)),
              stored(StoredFiles::ImWindowWithoutAdvert));
    EXPECT_EQ(friendListTemplateOf(stored(StoredFiles::OriginalFriendList)),
              stored(StoredFiles::MarkedFriendList));
}

TEST(SkinDerivationTest, EverySkinThisProgramWroteGivesBackTheOriginal) {
    // Recovery must accept a skin that was never edited and return it as it is.
    EXPECT_EQ(recoverImWindow(stored(StoredFiles::OriginalImWindow)), stored(StoredFiles::OriginalImWindow));
    EXPECT_EQ(recoverImWindow(stored(StoredFiles::ImWindowWithoutAdvert)),
              stored(StoredFiles::OriginalImWindow));
    const std::string original = stored(StoredFiles::OriginalFriendList);
    const std::string markedUp = stored(StoredFiles::MarkedFriendList);
    // Recovery is not told which options were applied, so it must work from the text alone, from
    // no option ticked to eight of them together.
    const std::initializer_list<int> applies[] = {{},  {0}, {1, 2, 3}, {5},
                                                  {6}, {7}, {6, 7},    {0, 1, 2, 3, 5, 6, 7, 8}};
    EXPECT_EQ(recoverFriendList(original), original);
    for (const auto& options : applies)
        EXPECT_EQ(recoverFriendList(edited(markedUp, options)), original) << "options " << options.size();
    const std::string emptyCard = stored(StoredFiles::EmptyContactCard);
    EXPECT_EQ(recoverContactCard(stored(StoredFiles::OriginalContactCard), emptyCard),
              stored(StoredFiles::OriginalContactCard));
    // The empty card holds nothing to rebuild the original from, so the answer is nullopt and not
    // a guess.
    EXPECT_EQ(recoverContactCard(emptyCard, emptyCard), std::nullopt) << "its original is gone";
}

TEST(SkinDerivationTest, AReformattedFriendListIsMarkedByItsElements) {
    const std::string original = reformattedFriendList();
    const auto marked = friendListTemplateOf(original);
    ASSERT_TRUE(marked);
    EXPECT_TRUE(wellFormed(*marked));
    // Option 4 by itself leaves each id in the first list live, which makes this the baseline; the
    // next line ticks the other eight as well.
    const std::string none = edited(*marked, {4});
    const std::string all = edited(*marked, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(wellFormed(all));
    // Each of these must be live in the baseline and commented out once all options are ticked.
    // Checking both sides rules out an id that was missing from the start.
    for (std::string_view id : {"InsiderEdge", "Insider", "InsiderIcon", "Email", "GoMobile", "Voice",
                                "SysNotification", "MenuContacts", "BtnContacts", "MenuUpdates", "BtnUpdates",
                                "PluginsArea.Plugin", "PluginsArea.AddPlugins"}) {
        EXPECT_TRUE(live(none, id)) << id;
        EXPECT_FALSE(live(all, id)) << id;
    }
    // Spacer lies between two regions, so it stays live only if each region is commented out by
    // itself and not as one long span.
    for (std::string_view id : {"Spacer", "FriendList", "NewToolbar", "PluginPanel"})
        EXPECT_TRUE(live(all, id)) << id;
    // Recovery must give back this layout, with its tabs and moved id, and not the stored
    // original.
    EXPECT_EQ(recoverFriendList(all), original);
}

TEST(SkinDerivationTest, AnUnrecognisedSkinIsNotEdited) {
    const std::string friends = stored(StoredFiles::OriginalFriendList);
    const std::string imWindow = stored(StoredFiles::OriginalImWindow);
    // Each variant spoils one thing in an otherwise accepted friend list, so a case that fails
    // points to the check that let it through.
    const std::pair<const char*, std::string> friendLists[] = {
        {"a region's element missing", replaced(friends, "id=\"GoMobile\"", "id=\"GoMobile2\"")},
        {"an id twice", replaced(friends, "<textbutton id=\"Voice\"",
                                 "<textbutton id=\"Email\" /><textbutton id=\"Voice\"")},
        {"a panel tag spelled otherwise", replaced(friends, "width=\"50%\" >", "width=\"49%\" >")},
        {"a region's ends in different panels",
         replaced(friends, "id=\"BtnContacts\"", "id=\"BtnContactsOld\"")},
        {"a comment inside a region",
         replaced(friends, "<textbutton id=\"InsiderIcon\"", "<!-- icon --><textbutton id=\"InsiderIcon\"")},
        {"not well-formed", friends.substr(0, friends.size() / 2)},
    };
    for (const auto& [why, skin] : friendLists) {
        // Derivation must refuse the skin as a whole; a template marked in part could not be
        // undone reliably.
        EXPECT_EQ(friendListTemplateOf(skin), std::nullopt) << why;
        EXPECT_EQ(recoverFriendList(skin), std::nullopt) << why;
    }
    // The second case keeps the id but changes the element's name, so finding the id is not
    // enough. The third adds a closing tag after the end of the document.
    const std::pair<const char*, std::string> imWindows[] = {
        {"a label missing", replaced(imWindow, "id=\"IMWnd.StatusBarGap\"", "id=\"IMWnd.Gap\"")},
        {"a label that is no label",
         replaced(imWindow, "<label id=\"IMWnd.StatusBarUrl\"", "<text id=\"IMWnd.StatusBarUrl\"")},
        {"not well-formed", imWindow + "</theme>"},
    };
    for (const auto& [why, skin] : imWindows) {
        EXPECT_EQ(imWindowWithoutAdvertOf(skin), std::nullopt) << why;
        EXPECT_EQ(recoverImWindow(skin), std::nullopt) << why;
    }
}

} // namespace
