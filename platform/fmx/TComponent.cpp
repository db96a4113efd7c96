/*
 * Keeps components in an owner tree and tells the others when one joins or goes. InsertComponent
 * and RemoveComponent change the owner pointer and the owner's list together, and both report
 * through Notification. FFreeNotifies adds links that may cross owners and are entered on both
 * sides. Deletion marks the whole owned subtree as destroying, runs the destructors, cuts those
 * links, deletes what is owned and last of all leaves the owner.
 */
#include "fmx/TComponent.h"

#include <algorithm>

#include "rtl/Compare.h"

namespace {

// Takes ASCII letters, digits and underscores, with no digit first: Edit1 passes, 1Edit does not.
// Positions count from 1, so i > 1 means past the first character.
bool IsIdentifier(const String& text) {
    if (text.IsEmpty()) return false;
    for (int i = 1; i <= text.Length(); ++i) {
        const wchar_t c = text.CharAt(i);
        const bool letter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_';
        const bool digit = c >= L'0' && c <= L'9';
        if (!letter && !(digit && i > 1)) return false;
    }
    return true;
}

void Unlink(std::vector<TComponent*>& list, TComponent* component) {
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

}  // namespace

FMX_PUBLISHED(TComponent) {
    // Non-visual components keep their place on the designer's form; controls have Position.
    return {
        Property(L"Left", &TComponent::DesignLeft, &TComponent::SetDesignLeft).Default(),
        Property(L"Top", &TComponent::DesignTop, &TComponent::SetDesignTop).Default(),
        Property(L"Tag", &TComponent::Tag, &TComponent::SetTag).Default(),
    };
}

TComponent::TComponent(TComponent* owner) {
    if (owner) owner->InsertComponent(this);
}

void* TComponent::operator new(std::size_t size) { return ::operator new(size); }

void TComponent::operator delete(void* memory) { ::operator delete(memory); }

// The address to free is taken first, because dynamic_cast<void*> finds the start of the most
// derived object only while that object still exists. BeforeDestruction then reaches the overrides
// of derived classes, which a call from inside this destructor would not.
void TComponent::operator delete(TComponent* component, std::destroying_delete_t) {
    void* storage = dynamic_cast<void*>(component);
    component->BeforeDestruction();
    component->~TComponent();
    ::operator delete(storage);
}

void TComponent::BeforeDestruction() { MarkDestroying(); }

void TComponent::MarkDestroying() {
    // Stops at a component already marked, so the destructor can call this again after a delete
    // has done so.
    if (IsDestroying()) return;
    FComponentState.Include(TComponentStateItem::csDestroying);
    for (TComponent* component : FComponents) component->MarkDestroying();
}

TComponent::~TComponent() {
    MarkDestroying();
    // Each link is removed at both ends before the other side is told, so the list shrinks on
    // every turn.
    while (!FFreeNotifies.empty()) {
        TComponent* other = FFreeNotifies.back();
        FFreeNotifies.pop_back();
        Unlink(other->FFreeNotifies, this);
        other->Notification(this, TOperation::opRemove);
    }
    while (!FComponents.empty()) {
        TComponent* component = FComponents.back();
        // Clears the child's owner, so the child's destructor does not come back to this list.
        RemoveComponent(component);
        delete component;
    }
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::SetName(const String& name) {
    if (name == FName) return;
    if (!name.IsEmpty() && !IsIdentifier(name)) {
        throw EComponentError(FormatText(L"'%s' is not a valid component name", {name}));
    }
    if (!name.IsEmpty() && FOwner) {
        TComponent* existing = FOwner->FindComponent(name);
        // Finding itself is allowed, so a name may change in letter case alone.
        if (existing && existing != this) {
            throw EComponentError(FormatText(L"A component named %s already exists", {name}));
        }
    }
    FName = name;
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount()) {
        throw EListError(FormatText(L"List index out of bounds (%d)", {IntToStr(index)}));
    }
    return FComponents[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    const auto& siblings = FOwner->FComponents;
    const auto found = std::find(siblings.begin(), siblings.end(), this);
    return found == siblings.end() ? -1 : static_cast<int>(found - siblings.begin());
}

TComponent* TComponent::FindComponent(const String& name) const {
    if (name.IsEmpty()) return nullptr;
    for (TComponent* component : FComponents) {
        if (CompareText(component->FName, name) == 0) return component;
    }
    return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    if (!component || component->FOwner == this) return;
    // Checked before the former owner lets go, so a name clash leaves the component where it was.
    if (!component->FName.IsEmpty() && FindComponent(component->FName)) {
        throw EComponentError(FormatText(L"A component named %s already exists", {component->FName}));
    }
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    FComponents.push_back(component);
    component->FOwner = this;
    NotifyOwnerAndSiblings(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (!component || component->FOwner != this) return;
    // Sent while the component is still listed and still has its owner; Notification skips the
    // component itself.
    NotifyOwnerAndSiblings(component, TOperation::opRemove);
    Unlink(FComponents, component);
    component->FOwner = nullptr;
}

void TComponent::NotifyOwnerAndSiblings(TComponent* component, TOperation operation) {
    Notification(component, operation);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == TOperation::opRemove && component) RemoveFreeNotification(component);
    // Everything this component owns hears of it too, so references among siblings are cleared.
    for (size_t i = FComponents.size(); i-- > 0;) {
        // A handler may remove components during the walk, so the index is tested again: if three
        // shrink to one while i is 2, i = 1 is skipped and i = 0 is still visited.
        if (i < FComponents.size() && FComponents[i] != component) FComponents[i]->Notification(component, operation);
    }
}

// Links both components, so whichever goes first tells the other; asking twice adds nothing.
void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end()) {
        FFreeNotifies.push_back(component);
        component->FFreeNotifies.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (!component) return;
    Unlink(FFreeNotifies, component);
    Unlink(component->FFreeNotifies, this);
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::GetChildren(std::vector<TComponent*>& children, const TComponent* root) const {
    // Only the root lists what it owns: components nested nowhere and those nested directly in it.
    if (root != this) return;
    for (TComponent* component : FComponents) {
        const TComponent* parent = component->GetParentComponent();
        if (!parent || parent == this) children.push_back(component);
    }
}

void TComponent::EndLoading() {
    if (!IsLoading()) return;
    // Cleared before Loaded runs, so that work put off during loading, such as TControl's layout,
    // can go ahead there.
    FComponentState.Exclude(TComponentStateItem::csLoading);
    Loaded();
}
