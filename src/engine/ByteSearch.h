#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Lets pending window events run while long work goes on.
using Pump = std::function<void()>;
using ScanClock = std::function<std::chrono::steady_clock::time_point()>;

// How much work runs between two pumps.
inline constexpr std::chrono::milliseconds kPumpInterval{16};

// The lowest offset at which `pattern` occurs in `image`, searched with a fast byte search in
// chunks; `pump` runs whenever kPumpInterval has passed since it last ran, never per byte.
std::optional<std::size_t> findFirst(std::span<const std::uint8_t> image,
                                     std::span<const std::uint8_t> pattern, const Pump& pump,
                                     const ScanClock& clock = std::chrono::steady_clock::now);

// The lowest offset of each pattern in `image`, as findFirst would give it, with one scan per group of
// patterns that begin alike (the advert addresses all begin "http://"): the group's shared start is
// searched, and each hit is compared with the patterns of the group not found yet.
std::vector<std::optional<std::size_t>>
findEachFirst(std::span<const std::uint8_t> image, std::span<const std::span<const std::uint8_t>> patterns);

// Whether bytes 0 to `lastIndex` of the two buffers are all equal.
bool matchBytes(const std::uint8_t* pattern, std::size_t lastIndex, const std::uint8_t* window);

} // namespace engine
