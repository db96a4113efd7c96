#pragma once
// Which native window shows which control, and the presentations of whole subtrees.
#include <memory>

#include "fmx/win32/Win32Api.h"

class TFmxObject;
class TControl;
class TNativeControl;

// The presentation for a control, or none for objects that their parent shows (list, tree and
// menu items, style parts).
std::unique_ptr<TNativeControl> MakeNativeControl(TControl& control);
// Gives the object, when it is such a control without a presentation, a native window in the
// host, and the controls inside it theirs.
void PresentObject(TFmxObject& object, HWND host);
// PresentObject for every child of the parent.
void PresentChildren(TFmxObject& parent, HWND host);
// Removes the presentations of the object and of everything below it (deepest first).
void ReleasePresentations(TFmxObject& object);
// Stacks the windows of the parent's child controls in child order, the last on top, as the
// framework paints them.
void RestackChildren(TFmxObject& parent);
