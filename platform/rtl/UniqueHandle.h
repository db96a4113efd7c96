#pragma once
// TUniqueHandle: owns one OS handle and closes it when it goes, so that every return and every
// exception path closes it too. It is parameterised by the handle type, its close function and,
// where a kind has an invalid value other than null, the test of a valid handle; each handle
// kind is then one alias. The close function's result is not looked at: nothing is left to do
// when closing fails.
//
// The run-time library's kinds are declared here without windows.h, since the public headers
// that hold them are read by code that must not see it; their close functions are in
// UniqueHandle.cpp. The presentation's kinds (windows, menus, GDI objects) are in
// fmx/win32/Handles.h.
#include <type_traits>
#include <utility>

template <class Handle>
constexpr bool IsNonNullHandle(Handle handle) noexcept {
    return handle != Handle{};
}

template <class Handle, auto Close, auto IsValid = &IsNonNullHandle<Handle>>
class TUniqueHandle {
public:
    TUniqueHandle() = default;
    explicit TUniqueHandle(Handle handle) noexcept : FHandle(handle) {}
    TUniqueHandle(TUniqueHandle&& other) noexcept : FHandle(other.release()) {}
    TUniqueHandle& operator=(TUniqueHandle&& other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    TUniqueHandle(const TUniqueHandle&) = delete;
    TUniqueHandle& operator=(const TUniqueHandle&) = delete;
    ~TUniqueHandle() { reset(); }

    Handle get() const noexcept { return FHandle; }
    explicit operator bool() const noexcept { return IsValid(FHandle); }
    // A COM interface pointer is used through the pointer.
    Handle operator->() const noexcept
        requires std::is_class_v<std::remove_pointer_t<Handle>>
    {
        return FHandle;
    }

    // Closes the held handle (if valid) and holds the given one.
    void reset(Handle handle = Handle{}) noexcept {
        const Handle old = std::exchange(FHandle, handle);
        if (IsValid(old)) Close(old);
    }
    // Gives the handle up without closing it.
    [[nodiscard]] Handle release() noexcept { return std::exchange(FHandle, Handle{}); }
    // Closes the held handle and gives the address for a call's out-parameter to store a new one.
    Handle* put() noexcept {
        reset();
        return &FHandle;
    }
    void** put_void() noexcept
        requires std::is_pointer_v<Handle>
    {
        return reinterpret_cast<void**>(put());
    }

private:
    Handle FHandle{};
};

// The run-time library's handle kinds.
struct HKEY__;
using HKEY = HKEY__*;

void CloseRegistryKey(HKEY key) noexcept;
void CloseFileHandle(void* file) noexcept;
bool IsValidFileHandle(void* file) noexcept;
void FreeLocalMemory(void* memory) noexcept;
void FreeGlobalMemory(void* memory) noexcept;

// An opened registry key (RegCloseKey). A predefined root key (HKEY_CURRENT_USER and its like)
// is never held in one: it needs no closing.
using TRegistryKey = TUniqueHandle<HKEY, &CloseRegistryKey>;
// A file (CloseHandle); CreateFileW reports failure with INVALID_HANDLE_VALUE, not with null.
using TFileHandle = TUniqueHandle<void*, &CloseFileHandle, &IsValidFileHandle>;
// A process or thread that CreateProcessW started (CloseHandle).
using TProcessHandle = TUniqueHandle<void*, &CloseFileHandle>;
// Memory that a call allocated for its result with LocalAlloc (LocalFree), as the given type.
template <class T = void>
using TLocalMemory = TUniqueHandle<T*, &FreeLocalMemory>;
// Global memory (GlobalFree), as the clipboard takes it.
using TGlobalMemory = TUniqueHandle<void*, &FreeGlobalMemory>;
