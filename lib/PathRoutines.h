#pragma once
// Path and file-name routines of the support library, on the platform's file-name routines.
#include "rtl/String.h"

// The fixed text "c:\".
String DefaultRootPath();
// The current user's roaming application-data folder; empty when the platform cannot tell it.
String UserHomePath();
// "C:" for C:\x, "\\server\share" for a UNC path, else the empty text.
String PathDrive(String path);
// PathDrive and "\" ("\" alone for a path without a drive part).
String PathDriveRoot(String path);
// The extension without its dot: C:\a\b.txt gives txt; empty when there is none.
String FileExtWithoutDot(String path);
// The platform's mask match; a name without extension is matched against the mask's own
// name part without its extension (README matches *.txt, whose name part is *). A mask that
// the mask parser rejects raises its error.
bool MatchesFileMask(String fileName, String mask, bool caseSensitive);
