#include "engine/OptionRules.h"

#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchTable.h"

namespace engine {

const MessengerVersion& RuleInputs::installed() {
    if (!m_version)
        m_version = installedVersionOf(m_system, m_engine.messengerFolder());
    return *m_version;
}

const std::string& RuleInputs::version() {
    return installed().version;
}

std::optional<std::uint8_t> RuleInputs::major() {
    try {
        return majorVersionOf(version());
    } catch (const ConversionError&) {
        return std::nullopt; // treated as a release we know nothing about
    }
}

bool RuleInputs::supported() {
    return mainAdvertOffsetOf(version()) != 0;
}

bool RuleInputs::autoStartOn() {
    if (!m_autoOn)
        m_autoOn = m_settings.autoStartOn();
    return *m_autoOn;
}

bool RuleInputs::multipleInstancesOn() {
    if (!m_multiOn)
        m_multiOn = m_settings.multipleInstancesOn();
    return *m_multiOn;
}

bool RuleInputs::smileySearchOn() {
    if (!m_smileyOn)
        m_smileyOn = m_settings.smileySearchOn();
    return *m_smileyOn;
}

bool RuleInputs::hasBackup() {
    if (!m_backup)
        m_backup = backupOfInstallation(m_system, m_engine.messengerFolder()).has_value();
    return *m_backup;
}

bool RuleInputs::hasReplacementFile() {
    if (!m_replacement)
        m_replacement = m_system.fileExists(kHtmlReplacementPath);
    return *m_replacement;
}

bool majorWithin(RuleInputs& in, int low, int high) {
    const auto major = in.major();
    return major && *major >= low && *major <= high;
}

namespace {

bool notListed(RuleInputs& in) {
    return !in.supported();
}
bool notTenOrEleven(RuleInputs& in) {
    return !majorWithin(in, 10, 11);
}
bool notEightToEleven(RuleInputs& in) {
    return !majorWithin(in, 8, 11);
}
// Starting with Windows can be switched off only for a registered messenger that has it on.
bool notStartingWithWindows(RuleInputs& in) {
    return in.version() == kNoMessengerVersion || !in.major() || !in.autoStartOn();
}
bool noBackup(RuleInputs& in) {
    return !in.hasBackup();
}
bool noHtmlFile(RuleInputs& in) {
    return !in.hasReplacementFile();
}

} // namespace

const std::array<OptionRule, AdvertOption::Count> kAdvertOptionRules{{
    {notListed, notListed},             // main advert
    {notListed, notListed},             // change room banner
    {notListed, notListed},             // chat room advert
    {notListed, notListed},             // webcam adverts
    {notListed, notListed},             // video call advert
    {notTenOrEleven, notTenOrEleven},   // IM status-bar advert (a skin)
    {notEightToEleven, notTenOrEleven}, // multiple instances: painted for 8 and 9, kept only for 10, 11
    {notStartingWithWindows, notStartingWithWindows}, // start with Windows
    {notTenOrEleven, notTenOrEleven},                 // smiley search
}};

const std::array<Rule, CleanOption::Count> kCleanOptionRules{{noBackup, noHtmlFile, notTenOrEleven}};

} // namespace engine
