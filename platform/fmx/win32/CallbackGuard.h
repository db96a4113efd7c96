#pragma once
// Window procedures and other callbacks of Windows must not let a C++ exception unwind through
// the system's frames: they run their work through GuardCallback, which hands an exception to
// the application's exception display. It only catches: batching the native updates of a
// callback is NativeUpdateBatch's.
#include <utility>

// Shows the exception being handled (call it inside a catch block); never raises.
void ShowCallbackException() noexcept;

template <class F>
void GuardCallback(F&& work) noexcept {
    try {
        std::forward<F>(work)();
    } catch (...) {
        ShowCallbackException();
    }
}
