/*
 * Keeps an action's shown state and its membership in one TActionList. The setters here return
 * early on an equal value and otherwise store it before calling Change, so whoever reacts reads
 * the new state. The list doubles as the parent component, which is how a nested action of a
 * layout gets into its list.
 */
#include "fmx/TAction.h"

#include "fmx/TActionList.h"

FMX_PUBLISHED(TAction) {
    return {
        Property(L"Category", &TAction::Category, &TAction::SetCategory).Default(),
        Property(L"Text", &TAction::Text, &TAction::SetText).Default(),
        Property(L"Enabled", &TAction::Enabled, &TAction::SetEnabled).Default(),
        Property(L"Visible", &TAction::Visible, &TAction::SetVisible).Default(),
        Property(L"Checked", &TAction::Checked, &TAction::SetChecked).Default(),
        Property(L"ImageIndex", &TAction::ImageIndex, &TAction::SetImageIndex).Default(),
        Property(L"Hint", &TAction::Hint, &TAction::SetHint).Default(),
        Property(L"ShortCut", &TAction::ShortCut, &TAction::SetShortCut).Default(),
    };
}

TAction::TAction(TComponent* owner) : TBasicAction(owner) {}

// Leaves the list first, so that it keeps no pointer to a destroyed action.
TAction::~TAction() { SetActionList(nullptr); }

void TAction::SetText(const String& value) {
    if (value == FText) return;
    FText = value;
    Change();
}

void TAction::SetEnabled(bool value) {
    if (value == FEnabled) return;
    FEnabled = value;
    Change();
}

void TAction::SetVisible(bool value) {
    if (value == FVisible) return;
    FVisible = value;
    Change();
}

void TAction::SetChecked(bool value) {
    if (value == FChecked) return;
    FChecked = value;
    Change();
}

void TAction::SetImageIndex(int value) {
    if (value == FImageIndex) return;
    FImageIndex = value;
    Change();
}

void TAction::SetHint(const String& value) {
    if (value == FHint) return;
    FHint = value;
    Change();
}

// The old list lets go before the new one takes over. FActionList is set before AddAction, so a
// nested call with the same list returns at once.
void TAction::SetActionList(TActionList* list) {
    if (list == FActionList) return;
    if (FActionList) FActionList->RemoveAction(this);
    FActionList = list;
    if (list) list->AddAction(this);
}

int TAction::Index() const { return FActionList ? FActionList->IndexOf(this) : -1; }

bool TAction::Execute() {
    if (!FEnabled) return false;
    return TBasicAction::Execute();
}

TComponent* TAction::GetParentComponent() const { return FActionList; }

// A parent that is no action list, or null, leaves the present membership unchanged.
void TAction::SetParentComponent(TComponent* parent) {
    if (auto* list = dynamic_cast<TActionList*>(parent)) SetActionList(list);
}
