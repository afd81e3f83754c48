#pragma once

#include "workflows/Installations.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace shell {

using namespace workflows;

// The search for the messenger's installations, off the user-interface thread: the window shows at
// once and hears what was found when the search ends. Its answer is kept while the registries and
// executables it read are unchanged, so the folder menu does not search again at every press.
class InstallationFinder : public QObject {
    Q_OBJECT
public:
    // `settings` says how to search; it is asked on this thread, at each start.
    explicit InstallationFinder(std::function<InstallationSearch()> settings, QObject* parent = nullptr);
    ~InstallationFinder() override; // gives up a search under way and waits for it

    // Starts a search unless one is under way.
    void start();
    bool searching() const { return m_worker.joinable(); }
    // The last answer, when there is one and what it read has not changed since.
    const std::vector<Installation>* currentAnswer();
    // The last answer, however old; empty before the first.
    const std::vector<Installation>& lastAnswer() const { return m_found; }

signals:
    void finished();

private:
    void take(std::vector<Installation> found, std::string stamp);

    std::function<InstallationSearch()> m_settings;
    std::thread m_worker;
    std::atomic<bool> m_cancelled{false};
    bool m_answered = false;
    std::vector<Installation> m_found;
    std::string m_stamp;
};

} // namespace shell
