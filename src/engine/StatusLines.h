#pragma once

#include "platform/Sentence.h"

namespace engine {

// Every status line a run says, one sentence each, so the window can show each in the user's language.
namespace status_line {

inline constexpr platform::SentenceForm kBackupCreated =
    QUELLIX_SENTENCE("StatusLine", "Yahoo Messenger Backup: Successfully Created", "backup-created");
inline constexpr platform::SentenceForm kBackupNotCreated =
    QUELLIX_SENTENCE("StatusLine", "Yahoo Messenger Backup: Unable to Create Backup", "backup-not-created");
inline constexpr platform::SentenceForm kBackupKept =
    QUELLIX_SENTENCE("StatusLine", "Yahoo Messenger Backup: Original Backup Kept", "backup-kept");
inline constexpr platform::SentenceForm kBackupNotCreatedPatched = QUELLIX_SENTENCE(
    "StatusLine", "Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches",
    "backup-not-created-patched");
inline constexpr platform::SentenceForm kBackupNotReplacedPatched = QUELLIX_SENTENCE(
    "StatusLine", "Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches",
    "backup-not-replaced-patched");
inline constexpr platform::SentenceForm kBackupRestored =
    QUELLIX_SENTENCE("StatusLine", "Yahoo Messenger Backup: Successfully Restored", "backup-restored");
inline constexpr platform::SentenceForm kBackupNotRestored =
    QUELLIX_SENTENCE("StatusLine", "Yahoo Messenger Backup: Unable to Restore", "backup-not-restored");

inline constexpr platform::SentenceForm kMainAdvertPatched =
    QUELLIX_SENTENCE("StatusLine", "Main Messenger Advert: Successfully Patched", "main-advert-patched");
inline constexpr platform::SentenceForm kMainAdvertAlreadyPatched =
    QUELLIX_SENTENCE("StatusLine", "Main Messenger Advert: Already Patched", "main-advert-already");
inline constexpr platform::SentenceForm kChangeRoomPatched =
    QUELLIX_SENTENCE("StatusLine", "Change Room Banner: Successfully Patched", "change-room-patched");
inline constexpr platform::SentenceForm kChangeRoomNotPatched = QUELLIX_SENTENCE(
    "StatusLine", "Change Room Banner: Not Found or Already Patched", "change-room-not-patched");
inline constexpr platform::SentenceForm kChatRoomPatched =
    QUELLIX_SENTENCE("StatusLine", "Chat Room Advert: Successfully Patched", "chat-room-patched");
inline constexpr platform::SentenceForm kChatRoomNotPatched =
    QUELLIX_SENTENCE("StatusLine", "Chat Room Advert: Not Found or Already Patched", "chat-room-not-patched");
inline constexpr platform::SentenceForm kWebcamPatched =
    QUELLIX_SENTENCE("StatusLine", "Webcam Viewer Ad: Successfully Patched", "webcam-patched");
inline constexpr platform::SentenceForm kWebcamNotPatched =
    QUELLIX_SENTENCE("StatusLine", "Webcam Viewer Ad: Not Found or Already Patched", "webcam-not-patched");
inline constexpr platform::SentenceForm kWebcamMediumPatched =
    QUELLIX_SENTENCE("StatusLine", "Webcam Viewer Ad Medium: Successfully Patched", "webcam-medium-patched");
inline constexpr platform::SentenceForm kWebcamMediumNotPatched = QUELLIX_SENTENCE(
    "StatusLine", "Webcam Viewer Ad Medium: Not Found or Already Patched", "webcam-medium-not-patched");
inline constexpr platform::SentenceForm kWebcamBigPatched =
    QUELLIX_SENTENCE("StatusLine", "Webcam Viewer Ad Big: Successfully Patched", "webcam-big-patched");
inline constexpr platform::SentenceForm kWebcamBigNotPatched = QUELLIX_SENTENCE(
    "StatusLine", "Webcam Viewer Ad Big: Not Found or Already Patched", "webcam-big-not-patched");
inline constexpr platform::SentenceForm kWebcamUploadPatched =
    QUELLIX_SENTENCE("StatusLine", "Webcam Upload Ad: Successfully Patched", "webcam-upload-patched");
inline constexpr platform::SentenceForm kWebcamUploadNotPatched = QUELLIX_SENTENCE(
    "StatusLine", "Webcam Upload Ad: Not Found or Already Patched", "webcam-upload-not-patched");
inline constexpr platform::SentenceForm kVideoCallPatched =
    QUELLIX_SENTENCE("StatusLine", "Video Call Advert: Successfully Patched", "video-call-patched");
inline constexpr platform::SentenceForm kVideoCallNotPatched = QUELLIX_SENTENCE(
    "StatusLine", "Video Call Advert: Not Found or Already Patched", "video-call-not-patched");
inline constexpr platform::SentenceForm kUrlsPatched =
    QUELLIX_SENTENCE("StatusLine", "Urls: Successfully Patched", "urls-patched");
inline constexpr platform::SentenceForm kUrlsNotPatched =
    QUELLIX_SENTENCE("StatusLine", "Urls: Not Found or Already Patched", "urls-not-patched");
inline constexpr platform::SentenceForm kImStatusbarRemoved =
    QUELLIX_SENTENCE("StatusLine", "IM Statusbar Advert: Successfully Removed", "im-statusbar-removed");

inline constexpr platform::SentenceForm kReplacementExists =
    QUELLIX_SENTENCE("StatusLine", "HTML Replacement File: Already Exists", "replacement-exists");
inline constexpr platform::SentenceForm kReplacementSaved =
    QUELLIX_SENTENCE("StatusLine", "HTML Replacement File: Successfully Saved", "replacement-saved");
inline constexpr platform::SentenceForm kReplacementRemoved =
    QUELLIX_SENTENCE("StatusLine", "HTML Replacement File: Successfully Removed", "replacement-removed");
inline constexpr platform::SentenceForm kReplacementNotRemoved =
    QUELLIX_SENTENCE("StatusLine", "HTML Replacement File: Unable to Remove", "replacement-not-removed");

inline constexpr platform::SentenceForm kSaved =
    QUELLIX_SENTENCE("StatusLine", "Save: Successfully saved changes to Yahoo Messenger", "saved");
inline constexpr platform::SentenceForm kNotSaved = QUELLIX_SENTENCE(
    "StatusLine", "Save: Cannot save, Yahoo Messenger is being used by another program", "not-saved");

inline constexpr platform::SentenceForm kMultipleInstancesDisabled = QUELLIX_SENTENCE(
    "StatusLine", "Multiple Instances: Successfully Disabled", "multiple-instances-disabled");
inline constexpr platform::SentenceForm kMultipleInstancesEnabled =
    QUELLIX_SENTENCE("StatusLine", "Multiple Instances: Successfully Enabled", "multiple-instances-enabled");
inline constexpr platform::SentenceForm kAutoStartDisabled =
    QUELLIX_SENTENCE("StatusLine", "Auto Start: Successfully Disabled", "auto-start-disabled");
inline constexpr platform::SentenceForm kAutoStartNotDisabled =
    QUELLIX_SENTENCE("StatusLine", "Auto Start: Unable to Disable", "auto-start-not-disabled");
inline constexpr platform::SentenceForm kSmileySearchDisabled =
    QUELLIX_SENTENCE("StatusLine", "Smiley Search: Successfully Disabled", "smiley-search-disabled");
inline constexpr platform::SentenceForm kSmileySearchEnabled =
    QUELLIX_SENTENCE("StatusLine", "Smiley Search: Successfully Enabled", "smiley-search-enabled");

inline constexpr platform::SentenceForm kInsiderRemoved =
    QUELLIX_SENTENCE("StatusLine", "Insider Button: Successfully Removed", "insider-removed");
inline constexpr platform::SentenceForm kEmailRemoved =
    QUELLIX_SENTENCE("StatusLine", "Email Button: Successfully Removed", "email-removed");
inline constexpr platform::SentenceForm kMobileRemoved =
    QUELLIX_SENTENCE("StatusLine", "Mobile Button: Successfully Removed", "mobile-removed");
inline constexpr platform::SentenceForm kVoiceRemoved =
    QUELLIX_SENTENCE("StatusLine", "Voice Button: Successfully Removed", "voice-removed");
inline constexpr platform::SentenceForm kContactCardRemoved =
    QUELLIX_SENTENCE("StatusLine", "Contact Card: Successfully Removed", "contact-card-removed");
inline constexpr platform::SentenceForm kPluginsRemoved =
    QUELLIX_SENTENCE("StatusLine", "Plugins Toolbar: Successfully Removed", "plugins-removed");
inline constexpr platform::SentenceForm kContactsTabRemoved =
    QUELLIX_SENTENCE("StatusLine", "Contacts Tab: Successfully Removed", "contacts-tab-removed");
inline constexpr platform::SentenceForm kUpdatesTabRemoved =
    QUELLIX_SENTENCE("StatusLine", "YUpdates Tab: Successfully Removed", "updates-tab-removed");
inline constexpr platform::SentenceForm kNotificationsRemoved =
    QUELLIX_SENTENCE("StatusLine", "System Notifications: Successfully Removed", "notifications-removed");
inline constexpr platform::SentenceForm kUiNothingToRestore =
    QUELLIX_SENTENCE("StatusLine", "Yahoo UI Options: Nothing to Restore", "ui-nothing-to-restore");
inline constexpr platform::SentenceForm kUiRestored =
    QUELLIX_SENTENCE("StatusLine", "Yahoo UI Options: Successfully Restored", "ui-restored");

inline constexpr platform::SentenceForm kInterruptedJournalRemoved = QUELLIX_SENTENCE(
    "StatusLine", "Interrupted Run: Journal Unreadable, Removed", "interrupted-journal-removed");
inline constexpr platform::SentenceForm kInterruptedFinished =
    QUELLIX_SENTENCE("StatusLine", "Interrupted Run: Successfully Finished", "interrupted-finished");
// %1: the files, comma-separated.
inline constexpr platform::SentenceForm kInterruptedNotFinished =
    QUELLIX_SENTENCE("StatusLine", "Interrupted Run: Not Finished for %1, Changed Since or No Longer Staged",
                     "interrupted-not-finished");

} // namespace status_line

} // namespace engine
