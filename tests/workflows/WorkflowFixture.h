#pragma once

#include "skins/StoredFiles.h"
#include "workflows/AdvertApply.h"
#include "workflows/Clean.h"
#include "workflows/UiApply.h"

#include "StandIn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

using namespace engine;
using namespace skins;
using namespace workflows;

// The paths below are built from this one and from each other, so they have to stay in this order.
inline const std::string kFolder(standin::DefaultFolder);
inline const std::string kExe = kFolder + "\\YahooMessenger.exe";
inline const std::string kSkins = kFolder + "\\skins\\Default\\";
inline const std::string kCard = kSkins + "ContactCard\\ContactCard.xml";
inline const std::string kFriendList = kSkins + "FriendList\\FriendList.xml";

// An installation with the working folder inside it, where the backup lands; each page's run as the
// window makes it, without the window.
struct Messenger {
    explicit Messenger(const standin::Options& options)
        : installation(options), previous(std::filesystem::current_path()) {
        std::filesystem::current_path(installation.root());
    }
    // Runs before the members are destroyed, so the process has left the scratch folder by the
    // time the installation goes.
    ~Messenger() { std::filesystem::current_path(previous); }

    platform::Platform& system() { return installation.system(); }

    std::vector<std::string> apply(const AdvertTicks& ticked) {
        std::vector<std::string> lines;
        PatchEngine engine(system());
        const AdvertRun run{kFolder, ticked};
        AdvertPlan plan;
        EXPECT_EQ(advertRunRefusal(system(), run, plan), "");
        bool loaded = false;
        applyAdvertRun(
            engine, system(), run, plan, [&] { loaded = true; },
            [&](const platform::Sentence& line) { lines.push_back(line.english()); });
        EXPECT_TRUE(loaded);
        return lines;
    }

    // The refusal, or empty and the run's lines in `lines`.
    std::string applyUi(const UiTicks& ticked, std::vector<std::string>* lines = nullptr) {
        const UiRun run{kFolder, ticked};
        std::string friendList;
        if (platform::Refusal refusal = uiRunRefusal(system(), run, friendList); !refusal.empty())
            return refusal.english();
        const auto card = StoredFiles(system()).content(StoredFiles::EmptyContactCard);
        applyUiRun(system(), run, std::move(friendList),
                   std::string_view(reinterpret_cast<const char*>(card.data()), card.size()),
                   [&](const platform::Sentence& line) {
                       if (lines)
                           lines->push_back(line.english());
                   });
        return {};
    }

    struct CleanOutcome {
        std::string refusal;
        bool asked = false, declined = false;
        std::vector<std::string> lines;
    };
    CleanOutcome clean(const CleanTicks& ticked, bool answer = false) {
        CleanOutcome outcome;
        const CleanRun run{kFolder, ticked};
        EXPECT_EQ(cleanRefusal(system(), run), "");
        CleanPlan plan;
        outcome.refusal = planClean(system(), run, plan, [&](const platform::Sentence&) {
                              outcome.asked = true;
                              return answer;
                          }).english();
        outcome.declined = plan.declined;
        if (outcome.refusal.empty() && !plan.declined) {
            PatchEngine engine(system());
            applyCleanRun(engine, system(), run, plan,
                          [&](const platform::Sentence& line) { outcome.lines.push_back(line.english()); });
        }
        return outcome;
    }

    std::vector<std::uint8_t> file(const std::string& path) { return system().readFile(path); }
    std::string text(const std::string& path) {
        const auto bytes = file(path);
        return std::string(bytes.begin(), bytes.end());
    }
    bool backupThere() { return system().fileExists(installation.backupPath()); }

    // Every file under the scratch folder (the prefix, the working folder, the kept skins) with its bytes.
    std::map<std::filesystem::path, std::string> everything() const {
        std::map<std::filesystem::path, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(installation.root())) {
            // Folders are left out, so one created or removed empty does not count as a change.
            if (!entry.is_regular_file())
                continue;
            // Binary mode keeps line ends from being translated, so the comparison is of the true
            // bytes.
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return files;
    }

    standin::Installation installation;
    std::filesystem::path previous;
};
