#pragma once
// TStyledControl: a control drawn from a style, a small tree of named parts (TStyleObject).
// StyleLookup names the style ("buttonstyle"); empty means the class's default name, its class
// name without the leading T plus "style" ("TButton": "buttonstyle"), falling back to the
// parent class's name when there is no style of that name (TkrButton uses "buttonstyle").
// The style is loaded by ApplyStyleLookup (a form does it for its controls when it is shown);
// ApplyStyle hands the control's values to the parts and does nothing while there is no style.
#include <memory>

#include "fmx/TControl.h"
#include "fmx/TStyleObject.h"

class TStyledControl : public TControl {
    FMX_CLASS(TStyledControl, TControl)
public:
    explicit TStyledControl(TComponent* owner);
    ~TStyledControl() override;

    const String& StyleLookup() const { return FStyleLookup; }
    // Reloads the style when one is applied.
    void SetStyleLookup(const String& value);
    // The style name actually looked up: StyleLookup, or the default for the class.
    String ResolvedStyleLookup() const;
    String DefaultStyleLookupName() const;

    // Loads the style (when the lookup has one) and applies it.
    void ApplyStyleLookup();
    // Binds the control's values to the parts of its style; harmless before a style exists.
    virtual void ApplyStyle();
    // Releases the parts that ApplyStyle bound; the style itself stays.
    virtual void FreeStyle() {}
    // The style part of that name, not a copy; none while no style is applied or without it.
    TStyleObject* FindStyleResource(const String& name) const;
    // The applied style's root; none before ApplyStyleLookup.
    TStyleObject* ResourceLink() const { return FStyle.get(); }

private:
    String FStyleLookup;
    std::unique_ptr<TStyleObject> FStyle;
};
