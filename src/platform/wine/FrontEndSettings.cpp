#include "platform/wine/FrontEndSettings.h"

#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>

namespace platform::wine {
namespace {

// The file's one document, or, with `error` set, nothing.
std::optional<YAML::Node> yamlDocument(std::string_view text, std::string& error) {
    try {
        return YAML::Load(std::string(text));
    } catch (const YAML::Exception& failure) {
        error = failure.mark.is_null() ? failure.msg
                                       : "line " + std::to_string(failure.mark.line + 1) + ": " + failure.msg;
        return std::nullopt;
    }
}

// The value of the last `key` of a mapping (PyYAML keeps the last of repeated keys); a null node when
// there is none.
YAML::Node lastValue(const YAML::Node& mapping, std::string_view key) {
    YAML::Node found;
    if (!mapping.IsMap())
        return found;
    for (const auto& entry : mapping)
        if (entry.first.IsScalar() && entry.first.Scalar() == key)
            found.reset(entry.second);
    return found;
}

std::optional<std::string> scalar(const YAML::Node& node) {
    if (!node.IsDefined() || !node.IsScalar())
        return std::nullopt; // a null ("~"), a list or a mapping names no folder
    return node.Scalar();
}

// Depth first, in file order, without recursion: a file may nest as deeply as it likes.
void collect(const nlohmann::ordered_json& document, std::string_view name,
             std::vector<std::string>& values) {
    struct Pending {
        const nlohmann::ordered_json* value;
        bool named; // the value of a `name` key
    };
    std::vector<Pending> pending{{&document, false}};
    while (!pending.empty()) {
        const Pending next = pending.back();
        pending.pop_back();
        if (next.named && next.value->is_string())
            values.push_back(next.value->get<std::string>());
        const std::size_t first = pending.size();
        if (next.value->is_object()) {
            for (const auto& [key, member] : next.value->items())
                pending.push_back({&member, key == name});
        } else if (next.value->is_array()) {
            for (const auto& element : *next.value)
                pending.push_back({&element, false});
        }
        std::reverse(pending.begin() + static_cast<long>(first), pending.end());
    }
}

} // namespace

bool lutrisPrefix(std::string_view text, std::optional<std::string>& prefix, std::string& error) {
    const auto document = yamlDocument(text, error);
    if (!document)
        return false;
    prefix = scalar(lastValue(lastValue(*document, "game"), "prefix"));
    return true;
}

bool topLevelScalar(std::string_view text, std::string_view key, std::optional<std::string>& value,
                    std::string& error) {
    const auto document = yamlDocument(text, error);
    if (!document)
        return false;
    value = scalar(lastValue(*document, key));
    return true;
}

bool jsonStringValues(std::string_view text, std::string_view name, std::vector<std::string>& values,
                      std::string& error) {
    nlohmann::ordered_json document;
    try {
        document = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& failure) {
        // The parser's account of where and why, without the file's text it quotes.
        std::string why = failure.what();
        if (const auto at = why.find("parse error at "); at != std::string::npos)
            why.erase(0, at + 15);
        if (const auto read = why.find("; last read"); read != std::string::npos)
            why.erase(read);
        error = why;
        return false;
    }
    collect(document, name, values);
    return true;
}

} // namespace platform::wine
