#include "cli/CommandLine.h"

#include "engine/MessengerLocator.h"
#include "engine/OptionRules.h"
#include "skins/Storage.h"
#include "update/UpdateQuery.h"
#include "workflows/ActivityLog.h"
#include "workflows/AdvertApply.h"
#include "workflows/Clean.h"
#include "workflows/InstallationStatus.h"
#include "workflows/ProblemReport.h"
#include "workflows/StatusReport.h"
#include "workflows/UiApply.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>

namespace cli {
namespace {

// A command line that does not say what to do: its message, then --help's text, exit 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A run refused or failed: its message, exit 1.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr std::string_view kAdvertKeys[] = {"main",   "change-room", "chat-room",
                                            "webcam", "video-call",  "im-statusbar"};
constexpr std::string_view kAdminNeeded = "Changing Yahoo Messenger needs administrator rights: run this "
                                          "from a command prompt opened with \"Run as "
                                          "administrator\". Nothing was changed.";

struct Parsed {
    std::string verb;
    std::map<std::string, std::string> values; // options with a value
    std::vector<std::string> flags;            // options without one
    bool has(std::string_view flag) const {
        return std::find(flags.begin(), flags.end(), flag) != flags.end();
    }
    std::optional<std::string> value(const std::string& name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    }
};

// The options each verb takes: those ending in "=" take a value.
const std::map<std::string, std::vector<std::string>, std::less<>> kVerbs = {
    {"status", {"--folder=", "--json", "--report="}},
    {"apply",
     {"--folder=", "--adverts=", "--color=", "--multiple-instances=", "--auto-start=", "--smiley-search=",
      "--ui="}},
    {"clean", {"--folder=", "--restore-backup", "--remove-html", "--restore-ui"}},
    {"update", {"--check"}},
};

Parsed parse(const std::vector<std::string>& arguments) {
    Parsed parsed;
    parsed.verb = arguments.front();
    const auto verb = kVerbs.find(parsed.verb);
    if (verb == kVerbs.end())
        throw UsageError("Unknown command \"" + parsed.verb + "\".");
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        std::optional<std::string> value;
        if (const auto equals = name.find('='); equals != std::string::npos && name.starts_with("--")) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        const auto& known = verb->second;
        if (std::find(known.begin(), known.end(), name + "=") != known.end()) {
            if (!value) {
                if (i + 1 == arguments.size())
                    throw UsageError("The option " + name + " needs a value.");
                value = arguments[++i];
            }
            if (parsed.values.count(name))
                throw UsageError("The option " + name + " is given twice.");
            parsed.values[name] = *value;
        } else if (std::find(known.begin(), known.end(), name) != known.end() && !value) {
            parsed.flags.push_back(name);
        } else {
            throw UsageError("Unknown option \"" + arguments[i] + "\" for \"" + parsed.verb + "\".");
        }
    }
    if (parsed.verb == "update" && !parsed.has("--check"))
        throw UsageError("\"update\" needs --check.");
    return parsed;
}

// Items by name, in list order; "all" for every one.
std::vector<int> items(const std::string& option, const std::string& list,
                       std::span<const std::string_view> names) {
    const std::size_t N = names.size();
    std::vector<bool> chosen(N);
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        start = comma + 1;
        if (name == "all") {
            std::fill(chosen.begin(), chosen.end(), true);
            continue;
        }
        const auto found = std::find(names.begin(), names.end(), name);
        if (found == names.end())
            throw UsageError("Unknown item \"" + name + "\" for " + option + ".");
        chosen[std::size_t(found - names.begin())] = true;
    }
    std::vector<int> indexes;
    for (std::size_t i = 0; i < N; ++i)
        if (chosen[i])
            indexes.push_back(int(i));
    return indexes;
}

bool onOff(const std::string& option, const std::string& value, bool onAllowed = true) {
    if (value == "off")
        return false;
    if (value == "on" && onAllowed)
        return true;
    throw UsageError("The option " + option + " takes " + (onAllowed ? "on or off" : "only off") + ".");
}

