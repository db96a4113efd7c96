// TLwRegistryFile's ".reg" exporters against the real registry of the test's Wine prefix: the
// files byte for byte, the names of the root keys, and a failed export that keeps the old file.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "RegistryFiles.h"
#include "lib/TLwRegistryFile.h"
#include "lib/TLwStringList.h"
#include "lib/TLwTwoStringList.h"
#include "rtl/Exception.h"

namespace {

// Relative to HKEY_CURRENT_USER, which the registry calls take as a separate argument. The whole
// tree is deleted around each test, so nothing else may be kept under it.
const String TestRoot = L"Software\\CorvantaExportTest";
// Starts with the byte order mark as a character. The hex escape ends only because W is not a hex
// digit; a following letter from A to F would be read as part of it.
const String Header = L"\xFEFFWindows Registry Editor Version 5.00\r\n";

// The test's own folder; removed with what is in it.
class TExportFolder {
public:
    // Clears what an interrupted run may have left, since tests count the files in the folder. The
    // name is fixed, so two runs sharing a temp folder would get in each other's way.
    TExportFolder() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        Path = std::filesystem::path(temp) / L"CorvantaExportTest";
        std::filesystem::remove_all(Path);
        std::filesystem::create_directories(Path);
    }
    ~TExportFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    String File(const wchar_t* name) const { return String((Path / name).wstring()); }
    // The names of the files in the folder.
    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        // Folders are listed along with files, which the last test relies on when it counts.
        for (const auto& entry : std::filesystem::directory_iterator(Path)) names.push_back(entry.path().filename());
        return names;
    }

    std::filesystem::path Path;
};

// Binary mode keeps the line ends as stored. A file that can't be opened gives an empty string,
// not an error.
std::string FileBytes(const String& name) {
    std::ifstream file(std::filesystem::path(name.str()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The text as UTF-16LE bytes, as the files hold it.
std::string Utf16Bytes(const String& text) {
    std::string bytes;
    for (wchar_t unit : text.view()) {
        // Low byte first: the euro sign, 0x20AC, becomes AC 20. This counts on the 16-bit wchar_t
        // of Windows.
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

// Creates the key along with the value, so only keys without values need SeedKey. The size is in
// bytes and includes the terminator: "d" is stored as 4 bytes, and the terminator shows up as
// 00,00 in hex exports. A failed ASSERT leaves just this helper; the calling test runs on.
void SeedString(const String& key, const String& name, const String& data, DWORD type = REG_SZ) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), type, data.c_str(),
                              static_cast<DWORD>((data.Length() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
}

void SeedKey(const String& key) {
    HKEY created = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(created);
}

class TLwRegistryFileExportTest : public ::testing::Test {
protected:
    // The result is ignored here, as a tree that doesn't exist is the normal case.
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, TestRoot.c_str()); }
    void TearDown() override {
        // Access has to be given back first, or the locked key would resist the deletion below and
        // stay behind for later tests.
        if (!FLockedKey.IsEmpty()) SetKeyAccess(FLockedKey, TKeyAccess::All);
        RegDeleteTreeW(HKEY_CURRENT_USER, TestRoot.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, TestRoot.c_str());
    }
    void LockKey(const String& key) {
        // Noted before access is taken away, so that TearDown restores it even if the next call
        // fails halfway. There is room for one key per test.
        FLockedKey = key;
        SetKeyAccess(key, TKeyAccess::None);
    }

    TExportFolder Folder;
    // Opened for reading only; seeding goes through the plain API instead. The exporters keep a
    // pointer to it, which holds because they are locals of the test body and are gone before the
    // fixture is.
    TRegistry Registry{KEY_READ};

private:
    String FLockedKey;
};

// Keeps the order given, which the expected texts rely on. When dereferenced directly in an
// argument, the list lives until the full call has ended.
std::unique_ptr<TLwTwoStringList> Pairs(std::initializer_list<std::pair<String, String>> pairs) {
    auto list = std::make_unique<TLwTwoStringList>();
    for (const auto& [key, name] : pairs) list->Add(key, name);
    return list;
}

std::unique_ptr<TLwStringList> Keys(std::initializer_list<String> keys) {
    auto list = std::make_unique<TLwStringList>();
    for (const String& key : keys) list->Add(key);
    return list;
}

}  // namespace

TEST(RootKeyName, NamesThePredefinedRootKeys) {
    struct TRootCase {
        ULONG_PTR Value;
        const wchar_t* Name;
    };
    // Besides the named handles, the table has the value right after the first run, the gap
    // between the two text handles, and zero.
    const TRootCase cases[] = {
        {0x80000000, L"HKEY_CLASSES_ROOT"},     {0x80000001, L"HKEY_CURRENT_USER"},
        {0x80000002, L"HKEY_LOCAL_MACHINE"},    {0x80000003, L"HKEY_USERS"},
        {0x80000004, L"HKEY_PERFORMANCE_DATA"}, {0x80000005, L"HKEY_CURRENT_CONFIG"},
        {0x80000006, L"HKEY_DYN_DATA"},         {0x80000007, L"HKEY_CURRENT_USER_LOCAL_SETTINGS"},
        {0x80000050, L"HKEY_PERFORMANCE_TEXT"}, {0x80000060, L"HKEY_PERFORMANCE_NLSTEXT"},
        {0x80000008, L"NO DEFINED"},            {0x80000051, L"NO DEFINED"},
        {0, L"NO DEFINED"},
    };
    // Casting to LONG first makes the value negative, so widening fills the upper half with ones:
    // in a 64-bit build 0x80000001 becomes 0xFFFFFFFF80000001.
    for (const TRootCase& c : cases) {
        // The predefined handles are sign-extended to the pointer width.
        const auto handle = reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(c.Value)));
        EXPECT_EQ(TLwRegistryFile::RootKeyName(handle), String(c.Name)) << std::hex << c.Value;
    }
    // The unextended value is no predefined handle.
    EXPECT_EQ(TLwRegistryFile::RootKeyName(reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(0x80000001u))),
              L"NO DEFINED");
}

