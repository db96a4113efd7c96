#pragma once
// TComponent: the framework's component model.
// - Owner and ownership: a component is created with an owner (or none) and is freed with it;
//   `delete` of a component takes it out of its owner's list first. Components live on the
//   heap: create them with new, and let the owner (or a std::unique_ptr) delete them.
// - Name: unique among the components of one owner (case-insensitive), found with FindComponent.
// - Component state: Loading while a layout is read into the component (no change events
//   fire), Destroying from the moment `delete` starts (set on every component it owns as well).
// - Notification: when a component goes, its owner and every component of that owner hear of
//   it (Notification with opRemove), as do components that asked for FreeNotification, so that
//   references to it (an action, a pop-up menu, an image list) are cleared rather than left
//   dangling.
#include <cstddef>
#include <new>
#include <vector>

#include "fmx/Published.h"
#include "fmx/Set.h"
#include "fmx/TPersistent.h"
#include "rtl/Exception.h"

class EComponentError : public Exception {
public:
    using Exception::Exception;
};

class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

enum class TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = TSet<TComponentStateItem>;

enum class TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
    FMX_CLASS(TComponent, TPersistent)
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    // `delete component` marks it (and what it owns) as destroying before any destructor runs.
    static void operator delete(TComponent* component, std::destroying_delete_t);
    static void* operator new(std::size_t size);
    // Frees the memory when a constructor raises (no destructor runs then).
    static void operator delete(void* memory);

    const String& Name() const { return FName; }
    // Raises EComponentError for a text that is not an identifier or a name the owner already has.
    void SetName(const String& name);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    TComponent* Components(int index) const;
    int ComponentIndex() const;
    // The owned component of that name (case-insensitive), or none.
    TComponent* FindComponent(const String& name) const;
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    TComponentState ComponentState() const { return FComponentState; }
    bool IsLoading() const { return FComponentState.Contains(TComponentStateItem::csLoading); }
    bool IsDestroying() const { return FComponentState.Contains(TComponentStateItem::csDestroying); }

    // Asks to hear (Notification opRemove) when the other component goes, whoever owns it.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

    // Layout support: the component that a layout nests this one in (a control's parent, an
    // action's list), and the components nested in this one when it is written.
    virtual TComponent* GetParentComponent() const { return nullptr; }
    virtual void SetParentComponent(TComponent* parent);
    virtual void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const;

    // The position of a non-visual component on the designer's form (Left, Top in layouts).
    int DesignLeft() const { return FDesignLeft; }
    void SetDesignLeft(int value) { FDesignLeft = value; }
    int DesignTop() const { return FDesignTop; }
    void SetDesignTop(int value) { FDesignTop = value; }

    // The layout loader's bracket: BeginLoading sets Loading, EndLoading clears it and calls Loaded.
    void BeginLoading() { FComponentState.Include(TComponentStateItem::csLoading); }
    void EndLoading();

protected:
    // Called when a layout has been read into the component.
    virtual void Loaded() {}
    virtual void Notification(TComponent* component, TOperation operation);
    // Runs before any destructor when the component is deleted; derived classes release what
    // must go while the whole object is still intact, then call the inherited one.
    virtual void BeforeDestruction();

private:
    void MarkDestroying();
    void NotifyOwnerAndSiblings(TComponent* component, TOperation operation);

    String FName;
    int FTag = 0;
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::vector<TComponent*> FFreeNotifies;
    TComponentState FComponentState;
    int FDesignLeft = 0;
    int FDesignTop = 0;
};

// The class information of a framework class, for RegisterComponents and the like.
template <class T>
const TClassInfo* ClassOf() {
    return &T::StaticClassInfo();
}