TColor color(const std::string& text) {
    const bool hex = text.size() == 7 && text[0] == '#' &&
                     std::all_of(text.begin() + 1, text.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!hex)
        throw UsageError("The colour \"" + text + "\" is not #RRGGBB.");
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    return TColor(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

class Runner {
public:
    Runner(platform::Platform& system, const Settings& settings, std::ostream& out, std::ostream& err)
        : m_system(system), m_settings(settings), m_out(out), m_err(err), m_log(system) {}

    int run(const std::vector<std::string>& arguments) {
        std::string invocation = "command line:";
        for (const std::string& argument : arguments)
            invocation += " " + argument;
        m_log.write(invocation);
        try {
            const Parsed parsed = parse(arguments);
            m_folder = parsed.value("--folder").value_or(std::string(DefaultMessengerFolder));
            if (parsed.verb == "status")
                return status(parsed);
            if (parsed.verb == "update")
                return update();
            if (!m_system.hasAdministratorRights())
                throw Refusal(std::string(kAdminNeeded));
            return parsed.verb == "apply" ? apply(parsed) : clean(parsed);
        } catch (const UsageError& error) {
            m_log.write("  usage: " + std::string(error.what()));
            m_err << error.what() << "\n\n" << HelpText();
            return Usage;
        } catch (const Refusal& error) {
            m_log.write("  refused: " + std::string(error.what()));
            m_err << error.what() << "\n";
            return Failed;
        } catch (const std::exception& error) {
            m_log.write("  error: " + std::string(error.what()));
            m_err << error.what() << "\n";
            return Failed;
        }
    }

private:
    void line(std::string_view text) {
        m_out << text << "\n";
        m_log.write("  " + std::string(text));
    }

    int status(const Parsed& parsed) {
        const InstallationStatus status = ReadInstallationStatus(m_system, m_folder);
        m_out << (parsed.has("--json") ? StatusJson(status) + "\n" : StatusText(status));
        if (const auto report = parsed.value("--report")) {
            std::ofstream file(*report, std::ios::binary | std::ios::trunc);
            file << ProblemReport(m_system, m_folder);
            if (!file)
                throw Refusal("Cannot write file \"" + *report + "\".");
        }
        return status.executable ? Done : Failed;
    }

    int update() {
        if (m_settings.updateFileUrl.empty())
            throw Refusal("No update address is set.");
        const UpdateAnswer answer = QueryUpdate(m_settings.updateFileUrl, m_settings.updateSection,
                                                ProgramVersion(), UpdateCheckDeadlineMilliseconds);
        if (!answer.failure.empty()) {
            m_log.write("  update check: " + answer.failure);
            throw Refusal("The check for a newer version failed: " + answer.failure);
        }
        if (answer.newer) {
            line("A newer version of Quellix is available: " + answer.version + " (this is " +
                 std::string(ProgramVersion()) + ").");
            return NewerVersion;
        }
        line("Quellix " + std::string(ProgramVersion()) + " is up to date.");
        return Done;
    }

    // The window's rules decide which ticks a run may make; an item it would refuse is named.
    void refuseUnavailable(const AdvertTicks& ticked, RuleInputs& inputs) {
        static constexpr std::string_view kSettingKeys[] = {"multiple-instances", "auto-start",
                                                            "smiley-search"};
        for (int option = 0; option < AdvertOption::Count; ++option) {
            if (!ticked[option] || !AdvertOptionRules[option].checkRefused(inputs))
                continue;
            const std::string_view name = option < AdvertOption::MultipleInstances
                                              ? kAdvertKeys[option]
                                              : kSettingKeys[option - AdvertOption::MultipleInstances];
            throw Refusal(
                "The option \"" + std::string(name) +
                "\" cannot be applied to this installation of Yahoo Messenger. Nothing was changed.");
        }
    }

    int apply(const Parsed& parsed) {
        AdvertRun advert{m_folder, {}, 0xFFFFFF};
        if (const auto list = parsed.value("--adverts"))
            for (int item : items("--adverts", *list, kAdvertKeys))
                advert.ticked.set(item);
        if (const auto text = parsed.value("--color"))
            advert.color = color(*text);
        TPellum engine(m_system);
        RuleInputs inputs(engine, m_system);
        engine.YahooMajor = inputs.M().value_or(0);
        // The settings are said as they should be: one already so is left alone, and the run says so.
        std::vector<std::string> alreadyLines;
        const auto setting = [&](const char* option, int item, bool (TPellum::*check)(), const char* feature,
                                 bool onAllowed) {
            const auto value = parsed.value(option);
            if (!value)
                return;
            const bool wanted = onOff(option, *value, onAllowed);
            if ((engine.*check)() != wanted)
                advert.ticked.set(item);
            else
                alreadyLines.push_back(std::string(feature) +
                                       (wanted ? ": Already Enabled" : ": Already Disabled"));
        };
        setting("--multiple-instances", AdvertOption::MultipleInstances, &TPellum::CheckMulti,
                "Multiple Instances", true);
        setting("--auto-start", AdvertOption::AutoStart, &TPellum::CheckAuto, "Auto Start", false);
        setting("--smiley-search", AdvertOption::SmileySearch, &TPellum::CheckSmiley, "Smiley Search", true);

        std::optional<UiRun> ui;
        if (const auto list = parsed.value("--ui")) {
            ui = UiRun{m_folder, {}};
            for (int item : items("--ui", *list, UiOptionKeys))
                ui->ticked.set(item);
        }
        if (!advert.ticked.any() && !ui) {
            if (alreadyLines.empty())
                throw Refusal(std::string(refusal::NothingTicked));
            for (const std::string& text : alreadyLines)
                line(text);
            return Done;
        }

        // Every refusal before anything changes.
        std::optional<std::string> imWindow;
        std::string friendList;
        if (advert.ticked.any()) {
            refuseUnavailable(advert.ticked, inputs); // the window refuses such a tick at once
            if (std::string refusal = AdvertRunRefusal(m_system, advert, imWindow); !refusal.empty())
                throw Refusal(refusal);
        }
        if (ui) {
            if (!MajorWithin(inputs, 10, 11))
                throw Refusal("The UI options need Yahoo Messenger 10 or 11. Nothing was changed.");
            if (std::string refusal = UiRunRefusal(m_system, *ui, friendList); !refusal.empty())
                throw Refusal(refusal);
        }

        const AddLine addLine = [this](std::string_view text) { line(text); };
        if (advert.ticked.any()) {
            ApplyAdverts(
                engine, m_system, advert, imWindow, [] {}, addLine);
            engine.Clear();
        }
        if (ui) {
            const auto card = TmxStorage(m_system).content(TmxStorage::Contact);
            ApplyUi(m_system, *ui, std::move(friendList),
                    std::string_view(reinterpret_cast<const char*>(card.data()), card.size()), addLine);
        }
        for (const std::string& text : alreadyLines)
            line(text);
        return Done;
    }

    int clean(const Parsed& parsed) {
        CleanRun run{m_folder, {}};
        const std::pair<const char*, int> options[] = {{"--restore-backup", CleanOption::MessengerBackup},
                                                       {"--remove-html", CleanOption::HtmlReplacementFile},
                                                       {"--restore-ui", CleanOption::UiChanges}};
        for (const auto& [flag, item] : options)
            if (parsed.has(flag))
                run.ticked.set(item);
        if (std::string refusal = CleanRefusal(m_system, run); !refusal.empty())
            throw Refusal(refusal);
        TPellum engine(m_system);
        {
            RuleInputs inputs(engine, m_system);
            for (const auto& [flag, item] : options)
                if (run.ticked[item] && CleanOptionRules[item](inputs))
                    throw Refusal("The option " + std::string(flag) +
                                  " has nothing to undo in this installation. Nothing was changed.");
        }
        CleanPlan plan;
        std::string question;
        if (std::string refusal = PlanClean(m_system, run, plan,
                                            [&question](std::string_view asked) {
                                                question = asked;
                                                return false; // the command line never asks
                                            });
            !refusal.empty())
            throw Refusal(refusal);
        if (plan.declined)
            throw Refusal(question +
                          " The command line does not ask: restore it from the window. Nothing was changed.");
        ApplyClean(engine, m_system, run, plan, [this](std::string_view text) { line(text); });
        return Done;
    }

    platform::Platform& m_system;
    const Settings& m_settings;
    std::ostream& m_out;
    std::ostream& m_err;
    ActivityLog m_log;
    std::string m_folder;
};

} // namespace

std::string HelpText() {
    return "Usage:\n"
           "  quellix                                   the window\n"
           "  quellix status [--folder F] [--json] [--report FILE]\n"
           "  quellix apply  [--folder F] [--adverts LIST|all] [--color #RRGGBB]\n"
           "                 [--multiple-instances on|off] [--auto-start off] [--smiley-search on|off]\n"
           "                 [--ui LIST|all]\n"
           "  quellix clean  [--folder F] [--restore-backup] [--remove-html] [--restore-ui]\n"
           "  quellix update --check\n"
           "  quellix --help | --version\n"
           "\n"
           "Adverts: main, change-room, chat-room, webcam, video-call, im-statusbar\n"
           "UI:      insider, email, mobile, voice, contact-card, plugins-toolbar, contacts-tab, "
           "yupdates-tab,\n"
           "         system-notifications\n"
           "The folder is the messenger's, as Windows names it (default \"" +
           std::string(DefaultMessengerFolder) +
           "\").\n"
           "Exit codes: 0 done, 1 refused or failed (nothing changed when refused), 2 usage;\n"
           "update --check: 0 up to date, 10 a newer version is available, 1 failed.\n";
}

int Run(platform::Platform& system, const std::vector<std::string>& arguments, const Settings& settings,
        std::ostream& out, std::ostream& err) {
    if (arguments.empty() || arguments.front() == "--help" || arguments.front() == "-h" ||
        arguments.front() == "/?") {
        out << HelpText();
        return Done;
    }
    if (arguments.front() == "--version") {
        out << "Quellix " << ProgramVersion() << "\n";
        return Done;
    }
    return Runner(system, settings, out, err).run(arguments);
}

} // namespace cli
