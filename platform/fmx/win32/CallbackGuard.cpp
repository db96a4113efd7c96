#include "fmx/win32/CallbackGuard.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "fmx/TApplication.h"
#include "fmx/win32/Win32Api.h"

namespace {

// The plain system box, when the application's own display fails as well.
void ShowLastResort(const wchar_t* text) noexcept { MessageBoxW(nullptr, text, L"Error", MB_OK | MB_ICONERROR | MB_TASKMODAL); }

// All of it runs on the one UI thread.
int CallbackDepth = 0;
std::vector<TDeferredUpdate*> Deferred;

void ApplyDeferredUpdates() noexcept {
    // One at a time: an update may send messages whose callbacks record or cancel others.
    while (!Deferred.empty()) {
        TDeferredUpdate* update = Deferred.front();
        Deferred.erase(Deferred.begin());
        try {
            update->ApplyDeferred();
        } catch (...) {
            ShowCallbackException();
        }
    }
}

}  // namespace

void ShowCallbackException() noexcept {
    try {
        Application->HandleException(nullptr);
    } catch (const Exception& error) {
        ShowLastResort(error.Message().c_str());
    } catch (...) {
        ShowLastResort(L"An error occurred while an error was being shown.");
    }
}

bool DeferUntilCallbacksReturn(TDeferredUpdate& update) {
    if (CallbackDepth <= 0) return false;
    if (std::find(Deferred.begin(), Deferred.end(), &update) == Deferred.end()) Deferred.push_back(&update);
    return true;
}

void CancelDeferredUpdate(TDeferredUpdate& update) { std::erase(Deferred, &update); }

TCallbackScope::TCallbackScope() noexcept { ++CallbackDepth; }

TCallbackScope::~TCallbackScope() {
    if (CallbackDepth == 1) ApplyDeferredUpdates();
    --CallbackDepth;
}

TModalCallbacks::TModalCallbacks() noexcept : FOuterDepth(CallbackDepth) {
    ApplyDeferredUpdates();
    CallbackDepth = 0;
}

TModalCallbacks::~TModalCallbacks() { CallbackDepth = FOuterDepth; }
