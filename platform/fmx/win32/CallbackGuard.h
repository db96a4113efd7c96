#pragma once
// Window procedures and other callbacks of Windows must not let a C++ exception unwind through
// the system's frames: they run their work through GuardCallback, which hands an exception to
// the application's exception display.
//
// GuardCallback also marks the time that the model's code runs for a native message: a window
// whose native update is costly and may come many times in one handler (a long row's text,
// appended to folder by folder) defers it with DeferUntilCallbacksReturn and makes it once,
// when the outermost callback has returned.
#include <utility>

// Shows the exception being handled (call it inside a catch block); never raises.
void ShowCallbackException() noexcept;

// A native update that may wait for the running callbacks.
class TDeferredUpdate {
public:
    virtual void ApplyDeferred() = 0;

protected:
    ~TDeferredUpdate() = default;
};

// Inside a callback: records the update (once) and returns true; outside any: false, and the
// caller updates at once.
bool DeferUntilCallbacksReturn(TDeferredUpdate& update);
// Drops a recorded update (its window goes).
void CancelDeferredUpdate(TDeferredUpdate& update);

// One level of callbacks; the outermost applies the recorded updates when it ends.
class TCallbackScope {
public:
    TCallbackScope() noexcept;
    ~TCallbackScope();
    TCallbackScope(const TCallbackScope&) = delete;
    TCallbackScope& operator=(const TCallbackScope&) = delete;
};

// While a modal form is shown from inside a callback: the updates recorded so far are applied
// before it shows, and the callbacks of its own messages are outermost ones.
class TModalCallbacks {
public:
    TModalCallbacks() noexcept;
    ~TModalCallbacks();
    TModalCallbacks(const TModalCallbacks&) = delete;
    TModalCallbacks& operator=(const TModalCallbacks&) = delete;

private:
    int FOuterDepth;
};

template <class F>
void GuardCallback(F&& work) noexcept {
    TCallbackScope scope;
    try {
        std::forward<F>(work)();
    } catch (...) {
        ShowCallbackException();
    }
}
