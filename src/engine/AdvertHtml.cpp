// The HTML replacement file: an empty page in the background colour the user chose.
#include "engine/AdvertHtml.h"
#include "engine/PatchTable.h"

#include <cstdio>

namespace engine {

namespace {
constexpr std::string_view kTemplate =
    "<html><body bgcolor=\"%bg%\" style=\"overflow: hidden;\"></body></html>";
constexpr std::string_view kPlaceholder = "%bg%";
} // namespace

std::string colorToHtml(ColorRef color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color & 0xFF, (color >> 8) & 0xFF,
                  (color >> 16) & 0xFF);
    return text;
}

std::string advertPageHtml(ColorRef color) {
    std::string page(kTemplate);
    for (size_t at = page.find(kPlaceholder); at != std::string::npos; at = page.find(kPlaceholder, at))
        page.replace(at, kPlaceholder.size(), colorToHtml(color));
    return page;
}

void writeReplacementFile(platform::Platform& system, ColorRef color) {
    const std::string page = advertPageHtml(color) + "\r\n"; // ASCII, so the same in every ANSI code page
    system.writeFile(kHtmlReplacementPath,
                     std::span(reinterpret_cast<const std::uint8_t*>(page.data()), page.size()));
}

} // namespace engine
