// An installation's skins as the skin options read and derive them: the XML scan, the recognisers of
// the IM window, the friend list and the contact card, and what the options write. A derived skin must
// be recognised, by the recogniser that took its original for one, as coming from that original.
// Input: the friend-list options to tick (1 byte, one bit each, the contact card aside), then the skin.
#include "FuzzSupport.h"
#include "skins/FriendListEditor.h"
#include "skins/SkinDerivation.h"
#include "skins/StoredFiles.h"
#include "skins/XmlScan.h"

using namespace skins;

namespace {

constexpr int kFriendListOptions[] = {0, 1, 2, 3, 5, 6, 7, 8};

std::optional<XmlScan> checkedScan(std::string_view text) {
    auto scan = scanXml(text);
    if (!scan)
        return scan;
    std::size_t previous = 0;
    for (std::size_t i = 0; i < scan->elements.size(); ++i) {
        const XmlElement& element = scan->elements[i];
        FUZZ_CHECK(i == 0 || element.begin > previous);
        FUZZ_CHECK(element.begin < element.end && element.end <= text.size() && text[element.begin] == '<');
        FUZZ_CHECK(!element.name.empty() && text.substr(element.begin + 1).starts_with(element.name));
        FUZZ_CHECK(text[element.end - 1] == '>');
        FUZZ_CHECK(element.parent < int(i));
        if (element.parent >= 0) {
            const XmlElement& parent = scan->elements[std::size_t(element.parent)];
            FUZZ_CHECK(parent.begin < element.begin && element.end <= parent.end);
        }
        previous = element.begin;
    }
    for (const XmlRange& comment : scan->comments)
        FUZZ_CHECK(comment.end <= text.size() && text.substr(comment.begin, 4) == "<!--" &&
                   comment.end - comment.begin >= 7 && text.substr(comment.end - 3, 3) == "-->");
    return scan;
}

std::string emptyCard() {
    const auto bytes = StoredFiles().content(StoredFiles::EmptyContactCard);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string card = emptyCard();
    fuzz::Reader input(data, size);
    const std::uint8_t options = input.byte();
    const std::string_view text = input.rest();
    const bool wellFormed = checkedScan(text).has_value();

    // The IM window.
    const auto imWindow = recoverImWindow(text);
    if (imWindow)
        FUZZ_CHECK(recoverImWindow(*imWindow) == imWindow);
    if (const auto without = imWindowWithoutAdvertOf(text)) {
        FUZZ_CHECK(checkedScan(*without));
        if (imWindow == text)
            FUZZ_CHECK(recoverImWindow(*without) == text);
    }

    // The friend list, with the ticked options made on its template.
    const auto friendList = recoverFriendList(text);
    if (friendList)
        FUZZ_CHECK(recoverFriendList(*friendList) == friendList);
    std::array<bool, 9> ticked{};
    for (std::size_t bit = 0; bit < std::size(kFriendListOptions); ++bit)
        ticked[std::size_t(kFriendListOptions[bit])] = options >> bit & 1;
    if (const auto marked = friendListTemplateOf(text)) {
        FUZZ_CHECK(checkedScan(*marked));
        std::string edited = *marked;
        applyUiOptionsTo(
            edited, ticked, [] {}, [](const platform::Sentence&) {});
        if (friendList == text)
            FUZZ_CHECK(recoverFriendList(edited) == text);
    }
    // The editor on any text: plain replacements that must end.
    std::string edited(text);
    applyUiOptionsTo(
        edited, ticked, [] {}, [](const platform::Sentence&) {});

    // The contact card.
    FUZZ_CHECK(recoverContactCard(text, card).has_value() == (wellFormed && text != card));
    return 0;
}
