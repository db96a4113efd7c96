// TLwRegistryFile's ".reg" exporters.
#include <windows.h>

#include <functional>

#include "lib/RegExportLines.h"
#include "lib/TLwRegistryFile.h"
#include "lib/TLwStringList.h"
#include "lib/TLwTwoStringList.h"
#include "rtl/Encoding.h"
#include "rtl/ReplacingFile.h"
#include "rtl/StreamWriter.h"

namespace {

// Closes the registry object's open key when the block leaves, by return or by exception.
class OpenKeyCloser {
public:
    explicit OpenKeyCloser(TRegistry& registry) : FRegistry(registry) {}
    OpenKeyCloser(const OpenKeyCloser&) = delete;
    OpenKeyCloser& operator=(const OpenKeyCloser&) = delete;
    ~OpenKeyCloser() { FRegistry.CloseKey(); }

private:
    TRegistry& FRegistry;
};

const wchar_t* const OpenErrorLine = L";Open for read with error in key:";

// Writes the file under a temporary name and moves it into place once it is complete. Each
// entry's key path gets its block when the key exists; writeValues writes the value lines of
// the open key.
void ExportBlocks(TRegistry& registry, const String& fileName, int count,
                  const std::function<String(int)>& keyPathAt,
                  const std::function<void(TStreamWriter&, int)>& writeValues) {
    const String rootName = TLwRegistryFile::RootKeyName(registry.RootKey());
    TReplacingFile file(fileName);
    TStreamWriter writer(file.TempName(), false, TEncoding::Unicode(), 2048);
    // The file is moved into place only when complete, so a flush per write protects nothing.
    writer.SetAutoFlush(false);
    writer.WriteLine(RegFileHeader);
    for (int i = 0; i < count; ++i) {
        const String keyPath = keyPathAt(i);
        if (!registry.KeyExists(keyPath)) continue;
        writer.WriteLine();
        writer.WriteLine(L"[" + rootName + L"\\" + keyPath + L"]");
        if (!registry.OpenKey(keyPath, false)) {
            writer.WriteLine(OpenErrorLine + keyPath);
            continue;
        }
        OpenKeyCloser closer(registry);
        writeValues(writer, i);
    }
    writer.Close();
    file.Commit();
}

}  // namespace

String TLwRegistryFile::RootKeyName(HKEY rootKey) {
    struct TRootKey {
        HKEY Key;
        const wchar_t* Name;
    };
    static const TRootKey RootKeys[] = {
        {HKEY_CLASSES_ROOT, L"HKEY_CLASSES_ROOT"},
        {HKEY_CURRENT_USER, L"HKEY_CURRENT_USER"},
        {HKEY_LOCAL_MACHINE, L"HKEY_LOCAL_MACHINE"},
        {HKEY_USERS, L"HKEY_USERS"},
        {HKEY_PERFORMANCE_DATA, L"HKEY_PERFORMANCE_DATA"},
        {HKEY_CURRENT_CONFIG, L"HKEY_CURRENT_CONFIG"},
        {HKEY_DYN_DATA, L"HKEY_DYN_DATA"},
        {HKEY_CURRENT_USER_LOCAL_SETTINGS, L"HKEY_CURRENT_USER_LOCAL_SETTINGS"},
        {HKEY_PERFORMANCE_TEXT, L"HKEY_PERFORMANCE_TEXT"},
        {HKEY_PERFORMANCE_NLSTEXT, L"HKEY_PERFORMANCE_NLSTEXT"},
    };
    for (const TRootKey& root : RootKeys) {
        if (root.Key == rootKey) return root.Name;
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
