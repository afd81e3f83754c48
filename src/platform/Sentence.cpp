#include "platform/Sentence.h"

namespace platform {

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

std::string Sentence::english() const {
    std::vector<std::string> values;
    values.reserve(m_values.size());
    for (const Value& value : m_values)
        values.push_back(value.english());
    return fillIn(m_form->english, values);
}

std::string Sentence::Value::english() const {
    return m_sentence ? m_sentence->english() : m_text;
}

namespace {
// %1: the items before the last, already joined, %2: the last.
constexpr SentenceForm kListOfTwo = QUELLIX_SENTENCE("Sentence", "%1, %2", "list");
} // namespace

Sentence::Value listOf(std::vector<Sentence::Value> items) {
    if (items.empty())
        return std::string();
    Sentence::Value joined = std::move(items.front());
    for (std::size_t i = 1; i < items.size(); ++i)
        joined = Sentence(kListOfTwo, {std::move(joined), std::move(items[i])});
    return joined;
}

} // namespace platform
