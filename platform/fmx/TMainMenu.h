#pragma once
// TMainMenu: a form's menu bar; its children are the top-level menu items.
#include "fmx/TFmxObject.h"

class TImageList;
class TMenuItem;

class TMainMenu : public TFmxObject {
    FMX_CLASS(TMainMenu, TFmxObject)
public:
    explicit TMainMenu(TComponent* owner);

    int Count() const;
    TMenuItem* Items(int index) const;
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images);

protected:
    void Notification(TComponent* component, TOperation operation) override;
    void ChildrenChanged() override { Changed(TChange::Items); }

private:
    TImageList* FImages = nullptr;
};
