/*
 * Keeps the tree of parents and children, separate from ownership, and passes changes to the
 * presentation that shows them. Joining or leaving a parent ends in InsertObject or RemoveObject,
 * which keep FChildren and FParent in step, run the ParentChanged and ChildrenChanged hooks and
 * notify. On deletion the presentations go first, the object leaves its parent while still whole,
 * and the destructor then deletes the children, whoever owns them.
 */
#include "fmx/TFmxObject.h"

#include <algorithm>

namespace {

// Tells the first presentation found from `from` upwards that `subject` changed.
void Notify(TFmxObject* from, TFmxObject& subject, TChange change) {
    // An object without a presentation of its own is reported to the nearest ancestor that has
    // one; if there is none, the change goes unreported.
    for (TFmxObject* object = from; object; object = object->Parent()) {
        if (IPresentation* presentation = object->Presentation()) {
            presentation->ObjectChanged(subject, change);
            return;
        }
    }
}

}  // namespace

FMX_PUBLISHED(TFmxObject) {
    return {
        Property(L"StyleName", &TFmxObject::StyleName, &TFmxObject::SetStyleName).Default(),
    };
}

TWinWindowHandle* WindowHandleToPlatform(TWindowHandle* handle) { return dynamic_cast<TWinWindowHandle*>(handle); }

TFmxObject::TFmxObject(TComponent* owner) : TComponent(owner) {}

TFmxObject::~TFmxObject() {
    // Only an object that was not deleted (one on the stack) still has a presentation or a parent here.
    ReleasePresentations();
    // Runs before ~TComponent, so children that this object also owns are already out of its owned
    // list by then.
    DeleteChildren();
    if (FParent) FParent->RemoveObject(this);
}

void TFmxObject::BeforeDestruction() {
    // Native windows go before any part of the model they show.
    ReleasePresentations();
    TComponent::BeforeDestruction();
    // The parent, its item lists and its presentation let go of the object while it is whole.
    if (FParent) FParent->RemoveObject(this);
}

void TFmxObject::ReleasePresentations() {
    // Inner presentations are released before the one around them.
    for (TFmxObject* child : FChildren) child->ReleasePresentations();
    FPresentation.reset();
}

TComponent* TFmxObject::ChildOwner() { return Owner() ? Owner() : this; }

TFmxObject* TFmxObject::Children(int index) const {
    if (index < 0 || index >= ChildrenCount()) {
        throw EListError(FormatText(L"List index out of bounds (%d)", {IntToStr(index)}));
    }
    return FChildren[static_cast<size_t>(index)];
}

void TFmxObject::SetParent(TFmxObject* parent) {
    if (parent == FParent) return;
    if (parent) {
        parent->AddObject(this);
    } else {
        FParent->RemoveObject(this);
    }
}

void TFmxObject::AddObject(TFmxObject* object) { InsertObject(ChildrenCount(), object); }

void TFmxObject::InsertObject(int index, TFmxObject* object) {
    if (!object) return;
    // A loop of parents would make the upward walks, such as the one in Notify, endless.
    for (const TFmxObject* ancestor = this; ancestor; ancestor = ancestor->FParent) {
        if (ancestor == object) {
            throw EInvalidOperation(FormatText(L"Cannot make %s a child of itself or of its own child",
                                               {object->Name().IsEmpty() ? object->ClassName() : object->Name()}));
        }
    }
    // For an object that is already a child here only the order changes, with no ParentChanged and
    // no ChildAdded; AddObject thus moves it to the end.
    if (object->FParent == this) {
        object->SetIndex(index);
        return;
    }
    if (object->FParent) object->FParent->RemoveObject(object);
    // An index outside the range puts the object at the nearer end.
    index = std::clamp(index, 0, ChildrenCount());
    FChildren.insert(FChildren.begin() + index, object);
    object->FParent = this;
    object->ParentChanged();
    ChildrenChanged();
    Notify(this, *object, TChange::ChildAdded);
}

void TFmxObject::RemoveObject(TFmxObject* object) {
    if (!object || object->FParent != this) return;
    // Sent while the object is still in the tree, whereas ChildAdded follows the insertion.
    Notify(this, *object, TChange::ChildRemoved);
    Detach(object);
    object->ParentChanged();
    ChildrenChanged();
}

void TFmxObject::Detach(TFmxObject* child) {
    FChildren.erase(std::remove(FChildren.begin(), FChildren.end(), child), FChildren.end());
    child->FParent = nullptr;
}

void TFmxObject::DeleteChildren() {
    // Each child leaves (notified, out of every item list) before it is freed, so that nothing
    // that runs meanwhile meets a freed child.
    while (!FChildren.empty()) {
        TFmxObject* child = FChildren.back();
        RemoveObject(child);
        delete child;
    }
}

int TFmxObject::Index() const {
    if (!FParent) return 0;
    const auto& siblings = FParent->FChildren;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TFmxObject::SetIndex(int index) {
    if (!FParent) return;
    auto& siblings = FParent->FChildren;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    const int current = Index();
    if (index == current) return;
    // The index is the final place: moving A to 2 in A, B, C leaves B, C after the erase, and
    // inserting at 2 gives B, C, A.
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, this);
    FParent->ChildrenChanged();
    Notify(FParent, *FParent, TChange::Items);
}

void TFmxObject::BeginUpdate() {
    // Of nested calls only the outermost is reported.
    if (FUpdateCount++ == 0) Changed(TChange::UpdateBegin);
}

void TFmxObject::EndUpdate() {
    // A call without its BeginUpdate is ignored.
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0) {
        // Comes before UpdateEnd, so a control's postponed layout is done when the presentation
        // hears that the update is over.
        DoEndUpdate();
        Changed(TChange::UpdateEnd);
    }
}

void TFmxObject::SetPresentation(std::unique_ptr<IPresentation> presentation) {
    FPresentation = std::move(presentation);
}

void TFmxObject::Changed(TChange change) { Notify(this, *this, change); }

void TFmxObject::SetParentComponent(TComponent* parent) {
    // A parent that is not a TFmxObject is ignored.
    if (auto* object = dynamic_cast<TFmxObject*>(parent)) object->AddObject(this);
}

void TFmxObject::GetChildren(std::vector<TComponent*>& children, const TComponent* root) const {
    if (root == this) {
        TComponent::GetChildren(children, root);
        for (TFmxObject* child : FChildren) {
            // Children the root owns are left to the inherited call, so none is listed twice.
            if (child->Owner() != root) children.push_back(child);
        }
        return;
    }
    for (TFmxObject* child : FChildren) children.push_back(child);
}
