#pragma once
// Menus (the FMX.Menus vocabulary).
#include "fmx/TMainMenu.h"
#include "fmx/TMenuItem.h"
#include "fmx/TPopupMenu.h"
