/*
 * Holds an ordered, duplicate-free list of action pointers plus a pointer to an image list.
 * Actions join and leave through AddAction and RemoveAction, while Notification clears the image
 * list pointer when that component is removed.
 */
#include "fmx/TActionList.h"

#include <algorithm>

#include "fmx/TAction.h"
#include "fmx/TImageList.h"

FMX_PUBLISHED(TActionList) {
    return {
        Reference(L"Images", &TActionList::Images, &TActionList::SetImages),
    };
}

TActionList::TActionList(TComponent* owner) : TComponent(owner) {}

// The loop ends only because SetActionList(nullptr) takes the action out of FActions; an entry
// that stayed would keep it running forever.
TActionList::~TActionList() {
    while (!FActions.empty()) FActions.back()->SetActionList(nullptr);
}

TAction* TActionList::Actions(int index) const {
    if (index < 0 || index >= ActionCount()) {
        throw EListError(FormatText(L"List index out of bounds (%d)", {IntToStr(index)}));
    }
    return FActions[static_cast<size_t>(index)];
}

int TActionList::IndexOf(const TAction* action) const {
    const auto found = std::find(FActions.begin(), FActions.end(), action);
    return found == FActions.end() ? -1 : static_cast<int>(found - FActions.begin());
}

void TActionList::SetImages(TImageList* images) {
    if (images == FImages) return;
    FImages = images;
    // FreeNotification asks the image list to announce its removal, which is what lets
    // Notification reset FImages before the pointer dangles.
    if (images) FreeNotification(images);
}

void TActionList::AddAction(TAction* action) {
    if (IndexOf(action) < 0) FActions.push_back(action);
}

void TActionList::RemoveAction(TAction* action) {
    FActions.erase(std::remove(FActions.begin(), FActions.end(), action), FActions.end());
}

void TActionList::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FImages) FImages = nullptr;
}

void TActionList::GetChildren(std::vector<TComponent*>& children, const TComponent*) const {
    for (TAction* action : FActions) children.push_back(action);
}
