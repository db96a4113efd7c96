/*
 * Puts a test into a known state and reads back what the application left. TTestFolders points
 * LOCALAPPDATA and the current folder into a folder named after the running test, and its
 * destructor undoes both. The registry functions work below HKEY_CURRENT_USER, some through
 * TRegistry and some through the system calls for an exact type and exact bytes; they share no
 * object, so a value stays until DeleteIdeKeys removes it. TExitTrap turns a process exit into a
 * C++ exception for as long as it lives. The window functions find controls by walking a form's
 * components.
 */
#include "AppTestEnvironment.h"

#include <windows.h>

#include <fstream>
#include <iterator>

#include "app/ProcessExit.h"
#include "fmx/TButton.h"
#include "fmx/TTextControl.h"
#include "rtl/Environment.h"
#include "rtl/FileSystem.h"
#include "rtl/UniqueHandle.h"

// The tests use the index in this table as the row number, counted from 0, so the order matters.
// Rows 1 and 2 name the same value, Search Path below Library\Win64: what one writes is read back
// through the other. The two C++ Win64x rows have a key of their own.
const TExpectedRow ExpectedRows[9] = {
    {L"edtDelphiSearchPathWin32", L"cboxDelphiSearchPathWin32", L"Library\\Win32", L"Search Path", L"Win32"},
    {L"edtDelphiSearchPathWin64", L"cboxDelphiSearchPathWin64", L"Library\\Win64", L"Search Path", L"Win64"},
    {L"edtDelphiSearchPathWin64x", L"cboxDelphiSearchPathWin64x", L"Library\\Win64", L"Search Path", L"Win64x"},
    {L"edtCppIncludeWin32", L"cboxCppIncludeWin32", L"C++\\Paths\\Win32", L"IncludePath", L"Win32"},
    {L"edtCppLibraryWin32", L"cboxCppLibraryWin32", L"C++\\Paths\\Win32", L"LibraryPath", L"Win32"},
    {L"edtCppIncludeWin64", L"cboxCppIncludeWin64", L"C++\\Paths\\Win64", L"IncludePath", L"Win64"},
    {L"edtCppLibraryWin64", L"cboxCppLibraryWin64", L"C++\\Paths\\Win64", L"LibraryPath", L"Win64"},
    {L"edtCppIncludeWin64x", L"cboxCppIncludeWin64x", L"C++\\Paths\\Win64x", L"IncludePath", L"Win64x"},
    {L"edtCppLibraryWin64x", L"cboxCppLibraryWin64x", L"C++\\Paths\\Win64x", L"LibraryPath", L"Win64x"},
};

String PathText(const std::filesystem::path& path) { return String(path.wstring()); }

// Needs a running test, since current_test_info() is null outside one; as a fixture member it is
// built in time. A parameterised test "Cases/OutcomeTest" with the name "X/SaveUnchanged" gets the
// folder "Cases_OutcomeTest.X_SaveUnchanged".
TTestFolders::TTestFolders() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests have "/" in their names.
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    Root = std::filesystem::path(GetEnvVar(L"TEMP").str()) / L"corvanta_app_tests" / String::FromUtf8(name).str();
    // A run that was broken off leaves its folder behind. This overload throws when it cannot
    // clear it, so old files do not mix with the new test's.
    std::filesystem::remove_all(Root);
    Local = Root / L"local";
    Work = Root / L"work";
    std::filesystem::create_directories(Local);
    std::filesystem::create_directories(Work);

    // Read before it is replaced. An empty result counts as "not set", and the destructor then
    // unsets the variable instead of setting it to an empty text.
    FOldLocalAppData = GetEnvVar(L"LOCALAPPDATA");
    FHadLocalAppData = !FOldLocalAppData.IsEmpty();
    SetEnvVar(L"LOCALAPPDATA", PathText(Local));
    FOldCurrentDir = GetCurrentDir();
    SetCurrentDir(PathText(Work));
}

TTestFolders::~TTestFolders() {
    // Leaves Work first: Windows does not remove a folder that is a process's current one.
    SetCurrentDir(FOldCurrentDir);
    if (FHadLocalAppData) {
        SetEnvVar(L"LOCALAPPDATA", FOldLocalAppData);
    } else {
        UnsetEnvVar(L"LOCALAPPDATA");
    }
    // The overload with an error code does not throw for a file that is still open; an exception
    // leaving a destructor would end the whole test program. The next run of the same test clears
    // what stays.
    std::error_code ignored;
    std::filesystem::remove_all(Root, ignored);
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode keeps "\n" from becoming "\r\n", so the bytes on disk are those given.
    std::ofstream file(path, std::ios::binary);
    file << bytes;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Creates the key when it is missing. A type other than rdExpandString is written as a plain
// string. A failed ASSERT leaves only this function, and the calling test runs on with the failure
// recorded.
void SeedValue(const String& key, const String& name, const String& text, TRegDataType type) {
    TRegistry registry(KEY_ALL_ACCESS);
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(key, true)) << key;
    if (type == TRegDataType::rdExpandString) {
        registry.WriteExpandString(name, text);
    } else {
        registry.WriteString(name, text);
    }
}

