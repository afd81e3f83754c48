#pragma once

#include "platform/Platform.h"

#include <optional>
#include <string>

// The three skin files of an installation that the options rewrite.
enum class Skin { IMWindow, FriendList, ContactCard };

// The messenger's own skins of one installation (its folder as the path box gives it). Before this
// program first writes any of them it keeps the originals in a store of its own, one per installation,
// under the local application-data folder; every later write is made from what was kept, so nothing
// written into an installation comes from anywhere else.
class InstalledSkins {
public:
    InstalledSkins(platform::Platform& system, std::string messengerFolder);

    // A skin's text, or the sentence that says why there is none (the file is missing or unrecognised).
    struct Text {
        std::optional<std::string> text;
        std::string refusal;
    };

    // The installation's own skin: the kept one, else the installed file with this program's edits undone.
    Text original(Skin skin) const;
    // What "Remove IM Statusbar Advert" writes, and the template the UI options edit.
    Text imWindowWithoutAdvert() const;
    Text friendListTemplate() const;

    // Keeps each original not kept yet that can be recovered; a kept one is never replaced.
    void keepOriginals() const;
    // Writes a skin into the installation, once its originals are kept. FileCreateError as writeFile.
    void write(Skin skin, std::string_view text) const;

    // Folder + "\skins\Default\FriendList\FriendList.xml" and its like.
    std::string installedPath(Skin skin) const;
    std::string storeFolder() const;

private:
    std::string keptPath(Skin skin) const;
    Text derived(Skin skin, std::optional<std::string> (*derive)(std::string_view)) const;

    platform::Platform& m_system;
    std::string m_folder;
};

// The store of every installation, inside the local application-data folder.
std::string SkinStoreRoot(platform::Platform& system);
