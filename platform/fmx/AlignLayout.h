#pragma once
// Lays out the aligned, visible child controls of a parent in its client rectangle: the docked
// ones (MostTop, MostBottom, MostLeft, MostRight, then Top, Bottom, Left, Right) take their
// strips in child order, Client fills what is left, Contents the whole client area, Center,
// HorzCenter and VertCenter centre in what is left, Horizontal and Vertical stretch across it.
// Margins keep space around each child. Scale and the Fit kinds keep the child as it is.
#include "fmx/Types.h"

class TFmxObject;

void AlignChildren(TFmxObject& parent, const TRectF& client);
