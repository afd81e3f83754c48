/*
 * Splits a fuzz input into run settings and parser text, and tests whether a text is strict JSON.
 * Reader hands out bytes from the front, and rest() gives whatever they left, so settings have to
 * be taken first. JsonCheck is a recursive-descent recogniser that builds no values: its methods
 * share one cursor, move it past what they accept, and pass the first failure straight up to
 * valid(). Both work on views of the caller's bytes, which must outlive them.
 */
#pragma once

#include "platform/Text.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// What the fuzz targets share: the abort that libFuzzer records as a finding, and ways to cut an input.

// Aborts with the broken invariant's text, so the reproducer libFuzzer writes comes with its reason.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition);           \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

namespace fuzz {

// Copies nothing, and keeps zero bytes inside the input because the length is explicit.
inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The input's leading bytes as settings for a run; zero once the input is used up.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    // The position never passes m_size, which keeps the subtraction in rest() from wrapping.
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // Low byte first: 0x34 then 0x12 gives 0x1234, and a lone 0x34 gives 0x0034. The low byte is
    // read in its own statement because the operands of | have no fixed order of evaluation.
    std::uint16_t word() {
        const std::uint8_t low = byte();
        return std::uint16_t(low | byte() << 8);
    }
    // What is left: the part the parser under test gets.
    std::string_view rest() const { return text(m_data + m_at, m_size - m_at); }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Strict JSON (RFC 8259) with well-formed UTF-8 in its strings: what a script's parser accepts.
class JsonCheck {
public:
    static bool valid(std::string_view text) {
        JsonCheck check(text);
        check.blanks();
        if (!check.value(0))
            return false;
        check.blanks();
        // Anything after the value is refused, so "1 2" fails although "1" alone is valid.
        return check.m_at == text.size();
    }

private:
    explicit JsonCheck(std::string_view text) : m_text(text) {}

    bool more() const { return m_at < m_text.size(); }
    // The zero returned at the end starts no token, so callers can peek without asking more()
    // first.
    char peek() const { return more() ? m_text[m_at] : '\0'; }
    void blanks() {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++m_at;
    }
    // Leaves the cursor alone on a mismatch, which lets callers try an optional token and carry
    // on. The cursor must not be past the end, as substr throws there.
    bool literal(std::string_view word) {
        if (m_text.substr(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }
    bool digits() {
        const std::size_t from = m_at;
        while (more() && peek() >= '0' && peek() <= '9')
            ++m_at;
        return m_at > from;
    }
    // The minus sign is optional, so its result is ignored. A leading zero stands alone: "012" is
    // accepted up to the 0, and the caller then refuses the "12" left over. A point or an exponent
    // needs at least one digit after it, so "1." and "1e+" fail.
    bool number() {
        literal("-");
        if (!literal("0") && !(peek() >= '1' && peek() <= '9' && digits()))
            return false;
        if (literal(".") && !digits())
            return false;
        if (peek() == 'e' || peek() == 'E') {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            return digits();
        }
        return true;
    }
    bool string() {
        if (!literal("\""))
            return false;
        while (more()) {
            // Unsigned, so that bytes from 0x80 up are not negative and mistaken for control
            // characters below.
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++m_at;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                ++m_at;
                // After a backslash that ends the text this is zero, which is no valid escape, so
                // the method returns before the cursor, now past the end, is used again.
                const char e = peek();
                ++m_at;
                if (e == 'u') {
                    // Only the four hex digits are checked, not the code they form, so an unpaired
                    // surrogate escape passes.
                    for (int i = 0; i < 4; ++i, ++m_at)
                        if (!std::isxdigit(static_cast<unsigned char>(peek())))
                            return false;
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
                continue;
            }
            // Zero marks a malformed sequence; any other length carries the cursor over the whole
            // character.
            const std::size_t length = platform::utf8SequenceLength(m_text.substr(m_at));
            if (length == 0)
                return false;
            m_at += length;
        }
        return false;
    }
    // Expects the opening bracket to be consumed already. The closing one is accepted at once for
    // an empty list, but after a comma an item must follow, so "[1,]" fails.
    template <typename Item> bool sequence(char close, Item item) {
        blanks();
        if (literal(std::string_view(&close, 1)))
            return true;
        for (;;) {
            blanks();
            if (!item())
                return false;
            blanks();
            if (literal(std::string_view(&close, 1)))
                return true;
            if (!literal(","))
                return false;
        }
    }
    bool value(int depth) {
        // Bounds the recursion, so a deeply nested input cannot exhaust the stack. The outermost
        // value has depth 0: 65 nested empty arrays pass, and a 66th level is refused.
        if (depth > 64)
            return false;
        switch (peek()) {
        case '{':
            ++m_at;
            return sequence('}', [&] {
                // A member is a string key, a colon and a value; keys are not compared, so
                // duplicates pass.
                if (!string())
                    return false;
                blanks();
                if (!literal(":"))
                    return false;
                blanks();
                return value(depth + 1);
            });
        case '[':
            ++m_at;
            return sequence(']', [&] { return value(depth + 1); });
        case '"':
            return string();
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            // Also takes the end of the text and any stray character, which number() refuses for
            // want of a digit.
            return number();
        }
    }

    std::string_view m_text;
    std::size_t m_at = 0;
};

} // namespace fuzz
