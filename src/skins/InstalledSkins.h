#pragma once

#include "platform/Sentence.h"

#include "platform/Platform.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace skins {

// The three skin files of an installation that the options rewrite.
enum class Skin { IMWindow, FriendList, ContactCard };

// Which release of the messenger kept skin originals belong to: its executable's size and SHA-256
// (lower-case hexadecimal) and the version it had registered, at the time they were kept, and the
// SHA-256 of that executable with every patch of ours applied everywhere, which our runs do not change.
// With it, the SHA-256 of each kept original as it was kept.
struct SkinRelease {
    std::uint64_t size = 0;
    std::string sha256;
    std::string version;
    std::string releaseSha256; // empty in records kept before it was recorded
    // By Skin; empty for an original not kept, or kept before these were recorded.
    std::array<std::string, 3> keptSha256;
};

// The messenger's own skins of one installation (its folder as the path box gives it). Before this
// program first writes any of them it keeps the originals in a store of its own, one per installation,
// under the local application-data folder, with the release they were kept from; every later write is
// made from what was kept, so nothing written into an installation comes from anywhere else. Originals
// kept from another release (the messenger was reinstalled or updated in the same folder) are never
// written: the installation's own skins take their place. Nor is a kept original whose bytes are no longer
// the ones it was kept with: the store lies where any program of the user can write, the installation
// may not.
class InstalledSkins {
public:
    InstalledSkins(platform::Platform& system, std::string messengerFolder);

    // A skin's text, or the sentence that says why there is none (the file is missing or unrecognised).
    struct Text {
        std::optional<std::string> text;
        platform::Refusal refusal;
    };

    // The installation's own skin: the kept one when it was kept from this release, else the installed
    // file with this program's edits undone. None, and the refusal, when the kept one is to be used
    // but was changed since it was kept.
    Text original(Skin skin) const;
    // What "Remove IM Statusbar Advert" writes, and the template the UI options edit.
    Text imWindowWithoutAdvert() const;
    Text friendListTemplate() const;

    // Why the skins cannot all be written now, as the sentence to show; empty when they can: each one's
    // original is known (so it will be kept) and its file may be replaced. Changes nothing.
    platform::Refusal writeRefusal(std::initializer_list<Skin> skins) const;
    // Only the first half of that: why an original is not known, or empty.
    platform::Refusal knownRefusal(std::initializer_list<Skin> skins) const;
    // Only why a kept original that a write would use was changed since it was kept, or empty.
    platform::Refusal keptChangedRefusal(std::initializer_list<Skin> skins) const;

    // Keeps each original not kept yet that can be recovered, with the release it is kept from. Kept
    // originals of another release are replaced by the installation's own, or set aside in a folder
    // named for their release where those cannot be recovered; an installed skin this program never
    // changed that differs from its kept original (edited since) becomes the kept one. Otherwise a kept
    // one is never replaced, and none is ever deleted. Each one kept is recorded with its SHA-256; one
    // kept before digests were recorded is trusted as it is and its digest recorded now.
    void keepOriginals() const;
    // Writes a skin into the installation, once its originals are kept. FileCreateError as writeFile.
    void write(Skin skin, std::string_view text) const;

    // Folder + "\skins\Default\FriendList\FriendList.xml" and its like.
    std::string installedPath(Skin skin) const;
    std::string storeFolder() const;
    // The release the kept originals come from; nothing when none is recorded.
    std::optional<SkinRelease> keptFrom() const;
    bool isKept(Skin skin) const { return m_system.fileExists(keptPath(skin)); }
    // Whether a kept original still has the SHA-256 recorded when it was kept; true when none was
    // recorded (kept by an earlier version of this program) or none is kept.
    bool keptUnchanged(Skin skin) const;
    // Whether the kept originals were kept from the release installed now, by their record (size, version
    // and the release's digest); originals kept before releases were recorded count as this release's.
    bool keptFromThisRelease() const;

private:
    std::string keptPath(Skin skin) const;
    std::string releasePath() const;
    std::optional<std::string> kept(Skin skin) const;
    // The installed file with this program's edits undone, or why it has none.
    Text recovered(Skin skin) const;
    // The installed file unchanged by this program and differing from the kept one.
    bool installedDiffersFromKept(Skin skin) const;
    // Moves another release's kept original that cannot be recovered out of the way, never deleting it.
    void setAside(Skin skin, const std::optional<SkinRelease>& release) const;
    // The original, with whether the kept ones are of this release already known.
    Text original(Skin skin, bool keptHere) const;
    // The kept original is the one a write would use: of this release, and the installed file not edited
    // since.
    bool keptInUse(Skin skin, bool keptHere) const;
    bool keptUnchanged(Skin skin, std::string_view keptText) const;
    platform::Refusal changedRefusal(Skin skin) const;
    bool anyKept() const;
    Text derived(Skin skin, std::optional<std::string> (*derive)(std::string_view)) const;

    platform::Platform& m_system;
    std::string m_folder;
    mutable bool m_originalsKept = false; // by this object's first write
};

// An installed skin's original: the text itself, or the text with this program's edits undone; nothing
// when it is not recognised. `emptyCard` is the contact card this program writes.
std::optional<std::string> recoverSkin(Skin skin, std::string_view installed, std::string_view emptyCard);

} // namespace skins
