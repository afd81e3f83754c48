#pragma once

#include "platform/Sentence.h"

#include "platform/Platform.h"

#include <string>

namespace engine {

// The messenger's own settings that this program switches.
enum class MessengerSetting { MultipleInstances, AutoStart, SmileySearch };

// The messenger's multiple-instances, start-with-Windows and smiley-search settings under
// HKEY_CURRENT_USER; keys are never created.
class MessengerSettings {
public:
    explicit MessengerSettings(platform::Platform& system) : m_system(system) {}

    bool isOn(MessengerSetting setting);
    // Why the setting cannot be switched now (its key does not exist yet), as a sentence; empty when it can.
    platform::Refusal switchRefusal(MessengerSetting setting);

    bool multipleInstancesOn() { return isOn(MessengerSetting::MultipleInstances); }
    bool toggleMultipleInstances(bool turnOff);
    // The messenger starts with Windows while its flag is on or any of its Run values is there.
    bool autoStartOn() { return isOn(MessengerSetting::AutoStart); }
    bool disableAutoStart();
    bool smileySearchOn() { return isOn(MessengerSetting::SmileySearch); }
    bool toggleSmileySearch(bool turnOff);

private:
    platform::Platform& m_system;
};

} // namespace engine
