#pragma once
// The platform's INI file object on the Win32 profile functions: one key at a time, read with a
// default (a missing file, section or key gives the default), written at once (the file is
// created when missing). A refused write raises EIniFileException "Unable to write to %s".
#include "String.h"

class TIniFile {
public:
    explicit TIniFile(const String& fileName);

    // The name as given to the constructor.
    const String& FileName() const { return FFileName; }
    String ReadString(const String& section, const String& ident, const String& defaultValue) const;
    void WriteString(const String& section, const String& ident, const String& value);

private:
    String FFileName;
    // The profile functions look for a name without a folder in the Windows folder; the object
    // works on the file that the name means in the current folder instead.
    String FFullPath;
};
