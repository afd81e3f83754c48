#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace skins {

// Just enough of XML to find a skin's elements by id: where each element and each comment begins and
// ends. Checks that tags nest and attributes are quoted; knows nothing of namespaces or entities.
struct XmlElement {
    std::string_view name;
    std::string_view id; // empty when the element has no id
    std::size_t begin;   // at its '<'
    std::size_t end;     // just past its end tag, or past "/>"
    int parent;          // index of the enclosing element; -1 at the top
};

struct XmlRange {
    std::size_t begin;
    std::size_t end;
};

struct XmlScan {
    std::vector<XmlElement> elements; // in document order
    std::vector<XmlRange> comments;   // each from "<!--" to just past "-->"
};

// Nothing when the text is not well-formed as far as this scan looks.
std::optional<XmlScan> scanXml(std::string_view text);

} // namespace skins
