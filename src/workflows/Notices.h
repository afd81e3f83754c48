#pragma once

#include "platform/Sentence.h"

namespace workflows {

// What the advert page says below its folder box about the installation it shows.
namespace notice {

inline constexpr platform::SentenceForm kNoWinePrefix = QUELLIX_SENTENCE(
    "Notice", "No Wine prefix was found: install Yahoo Messenger with Wine, or set WINEPREFIX.",
    "no-wine-prefix");
inline constexpr platform::SentenceForm kNotInFolder = QUELLIX_SENTENCE(
    "Notice", "Yahoo Messenger was not found in the folder above: choose its folder with \"...\".",
    "not-in-folder");
inline constexpr platform::SentenceForm kUnknownRelease = QUELLIX_SENTENCE(
    "Notice", "Nothing is registered, and YahooMessenger.exe is of no release Quellix knows.",
    "unknown-release");
// %1: the executable's own version.
inline constexpr platform::SentenceForm kNotRegistered = QUELLIX_SENTENCE(
    "Notice", "Not registered: Quellix goes by YahooMessenger.exe's own version, %1.", "not-registered");
inline constexpr platform::SentenceForm kUpdatedSinceApply = QUELLIX_SENTENCE(
    "Notice", "Yahoo Messenger was updated: apply the advert options again.", "updated-since-apply");

} // namespace notice

} // namespace workflows
