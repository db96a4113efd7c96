// The path backups: "&Backup paths" and "Bac&kup paths BPLs" byte for byte, their completion
// messages, a failed backup that keeps the previous file, and both files imported again by
// the registry editor (regedit /S) with every value back by name, data and type.
#include <windows.h>

#include <filesystem>
#include <map>
#include <ostream>

#include "MainWindowTest.h"
#include "RegistryFiles.h"
#include "fmx/TLabel.h"
#include "rtl/Exception.h"
#include "rtl/UniqueHandle.h"

namespace {

// The header ends after one line break. Each key section in the expected texts brings its own
// blank line in front, so a backup without any key is this string alone.
const String Header = L"\xFEFFWindows Registry Editor Version 5.00\r\n";
// The bracket is left open on purpose: the expected texts append the subkey and the closing
// bracket.
const String HkcuIde = L"[HKEY_CURRENT_USER\\" + IdeKey;

// A modal step that keeps the text of the framework's message box and closes it.
TModalScript::TStep ReadMessage(String& text) {
    return [&text](TForm& form) {
        if (auto* label = Find<TLabel>(form, L"lblMessage")) text = label->Text();
        form.Close();
    };
}

// Runs the registry editor's silent import of the file and waits for it; its exit code.
DWORD ImportWithRegedit(const std::filesystem::path& file) {
    // The quotes keep a path with spaces in one argument. The string is a local, non-const one
    // because CreateProcessW may change the buffer.
    std::wstring command = L"regedit.exe /S \"" + file.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "regedit did not start: " << GetLastError();
        // The function returns a value, so it can't use a fatal assertion; it records the failure
        // and returns a code that differs from the 0 its callers expect.
        return ~0u;
    }
    TProcessHandle processHandle(process.hProcess);
    TProcessHandle threadHandle(process.hThread);
    // The wait ends after 60 seconds, so a hanging import fails the test instead of blocking the
    // run. The exit code then reads as STILL_ACTIVE, 259, which also differs from 0.
    EXPECT_EQ(WaitForSingleObject(processHandle.get(), 60000), WAIT_OBJECT_0);
    DWORD exitCode = ~0u;
    GetExitCodeProcess(processHandle.get(), &exitCode);
    return exitCode;
}

// A value as the registry stores it, read with the raw API: its type and every byte of its data.
struct TRawValue {
    DWORD Type;
    std::string Bytes;
    bool operator==(const TRawValue&) const = default;
};
std::ostream& operator<<(std::ostream& stream, const TRawValue& value) {
    stream << "type " << value.Type << ":";
    // The loop variable is unsigned so that a byte such as E4 prints as e4 and not as a negative
    // number widened to ffffffe4. The stream is set back to decimal after each byte.
    for (unsigned char byte : value.Bytes) stream << ' ' << std::hex << static_cast<int>(byte) << std::dec;
    return stream;
}
// Every value of a key and of all keys below it, by key path and value name.
using TRawValues = std::map<std::pair<std::wstring, std::wstring>, TRawValue>;

