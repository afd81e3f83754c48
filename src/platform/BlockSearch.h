#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Searches a text for a needle sixteen places at a time: each place is first tried on two of the
// needle's characters, its first and the one at `probe` (the caller picks a rare one), and only the
// places that pass both are compared in full.
namespace platform {

inline char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Whether `text` holds `folded` (lower case) at `at`, without regard to ASCII case.
inline bool foldedAt(std::string_view text, std::size_t at, std::string_view folded) {
    if (text.size() < at || text.size() - at < folded.size())
        return false;
    for (std::size_t i = 0; i < folded.size(); ++i)
        if (lowerAscii(text[at + i]) != folded[i])
            return false;
    return true;
}

// Calls `found(at)` for each place the needle is at, in order, until it returns false. With `Fold`, the
// needle is lower case and matched without regard to ASCII case (the probes fold every byte as a letter
// is folded, which lets a few others through to the full comparison).
template <bool Fold, typename Found>
void forEachMatch(std::string_view text, std::string_view needle, std::size_t probe, Found found) {
    const std::size_t n = needle.size();
    if (n == 0 || text.size() < n || probe >= n)
        return;
    const auto matchesAt = [&](std::size_t at) {
        if constexpr (Fold)
            return foldedAt(text, at, needle);
        else
            return text[at] == needle[0] && text[at + probe] == needle[probe] &&
                   std::memcmp(text.data() + at, needle.data(), n) == 0;
    };
    using Block = std::uint8_t __attribute__((vector_size(16)));
    const auto fold = static_cast<std::uint8_t>(Fold ? 0x20 : 0);
    const auto first = static_cast<std::uint8_t>(needle[0] | fold);
    const auto second = static_cast<std::uint8_t>(needle[probe] | fold);
    std::size_t at = 0;
    for (; at + 15 + n <= text.size(); at += 16) {
        Block a, b;
        std::memcpy(&a, text.data() + at, 16);
        std::memcpy(&b, text.data() + at + probe, 16);
        const auto candidates = ((a | fold) == first) & ((b | fold) == second);
        std::uint64_t halves[2];
        std::memcpy(halves, &candidates, 16);
        if ((halves[0] | halves[1]) == 0)
            continue;
        for (std::size_t lane = 0; lane < 16; ++lane)
            if (matchesAt(at + lane) && !found(at + lane))
                return;
    }
    for (; at + n <= text.size(); ++at)
        if (matchesAt(at) && !found(at))
            return;
}

} // namespace platform