void SeedInteger(const String& key, const String& name, int value) {
    TRegistry registry(KEY_ALL_ACCESS);
    registry.SetRootKey(HKEY_CURRENT_USER);
    ASSERT_TRUE(registry.OpenKey(key, true)) << key;
    registry.WriteInteger(name, value);
}

// A missing key and a missing value both give nullopt. A value that is not text gives its type
// with an empty text, so a comparison with an expected string still fails on the type.
std::optional<TStoredValue> StoredValue(const String& key, const String& name) {
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey(key, false) || !registry.ValueExists(name)) return std::nullopt;
    const TRegDataType type = registry.GetDataType(name);
    if (type != TRegDataType::rdString && type != TRegDataType::rdExpandString) return TStoredValue{type, String()};
    return TStoredValue{type, registry.ReadString(name)};
}

bool RegistryKeyExists(const String& key) {
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CURRENT_USER);
    return registry.KeyExists(key);
}

TRawValue RawText(unsigned long type, std::wstring_view text) {
    std::string bytes;
    for (const wchar_t unit : text) {
        // Low byte first, as Windows keeps UTF-16: the unit 0x20AC becomes the bytes AC 20.
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return TRawValue{type, bytes};
}

void SeedRawValue(const String& key, const String& name, const TRawValue& value) {
    TRegistryKey handle;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                              nullptr, handle.put(), nullptr), ERROR_SUCCESS) << key;
    // The size is that of the bytes given, so a text without a terminator is stored without one.
    // When this ASSERT returns early, the handle's destructor closes the key.
    ASSERT_EQ(RegSetValueExW(handle.get(), name.c_str(), 0, value.Type, reinterpret_cast<const BYTE*>(value.Bytes.data()),
                             static_cast<DWORD>(value.Bytes.size())), ERROR_SUCCESS) << key << " " << name;
}

std::optional<TRawValue> RawValue(const String& key, const String& name) {
    TRegistryKey handle;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_QUERY_VALUE, handle.put()) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    DWORD type = REG_NONE;
    DWORD size = 0;
    // The first query has no buffer and only gives the size; the second fills a string of that
    // size.
    if (RegQueryValueExW(handle.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (RegQueryValueExW(handle.get(), name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The second query sets the size to what it stored, and the string is cut to that.
    bytes.resize(size);
    return TRawValue{type, bytes};
}

// Starts above IdeKey, so the keys of other IDE versions go as well. The check lets a test's SetUp
// call it when there is nothing to remove.
void DeleteIdeKeys() {
    TRegistry registry(KEY_ALL_ACCESS);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (registry.KeyExists(L"Software\\Embarcadero")) registry.DeleteKey(L"Software\\Embarcadero");
}

std::ostream& operator<<(std::ostream& stream, const TStoredValue& value) {
    const char* type = value.Type == TRegDataType::rdString         ? "REG_SZ"
                       : value.Type == TRegDataType::rdExpandString ? "REG_EXPAND_SZ"
                                                                    : "other";
    return stream << type << " '" << value.Text << "'";
}

std::ostream& operator<<(std::ostream& stream, const TRawValue& value) {
    stream << "type " << value.Type << " bytes";
    const char* const digits = "0123456789abcdef";
    for (const char byte : value.Bytes) {
        // Where char is signed, a byte such as 0xEF is negative and would give a negative index;
        // as unsigned char it gives 'e' and 'f'.
        const auto b = static_cast<unsigned char>(byte);
        stream << ' ' << digits[b >> 4] << digits[b & 0xF];
    }
    return stream;
}

// The code is recorded before the throw, so ExitCodes() has it even when someone catches the
// exception on the way. The hook holds this object's address, which is why the trap cannot be
// copied.
TExitTrap::TExitTrap() {
    SetProcessExitHook([this](int exitCode) {
        FExitCodes.push_back(exitCode);
        throw TProcessEnded{exitCode};
    });
}

// Clears the hook and does not put back an earlier one, so only one trap may live at a time.
TExitTrap::~TExitTrap() { SetProcessExitHook(nullptr); }

std::vector<String> TextsOf(const TForm& form) {
    std::vector<String> texts;
    for (int i = 0; i < form.ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<const TTextControl*>(form.Components(i))) texts.push_back(control->Text());
    }
    return texts;
}

void ClickButton(TForm& form, const String& text) {
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* button = dynamic_cast<TButton*>(form.Components(i));
        if (button && button->Text() == text) {
            // Returns right after the click, which may close the form; the loop must not go on
            // over its components.
            button->Click();
            return;
        }
    }
    // Without the button the form would stay open and its modal loop would keep the test waiting,
    // so it is closed after the failure is recorded.
    ADD_FAILURE() << "no button '" << text << "' in '" << form.Caption() << "'";
    form.Close();
}
