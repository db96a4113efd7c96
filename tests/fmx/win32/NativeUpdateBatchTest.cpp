// Native updates that wait for the model's code that a native message runs, and the barrier
// that keeps the model's exceptions out of the system's frames.
#include "NativeFixture.h"

#include "fmx/win32/NativeUpdateBatch.h"

namespace {

class TCountedUpdate : public TDeferredUpdate {
public:
    ~TCountedUpdate() { CancelDeferredUpdate(*this); }
    void ApplyDeferred() override {
        ++Applied;
        if (OnApply) OnApply();
    }
    int Applied = 0;
    std::function<void()> OnApply;
};

}  // namespace

TEST_F(NativeTest, AnUpdateDeferredInNestedCallbacksIsMadeOnceWhenTheOutermostReturns) {
    TCountedUpdate update;
    EXPECT_FALSE(DeferUntilCallbacksReturn(update));  // outside any callback the caller makes it
    RunModelCallback([&] {
        EXPECT_TRUE(DeferUntilCallbacksReturn(update));
        RunModelCallback([&] { EXPECT_TRUE(DeferUntilCallbacksReturn(update)); });
        EXPECT_EQ(update.Applied, 0);  // the inner callback returned, the outer one runs on
    });
    EXPECT_EQ(update.Applied, 1);
}

TEST_F(NativeTest, AnExceptionOfTheModelIsShownAndTheWaitingUpdatesAreStillMade) {
    TCountedUpdate update;
    RunModelCallback([&] {
        DeferUntilCallbacksReturn(update);
        throw Exception(L"Broken handler");
    });
    EXPECT_EQ(Shown, std::vector<std::string>{"Broken handler"});
    EXPECT_EQ(update.Applied, 1);

    // An update that raises is shown as well, and the next one is made.
    TCountedUpdate failing;
    TCountedUpdate next;
    failing.OnApply = [] { throw Exception(L"Broken update"); };
    RunModelCallback([&] {
        DeferUntilCallbacksReturn(failing);
        DeferUntilCallbacksReturn(next);
    });
    EXPECT_EQ(Shown.back(), "Broken update");
    EXPECT_EQ(next.Applied, 1);

    // The barrier alone catches and shows, and batches nothing.
    GuardCallback([&] {
        EXPECT_FALSE(DeferUntilCallbacksReturn(update));
        throw Exception(L"Outside any batch");
    });
    EXPECT_EQ(Shown.back(), "Outside any batch");
}

TEST_F(NativeTest, ACancelledUpdateIsNotMadeAndAModalFormMakesTheWaitingOnesFirst) {
    TCountedUpdate cancelled;
    TCountedUpdate waiting;
    TCountedUpdate insideModal;
    RunModelCallback([&] {
        DeferUntilCallbacksReturn(cancelled);
        CancelDeferredUpdate(cancelled);
        DeferUntilCallbacksReturn(waiting);
        {
            const TModalCallbacks modal;
            EXPECT_EQ(waiting.Applied, 1);  // before the modal form shows
            RunModelCallback([&] { DeferUntilCallbacksReturn(insideModal); });
            EXPECT_EQ(insideModal.Applied, 1);  // the modal form's own callbacks are outermost
        }
        EXPECT_TRUE(DeferUntilCallbacksReturn(waiting));  // back inside the outer callback
        EXPECT_EQ(waiting.Applied, 1);
    });
    EXPECT_EQ(cancelled.Applied, 0);
    EXPECT_EQ(waiting.Applied, 2);
}
