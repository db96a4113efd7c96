/*
 * Builds a panel with a default size of 120 by 100.
 */
#include "fmx/TPanel.h"

FMX_PUBLISHED(TPanel) { return {}; }

TPanel::TPanel(TComponent* owner) : TStyledControl(owner) { Size().SetDefault({120, 100}); }
