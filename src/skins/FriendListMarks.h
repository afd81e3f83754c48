#pragma once

#include <string>
#include <string_view>

// The fixed strings of the friend-list skin that the UI options edit: the markers around the eight
// regions and the five panels that shrink to nothing.

inline std::string regionOpening(std::string_view region) {
    return "<!-- {" + std::string(region) + "} -->";
}
inline std::string regionClosing(std::string_view region) {
    return "<!-- {/" + std::string(region) + "} -->";
}

namespace panels {
inline constexpr std::string_view Toolbar = "<dockpanel id=\"NewToolbar\" dock=\"top\" width=\"100%\" >";
inline constexpr std::string_view ToolbarNone = "<dockpanel id=\"NewToolbar\" dock=\"top\" width=\"0\" >";
inline constexpr std::string_view Left = "<dockpanel id=\"NewToolbarLeft\" dock=\"left\" width=\"50%\" >";
inline constexpr std::string_view LeftNone = "<dockpanel id=\"NewToolbarLeft\" dock=\"left\" width=\"0\" >";
inline constexpr std::string_view LeftWhole =
    "<dockpanel id=\"NewToolbarLeft\" dock=\"left\" width=\"100%\" >";
inline constexpr std::string_view Right = "<dockpanel id=\"NewToolbarRight\" dock=\"right\" width=\"51%\" >";
inline constexpr std::string_view RightNone =
    "<dockpanel id=\"NewToolbarRight\" dock=\"right\" width=\"0\" >";
inline constexpr std::string_view PluginEdge =
    "<dockpanel id=\"BottomPluginEdge\" dock=\"bottom\" height=\"7\" width=\"100%\" "
    "imagefile=\"BottomPluginEdge.png\" resizemargin=\"7,0,7,0\" />";
inline constexpr std::string_view PluginEdgeNone =
    "<dockpanel id=\"BottomPluginEdge\" dock=\"bottom\" height=\"0\" width=\"0\" "
    "imagefile=\"BottomPluginEdge.png\" resizemargin=\"0,0,0,0\" />";
inline constexpr std::string_view PluginPanel =
    "<dockpanel id=\"PluginPanel\" dock=\"bottom\" imagefile=\"PluginPanel.png\" "
    "width=\"100%\" resizemargin=\"5,5,5,5\" margin=\"5,3,5,0\" spacersize=\"5\" >";
inline constexpr std::string_view PluginPanelNone =
    "<dockpanel id=\"PluginPanel\" dock=\"bottom\" imagefile=\"PluginPanel.png\" "
    "width=\"0\" resizemargin=\"0,0,0,0\" margin=\"0,0,0,0\" spacersize=\"0\" >";

// Each edited form with the messenger's own form it replaced.
struct Edit {
    std::string_view edited;
    std::string_view original;
};
inline constexpr Edit Edits[] = {
    {ToolbarNone, Toolbar},
    {LeftNone, Left},
    {LeftWhole, Left},
    {RightNone, Right},
    {PluginEdgeNone, PluginEdge},
    {PluginPanelNone, PluginPanel},
};
inline constexpr std::string_view Originals[] = {Toolbar, Left, Right, PluginEdge, PluginPanel};
} // namespace panels
