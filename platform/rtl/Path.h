#pragma once
// The platform's path record TPath: the path operations that work on names (the folder
// separators here are "\", "/" and the drive separator ":").
#include "String.h"

class TPath {
public:
    // The part after the last separator without its last extension: C:\dir\app.exe gives app,
    // archive.tar.gz gives archive.tar, .ini gives the empty text. Wildcards pass through.
    static String GetFileNameWithoutExtension(const String& path);
    // The path made full against the current folder and the current folder of its drive
    // (a\b in C:\t gives C:\t\a\b). A path with characters that no path may hold (codes below
    // 32, " < > | * ?), and the empty path, raise EArgumentException; one whose full form has 260
    // characters or more raises EPathTooLongException.
    static String GetFullPath(const String& path);
    // The folder of the path's full form (C:\a\b.txt gives C:\a; C:\b.txt gives C:\). The empty
    // path gives the empty text; any other raises as GetFullPath does.
    static String GetDirectoryName(const String& path);
    // The current user's roaming application-data folder; empty when the system cannot tell it.
    static String GetHomePath();
};
