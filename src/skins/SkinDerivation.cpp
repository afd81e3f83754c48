#include "skins/SkinDerivation.h"

#include "skins/FriendListMarks.h"
#include "skins/XmlScan.h"

#include <algorithm>
#include <vector>

namespace skins {

namespace {

constexpr std::string_view kStatusBarLabels[] = {"IMWnd.StatusBarTag", "IMWnd.StatusBar",
                                                 "IMWnd.StatusBarGap", "IMWnd.StatusBarUrl"};

// A marked region runs from the start of its first element to the end of its last, both children of
// the same panel.
struct Region {
    std::string_view name;
    std::string_view firstId;
    std::string_view lastId;
};

// "Insider" spans two elements, from InsiderEdge to InsiderIcon, while "Email" names the same
// element twice because it is the whole region. `firstId` also identifies a removed region during
// recovery.
constexpr Region kRegions[] = {
    {"Insider", "InsiderEdge", "InsiderIcon"},
    {"Email", "Email", "Email"},
    {"Mobile", "GoMobile", "GoMobile"},
    {"Voice", "Voice", "Voice"},
    {"SysNot", "SysNotification", "SysNotification"},
    {"ConTab", "MenuContacts", "BtnContacts"},
    {"YUpdate", "MenuUpdates", "BtnUpdates"},
    {"Plugin", "PluginsArea.Plugin", "PluginsArea.AddPlugins"},
};

// The first region's line is split: its indentation stays alone on a line, and the region follows on
// the next, indented thus.
constexpr std::string_view kFirstRegionIndent = "\t\t\t  ";

size_t count(std::string_view text, std::string_view part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size()))
        ++found;
    return found;
}

std::string_view lineBreak(std::string_view text) {
    // One "\r\n" anywhere is enough to choose that form for the whole text.
    return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

// The one element with this id, if exactly one has it.
const XmlElement* uniqueElement(const XmlScan& scan, std::string_view id) {
    const XmlElement* found = nullptr;
    for (const XmlElement& element : scan.elements) {
        if (element.id != id)
            continue;
        // A second match makes the id ambiguous, so the caller refuses as if it were absent. The
        // returned pointer refers into `scan` and is valid only while that lives.
        if (found)
            return nullptr;
        found = &element;
    }
    return found;
}

// Text inserted before a position; applied from the end so earlier positions stay valid.
struct Insertion {
    size_t at;
    std::string text;
};

std::string withInsertions(std::string_view text, std::vector<Insertion> insertions) {
    // The sort is stable so that insertions at one position keep the order they were added: where
    // an element ends exactly where the next listed one begins, the closing text stays ahead of
    // the opening one.
    std::stable_sort(insertions.begin(), insertions.end(),
                     [](const Insertion& a, const Insertion& b) { return a.at < b.at; });
    std::string result;
    result.reserve(text.size() + 64 * insertions.size());
    size_t from = 0;
    // Offsets refer to the source text, which is not modified. "abcdef" with "X" at 2 and "Y" at 4
    // gives "abXcdYef".
    for (const Insertion& insertion : insertions) {
        result.append(text.substr(from, insertion.at - from));
        result.append(insertion.text);
        from = insertion.at;
    }
    result.append(text.substr(from));
    return result;
}

// An element, or a run of sibling elements, can become the body of one comment only when it holds no
// "--" of its own.
bool commentable(std::string_view text, size_t begin, size_t end) {
    // This also refuses a range that already contains a comment, since XML comments do not nest.
    return text.substr(begin, end - begin).find("--") == std::string_view::npos;
}

// Replaces each comment that `unwrap` recognises as this program's by what it returns.
template <typename Unwrap>
std::optional<std::string> uncomment(std::string_view text, Unwrap unwrap, bool* changed = nullptr) {
    const auto scan = scanXml(text);
    if (!scan)
        return std::nullopt;
    std::string result;
    size_t from = 0;
    for (const XmlRange& comment : scan->comments) {
        const std::string_view body = text.substr(comment.begin + 4, comment.end - comment.begin - 7);
        if (const std::optional<std::string_view> inner = unwrap(body)) {
            result.append(text.substr(from, comment.begin - from));
            result.append(*inner);
            from = comment.end;
            if (changed)
                *changed = true;
        }
    }
    result.append(text.substr(from));
    return result;
}

// The id of the first start tag of a fragment that is whole elements.
std::string_view firstId(std::string_view fragment) {
    const auto scan = scanXml(fragment);
    if (!scan || scan->elements.empty() || scan->elements.front().begin != 0)
        return {};
    return scan->elements.front().id;
}

} // namespace

