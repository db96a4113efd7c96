#pragma once
// When a window makes a native update that costs much and that the model may ask for many times
// in a row (a long row's text, appended to folder by folder; a list's thousands of items), the
// rule is one: the update waits while the model's code is making a batch of changes, and is
// made once, with the state the model holds, when the batch ends. A batch is
// - an update bracket of the model object (BeginUpdate .. the outermost EndUpdate): the window
//   notes the update and makes it on TChange::UpdateEnd (the list box and the tree view);
// - outside a bracket, the model's code that a native message runs (RunModelCallback, around
//   every call of a window procedure into the model): the window hands the update to
//   DeferUntilCallbacksReturn, and the outermost callback makes it as it ends (the edit).
// The model's events are never deferred, only what the window shows.
#include <utility>

#include "fmx/win32/CallbackGuard.h"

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

// The model's code for a native message: one level of callbacks, behind the exception barrier.
template <class F>
void RunModelCallback(F&& work) noexcept {
    TCallbackScope scope;
    GuardCallback(std::forward<F>(work));
}
