#include "skins/FriendListEditor.h"
#include "skins/FriendListMarks.h"

#include "engine/StatusLines.h"

namespace skins {

using namespace engine;

namespace {

using namespace panels;

// The options that only comment out one region.
struct RegionOption {
    int index;
    std::string_view region;
    const platform::SentenceForm& line;
};

constexpr RegionOption kButtons[] = {
    {0, "Insider", status_line::kInsiderRemoved},
    {1, "Email", status_line::kEmailRemoved},
    {2, "Mobile", status_line::kMobileRemoved},
    {3, "Voice", status_line::kVoiceRemoved},
};

} // namespace

void replaceAll(std::string& text, std::string_view search, std::string_view replacement) {
    if (search.empty())
        return;
    for (size_t at = text.find(search); at != std::string::npos;
         at = text.find(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
}

void commentOut(std::string& text, std::string_view region) {
    replaceAll(text, regionOpening(region), "<!-- ");
    replaceAll(text, regionClosing(region), " -->");
}

void applyUiOptionsTo(std::string& text, const std::array<bool, 9>& ticked,
                      const std::function<void()>& removeContactCard,
                      const std::function<void(const platform::Sentence&)>& addLine) {
    for (const RegionOption& option : kButtons) {
        if (ticked[option.index]) {
            commentOut(text, option.region);
            addLine(option.line);
        }
    }
    if (ticked[4]) {
        removeContactCard();
        addLine(status_line::kContactCardRemoved);
    }
    if (ticked[5]) {
        replaceAll(text, kPluginEdge, kPluginEdgeNone);
        replaceAll(text, kPluginPanel, kPluginPanelNone);
        commentOut(text, "Plugin");
        addLine(status_line::kPluginsRemoved);
    }
    const bool contacts = ticked[6], updates = ticked[7];
    if (contacts) {
        replaceAll(text, kToolbar, kToolbarNone);
        replaceAll(text, kLeft, kLeftNone);
        commentOut(text, "ConTab");
        addLine(status_line::kContactsTabRemoved);
        if (updates) {
            replaceAll(text, kRight, kRightNone);
            commentOut(text, "YUpdate");
            addLine(status_line::kUpdatesTabRemoved);
        }
    } else if (updates) {
        // The Contacts tab stays and takes the whole toolbar; this case reports no line.
        replaceAll(text, kLeft, kLeftWhole);
        replaceAll(text, regionOpening("ConTab"), "");
        replaceAll(text, regionClosing("ConTab"), "");
        replaceAll(text, kRight, kRightNone);
        commentOut(text, "YUpdate");
    }
    if (ticked[8]) {
        commentOut(text, "SysNot");
        addLine(status_line::kNotificationsRemoved);
    }
}

} // namespace skins
