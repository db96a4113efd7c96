// TLwRegistryFile's ".reg" exporters.
#include <cstdint>
#include <functional>

#include "lib/RegExportLines.h"
#include "lib/TLwRegistryFile.h"
#include "lib/TLwStringList.h"
#include "lib/TLwTwoStringList.h"
#include "rtl/ScopeExit.h"
#include "rtl/StreamWriter.h"

namespace {

const wchar_t* const OpenErrorLine = L";Open for read with error in key:";

// Each entry's key path gets its block when the key exists; writeValues writes the value lines
// of the open key.
void ExportBlocks(TRegistry& registry, const String& fileName, int count,
                  const std::function<String(int)>& keyPathAt,
                  const std::function<void(TStreamWriter&, int)>& writeValues) {
    const String rootName = TLwRegistryFile::RootKeyName(registry.RootKey());
    WriteRegFile(fileName, [&](TStreamWriter& writer) {
        for (int i = 0; i < count; ++i) {
            const String keyPath = keyPathAt(i);
            if (!registry.KeyExists(keyPath)) continue;
            writer.WriteLine();
            writer.WriteLine(RegKeyLine(rootName, keyPath));
            if (!registry.OpenKey(keyPath, false)) {
                writer.WriteLine(OpenErrorLine + keyPath);
                continue;
            }
            const auto closeKey = ScopeExit([&registry] { registry.CloseKey(); });
            writeValues(writer, i);
        }
    });
}

}  // namespace

String TLwRegistryFile::RootKeyName(HKEY rootKey) {
    // The predefined root keys are these 32-bit values, sign-extended to the pointer width.
    struct TRootKey {
        std::uint32_t Value;
        const wchar_t* Name;
    };
    static const TRootKey RootKeys[] = {
        {0x80000000, L"HKEY_CLASSES_ROOT"},
        {0x80000001, L"HKEY_CURRENT_USER"},
        {0x80000002, L"HKEY_LOCAL_MACHINE"},
        {0x80000003, L"HKEY_USERS"},
        {0x80000004, L"HKEY_PERFORMANCE_DATA"},
        {0x80000005, L"HKEY_CURRENT_CONFIG"},
        {0x80000006, L"HKEY_DYN_DATA"},
        {0x80000007, L"HKEY_CURRENT_USER_LOCAL_SETTINGS"},
        {0x80000050, L"HKEY_PERFORMANCE_TEXT"},
        {0x80000060, L"HKEY_PERFORMANCE_NLSTEXT"},
    };
    for (const TRootKey& root : RootKeys) {
        const auto handle = static_cast<std::intptr_t>(static_cast<std::int32_t>(root.Value));
        if (reinterpret_cast<HKEY>(handle) == rootKey) return root.Name;
    }
    return L"NO DEFINED";
}

int TLwRegistryFile::ExportValues(const TLwTwoStringList& pairs, String fileName) {
    ExportBlocks(
        *FRegistry, fileName, pairs.Count(), [&](int i) { return pairs.GetFirst(i); },
        [&](TStreamWriter& writer, int i) { writer.WriteLine(RegValueLine(*FRegistry, pairs.GetSecond(i))); });
    return 0;
}

int TLwRegistryFile::ExportKeys(const TLwStringList& keys, String fileName) {
    std::vector<TRegValueInfo> values;
    ExportBlocks(
        *FRegistry, fileName, keys.Count(), [&](int i) { return keys.Get(i); },
        [&](TStreamWriter& writer, int) {
            FRegistry->GetValues(values);
            for (const TRegValueInfo& value : values) writer.WriteLine(RegValueLine(*FRegistry, value));
        });
    return 0;
}
