#pragma once

#include "StandIn.h"

using namespace engine;

namespace standin {

// What the system takes for the installation's messenger running, for as long as this lives or until
// `stop`: a process named YahooMessenger.exe in the prefix (Wine), a "YahooBuddyMain" window (Windows).
class RunningMessenger {
public:
    explicit RunningMessenger(Installation& installation);
    ~RunningMessenger() { stop(); }
    RunningMessenger(const RunningMessenger&) = delete;
    RunningMessenger& operator=(const RunningMessenger&) = delete;
    void stop();

private:
    long long m_handle = 0; // a process id, or a window handle on Windows
};

} // namespace standin
