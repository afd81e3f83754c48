#include "shell/SingleInstance.h"

#include <QSocketNotifier>

namespace shell {

SingleInstance::SingleInstance(platform::Platform& system, QObject* parent)
    : QObject(parent), m_system(system) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim(const QString& name) {
    m_claim = m_system.claimSingleInstance(name.toStdString());
    if (!m_claim)
        return false;
    // With a negative handle no notifier is made, and anotherCopyStarted is not emitted.
    if (m_claim->notificationHandle() >= 0) {
        m_notifier = new QSocketNotifier(m_claim->notificationHandle(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            // Activity on the handle is not enough by itself; takeNotification must confirm it.
            if (m_claim->takeNotification())
                emit anotherCopyStarted();
        });
    }
    return true;
}

} // namespace shell
