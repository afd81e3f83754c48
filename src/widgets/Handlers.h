#pragma once

#include "widgets/MessageBox.h"

#include <QObject>
#include <QWidget>

#include <exception>
#include <type_traits>
#include <utility>

namespace widgets {

// An error an operation raises ends the running handler and is shown in the standard error box;
// the program keeps running. Handlers are connected through here so this is said once.
template <typename Action> void runHandler(QWidget* window, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& error) {
        MessageBox::error(window, QString::fromStdString(error.what()));
    }
}

// A handler that needs none of the signal's arguments is called without them. (A function template, not
// a branch inside the connected lambda: clang 14 checks such a branch even where it is discarded.)
template <typename Handler, typename... Args> void callHandler(const Handler& handler, Args&&... args) {
    if constexpr (std::is_invocable_v<const Handler&, Args...>)
        handler(std::forward<Args>(args)...);
    else
        handler();
}

template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, QWidget* window, Handler handler) {
    return QObject::connect(sender, signal, window, [window, handler](auto&&... args) {
        runHandler(window, [&] { callHandler(handler, args...); });
    });
}

} // namespace widgets
