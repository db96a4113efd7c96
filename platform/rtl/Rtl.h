#pragma once
// The whole run-time library in one include.
#include "rtl/Compare.h"
#include "rtl/Exception.h"
#include "rtl/String.h"
#include "rtl/TObject.h"
#include "rtl/TStrings.h"
