/*
 * Finds menu items by scanning the owner's children on each call, so no separate list must be kept
 * in step.
 */
#include "fmx/TMenuItemParent.h"

#include "fmx/TMenuItem.h"

int TMenuItemParent::Count() const {
    int count = 0;
    for (int i = 0; i < FSelf.ChildrenCount(); ++i) count += dynamic_cast<TMenuItem*>(FSelf.Children(i)) ? 1 : 0;
    return count;
}

TMenuItem* TMenuItemParent::Items(int index) const {
    for (int i = 0; i < FSelf.ChildrenCount(); ++i) {
        // The index drops only at menu items: for children item, other, item, index 1 gives the
        // third child. A negative index never matches.
        if (auto* item = dynamic_cast<TMenuItem*>(FSelf.Children(i)); item && index-- == 0) return item;
    }
    return nullptr;
}
