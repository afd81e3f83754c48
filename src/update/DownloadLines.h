#pragma once

#include "platform/Sentence.h"

namespace update {

// What the download of an installer says on its status line as it goes, and how it fails.
namespace download_line {

inline constexpr platform::SentenceForm kGettingInformation =
    QUELLIX_SENTENCE("DownloadLine", "Getting file information", "getting-information");
inline constexpr platform::SentenceForm kDownloading =
    QUELLIX_SENTENCE("DownloadLine", "Downloading file", "downloading");
// %1: the proxy server's host, %2: its port.
inline constexpr platform::SentenceForm kDownloadingThroughProxy =
    QUELLIX_SENTENCE("DownloadLine", "Downloading file using proxy server (%1:%2)", "downloading-proxy");
// %1: the HTTP status, %2: the server's reason phrase or what went wrong.
inline constexpr platform::SentenceForm kFailed = QUELLIX_SENTENCE("DownloadLine", "Failed: %1 %2", "failed");
inline constexpr platform::SentenceForm kNoUsableSize =
    QUELLIX_SENTENCE("DownloadLine", "Failed: The server gave no usable size for the file", "no-usable-size");
// %1: the size the server gave, %2: the signed size, both in bytes.
inline constexpr platform::SentenceForm kNotTheSignedInstaller = QUELLIX_SENTENCE(
    "DownloadLine", "Failed: The server's file is not the signed installer (%1 bytes, signed %2)",
    "not-signed-size");

} // namespace download_line

} // namespace update
