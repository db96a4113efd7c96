/*
 * Moves ownership of a registry handle between holders, closing the one being replaced, so that
 * each handle has a single owner.
 */
#include "RegistryKey.h"

#include <windows.h>

RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
}

void RegistryKey::reset(HKEY key) {
    if (FKey != nullptr) RegCloseKey(FKey);
    FKey = key;
}

HKEY RegistryKey::release() {
    HKEY key = FKey;
    FKey = nullptr;
    return key;
}

HKEY* RegistryKey::put() {
    reset();
    return &FKey;
}
