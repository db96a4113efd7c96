#include "fmx/win32/NativeUpdateBatch.h"

#include <algorithm>
#include <vector>

namespace {

// All of it runs on the one UI thread.
int CallbackDepth = 0;
std::vector<TDeferredUpdate*> Deferred;

void ApplyDeferredUpdates() noexcept {
    // One at a time: an update may send messages whose callbacks record or cancel others.
    while (!Deferred.empty()) {
        TDeferredUpdate* update = Deferred.front();
        Deferred.erase(Deferred.begin());
        GuardCallback([update] { update->ApplyDeferred(); });
    }
}

}  // namespace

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
