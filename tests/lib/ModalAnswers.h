#pragma once
// Answers the modal windows of a test in order, one step per window (each step must close its
// window), and removes the application's modal hook when it goes. A window that no step is left
// for fails the test and is closed by its close box.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>

#include "fmx/TApplication.h"
#include "fmx/TButton.h"
#include "fmx/TForm.h"

class TModalAnswers {
public:
    using TStep = std::function<void(TForm& form)>;

    TModalAnswers(std::initializer_list<TStep> steps) : FSteps(steps) {
        Application->SetModalHook([this](TForm& form) { Answer(form); });
    }
    ~TModalAnswers() {
        Application->SetModalHook(nullptr);
        EXPECT_TRUE(FSteps.empty()) << FSteps.size() << " expected modal window(s) never appeared";
    }
    TModalAnswers(const TModalAnswers&) = delete;
    TModalAnswers& operator=(const TModalAnswers&) = delete;

    int Shown() const { return FShown; }

private:
    void Answer(TForm& form) {
        ++FShown;
        if (FSteps.empty()) {
            ADD_FAILURE() << "unexpected modal window '" << form.Caption() << "'";
            form.Close();
            return;
        }
        const TStep step = FSteps.front();
        FSteps.pop_front();
        step(form);
    }

    std::deque<TStep> FSteps;
    int FShown = 0;
};

// The form's button with that text (the boxes leave some buttons unnamed), or none.
inline TButton* ButtonWithText(const TForm& form, const String& text) {
    for (int i = 0; i < form.ChildrenCount(); ++i) {
        auto* button = dynamic_cast<TButton*>(form.Children(i));
        if (button && button->Text() == text) return button;
    }
    return nullptr;
}

// A key pressed in the window, as the user presses it.
inline void PressKey(TForm& form, Word key) {
    wchar_t keyChar = key == vkSpace ? L' ' : L'\0';
    form.KeyDown(key, keyChar, {});
}
