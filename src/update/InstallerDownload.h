#pragma once

#include "update/FileHash.h"
#include "update/HttpClient.h"
#include "update/PinnedFile.h"
#include "update/UpdateSignature.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace update {

// What a download reports while it runs; any of them may be left empty. They run on the caller's
// thread, from inside the transfer, so `cancel` may be called from them (or from the pump).
struct DownloadEvents {
    std::function<void(const platform::Sentence& status)> status; // the status line
    std::function<void(std::int64_t size)> sized;                 // the server's size, once known
    std::function<void(std::int64_t received)> received;          // bytes so far
};

struct InstallerDownloadRequest {
    std::string url;
    std::filesystem::path folder; // where the installer is saved
    UpdateStatement statement;    // what the installer must be, signed
    // An extra check the program can be set to (the messenger's own updater's), against the update
    // file's unsigned hash.
    HashType hashType = HashType::None;
    std::string expectedHash;
    HttpSettings http;                 // proxy and the rest; the bounds are the download's own
    long headDeadlineMilliseconds = 0; // the first request, for the size
};

struct InstallerDownloadResult {
    enum class Outcome { Saved, Cancelled, Failed, Corrupted } outcome = Outcome::Failed;
    std::optional<platform::Sentence> failure; // for Failed: what the status line shows
    std::filesystem::path installer;           // for Saved: the file, under the signed name
    std::unique_ptr<PinnedFile> pinned;        // for Saved: held open from its check on
    std::int64_t size = 0;                     // bytes received
};

// Fetches the installer of a signed update into its folder: its size first (HEAD), then its bytes,
// hashed while they arrive, into a new file of its own that gets the installer's name only once it is
// whole and matches the statement, so an earlier file of that name stays untouched by a download that
// fails. Errors the person must see (the file cannot be made or written) are raised.
class InstallerDownload {
public:
    explicit InstallerDownload(HttpClient::Pump pump = {}) : m_client(std::move(pump)) {}

    InstallerDownloadResult run(const InstallerDownloadRequest& request, const DownloadEvents& events);
    void cancel();
    bool cancelled() const { return m_cancelled; }

private:
    HttpClient m_client;
    bool m_cancelled = false;
};

} // namespace update
