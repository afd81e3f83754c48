#include "engine/ByteSearch.h"

#include <gtest/gtest.h>

#include <span>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

struct FindCase {
    const char* name;
    std::size_t imageSize;
    std::vector<std::size_t> placedAt;
    std::size_t patternSize;
    std::optional<std::size_t> expected;
};
// GoogleTest finds this overload through the argument's namespace and prints the case by name;
// without it a failure would show the struct's raw bytes.
void PrintTo(const FindCase& c, std::ostream* out) {
    *out << c.name;
}

class FindFirstTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindFirstTest, FindsTheLowestOccurrence) {
    const FindCase& c = GetParam();
    std::vector<std::uint8_t> pattern(c.patternSize);
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<std::uint8_t>('a' + i % 26);
    std::vector<std::uint8_t> image(c.imageSize, 0);
    for (std::size_t at : c.placedAt)
        std::copy(pattern.begin(), pattern.end(), image.begin() + static_cast<long>(at));
    EXPECT_EQ(findFirst(image, pattern, {}), c.expected);
}

// One scan per group of alike patterns finds what a scan per pattern finds: overlapping starts, a
// pattern that is another's start, one at the very end, one absent.
TEST(FindEachFirstTest, FindsWhatFindFirstFindsForEachPattern) {
    std::vector<std::uint8_t> image(20000, 0);
    const auto place = [&](std::size_t at, const std::string& text) {
        std::copy(text.begin(), text.end(), image.begin() + long(at));
    };
    place(100, "http://aaaa");
    place(105, "//bbbb"); // inside the first, after its start
    place(300, "http://bbbb");
    place(500, "http://cc");
    place(19991, "urls-end");
    place(200, "urls-mid");
    const std::vector<std::vector<std::uint8_t>> patterns = {
        bytes("http://bbbb"), bytes("http://aaaa"), bytes("http://"),
        bytes("http://dddd"), bytes("urls-end"),    bytes("urls-mid"),
        bytes("urls-end!"),   bytes("t"),           bytes("")};
    std::vector<std::span<const std::uint8_t>> views(patterns.begin(), patterns.end());
    const auto found = findEachFirst(image, views);
    ASSERT_EQ(found.size(), patterns.size());
    for (std::size_t i = 0; i < patterns.size(); ++i)
        EXPECT_EQ(found[i], findFirst(image, patterns[i], {}))
            << std::string(patterns[i].begin(), patterns[i].end());
}

// TwoOccurrences lists the higher offset first, so the result cannot simply follow placement
// order. In AcrossAChunkBoundary the match starts 50 bytes before the 256 KiB mark, leaving 52 of
// its 102 bytes beyond it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindFirstTest,
    testing::Values(FindCase{"TwoOccurrences", 4096, {3000, 1001}, 100, 1001},
                    FindCase{"OddOffset", 4096, {17}, 8, 17}, FindCase{"ImageIsThePattern", 102, {0}, 102, 0},
                    FindCase{"ImageOneShorterThanWindow", 101, {}, 102, std::nullopt},
                    FindCase{"AcrossAChunkBoundary", 1024 * 1024, {256 * 1024 - 50}, 102, 256 * 1024 - 50},
                    FindCase{"AtTheVeryEnd", 1024 * 1024, {1024 * 1024 - 102}, 102, 1024 * 1024 - 102},
                    FindCase{"Absent", 1024 * 1024, {}, 102, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FindFirstTest, PumpsOnATimeBudgetNotPerByte) {
    // A clock that moves one millisecond per reading makes the budget countable without timing anything.
    std::chrono::steady_clock::time_point now{};
    int readings = 0;
    const ScanClock clock = [&] {
        ++readings;
        return now += std::chrono::milliseconds(1);
    };
    int pumps = 0;
    const std::vector<std::uint8_t> image(64 * 1024 * 1024, 0);
    EXPECT_FALSE(findFirst(
        image, bytes("urls"), [&] { ++pumps; }, clock));

    // 256 chunks of 256 KiB, one reading each plus one per pump: a pump every 16 ms of (fake) work.
    EXPECT_EQ(readings, 1 + 256 + pumps);
    EXPECT_GE(pumps, 14);
    EXPECT_LE(pumps, 16);
}

TEST(MatchBytesTest, ComparesUpToAndIncludingTheLastIndex) {
    const auto pattern = bytes("abcdef");
    EXPECT_TRUE(matchBytes(pattern.data(), 5, bytes("abcdef").data()));
    EXPECT_FALSE(matchBytes(pattern.data(), 5, bytes("abcdeX").data()));
    EXPECT_TRUE(matchBytes(pattern.data(), 4, bytes("abcdeX").data()));
    EXPECT_FALSE(matchBytes(pattern.data(), 0, bytes("Xbcdef").data()));
}

} // namespace
