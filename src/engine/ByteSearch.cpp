#include "engine/ByteSearch.h"

#include "platform/BlockSearch.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace engine {

namespace {

constexpr std::size_t kChunk = 256 * 1024;

// The probe is the pattern's last byte that is not zero, an executable's commonest byte.
const std::uint8_t* search(const std::uint8_t* begin, const std::uint8_t* end,
                           std::span<const std::uint8_t> pattern) {
    if (pattern.empty())
        return begin;
    std::size_t probe = pattern.size() - 1;
    while (probe > 0 && pattern[probe] == 0)
        --probe;
    const std::string_view text(reinterpret_cast<const char*>(begin), static_cast<std::size_t>(end - begin));
    const std::uint8_t* hit = end;
    platform::forEachMatch<false>(text, {reinterpret_cast<const char*>(pattern.data()), pattern.size()},
                                  probe, [&](std::size_t at) {
                                      hit = begin + at;
                                      return false;
                                  });
    return hit;
}

} // namespace

std::optional<std::size_t> findFirst(std::span<const std::uint8_t> image,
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
        if (pump && clock() - lastPump >= kPumpInterval) {
            pump();
            lastPump = clock();
        }
    }
    return std::nullopt;
}

std::vector<std::optional<std::size_t>>
findEachFirst(std::span<const std::uint8_t> image, std::span<const std::span<const std::uint8_t>> patterns) {
    constexpr std::size_t kShared = 8; // the length of "http" in UTF-16
    std::vector<std::optional<std::size_t>> found(patterns.size());
    std::vector<bool> grouped(patterns.size());
    for (std::size_t first = 0; first < patterns.size(); ++first) {
        if (grouped[first] || patterns[first].empty())
            continue;
        const std::span<const std::uint8_t> start =
            patterns[first].first(std::min(kShared, patterns[first].size()));
        std::vector<std::size_t> group;
        for (std::size_t i = first; i < patterns.size(); ++i) {
            if (!grouped[i] && patterns[i].size() >= start.size() &&
                std::equal(start.begin(), start.end(), patterns[i].begin())) {
                grouped[i] = true;
                group.push_back(i);
            }
        }
        std::size_t pending = group.size();
        for (std::size_t from = 0; pending > 0 && from + start.size() <= image.size();) {
            const std::uint8_t* hit = search(image.data() + from, image.data() + image.size(), start);
            if (hit == image.data() + image.size())
                break;
            const std::size_t at = static_cast<std::size_t>(hit - image.data());
            for (std::size_t i : group) {
                const auto& pattern = patterns[i];
                if (!found[i] && at + pattern.size() <= image.size() &&
                    std::memcmp(image.data() + at, pattern.data(), pattern.size()) == 0) {
                    found[i] = at;
                    --pending;
                }
            }
            from = at + 1;
        }
    }
    return found;
}

bool matchBytes(const std::uint8_t* pattern, std::size_t lastIndex, const std::uint8_t* window) {
    std::size_t equal = 0;
    for (std::size_t i = 0; i <= lastIndex; ++i)
        equal += pattern[i] == window[i];
    return equal == lastIndex + 1;
}

} // namespace engine
