#pragma once
// TkrTreeViewItem: an item of a tree view; the framework's TTreeViewItem with the style lookup "treeviewitemstyle".
#include "fmx/TTreeView.h"

class TkrTreeViewItem : public TTreeViewItem {
    FMX_CLASS(TkrTreeViewItem, TTreeViewItem)
public:
    explicit TkrTreeViewItem(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