// Adds the values of the key at this path, then calls itself for each subkey with the longer path,
// opening each from the same parent. A missing key adds nothing, and neither does a key without
// values, so comparing two maps does not show whether an empty key exists.
void CollectRawValues(HKEY parent, const std::wstring& path, TRawValues& values) {
    TRegistryKey key;
    if (RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ, key.put()) != ERROR_SUCCESS) return;
    // The name buffer holds the longest value name the registry allows, 16,383 characters, and a
    // null. Both buffers are on the stack, about 96 KB for each level of subkeys, so seeded trees
    // should stay shallow.
    wchar_t name[16384];
    unsigned char data[65536];
    for (DWORD index = 0;; ++index) {
        // The call reads these sizes as capacities and overwrites them with the lengths found, so
        // they must be set again for each value; otherwise a short value would leave too little
        // room for a longer one after it.
        DWORD nameLength = std::size(name), size = sizeof data, type = REG_NONE;
        if (RegEnumValueW(key.get(), index, name, &nameLength, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
        // The name length leaves out the closing null, while the data size counts every stored
        // byte, a closing null included. A key's default value is listed under an empty name.
        values[{path, std::wstring(name, nameLength)}] = {type, std::string(reinterpret_cast<const char*>(data), size)};
    }
    for (DWORD index = 0;; ++index) {
        DWORD nameLength = std::size(name);
        if (RegEnumKeyExW(key.get(), index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
            break;
        }
        CollectRawValues(parent, path + L"\\" + std::wstring(name, nameLength), values);
    }
}

TRawValues RawValues(const String& key) {
    TRawValues values;
    CollectRawValues(HKEY_CURRENT_USER, key.str(), values);
    return values;
}

// A value stored with exactly these bytes, its key below IdeKey created when missing.
struct TRawSeed {
    String Key;
    String Name;
    DWORD Type;
    std::string Bytes;
};

// The fatal assertion leaves only this function; a calling test goes on after a failed seed. The
// byte count is passed as it is, so a seed can have no data or lack its closing null.
void SeedRaw(const TRawSeed& seed) {
    const String key = IdeKey + L"\\" + seed.Key;
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), seed.Name.c_str(), seed.Type, seed.Bytes.data(),
                              static_cast<DWORD>(seed.Bytes.size())),
              ERROR_SUCCESS)
        << key;
}

// The UTF-16LE bytes of a text, nulls inside it kept, with a closing null.
std::string Utf16(std::wstring_view text) {
    std::string bytes;
    for (wchar_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes + std::string(2, '\0');
}

class BackupTest : public MainWindowTest {
protected:
    // The access is given back before the base class cleans up, since a read-only key could stand
    // in the way of deleting the seeded keys. This also runs when a fatal assertion has ended the
    // test early.
    void TearDown() override {
        if (!FReadOnlyKey.IsEmpty()) SetKeyAccess(FReadOnlyKey, TKeyAccess::All);
        MainWindowTest::TearDown();
    }
    void MakeReadOnly(const String& key) {
        // The key is noted before its access changes, so TearDown knows it even if the next call
        // throws. Only one key is remembered, so a test may make just one read-only.
        FReadOnlyKey = key;
        SetKeyAccess(key, TKeyAccess::ReadOnly);
    }
    std::filesystem::path BackupFile() const { return Folders.Work / L"Backup.reg"; }
    std::filesystem::path BplsFile() const { return Folders.Work / L"BPLs.reg"; }
    // The two buttons end their messages differently, so callers pass the whole ending with its
    // leading space.
    String Message(const wchar_t* file, const wchar_t* ending) const {
        return L"The file " + PathText(Folders.Work) + L"\\" + file + ending;
    }
    // Nothing but the files of the test's own in the work folder: no temporary file left.
    std::vector<std::wstring> WorkFiles() const {
        std::vector<std::wstring> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folders.Work)) {
            // Files with the .ini extension are passed over, so a settings file does not count as
            // a leftover of the backup.
            if (entry.path().extension() != L".ini") names.push_back(entry.path().filename());
        }
        // A directory is listed in no promised order. The sort is by character code, which puts
        // BPLs.reg before Backup.reg, as capital P comes before small a.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    String FReadOnlyKey;
};

}  // namespace

