/*
 * Reads and writes single INI keys through the Win32 profile functions, on a full path worked out
 * once in the constructor.
 */
#include "IniFiles.h"

#include <windows.h>

#include "Exception.h"
#include "SystemError.h"

namespace {
String FullPathOf(const String& fileName) {
    if (fileName.IsEmpty()) return fileName;
    const DWORD size = GetFullPathNameW(fileName.c_str(), 0, nullptr, nullptr);
    if (size == 0) return fileName;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(fileName.c_str(), size, full.data(), nullptr);
    // The first call gives the size with the null, the second the length without it. A length not
    // below size means the path grew in between, and the given name is used.
    if (length == 0 || length >= size) return fileName;
    full.resize(length);
    return String(std::move(full));
}
}  // namespace

// Because the path is fixed here, a later change of the current folder does not move the object to
// another file.
TIniFile::TIniFile(const String& fileName) : FFileName(fileName), FFullPath(FullPathOf(fileName)) {}

String TIniFile::ReadString(const String& section, const String& ident, const String& defaultValue) const {
    // A value that fills the buffer may have been cut: ask again with a larger one.
    std::wstring buffer(2048, L'\0');
    for (;;) {
        const DWORD length =
            GetPrivateProfileStringW(section.c_str(), ident.c_str(), defaultValue.c_str(), buffer.data(),
                                     static_cast<DWORD>(buffer.size()), FFullPath.c_str());
        // A cut value comes back as size - 1 characters. With 2048, a result of 2047 may be whole
        // or cut, so it is read again with 4096.
        if (length + 1 < buffer.size()) {
            buffer.resize(length);
            return String(std::move(buffer));
        }
        buffer.resize(buffer.size() * 2);
    }
}

void TIniFile::WriteString(const String& section, const String& ident, const String& value) {
    CheckSystemCall<EIniFileException>(
        WritePrivateProfileStringW(section.c_str(), ident.c_str(), value.c_str(), FFullPath.c_str()),
        L"Unable to write to %s", {FFileName});
}
