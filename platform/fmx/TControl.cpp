/*
 * Holds what controls share: geometry, visibility, focus, the click path, the linked action and
 * the properties that layouts read. A setter such as SetAlign ignores an equal value, stores a new
 * one, reports it through Changed and asks for a realign where the arrangement depends on it. The
 * position, size, margins and padding objects call back into the control, so editing one of them
 * directly has the same effects. References to the action and the pop-up menu are not owned;
 * Notification clears them when their target goes.
 */
#include "fmx/TControl.h"

#include "fmx/TAction.h"
#include "fmx/TForm.h"
#include "fmx/TPopupMenu.h"

// Descendants inherit these entries; one that lists a name again takes precedence in FindProperty,
// which searches a class's own table before its ancestors'.
FMX_PUBLISHED(TControl) {
    using C = TControl;
    return {
        Property(L"Align", &C::Align, &C::SetAlign).Default(),
        Property(L"Anchors", &C::Anchors, &C::SetAnchors).Default(),
        Property(L"ClipChildren", &C::ClipChildren, &C::SetClipChildren).Default(),
        Property(L"Cursor", &C::Cursor, &C::SetCursor).Default(),
        Property(L"DisableFocusEffect", &C::DisableFocusEffect, &C::SetDisableFocusEffect).Default(),
        Property(L"Enabled", &C::Enabled, &C::SetEnabled).Default(),
        Property(L"HitTest", &C::HitTest, &C::SetHitTest).Default(),
        Property(L"Hint", &C::Hint, &C::SetHint).Default(),
        Property(L"Locked", &C::Locked, &C::SetLocked).Default(),
        Object(L"Margins", &C::Margins),
        Property(L"Opacity", &C::Opacity, &C::SetOpacity).Default(),
        Object(L"Padding", &C::Padding),
        Property(L"ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint).Default(),
        Reference(L"PopupMenu", &C::PopupMenu, &C::SetPopupMenu),
        Object(L"Position", &C::Position),
        Property(L"ShowHint", &C::ShowHint, &C::SetShowHint).Default(),
        Object(L"Size", &C::Size),
        // Older layouts give Width and Height directly; Size is what is written.
        Property(L"Width", &C::Width, &C::SetWidth).Stored(false),
        Property(L"Height", &C::Height, &C::SetHeight).Stored(false),
        Property(L"TabOrder", &C::TabOrder, &C::SetTabOrder).Default(),
        Property(L"TabStop", &C::TabStop, &C::SetTabStop).Default(),
        Object(L"Touch", &C::Touch),
        Property(L"Visible", &C::Visible, &C::SetVisible).Default(),
        Reference(L"Action", &C::Action, &C::SetAction),
        Event(L"OnClick", &C::OnClick),
        Event(L"OnDblClick", &C::OnDblClick),
        Event(L"OnEnter", &C::OnEnter),
        Event(L"OnExit", &C::OnExit),
        Event(L"OnKeyDown", &C::OnKeyDown),
        Event(L"OnResize", &C::OnResize),
    };
}

// Margins lie outside the control, so a change there realigns the parent; padding lies inside, so
// it realigns the control's own children.
TControl::TControl(TComponent* owner)
    : TFmxObject(owner),
      TAlignContainer(static_cast<TFmxObject&>(*this)),
      FPosition([this] { BoundsChanged(); }),
      FSize(TSizeF{50, 50}, [this] { SizeChanged(); }),
      FMargins(TRectF{}, [this] { ParentRealign(); }),
      FPadding(TRectF{}, [this] { Realign(); }) {}

TControl::~TControl() {
    // Otherwise the action would keep a dangling client and call it on its next change. FAction is
    // already null if the action went first.
    if (FAction) FAction->UnregisterClient(this);
}

// Two separate steps: whatever reacts to the position sees the new corner with the old size.
void TControl::SetBounds(float x, float y, float width, float height) {
    FPosition.SetPoint({x, y});
    FSize.SetSize({width, height});
}

// Position (10, 20) with size 50 x 50 gives {10, 20, 60, 70}.
TRectF TControl::BoundsRect() const {
    return {FPosition.X(), FPosition.Y(), FPosition.X() + FSize.Width(), FPosition.Y() + FSize.Height()};
}

void TControl::BoundsChanged() { Changed(TChange::Bounds); }

// OnResize runs before the children are realigned, so its handler sees the new size but not yet
// their new places. An unaligned control takes no space from its siblings, hence the condition on
// the parent.
void TControl::SizeChanged() {
    Changed(TChange::Bounds);
    Resized();
    Realign();
    if (FAlign != TAlignLayout::None) ParentRealign();
}

void TControl::Resized() {
    if (!IsLoading() && !IsDestroying()) FireEvent(OnResize, this);
}

void TControl::SetAlign(TAlignLayout value) {
    if (value == FAlign) return;
    FAlign = value;
    Changed(TChange::Bounds);
    // Unconditional, unlike in SetVisible: a change to None must also give the freed space back to
    // the siblings.
    ParentRealign();
}

void TControl::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    // IsFocused is true only when a parent form exists, so the pointer needs no check.
    if (!value && IsFocused()) ParentForm()->SetFocused(nullptr);
    Changed(TChange::Visible);
    if (FAlign != TAlignLayout::None) ParentRealign();
}

