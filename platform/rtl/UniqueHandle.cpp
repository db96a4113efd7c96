/*
 * Forwards each close function to its Win32 call and drops the result; the file test rejects null
 * and INVALID_HANDLE_VALUE.
 */
#include "UniqueHandle.h"

#include <windows.h>

void CloseRegistryKey(HKEY key) noexcept { RegCloseKey(key); }

void CloseFileHandle(void* file) noexcept { CloseHandle(file); }

bool IsValidFileHandle(void* file) noexcept { return file != nullptr && file != INVALID_HANDLE_VALUE; }

void FreeLocalMemory(void* memory) noexcept { LocalFree(memory); }

void FreeGlobalMemory(void* memory) noexcept { GlobalFree(memory); }
