#pragma once
// TAction: an action with a text, a picture (ImageIndex in its action list's Images), Enabled,
// Visible, Checked, a hint and a shortcut; linked controls show its text and picture and run
// it when clicked. In a layout an action is nested in its TActionList.
#include "fmx/TBasicAction.h"

class TActionList;

class TAction : public TBasicAction {
    FMX_CLASS(TAction, TBasicAction)
public:
    explicit TAction(TComponent* owner);
    ~TAction() override;

    const String& Text() const { return FText; }
    void SetText(const String& value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    const String& Hint() const { return FHint; }
    void SetHint(const String& value);
    int ShortCut() const { return FShortCut; }
    void SetShortCut(int value) { FShortCut = value; }
    const String& Category() const { return FCategory; }
    void SetCategory(const String& value) { FCategory = value; }

    TActionList* ActionList() const { return FActionList; }
    void SetActionList(TActionList* list);
    // The action's position in its list.
    int Index() const;

    bool Execute() override;

    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

private:
    String FText;
    bool FEnabled = true;
    bool FVisible = true;
    bool FChecked = false;
    int FImageIndex = -1;
    String FHint;
    int FShortCut = 0;
    String FCategory;
    TActionList* FActionList = nullptr;
};
