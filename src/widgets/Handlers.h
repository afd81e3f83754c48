#pragma once

#include "widgets/MessageBox.h"

#include <QObject>
#include <QWidget>

#include <exception>
#include <type_traits>
#include <utility>

// An error an operation raises ends the running handler and is shown in the standard error box;
// the program keeps running. Handlers are connected through here so this is said once.
template <typename Action> void runHandler(QWidget* window, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& error) {
        MessageBox::error(window, QString::fromStdString(error.what()));
    }
}

template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectHandler(Sender* sender, Signal signal, QWidget* window, Handler handler) {
    return QObject::connect(sender, signal, window, [window, handler](auto&&... args) {
        runHandler(window, [&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                handler(args...);
            else
                handler(); // a handler that needs none of the signal's arguments
        });
    });
}
