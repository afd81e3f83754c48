#pragma once

#include "platform/Platform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The thirteen files carried inside the program, addressed by index.
class TmxStorage {
public:
    enum Item {
        Main,       // main.jpg
        Change,     // change.jpg
        Chat,       // chat.jpg
        Webcam,     // webcam.jpg
        Video,      // vidad.jpg
        ImAd,       // IMStatus.jpg
        Help,       // help.html
        IMAdvert,   // IMWindow.xml: the IM window without its status-bar advert
        ResIM,      // IMWindowRes.xml: the messenger's own IM window
        FriendsRes, // FriendList.xml: the messenger's own friend list
        ContactRes, // ContactCard.xml: the messenger's own contact card
        Friends,    // FriendList_Temp.xml: the friend list with its regions marked
        Contact,    // Contact.xml: an empty contact card
    };

    explicit TmxStorage(platform::Platform& system = platform::current()) : m_system(system) {}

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
