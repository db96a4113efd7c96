#pragma once
// TControl: a visual object of a form. Position (X, Y in the parent), Width and Height (the
// Size sub-object), Align (children with an alignment are laid out in the parent's client area
// whenever it changes), Margins and Padding, Visible, Enabled, focus (CanFocus, TabStop,
// TabOrder, SetFocus), a pop-up menu, a linked action, and the OnClick, OnEnter, OnExit and
// OnKeyDown events. Click() is the click of the user or of code: it runs OnClick or, when there
// is none and an action is linked, the action.
#include "fmx/AlignContainer.h"
#include "fmx/TBounds.h"
#include "fmx/TControlSize.h"
#include "fmx/TFmxObject.h"
#include "fmx/TPosition.h"
#include "fmx/TTouchManager.h"

class TBasicAction;
class TForm;
class TPopupMenu;

class TControl : public TFmxObject, public TAlignContainer {
    FMX_CLASS(TControl, TFmxObject)
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TPosition& Position() { return FPosition; }
    const TPosition& Position() const { return FPosition; }
    TControlSize& Size() { return FSize; }
    const TControlSize& Size() const { return FSize; }
    float Width() const { return FSize.Width(); }
    void SetWidth(float value) { FSize.SetWidth(value); }
    float Height() const { return FSize.Height(); }
    void SetHeight(float value) { FSize.SetHeight(value); }
    void SetBounds(float x, float y, float width, float height);
    // Position and size in the parent's coordinates.
    TRectF BoundsRect() const;

    TAlignLayout Align() const { return FAlign; }
    void SetAlign(TAlignLayout value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors value) { FAnchors = value; }
    TBounds& Margins() { return FMargins; }
    TBounds& Padding() { return FPadding; }

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // Visible and enabled, and so are all parent controls.
    bool IsShownAndEnabled() const;

    bool CanFocus() const { return FCanFocus; }
    void SetCanFocus(bool value) { FCanFocus = value; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value) { FTabStop = value; }
    // -1: after the controls with a tab order, in the order they were added.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int value) { FTabOrder = value; }
    // Gives the control its form's focus when it can take it (focusable, shown, enabled).
    void SetFocus();
    bool IsFocused() const;

    bool HitTest() const { return FHitTest; }
    void SetHitTest(bool value) { FHitTest = value; }
    float Opacity() const { return FOpacity; }
    void SetOpacity(float value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor value) { FCursor = value; }
    bool Locked() const { return FLocked; }
    void SetLocked(bool value) { FLocked = value; }
    bool ClipChildren() const { return FClipChildren; }
    void SetClipChildren(bool value) { FClipChildren = value; }
    bool DisableFocusEffect() const { return FDisableFocusEffect; }
    void SetDisableFocusEffect(bool value) { FDisableFocusEffect = value; }
    const String& Hint() const { return FHint; }
    void SetHint(const String& value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value) { FShowHint = value; }
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value) { FParentShowHint = value; }
    TTouchManager& Touch() { return FTouch; }

    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu);
    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* action);
    // The linked action changed (or was just linked): take over what it defines.
    virtual void ActionChange(TBasicAction& action);

    // The form the control is on, and the control it is placed in (none for a form's own).
    TForm* ParentForm() const;
    TControl* ParentControl() const;

    // The user's or code's click.
    virtual void Click();
    // A key pressed while the control has the focus (after the form's OnKeyDown).
    virtual void KeyDown(Word& key, wchar_t& keyChar, TShiftState shift);
    // Realign (of TAlignContainer) lays out the aligned children in the size minus the padding.
    using TAlignContainer::Realign;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TNotifyEvent OnResize;
    TKeyEvent OnKeyDown;

protected:
    friend class TForm;
    // Runs OnClick, or the linked action when OnClick is not set; false when a handler raised.
    bool DoClick();
    // Focus arrives at / leaves the control.
    virtual void DoEnter();
    virtual void DoExit();
    virtual void Resized();
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;
    void ChildrenChanged() override;
    void DoEndUpdate() override;
    // Asks the parent to lay out its aligned children again.
    void ParentRealign() const { RealignParentOf(*this); }
    TRectF AlignClientRect() const override;
    // Whether the text or picture of the linked action is taken over (text controls, buttons).
    bool ActionStored() const { return FAction == nullptr; }

private:
    void BoundsChanged();
    void SizeChanged();

    TPosition FPosition;
    TControlSize FSize;
    TBounds FMargins;
    TBounds FPadding;
    TTouchManager FTouch;
    TAlignLayout FAlign = TAlignLayout::None;
    TAnchors FAnchors{TAnchorKind::akLeft, TAnchorKind::akTop};
    bool FVisible = true;
    bool FEnabled = true;
    bool FCanFocus = false;
    bool FTabStop = true;
    int FTabOrder = -1;
    bool FHitTest = true;
    float FOpacity = 1;
    TCursor FCursor = TCursor::crDefault;
    bool FLocked = false;
    bool FClipChildren = false;
    bool FDisableFocusEffect = false;
    String FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TPopupMenu* FPopupMenu = nullptr;
    TBasicAction* FAction = nullptr;
};
