#pragma once
// Shapes and pictures (the FMX.Objects vocabulary).
#include "fmx/TImage.h"
#include "fmx/TText.h"
