#pragma once
// TPopupMenu: a context menu (a control's PopupMenu); its children are its items. Popup shows
// it through the display service; without one it does nothing.
#include "fmx/TMenu.h"

class TPopupMenu : public TMenu {
    FMX_CLASS(TPopupMenu, TFmxObject)
public:
    explicit TPopupMenu(TComponent* owner);

    // The component the menu was last popped up for.
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* component);
    void Popup(float x, float y);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TComponent* FPopupComponent = nullptr;
};
