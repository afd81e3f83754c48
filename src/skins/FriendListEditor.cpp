#include "skins/FriendListEditor.h"
#include "skins/FriendListMarks.h"

#include "engine/StatusLines.h"

namespace {

using namespace panels;

// The options that only comment out one region.
struct RegionOption {
    int index;
    std::string_view region;
    const SentenceForm& line;
};

constexpr RegionOption kButtons[] = {
    {0, "Insider", status_line::kInsiderRemoved},
    {1, "Email", status_line::kEmailRemoved},
    {2, "Mobile", status_line::kMobileRemoved},
    {3, "Voice", status_line::kVoiceRemoved},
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
    ReplaceAll(text, RegionOpening(region), "<!-- ");
    ReplaceAll(text, RegionClosing(region), " -->");
}

void ApplyUiOptions(std::string& text, const std::array<bool, 9>& ticked,
                    const std::function<void()>& removeContactCard,
                    const std::function<void(const Sentence&)>& addLine) {
    for (const RegionOption& option : kButtons) {
        if (ticked[option.index]) {
            CommentOut(text, option.region);
            addLine(option.line);
        }
    }
    if (ticked[4]) {
        removeContactCard();
        addLine(status_line::kContactCardRemoved);
    }
    if (ticked[5]) {
        ReplaceAll(text, PluginEdge, PluginEdgeNone);
        ReplaceAll(text, PluginPanel, PluginPanelNone);
        CommentOut(text, "Plugin");
        addLine(status_line::kPluginsRemoved);
    }
    const bool contacts = ticked[6], updates = ticked[7];
    if (contacts) {
        ReplaceAll(text, Toolbar, ToolbarNone);
        ReplaceAll(text, Left, LeftNone);
        CommentOut(text, "ConTab");
        addLine(status_line::kContactsTabRemoved);
        if (updates) {
            ReplaceAll(text, Right, RightNone);
            CommentOut(text, "YUpdate");
            addLine(status_line::kUpdatesTabRemoved);
        }
    } else if (updates) {
        // The Contacts tab stays and takes the whole toolbar; this case reports no line.
        ReplaceAll(text, Left, LeftWhole);
        ReplaceAll(text, RegionOpening("ConTab"), "");
        ReplaceAll(text, RegionClosing("ConTab"), "");
        ReplaceAll(text, Right, RightNone);
        CommentOut(text, "YUpdate");
    }
    if (ticked[8]) {
        CommentOut(text, "SysNot");
        addLine(status_line::kNotificationsRemoved);
    }
}