TEST_F(BackupTest, BackupPathsWritesTheRowsValuesAsTheRegistryHoldsThem) {
    // Rows 0, 1 and 3 get values. Row 2 reads the same value as row 1, and row 4 shares its key
    // with row 3 but has no value seeded.
    SeedRow(0, L"C:\\Lib;D:\\\"q\"");
    SeedRow(1, L"E:\\Ä");
    SeedRow(3, L"$(BDS)\\include");
    CreateForm();
    String message;
    TModalScript script({ReadMessage(message)});

    Form->btnBackup->Click();

    const String delphi64 = HkcuIde + L"\\Library\\Win64]\r\n\"Search Path\"=\"E:\\\\Ä\"\r\n";
    // Each row writes a section of its own, so this key heading appears twice. Row 4 has no value
    // seeded, yet its key exists through row 3, so it is expected as an empty string and not left
    // out.
    const String cpp32 = HkcuIde + L"\\C++\\Paths\\Win32]\r\n";
    // In the file each backslash is doubled and each quote gets a backslash in front, so D:\"q" is
    // written as D:\\\"q\". Rows come in their own order.
    EXPECT_EQ(Utf16FileText(BackupFile()),
              Header + L"\r\n" + HkcuIde + L"\\Library\\Win32]\r\n\"Search Path\"=\"C:\\\\Lib;D:\\\\\\\"q\\\"\"\r\n" +
                  L"\r\n" + delphi64 + L"\r\n" + delphi64 +  // the Win64 and Win64x rows share the value
                  L"\r\n" + cpp32 + L"\"IncludePath\"=\"$(BDS)\\\\include\"\r\n" +
                  L"\r\n" + cpp32 + L"\"LibraryPath\"=\"\"\r\n");
    EXPECT_EQ(message, Message(L"Backup.reg", L" has been ceated."));
    EXPECT_TRUE(Exceptions.Messages().empty());
}

TEST_F(BackupTest, BackupBplsWritesEveryPackageKeyDepthFirst) {
    const String known = IdeKey + L"\\Known IDE Packages";
    SeedValue(known, L"$(BDS)\\bin\\a.bpl", L"A package");
    SeedValue(known + L"\\A", L"x", L"1");
    SeedValue(known + L"\\A\\C", L"E", L"%BDS%\\c", TRegDataType::rdExpandString);
    SeedValue(known + L"\\B", L"", L"d");
    // Seeding a value in a subkey and then deleting that subkey leaves the x64 key with neither
    // values nor subkeys. Its section must still appear, as a heading alone.
    SeedValue(known + L" x64\\Empty", L"", L"");
    ASSERT_TRUE(RegistryKeyExists(known + L" x64"));
    RegDeleteKeyW(HKEY_CURRENT_USER, (known + L" x64\\Empty").c_str());
    // Readable but not writable: it and the key below it are backed up too.
    SeedValue(IdeKey + L"\\Known Packages", L"k.bpl", L"K");
    SeedValue(IdeKey + L"\\Known Packages\\Sub", L"s.bpl", L"S");
    // This must follow the seeding, which needs write access. A backup that asked for more than
    // read access would lose both sections.
    MakeReadOnly(IdeKey + L"\\Known Packages");
    // Not among the package keys.
    SeedValue(IdeKey + L"\\Disabled Packages x64", L"never", L"seen");
    CreateForm();
    String message;
    TModalScript script({ReadMessage(message)});

    Form->btnBackupBPLs->Click();

    // Within a key its values come first, then each subkey with all below it: A, A\C, then B. A
    // default value is written as @, and an expandable string as hex(2) with its UTF-16LE bytes,
    // so %BDS%\c starts 25,00,42,00 and ends with the null's 00,00.
    EXPECT_EQ(Utf16FileText(BplsFile()),
              Header +                                                                                //
                  L"\r\n" + HkcuIde + L"\\Known IDE Packages]\r\n\"$(BDS)\\\\bin\\\\a.bpl\"=\"A package\"\r\n" +  //
                  L"\r\n" + HkcuIde + L"\\Known IDE Packages\\A]\r\n\"x\"=\"1\"\r\n" +                        //
                  L"\r\n" + HkcuIde + L"\\Known IDE Packages\\A\\C]\r\n" +                                    //
                  L"\"E\"=hex(2):25,00,42,00,44,00,53,00,25,00,5c,00,63,00,00,00\r\n" +                      //
                  L"\r\n" + HkcuIde + L"\\Known IDE Packages\\B]\r\n@=\"d\"\r\n" +                            //
                  L"\r\n" + HkcuIde + L"\\Known IDE Packages x64]\r\n" +                                      //
                  L"\r\n" + HkcuIde + L"\\Known Packages]\r\n\"k.bpl\"=\"K\"\r\n" +                           //
                  L"\r\n" + HkcuIde + L"\\Known Packages\\Sub]\r\n\"s.bpl\"=\"S\"\r\n");
    EXPECT_EQ(message, Message(L"BPLs.reg", L" has been created."));
    EXPECT_TRUE(Exceptions.Messages().empty());
}

