#pragma once
// Test helpers: TModalScript answers modal displays in order (one step per modal form, the
// step must close the form); TExceptionLog collects what the application's exception display
// would have shown. Both undo their installation when they go.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

#include "fmx/Forms.h"

class TModalScript {
public:
    using TStep = std::function<void(TForm& form)>;

    TModalScript(std::initializer_list<TStep> steps) : TModalScript(std::vector<TStep>(steps)) {}
    explicit TModalScript(const std::vector<TStep>& steps) : FSteps(steps.begin(), steps.end()) {
        Application->SetModalHook([this](TForm& form) { Answer(form); });
    }
    ~TModalScript() {
        Application->SetModalHook(nullptr);
        EXPECT_TRUE(FSteps.empty()) << FSteps.size() << " modal step(s) never ran";
    }
    TModalScript(const TModalScript&) = delete;
    TModalScript& operator=(const TModalScript&) = delete;

    // Captions of the forms the hook saw, in order.
    const std::vector<String>& Captions() const { return FCaptions; }

private:
    void Answer(TForm& form) {
        FCaptions.push_back(form.Caption());
        if (FSteps.empty()) {
            ADD_FAILURE() << "unexpected modal form '" << form.Caption() << "'";
            form.Close();
            return;
        }
        const TStep step = FSteps.front();
        FSteps.pop_front();
        step(form);
    }

    std::deque<TStep> FSteps;
    std::vector<String> FCaptions;
};

class TExceptionLog {
public:
    TExceptionLog() {
        Application->OnException = [this](TObject*, const Exception& error) { FMessages.push_back(error.Message()); };
    }
    ~TExceptionLog() { Application->OnException = nullptr; }
    TExceptionLog(const TExceptionLog&) = delete;
    TExceptionLog& operator=(const TExceptionLog&) = delete;

    const std::vector<String>& Messages() const { return FMessages; }

private:
    std::vector<String> FMessages;
};

// The owned component of that name and class, or none.
template <class T>
T* Find(const TComponent& owner, const wchar_t* name) {
    return dynamic_cast<T*>(owner.FindComponent(name));
}
