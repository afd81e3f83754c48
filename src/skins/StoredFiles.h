#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skins {

// The thirteen files carried inside the program, addressed by index.
class StoredFiles {
public:
    enum Item {
        MainAdvertPreview,     // main.jpg
        ChangeRoomPreview,     // change.jpg
        ChatRoomPreview,       // chat.jpg
        WebcamPreview,         // webcam.jpg
        VideoCallPreview,      // vidad.jpg
        ImStatusbarPreview,    // IMStatus.jpg
        HelpDocument,          // help.html
        ImWindowWithoutAdvert, // IMWindow.xml: the IM window without its status-bar advert
        OriginalImWindow,      // IMWindowRes.xml: the messenger's own IM window
        OriginalFriendList,    // FriendList.xml: the messenger's own friend list
        OriginalContactCard,   // ContactCard.xml: the messenger's own contact card
        MarkedFriendList,      // FriendList_Temp.xml: the friend list with its regions marked
        EmptyContactCard,      // Contact.xml: an empty contact card
    };
    explicit StoredFiles(platform::Platform& system = platform::current()) : m_system(system) {}

    static int count();
    static std::string_view name(int index);
    static std::string_view fileName(int index);

    // The content, inflated.
    std::vector<std::uint8_t> content(int index) const;
    // Creates or truncates the file and writes the content; FileCreateError when it cannot be created.
    void writeToFile(int index, std::string_view path) const;

private:
    platform::Platform& m_system;
};

} // namespace skins
