#pragma once
// TkrTreeView: the system's tree view; the framework's TTreeView with its default style and
// passes over all items at any depth: a pre-order walk with a callback (each item before its
// children, siblings in position order), the check, uncheck and toggle passes built on it, and
// a test whether any item is checked. Flags are read when the walk reaches an item, so a pass
// sees what earlier steps changed, including changes an OnChangeCheck handler made.
#include <functional>

#include "controls/CheckPassRules.h"
#include "fmx/TTreeView.h"

class TkrTreeView : public TTreeView {
    FMX_CLASS(TkrTreeView, TTreeView)
public:
    using TItemCallback = std::function<void(TTreeViewItem* item)>;

    explicit TkrTreeView(TComponent* owner);

    // Calls the callback with every item in pre-order. 0.
    int ForEachItem(const TItemCallback& callback);
    // The same walk over any framework tree view. 0.
    static int ForEachItemIn(TTreeView& tree, const TItemCallback& callback);
    // One check pass over any framework tree view, the walk inside the tree's update bracket. 0.
    static int CheckPassIn(TTreeView& tree, TCheckPass pass);
    int CheckAll();
    int CheckSelected();
    int CheckUnselected();
    int UncheckAll();
    int UncheckSelected();
    int UncheckUnselected();
    int ToggleChecks();
    // Whether some item at any depth is checked; stops at the first one.
    bool AnyChecked() const;

    // Puts the class on the palette page "kestrune fmx".
    static void Register();

private:
    // The children of an item: count read once, each child before its own children.
    static void ForEachChild(TTreeViewItem& item, const TItemCallback& callback);
    static bool AnyCheckedBelow(const TTreeViewItem& item);
};
