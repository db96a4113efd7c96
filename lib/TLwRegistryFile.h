#pragma once
// A small class around a registry object that its user creates, configures and frees:
// it writes single string values and exports values as ".reg" files.
// It never frees the registry object and leaves no key open after an operation.
#include <memory>

#include "rtl/Registry.h"
#include "rtl/String.h"

class TLwStringList;
class TLwTwoStringList;
class TLwTree;

class TLwRegistryFile {
public:
    // Leaves the registry object empty: no operation may be called on such an object.
    TLwRegistryFile() = default;
    explicit TLwRegistryFile(TRegistry* registry) : FRegistry(registry) {}
    // Also sets the registry object's root key.
    TLwRegistryFile(TRegistry* registry, HKEY rootKey);

    // A copy that works through the same registry object; the caller deletes it.
    std::unique_ptr<TLwRegistryFile> Clone() const;
    // Frees nothing; users call it just before deleting the object.
    int Release() { return 0; }

    // Writes one REG_SZ value, creating the key (and any missing keys above it) when it is
    // missing. 0 written, -1 when the key can be neither opened nor created. A write that the
    // registry refuses raises the registry's error; the key is closed on that path too.
    int WriteStringValue(const String& keyPath, const String& valueName, const String& valueText);

    // The ".reg" exporters (TLwRegistryFileExport.cpp). Both write a UTF-16LE file that the
    // registry editor imports (RegExportLines.h): the header line, then per entry whose key
    // exists an empty line, "[" + RootKeyName + "\" + key path + "]" and its value lines; a
    // key that exists but does not open gives the comment line ";Open for read with error in
    // key:" + key path instead. The file is replaced only once it is complete: on an error
    // (a value that is no string, a failed write) the old file stays and the error reaches
    // the caller. Always 0.
    //
    // The name of a predefined root key, "NO DEFINED" for any other handle.
    static String RootKeyName(HKEY rootKey);
    // One block per (key path, value name) pair, in list order.
    int ExportValues(const TLwTwoStringList& pairs, String fileName);
    // One block per key path with every value of the key (subkeys are not visited).
    int ExportKeys(const TLwStringList& keys, String fileName);

    // A new tree of the key's values and subkeys, read with registry objects of its own (read
    // access): the key's value names, then its subkey names, are the roots; below each subkey
    // node hang that subkey's values and subkeys the same way. A key that does not open adds
    // nothing at its level. The caller owns the tree.
    std::unique_ptr<TLwTree> KeyToTree(HKEY rootKey, String keyPath) const;

private:
    TRegistry* FRegistry = nullptr;
};