TEST_F(TLwRegistryFileExportTest, ExportValuesWritesOneBlockPerPairOfAnExistingKey) {
    const String a = TestRoot + L"\\A";
    const String quoted = TestRoot + L"\\Quote\"d \\ Ä";
    SeedString(a, L"", L"default");
    SeedString(a, L"C:\\x\\a.bpl", L"A \"package\" in C:\\x");
    SeedString(a, L"Empty", L"");
    SeedString(a, L"Expand", L"%A%\\€", REG_EXPAND_SZ);
    SeedString(a, L"Lines", L"a\r\nb");
    SeedString(a, L"Null", String(std::wstring(L"a\0b", 3)));
    SeedString(quoted, L"Ö", L"ü");
    TLwRegistryFile file(&Registry, HKEY_CURRENT_USER);
    const String target = Folder.File(L"Values.reg");

    EXPECT_EQ(file.ExportValues(*Pairs({{a, L"C:\\x\\a.bpl"},
                                        {TestRoot + L"\\Missing", L"C:\\x\\a.bpl"},
                                        {a, L""},
                                        {a, L"Expand"},
                                        {a, L"Lines"},
                                        {a, L"Null"},
                                        {a, L"Empty"},
                                        {a, L"Not there"},
                                        {quoted, L"Ö"}}),
                                 target),
              0);

    const String key = L"\r\n[HKEY_CURRENT_USER\\" + a + L"]\r\n";
    EXPECT_EQ(Utf16FileText(target.str()),
              Header + key + L"\"C:\\\\x\\\\a.bpl\"=\"A \\\"package\\\" in C:\\\\x\"\r\n" +  //
                  key + L"@=\"default\"\r\n" +                                            //
                  key + L"\"Expand\"=hex(2):25,00,41,00,25,00,5c,00,ac,20,00,00\r\n" +    //
                  key + L"\"Lines\"=hex(1):61,00,0d,00,0a,00,62,00,00,00\r\n" +           //
                  key + L"\"Null\"=hex(1):61,00,00,00,62,00,00,00\r\n" +                  //
                  key + L"\"Empty\"=\"\"\r\n" +                                           //
                  key + L"\"Not there\"=\"\"\r\n" +                                       //
                  L"\r\n[HKEY_CURRENT_USER\\" + quoted + L"]\r\n\"Ö\"=\"ü\"\r\n");
    EXPECT_EQ(Registry.CurrentKey(), nullptr);
}

