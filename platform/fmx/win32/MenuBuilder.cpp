/*
 * Turns a tree of menu items into a native menu and remembers which item each command id stands
 * for. Build starts a fresh numbering, fills a new menu recursively through AddItems and makes it
 * the current one when it is complete. ItemOf later leads from a WM_COMMAND id back to the item,
 * until Clear or the next Build.
 */
#include "fmx/win32/MenuBuilder.h"

#include "fmx/TImageList.h"
#include "fmx/TMenuItem.h"
#include "fmx/win32/ButtonWindow.h"
#include "fmx/win32/DibBitmap.h"
#include "fmx/win32/Dpi.h"
#include "fmx/win32/Win32Error.h"

HMENU TMenuBuilder::Build(const TFmxObject& source, TImageList* images, bool popup) {
    Clear();
    TBuilt next;
    next.Menu.reset(CheckWin32(popup ? CreatePopupMenu() : CreateMenu(), popup ? L"CreatePopupMenu" : L"CreateMenu"));
    AddItems(next.Menu.get(), source, images, next);
    // This move destroys the menu from two builds ago. The pictures travel with their menu,
    // because a native menu does not own its item bitmaps.
    FPrevious = std::move(FCurrent);
    FCurrent = std::move(next);
    return FCurrent.Menu.get();
}

// Gives up ownership of the menus alone; their pictures still belong to the builder.
void TMenuBuilder::Abandon() {
    (void)FCurrent.Menu.release();
    (void)FPrevious.Menu.release();
}

// Appends the visible items in order and goes down into sub-menus. An item takes its id before its
// children do: File with Open inside, followed by Edit, get 1000, 1001 and 1002. Separators take
// no id.
void TMenuBuilder::AddItems(HMENU menu, const TFmxObject& parent, TImageList* images, TBuilt& built) {
    for (int i = 0; i < parent.ChildrenCount(); ++i) {
        auto* item = dynamic_cast<TMenuItem*>(parent.Children(i));
        // A hidden item is left out with everything below it.
        if (!item || !item->Visible()) continue;
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        TMenuHandle subMenu;  // destroyed unless the menu takes it
        if (item->IsSeparator()) {
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_SEPARATOR;
        } else {
            info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE;
            info.dwTypeData = const_cast<wchar_t*>(item->Text().c_str());
            info.wID = FNextCommand++;
            info.fState = (item->Enabled() ? MFS_ENABLED : MFS_DISABLED) | (item->IsChecked() ? MFS_CHECKED : 0);
            FItems[info.wID] = item;
            if (item->Count() > 0) {
                info.fMask |= MIIM_SUBMENU;
                subMenu.reset(CheckWin32(CreatePopupMenu(), L"CreatePopupMenu"));
                info.hSubMenu = subMenu.get();
                AddItems(info.hSubMenu, *item, images, built);
            }
            const float size = static_cast<float>(Dpi::ToPixels(GlyphSize));
            if (TBitmap* picture = images && item->ImageIndex() >= 0 ? images->Bitmap({size, size}, item->ImageIndex())
                                                                     : nullptr) {
                if (TBitmapHandle dib = CreateDibBitmap(*picture)) {
                    info.fMask |= MIIM_BITMAP;
                    info.hbmpItem = dib.get();
                    // Moving the wrapper does not change the bitmap handle, so info.hbmpItem still
                    // names it.
                    built.Pictures.push_back(std::move(dib));
                }
            }
        }
        CheckWin32(InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info), L"InsertMenuItemW", item->Text());
        (void)subMenu.release();
    }
}

TMenuItem* TMenuBuilder::ItemOf(UINT command) const {
    const auto found = FItems.find(command);
    return found == FItems.end() ? nullptr : found->second;
}

void TMenuBuilder::Clear() {
    FItems.clear();
    FNextCommand = FirstCommand;
}
