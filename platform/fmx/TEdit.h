#pragma once
// TEdit: a one-line text field. Its events:
// - Text set by code to a different text: OnChangeTracking, then OnChange; the same text: nothing.
// - The user's typing (TypeText, from the presentation): OnChangeTracking for every change; then
//   OnChange once, when the user presses Enter or the focus leaves the edit (ConfirmTyping).
// - Nothing fires while the edit is loaded from a layout or destroyed.
// An exception from a handler is shown by the application's exception display; the edit keeps
// its new text.
#include "fmx/TStyledControl.h"

class TEdit : public TStyledControl {
    FMX_CLASS(TEdit, TStyledControl)
public:
    explicit TEdit(TComponent* owner);

    const String& Text() const { return FText; }
    void SetText(const String& value);
    const String& TextPrompt() const { return FTextPrompt; }
    void SetTextPrompt(const String& value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);

    // The text as the user's keystroke left it.
    void TypeText(const String& text);
    // Enter or leaving the edit: OnChange when the user typed since the last one.
    void ConfirmTyping();
    bool IsTyping() const { return FTyping; }

    void KeyDown(Word& key, wchar_t& keyChar, TShiftState shift) override;

    TNotifyEvent OnChange;
    TNotifyEvent OnChangeTracking;

protected:
    void DoExit() override;

private:
    bool EventsEnabled() const { return !IsLoading() && !IsDestroying(); }

    String FText;
    String FTextPrompt;
    bool FReadOnly = false;
    bool FTyping = false;
};
