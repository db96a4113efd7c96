#include "ReplacingFile.h"

#include <windows.h>

#include "Exception.h"
#include "SystemError.h"

namespace {

[[noreturn]] void RaiseCreateError(const String& fileName, DWORD error) {
    RaiseSystemError<EFCreateError>(error, L"Cannot create file \"%s\". %s", {fileName});
}

// The folder part of a file name, "." when it has none.
String FolderOf(const String& fileName) {
    const size_t slash = fileName.str().find_last_of(L"\\/");
    if (slash == std::wstring::npos) return L".";
    if (slash == 0 || (slash == 2 && fileName.CharAt(2) == L':')) return fileName.SubString(1, static_cast<int>(slash) + 1);
    return fileName.SubString(1, static_cast<int>(slash));
}

String Replaced(const String& text, const String& from, const String& to) {
    std::wstring result = text.str();
    for (size_t at = result.find(from.str()); at != std::wstring::npos; at = result.find(from.str(), at + to.Length())) {
        result.replace(at, from.str().size(), to.str());
    }
    return String(std::move(result));
}

bool IsReadOnly(const String& fileName) {
    const DWORD attributes = GetFileAttributesW(fileName.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

}  // namespace

TReplacingFile::TReplacingFile(const String& targetName) : FTargetName(targetName) {
    wchar_t tempName[MAX_PATH] = {};
    // Creates an empty file of a name that no other file in the folder has. Wine returns the
    // name without the file when the folder takes none: the writer's open then fails.
    if (GetTempFileNameW(FolderOf(targetName).c_str(), L"cvt", 0, tempName) == 0) {
        RaiseCreateError(targetName, GetLastError());
    }
    FTempName = tempName;
}

TReplacingFile::~TReplacingFile() {
    if (!FCommitted) DeleteFileW(FTempName.c_str());
}

void TReplacingFile::Write(const std::function<void(const String& fileName)>& write) {
    try {
        write(FTempName);
    } catch (const EFCreateError& e) {
        throw EFCreateError(Replaced(e.Message(), FTempName, FTargetName));
    } catch (const EWriteError& e) {
        throw EWriteError(Replaced(e.Message(), FTempName, FTargetName));
    }
    Commit();
}

void TReplacingFile::Commit() {
    if (FCommitted) return;
    if (IsReadOnly(FTargetName)) RaiseCreateError(FTargetName, ERROR_ACCESS_DENIED);
    if (!MoveFileExW(FTempName.c_str(), FTargetName.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        RaiseCreateError(FTargetName, GetLastError());
    }
    FCommitted = true;
}
