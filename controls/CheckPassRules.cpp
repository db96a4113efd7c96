#include "controls/CheckPassRules.h"

#include <cstddef>
#include <iterator>

namespace {

enum class TSelectionRule { Any, Selected, Unselected };
enum class TCheckChange { Check, Uncheck, Toggle };

struct TCheckPassRule {
    TSelectionRule Selection;
    TCheckChange Change;
};

// In the order of TCheckPass.
constexpr TCheckPassRule Rules[] = {
    {TSelectionRule::Any, TCheckChange::Check},            // CheckAll
    {TSelectionRule::Selected, TCheckChange::Check},       // CheckSelected
    {TSelectionRule::Unselected, TCheckChange::Check},     // CheckUnselected
    {TSelectionRule::Any, TCheckChange::Uncheck},          // UncheckAll
    {TSelectionRule::Selected, TCheckChange::Uncheck},     // UncheckSelected
    {TSelectionRule::Unselected, TCheckChange::Uncheck},   // UncheckUnselected
    {TSelectionRule::Any, TCheckChange::Toggle},           // ToggleChecks
};
static_assert(std::size(Rules) == static_cast<std::size_t>(TCheckPass::ToggleChecks) + 1);

bool SelectionHolds(TSelectionRule rule, bool isSelected) {
    switch (rule) {
        case TSelectionRule::Selected: return isSelected;
        case TSelectionRule::Unselected: return !isSelected;
        case TSelectionRule::Any: break;
    }
    return true;
}

}  // namespace

std::optional<bool> CheckPassResult(TCheckPass pass, bool isSelected, bool isChecked) {
    const TCheckPassRule& rule = Rules[static_cast<std::size_t>(pass)];
    if (!SelectionHolds(rule.Selection, isSelected)) return std::nullopt;
    switch (rule.Change) {
        case TCheckChange::Check: return isChecked ? std::nullopt : std::optional<bool>(true);
        case TCheckChange::Uncheck: return isChecked ? std::optional<bool>(false) : std::nullopt;
        case TCheckChange::Toggle: break;
    }
    return !isChecked;
}
