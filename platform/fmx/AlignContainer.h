#pragma once
// What a form and a control share as parents of aligned controls. Realign lays the aligned,
// visible children out in the client area (see fmx/AlignLayout.h); while the parent is loading
// or inside an update bracket it waits for Loaded or the outermost EndUpdate. Placing a child
// resizes it, and a resized aligned child asks its parent to lay out again: that request, made
// while the parent is laying out, is dropped rather than starting a second pass inside the first.
#include "fmx/Types.h"

class TFmxObject;

class TAlignContainer {
public:
    // Lays out the aligned children in the client area.
    void Realign();
    // Asks the parent of `object`, when it lays out aligned children, to lay them out again.
    static void RealignParentOf(const TFmxObject& object);

protected:
    explicit TAlignContainer(TFmxObject& self) : FSelf(self) {}
    virtual ~TAlignContainer() = default;
    TAlignContainer(const TAlignContainer&) = delete;
    TAlignContainer& operator=(const TAlignContainer&) = delete;

    // The area the children are laid out in, in the container's own coordinates.
    virtual TRectF AlignClientRect() const = 0;
    // The container's Loaded, ChildrenChanged and DoEndUpdate call these.
    void RealignAfterLoad() { Realign(); }
    void RealignAfterChildrenChanged();
    void RealignAfterUpdate();

private:
    TFmxObject& FSelf;
    bool FRealigning = false;
    bool FRealignPending = false;
};
