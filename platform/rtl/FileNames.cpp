/*
 * Splits path text by scanning backwards for the last separator or dot, using 1-based positions in
 * which 0 means not found. The file name, path and folder routines build on the separator scan,
 * the two extension routines on the dot scan.
 */
#include "FileNames.h"

namespace {
bool IsSeparator(wchar_t c) { return c == L'\\' || c == L':'; }

// 1-based position of the last separator, 0 when there is none.
int LastSeparator(const String& fileName) {
    for (int i = fileName.Length(); i >= 1; --i) {
        if (IsSeparator(fileName.CharAt(i))) return i;
    }
    return 0;
}

// 1-based position of the extension's dot, 0 when there is none.
int ExtensionDot(const String& fileName) {
    for (int i = fileName.Length(); i >= 1; --i) {
        const wchar_t c = fileName.CharAt(i);
        if (c == L'.') return i;
        // A dot in a folder name must not count: C:\my.dir\app has no extension.
        if (IsSeparator(c)) return 0;
    }
    return 0;
}
}  // namespace

String ExtractFileName(const String& fileName) {
    return fileName.SubString(LastSeparator(fileName) + 1, fileName.Length());
}

String ExtractFilePath(const String& fileName) { return fileName.SubString(1, LastSeparator(fileName)); }

String ExtractFileDir(const String& fileName) {
    int end = LastSeparator(fileName);
    if (end > 1 && fileName.CharAt(end) == L'\\' && !IsSeparator(fileName.CharAt(end - 1))) --end;
    return fileName.SubString(1, end);
}

String ExtractFileExt(const String& fileName) {
    const int dot = ExtensionDot(fileName);
    return dot == 0 ? String() : fileName.SubString(dot, fileName.Length());
}

String ExtractFileDrive(const String& fileName) {
    if (fileName.Length() >= 2 && fileName.CharAt(2) == L':') return fileName.SubString(1, 2);
    if (fileName.Length() >= 2 && fileName.CharAt(1) == L'\\' && fileName.CharAt(2) == L'\\') {
        // \\server\share: up to the backslash after the share name, or the end.
        int backslashes = 0;
        for (int i = 3; i <= fileName.Length(); ++i) {
            if (fileName.CharAt(i) == L'\\' && ++backslashes == 2) return fileName.SubString(1, i - 1);
        }
        return fileName;
    }
    return String();
}

String ChangeFileExt(const String& fileName, const String& extension) {
    const int dot = ExtensionDot(fileName);
    // The extension is added as given, so it must bring its own dot: app.exe with "ini" becomes
    // appini.
    return (dot == 0 ? fileName : fileName.SubString(1, dot - 1)) + extension;
}
