#pragma once

#include <string>
#include <string_view>

// The fixed strings of the friend-list skin that the UI options edit: the markers around the eight
// regions and the five panels that shrink to nothing.

namespace skins {

inline std::string regionOpening(std::string_view region) {
    return "<!-- {" + std::string(region) + "} -->";
}
inline std::string regionClosing(std::string_view region) {
    return "<!-- {/" + std::string(region) + "} -->";
}

namespace panels {
inline constexpr std::string_view kToolbar = "<dockpanel id=\"NewToolbar\" dock=\"top\" width=\"100%\" >";
inline constexpr std::string_view kToolbarNone = "<dockpanel id=\"NewToolbar\" dock=\"top\" width=\"0\" >";
inline constexpr std::string_view kLeft = "<dockpanel id=\"NewToolbarLeft\" dock=\"left\" width=\"50%\" >";
inline constexpr std::string_view kLeftNone = "<dockpanel id=\"NewToolbarLeft\" dock=\"left\" width=\"0\" >";
inline constexpr std::string_view kLeftWhole =
    "<dockpanel id=\"NewToolbarLeft\" dock=\"left\" width=\"100%\" >";
inline constexpr std::string_view kRight = "<dockpanel id=\"NewToolbarRight\" dock=\"right\" width=\"51%\" >";
inline constexpr std::string_view kRightNone =
    "<dockpanel id=\"NewToolbarRight\" dock=\"right\" width=\"0\" >";
inline constexpr std::string_view kPluginEdge =
    "<dockpanel id=\"BottomPluginEdge\" dock=\"bottom\" height=\"7\" width=\"100%\" "
    "imagefile=\"BottomPluginEdge.png\" resizemargin=\"7,0,7,0\" />";
inline constexpr std::string_view kPluginEdgeNone =
    "<dockpanel id=\"BottomPluginEdge\" dock=\"bottom\" height=\"0\" width=\"0\" "
    "imagefile=\"BottomPluginEdge.png\" resizemargin=\"0,0,0,0\" />";
inline constexpr std::string_view kPluginPanel =
    "<dockpanel id=\"PluginPanel\" dock=\"bottom\" imagefile=\"PluginPanel.png\" "
    "width=\"100%\" resizemargin=\"5,5,5,5\" margin=\"5,3,5,0\" spacersize=\"5\" >";
inline constexpr std::string_view kPluginPanelNone =
    "<dockpanel id=\"PluginPanel\" dock=\"bottom\" imagefile=\"PluginPanel.png\" "
    "width=\"0\" resizemargin=\"0,0,0,0\" margin=\"0,0,0,0\" spacersize=\"0\" >";

// Each edited form with the messenger's own form it replaced.
struct Edit {
    std::string_view edited;
    std::string_view original;
};
inline constexpr Edit kEdits[] = {
    {kToolbarNone, kToolbar},
    {kLeftNone, kLeft},
    {kLeftWhole, kLeft},
    {kRightNone, kRight},
    {kPluginEdgeNone, kPluginEdge},
    {kPluginPanelNone, kPluginPanel},
};
inline constexpr std::string_view kOriginals[] = {kToolbar, kLeft, kRight, kPluginEdge, kPluginPanel};
} // namespace panels

} // namespace skins
