#pragma once
// Reads a layout tree (fmx/layout/LayoutText.h) into a root component, normally a form:
// - the root object's class must be the root's class; its name and properties go to the root;
// - each nested object creates a component of its registered class, owned by the root, nested
//   in its enclosing object (a control's parent, an action's list), put into the root's field
//   of the same name;
// - properties are set through the published tables, dotted names through sub-objects
//   (TextSettings.Font.Style), collections item by item; events are bound to the named
//   handlers, references to components are resolved once every component exists;
// - every component is Loading until the end (no change events), then Loaded.
// Anything unknown (class, property, field, handler, component) or a value that does not fit
// raises ELayoutError naming it; the components made so far are freed again.
#include "fmx/LayoutBindings.h"
#include "fmx/layout/LayoutText.h"

class TComponent;

void LoadLayout(TComponent& root, const TLayoutObject& layout, TLayoutBindings& bindings);