TEST_F(BackupTest, WithoutAnyKeyBothFilesHoldTheHeaderAloneAndTheMessagesFollow) {
    CreateForm();
    String backupMessage, bplsMessage;
    // The steps answer the messages in the order of the clicks, so each text lands in its own
    // variable.
    TModalScript script({ReadMessage(backupMessage), ReadMessage(bplsMessage)});
    // The old file is far longer than the 78 bytes expected, so a backup that wrote over its start
    // without cutting it off would leave a tail of x and fail.
    WriteFileBytes(BplsFile(), std::string(5000, 'x'));

    Form->btnBackup->Click();
    Form->btnBackupBPLs->Click();

    // The text is split before digits because \0 followed by 5 or 0 would be read as one octal
    // escape. The length is given since the literal is full of nulls: 2 bytes of byte order mark
    // and 38 characters of 2 bytes, the line break included.
    const std::string expected("\xFF\xFEW\0i\0n\0d\0o\0w\0s\0 \0R\0e\0g\0i\0s\0t\0r\0y\0 \0E\0d\0i\0t\0o\0r\0 \0"
                               "V\0e\0r\0s\0i\0o\0n\0 \0" "5\0.\0" "0\0" "0\0\r\0\n\0",
                               2 + 2 * 38);
    EXPECT_EQ(ReadFileBytes(BackupFile()), expected);
    EXPECT_EQ(ReadFileBytes(BplsFile()), expected);
    EXPECT_EQ(backupMessage, Message(L"Backup.reg", L" has been ceated."));
    EXPECT_EQ(bplsMessage, Message(L"BPLs.reg", L" has been created."));
}

TEST_F(BackupTest, AValueOfAnotherTypeStopsTheBackupAndKeepsThePreviousFile) {
    SeedRow(0, L"C:\\Lib");
    SeedValue(IdeKey + L"\\Known Packages", L"a.bpl", L"A");
    SeedInteger(IdeKey + L"\\Known Packages", L"b.bpl", 2);
    CreateForm();
    // The row turns into an integer only after the window is open, because the window reads its
    // rows at the start and writes them back.
    SeedInteger(RowKey(0), ExpectedRows[0].ValueName, 1);
    WriteFileBytes(BackupFile(), "previous backup");
    WriteFileBytes(BplsFile(), "previous packages");
    // A script without steps: neither click is expected to open a message.
    TModalScript noMessage{};

    Form->btnBackup->Click();
    Form->btnBackupBPLs->Click();

    EXPECT_EQ(ReadFileBytes(BackupFile()), "previous backup");
    EXPECT_EQ(ReadFileBytes(BplsFile()), "previous packages");
    // Exactly the two old files may remain, so a failed backup must also clear away whatever it
    // had begun to write.
    EXPECT_EQ(WorkFiles(), (std::vector<std::wstring>{L"BPLs.reg", L"Backup.reg"}));
    EXPECT_EQ(Exceptions.Messages(), (std::vector<String>{L"Invalid data type for 'Search Path'",
                                                          L"Invalid data type for 'b.bpl'"}));
}

TEST_F(BackupTest, AFileThatCannotBeWrittenShowsTheErrorAndNoMessage) {
    CreateForm();
    // A folder with the file's name makes creating the file fail, whatever rights the user has.
    std::filesystem::create_directories(BackupFile());
    std::filesystem::create_directories(BplsFile());
    TModalScript noMessage{};

    Form->btnBackup->Click();
    Form->btnBackupBPLs->Click();

    // Fatal, because the next lines index both messages.
    ASSERT_EQ(Exceptions.Messages().size(), 2u);
    // Pos counts from 1, so this checks that the message begins with the text. What follows is
    // left open.
    EXPECT_EQ(Exceptions.Messages()[0].Pos(L"Cannot create file \"" + PathText(BackupFile()) + L"\""), 1);
    EXPECT_EQ(Exceptions.Messages()[1].Pos(L"Cannot create file \"" + PathText(BplsFile()) + L"\""), 1);
    EXPECT_EQ(WorkFiles(), (std::vector<std::wstring>{L"BPLs.reg", L"Backup.reg"}));
}

