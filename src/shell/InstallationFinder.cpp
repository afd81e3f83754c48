#include "shell/InstallationFinder.h"

namespace shell {

using namespace workflows;

InstallationFinder::InstallationFinder(std::function<InstallationSearch()> settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings)) {}

InstallationFinder::~InstallationFinder() {
    m_cancelled = true;
    if (m_worker.joinable())
        m_worker.join();
}

void InstallationFinder::start() {
    if (m_worker.joinable())
        return;
    InstallationSearch search = m_settings();
    // The log is written on this thread: the search tells its skipped places to the worker's list.
    SkippedLine tell = std::move(search.skipped);
    m_worker = std::thread([this, search, tell = std::move(tell)]() mutable {
        std::vector<std::string> skipped;
        if (tell)
            search.skipped = [&skipped](std::string_view line) { skipped.emplace_back(line); };
        search.cancelled = [this] { return m_cancelled.load(); };
        // The registries' stamp is taken first: an answer from registries changed meanwhile is not kept.
        const std::string registries = installationsStamp(search, {});
        std::vector<Installation> found = findInstallations(search);
        std::string stamp = installationsStamp(search, found);
        if (!stamp.starts_with(registries))
            stamp.clear();
        QMetaObject::invokeMethod(
            this,
            [this, found = std::move(found), stamp = std::move(stamp), skipped = std::move(skipped),
             tell = std::move(tell)]() mutable {
                for (const std::string& line : skipped)
                    tell(line);
                take(std::move(found), std::move(stamp));
            },
            Qt::QueuedConnection);
    });
}

void InstallationFinder::take(std::vector<Installation> found, std::string stamp) {
    m_worker.join();
    m_found = std::move(found);
    m_stamp = std::move(stamp);
    m_answered = true;
    emit finished();
}

const std::vector<Installation>* InstallationFinder::currentAnswer() {
    if (!m_answered || m_stamp.empty() || installationsStamp(m_settings(), m_found) != m_stamp)
        return nullptr;
    return &m_found;
}

} // namespace shell
