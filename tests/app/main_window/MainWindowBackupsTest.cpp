// The path backups: "&Backup paths" and "Bac&kup paths BPLs" byte for byte, their completion
// messages, a failed backup that keeps the previous file, and both files imported again by
// the registry editor (regedit /S) with every value back by name, data and type.
#include <windows.h>

#include <filesystem>

#include "MainWindowTest.h"
#include "RegistryFiles.h"
#include "fmx/TLabel.h"
#include "rtl/UniqueHandle.h"

namespace {

const String Header = L"\xFEFFWindows Registry Editor Version 5.00\r\n";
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
    std::wstring command = L"regedit.exe /S \"" + file.wstring() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        ADD_FAILURE() << "regedit did not start: " << GetLastError();
        return ~0u;
    }
    TProcessHandle processHandle(process.hProcess);
    TProcessHandle threadHandle(process.hThread);
    EXPECT_EQ(WaitForSingleObject(processHandle.get(), 60000), WAIT_OBJECT_0);
    DWORD exitCode = ~0u;
    GetExitCodeProcess(processHandle.get(), &exitCode);
    return exitCode;
}

class BackupTest : public MainWindowTest {
protected:
    void TearDown() override {
        if (!FReadOnlyKey.IsEmpty()) SetKeyAccess(FReadOnlyKey, TKeyAccess::All);
        MainWindowTest::TearDown();
    }
    void MakeReadOnly(const String& key) {
        FReadOnlyKey = key;
        SetKeyAccess(key, TKeyAccess::ReadOnly);
    }
    std::filesystem::path BackupFile() const { return Folders.Work / L"Backup.reg"; }
    std::filesystem::path BplsFile() const { return Folders.Work / L"BPLs.reg"; }
    String Message(const wchar_t* file, const wchar_t* ending) const {
        return L"The file " + PathText(Folders.Work) + L"\\" + file + ending;
    }
    // Nothing but the files of the test's own in the work folder: no temporary file left.
    std::vector<std::wstring> WorkFiles() const {
        std::vector<std::wstring> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folders.Work)) {
            if (entry.path().extension() != L".ini") names.push_back(entry.path().filename());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    String FReadOnlyKey;
};

}  // namespace

TEST_F(BackupTest, BackupPathsWritesTheRowsValuesAsTheRegistryHoldsThem) {
    SeedRow(0, L"C:\\Lib;D:\\\"q\"");
    SeedRow(1, L"E:\\Ä");
    SeedRow(3, L"$(BDS)\\include");
    CreateForm();
    String message;
    TModalScript script({ReadMessage(message)});

    Form->btnBackup->Click();

    const String delphi64 = HkcuIde + L"\\Library\\Win64]\r\n\"Search Path\"=\"E:\\\\Ä\"\r\n";
    const String cpp32 = HkcuIde + L"\\C++\\Paths\\Win32]\r\n";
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
    SeedValue(known + L" x64\\Empty", L"", L"");
    ASSERT_TRUE(RegistryKeyExists(known + L" x64"));
    RegDeleteKeyW(HKEY_CURRENT_USER, (known + L" x64\\Empty").c_str());
    // Readable but not writable: it and the key below it are backed up too.
    SeedValue(IdeKey + L"\\Known Packages", L"k.bpl", L"K");
    SeedValue(IdeKey + L"\\Known Packages\\Sub", L"s.bpl", L"S");
    MakeReadOnly(IdeKey + L"\\Known Packages");
    // Not among the package keys.
    SeedValue(IdeKey + L"\\Disabled Packages x64", L"never", L"seen");
    CreateForm();
    String message;
    TModalScript script({ReadMessage(message)});

    Form->btnBackupBPLs->Click();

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
    TModalScript script({ReadMessage(backupMessage), ReadMessage(bplsMessage)});
    WriteFileBytes(BplsFile(), std::string(5000, 'x'));

    Form->btnBackup->Click();
    Form->btnBackupBPLs->Click();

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
    SeedInteger(RowKey(0), ExpectedRows[0].ValueName, 1);
    WriteFileBytes(BackupFile(), "previous backup");
    WriteFileBytes(BplsFile(), "previous packages");
    TModalScript noMessage{};

    Form->btnBackup->Click();
    Form->btnBackupBPLs->Click();

    EXPECT_EQ(ReadFileBytes(BackupFile()), "previous backup");
    EXPECT_EQ(ReadFileBytes(BplsFile()), "previous packages");
    EXPECT_EQ(WorkFiles(), (std::vector<std::wstring>{L"BPLs.reg", L"Backup.reg"}));
    EXPECT_EQ(Exceptions.Messages(), (std::vector<String>{L"Invalid data type for 'Search Path'",
                                                          L"Invalid data type for 'b.bpl'"}));
}

TEST_F(BackupTest, AFileThatCannotBeWrittenShowsTheErrorAndNoMessage) {
    CreateForm();
    std::filesystem::create_directories(BackupFile());
    std::filesystem::create_directories(BplsFile());
    TModalScript noMessage{};

    Form->btnBackup->Click();
    Form->btnBackupBPLs->Click();

    ASSERT_EQ(Exceptions.Messages().size(), 2u);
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
    Form.reset();
    ASSERT_TRUE(Exceptions.Messages().empty());

    for (const auto& [file, seeds] : {std::pair{BackupFile(), &paths}, std::pair{BplsFile(), &packages}}) {
        SCOPED_TRACE(file.filename().string());
        DeleteIdeKeys();
        ASSERT_FALSE(RegistryKeyExists(IdeKey));
        EXPECT_EQ(ImportWithRegedit(file), 0u);
        for (const TSeed& seed : *seeds) {
            SCOPED_TRACE(seed.Key + L" [" + seed.Name + L"]");
            EXPECT_EQ(StoredValue(seed.Key, seed.Name), (TStoredValue{seed.Type, seed.Data}));
        }
    }
}
