#pragma once
// TMenuBuilder: a native menu made from the framework's menu items (of a TMainMenu or a
// TPopupMenu): texts with their mnemonics, separators ("-"), sub-menus, enabled, visible and
// checked states, and the pictures of the menu's image list. A command id names the item
// it came from until the menu is built again. The builder owns the menu it built last and the
// one before it (a window shows the new one before the old one may go).
#include <map>
#include <vector>

#include "fmx/win32/Handles.h"

class TFmxObject;
class TImageList;
class TMenuItem;

class TMenuBuilder {
public:
    // The menu bar (popup false) or pop-up menu of the source's menu items.
    HMENU Build(const TFmxObject& source, TImageList* images, bool popup);
    // Gives up the menus without destroying them (a window destroys its own menu bar).
    void Abandon();
    // The item behind a command id, or none.
    TMenuItem* ItemOf(UINT command) const;
    // Forgets the items (they may be going); their ids name nothing any more.
    void Clear();

    static constexpr UINT FirstCommand = 1000;

private:
    struct TBuilt {
        TMenuHandle Menu;
        std::vector<TBitmapHandle> Pictures;
    };
    void AddItems(HMENU menu, const TFmxObject& parent, TImageList* images, TBuilt& built);

    std::map<UINT, TMenuItem*> FItems;
    TBuilt FCurrent;
    TBuilt FPrevious;
    UINT FNextCommand = FirstCommand;
};
