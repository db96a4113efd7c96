#pragma once
// The self-removal script: "selfbat.bat" beside the executable waits until the listed files
// can be deleted, deletes them, removes the listed folders with their trees and deletes itself.
// It runs in a hidden command interpreter after the calling process has ended.
//
// Every entry is quoted in the script and must stand for itself there: an entry (or the
// script's own path) holding a double quote, a line break or another control character, or a
// character without an exact form in the system's ANSI code page (the script is written in
// it), is refused; "%" is doubled so that the interpreter does not expand it. The wait gives up
// after SelfDeleteMaxPasses passes (about five minutes) and the script goes on to its end.
#include "rtl/String.h"

class TStrings;

constexpr int SelfDeleteMaxPasses = 300;

// The script's path: the running executable's folder and "selfbat.bat".
String SelfDeleteScriptPath();
// The script's lines into `lines` (emptied first); false, with `lines` emptied, when an entry is
// refused or a folder entry is not a valid path.
bool BuildSelfDeleteScript(const TStrings& files, const TStrings& folders, const String& scriptPath, TStrings& lines,
                           int maxPasses = SelfDeleteMaxPasses);

// Writes and starts the script, then ends the process with exit code 0 (does not return).
// 0 when the script's lines could not be built (nothing written or started); -1 when the
// script could not be started (the script stays). A script that cannot be written raises the
// file-creation error.
int SelfDelete(const TStrings& files, const TStrings& folders);
int SelfDeleteFiles(const TStrings& files);
int SelfDeleteFile(String path);
