#include "platform/Sentence.h"

std::string Sentence::fillIn(std::string_view form, const std::vector<std::string>& values) {
    std::string text;
    text.reserve(form.size());
    for (std::size_t at = 0; at < form.size(); ++at) {
        const char c = form[at];
        if (c == '%' && at + 1 < form.size() && form[at + 1] >= '1' && form[at + 1] <= '9') {
            const std::size_t index = std::size_t(form[at + 1] - '1');
            if (index < values.size()) {
                text += values[index];
                ++at;
                continue;
            }
        }
        text += c;
    }
    return text;
}