// Twelve letters and the terminator make 26 bytes. After the 11 characters of the name and type,
// 22 bytes of three characters each bring the first line to 77 plus the backslash; the other four
// bytes follow on a line indented by two spaces.
TEST_F(TLwRegistryFileExportTest, HexDataWrapsAsTheRegistryEditorWritesIt) {
    const String key = TestRoot + L"\\Wrap";
    SeedString(key, L"E", L"%SystemRoot%", REG_EXPAND_SZ);
    TLwRegistryFile file(&Registry, HKEY_CURRENT_USER);
    const String target = Folder.File(L"Wrap.reg");

    file.ExportValues(*Pairs({{key, L"E"}}), target);

    EXPECT_EQ(Utf16FileText(target.str()), Header + L"\r\n[HKEY_CURRENT_USER\\" + key + L"]\r\n" +
                                    L"\"E\"=hex(2):25,00,53,00,79,00,73,00,74,00,65,00,6d,00,52,00,6f,00,6f,00,74,00,\\\r\n"
                                    L"  25,00,00,00\r\n");
}

TEST_F(TLwRegistryFileExportTest, AnEmptyListOrOnlyMissingKeysGiveTheHeaderAlone) {
    TLwRegistryFile file(&Registry, HKEY_CURRENT_USER);
    const String values = Folder.File(L"Values.reg");
    const String keys = Folder.File(L"Keys.reg");
    // Spelled out as bytes, so the mark and the byte order are checked without going through the
    // helper that reads text.
    const std::string expected = "\xFF\xFE" + Utf16Bytes(L"Windows Registry Editor Version 5.00\r\n");

    file.ExportValues(TLwTwoStringList(), values);
    EXPECT_EQ(FileBytes(values), expected);
    file.ExportValues(*Pairs({{TestRoot + L"\\Missing", L"v"}}), values);
    EXPECT_EQ(FileBytes(values), expected);
    file.ExportKeys(TLwStringList(), keys);
    EXPECT_EQ(FileBytes(keys), expected);
    file.ExportKeys(*Keys({TestRoot + L"\\Missing"}), keys);
    EXPECT_EQ(FileBytes(keys), expected);
}

TEST_F(TLwRegistryFileExportTest, ExportKeysWritesEveryValueOfEachKeyWithoutItsSubkeys) {
    const String a = TestRoot + L"\\A";
    const String empty = TestRoot + L"\\Empty";
    SeedString(a, L"", L"d");
    SeedString(a, L"one", L"1");
    SeedString(a, L"two", L"%2%", REG_EXPAND_SZ);
    // Must not appear in the export, though its parent is listed.
    SeedString(a + L"\\Sub", L"deep", L"x");
    // An existing key without values still gets its heading, unlike a missing one.
    SeedKey(empty);
    TLwRegistryFile file(&Registry, HKEY_CURRENT_USER);
    const String target = Folder.File(L"Keys.reg");

    EXPECT_EQ(file.ExportKeys(*Keys({a, TestRoot + L"\\Missing", empty}), target), 0);

    EXPECT_EQ(Utf16FileText(target.str()), Header + L"\r\n[HKEY_CURRENT_USER\\" + a + L"]\r\n" +
                                    L"@=\"d\"\r\n\"one\"=\"1\"\r\n\"two\"=hex(2):25,00,32,00,25,00,00,00\r\n" +
                                    L"\r\n[HKEY_CURRENT_USER\\" + empty + L"]\r\n");
}

TEST_F(TLwRegistryFileExportTest, AKeyThatDoesNotOpenGivesItsCommentLineAndTheExportGoesOn) {
    const String locked = TestRoot + L"\\Locked";
    const String next = TestRoot + L"\\Next";
    SeedString(locked, L"v", L"hidden");
    SeedString(next, L"v", L"seen");
    // Comes after seeding, since a locked key would refuse the value.
    LockKey(locked);
    TLwRegistryFile file(&Registry, HKEY_CURRENT_USER);
    const String values = Folder.File(L"Values.reg");
    const String keys = Folder.File(L"Keys.reg");

    file.ExportValues(*Pairs({{locked, L"v"}, {next, L"v"}}), values);
    file.ExportKeys(*Keys({locked, next}), keys);

    // A key that exists but can't be read keeps its heading, followed by a comment line that names
    // it without the root. Both exporters must give the same text, which works because the second
    // key holds just the one value.
    const String expected = Header + L"\r\n[HKEY_CURRENT_USER\\" + locked + L"]\r\n;Open for read with error in key:" +
                            locked + L"\r\n\r\n[HKEY_CURRENT_USER\\" + next + L"]\r\n\"v\"=\"seen\"\r\n";
    EXPECT_EQ(Utf16FileText(values.str()), expected);
    EXPECT_EQ(Utf16FileText(keys.str()), expected);
}

