#pragma once
// The self-removal script: "selfbat.bat" beside the executable waits until the listed files
// can be deleted, deletes them, removes the listed folders with their trees and deletes itself.
// It runs in a hidden command interpreter after the calling process has ended.
//
// The interpreter reads a batch file in its console's code page, so the script is written in
// that code page (ConsoleCodePage). Every entry is quoted in the script and must stand for
// itself there: an entry (or the script's own path) holding a double quote, a line break or
// another control character, or a character without an exact form in that code page, is
// refused; "%" is doubled so that the interpreter does not expand it. A folder is named by its
// full path, so that a relative entry means the folder below the caller's current folder. The
// wait gives up after SelfDeleteMaxPasses passes (about five minutes) and the script goes on to
// its end.
#include "rtl/String.h"

class TStrings;

constexpr int SelfDeleteMaxPasses = 300;

// The script's path: the running executable's folder and "selfbat.bat".
String SelfDeleteScriptPath();
// The script's lines, for an interpreter that reads them in the code page, into `lines` (emptied
// first); false, with `lines` emptied, when an entry is refused or a folder entry is not a valid
// path.
bool BuildSelfDeleteScript(const TStrings& files, const TStrings& folders, const String& scriptPath,
                           unsigned codePage, TStrings& lines, int maxPasses = SelfDeleteMaxPasses);
// Builds the script for the console's code page and writes it in that code page to the script
// path, replacing a file of that name; false, with nothing written, when building failed. A
// script that cannot be written raises the file-creation error.
bool WriteSelfDeleteScript(const TStrings& files, const TStrings& folders, const String& scriptPath,
                           int maxPasses = SelfDeleteMaxPasses);

// Writes and starts the script, then ends the process with exit code 0 (does not return).
// 0 when the script's lines could not be built, an entry being refused (nothing written or
// started); -1 when the script could not be started (the script stays). A script that cannot be
// written raises the file-creation error.
int SelfDelete(const TStrings& files, const TStrings& folders);
int SelfDeleteFiles(const TStrings& files);
int SelfDeleteFile(String path);
