#include "platform/wine/KeyValues.h"

#include <algorithm>
#include <cctype>

namespace platform::wine {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t';
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return (x >= 'A' && x <= 'Z' ? x | 0x20 : x) == (y >= 'A' && y <= 'Z' ? y | 0x20 : y);
    });
}

} // namespace

bool KeyValues::fail(std::string_view what) {
    m_error = "line " + std::to_string(m_line) + ": " + std::string(what);
    return false;
}

KeyValues::Token KeyValues::next(std::string& text) {
    text.clear();
    for (;;) {
        while (m_pos < m_text.size() &&
               (isSpace(m_text[m_pos]) || m_text[m_pos] == '\n' || m_text[m_pos] == '\r'))
            m_line += m_text[m_pos++] == '\n';
        if (m_pos >= m_text.size())
            return Token::End;
        if (m_text.substr(m_pos, 2) == "//") {
            m_pos = std::min(m_text.find('\n', m_pos), m_text.size());
            continue;
        }
        if (m_text[m_pos] == '[') {
            m_pos = std::min(m_text.find(']', m_pos), m_text.size() - 1) + 1;
            continue;
        }
        break;
    }
    const char c = m_text[m_pos++];
    if (c == '{')
        return Token::Open;
    if (c == '}')
        return Token::Close;
    if (c != '"') {
        text += c;
        while (m_pos < m_text.size() && !std::isspace(static_cast<unsigned char>(m_text[m_pos])) &&
               m_text[m_pos] != '"' && m_text[m_pos] != '{' && m_text[m_pos] != '}')
            text += m_text[m_pos++];
        return Token::Text;
    }
    while (m_pos < m_text.size() && m_text[m_pos] != '"') {
        char d = m_text[m_pos++];
        m_line += d == '\n';
        if (d == '\\' && m_pos < m_text.size()) {
            const char escaped = m_text[m_pos];
            if (escaped == '\\' || escaped == '"' || escaped == 'n' || escaped == 't') {
                d = escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
                ++m_pos;
            }
        }
        text += d;
    }
    if (m_pos >= m_text.size()) {
        fail("a quoted text is never closed");
        return Token::Broken;
    }
    ++m_pos;
    return Token::Text;
}

bool KeyValues::block(std::vector<Node>& into, int depth) {
    for (;;) {
        Node node;
        switch (next(node.key)) {
        case Token::End:
            return depth == 0 || fail("a block is never closed");
        case Token::Close:
            if (depth == 0)
                return fail("a closing brace has no block");
            return true;
        case Token::Open:
            return fail("a block has no name");
        case Token::Broken:
            return false;
        case Token::Text:
            break;
        }
        switch (next(node.value)) {
        case Token::Text:
            break;
        case Token::Open:
            if (depth + 1 >= kMaxDepth)
                return fail("the blocks are nested too deeply");
            node.block = true;
            if (!block(node.children, depth + 1))
                return false;
            break;
        case Token::Broken:
            return false;
        default:
            return fail("\"" + node.key + "\" has no value");
        }
        into.push_back(std::move(node));
    }
}

std::vector<std::string> steamLibraries(const std::vector<KeyValues::Node>& top) {
    std::vector<std::string> libraries;
    for (const KeyValues::Node& list : top) {
        if (!list.block || !equalsIgnoringAsciiCase(list.key, "libraryfolders"))
            continue;
        for (const KeyValues::Node& entry : list.children) {
            if (entry.key.empty() || entry.key.find_first_not_of("0123456789") != std::string::npos)
                continue;
            if (!entry.block) {
                libraries.push_back(entry.value);
                continue;
            }
            for (const KeyValues::Node& field : entry.children)
                if (!field.block && equalsIgnoringAsciiCase(field.key, "path"))
                    libraries.push_back(field.value);
        }
    }
    return libraries;
}

} // namespace platform::wine
