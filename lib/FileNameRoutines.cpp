/*
 * Leaves the cutting of name and extension to the framework's path class.
 */
#include "lib/FileNameRoutines.h"

#include "rtl/Path.h"

String FileNameWithoutExt(String path) { return TPath::GetFileNameWithoutExtension(path); }
