// The messenger's multiple-instances, start-with-Windows and smiley-search settings.
#include "engine/MessengerSettings.h"

#include "engine/Refusals.h"

namespace engine {

namespace {

using platform::RegistryAccess;
using platform::RegistryRoot;

struct Setting {
    std::string_view key;
    std::string_view value;
};

constexpr Setting kMultipleInstances{"Software\\yahoo\\pager\\Test", "Plural"};
constexpr Setting kLaunchOnStartup{"Software\\yahoo\\pager", "Launch on Startup"};
constexpr Setting kSmileySearch{"Software\\yahoo\\pager", "SmileySearch"};
constexpr std::string_view kRunKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr std::string_view kRunValues[] = {"Yahoo! Pager", "Messenger (Yahoo!)"};

// On when the value exists and is greater than 0 as a signed 32-bit number.
bool valueOn(platform::Platform& system, Setting setting) {
    const auto key = system.openRegistryKey(RegistryRoot::CurrentUser, setting.key, RegistryAccess::Read);
    return key && key->valueExists(setting.value) && key->readInteger(setting.value) > 0;
}

// Off by deleting the value, on by writing 1 and reading it back.
bool toggle(platform::Platform& system, Setting setting, bool remove) {
    const auto key =
        system.openRegistryKey(RegistryRoot::CurrentUser, setting.key, RegistryAccess::ReadWrite);
    if (!key)
        return false;
    if (remove)
        return key->valueExists(setting.value) && key->deleteValue(setting.value);
    key->writeInteger(setting.value, 1);
    return key->readInteger(setting.value) > 0;
}

constexpr Setting settingOf(MessengerSetting setting) {
    switch (setting) {
    case MessengerSetting::MultipleInstances:
        return kMultipleInstances;
    case MessengerSetting::AutoStart:
        return kLaunchOnStartup;
    case MessengerSetting::SmileySearch:
        break;
    }
    return kSmileySearch;
}

} // namespace

bool MessengerSettings::isOn(MessengerSetting setting) {
    if (valueOn(m_system, settingOf(setting)))
        return true;
    if (setting != MessengerSetting::AutoStart)
        return false;
    // A Run value left behind still starts the messenger, whatever its flag says.
    const auto run = m_system.openRegistryKey(RegistryRoot::CurrentUser, kRunKey, RegistryAccess::Read);
    for (std::string_view value : kRunValues)
        if (run && run->valueExists(value))
            return true;
    return false;
}

platform::Refusal MessengerSettings::switchRefusal(MessengerSetting setting) {
    const std::string_view key = settingOf(setting).key;
    if (m_system.openRegistryKey(RegistryRoot::CurrentUser, key, RegistryAccess::Read))
        return {};
    return {refusal::kNoSettingsKey, {std::string(key)}};
}

bool MessengerSettings::toggleMultipleInstances(bool turnOff) {
    return toggle(m_system, kMultipleInstances, turnOff);
}
bool MessengerSettings::toggleSmileySearch(bool turnOff) {
    return toggle(m_system, kSmileySearch, turnOff);
}

bool MessengerSettings::disableAutoStart() {
    int switchedOff = 0;
    if (const auto pager = m_system.openRegistryKey(RegistryRoot::CurrentUser, kLaunchOnStartup.key,
                                                    RegistryAccess::ReadWrite)) {
        if (pager->valueExists(kLaunchOnStartup.value)) {
            pager->writeInteger(kLaunchOnStartup.value, 0);
            ++switchedOff;
        }
    }
    if (const auto run =
            m_system.openRegistryKey(RegistryRoot::CurrentUser, kRunKey, RegistryAccess::ReadWrite)) {
        for (std::string_view value : kRunValues) {
            // Only a deletion that happened counts: a value left behind still starts the messenger.
            if (run->valueExists(value) && run->deleteValue(value))
                ++switchedOff;
        }
    }
    // Two of the three places, not one.
    return switchedOff >= 2;
}

} // namespace engine
