#pragma once

#include "platform/Sentence.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

// Rebuilding the friend-list skin from its marked template: chosen regions become XML comments and
// chosen panels shrink to nothing. All edits replace fixed strings; line breaks are never touched.

namespace skins {

// Replaces every occurrence, case-sensitively, left to right, without rescanning what was inserted.
void replaceAll(std::string& text, std::string_view search, std::string_view replacement);

// Turns a marked region ("Insider", "Email", ...) into the body of one XML comment.
void commentOut(std::string& text, std::string_view region);

// The UI options in list order: Insider, Email, Mobile, Voice, Contact Card, Plugins Toolbar, Contacts Tab,
// YUpdates Tab, System Notifications. Makes the edits of the ticked ones in that order and reports each
// option's status line after its edits; `removeContactCard` runs at the contact card's turn.
void applyUiOptionsTo(std::string& text, const std::array<bool, 9>& ticked,
                      const std::function<void()>& removeContactCard,
                      const std::function<void(const platform::Sentence& line)>& addLine);

} // namespace skins
