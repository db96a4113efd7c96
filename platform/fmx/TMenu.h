#pragma once
// TMenu: what TMainMenu and TPopupMenu share: their items and the image list that their items'
// ImageIndex values name (emptied when the list is freed).
#include "fmx/TFmxObject.h"
#include "fmx/TMenuItemParent.h"

class TImageList;

class TMenu : public TFmxObject, public TMenuItemParent {
public:
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images);

protected:
    explicit TMenu(TComponent* owner);
    void Notification(TComponent* component, TOperation operation) override;
    // The image list changed.
    virtual void ImagesChanged() {}

private:
    TImageList* FImages = nullptr;
};
