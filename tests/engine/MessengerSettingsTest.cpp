#include "engine/MessengerSettings.h"
#include "platform/ForwardingPlatform.h"

#include "StandIn.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

using platform::RegistryAccess;
using platform::RegistryRoot;
using standin::dword;
using standin::text;

constexpr const char* kPager = "Software\\yahoo\\pager";
constexpr const char* kTest = "Software\\yahoo\\pager\\Test";
constexpr const char* kRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The value as the messenger would find it: absent, or its number.
std::optional<std::int32_t> valueOf(standin::Installation& messenger, const char* key, const char* name) {
    // The key is opened anew on each call, so the result reflects what the engine has written by
    // then. A missing key and a missing value both come back as no value.
    const auto open =
        messenger.system().openRegistryKey(RegistryRoot::CurrentUser, key, RegistryAccess::Read);
    if (!open || !open->valueExists(name))
        return std::nullopt;
    return open->readInteger(name);
}

bool keyExists(standin::Installation& messenger, const char* key) {
    return messenger.system().openRegistryKey(RegistryRoot::CurrentUser, key, RegistryAccess::Read) !=
           nullptr;
}

TEST(MessengerSettingsTest, PluralAtZeroIsOffAndSwitchingItOnWritesOne) {
    standin::Options options;
    options.plural = dword(0);
    standin::Installation messenger(options);
    MessengerSettings engine(messenger.system());
    EXPECT_FALSE(engine.multipleInstancesOn());
    // The argument is the state to leave, not the one to reach: false switches the setting on by
    // writing 1, true switches it off by deleting the value. The result tells whether anything was
    // changed.
    EXPECT_TRUE(engine.toggleMultipleInstances(false));
    EXPECT_EQ(valueOf(messenger, kTest, "Plural"), 1);
    EXPECT_TRUE(engine.multipleInstancesOn());
    EXPECT_TRUE(engine.toggleMultipleInstances(true));
    EXPECT_EQ(valueOf(messenger, kTest, "Plural"), std::nullopt);
    EXPECT_FALSE(engine.toggleMultipleInstances(true)) << "removing an absent value";
}

// The toggle writes into an existing key only. With the key gone it reports false and leaves the
// registry without it, so a failed toggle creates no empty key.
TEST(MessengerSettingsTest, AMissingKeyIsNeitherReadNorCreated) {
    standin::Options options;
    options.testKey = false;
    standin::Installation messenger(options);
    MessengerSettings engine(messenger.system());
    EXPECT_FALSE(engine.multipleInstancesOn());
    EXPECT_FALSE(engine.toggleMultipleInstances(false));
    EXPECT_FALSE(keyExists(messenger, kTest));
}

TEST(MessengerSettingsTest, RemovingAnAbsentSmileySearchWritesNothing) {
    standin::Installation messenger;
    MessengerSettings engine(messenger.system());
    EXPECT_FALSE(engine.smileySearchOn());
    // Passing true asks for a removal although the setting is already off. Nothing is there to
    // delete, so the call reports false and the value stays absent.
    EXPECT_FALSE(engine.toggleSmileySearch(true));
    EXPECT_EQ(valueOf(messenger, kPager, "SmileySearch"), std::nullopt);
    EXPECT_TRUE(engine.toggleSmileySearch(false));
    EXPECT_TRUE(engine.smileySearchOn());
}

TEST(MessengerSettingsTest, OnlyPositiveNumbersCountAsOn) {
    // The registry number is read as signed, so 0x80000000 becomes -2147483648 and counts as off,
    // while 7 counts as on just as 1 does.
    for (const auto& [number, on] : {std::pair{1u, true}, {7u, true}, {0u, false}, {0x80000000u, false}}) {
        standin::Options options;
        options.smileySearch = dword(number);
        options.launchOnStartup = dword(number);
        standin::Installation messenger(options);
        MessengerSettings engine(messenger.system());
        EXPECT_EQ(engine.smileySearchOn(), on) << number;
        EXPECT_EQ(engine.autoStartOn(), on) << number;
    }
}

TEST(MessengerSettingsTest, ASettingStoredAsTextIsAnErrorNamingIt) {
    standin::Options options;
    // The text would convert to 1, but the stored type decides: the error reaches the caller
    // instead of the setting being treated as off.
    options.plural = text("1");
    standin::Installation messenger(options);
    MessengerSettings engine(messenger.system());
    try {
        engine.multipleInstancesOn();
        FAIL() << "text was read as a number";
    } catch (const platform::RegistryError& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'Plural'");
    }
}

