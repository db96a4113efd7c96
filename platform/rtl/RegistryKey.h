#pragma once
// Owns one opened registry key and closes it when it goes. A predefined root key
// (HKEY_CURRENT_USER and its like) is never held here: it needs no closing.
struct HKEY__;
using HKEY = HKEY__*;

class RegistryKey {
public:
    RegistryKey() = default;
    explicit RegistryKey(HKEY key) : FKey(key) {}
    RegistryKey(RegistryKey&& other) noexcept : FKey(other.release()) {}
    RegistryKey& operator=(RegistryKey&& other) noexcept;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey() { reset(); }

    HKEY get() const { return FKey; }
    explicit operator bool() const { return FKey != nullptr; }
    // Closes the held key (if any) and holds the given one.
    void reset(HKEY key = nullptr);
    HKEY release();
    // Closes the held key and gives the address for an API call to store a new one.
    HKEY* put();

private:
    HKEY FKey = nullptr;
};
