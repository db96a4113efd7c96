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

}  // namespace

TReplacingFile::TReplacingFile(const String& targetName) : FTargetName(targetName) {
    wchar_t tempName[MAX_PATH] = {};
    // Creates an empty file of a name that no other file in the folder has.
    if (GetTempFileNameW(FolderOf(targetName).c_str(), L"cvt", 0, tempName) == 0) {
        RaiseCreateError(targetName, GetLastError());
    }
    FTempName = tempName;
}

TReplacingFile::~TReplacingFile() {
    if (!FCommitted) DeleteFileW(FTempName.c_str());
}

void TReplacingFile::Commit() {
    if (FCommitted) return;
    if (!MoveFileExW(FTempName.c_str(), FTargetName.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        RaiseCreateError(FTargetName, GetLastError());
    }
    FCommitted = true;
}
