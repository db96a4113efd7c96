// The main window's path backups: "&Backup paths" and "Bac&kup paths BPLs".
#include "app/main_window/TForm1.h"
#include "lib/RegExportLines.h"
#include "lib/ShellRoutines.h"
#include "lib/TLwRegistryFile.h"
#include "lib/TLwTwoStringList.h"
#include "rtl/FileSystem.h"
#include "rtl/Registry.h"
#include "rtl/ScopeExit.h"
#include "rtl/StreamWriter.h"
#include "rtl/TStrings.h"

void TForm1::btnBackupClick(TObject*) {
    if (!FRows) return;
    // The pairs name the registry values: what is exported is what the registry holds now.
    auto pairs = std::make_unique<TLwTwoStringList>();
    for (int i = 0; i < FRows->Count(); ++i) {
        const stPathBinding& binding = BindingOf(*RowEdit(i));
        pairs->Add(binding.KeyPath, binding.ValueName);
    }
    const String fileName = GetCurrentDir() + L"\\" + FBackupRegFileName;
    TRegistry registry(RegistryReadAccess);
    auto registryFile = std::make_unique<TLwRegistryFile>(&registry, RootKeyCurrentUser);
    registryFile->ExportValues(*pairs, fileName);
    registryFile->Release();
    ShowMsg(L"The file " + fileName + L" has been ceated.");
}

void TForm1::btnBackupBPLsClick(TObject*) {
    auto keys = std::make_unique<TLwStringList>();
    for (int i = 0; i < FPackageKeys->Count(); ++i) {
        const String packageKey = FPackageKeys->Get(i);
        keys->Add(packageKey);
        CollectSubKeys(packageKey, *keys);
    }
    // Read access: a key that may be read but not written is backed up too.
    TRegistry registry(RegistryReadAccess);
    registry.SetRootKey(RootKeyCurrentUser);
    std::vector<TRegValueInfo> values;
    const String fileName = GetCurrentDir() + L"\\" + FBplsRegFileName;
    const int keyCount = keys->Count();
    WriteRegFile(fileName, [&](TStreamWriter& writer) {
        for (int i = 0; i < keyCount; ++i) {
            const String keyPath = keys->Get(i);
            if (!registry.OpenKey(keyPath, false)) continue;
            const auto closeKey = ScopeExit([&registry] { registry.CloseKey(); });
            writer.WriteLine();
            writer.WriteLine(RegKeyLine(L"HKEY_CURRENT_USER", keyPath));
            // Names, types and data in one pass over the key.
            registry.GetValues(values);
            for (const TRegValueInfo& value : values) writer.WriteLine(RegValueLine(registry, value));
        }
    });
    ShowMsg(L"The file " + fileName + L" has been created.");
}

int TForm1::CollectSubKeys(String keyPath, TLwStringList& keys) {
    // Each level has a registry object of its own: the parent's key stays open meanwhile.
    TRegistry registry(RegistryReadAccess);
    registry.SetRootKey(RootKeyCurrentUser);
    if (!registry.OpenKey(keyPath, false)) return 0;
    TStringList names;
    registry.GetKeyNames(names);
    for (int i = 0; i < names.Count(); ++i) {
        const String subPath = keyPath + L"\\" + names.Get(i);
        keys.Add(subPath);
        CollectSubKeys(subPath, keys);
    }
    registry.CloseKey();
    return 0;
}
