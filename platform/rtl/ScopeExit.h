#pragma once
// Scope guards: ScopeExit runs an action when the scope is left, by return or by exception,
// unless release() was called first (so that an action can undo a step only when a later one
// fails); TUpdateScope brackets a scope with an object's BeginUpdate and EndUpdate (string lists
// and framework objects alike). Both take the place of a try/catch that only cleans up and
// rethrows.
//
// An action that raises while the scope is left normally raises out of the scope, as the same
// call written after the scope's last statement would. While an exception is already leaving
// the scope, an error of the action is dropped: the first error is the one to report, and a
// second one leaving a destructor would end the program.
#include <exception>
#include <utility>

namespace ScopeGuardDetail {
template <class Action>
void RunOnExit(Action& action, int exceptionsAtStart) {
    if (std::uncaught_exceptions() > exceptionsAtStart) {
        try {
            action();
        } catch (...) {
        }
    } else {
        action();
    }
}
}  // namespace ScopeGuardDetail

template <class Action>
class [[nodiscard]] TScopeExit {
public:
    explicit TScopeExit(Action action) : FAction(std::move(action)) {}
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;
    ~TScopeExit() noexcept(false) {
        if (FArmed) ScopeGuardDetail::RunOnExit(FAction, FExceptions);
    }
    // The action does not run.
    void release() noexcept { FArmed = false; }

private:
    Action FAction;
    int FExceptions = std::uncaught_exceptions();
    bool FArmed = true;
};

template <class Action>
TScopeExit<Action> ScopeExit(Action action) {
    return TScopeExit<Action>(std::move(action));
}

template <class T>
class [[nodiscard]] TUpdateScope {
public:
    explicit TUpdateScope(T& object) : FObject(object) { FObject.BeginUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;
    ~TUpdateScope() noexcept(false) {
        auto end = [this] { FObject.EndUpdate(); };
        ScopeGuardDetail::RunOnExit(end, FExceptions);
    }

private:
    T& FObject;
    int FExceptions = std::uncaught_exceptions();
};