// One starting state of the three autostart traces and the result expected from switching them
// off. An empty launch means the flag is absent, which differs from a flag stored as 0.
struct AutoStartCase {
    const char* name;
    std::optional<std::uint32_t> launch;
    bool runPager;
    bool runMessenger;
    // True needs at least two traces that were really switched off. A flag with one Run value
    // gives 1 + 1 = 2 and passes; the flag alone gives 1 and does not, and a flag already at 0
    // adds nothing.
    bool result;
};
void PrintTo(const AutoStartCase& c, std::ostream* out) {
    *out << c.name;
}

class AutoStartTest : public testing::TestWithParam<AutoStartCase> {};

TEST_P(AutoStartTest, SwitchesOffEveryTraceAndNeedsTwo) {
    const AutoStartCase& c = GetParam();
    standin::Options options;
    if (c.launch)
        options.launchOnStartup = dword(*c.launch);
    if (c.runPager)
        options.runYahooPager = text("\"C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe\" -quiet");
    if (c.runMessenger)
        options.runMessenger = text("C:\\Program Files\\Yahoo!\\Messenger\\YahooMessenger.exe");
    standin::Installation messenger(options);
    MessengerSettings engine(messenger.system());

    EXPECT_EQ(engine.disableAutoStart(), c.result);
    // An existing flag is set to 0 and kept, but an absent one must not be created.
    EXPECT_EQ(valueOf(messenger, kPager, "Launch on Startup"), c.launch ? std::optional(0) : std::nullopt);
    const auto run =
        messenger.system().openRegistryKey(RegistryRoot::CurrentUser, kRun, RegistryAccess::Read);
    // The pointer is used below, so a missing Run key has to end the test here. The key itself
    // stays; only its two values go.
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->valueExists("Yahoo! Pager"));
    EXPECT_FALSE(run->valueExists("Messenger (Yahoo!)"));
    // Holds even where the call returned false: the result is a count test, not a sign that
    // autostart is still on.
    EXPECT_FALSE(engine.autoStartOn());
}

INSTANTIATE_TEST_SUITE_P(Traces, AutoStartTest,
                         testing::Values(AutoStartCase{"FlagAndOneRunValue", 1u, true, false, true},
                                         AutoStartCase{"OnlyTheFlag", 1u, false, false, false},
                                         AutoStartCase{"BothRunValuesNoFlag", std::nullopt, true, true, true},
                                         AutoStartCase{"FlagAlreadyOff", 0u, false, false, false},
                                         AutoStartCase{"AllThree", 1u, true, true, true},
                                         AutoStartCase{"Nothing", std::nullopt, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The installation's system, except that every registry deletion fails, as a denied one does.
class DeletionsFail final : public platform::ForwardingPlatform {
public:
    using platform::ForwardingPlatform::ForwardingPlatform;

    // Wraps each opened key in one that passes every operation on except deletion, so the code
    // under test meets a refusal in an otherwise working registry.
    std::unique_ptr<platform::RegistryKey> openRegistryKey(RegistryRoot root, std::string_view path,
                                                           RegistryAccess access) override {
        struct Key final : platform::RegistryKey {
            std::unique_ptr<platform::RegistryKey> inner;
            bool valueExists(std::string_view name) override { return inner->valueExists(name); }
            std::string readString(std::string_view name) override { return inner->readString(name); }
            std::int32_t readInteger(std::string_view name) override { return inner->readInteger(name); }
            void writeInteger(std::string_view name, std::int32_t value) override {
                inner->writeInteger(name, value);
            }
            // Reports failure without calling the inner key, so the value really stays in place.
            bool deleteValue(std::string_view) override { return false; }
            std::vector<std::string> subkeyNames() override { return inner->subkeyNames(); }
        };
        // The qualified name calls the base class; an unqualified call would come back to this
        // override without end.
        auto opened = platform::ForwardingPlatform::openRegistryKey(root, path, access);
        // A missing key must stay a null pointer, since a wrapper around nothing would look like
        // an opened key and then fail on first use.
        if (!opened)
            return nullptr;
        auto key = std::make_unique<Key>();
        // The wrapper owns the real key, which therefore stays open as long as the caller holds
        // the wrapper.
        key->inner = std::move(opened);
        return key;
    }
};

// A Run value left behind still starts the messenger: only deletions that happened count.
TEST(MessengerSettingsTest, AutoStartCountsOnlyDeletionsThatHappened) {
    standin::Installation messenger(standin::startsWithWindows());
    DeletionsFail system(messenger.system());
    MessengerSettings engine(system);
    // The flag is written, not deleted, so it still succeeds and counts 1. The refused deletions
    // add nothing, and 1 is short of the two needed.
    EXPECT_FALSE(engine.disableAutoStart()) << "only the flag was switched off";
    EXPECT_EQ(valueOf(messenger, kPager, "Launch on Startup"), 0);
}

} // namespace
