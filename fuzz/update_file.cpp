// The update file as the update check reads it, a Windows profile text from the web site: its sections
// and keys, the version it announces, the name the download is saved under and the hashes it is
// checked with.
#include "FuzzSupport.h"
#include "update/FileHash.h"
#include "update/UpdateText.h"

#include <algorithm>

using namespace update;

namespace {

constexpr std::string_view kRunning = "1.0.4.8";
constexpr std::string_view kKeys[] = {"Version",   "DownloadFileURL", "ReadmeFileURL", "UpdatePageURL",
                                      "CRC32Hash", "MD5Hash",         "SHA1Hash"};

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    return out;
}

// The program's own section and the first one the file names.
std::vector<std::string> sections(std::string_view text) {
    std::vector<std::string> names = {"Quellix"};
    const std::size_t open = text.find('[');
    const std::size_t close = text.find(']', open);
    if (close != std::string_view::npos)
        names.emplace_back(text.substr(open + 1, close - open - 1));
    return names;
}

void checkVersion(const std::string& version) {
    FUZZ_CHECK(!isNewerVersion(version, version));
    FUZZ_CHECK(!(isNewerVersion(version, kRunning) && isNewerVersion(kRunning, version)));
    if (!isVersionNumber(version)) {
        FUZZ_CHECK(!isNewerVersion(version, kRunning));
        return;
    }
    FUZZ_CHECK(isNewerVersion(version + ".1", version) && !isNewerVersion(version + ".0", version));
    FUZZ_CHECK(!isNewerVersion(version, version + ".0"));
}

void checkDownloadName(const std::string& url) {
    const std::string name = urlFileName(url);
    FUZZ_CHECK(name.find('/') == std::string::npos);
    if (isPlainFileName(name))
        FUZZ_CHECK(name.find_first_of("\\:") == std::string::npos && name != "." && name != ".." &&
                   !name.empty());
}

// A hash as the file gives it is compared with the download's; the download's own always matches.
void checkHash(std::string_view body, HashType type, const std::string& expected) {
    const DigestFeed feed = [body](const DigestConsumer& consume) {
        consume(reinterpret_cast<const unsigned char*>(body.data()), body.size());
    };
    const std::string own = fileHash(feed, type);
    FUZZ_CHECK(hashMatches(feed, type, own));
    std::string lower = own;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return char(std::tolower(c)); });
    FUZZ_CHECK(hashMatches(feed, type, lower));
    FUZZ_CHECK(hashMatches(feed, type, expected) == (!expected.empty() && upper(expected) == own));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::text(data, size);
    const ProfileText file{std::string(text)};
    for (const std::string& section : sections(text)) {
        for (const std::string_view key : kKeys) {
            const std::string value = file.value(section, key);
            FUZZ_CHECK(value.find('\n') == std::string::npos);
            FUZZ_CHECK(value.empty() ||
                       (value.front() != ' ' && value.front() != '\t' && value.back() != ' ' &&
                        value.back() != '\t' && value.back() != '\r'));
            FUZZ_CHECK(value.empty() || file.hasSection(section));
            FUZZ_CHECK(file.value(upper(section), upper(key)) == value);
        }
        checkVersion(file.value(section, "Version"));
        checkDownloadName(file.value(section, "DownloadFileURL"));
        checkHash(text, HashType::CRC32, file.value(section, "CRC32Hash"));
        checkHash(text, HashType::MD5, file.value(section, "MD5Hash"));
        checkHash(text, HashType::SHA1, file.value(section, "SHA1Hash"));
    }
    // The section a program reads: its name up to the first dot, never a path.
    const std::size_t line = std::min(text.find('\n'), text.size());
    const std::string section =
        sectionNameFor(text.substr(0, line), text.substr(std::min(line + 1, text.size())));
    FUZZ_CHECK(section.find_first_of("./\\") == std::string::npos);
    return 0;
}
