// The main window's creation: layout, caption, version INI, row bindings, package keys and
// the load of the nine values, which leaves the registry as it was.
#include "MainWindowTest.h"

#include <windows.h>

#include <string_view>

#include "fmx/TImageList.h"

namespace {

TEST_F(MainWindowTest, CreationSetsCaptionHeightAndEmptiesTheMemo) {
    TForm1& form = CreateForm();
    EXPECT_EQ(form.Caption(), L"Corvanta v1.0");
    EXPECT_EQ(form.ClientWidth(), 820);
    EXPECT_EQ(form.ClientHeight(), 655);
    EXPECT_EQ(form.pMemo->Lines().Count(), 0);
    EXPECT_FALSE(form.edtRadStudioVersion->Enabled());
    EXPECT_EQ(form.IniFileName(), L"app_tests.ini");
}

TEST_F(MainWindowTest, EachRowIsBoundToItsValuePlatformAndCheckBox) {
    TForm1& form = CreateForm();
    ASSERT_EQ(form.Rows()->Count(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(ExpectedRows[i].Edit);
        TkrEditSeparatedBy* edit = form.RowEdit(i);
        EXPECT_EQ(edit, &Row(i));
        const auto& binding = *static_cast<const stPathBinding*>(edit->GetData());
        EXPECT_EQ(binding.KeyPath, RowKey(i));
        EXPECT_EQ(binding.ValueName, ExpectedRows[i].ValueName);
        EXPECT_EQ(binding.PlatformName, ExpectedRows[i].PlatformName);
        EXPECT_EQ(binding.RowCheckBox, &RowCheck(i));
        EXPECT_EQ(edit->SeparatedBy(), L";");
    }
    ASSERT_EQ(form.PackageKeys().Count(), 5);
    EXPECT_EQ(form.PackageKeys().ToString(),
              L"(" + IdeKey + L"\\Disabled Packages," + IdeKey + L"\\Known IDE Packages," + IdeKey +
                  L"\\Known IDE Packages x64," + IdeKey + L"\\Known Packages," + IdeKey + L"\\Known Packages x64)");
}

TEST_F(MainWindowTest, MenusActionsAndPicturesComeFromTheLayout) {
    TForm1& form = CreateForm();
    ASSERT_EQ(form.pMainMenu->Count(), 2);
    EXPECT_EQ(form.Settings1->Text(), L"&Software");
    EXPECT_EQ(form.Settings1->Items(0), form.Exit1);
    EXPECT_EQ(form.Exit1->Text(), L"&Exit");
    EXPECT_EQ(form.Exit1->ImageIndex(), 4);
    EXPECT_EQ(form.Help2->Text(), L"&Help");
    ASSERT_EQ(form.Help2->Count(), 3);
    EXPECT_EQ(form.Help1->Text(), L"&Help");
    EXPECT_EQ(form.Help1->ImageIndex(), 2);
    EXPECT_TRUE(form.N1->IsSeparator());
    EXPECT_EQ(form.About2->Text(), L"&About");
    EXPECT_EQ(form.About2->ImageIndex(), 3);
    EXPECT_EQ(form.pBtnExit->Text(), L"&Exit");
    EXPECT_EQ(form.pBtnExit->ImageIndex(), 4);
    EXPECT_EQ(form.btnClearMemo->Text(), L"&Clear");
    EXPECT_EQ(form.btnClearMemo->ImageIndex(), 5);

    ASSERT_EQ(form.pImageList->Count(), 6);
    const std::vector<std::uint8_t> pngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 6; ++i) {
        const String name = form.pImageList->Destination().Item(i)->Layers().Item(0)->Name();
        const TCustomSourceItem* source = form.pImageList->SourceByName(name);
        ASSERT_NE(source, nullptr) << name;
        const std::vector<std::uint8_t>& png = source->MultiResBitmap().ItemForScale1()->PNG();
        ASSERT_GT(png.size(), pngSignature.size()) << name;
        EXPECT_TRUE(std::equal(pngSignature.begin(), pngSignature.end(), png.begin())) << name;
    }
}

struct TVersionIniCase {
    const char* Name;
    std::optional<std::string> Content;  // none: no file
    const wchar_t* Version;
    std::optional<std::string> ContentAfter;
    // An empty version makes key paths with an empty part ("BDS\\Library"): nothing to seed there.
    bool SeedsRow = true;
};

class VersionIniTest : public MainWindowTest, public testing::WithParamInterface<TVersionIniCase> {};

TEST_P(VersionIniTest, TheVersionComesFromTheIniInTheCurrentFolder) {
    const TVersionIniCase& c = GetParam();
    const auto ini = Folders.Work / L"app_tests.ini";
    if (c.Content) WriteFileBytes(ini, *c.Content);
    const String version = c.Version;
    if (c.SeedsRow) {
        SeedValue(L"Software\\Embarcadero\\BDS\\" + version + L"\\Library\\Win32", L"Search Path", L"C:\\" + version);
    }

    TForm1& form = CreateForm();
    EXPECT_EQ(form.RadStudioVersion(), version);
    EXPECT_EQ(form.edtRadStudioVersion->Text(), version);
    EXPECT_EQ(Row(0).Text(), c.SeedsRow ? L"C:\\" + version : String());
    EXPECT_TRUE(Exceptions.Messages().empty());
    EXPECT_EQ(static_cast<const stPathBinding*>(Row(5).GetData())->KeyPath,
              L"Software\\Embarcadero\\BDS\\" + version + L"\\C++\\Paths\\Win64");
    if (c.ContentAfter) {
        EXPECT_EQ(ReadFileBytes(ini), *c.ContentAfter);
    } else {
        EXPECT_EQ(TIniFile(PathText(ini)).ReadString(L"config", L"RadStudioVersion", L"?"), L"37.0");
    }
}

constexpr char NotTextBytes[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe[config]\0RadStudioVersion=1";
const std::string NotText(NotTextBytes, sizeof NotTextBytes - 1);

INSTANTIATE_TEST_SUITE_P(
    Cases, VersionIniTest,
    testing::Values(TVersionIniCase{"Missing_CreatedWith37", std::nullopt, L"37.0", std::nullopt},
                    TVersionIniCase{"Version23", "[config]\r\nRadStudioVersion=23.0\r\n", L"23.0",
                                    "[config]\r\nRadStudioVersion=23.0\r\n"},
                    TVersionIniCase{"NoKey_DefaultNotWritten", "[other]\r\nx=1\r\n", L"37.0", "[other]\r\nx=1\r\n"},
                    TVersionIniCase{"EmptyVersion", "[config]\r\nRadStudioVersion=\r\n", L"",
                                    "[config]\r\nRadStudioVersion=\r\n", false},
                    TVersionIniCase{"OddVersion", "[config]\r\nRadStudioVersion=a b\\..\\c\r\n", L"a b\\..\\c",
                                    "[config]\r\nRadStudioVersion=a b\\..\\c\r\n"},
                    TVersionIniCase{"NotText", NotText, L"37.0", NotText}),
    [](const testing::TestParamInfo<TVersionIniCase>& info) { return info.param.Name; });

// Values as the IDE or another tool may store them; a write-back of the shown text would change
// each one: a plain string cut at its first NUL, always terminated.
struct TSeededValue {
    const wchar_t* SubKey;
    const wchar_t* ValueName;
    TRawValue Value;
};
const TSeededValue SeededValues[] = {
    {L"C++\\Paths\\Win32", L"IncludePath", RawText(REG_SZ, std::wstring_view(L"C:\\inc;D:\\x y\0", 14))},
    {L"C++\\Paths\\Win32", L"LibraryPath", RawText(REG_SZ, L"C:\\no terminator")},
    {L"C++\\Paths\\Win64", L"IncludePath", RawText(REG_EXPAND_SZ, std::wstring_view(L"", 1))},
    {L"C++\\Paths\\Win64x", L"LibraryPath", RawText(REG_EXPAND_SZ, std::wstring_view(L"$(BDSLIB)\\x;%T%\0", 16))},
    {L"Library\\Win32", L"Search Path", RawText(REG_EXPAND_SZ, std::wstring_view(L"a;b;c\0", 6))},
    {L"Library\\Win64", L"Search Path", RawText(REG_SZ, std::wstring_view(L"C:\\a\0C:\\b\0", 10))},
    {L"Library\\Win64x", L"Search Path", RawText(REG_EXPAND_SZ, std::wstring_view(L"never read\0", 11))},
};

class UnchangedRowsTest : public MainWindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnchangedRowsTest, TheLoadShowsTheValuesAndEndingAtOnceLeavesEveryByte) {
    for (const TSeededValue& seeded : SeededValues) SeedRawValue(IdeKey + L"\\" + seeded.SubKey, seeded.ValueName, seeded.Value);

