#pragma once
// Layouts compiled into the executable: an RCDATA resource (windres: `TFORM1 RCDATA "Unit1.fmx"`)
// holding the layout text in UTF-8, with or without a byte-order mark.
#include "rtl/String.h"

// The text of the resource; raises ELayoutError when the executable has no such resource.
String LoadLayoutResourceText(const String& resourceName);
