#include "shell/WindowState.h"

#include <QCoreApplication>

WindowState::WindowState(platform::Platform& system, QObject* parent)
    : QObject(parent), system(system), engine(system), storedFiles(system) {
    engine.setPump([] { QCoreApplication::processEvents(); });
}

void WindowState::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged(busy);
}