TEST_F(TLwRegistryFileExportTest, ARootKeyOfNoPredefinedKindIsNamedNoDefined) {
    SeedString(TestRoot + L"\\A", L"v", L"1");
    HKEY base = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, TestRoot.c_str(), 0, KEY_READ, &base), ERROR_SUCCESS);
    TLwRegistryFile file(&Registry, base);
    const String target = Folder.File(L"Values.reg");

    file.ExportValues(*Pairs({{L"A", L"v"}}), target);
    // The registry object has to let go of the opened handle before it is closed, or it would be
    // left with a root that is no longer valid.
    Registry.SetRootKey(HKEY_CURRENT_USER);
    RegCloseKey(base);

    EXPECT_EQ(Utf16FileText(target.str()), Header + L"\r\n[NO DEFINED\\A]\r\n\"v\"=\"1\"\r\n");
}

TEST_F(TLwRegistryFileExportTest, AFailedExportLeavesThePreviousFileAsItWas) {
    const String a = TestRoot + L"\\A";
    SeedString(a, L"a", L"text");
    const DWORD number = 7;
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, a.c_str(), L"b", REG_DWORD, &number, sizeof number), ERROR_SUCCESS);
    // Without data too: only the two string types can be written.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, a.c_str(), L"c", REG_BINARY, nullptr, 0), ERROR_SUCCESS);
    TLwRegistryFile file(&Registry, HKEY_CURRENT_USER);
    const String target = Folder.File(L"Values.reg");
    const String keysTarget = Folder.File(L"Keys.reg");
    std::ofstream(std::filesystem::path(target.str()), std::ios::binary) << "previous backup";
    std::ofstream(std::filesystem::path(keysTarget.str()), std::ios::binary) << "previous keys";

    EXPECT_THROW(file.ExportValues(*Pairs({{a, L"a"}, {a, L"b"}}), target), ERegistryException);
    EXPECT_THROW(file.ExportValues(*Pairs({{a, L"a"}, {a, L"c"}}), target), ERegistryException);
    EXPECT_THROW(file.ExportKeys(*Keys({a}), keysTarget), ERegistryException);

    EXPECT_EQ(FileBytes(target), "previous backup");
    EXPECT_EQ(FileBytes(keysTarget), "previous keys");
    EXPECT_EQ(Folder.Names().size(), 2u) << "a temporary file was left behind";
    EXPECT_EQ(Registry.CurrentKey(), nullptr);

    // A complete export replaces the old file whole.
    file.ExportValues(*Pairs({{a, L"a"}}), target);
    EXPECT_EQ(Utf16FileText(target.str()), Header + L"\r\n[HKEY_CURRENT_USER\\" + a + L"]\r\n\"a\"=\"text\"\r\n");
}

TEST_F(TLwRegistryFileExportTest, AFileThatCannotBeWrittenRaisesTheCreateError) {
    SeedString(TestRoot + L"\\A", L"a", L"text");
    TLwRegistryFile file(&Registry, HKEY_CURRENT_USER);
    std::filesystem::create_directories(Folder.Path / L"Folder.reg");

    // A name that is a folder, and a folder below a regular file: the error names the file.
    const String folderTarget = Folder.File(L"Folder.reg");
    EXPECT_THROW(file.ExportValues(*Pairs({{TestRoot + L"\\A", L"a"}}), folderTarget), EFCreateError);
    std::ofstream(Folder.Path / L"plain", std::ios::binary) << "x";
    const String belowFile = Folder.File(L"plain\\Keys.reg");
    try {
        file.ExportKeys(*Keys({TestRoot + L"\\A"}), belowFile);
        ADD_FAILURE() << "the export raised nothing";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message().Pos(L"Cannot create file \"" + belowFile + L"\""), 1) << e.Message();
    }

    EXPECT_EQ(Folder.Names().size(), 2u) << "a temporary file was left behind";
    EXPECT_TRUE(std::filesystem::is_directory(Folder.Path / L"Folder.reg"));
}
