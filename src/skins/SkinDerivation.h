#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the skin options write, made from an installation's own skins: the IM window without its
// status-bar advert labels, and the friend list with its eight regions marked. Elements are found by
// id, so another indentation or attribute order does not matter; an id missing or present twice, or a
// replaced panel tag spelled differently, makes a skin unrecognised (nothing).

namespace skins {

// The IM window with the four status-bar labels each enclosed whole in a comment.
std::optional<std::string> imWindowWithoutAdvertOf(std::string_view original);
// The friend list with the sixteen region markers.
std::optional<std::string> friendListTemplateOf(std::string_view original);

// An installed skin's original: the text itself, or, when it carries this program's edits, the text
// with exactly those edits undone. Nothing when it is not recognised. A contact card that is this
// program's empty card has no original left to recover.
std::optional<std::string> recoverImWindow(std::string_view installed);
std::optional<std::string> recoverFriendList(std::string_view installed);
std::optional<std::string> recoverContactCard(std::string_view installed, std::string_view emptyCard);

} // namespace skins
