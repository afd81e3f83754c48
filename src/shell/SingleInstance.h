#pragma once

#include "platform/Platform.h"

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace shell {

// One copy of the program per user: a later copy asks the running one to come forward and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(platform::Platform& system, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy; otherwise the running copy has been asked to come forward.
    bool claim(const QString& name);

signals:
    void anotherCopyStarted();

private:
    platform::Platform& m_system;
    std::unique_ptr<platform::InstanceClaim> m_claim;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace shell
