#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the prefix search reads from Wine front ends' settings files: YAML (Bottles, Lutris) through
// yaml-cpp, JSON (Heroic) through nlohmann-json. Each returns false, with `error` saying where and why,
// when the text is not YAML or JSON; what is not there is no error.
namespace platform::wine {

// The `prefix` scalar of a Lutris game's top-level `game` mapping; nothing for a game that does not run
// in Wine (no prefix, a null one, or a game that is no mapping). Of repeated keys the last counts, as
// PyYAML, which writes these files, reads them.
bool lutrisPrefix(std::string_view text, std::optional<std::string>& prefix, std::string& error);

// A top-level scalar of a YAML mapping, as Bottles keeps its custom folder.
bool topLevelScalar(std::string_view text, std::string_view key, std::optional<std::string>& value,
                    std::string& error);

// The string values of `name` keys at any depth of a JSON document, in file order.
bool jsonStringValues(std::string_view text, std::string_view name, std::vector<std::string>& values,
                      std::string& error);

} // namespace platform::wine
