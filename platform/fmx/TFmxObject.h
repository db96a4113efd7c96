#pragma once
// TFmxObject: a component in the framework's object tree. It has a parent and ordered children
// (a form's controls, a panel's controls, a tree's items, a menu's items). `delete` takes the
// object out of its parent before any destructor runs (the parent, its item lists and its
// presentation see the whole object go), then frees its children, each taken out before it is
// freed. TagObject is a reference that the object's user hangs on it; it is not owned.
// Changed() tells the native presentation (see fmx/Presentation.h) that something shown has
// changed.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "fmx/Presentation.h"
#include "fmx/TComponent.h"

class TFmxObject : public TComponent {
    FMX_CLASS(TFmxObject, TComponent)
public:
    explicit TFmxObject(TComponent* owner);
    ~TFmxObject() override;

    TFmxObject* Parent() const { return FParent; }
    // Adds the object as the last child of the new parent (none: takes it out of its parent).
    void SetParent(TFmxObject* parent);
    int ChildrenCount() const { return static_cast<int>(FChildren.size()); }
    TFmxObject* Children(int index) const;
    // Makes a child of class T (its constructor takes the owner, then `args`) and adds it as
    // the last child: `auto* ok = form->Add<TButton>();`. The child is owned by ChildOwner().
    template <class T, class... Args>
    T* Add(Args&&... args) {
        static_assert(std::is_base_of_v<TFmxObject, T>, "a child is a framework object");
        auto* child = new T(ChildOwner(), std::forward<Args>(args)...);
        child->SetParent(this);
        return child;
    }
    // The owner of the children that Add makes: a form owns the controls on it, so that it
    // finds them by name and hears when they go; any other object gives them its own owner
    // (the form it belongs to), or owns them itself when it has none.
    virtual TComponent* ChildOwner();
    void AddObject(TFmxObject* object);
    void InsertObject(int index, TFmxObject* object);
    void RemoveObject(TFmxObject* object);
    // Deletes every child, the last first; each leaves (ChildRemoved, ChildrenChanged) before it is freed.
    void DeleteChildren();
    // The position among the parent's children; setting it moves the object (0 when no parent).
    int Index() const;
    void SetIndex(int index);

    TObject* TagObject() const { return FTagObject; }
    void SetTagObject(TObject* object) { FTagObject = object; }
    const String& StyleName() const { return FStyleName; }
    void SetStyleName(const String& name) { FStyleName = name; }

    // Update bracket (nested calls count): the presentation may suspend redraw in between.
    void BeginUpdate();
    void EndUpdate();
    bool IsUpdating() const { return FUpdateCount > 0; }

    IPresentation* Presentation() const { return FPresentation.get(); }
    void SetPresentation(std::unique_ptr<IPresentation> presentation);
    // Tells the presentation of this object, or of its nearest ancestor that has one.
    void Changed(TChange change);

    TComponent* GetParentComponent() const override { return FParent; }
    void SetParentComponent(TComponent* parent) override;
    void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const override;

protected:
    // A child was added, removed or moved (the list of children is up to date).
    virtual void ChildrenChanged() {}
    // This object's parent changed.
    virtual void ParentChanged() {}
    // The outermost EndUpdate.
    virtual void DoEndUpdate() {}
    void BeforeDestruction() override;

private:
    void ReleasePresentations();
    void Detach(TFmxObject* child);

    TFmxObject* FParent = nullptr;
    std::vector<TFmxObject*> FChildren;
    TObject* FTagObject = nullptr;
    String FStyleName;
    int FUpdateCount = 0;
    std::unique_ptr<IPresentation> FPresentation;
};
