#pragma once

#include "platform/Sentence.h"

// Every status line a run says, one sentence each, so the window can show each in the user's language.
namespace status_line {

inline constexpr SentenceForm kBackupCreated =
    QUELLIX_SENTENCE("StatusLine", "Yahoo Messenger Backup: Successfully Created", "backup-created");
inline constexpr SentenceForm kBackupNotCreated =
    QUELLIX_SENTENCE("StatusLine", "Yahoo Messenger Backup: Unable to Create Backup", "backup-not-created");
inline constexpr SentenceForm kBackupKept =
    QUELLIX_SENTENCE("StatusLine", "Yahoo Messenger Backup: Original Backup Kept", "backup-kept");
inline constexpr SentenceForm kBackupNotCreatedPatched = QUELLIX_SENTENCE(
    "StatusLine", "Yahoo Messenger Backup: Not Created, Yahoo Messenger Already Carries Patches",
    "backup-not-created-patched");
inline constexpr SentenceForm kBackupNotReplacedPatched = QUELLIX_SENTENCE(
    "StatusLine", "Yahoo Messenger Backup: Not Replaced, Yahoo Messenger Already Carries Patches",
    "backup-not-replaced-patched");
inline constexpr SentenceForm kBackupRestored =
    QUELLIX_SENTENCE("StatusLine", "Yahoo Messenger Backup: Successfully Restored", "backup-restored");
inline constexpr SentenceForm kBackupNotRestored =
    QUELLIX_SENTENCE("StatusLine", "Yahoo Messenger Backup: Unable to Restore", "backup-not-restored");

inline constexpr SentenceForm kMainAdvertPatched =
    QUELLIX_SENTENCE("StatusLine", "Main Messenger Advert: Successfully Patched", "main-advert-patched");
inline constexpr SentenceForm kMainAdvertAlreadyPatched =
    QUELLIX_SENTENCE("StatusLine", "Main Messenger Advert: Already Patched", "main-advert-already");
inline constexpr SentenceForm kChangeRoomPatched =
    QUELLIX_SENTENCE("StatusLine", "Change Room Banner: Successfully Patched", "change-room-patched");
inline constexpr SentenceForm kChangeRoomNotPatched = QUELLIX_SENTENCE(
    "StatusLine", "Change Room Banner: Not Found or Already Patched", "change-room-not-patched");
inline constexpr SentenceForm kChatRoomPatched =
    QUELLIX_SENTENCE("StatusLine", "Chat Room Advert: Successfully Patched", "chat-room-patched");
inline constexpr SentenceForm kChatRoomNotPatched =
    QUELLIX_SENTENCE("StatusLine", "Chat Room Advert: Not Found or Already Patched", "chat-room-not-patched");
inline constexpr SentenceForm kWebcamPatched =
    QUELLIX_SENTENCE("StatusLine", "Webcam Viewer Ad: Successfully Patched", "webcam-patched");
inline constexpr SentenceForm kWebcamNotPatched =
    QUELLIX_SENTENCE("StatusLine", "Webcam Viewer Ad: Not Found or Already Patched", "webcam-not-patched");
inline constexpr SentenceForm kWebcamMediumPatched =
    QUELLIX_SENTENCE("StatusLine", "Webcam Viewer Ad Medium: Successfully Patched", "webcam-medium-patched");
inline constexpr SentenceForm kWebcamMediumNotPatched = QUELLIX_SENTENCE(
    "StatusLine", "Webcam Viewer Ad Medium: Not Found or Already Patched", "webcam-medium-not-patched");
inline constexpr SentenceForm kWebcamBigPatched =
    QUELLIX_SENTENCE("StatusLine", "Webcam Viewer Ad Big: Successfully Patched", "webcam-big-patched");
inline constexpr SentenceForm kWebcamBigNotPatched = QUELLIX_SENTENCE(
    "StatusLine", "Webcam Viewer Ad Big: Not Found or Already Patched", "webcam-big-not-patched");
inline constexpr SentenceForm kWebcamUploadPatched =
    QUELLIX_SENTENCE("StatusLine", "Webcam Upload Ad: Successfully Patched", "webcam-upload-patched");
inline constexpr SentenceForm kWebcamUploadNotPatched = QUELLIX_SENTENCE(
    "StatusLine", "Webcam Upload Ad: Not Found or Already Patched", "webcam-upload-not-patched");
inline constexpr SentenceForm kVideoCallPatched =
    QUELLIX_SENTENCE("StatusLine", "Video Call Advert: Successfully Patched", "video-call-patched");
inline constexpr SentenceForm kVideoCallNotPatched = QUELLIX_SENTENCE(
    "StatusLine", "Video Call Advert: Not Found or Already Patched", "video-call-not-patched");
inline constexpr SentenceForm kUrlsPatched =
    QUELLIX_SENTENCE("StatusLine", "Urls: Successfully Patched", "urls-patched");
inline constexpr SentenceForm kUrlsNotPatched =
    QUELLIX_SENTENCE("StatusLine", "Urls: Not Found or Already Patched", "urls-not-patched");
inline constexpr SentenceForm kImStatusbarRemoved =
    QUELLIX_SENTENCE("StatusLine", "IM Statusbar Advert: Successfully Removed", "im-statusbar-removed");

inline constexpr SentenceForm kReplacementExists =
    QUELLIX_SENTENCE("StatusLine", "HTML Replacement File: Already Exists", "replacement-exists");
inline constexpr SentenceForm kReplacementSaved =
    QUELLIX_SENTENCE("StatusLine", "HTML Replacement File: Successfully Saved", "replacement-saved");
inline constexpr SentenceForm kReplacementRemoved =
    QUELLIX_SENTENCE("StatusLine", "HTML Replacement File: Successfully Removed", "replacement-removed");
inline constexpr SentenceForm kReplacementNotRemoved =
    QUELLIX_SENTENCE("StatusLine", "HTML Replacement File: Unable to Remove", "replacement-not-removed");

inline constexpr SentenceForm kSaved =
    QUELLIX_SENTENCE("StatusLine", "Save: Successfully saved changes to Yahoo Messenger", "saved");
inline constexpr SentenceForm kNotSaved = QUELLIX_SENTENCE(
    "StatusLine", "Save: Cannot save, Yahoo Messenger is being used by another program", "not-saved");

inline constexpr SentenceForm kMultipleInstancesDisabled = QUELLIX_SENTENCE(
    "StatusLine", "Multiple Instances: Successfully Disabled", "multiple-instances-disabled");
inline constexpr SentenceForm kMultipleInstancesEnabled =
    QUELLIX_SENTENCE("StatusLine", "Multiple Instances: Successfully Enabled", "multiple-instances-enabled");
inline constexpr SentenceForm kAutoStartDisabled =
    QUELLIX_SENTENCE("StatusLine", "Auto Start: Successfully Disabled", "auto-start-disabled");
inline constexpr SentenceForm kAutoStartNotDisabled =
    QUELLIX_SENTENCE("StatusLine", "Auto Start: Unable to Disable", "auto-start-not-disabled");
inline constexpr SentenceForm kSmileySearchDisabled =
    QUELLIX_SENTENCE("StatusLine", "Smiley Search: Successfully Disabled", "smiley-search-disabled");
inline constexpr SentenceForm kSmileySearchEnabled =
    QUELLIX_SENTENCE("StatusLine", "Smiley Search: Successfully Enabled", "smiley-search-enabled");

inline constexpr SentenceForm kInsiderRemoved =
    QUELLIX_SENTENCE("StatusLine", "Insider Button: Successfully Removed", "insider-removed");
inline constexpr SentenceForm kEmailRemoved =
    QUELLIX_SENTENCE("StatusLine", "Email Button: Successfully Removed", "email-removed");
inline constexpr SentenceForm kMobileRemoved =
    QUELLIX_SENTENCE("StatusLine", "Mobile Button: Successfully Removed", "mobile-removed");
inline constexpr SentenceForm kVoiceRemoved =
    QUELLIX_SENTENCE("StatusLine", "Voice Button: Successfully Removed", "voice-removed");
inline constexpr SentenceForm kContactCardRemoved =
    QUELLIX_SENTENCE("StatusLine", "Contact Card: Successfully Removed", "contact-card-removed");
inline constexpr SentenceForm kPluginsRemoved =
    QUELLIX_SENTENCE("StatusLine", "Plugins Toolbar: Successfully Removed", "plugins-removed");
inline constexpr SentenceForm kContactsTabRemoved =
    QUELLIX_SENTENCE("StatusLine", "Contacts Tab: Successfully Removed", "contacts-tab-removed");
inline constexpr SentenceForm kUpdatesTabRemoved =
    QUELLIX_SENTENCE("StatusLine", "YUpdates Tab: Successfully Removed", "updates-tab-removed");
inline constexpr SentenceForm kNotificationsRemoved =
    QUELLIX_SENTENCE("StatusLine", "System Notifications: Successfully Removed", "notifications-removed");
inline constexpr SentenceForm kUiNothingToRestore =
    QUELLIX_SENTENCE("StatusLine", "Yahoo UI Options: Nothing to Restore", "ui-nothing-to-restore");
inline constexpr SentenceForm kUiRestored =
    QUELLIX_SENTENCE("StatusLine", "Yahoo UI Options: Successfully Restored", "ui-restored");

inline constexpr SentenceForm kInterruptedJournalRemoved = QUELLIX_SENTENCE(
    "StatusLine", "Interrupted Run: Journal Unreadable, Removed", "interrupted-journal-removed");
inline constexpr SentenceForm kInterruptedFinished =
    QUELLIX_SENTENCE("StatusLine", "Interrupted Run: Successfully Finished", "interrupted-finished");
// %1: the files, comma-separated.
inline constexpr SentenceForm kInterruptedNotFinished =
    QUELLIX_SENTENCE("StatusLine", "Interrupted Run: Not Finished for %1, Changed Since or No Longer Staged",
                     "interrupted-not-finished");

} // namespace status_line