TEST_F(BackupTest, TheRegistryEditorImportsBothFilesBackWithEveryValue) {
    struct TSeed {
        String Key;
        String Name;
        String Data;
        TRegDataType Type;
    };
    const String known = IdeKey + L"\\Known IDE Packages";
    const std::vector<TSeed> paths = {
        {RowKey(0), L"Search Path", L"C:\\Pfad \"ä\"\\lib;D:\\x\\", TRegDataType::rdString},
        {RowKey(4), L"LibraryPath", L"$(BDS)\\lib\\€;\\\\server\\share", TRegDataType::rdString},
    };
    // The data is picked for what a .reg file must escape or encode: quotes, backslashes, a line
    // break inside a string and letters beyond ASCII. The ß value takes 340 bytes as hex, and the
    // last name holds an equals sign, a quote and a backslash, which a reader could mistake for
    // the end of the name.
    const std::vector<TSeed> packages = {
        {known, L"", L"", TRegDataType::rdString},
        {known, L"C:\\Pkg\\\"quoted\" ä.bpl", L"Paket \"Ä\" \\ x", TRegDataType::rdString},
        {known + L"\\Delphi", L"$(BDS)\\bin\\dcl€.bpl", L"%BDS%\\bin\\ü.bpl", TRegDataType::rdExpandString},
        {known + L"\\Delphi", L"Lines", L"first\r\nsecond \\ \"", TRegDataType::rdString},
        {IdeKey + L"\\Known Packages x64", L"long.bpl",
         L"%BDSCOMMONDIR%\\" + String(std::wstring(150, L'ß')) + L"\\end", TRegDataType::rdExpandString},
        {IdeKey + L"\\Disabled Packages", L"=\"\\", L"\\", TRegDataType::rdString},
    };
    for (const auto* seeds : {&paths, &packages}) {
        for (const TSeed& seed : *seeds) SeedValue(seed.Key, seed.Name, seed.Data, seed.Type);
    }
    CreateForm();
    TModalScript script({[](TForm& form) { form.Close(); }, [](TForm& form) { form.Close(); }});
    Form->btnBackup->Click();
    Form->btnBackupBPLs->Click();
    // The window is gone before the keys are deleted, so only the import can bring the values
    // back.
    Form.reset();
    ASSERT_TRUE(Exceptions.Messages().empty());

    for (const auto& [file, seeds] : {std::pair{BackupFile(), &paths}, std::pair{BplsFile(), &packages}}) {
        SCOPED_TRACE(file.filename().string());
        // The keys are deleted before each import, so the second file can't pass on values that
        // the seeding or the first file left behind.
        DeleteIdeKeys();
        ASSERT_FALSE(RegistryKeyExists(IdeKey));
        EXPECT_EQ(ImportWithRegedit(file), 0u);
        for (const TSeed& seed : *seeds) {
            SCOPED_TRACE(seed.Key + L" [" + seed.Name + L"]");
            EXPECT_EQ(StoredValue(seed.Key, seed.Name), (TStoredValue{seed.Type, seed.Data}));
        }
    }
}

