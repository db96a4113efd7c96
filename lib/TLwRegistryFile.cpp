/*
 * Sets the root key and writes single string values through a registry object it does not own; a
 * scope guard closes the key after each write.
 */
#include "lib/TLwRegistryFile.h"

#include "rtl/ScopeExit.h"

TLwRegistryFile::TLwRegistryFile(TRegistry* registry, HKEY rootKey) : FRegistry(registry) {
    FRegistry->SetRootKey(rootKey);
}

std::unique_ptr<TLwRegistryFile> TLwRegistryFile::Clone() const {
    // The one-argument constructor leaves the shared object's root key as it is.
    return std::make_unique<TLwRegistryFile>(FRegistry);
}

int TLwRegistryFile::WriteStringValue(const String& keyPath, const String& valueName, const String& valueText) {
    if (!FRegistry->OpenKey(keyPath, true)) return -1;
    const auto closeKey = ScopeExit([this] { FRegistry->CloseKey(); });
    FRegistry->WriteString(valueName, valueText);
    return 0;
}