std::optional<std::string> imWindowWithoutAdvertOf(std::string_view original) {
    const auto scan = scanXml(original);
    if (!scan)
        return std::nullopt;
    std::vector<Insertion> insertions;
    for (std::string_view id : kStatusBarLabels) {
        const XmlElement* label = uniqueElement(*scan, id);
        if (!label || label->name != "label" || !commentable(original, label->begin, label->end))
            return std::nullopt;
        insertions.push_back({label->begin, "<!--"});
        insertions.push_back({label->end, "-->"});
    }
    return withInsertions(original, std::move(insertions));
}

std::optional<std::string> friendListTemplateOf(std::string_view original) {
    for (std::string_view tag : panels::kOriginals)
        if (count(original, tag) != 1)
            return std::nullopt;
    // A text holding what the options write (a marker, an edited panel) already could not be told from
    // the skin edited from it, nor recovered from that.
    for (const panels::Edit& edit : panels::kEdits)
        if (original.find(edit.edited) != std::string_view::npos)
            return std::nullopt;
    for (const Region& region : kRegions)
        if (original.find(regionOpening(region.name)) != std::string_view::npos ||
            original.find(regionClosing(region.name)) != std::string_view::npos)
            return std::nullopt;
    const auto scan = scanXml(original);
    if (!scan)
        return std::nullopt;
    std::vector<Insertion> insertions;
    for (const Region& region : kRegions) {
        const XmlElement* first = uniqueElement(*scan, region.firstId);
        const XmlElement* last = uniqueElement(*scan, region.lastId);
        if (!first || !last || first->parent != last->parent || first->begin > last->begin ||
            !commentable(original, first->begin, last->end))
            return std::nullopt;
        std::string opening = regionOpening(region.name);
        if (&region == &kRegions[0]) {
            const size_t lineStart = original.find_last_of('\n', first->begin) + 1;
            if (original.substr(lineStart, first->begin - lineStart).find_first_not_of(" \t") ==
                std::string_view::npos)
                opening = std::string(lineBreak(original)) + std::string(kFirstRegionIndent) + opening;
        }
        insertions.push_back({first->begin, std::move(opening)});
        insertions.push_back({last->end, regionClosing(region.name)});
    }
    return withInsertions(original, std::move(insertions));
}

std::optional<std::string> recoverImWindow(std::string_view installed) {
    auto original = uncomment(installed, [](std::string_view body) -> std::optional<std::string_view> {
        if (!body.starts_with("<label") || std::find(std::begin(kStatusBarLabels), std::end(kStatusBarLabels),
                                                     firstId(body)) == std::end(kStatusBarLabels))
            return std::nullopt;
        return body;
    });
    if (!original || !imWindowWithoutAdvertOf(*original))
        return std::nullopt;
    return original;
}

std::optional<std::string> recoverFriendList(std::string_view installed) {
    std::string text(installed);
    bool edited = false;
    for (const Region& region : kRegions) {
        for (const std::string& marker : {regionOpening(region.name), regionClosing(region.name)}) {
            if (const size_t at = text.find(marker); at != std::string::npos) {
                text.erase(at, marker.size());
                edited = true;
            }
        }
    }
    // A removed region is "<!-- " + the region + " -->".
    auto original = uncomment(
        text,
        [](std::string_view body) -> std::optional<std::string_view> {
            if (body.size() < 4 || !body.starts_with(" <") || !body.ends_with("> "))
                return std::nullopt;
            const std::string_view inner = body.substr(1, body.size() - 2);
            const std::string_view id = firstId(inner);
            const bool opensRegion = std::any_of(std::begin(kRegions), std::end(kRegions),
                                                 [&](const Region& region) { return region.firstId == id; });
            return opensRegion ? std::optional(inner) : std::nullopt;
        },
        &edited);
    if (!original)
        return std::nullopt;
    if (edited) {
        for (const panels::Edit& edit : panels::kEdits)
            if (original->find(edit.original) == std::string::npos && count(*original, edit.edited) == 1)
                original->replace(original->find(edit.edited), edit.edited.size(), edit.original);
        // The split line before the first region.
        if (const auto scan = scanXml(*original)) {
            if (const XmlElement* first = uniqueElement(*scan, kRegions[0].firstId)) {
                const std::string split = std::string(lineBreak(*original)) + std::string(kFirstRegionIndent);
                if (first->begin >= split.size() &&
                    std::string_view(*original).substr(first->begin - split.size(), split.size()) == split)
                    original->erase(first->begin - split.size(), split.size());
            }
        }
    }
    if (!friendListTemplateOf(*original))
        return std::nullopt;
    return original;
}

std::optional<std::string> recoverContactCard(std::string_view installed, std::string_view emptyCard) {
    if (installed == emptyCard || !scanXml(installed))
        return std::nullopt;
    return std::string(installed);
}

} // namespace skins