// Every case ends in exactly one of two ways: the completion message, and the registry editor
// imports the file back to every value exactly as it was (none lost, none gained, none of
// another type); or an error, the previous file byte for byte and no other file left.
TEST_F(BackupTest, EachBackupRestoresEveryValueExactlyOrRefuses) {
    enum TButton { Paths, Packages };
    struct TCase {
        // Shown by SCOPED_TRACE when a check fails, and made part of the previous file's content,
        // which tells the cases apart.
        const char* Name;
        TButton Button;
        std::vector<TRawSeed> Seeds;
        String Error;  // empty: the file is created; "%s" stands for the file's path
        // Marks the existing file read-only before the click, so that replacing it must fail.
        bool ReadOnlyFile = false;
    };
    const String known = L"Known Packages";
    // No bytes at all, unlike Utf16(L""), which stores the two bytes of a closing null.
    const std::string none;
    // Row values come in whole keys, since a key's row whose value is missing is backed up empty.
    const std::vector<TRawSeed> rows = {
        {L"Library\\Win32", L"Search Path", REG_SZ, Utf16(L"C:\\Lib;D:\\\"q\"")},
        {L"C++\\Paths\\Win32", L"IncludePath", REG_EXPAND_SZ, Utf16(L"$(BDS)\\include;%X%")},
        {L"C++\\Paths\\Win32", L"LibraryPath", REG_SZ, Utf16(L"")},
    };
    // Replaces the row with the same key and name and adds nothing, so a seed that matches no row
    // would leave the good rows unchanged and the case would test nothing.
    const auto rowsWith = [&](const TRawSeed& seed) {
        std::vector<TRawSeed> seeds = rows;
        for (TRawSeed& row : seeds) {
            if (row.Key == seed.Key && row.Name == seed.Name) row = seed;
        }
        return seeds;
    };
    const std::vector<TRawSeed> packages = {
        {known, L"", REG_SZ, Utf16(L"default")},
        {known, L"C:\\Pkg\\\"q\" ä.bpl", REG_SZ, Utf16(L"Paket \"Ä\" \\ x")},
        {known, L"Lines", REG_SZ, Utf16(L"first\r\nsecond")},
        {known, L"Unterminated", REG_SZ, std::string("a\0b\0", 4)},
        {known, L"Empty", REG_SZ, none},
        {known + L"\\Sub", L"e.bpl", REG_EXPAND_SZ, Utf16(L"%BDS%\\€.bpl")},
        {known + L"\\Sub", L"EmptyExpand", REG_EXPAND_SZ, none},
    };
    // Appends the seed after the valid ones. They are stored in order, so a seed with a key and
    // name already in the list would overwrite that value.
    const auto packagesWith = [&](const TRawSeed& seed) {
        std::vector<TRawSeed> seeds = packages;
        seeds.push_back(seed);
        return seeds;
    };
    const String invalid = L"Invalid data type for ";
    const TCase cases[] = {
        {"strings of both kinds in rows", Paths, rows, L""},
        {"nulls inside the rows' strings", Paths,
         {{L"Library\\Win32", L"Search Path", REG_SZ, Utf16(std::wstring(L"before\0after", 12))},
          {L"C++\\Paths\\Win32", L"IncludePath", REG_EXPAND_SZ, Utf16(std::wstring(L"%A%\0after", 9))},
          {L"C++\\Paths\\Win32", L"LibraryPath", REG_SZ, Utf16(std::wstring(L"\0", 1))}},
         L""},
        {"an empty binary row", Paths, rowsWith({L"Library\\Win32", L"Search Path", REG_BINARY, none}),
         invalid + L"'Search Path'"},
        {"an empty multi-string row", Paths, rowsWith({L"C++\\Paths\\Win32", L"IncludePath", REG_MULTI_SZ, none}),
         invalid + L"'IncludePath'"},
        {"an empty typeless row", Paths, rowsWith({L"C++\\Paths\\Win32", L"LibraryPath", REG_NONE, none}),
         invalid + L"'LibraryPath'"},
        {"a read-only Backup.reg", Paths, rows, L"Cannot create file \"%s\".", true},
        {"strings of both kinds in packages", Packages, packages, L""},
        {"nulls inside the packages' strings", Packages,
         packagesWith({known + L"\\Sub", L"z.bpl", REG_EXPAND_SZ, Utf16(std::wstring(L"%A%\0after", 9))}), L""},
        {"a null inside a package string", Packages,
         packagesWith({known, L"n.bpl", REG_SZ, Utf16(std::wstring(L"before\0after", 12))}), L""},
        {"an empty binary package", Packages, packagesWith({known, L"b.bpl", REG_BINARY, none}),
         invalid + L"'b.bpl'"},
        {"an empty multi-string package", Packages, packagesWith({known, L"m.bpl", REG_MULTI_SZ, none}),
         invalid + L"'m.bpl'"},
        {"an empty typeless package", Packages, packagesWith({known + L"\\Sub", L"n.bpl", REG_NONE, none}),
         invalid + L"'n.bpl'"},
        {"a package name with a line break", Packages, packagesWith({known, L"a\r\nb.bpl", REG_SZ, Utf16(L"x")}),
         L"The value 'a\r\nb.bpl' of key '" + IdeKey + L"\\" + known + L"' cannot be written"},
        {"a package key with a line break", Packages, packagesWith({known + L"\\a\r\nb", L"k.bpl", REG_SZ, Utf16(L"x")}),
         L"The key '" + IdeKey + L"\\" + known + L"\\a\r\nb' cannot be written"},
        {"a read-only BPLs.reg", Packages, packages, L"Cannot create file \"%s\".", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DeleteIdeKeys();
        // The window writes back the rows it reads at its start: seed after it.
        CreateForm();
        for (const TRawSeed& seed : c.Seeds) SeedRaw(seed);
        const std::filesystem::path file = c.Button == Paths ? BackupFile() : BplsFile();
        const std::string previous = std::string("previous backup of ") + c.Name;
        WriteFileBytes(file, previous);
        if (c.ReadOnlyFile) {
            ASSERT_TRUE(SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        // Taken after the seeding and with the window open, so it also covers whatever the window
        // itself wrote at its start. It must come before the click, as it is what the import has
        // to restore.
        const TRawValues before = RawValues(L"Software\\Embarcadero");
        // The messages pile up over all cases, so the count marks where this case's errors begin.
        const size_t errorsBefore = Exceptions.Messages().size();
        String message;
        {
            // One step when a completion message is due and none when an error is. The block
            // limits the script to this one click.
            TModalScript script(c.Error.IsEmpty() ? std::vector<TModalScript::TStep>{ReadMessage(message)}
                                                  : std::vector<TModalScript::TStep>{});
            (c.Button == Paths ? Form->btnBackup : Form->btnBackupBPLs)->Click();
        }
        Form.reset();
        const std::vector<String> errors(Exceptions.Messages().begin() + static_cast<long>(errorsBefore),
                                         Exceptions.Messages().end());

        if (c.Error.IsEmpty()) {
            // The text after << is evaluated only when the check fails, and then the list has at
            // least one entry.
            EXPECT_TRUE(errors.empty()) << errors.front();
            EXPECT_EQ(message, c.Button == Paths ? Message(L"Backup.reg", L" has been ceated.")
                                                 : Message(L"BPLs.reg", L" has been created."));
            DeleteIdeKeys();
            EXPECT_EQ(ImportWithRegedit(file), 0u);
            // The maps must match in full, so a lost value, an added one or a changed type or byte
            // all fail here.
            EXPECT_EQ(RawValues(L"Software\\Embarcadero"), before);
        } else {
            EXPECT_EQ(errors.size(), 1u);
            // The count check above does not end the test, so an empty list must not be indexed.
            const String shown = errors.empty() ? String() : errors[0];
            const String expected = FormatText(c.Error, {PathText(file)});
            EXPECT_EQ(shown.Pos(expected), 1) << shown << "\nexpected: " << expected;
            EXPECT_EQ(ReadFileBytes(file), previous);
            EXPECT_EQ(WorkFiles(), std::vector<std::wstring>{file.filename().wstring()});
        }
        // A read-only file can't be deleted on Windows, so the attribute is cleared first. The
        // file must go, or the next case for the other button would find it among the work files.
        SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        std::filesystem::remove(file);
    }
}
