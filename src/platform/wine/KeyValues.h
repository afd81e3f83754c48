#pragma once

#include <string>
#include <string_view>
#include <vector>

// Valve's KeyValues text, as Steam writes libraryfolders.vdf. No Debian library reads it, so it is read
// here: quoted or bare tokens, braces, // comments and [$PLATFORM] conditions, which are passed over.
namespace platform::wine {

class KeyValues {
public:
    struct Node {
        std::string key;
        std::string value;
        std::vector<Node> children;
        bool block = false;
    };

    explicit KeyValues(std::string_view text) : m_text(text) {}

    // False, with error() saying where and why, when the text is not KeyValues.
    bool read(std::vector<Node>& top) { return block(top, 0); }
    const std::string& error() const { return m_error; }

private:
    enum class Token { Text, Open, Close, End, Broken };
    static constexpr int kMaxDepth = 64; // Steam's own files go four deep

    bool fail(std::string_view what);
    Token next(std::string& text);
    bool block(std::vector<Node>& into, int depth);

    std::string_view m_text;
    std::size_t m_pos = 0;
    std::size_t m_line = 1;
    std::string m_error;
};

// The libraries that libraryfolders.vdf lists: numbered blocks with a "path" value, or, in the
// older form, numbered values that are the paths themselves.
std::vector<std::string> steamLibraries(const std::vector<KeyValues::Node>& top);

} // namespace platform::wine
