#pragma once
// TMainMenu: a form's menu bar; its children are the top-level menu items.
#include "fmx/TMenu.h"

class TMainMenu : public TMenu {
    FMX_CLASS(TMainMenu, TFmxObject)
public:
    explicit TMainMenu(TComponent* owner);

protected:
    void ChildrenChanged() override { Changed(TChange::Items); }
    // The bar is on screen: it shows the new pictures. A pop-up menu is made when it pops up.
    void ImagesChanged() override { Changed(TChange::Image); }
};