void TControl::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    if (!value && IsFocused()) ParentForm()->SetFocused(nullptr);
    Changed(TChange::Enabled);
}

// An enabled button on a hidden panel yields false. The walk ends at the first parent that is not
// a TControl.
bool TControl::IsShownAndEnabled() const {
    for (const TControl* control = this; control; control = control->ParentControl()) {
        if (!control->FVisible || !control->FEnabled) return false;
    }
    return true;
}

void TControl::SetFocus() {
    TForm* form = ParentForm();
    if (form && FCanFocus && IsShownAndEnabled()) form->SetFocused(this);
}

bool TControl::IsFocused() const {
    const TForm* form = ParentForm();
    return form && form->Focused() == this;
}

void TControl::SetOpacity(float value) {
    if (value == FOpacity) return;
    FOpacity = value;
    Changed(TChange::Other);
}

void TControl::SetHint(const String& value) {
    if (value == FHint) return;
    FHint = value;
    Changed(TChange::Other);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
    if (menu == FPopupMenu) return;
    FPopupMenu = menu;
    if (menu) FreeNotification(menu);
}

void TControl::SetAction(TBasicAction* action) {
    if (action == FAction) return;
    // Must come before FAction is overwritten, or the old action would go on notifying this
    // control.
    if (FAction) FAction->UnregisterClient(this);
    FAction = action;
    if (action) {
        action->RegisterClient(this);
        FreeNotification(action);
        // Virtual, so a descendant can take over more than the three values below. Unlinking with
        // null leaves the values already taken over.
        ActionChange(*action);
    }
}

void TControl::ActionChange(TBasicAction& action) {
    if (auto* custom = dynamic_cast<TAction*>(&action)) {
        SetEnabled(custom->Enabled());
        SetVisible(custom->Visible());
        SetHint(custom->Hint());
    }
}

TForm* TControl::ParentForm() const {
    for (TFmxObject* object = Parent(); object; object = object->Parent()) {
        if (auto* form = dynamic_cast<TForm*>(object)) return form;
    }
    return nullptr;
}

TControl* TControl::ParentControl() const { return dynamic_cast<TControl*>(Parent()); }

void TControl::Click() { DoClick(); }

bool TControl::DoClick() {
    // OnClick wins over the linked action, which then does not run by itself. With neither set,
    // the click counts as successful.
    if (OnClick) return FireEvent(OnClick, this);
    if (FAction) return FAction->Execute();
    return true;
}

void TControl::KeyDown(Word& key, wchar_t& keyChar, TShiftState shift) {
    FireEvent(OnKeyDown, this, key, keyChar, shift);
}

void TControl::DoEnter() { FireEvent(OnEnter, this); }

void TControl::DoExit() { FireEvent(OnExit, this); }

// In the control's own coordinates: size 50 x 50 with padding 4 on each side gives {4, 4, 46, 46}.
TRectF TControl::AlignClientRect() const {
    const TRectF& padding = FPadding.Rect();
    return {padding.Left, padding.Top, Width() - padding.Right, Height() - padding.Bottom};
}

void TControl::Notification(TComponent* component, TOperation operation) {
    TFmxObject::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    if (component == FPopupMenu) FPopupMenu = nullptr;
    // No UnregisterClient here, since the action is itself being destroyed.
    if (component == FAction) FAction = nullptr;
}

void TControl::Loaded() {
    TFmxObject::Loaded();
    RealignAfterLoad();
}

void TControl::ChildrenChanged() {
    TFmxObject::ChildrenChanged();
    RealignAfterChildrenChanged();
}

void TControl::DoEndUpdate() {
    TFmxObject::DoEndUpdate();
    RealignAfterUpdate();
}
