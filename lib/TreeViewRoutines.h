#pragma once
// Routines over any framework tree view (TTreeView or a subclass) or any item of one: counts,
// check passes chosen by selection state, walks that hand every item or every tag object to a
// callback, and two builders of sample items.
//
// Pre-order everywhere: top-level items by position, each item followed by its children by
// position, at every depth; each item's child count is read once, when its children are walked.
// The passes read an item's flags when they reach it, so they see what an OnChangeCheck handler
// changed while earlier items were set.
#include <functional>

#include "fmx/TTreeView.h"

using TTreeItemCallback = std::function<void(TTreeViewItem* item)>;
using TTreeTagCallback = std::function<void(TObject* tagObject)>;

// All items at any depth; 0 for an empty tree.
int TreeItemCount(const TTreeView& treeView);
// All items below the item; 0 for a leaf.
int TreeSubItemCount(const TTreeViewItem& item);

// The check passes; each returns 0.
int TreeCheckAll(TTreeView& treeView);
int TreeCheckSelected(TTreeView& treeView);
int TreeCheckUnselected(TTreeView& treeView);
int TreeUncheckAll(TTreeView& treeView);
int TreeUncheckSelected(TTreeView& treeView);
int TreeUncheckUnselected(TTreeView& treeView);
int TreeToggleChecks(TTreeView& treeView);

// Hands each set tag object to the callback, then clears the item's tag. Every top-level item's
// children are walked; below that, a child without a tag object is passed over with everything
// below it. The objects are not freed here: that is the callback's business. 0.
int TreeForEachTag(TTreeView& treeView, const TTreeTagCallback& callback);
// Calls the callback with every item in pre-order. 0.
int TreeForEach(TTreeView& treeView, const TTreeItemCallback& callback);

// Adds "Item 0" .. "Item {n-1}" as the last children of the parent (a tree view or an item),
// owned by it; nothing for n <= 0.
void TreeAddNumberedItems(TFmxObject* parent, int n);
// Adds the demo tree under the parent: "Root 1" (4 children, the third with 3 of its own) and
// "Root 2" (5 children, the second and fourth with 2 each), both expanded; 18 items.
void TreeBuildDemo(TFmxObject* parent);
