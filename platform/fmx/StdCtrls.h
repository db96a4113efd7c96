#pragma once
// The standard controls (the FMX.StdCtrls vocabulary).
#include "fmx/TButton.h"
#include "fmx/TCheckBox.h"
#include "fmx/TLabel.h"
#include "fmx/TPanel.h"
