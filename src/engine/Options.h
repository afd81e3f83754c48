#pragma once

#include <bitset>
#include <initializer_list>

namespace engine {

// The items of the three option lists, by their fixed place in the list.
namespace AdvertOption {
enum : int {
    MainAdvert,
    ChangeRoomBanner,
    ChatRoomAdvert,
    WebcamAdverts,
    VideoCallAdvert,
    ImStatusbarAdvert,
    MultipleInstances,
    AutoStart,
    SmileySearch,
    Count
};
}

namespace UiOption {
enum : int {
    InsiderButton,
    EmailButton,
    MobileButton,
    VoiceButton,
    ContactCard,
    PluginsToolbar,
    ContactsTab,
    YUpdatesTab,
    SystemNotifications,
    Count
};
}

namespace CleanOption {
enum : int { MessengerBackup, HtmlReplacementFile, UiChanges, Count };
}

// Which items of a list are ticked.
template <int Count> class Ticks {
public:
    Ticks() = default;
    Ticks(std::initializer_list<int> items) {
        for (int item : items)
            m_ticked.set(item);
    }
    bool operator[](int item) const { return m_ticked.test(item); }
    void set(int item, bool ticked = true) { m_ticked.set(item, ticked); }
    bool any() const { return m_ticked.any(); }

private:
    std::bitset<Count> m_ticked;
};

using AdvertTicks = Ticks<AdvertOption::Count>;
using UiTicks = Ticks<UiOption::Count>;
using CleanTicks = Ticks<CleanOption::Count>;

// Item 5 does not touch the executable.
inline bool anyAdvertTicked(const AdvertTicks& ticks) {
    for (int item = AdvertOption::MainAdvert; item <= AdvertOption::VideoCallAdvert; ++item)
        if (ticks[item])
            return true;
    return false;
}
// The banner and the webcam adverts point at the HTML replacement file (the video call does too, but
// does not count).
inline bool replacementTicked(const AdvertTicks& ticks) {
    return ticks[AdvertOption::ChangeRoomBanner] || ticks[AdvertOption::WebcamAdverts];
}
inline bool settingTicked(const AdvertTicks& ticks) {
    return ticks[AdvertOption::MultipleInstances] || ticks[AdvertOption::AutoStart] ||
           ticks[AdvertOption::SmileySearch];
}

} // namespace engine
