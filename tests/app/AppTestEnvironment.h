#pragma once
// What the application's tests stand on: a private folder per test (LOCALAPPDATA points into
// it, and it holds the current folder), the IDE's registry keys seeded and read back and
// removed, the process exit caught, and the texts of a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fmx/TForm.h"
#include "rtl/Registry.h"
#include "rtl/String.h"

// The IDE version's key as the main window builds it with the default version.
inline const String IdeKey = L"Software\\Embarcadero\\BDS\\37.0";

// One row of the main window: its components, its value below IdeKey, its platform.
struct TExpectedRow {
    const wchar_t* Edit;
    const wchar_t* CheckBox;
    const wchar_t* SubKey;
    const wchar_t* ValueName;
    const wchar_t* PlatformName;
};
extern const TExpectedRow ExpectedRows[9];

// A folder of its own for one test: Root\local is LOCALAPPDATA, Root\work the current folder.
// Both are put back and the folder removed when it goes.
class TTestFolders {
public:
    TTestFolders();
    ~TTestFolders();
    TTestFolders(const TTestFolders&) = delete;
    TTestFolders& operator=(const TTestFolders&) = delete;

    std::filesystem::path Root;
    std::filesystem::path Local;
    std::filesystem::path Work;

private:
    String FOldLocalAppData;
    bool FHadLocalAppData = false;
    String FOldCurrentDir;
};

String PathText(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFileBytes(const std::filesystem::path& path);

// A registry value as stored.
struct TStoredValue {
    TRegDataType Type;
    String Text;
    bool operator==(const TStoredValue&) const = default;
};
void SeedValue(const String& key, const String& name, const String& text, TRegDataType type = TRegDataType::rdString);
void SeedInteger(const String& key, const String& name, int value);
std::optional<TStoredValue> StoredValue(const String& key, const String& name);
bool RegistryKeyExists(const String& key);

// A registry value exactly as stored, read and written with the system's own calls
// (RegSetValueExW, RegQueryValueExW): its type (REG_SZ, ...) and its bytes, NULs included.
struct TRawValue {
    unsigned long Type;
    std::string Bytes;
    bool operator==(const TRawValue&) const = default;
};
// The value of that type whose bytes are the UTF-16 code units of the text, each NUL of the
// text included and no terminator added.
TRawValue RawText(unsigned long type, std::wstring_view text);
void SeedRawValue(const String& key, const String& name, const TRawValue& value);
std::optional<TRawValue> RawValue(const String& key, const String& name);
// Removes Software\Embarcadero with everything below it.
void DeleteIdeKeys();
std::ostream& operator<<(std::ostream& stream, const TStoredValue& value);
std::ostream& operator<<(std::ostream& stream, const TRawValue& value);

// The process exit, caught: each ending is recorded and leaves by throwing TProcessEnded.
struct TProcessEnded {
    int ExitCode;
};
class TExitTrap {
public:
    TExitTrap();
    ~TExitTrap();
    TExitTrap(const TExitTrap&) = delete;
    TExitTrap& operator=(const TExitTrap&) = delete;
    const std::vector<int>& ExitCodes() const { return FExitCodes; }

private:
    std::vector<int> FExitCodes;
};

// The texts of a window's text controls (labels, buttons, ...), in component order.
std::vector<String> TextsOf(const TForm& form);
// Clicks the window's button of that text; a failure when there is none.
void ClickButton(TForm& form, const String& text);
