#pragma once
// Helpers for the message-box tests: find a box's button by its text, press a key in a box.
#include "fmx/TButton.h"
#include "fmx/TForm.h"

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
