#include "lib/TLwRegistryFile.h"

namespace {

// Closes the registry object's open key when the operation leaves, by return or by exception.
class OpenKeyCloser {
public:
    explicit OpenKeyCloser(TRegistry& registry) : FRegistry(registry) {}
    OpenKeyCloser(const OpenKeyCloser&) = delete;
    OpenKeyCloser& operator=(const OpenKeyCloser&) = delete;
    ~OpenKeyCloser() { FRegistry.CloseKey(); }

private:
    TRegistry& FRegistry;
};

}  // namespace

TLwRegistryFile::TLwRegistryFile(TRegistry* registry, HKEY rootKey) : FRegistry(registry) {
    FRegistry->SetRootKey(rootKey);
}

std::unique_ptr<TLwRegistryFile> TLwRegistryFile::Clone() const {
    return std::make_unique<TLwRegistryFile>(FRegistry);
}

int TLwRegistryFile::WriteStringValue(String keyPath, String valueName, String valueText) {
    if (!FRegistry->OpenKey(keyPath, true)) return -1;
    OpenKeyCloser closer(*FRegistry);
    FRegistry->WriteString(valueName, valueText);
    return 0;
}
