#pragma once

#include "StandIn.h"

namespace bench {

// The demo's messenger with a lived-in 20 MiB user.reg, laid out once per program.
inline standin::Installation& largeRegistry() {
    static standin::Installation messenger([] {
        standin::Options options = standin::startsWithWindows();
        options.userRegFiller = 20 * standin::MiB;
        return options;
    }());
    return messenger;
}

// The demo's messenger with a 6 MiB executable, laid out once per program.
inline standin::Options sixMiBMessenger() {
    standin::Options options = standin::startsWithWindows();
    options.exeSize = 6 * standin::MiB;
    return options;
}
inline standin::Installation& sixMiBInstallation() {
    static standin::Installation messenger(sixMiBMessenger());
    return messenger;
}

} // namespace bench
