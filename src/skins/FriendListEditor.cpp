#include "skins/FriendListEditor.h"

namespace {

constexpr std::string_view kToolbar = "<dockpanel id=\"NewToolbar\" dock=\"top\" width=\"100%\" >";
constexpr std::string_view kToolbarNone = "<dockpanel id=\"NewToolbar\" dock=\"top\" width=\"0\" >";
constexpr std::string_view kLeft = "<dockpanel id=\"NewToolbarLeft\" dock=\"left\" width=\"50%\" >";
constexpr std::string_view kLeftNone = "<dockpanel id=\"NewToolbarLeft\" dock=\"left\" width=\"0\" >";
constexpr std::string_view kLeftWhole = "<dockpanel id=\"NewToolbarLeft\" dock=\"left\" width=\"100%\" >";
constexpr std::string_view kRight = "<dockpanel id=\"NewToolbarRight\" dock=\"right\" width=\"51%\" >";
constexpr std::string_view kRightNone = "<dockpanel id=\"NewToolbarRight\" dock=\"right\" width=\"0\" >";
constexpr std::string_view kPluginEdge =
    "<dockpanel id=\"BottomPluginEdge\" dock=\"bottom\" height=\"7\" width=\"100%\" "
    "imagefile=\"BottomPluginEdge.png\" resizemargin=\"7,0,7,0\" />";
constexpr std::string_view kPluginEdgeNone =
    "<dockpanel id=\"BottomPluginEdge\" dock=\"bottom\" height=\"0\" width=\"0\" "
    "imagefile=\"BottomPluginEdge.png\" resizemargin=\"0,0,0,0\" />";
constexpr std::string_view kPluginPanel =
    "<dockpanel id=\"PluginPanel\" dock=\"bottom\" imagefile=\"PluginPanel.png\" "
    "width=\"100%\" resizemargin=\"5,5,5,5\" margin=\"5,3,5,0\" spacersize=\"5\" >";
constexpr std::string_view kPluginPanelNone =
    "<dockpanel id=\"PluginPanel\" dock=\"bottom\" imagefile=\"PluginPanel.png\" "
    "width=\"0\" resizemargin=\"0,0,0,0\" margin=\"0,0,0,0\" spacersize=\"0\" >";

std::string opening(std::string_view region) {
    return "<!-- {" + std::string(region) + "} -->";
}
std::string closing(std::string_view region) {
    return "<!-- {/" + std::string(region) + "} -->";
}

// The options that only comment out one region.
struct RegionOption {
    int index;
    std::string_view region;
    std::string_view line;
};

constexpr RegionOption kButtons[] = {
    {0, "Insider", "Insider Button: Successfully Removed"},
    {1, "Email", "Email Button: Successfully Removed"},
    {2, "Mobile", "Mobile Button: Successfully Removed"},
    {3, "Voice", "Voice Button: Successfully Removed"},
};

} // namespace

void ReplaceAll(std::string& text, std::string_view search, std::string_view replacement) {
    if (search.empty())
        return;
    for (size_t at = text.find(search); at != std::string::npos;
         at = text.find(search, at + replacement.size()))
        text.replace(at, search.size(), replacement);
}

void CommentOut(std::string& text, std::string_view region) {
    ReplaceAll(text, opening(region), "<!-- ");
    ReplaceAll(text, closing(region), " -->");
}

void ApplyUiOptions(std::string& text, const std::array<bool, 9>& ticked,
                    const std::function<void()>& removeContactCard,
                    const std::function<void(std::string_view)>& addLine) {
    for (const RegionOption& option : kButtons) {
        if (ticked[option.index]) {
            CommentOut(text, option.region);
            addLine(option.line);
        }
    }
    if (ticked[4]) {
        removeContactCard();
        addLine("Contact Card: Successfully Removed");
    }
    if (ticked[5]) {
        ReplaceAll(text, kPluginEdge, kPluginEdgeNone);
        ReplaceAll(text, kPluginPanel, kPluginPanelNone);
        CommentOut(text, "Plugin");
        addLine("Plugins Toolbar: Successfully Removed");
    }
    const bool contacts = ticked[6], updates = ticked[7];
    if (contacts) {
        ReplaceAll(text, kToolbar, kToolbarNone);
        ReplaceAll(text, kLeft, kLeftNone);
        CommentOut(text, "ConTab");
        addLine("Contacts Tab: Successfully Removed");
        if (updates) {
            ReplaceAll(text, kRight, kRightNone);
            CommentOut(text, "YUpdate");
            addLine("YUpdates Tab: Successfully Removed");
        }
    } else if (updates) {
        // The Contacts tab stays and takes the whole toolbar; this case reports no line.
        ReplaceAll(text, kLeft, kLeftWhole);
        ReplaceAll(text, opening("ConTab"), "");
        ReplaceAll(text, closing("ConTab"), "");
        ReplaceAll(text, kRight, kRightNone);
        CommentOut(text, "YUpdate");
    }
    if (ticked[8]) {
        CommentOut(text, "SysNot");
        addLine("System Notifications: Successfully Removed");
    }
}
