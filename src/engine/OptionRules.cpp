#include "engine/OptionRules.h"

#include "engine/InstallationStore.h"
#include "engine/MessengerLocator.h"
#include "engine/PatchTable.h"

const std::string& RuleInputs::V() {
    if (!m_version)
        m_version = ReadMessengerVersion(m_system);
    return *m_version;
}

std::optional<std::uint8_t> RuleInputs::M() {
    try {
        return MajorVersion(V());
    } catch (const ConversionError&) {
        return std::nullopt; // treated as a release we know nothing about
    }
}

bool RuleInputs::Listed() {
    return MainAdvertOffset(V()) != 0;
}

bool RuleInputs::AutoOn() {
    if (!m_autoOn)
        m_autoOn = m_engine.CheckAuto();
    return *m_autoOn;
}

bool RuleInputs::MultiOn() {
    if (!m_multiOn)
        m_multiOn = m_engine.CheckMulti();
    return *m_multiOn;
}

bool RuleInputs::SmileyOn() {
    if (!m_smileyOn)
        m_smileyOn = m_engine.CheckSmiley();
    return *m_smileyOn;
}

bool RuleInputs::BackupThere() {
    return BackupOfInstallation(m_system, m_engine.YahooMessengerPath).has_value();
}

bool RuleInputs::HtmlThere() {
    return m_system.fileExists(HtmlReplacementPath);
}

bool MajorWithin(RuleInputs& in, int low, int high) {
    const auto major = in.M();
    return major && *major >= low && *major <= high;
}

namespace {

bool notListed(RuleInputs& in) {
    return !in.Listed();
}
bool notTenOrEleven(RuleInputs& in) {
    return !MajorWithin(in, 10, 11);
}
bool notEightToEleven(RuleInputs& in) {
    return !MajorWithin(in, 8, 11);
}
// Starting with Windows can be switched off only for a registered messenger that has it on.
bool notStartingWithWindows(RuleInputs& in) {
    return in.V() == NoMessengerVersion || !in.M() || !in.AutoOn();
}
bool noBackup(RuleInputs& in) {
    return !in.BackupThere();
}
bool noHtmlFile(RuleInputs& in) {
    return !in.HtmlThere();
}

} // namespace

const std::array<OptionRule, AdvertOption::Count> AdvertOptionRules{{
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

const std::array<Rule, CleanOption::Count> CleanOptionRules{{noBackup, noHtmlFile, notTenOrEleven}};
