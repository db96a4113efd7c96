#pragma once
// Actions (the FMX.ActnList vocabulary).
#include "fmx/TAction.h"
#include "fmx/TActionList.h"
