#pragma once
// The seven check passes that the list box and the tree views offer, as one table: which items
// a pass changes (by their selection and check flags as the pass reaches them) and what their
// check flag becomes. The toggle changes every item.
#include <optional>

enum class TCheckPass { CheckAll, CheckSelected, CheckUnselected, UncheckAll, UncheckSelected, UncheckUnselected, ToggleChecks };

// The check flag that the pass gives an item with these flags, or none when it leaves the item.
std::optional<bool> CheckPassResult(TCheckPass pass, bool isSelected, bool isChecked);

// Applies the pass to one item (a list-box or tree-view item), through its own setter.
template <class Item>
void ApplyCheckPass(TCheckPass pass, Item& item) {
    if (const std::optional<bool> checked = CheckPassResult(pass, item.IsSelected(), item.IsChecked())) {
        item.SetIsChecked(*checked);
    }
}
