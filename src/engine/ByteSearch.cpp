#include "engine/ByteSearch.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

constexpr std::size_t kChunk = 256 * 1024;

const std::uint8_t* search(const std::uint8_t* begin, const std::uint8_t* end,
                           std::span<const std::uint8_t> pattern) {
#if defined(__GLIBC__)
    const void* hit = ::memmem(begin, static_cast<size_t>(end - begin), pattern.data(), pattern.size());
    return hit ? static_cast<const std::uint8_t*>(hit) : end;
#else
    return std::search(begin, end, std::boyer_moore_horspool_searcher(pattern.begin(), pattern.end()));
#endif
}

} // namespace

std::optional<std::size_t> FindFirst(std::span<const std::uint8_t> image,
                                     std::span<const std::uint8_t> pattern, const Pump& pump,
                                     const ScanClock& clock) {
    if (pattern.empty() || image.size() < pattern.size())
        return std::nullopt;
    auto lastPump = clock();
    // Each chunk also covers the pattern's length minus one past its end, so no match straddles unseen.
    for (std::size_t start = 0; start + pattern.size() <= image.size(); start += kChunk) {
        const std::size_t stop = std::min(image.size(), start + kChunk + pattern.size() - 1);
        const std::uint8_t* hit = search(image.data() + start, image.data() + stop, pattern);
        if (hit != image.data() + stop)
            return static_cast<std::size_t>(hit - image.data());
        if (pump && clock() - lastPump >= PumpInterval) {
            pump();
            lastPump = clock();
        }
    }
    return std::nullopt;
}

bool MatchBytes(const std::uint8_t* pattern, std::size_t lastIndex, const std::uint8_t* window) {
    std::size_t equal = 0;
    for (std::size_t i = 0; i <= lastIndex; ++i)
        equal += pattern[i] == window[i];
    return equal == lastIndex + 1;
}
