#pragma once

#include "engine/MessengerLocator.h"
#include "engine/MessengerSettings.h"
#include "engine/Options.h"
#include "engine/PatchEngine.h"
#include "platform/Platform.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What decides whether an option of the advert or clean list may be ticked. Each input is read from
// the registry or the file system the first time a rule asks for it, and only once per evaluation.
class RuleInputs {
public:
    RuleInputs(PatchEngine& engine, platform::Platform& system)
        : m_engine(engine), m_system(system), m_settings(system) {}

    const MessengerVersion& installed(); // installedVersionOf's
    const std::string& version();        // its version: "0.0.0.0" when none is known
    std::optional<std::uint8_t> major(); // its major number; nothing when that is not a number
    bool supported();                    // a supported version
    bool autoStartOn();
    bool multipleInstancesOn();
    bool smileySearchOn();
    bool hasBackup();          // the installation has a backup (engine/InstallationStore.h)
    bool hasReplacementFile(); // the HTML replacement file

private:
    PatchEngine& m_engine;
    platform::Platform& m_system;
    MessengerSettings m_settings;
    std::optional<MessengerVersion> m_version;
    std::optional<bool> m_autoOn, m_multiOn, m_smileyOn, m_backup, m_replacement;
};

// True when the option is unavailable.
using Rule = bool (*)(RuleInputs&);

struct OptionRule {
    Rule paintedGrey;
    Rule checkRefused;
};

extern const std::array<OptionRule, AdvertOption::Count> kAdvertOptionRules; // in list order
extern const std::array<Rule, CleanOption::Count> kCleanOptionRules;

// A messenger release this program offers version-bound options for: a number from `low` to `high`.
bool majorWithin(RuleInputs& in, int low, int high);

} // namespace engine
