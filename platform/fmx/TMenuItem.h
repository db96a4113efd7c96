#pragma once
// TMenuItem: an entry of a main or pop-up menu; its children are its sub-items. Text "-" makes
// a separator. ImageIndex names its picture in the menu's Images; a linked action gives text,
// picture and check mark and runs when the item is clicked.
#include "fmx/TMenuItemParent.h"
#include "fmx/TTextControl.h"

class TImageList;

class TMenuItem : public TTextControl, public TMenuItemParent {
    FMX_CLASS(TMenuItem, TTextControl)
public:
    explicit TMenuItem(TComponent* owner);

    // Count and Items (of TMenuItemParent) give the sub-items.
    bool IsSeparator() const { return Text() == L"-"; }

    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    bool IsChecked() const { return FIsChecked; }
    void SetIsChecked(bool value);
    int ShortCut() const { return FShortCut; }
    void SetShortCut(int value) { FShortCut = value; }
    // The image list of the menu the item belongs to.
    TImageList* Images() const;

    void ActionChange(TBasicAction& action) override;

    bool ImageIndexStored() const { return ActionStored() && FImageIndex != -1; }

private:
    int FImageIndex = -1;
    bool FIsChecked = false;
    int FShortCut = 0;
};
