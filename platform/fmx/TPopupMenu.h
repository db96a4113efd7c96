#pragma once
// TPopupMenu: a context menu (a control's PopupMenu); its children are its items. Popup shows
// it through the display service; without one it does nothing.
#include "fmx/TFmxObject.h"

class TImageList;
class TMenuItem;

class TPopupMenu : public TFmxObject {
    FMX_CLASS(TPopupMenu, TFmxObject)
public:
    explicit TPopupMenu(TComponent* owner);

    int Count() const;
    TMenuItem* Items(int index) const;
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images);
    // The component the menu was last popped up for.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* component);
    void Popup(float x, float y);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TImageList* FImages = nullptr;
    TComponent* FPopupComponent = nullptr;
};
