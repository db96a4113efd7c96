/*
 * Answers questions about files and folders from their Win32 attributes, and reads, changes and
 * creates folders. Both existence tests go through AttributesOf and differ only in the directory
 * bit they expect.
 */
#include "FileSystem.h"

#include <windows.h>

#include "UniqueHandle.h"

namespace {
constexpr DWORD NoAttributes = INVALID_FILE_ATTRIBUTES;

// The attributes of what the path names; a link, when followed, gives its target's (none when
// the target is missing).
DWORD AttributesOf(const String& path, bool followLink) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == NoAttributes || !followLink || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return attributes;
    }
    // Opening without FILE_FLAG_OPEN_REPARSE_POINT makes the system follow the link. Access 0 is
    // enough to query attributes, and FILE_FLAG_BACKUP_SEMANTICS is needed for a handle to a
    // folder.
    TFileHandle target(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!target || !GetFileInformationByHandle(target.get(), &information)) return NoAttributes;
    return information.dwFileAttributes;
}
}  // namespace

String GetCurrentDir() {
    std::wstring folder(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data());
        if (length == 0) return String();
        if (length < folder.size()) {
            folder.resize(length);
            return String(std::move(folder));
        }
        // Too small: here length counts the null as well. The loop asks again because another
        // thread may change the folder between two calls.
        folder.resize(length);
    }
}

bool SetCurrentDir(const String& folder) { return SetCurrentDirectoryW(folder.c_str()) != FALSE; }

bool FileExists(const String& fileName, bool followLink) {
    const DWORD attributes = AttributesOf(fileName, followLink);
    return attributes != NoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool DirectoryExists(const String& folder, bool followLink) {
    const DWORD attributes = AttributesOf(folder, followLink);
    // The failure value has every bit set, the directory bit included, so without the first test a
    // missing path would count as a folder.
    return attributes != NoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool CreateDir(const String& folder) { return CreateDirectoryW(folder.c_str(), nullptr) != FALSE; }
