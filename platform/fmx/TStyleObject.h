#pragma once
// TStyleObject: one named part of a control's style (StyleName "text", "glyphstyle",
// "background"); a style is a small tree of them that the styled control owns.
#include "fmx/TControl.h"

class TStyleObject : public TControl {
    FMX_CLASS(TStyleObject, TControl)
public:
    explicit TStyleObject(TComponent* owner);

    // The text a part of kind "text" shows (set by the control's ApplyStyle).
    const String& Text() const { return FText; }
    void SetText(const String& value);

    // The part of that style name in this tree (this one included), or none.
    TStyleObject* FindPart(const String& name);

private:
    String FText;
};

// The built-in style of a lookup name ("buttonstyle"), or none for a name without one.
std::unique_ptr<TStyleObject> CreateDefaultStyle(const String& lookupName);
