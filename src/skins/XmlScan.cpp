#include "skins/XmlScan.h"

namespace skins {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isNameEnd(char c) {
    return isSpace(c) || c == '/' || c == '>' || c == '=';
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}

    // Gives its result away by move at the end, so a scanner runs once. In <a><b/></a> element a
    // spans 0 to 11, and b spans 3 to 7 with parent 0.
    std::optional<XmlScan> run() {
        std::vector<int> open;
        // Every branch must move the position past this '<', or the loop would find the same one
        // again. Text between tags is skipped unchecked.
        for (size_t at = m_text.find('<'); at != std::string_view::npos; at = m_text.find('<', m_at)) {
            m_at = at;
            if (m_text.substr(at, 4) == "<!--") {
                // The search starts after the four opening characters, so the dashes of "<!-->"
                // cannot also serve as its end.
                if (!skipPast("-->", at + 4))
                    return std::nullopt;
                m_scan.comments.push_back({at, m_at});
            } else if (m_text.substr(at, 9) == "<![CDATA[") {
                if (open.empty() || !skipPast("]]>", at + 9))
                    return std::nullopt;
            } else if (m_text.substr(at, 2) == "<?") {
                if (!skipPast("?>", at + 2))
                    return std::nullopt;
            } else if (m_text.substr(at, 2) == "<!") {
                if (!skipPast(">", at + 2))
                    return std::nullopt;
            } else if (m_text.substr(at, 2) == "</") {
                m_at = at + 2;
                const std::string_view name = readName();
                skipSpaces();
                // The empty test must come first, since a stray end tag leaves no open element to
                // compare with.
                if (open.empty() || name != m_scan.elements[open.back()].name || !expect('>'))
                    return std::nullopt;
                m_scan.elements[open.back()].end = m_at;
                open.pop_back();
            } else if (!startTag(open)) {
                return std::nullopt;
            }
        }
        if (!open.empty())
            return std::nullopt;
        return std::move(m_scan);
    }

private:
    bool skipPast(std::string_view end, size_t from) {
        const size_t found = m_text.find(end, from);
        if (found == std::string_view::npos)
            return false;
        m_at = found + end.size();
        return true;
    }

    std::string_view readName() {
        const size_t begin = m_at;
        while (m_at < m_text.size() && !isNameEnd(m_text[m_at]))
            ++m_at;
        return m_text.substr(begin, m_at - begin);
    }

    void skipSpaces() {
        while (m_at < m_text.size() && isSpace(m_text[m_at]))
            ++m_at;
    }

    bool expect(char c) {
        if (m_at >= m_text.size() || m_text[m_at] != c)
            return false;
        ++m_at;
        return true;
    }

    // Stores the element before its children, which keeps the list in document order. The end
    // stays 0 until the end tag is met, while a self-closing element gets its end here and never
    // goes on the stack.
    bool startTag(std::vector<int>& open) {
        XmlElement element{};
        element.begin = m_at;
        element.parent = open.empty() ? -1 : open.back();
        ++m_at;
        element.name = readName();
        if (element.name.empty())
            return false;
        for (;;) {
            skipSpaces();
            if (m_at >= m_text.size())
                return false;
            if (m_text[m_at] == '>') {
                ++m_at;
                open.push_back(static_cast<int>(m_scan.elements.size()));
                m_scan.elements.push_back(element);
                return true;
            }
            if (m_text.substr(m_at, 2) == "/>") {
                m_at += 2;
                element.end = m_at;
                m_scan.elements.push_back(element);
                return true;
            }
            const std::string_view attribute = readName();
            skipSpaces();
            // An empty name means a stray '/', '=' or similar; refusing it also keeps the loop
            // from standing still.
            if (attribute.empty() || !expect('='))
                return false;
            skipSpaces();
            if (m_at >= m_text.size() || (m_text[m_at] != '"' && m_text[m_at] != '\''))
                return false;
            const char quote = m_text[m_at++];
            // Jumping to the matching quote lets a value hold '>' or the other kind of quote
            // without ending the tag.
            const size_t close = m_text.find(quote, m_at);
            if (close == std::string_view::npos)
                return false;
            const std::string_view value = m_text.substr(m_at, close - m_at);
            if (value.find('<') != std::string_view::npos)
                return false;
            if (attribute == "id")
                element.id = value;
            m_at = close + 1;
        }
    }

    std::string_view m_text;
    size_t m_at = 0;
    XmlScan m_scan;
};

} // namespace

std::optional<XmlScan> scanXml(std::string_view text) {
    return Scanner(text).run();
}

} // namespace skins
