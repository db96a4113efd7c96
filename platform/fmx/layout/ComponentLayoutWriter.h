#pragma once
// Writes a component (normally a form) and everything nested in it as a layout: for each
// published property that is stored and differs from its default, one entry (sub-objects as
// dotted names, collections item by item, events by their handler's name, references by the
// component's name); nested objects as the component's GetChildren gives them.
#include <memory>

#include "fmx/layout/LayoutText.h"

class TComponent;

std::unique_ptr<TLayoutObject> WriteComponentLayout(const TComponent& root);
// The layout text of the component (WriteLayoutText of the tree).
String SaveLayoutText(const TComponent& root);
