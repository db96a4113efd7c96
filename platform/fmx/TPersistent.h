#pragma once
// The root of every object with published properties: components and their sub-objects
// (bounds, text settings, collection items). ClassInfo() is the object's run-time class.
#include "fmx/TClassInfo.h"
#include "rtl/TObject.h"

class TPersistent : public TObject {
public:
    static const TClassInfo& StaticClassInfo();
    virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
    const String& ClassName() const { return ClassInfo().Name(); }
    bool InheritsFrom(const TClassInfo& info) const { return ClassInfo().InheritsFrom(info); }
};
