#include "engine/MessengerLocator.h"

#include "StandIn.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

struct MajorCase {
    const char* version;
    int major;
};
void PrintTo(const MajorCase& c, std::ostream* out) {
    *out << c.version;
}

class MajorVersionTest : public testing::TestWithParam<MajorCase> {};

TEST_P(MajorVersionTest, TakesTheLowEightBitsOfTheFirstField) {
    EXPECT_EQ(majorVersionOf(GetParam().version), GetParam().major) << GetParam().version;
}

// Only the low byte survives, so 300 gives 300 - 256 = 44 and 256 gives 0. Text without a dot,
// such as "11", also gives 0 instead of an error.
INSTANTIATE_TEST_SUITE_P(Versions, MajorVersionTest,
                         testing::Values(MajorCase{"11.0.0.1751", 11}, MajorCase{"10.0.0.1270 ", 10},
                                         MajorCase{"9.0.0.2162", 9}, MajorCase{"0.0.0.0", 0},
                                         MajorCase{"11", 0}, MajorCase{"256.0.0.1", 0},
                                         MajorCase{"300.1", 44}, MajorCase{" \t10.0.0.1270", 10},
                                         MajorCase{"10 .0", 10}, MajorCase{"11.0.0.2014", 11}));

TEST(MajorVersionTest, AFirstFieldThatIsNotANumberIsAnErrorNamingIt) {
    for (const char* version : {"abc.1", ".5", "1x.0", "99999999999.0"}) {
        try {
            majorVersionOf(version);
            ADD_FAILURE() << version << " was accepted";
        } catch (const ConversionError& error) {
            const std::string field = std::string(version).substr(0, std::string(version).find('.'));
            EXPECT_EQ(error.what(), "'" + field + "' is not a valid integer value");
        }
    }
}

TEST(MainAdvertOffsetTest, MatchesWholeVersionsOnly) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {"11.0.0.1751", 0x12A37C},
        {"10.0.0.1270", 494190},
        {"9.0.0.2136", 229665},
        {"9.0.0.2133", 229665},
        {"9.0.0.2162", 227342},
        {"10.0.0.1270 ", 0},
        {"10.0.0.1270.1", 0},
        {"11.0.0.2014", 0},
        {"0.0.0.0", 0},
        {"", 0},
    };
    for (const auto& [version, offset] : cases)
        EXPECT_EQ(mainAdvertOffsetOf(version), offset) << version;
}

TEST(MainAdvertOffsetTest, EveryRowIsDistinctAndNonZero) {
    std::set<std::string_view> versions;
    for (const SupportedVersion& row : kSupportedVersions) {
        EXPECT_NE(row.offset, 0) << row.version;
        EXPECT_TRUE(versions.insert(row.version).second) << row.version;
        EXPECT_EQ(mainAdvertOffsetOf(row.version), row.offset);
    }
}

struct VersionCase {
    const char* name;
    standin::Options options;
    std::string expected;
};
void PrintTo(const VersionCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadMessengerVersionTest : public testing::TestWithParam<VersionCase> {};

TEST_P(ReadMessengerVersionTest, ReadsTheRegisteredVersion) {
    standin::Installation messenger(GetParam().options);
    EXPECT_EQ(readMessengerVersion(messenger.system()), GetParam().expected);
}

standin::Options versionOptions(std::optional<std::string> version, bool win64 = true) {
    standin::Options options;
    options.version = std::move(version);
    options.win64 = win64;
    return options;
}

INSTANTIATE_TEST_SUITE_P(
    Installations, ReadMessengerVersionTest,
    testing::Values(VersionCase{"Registered", versionOptions("10.0.0.1270"), "10.0.0.1270"},
                    VersionCase{"ThirtyTwoBitPrefix", versionOptions("9.0.0.2162", false), "9.0.0.2162"},
                    VersionCase{"NoKey", versionOptions(std::nullopt), "0.0.0.0"},
                    VersionCase{"EmptyValue", versionOptions(""), "0.0.0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadMessengerVersionTest, AVersionOfAnotherTypeIsAnErrorNamingTheValue) {
    standin::Options options;
    options.productVersion = standin::dword(10);
    standin::Installation messenger(options);
    try {
        readMessengerVersion(messenger.system());
        FAIL() << "a DWORD version was read as text";
    } catch (const platform::RegistryError& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'ProductVersion'");
    }
}

} // namespace
