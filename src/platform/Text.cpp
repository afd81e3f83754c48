/*
 * Converts between UTF-8 and UTF-16 and folds case for comparing names. The conversions report no
 * errors, while utf8SequenceLength is the strict test of a sequence. Folding a UTF-8 string goes
 * through UTF-16 and the table of runs, unless it is pure ASCII, and equalsIgnoringCase compares
 * two folded copies.
 */
#include "platform/Text.h"

#include <algorithm>
#include <iterator>

namespace platform {

// The text must not be empty: its first byte is read before its size is looked at.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    // Four leads narrow this range. E0 starts at A0 and F0 at 90, since lower values are overlong;
    // ED stops at 9F, before the surrogates (ED A0 80 would be D800); F4 stops at 8F, the end of
    // U+10FFFF.
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test stands first, so the second byte is read only when it is there.
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    return length;
}

std::u16string utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        char32_t cp = lead;
        size_t length = 1;
        if (lead >= 0xF0 && lead < 0xF8)
            cp = lead & 0x07, length = 4;
        else if (lead >= 0xE0)
            cp = lead & 0x0F, length = 3;
        else if (lead >= 0xC0)
            cp = lead & 0x1F, length = 2;
        // A length still 1 with a lead of 0x80 or more means a continuation byte with no lead
        // before it.
        bool valid = length == 1 ? lead < 0x80 : i + length <= text.size();
        // Each further byte adds six bits: C3 A9 starts with 3 and becomes 3 * 64 + 0x29 = 0xE9.
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!valid) {
            // A stray byte stands for itself (Latin-1), so no input is lost.
            out.push_back(lead);
            // Only the lead is used up, and the bytes after it are decoded afresh: C3 41 gives
            // U+00C3, then "A".
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper ten bits are 0x3D and lower ten 0x200: the pair
            // D83D DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += length;
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // A surrogate without its partner is not joined and takes the three-byte form below.
        // utf8SequenceLength refuses that form, but utf8ToUtf16 turns it back into the same unit.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

namespace {

// Runs of code points that fold alike: every `stride`-th one from `first` to `last` moves by `delta`.
struct FoldRun {
    char16_t first, last;
    int delta;
    unsigned stride;
};

// The runs must be in ascending order and must not overlap, because foldCase finds them by binary
// search.
constexpr FoldRun kFoldRuns[] = {
#include "platform/CaseFoldTable.inc"
};

} // namespace

char16_t foldCase(char16_t c) {
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
    // Finds the first run that ends at or after the unit, the only one that can contain it.
    const FoldRun* run = std::lower_bound(std::begin(kFoldRuns), std::end(kFoldRuns), c,
                                          [](const FoldRun& r, char16_t unit) { return r.last < unit; });
    // The stride skips units between those that fold. In a run from 0x100 with stride 2 and delta
    // 1, 0x100 becomes 0x101, while 0x101 is off the stride and stays.
    if (run == std::end(kFoldRuns) || c < run->first || (c - run->first) % run->stride != 0)
        return c;
    return static_cast<char16_t>(c + run->delta);
}

std::string foldCase(std::string_view utf8) {
    bool ascii = true;
    for (char c : utf8)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // ASCII needs no conversion or table, and gives the same result as the longer way.
    if (ascii) {
        std::string out(utf8);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c + 32);
        return out;
    }
    std::u16string wide = utf8ToUtf16(utf8);
    for (char16_t& c : wide)
        c = foldCase(c);
    return utf16ToUtf8(wide);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return foldCase(a) == foldCase(b);
}

} // namespace platform
