#pragma once
// A runtime error that no handler caught ends where Qt called our code (an event a control or
// window receives, a timer firing): Qt is not built for exceptions passing through its frames,
// which would leave its clean-up undone. There it is handed to the report the program installs
// (its error box), and the program goes on. Without a report the error goes on to the caller.

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

#include "runtime/error.h"

namespace rt {

using UnhandledErrorReport = std::function<void(const RuntimeError&)>;

// Installs the report (an empty one removes it).
void setUnhandledErrorReport(UnhandledErrorReport report);

// Hands the error to the installed report; false when none is installed.
bool reportUnhandledError(const RuntimeError& error);

// Runs code that Qt called and answers whether it handled the event (code without an answer
// handles it). A runtime error escaping the code is reported and the event counts as handled;
// with no report installed the error goes on.
template <class Code>
bool callFromQt(Code&& code) {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Code>>) {
            code();
            return true;
        } else {
            return code();
        }
    } catch (const RuntimeError& error) {
        if (!reportUnhandledError(error)) throw;
        return true;
    }
}

// A handler our code hands to Qt, which calls it from its own frames: a slot connected to a signal
// Qt emits (a widget's, a timer's, a focus change), a timer's lambda, a queued call. It runs
// through callFromQt, so a runtime error ends at the handler.
template <class Handler>
class QtHandler {
  public:
    explicit QtHandler(Handler handler) : handler_(std::move(handler)) {}

    // Constrained, so that Qt drops the signal's arguments the handler does not take.
    template <class... Args>
    requires std::invocable<const Handler&, Args...>
    void operator()(Args&&... args) const {
        callFromQt([&] { std::invoke(handler_, std::forward<Args>(args)...); });
    }

  private:
    Handler handler_;
};

template <class Handler>
QtHandler<Handler> handlerForQt(Handler handler) {
    return QtHandler<Handler>(std::move(handler));
}

// A member function of an object as a handler; the connection's context keeps it alive.
template <class Object, class Method>
auto handlerForQt(Object* object, Method method) {
    return handlerForQt(std::bind_front(method, object));
}

}  // namespace rt
