/*
 * Moves, releases and closes an owned handle, with reset() as the one place that calls
 * CloseHandle.
 */
#include "FileHandle.h"

#include <windows.h>

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without the self check, moving an object onto itself would empty it.
    if (this != &other) reset(other.release());
    return *this;
}

bool FileHandle::IsValid() const { return FHandle != nullptr && FHandle != INVALID_HANDLE_VALUE; }

void FileHandle::reset(void* handle) {
    if (IsValid()) CloseHandle(FHandle);
    FHandle = handle;
}

void* FileHandle::release() {
    void* handle = FHandle;
    FHandle = nullptr;
    return handle;
}
