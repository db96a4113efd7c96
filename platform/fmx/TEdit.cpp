/*
 * Tells text set by code from text typed by the user through FTyping: TypeText raises it, and
 * ConfirmTyping or SetText lowers it, so OnChange stays owed while it is set.
 */
#include "fmx/TEdit.h"

FMX_PUBLISHED(TEdit) {
    using C = TEdit;
    return {
        Property(L"ReadOnly", &C::ReadOnly, &C::SetReadOnly).Default(),
        Property(L"Text", &C::Text, &C::SetText).Default(),
        Property(L"TextPrompt", &C::TextPrompt, &C::SetTextPrompt).Default(),
        Event(L"OnChange", &C::OnChange),
        Event(L"OnChangeTracking", &C::OnChangeTracking),
    };
}

TEdit::TEdit(TComponent* owner) : TStyledControl(owner) {
    // Sets size and default together without the owner callback, so no resize is reported.
    Size().SetDefault({100, 22});
    SetCanFocus(true);
}

void TEdit::SetText(const String& value) {
    if (value == FText) return;
    FText = value;
    // Typing not yet confirmed no longer owes an OnChange of its own.
    FTyping = false;
    Changed(TChange::Text);
    if (!EventsEnabled()) return;
    FireEvent(OnChangeTracking, this);
    FireEvent(OnChange, this);
}

void TEdit::SetTextPrompt(const String& value) {
    if (value == FTextPrompt) return;
    FTextPrompt = value;
    Changed(TChange::Other);
}

void TEdit::SetReadOnly(bool value) {
    if (value == FReadOnly) return;
    FReadOnly = value;
    Changed(TChange::Other);
}

void TEdit::TypeText(const String& text) {
    if (text == FText) return;
    FText = text;
    FTyping = true;
    if (EventsEnabled()) FireEvent(OnChangeTracking, this);
}

void TEdit::ConfirmTyping() {
    if (!FTyping) return;
    FTyping = false;
    if (EventsEnabled()) FireEvent(OnChange, this);
}

void TEdit::KeyDown(Word& key, wchar_t& keyChar, TShiftState shift) {
    TStyledControl::KeyDown(key, keyChar, shift);
    // Tested after the inherited call, which gets key by reference and may change it.
    if (key == vkReturn) ConfirmTyping();
}

void TEdit::DoExit() {
    // Confirms first, so OnChange precedes the inherited exit handling.
    ConfirmTyping();
    TStyledControl::DoExit();
}
