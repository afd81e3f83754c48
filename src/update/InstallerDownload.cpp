/*
 * Fetches a signed installer in one call to run: the address is checked against the statement, a
 * partial file is created, the size is asked for, and the body is written and hashed as it
 * arrives. Only a file whose size and hashes match is pinned and moved to its final name. Network
 * failure, cancelling and a mismatch come back as an Outcome, while a wrong address and file
 * errors are thrown. PartialFile tidies up on the exits before the move.
 */
#include "update/InstallerDownload.h"

#include "update/DownloadLines.h"

#include "update/BackgroundFeed.h"

#include "platform/Platform.h"
#include "platform/ProcessEnvironment.h"
#include "update/UpdateOffer.h"
#include "update/UpdateText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>

namespace update {

namespace {

using Outcome = InstallerDownloadResult::Outcome;

InstallerDownloadResult ended(Outcome outcome, std::optional<platform::Sentence> failure = {}) {
    InstallerDownloadResult result;
    result.outcome = outcome;
    result.failure = std::move(failure);
    return result;
}

std::string partName(const std::string& name) {
    std::random_device random;
    char suffix[32];
    // A dot, two numbers of eight hex digits each and ".part" make 22 characters, 23 with the
    // terminator, so 32 bytes are enough.
    std::snprintf(suffix, sizeof suffix, ".%08x%08x.part", random(), random());
    return name + suffix;
}

// The partial file, removed unless it became the installer.
struct PartialFile {
    std::filesystem::path path;
    std::FILE* file = nullptr;
    bool kept = false;
    ~PartialFile() {
        if (file)
            std::fclose(file);
        if (!kept) {
            std::error_code ignored;
            std::filesystem::remove(path, ignored);
        }
    }
};

} // namespace

void InstallerDownload::cancel() {
    // Set before the abort, so that run reports the broken-off transfer as Cancelled and not as
    // Failed. Nothing here clears it again, so a cancelled object stays cancelled.
    m_cancelled = true;
    m_client.abort();
}

InstallerDownloadResult InstallerDownload::run(const InstallerDownloadRequest& request,
                                               const DownloadEvents& events) {
    const auto say = [&](const platform::Sentence& status) {
        if (events.status)
            events.status(status);
    };
    const UpdateStatement& statement = request.statement;
    const std::string name = urlFileName(request.url);
    // The server names the file, so only a plain name in our own folder, and only the signed one.
    if (!isPlainFileName(name) || name != statement.installer)
        throw std::runtime_error("The download address does not name the signed installer: " + request.url);
    const std::filesystem::path target = request.folder / std::filesystem::u8path(name);
    // Created new, so no link or earlier file is followed; unbuffered, so a write that
    // fails (a full disk) fails where it happens.
    PartialFile part{request.folder / std::filesystem::u8path(partName(name))};
    part.file = platform::createNewFile(part.path);
    if (!part.file)
        throw platform::FileError("Cannot create file \"" + target.string() + "\".");
    std::setvbuf(part.file, nullptr, _IONBF, 0);

    // Declared after part and so destroyed before it: if the move throws, the pinned handle is
    // closed first, and PartialFile can then remove the file on Windows too.
    InstallerDownloadResult result;
    HttpSettings settings = request.http;
    say(download_line::kGettingInformation);
    settings.deadlineMilliseconds = request.headDeadlineMilliseconds;
    m_client.setSettings(settings);
    const HttpResponse head = m_client.head(request.url);
    if (m_cancelled)
        return ended(Outcome::Cancelled);
    if (head.failed())
        return ended(Outcome::Failed, failureLineOf(head));
    const std::int32_t announced = contentLength(head.headerLines);
    if (events.sized)
        events.sized(announced);
    say(request.http.proxyHost.empty()
            ? platform::Sentence(download_line::kDownloading)
            : platform::Sentence(download_line::kDownloadingThroughProxy,
                                 {request.http.proxyHost, request.http.proxyPort}));
    if (announced <= 0)
        return ended(Outcome::Failed, download_line::kNoUsableSize);
    // A wrong size ends the run before the body is requested: 5000 bytes announced against 5001
    // signed is already refused.
    if (announced != statement.size)
        return ended(Outcome::Failed,
                     platform::Sentence(download_line::kNotTheSignedInstaller,
                                        {std::to_string(announced), std::to_string(statement.size)}));

    // An installer may take long; stalls still end it. Not one byte beyond the signed size is taken.
    settings.deadlineMilliseconds = 0;
    settings.maxBytes = std::min(statement.size, kInstallerMaxBytes);
    m_client.setSettings(settings);
    DigestStream sha256(DigestAlgorithm::SHA256);
    HashStream extra(request.hashType);
    // Hashed while the next bytes arrive: for a large installer, hashing in turn would cost a third more.
    BackgroundFeed hashing([&sha256, &extra](const unsigned char* bytes, std::size_t size) {
        sha256.add(bytes, size);
        extra.add(bytes, size);
    });
    bool writeFailed = false;
    int writeError = 0;
    const HttpResponse response = m_client.get(request.url, [&](const char* data, std::size_t size) {
        if (writeFailed)
            return;
        if (std::fwrite(data, 1, size, part.file) != size) {
            writeFailed = true;
            // Saved at once, before abort or a later call can change errno.
            writeError = errno;
            m_client.abort();
            return;
        }
        hashing.add(reinterpret_cast<const unsigned char*>(data), size);
        result.size += std::int64_t(size);
        if (events.received)
            events.received(result.size);
    });
    // The digests are read further down, so the feed that fills them has to be finished first.
    hashing.finish();
    if (!writeFailed && std::fflush(part.file) != 0) {
        writeFailed = true;
        writeError = errno;
    }
    // Raised ahead of the cancel and response checks, as the abort after a failed write could
    // otherwise pass for a network failure.
    if (writeFailed)
        throw platform::FileError("Cannot write file \"" + target.string() + "\". " +
                                  std::strerror(writeError));
    // Closed before pinning: on Windows the pin shares the file for reading only and could not be
    // opened beside a handle that writes. Clearing the pointer keeps PartialFile from closing it a
    // second time.
    std::fclose(part.file);
    part.file = nullptr;
    if (m_cancelled)
        return ended(Outcome::Cancelled);
    if (response.failed())
        return ended(Outcome::Failed, failureLineOf(response));
    // The tests stop at the first miss, so the extra hash is compared only for a file that already
    // has the signed size and SHA-256.
    const bool matches = result.size == statement.size &&
                         digestHex(sha256.finish(), false) == statement.sha256 &&
                         hashTextMatches(request.hashType, extra.finish(), request.expectedHash);
    if (!matches) {
        result.outcome = Outcome::Corrupted;
        return result;
    }
    // Held open from here: what is started is what was checked, whatever else runs for this user.
    result.pinned = std::make_unique<PinnedFile>(part.path);
    if (const std::error_code error = result.pinned->moveTo(target))
        throw platform::FileError("Cannot create file \"" + target.string() + "\". " + error.message());
    // Every earlier exit leaves this false, which is what makes PartialFile remove the file.
    part.kept = true;
    result.outcome = Outcome::Saved;
    result.installer = target;
    return result;
}

} // namespace update
