/*
 * Thin wrappers over the platform's path and mask routines.
 */
#include "lib/PathRoutines.h"

#include "lib/FileNameRoutines.h"
#include "rtl/FileNames.h"
#include "rtl/Masks.h"
#include "rtl/Path.h"

String DefaultRootPath() { return L"c:\\"; }

String UserHomePath() { return TPath::GetHomePath(); }

String PathDrive(String path) { return ExtractFileDrive(path); }

String PathDriveRoot(String path) { return PathDrive(path) + L"\\"; }

// Starts at the second character to drop the dot; the path's length is merely an upper bound for
// the count.
String FileExtWithoutDot(String path) { return ExtractFileExt(path).SubString(2, path.Length()); }

bool MatchesFileMask(String fileName, String mask, bool caseSensitive) {
    // The extension is cut from the mask, not the name.
    if (ExtractFileExt(fileName).IsEmpty()) mask = FileNameWithoutExt(mask);
    return MatchesMask(fileName, mask, caseSensitive);
}
