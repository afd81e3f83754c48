#pragma once

#include "platform/Sentence.h"

namespace engine {

// Every sentence with which a run refuses to start, or asks before it goes on.
namespace refusal {

inline constexpr platform::SentenceForm kNotLocated = QUELLIX_SENTENCE(
    "Refusal",
    "Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger and "
    "try again.",
    "not-located");
inline constexpr platform::SentenceForm kNotLocatedForClean = QUELLIX_SENTENCE(
    "Refusal",
    "Yahoo Messenger is not located at the path specified. Enter the correct path to Yahoo Messenger in the "
    "Advert Options tab and try again.",
    "not-located-for-clean");
inline constexpr platform::SentenceForm kRunning = QUELLIX_SENTENCE(
    "Refusal", "Yahoo Messenger is running. Close Yahoo Messenger and try again.", "running");
inline constexpr platform::SentenceForm kNothingTicked =
    QUELLIX_SENTENCE("Refusal", "You must select at least one option first.", "nothing-ticked");
inline constexpr platform::SentenceForm kAnotherRun = QUELLIX_SENTENCE(
    "Refusal", "Another Quellix run is changing this installation. Nothing was changed.", "another-run");
// %1: the folder, %2: the prefix that holds it, %3: the prefix worked on.
inline constexpr platform::SentenceForm kForeignFolder =
    QUELLIX_SENTENCE("Refusal",
                     "The folder \"%1\" lies in the Wine prefix %2, not in this one (%3): choose that "
                     "installation, or work on "
                     "that prefix. Nothing was changed.",
                     "foreign-folder");
// %1: the folder, %2: the executable's version, %3: the registered version.
inline constexpr platform::SentenceForm kMismatch = QUELLIX_SENTENCE(
    "Refusal",
    "The YahooMessenger.exe in \"%1\" is version %2, but version %3 is registered: the adverts of one "
    "release "
    "would be removed at the places of another. Install Yahoo Messenger again, or choose the folder of the "
    "registered version. Nothing was changed.",
    "mismatch");
// %1: a platform's account of the file that cannot be written, ended as a sentence.
inline constexpr platform::SentenceForm kNotWritable =
    QUELLIX_SENTENCE("Refusal", "%1 Nothing was changed.", "not-writable");
// %1: the backup, %2 and %3: its size and the installed executable's, each with its version where known
// (figures and words as the command line prints them).
inline constexpr platform::SentenceForm kBackupOfOtherRelease = QUELLIX_SENTENCE(
    "Refusal",
    "The backup \"%1\" belongs to another release of Yahoo Messenger (%2) than the one installed (%3): Yahoo "
    "Messenger was reinstalled or updated after the backup was made, so nothing was changed.",
    "backup-of-other-release");
// %1: the skin file, %2: where its original is kept.
inline constexpr platform::SentenceForm kKeptSkinChanged = QUELLIX_SENTENCE(
    "Refusal",
    "The original of the skin file \"%1\" kept in \"%2\" is no longer the file this program kept, so nothing "
    "was changed.",
    "kept-skin-changed");
// %1: the skin file.
inline constexpr platform::SentenceForm kSkinKeptFromOtherRelease = QUELLIX_SENTENCE(
    "Refusal",
    "The original of the skin file \"%1\" was kept from another release of Yahoo Messenger, so nothing was "
    "changed.",
    "skin-other-release");
// %1: the skin file, %2: the release it was kept from.
inline constexpr platform::SentenceForm kSkinKeptFromOtherVersion = QUELLIX_SENTENCE(
    "Refusal",
    "The original of the skin file \"%1\" was kept from another release of Yahoo Messenger (version %2), so "
    "nothing was changed.",
    "skin-other-version");
// %1: the skin file.
inline constexpr platform::SentenceForm kSkinUnreadable = QUELLIX_SENTENCE(
    "Refusal", "The skin file \"%1\" could not be read, so nothing was changed.", "skin-unreadable");
// %1: the skin file.
inline constexpr platform::SentenceForm kSkinUnrecognised = QUELLIX_SENTENCE(
    "Refusal", "The skin file \"%1\" is not one this program recognises, so nothing was changed.",
    "skin-unrecognised");
// %1: the backup.
inline constexpr platform::SentenceForm kBackupCarriesPatches = QUELLIX_SENTENCE(
    "Refusal",
    "The backup \"%1\" carries this program's patches: it is not Yahoo Messenger's original, so restoring it "
    "brings back only some of the adverts. Restore it anyway?",
    "backup-carries-patches");
// %1: the backup.
inline constexpr platform::SentenceForm kBackupChangedElsewhere = QUELLIX_SENTENCE(
    "Refusal",
    "The backup \"%1\" is of the installed release of Yahoo Messenger, but the installed YahooMessenger.exe "
    "also differs from it in places this program never changes: another program changed it, or it is "
    "damaged. Restore the backup over it anyway?",
    "backup-changed-elsewhere");

// %1: the registry key. Also said within other sentences, so it begins in lower case.
inline constexpr platform::SentenceForm kNoSettingsKey = QUELLIX_SENTENCE(
    "Refusal", "the messenger's settings key \"%1\" does not exist yet; start Yahoo Messenger once.",
    "no-settings-key");

} // namespace refusal

} // namespace engine
