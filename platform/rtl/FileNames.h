#pragma once
// The platform's file-name routines: pure text work on a path, no file is touched. The
// separators are the folder separator "\" and the drive separator ":".
#include "String.h"

// The part after the last separator: C:\dir\app.exe gives app.exe.
String ExtractFileName(const String& fileName);
// The part up to and including the last separator: C:\dir\app.exe gives C:\dir\.
String ExtractFilePath(const String& fileName);
// The folder without its final "\" (kept after a drive, C:\app.exe gives C:\).
String ExtractFileDir(const String& fileName);
// From the last "." that follows the last separator, dot included; empty when there is none.
String ExtractFileExt(const String& fileName);
// "C:" when the second character is ":", "\\server\share" for a UNC path, else empty.
String ExtractFileDrive(const String& fileName);
// The name with its extension (as ExtractFileExt finds it) replaced, or the extension appended.
String ChangeFileExt(const String& fileName, const String& extension);
