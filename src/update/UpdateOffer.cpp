/*
 * Decides whether an update file offers something newer than the running version. readUpdateValues
 * collects the raw texts of one section, and judgeUpdate turns them into a verdict, taking version
 * and installer from the verified statement whenever there are keys. isOnUpdateSite stands apart
 * and compares the origins of two addresses.
 */
#include "update/UpdateOffer.h"

#include "platform/Text.h"

namespace update {

UpdateValues readUpdateValues(const ProfileText& file, std::string_view section) {
    const auto read = [&](const char* key) { return file.value(section, key); };
    // Filled by position, so the order must follow the fields of UpdateValues; two swapped texts
    // would still compile.
    return {read("DownloadFileURL"), read("ReadmeFileURL"), read("UpdatePageURL"),
            read("Version"),         read("CRC32Hash"),     read("MD5Hash"),
            read("SHA1Hash"),        read("Statement"),     read("Signature")};
}

UpdateVerdict judgeUpdate(const UpdateValues& values, std::string_view section, std::string_view running,
                          std::span<const UpdatePublicKey> keys) {
    UpdateVerdict verdict;
    // Without keys the plain version decides alone, and the verdict carries no statement even when
    // it is newer.
    if (keys.empty()) {
        verdict.version = values.version;
        verdict.newer = isNewerVersion(values.version, running);
        return verdict;
    }
    const auto statement = verifiedStatement(keys, values.statement, values.signature);
    if (!statement) {
        // An older version's plain announcement needs no refusal: there is nothing to offer anyway.
        if (isNewerVersion(values.version, running) || !values.statement.empty())
            verdict.refusal = values.statement.empty()
                                  ? "The update file's announcement is not signed with Quellix's update key."
                                  : "The update file's signature does not hold for Quellix's update key.";
        return verdict;
    }
    verdict.version = statement->version;
    // The first mismatch gives the refusal. The program name is compared without regard to case,
    // the installer name exactly.
    if (platform::foldCase(statement->program) != platform::foldCase(section))
        verdict.refusal = "The update file's signed statement is for " + statement->program + ", not " +
                          std::string(section) + ".";
    else if (statement->installer != urlFileName(values.downloadFileUrl))
        verdict.refusal =
            "The update file's download address is not the signed installer " + statement->installer + ".";
    else if (statement->size > kInstallerMaxBytes)
        verdict.refusal = "The update file's signed installer is larger than any installer of Quellix.";
    // A signed older version, replayed, is simply not newer.
    verdict.newer = verdict.refusal.empty() && isNewerVersion(statement->version, running);
    // The statement is passed on only with an accepted, newer version, so a refused one cannot
    // reach a download through the verdict.
    if (verdict.newer)
        verdict.statement = statement;
    return verdict;
}

namespace {

// "scheme://host:port", folded; empty for an address that has no such start.
std::string origin(std::string_view address) {
    const std::size_t scheme = address.find("://");
    if (scheme == std::string_view::npos || scheme == 0)
        return {};
    const std::size_t end = address.find_first_of("/?#", scheme + 3);
    const std::string_view authority = address.substr(scheme + 3, end - (scheme + 3));
    // Credentials in an address could make one host read as another.
    if (authority.empty() || authority.find('@') != std::string_view::npos ||
        authority.find('\\') != std::string_view::npos)
        return {};
    return platform::foldCase(address.substr(0, scheme + 3 + authority.size()));
}

} // namespace

bool isOnUpdateSite(std::string_view address, std::string_view updateFileUrl) {
    // Ports are compared as written, so an address with ":443" does not match one that leaves it
    // out. An empty origin never matches, even against another empty one.
    const std::string site = origin(updateFileUrl);
    const std::string scheme = site.substr(0, site.find(':'));
    return !site.empty() && (scheme == "https" || scheme == "http") && origin(address) == site;
}

} // namespace update
