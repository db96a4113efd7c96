#pragma once
// File-name routines of the support library.
#include "rtl/String.h"

// The part of the path after its last folder or drive separator, without its last extension:
// C:\dir\app.exe gives app, archive.tar.gz gives archive.tar, .ini gives the empty text.
String FileNameWithoutExt(String path);
