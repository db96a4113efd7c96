#pragma once
// The platform's file and folder routines on the real file system.
#include "String.h"

// The process's current folder, without a final "\" unless it is a drive's root.
String GetCurrentDir();
bool SetCurrentDir(const String& folder);
// A file (not a folder) at the path; with followLink a link counts as what it points to.
bool FileExists(const String& fileName, bool followLink = true);
// A folder at the path; with followLink a link to a folder counts as the folder.
bool DirectoryExists(const String& folder, bool followLink = true);
// Creates one folder (not the missing ones above it); false when that fails or it exists.
bool CreateDir(const String& folder);
