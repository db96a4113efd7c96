#include "Path.h"

#include <windows.h>
#include <shlobj.h>

#include "Exception.h"
#include "FileNames.h"

namespace {
// Unlike the separators in FileNames, these include "/".
bool IsFolderSeparator(wchar_t c) { return c == L'\\' || c == L'/' || c == L':'; }

bool IsInvalidPathCharacter(wchar_t c) {
    return c < 32 || c == L'"' || c == L'<' || c == L'>' || c == L'|' || c == L'*' || c == L'?';
}

String FullPathOf(const String& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) throw EArgumentException(FormatText(L"Invalid path: %s", {path}));
        if (length < full.size()) {
            full.resize(length);
            return String(std::move(full));
        }
        full.resize(length);
    }
}
}  // namespace

String TPath::GetFileNameWithoutExtension(const String& path) {
    int nameStart = path.Length();
    while (nameStart >= 1 && !IsFolderSeparator(path.CharAt(nameStart))) --nameStart;
    const String name = path.SubString(nameStart + 1, path.Length());
    int dot = name.Length();
    while (dot >= 1 && name.CharAt(dot) != L'.') --dot;
    return dot == 0 ? name : name.SubString(1, dot - 1);
}

String TPath::GetFullPath(const String& path) {
    for (wchar_t c : path.view()) {
        if (IsInvalidPathCharacter(c)) throw EArgumentException(FormatText(L"Invalid characters in path: %s", {path}));
    }
    const String full = FullPathOf(path);
    if (full.Length() >= MAX_PATH) {
        throw EPathTooLongException(FormatText(L"The specified path is too long: %s", {path}));
    }
    return full;
}

String TPath::GetDirectoryName(const String& path) {
    if (path.IsEmpty()) return String();
    return ExtractFileDir(GetFullPath(path));
}

String TPath::GetHomePath() {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder))) return String();
    return String(folder);
}
