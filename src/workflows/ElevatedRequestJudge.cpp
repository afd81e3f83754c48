/*
 * Decides whether a file write or an installer start may go ahead, judging by content and not by
 * who asks. A write is sorted by its path to one of three checks: the HTML page is rebuilt and
 * compared, an executable is related to the one installed now, and whatever remains must be a
 * skin. An empty string lets the write through; other text is the refusal to show. An installer is
 * described only from a statement whose signature was verified first. Nothing is kept between
 * calls.
 */
#include "workflows/ElevatedRequestJudge.h"

#include "engine/AdvertHtml.h"
#include "engine/BackupRelation.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchTable.h"
#include "engine/VersionResource.h"
#include "platform/Text.h"
#include "skins/InstalledSkins.h"
#include "skins/StoredFiles.h"
#include "update/UpdateSignature.h"
#include "update/UpdateText.h"
#include "workflows/InstallationStatus.h"

#include <charconv>

namespace workflows {

using namespace engine;
using namespace skins;
using namespace update;

namespace {

// The leading backslash makes the ending match a whole file name: "C:\Y\YahooMessenger.exe"
// matches, "C:\Y\OldYahooMessenger.exe" does not.
constexpr std::string_view kExecutable = "\\YahooMessenger.exe";

// A view without a copy, so it must not outlive the bytes it is taken from.
std::string_view text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool endsWithIgnoringCase(std::string_view text, std::string_view end) {
    // The size comes first: for a path shorter than the ending the unsigned subtraction would
    // wrap.
    return text.size() >= end.size() &&
           platform::equalsIgnoringCase(text.substr(text.size() - end.size()), end);
}

std::string refused(std::string_view path, std::string_view why) {
    return "Cannot create file \"" + std::string(path) + "\". " + std::string(why);
}

// The fixed page, in the colour its bgcolor names, with or without the line break the program ends it with.
bool isReplacementPage(std::string_view page) {
    constexpr std::string_view kColour = "bgcolor=\"#";
    const std::size_t at = page.find(kColour);
    // Six characters must follow the "#", since the parse below reads up to `digits + 6` and the
    // view need not end in a null.
    if (at == std::string_view::npos || page.size() < at + kColour.size() + 6)
        return false;
    std::uint32_t rgb = 0;
    const char* digits = page.data() + at + kColour.size();
    // The parse stops at the first character that is no hex digit, so `end` must be checked too:
    // "12G456" gives no error but ends after two.
    const auto [end, error] = std::from_chars(digits, digits + 6, rgb, 16);
    if (error != std::errc() || end != digits + 6)
        return false;
    // The page writes red first, a ColorRef keeps red in its lowest byte: FF8000 becomes 0x0080FF.
    const ColorRef colour = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    // The whole page is rebuilt from the colour and compared, so the colour is the one thing a
    // request can choose in it.
    const std::string expected = advertPageHtml(colour);
    return page == expected || page == expected + "\r\n";
}

std::string executableRefusal(std::string_view path, std::span<const std::uint8_t> bytes,
                              platform::Platform& files) {
    constexpr std::string_view kWhy =
        "With administrator rights Quellix writes Yahoo Messenger's executable only as its own patches or "
        "restore make it from the installed one; a backup that differs elsewhere too must be put back by an "
        "administrator.";
    // Without an installed executable there is nothing to relate the new bytes to, so one is never
    // created this way.
    if (!files.fileExists(path))
        return refused(path, kWhy);
    const std::vector<std::uint8_t> installed = files.readFile(path);
    const std::optional<std::string> version = fileVersionOf(installed);
    // Zero stands for no known offset, here when the installed file has no readable version.
    const std::int32_t mainAdvert = version ? mainAdvertOffsetOf(*version) : 0;
    // Patched from the installed one, or the installed one patched from this (the backup going back).
    if (comesFromBackup(relationToBackup(bytes, installed, mainAdvert)) ||
        comesFromBackup(relationToBackup(installed, bytes, mainAdvert)))
        return {};
    return refused(path, kWhy);
}

// Takes the folder before the last "\skins\" as the installation, asks it where each skin lies and
// accepts only those exact paths. Only the new text is judged, not how it differs from the
// installed skin.
std::string skinRefusal(std::string_view path, std::span<const std::uint8_t> bytes,
                        platform::Platform& files) {
    const std::string folded = platform::foldCase(path);
    const std::size_t skins = folded.rfind("\\skins\\");
    if (skins != std::string::npos) {
        // The position was found in the folded copy but cuts the path itself, so it relies on
        // folding keeping the length. "C:\Y\Skins\..." gives "C:\Y".
        const InstalledSkins installation(files, std::string(path.substr(0, skins)));
        for (const Skin skin : {Skin::IMWindow, Skin::FriendList, Skin::ContactCard}) {
            if (!platform::equalsIgnoringCase(installation.installedPath(skin), path))
                continue;
            const std::string emptyCard(text(StoredFiles(files).content(StoredFiles::EmptyContactCard)));
            // A skin passes when its original can be recovered from it. The contact card may also
            // be the empty one, which is how a removed card looks, and which has to match exactly.
            if (recoverSkin(skin, text(bytes), emptyCard) ||
                (skin == Skin::ContactCard && text(bytes) == emptyCard))
                return {};
        }
    }
    return refused(path, "With administrator rights Quellix writes only Yahoo Messenger's own skins, as it "
                         "recognises them.");
}

platform::ElevatedJudge::Installer refusedInstaller(std::string why) {
    platform::ElevatedJudge::Installer installer;
    installer.refusal = std::move(why);
    return installer;
}

} // namespace

std::string ElevatedRequestJudge::writeRefusal(std::string_view path, std::span<const std::uint8_t> bytes,
                                               platform::Platform& files) {
    if (platform::equalsIgnoringCase(path, kHtmlReplacementPath))
        return isReplacementPage(text(bytes))
                   ? std::string()
                   : refused(path,
                             "With administrator rights Quellix writes only its own HTML replacement page.");
    if (endsWithIgnoringCase(path, kExecutable))
        return executableRefusal(path, bytes, files);
    // Every other path ends here, so one that is no known skin's is refused.
    return skinRefusal(path, bytes, files);
}

platform::ElevatedJudge::Installer ElevatedRequestJudge::installer(std::string_view statement,
                                                                   std::string_view signature) {
    const std::vector<UpdatePublicKey> keys = builtInUpdateKeys();
    if (keys.empty())
        return refusedInstaller(
            "This copy of Quellix was built without an update key, so it starts no installer.");
    // The version, name, size and hash used below come from this result, never from the raw
    // statement, so nothing unverified is acted on.
    const std::optional<UpdateStatement> vouched = verifiedStatement(keys, statement, signature);
    if (!vouched)
        return refusedInstaller(
            "The installer is not vouched for by Quellix's update key, so it was not started.");
    // Only Quellix's releases are ever signed with its key; an older one, replayed, is not started.
    if (!isNewerVersion(vouched->version, programVersion()))
        return refusedInstaller("The installer is not a newer version of Quellix, so it was not started.");
    // The refusal stays empty, which marks the installer as accepted. Its bytes are not seen here;
    // the size and hash are what they can be held against.
    Installer installer;
    installer.name = vouched->installer;
    installer.size = vouched->size;
    installer.sha256 = vouched->sha256;
    return installer;
}

} // namespace workflows
