#include "fmx/AlignContainer.h"

#include "fmx/AlignLayout.h"
#include "fmx/TFmxObject.h"
#include "rtl/ScopeExit.h"

void TAlignContainer::Realign() {
    if (FRealigning) return;
    if (FSelf.IsLoading() || FSelf.IsUpdating()) {
        FRealignPending = true;
        return;
    }
    FRealignPending = false;
    FRealigning = true;
    const auto endPass = ScopeExit([this] { FRealigning = false; });
    AlignChildren(FSelf, AlignClientRect());
}

void TAlignContainer::RealignParentOf(const TFmxObject& object) {
    if (auto* container = dynamic_cast<TAlignContainer*>(object.Parent())) container->Realign();
}

void TAlignContainer::RealignAfterChildrenChanged() {
    if (!FSelf.IsDestroying()) Realign();
}

void TAlignContainer::RealignAfterUpdate() {
    if (FRealignPending) Realign();
}