    CreateForm();
    EXPECT_EQ(RowTexts(), (std::vector<String>{L"a;b;c", L"C:\\a", L"C:\\a", L"C:\\inc;D:\\x y", L"C:\\no terminator",
                                               L"", L"", L"", L"$(BDSLIB)\\x;%T%"}));
    EXPECT_TRUE(Exceptions.Messages().empty());
    // Ended at once, from a loaded row that has the focus and was not typed in.
    Form->Show();
    Row(1).SetFocus();
    if (std::string_view(GetParam()) == "Exit") {
        TExitTrap exitTrap;
        Form->pBtnExit->Click();
        EXPECT_EQ(exitTrap.ExitCodes(), std::vector<int>{0});
    } else {
        Form->Close();
    }

    for (const TSeededValue& seeded : SeededValues) {
        SCOPED_TRACE(String(seeded.SubKey) + L"\\" + seeded.ValueName);
        EXPECT_EQ(RawValue(IdeKey + L"\\" + seeded.SubKey, seeded.ValueName), seeded.Value);
    }
    EXPECT_EQ(RawValue(RowKey(6), ExpectedRows[6].ValueName), std::nullopt);
    EXPECT_EQ(RawValue(RowKey(7), ExpectedRows[7].ValueName), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(CloseBoxAndExit, UnchangedRowsTest, testing::Values("CloseBox", "Exit"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST_F(MainWindowTest, AnIdeVersionWithoutKeysShowsEmptyRowsAndWritesNothing) {
    CreateForm();
    EXPECT_EQ(RowTexts(), std::vector<String>(9));
    EXPECT_FALSE(RegistryKeyExists(L"Software\\Embarcadero"));
}

}  // namespace
