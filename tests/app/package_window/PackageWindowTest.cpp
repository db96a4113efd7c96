// The package-list window on the real registry: its layout and tree, the six listings (groups,
// expanded paths, missing files in red, keys that do not open, values that are not strings),
// check propagation, the popup's passes, deletion with its confirmation and log, the log trim,
// and the main window's "B&PLs".
#include <gtest/gtest.h>

#include <memory>

#include "AppTestEnvironment.h"
#include "MainWindowTest.h"
#include "ModalScript.h"
#include "RegistryFiles.h"
#include "app/package_window/TForm2.h"
#include "app/package_window/stItem.h"
#include "fmx/TLabel.h"
#include "lib/TreeViewRoutines.h"
#include "rtl/ScopeExit.h"

namespace {

const String KnownPackages = IdeKey + L"\\Known Packages";
const String KnownIde = IdeKey + L"\\Known IDE Packages";

// Fixture that runs the window against real registry keys: the IDE keys are deleted before and
// after each test, so a test sees only what it seeds itself.
class PackageWindowTest : public testing::Test {
protected:
    void SetUp() override { DeleteIdeKeys(); }
    // The window goes first, so that no form is left over the keys while they are deleted.
    void TearDown() override {
        Form.reset();
        DeleteIdeKeys();
    }

    // The assignment builds the new form before it destroys an old one. Tests that loop over cases
    // therefore reset Form themselves at the end of each turn. The version must name the same
    // registry branch as IdeKey, or the seeded values would not be listed.
    TForm2& CreateForm() {
        Form = NewForm<TForm2>(nullptr, L"37.0");
        return *Form;
    }
    TkrTreeView& Tree() const { return *Form->Tree(); }

    // The tree as text: items in pre-order, ";" after each, "[" and "]" around children;
    // "*" marks a ticked item, "!" a red one.
    String Shape() const { return ShapeOf(Tree()); }
    // Recursive: the parent must be the tree or one of its items, as Count and Items are reached
    // through either cast. A ticked group with one red, unticked child reads
    // "CBuilder*[c1.bpl!;];".
    static String ShapeOf(const TFmxObject& parent) {
        String shape;
        const auto* tree = dynamic_cast<const TTreeView*>(&parent);
        const auto* owner = dynamic_cast<const TTreeViewItem*>(&parent);
        const int count = tree ? tree->Count() : owner->Count();
        for (int i = 0; i < count; ++i) {
            const TTreeViewItem& item = tree ? *tree->Items(i) : *owner->Items(i);
            shape += item.Text();
            if (item.IsChecked()) shape += L"*";
            if (item.TextSettings().FontColor() == claRed) shape += L"!";
            // Brackets appear only around children, so a group that has none reads like a plain
            // item, as in "CBuilder;".
            if (item.Count() > 0) shape += L"[" + ShapeOf(item) + L"]";
            shape += L";";
        }
        return shape;
    }
    // Returns the first item with this text in tree order. The walk goes on after a match, so the
    // test on found keeps later duplicates from replacing it. The text has to be in the tree.
    TTreeViewItem& Item(const wchar_t* text) const {
        TTreeViewItem* found = nullptr;
        TreeForEach(Tree(), [&](TTreeViewItem* item) {
            if (!found && item->Text() == text) found = item;
        });
        EXPECT_NE(found, nullptr) << String(text);
        return *found;
    }
    // For value items only: a group carries no stItem, its TagObject is null.
    static const stItem& Data(const TTreeViewItem& item) { return *dynamic_cast<const stItem*>(item.TagObject()); }
    // Each line is followed by "|", so an empty log gives an empty string and two lines give
    // "a|b|".
    String Log() const {
        String log;
        for (int i = 0; i < Form->Memo1->Lines().Count(); ++i) log += Form->Memo1->Lines().Get(i) + L"|";
        return log;
    }
    // Known IDE Packages: one value of its own, CBuilder with two, Delphi with three.
    static void SeedKnownIde() {
        // The names are bare file names with no such file behind them, which is why the expected
        // shapes show every one of these values in red.
        SeedValue(KnownIde, L"ide.bpl", L"IDE package");
        SeedValue(KnownIde + L"\\CBuilder", L"c1.bpl", L"C one");
        SeedValue(KnownIde + L"\\CBuilder", L"c2.bpl", L"C two");
        SeedValue(KnownIde + L"\\Delphi", L"d1.bpl", L"D one");
        SeedValue(KnownIde + L"\\Delphi", L"d2.bpl", L"D two");
        SeedValue(KnownIde + L"\\Delphi", L"d3.bpl", L"D three");
    }
    // Ticks the items and presses "&Delete", answering the confirmation with the button.
    void DeleteTicked(std::initializer_list<const wchar_t*> ticked, const wchar_t* answer) {
        // The ticks add to those already in the tree. An empty list therefore acts on whatever
        // earlier steps left ticked, and ticking a group ticks its children too.
        for (const wchar_t* text : ticked) Item(text).SetIsChecked(true);
        // The answer is set up before the click because the box opens and closes inside Click,
        // which does not return until it has been answered.
        TModalScript answers{[&](TForm& box) {
            EXPECT_EQ(box.Caption(), L"Warning");
            EXPECT_EQ(TextsOf(box)[0], L"\u00BFDelete the values checked?");
            if (answer) {
                ClickButton(box, answer);
            } else {
                // A null answer closes the box without pressing a button, as its close box would.
                box.Close();
            }
        }};
        Form->btnDelete->Click();
    }

    // Members are destroyed in reverse order, so a form still alive at that point goes before the
    // exception log and the folders it may use.
    TTestFolders Folders;
    TExceptionLog Exceptions;
    std::unique_ptr<TForm2> Form;
};

TEST_F(PackageWindowTest, TheTreeTakesThePlaceholdersPlace) {
    CreateForm();
    EXPECT_EQ(Form->Caption(), L"B&PLs");
    EXPECT_EQ(Form->ClientWidth(), 846);
    EXPECT_EQ(Form->ClientHeight(), 637);
    // Both ways to reach the placeholder must be empty: the component list and the field that the
    // layout filled.
    EXPECT_EQ(Form->FindComponent(L"pTreeViewTEMP"), nullptr);
    EXPECT_EQ(Form->pTreeViewTEMP, nullptr);
    TkrTreeView& tree = Tree();
    // The form is both the parent, which shows the tree, and the owner, which frees it.
    EXPECT_EQ(tree.Parent(), Form.get());
    EXPECT_EQ(tree.Owner(), Form.get());
    EXPECT_EQ(tree.Position().X(), 8);
    EXPECT_EQ(tree.Position().Y(), 25);
    EXPECT_EQ(tree.Width(), 670);
    EXPECT_EQ(tree.Height(), 469);
    EXPECT_EQ(tree.TabOrder(), 1);
    EXPECT_EQ(tree.PopupMenu(), Form->PopupMenu1);
    EXPECT_TRUE(tree.MultiSelect());
    EXPECT_TRUE(tree.ShowCheckboxes());
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(Form->lblName->Text(), L"");
    EXPECT_EQ(Form->Memo1->Lines().Count(), 0);  // the layout's "Memo1" is gone
    EXPECT_EQ(Form->btnCheckAll->Text(), L"Check all");
    EXPECT_EQ(Form->btnUnCheckAll->Text(), L"Uncheck all");
    EXPECT_EQ(Form->btnClearLog->Text(), L"Clear log");
    EXPECT_EQ(Form->Label1->Text(), L"In red color: Files that do not exist.");
    String menu;
    // The captions are compared letter by letter, spelling included, with "-" for a separator
    // line.
    for (int i = 0; i < Form->PopupMenu1->Count(); ++i) menu += Form->PopupMenu1->Items(i)->Text() + L"|";
    EXPECT_EQ(menu, L"Check all|Uncheck all|-|Check all selected items|Uncheck all seleted items|-|"
                    L"Check all unselected items|Uncheck all unselected items|");
}

TEST_F(PackageWindowTest, ListsEachKeyAndListsItAgainTheSame) {
    struct TListCase {
        const char* Name;
        // A pointer to member, since every case creates a new form and the button exists only once
        // that form does.
        TkrButton* TForm2::*Button;
        const wchar_t* Key;
    };
    const TListCase cases[] = {
        {"Known Packages", &TForm2::btnKnownPackages, L"\\Known Packages"},
        {"Known Packages x64", &TForm2::btnKnownPackagesx64, L"\\Known Packages x64"},
        {"Disabled Packages", &TForm2::btnDisabledPackages, L"\\Disabled Packages"},
        {"Disabled Packages x64", &TForm2::btnDisabledPackagesx64, L"\\Disabled Packages x64"},
    };
    for (const TListCase& c : cases) {
        SCOPED_TRACE(c.Name);
        DeleteIdeKeys();
        const String key = IdeKey + c.Key;
        SeedValue(key, L"a.bpl", L"A package");
        SeedValue(key, L"b.bpl", L"B package");
        // A subkey with a value of its own, which must stay out of the list: these four listings
        // read only the key itself.
        SeedValue(key + L"\\CBuilder", L"c.bpl", L"not a group here");
        CreateForm();
        // The second pass shows that a listing replaces the tree. If it appended, the shape would
        // hold a.bpl and b.bpl twice.
        for (int pass = 0; pass < 2; ++pass) {
            (Form.get()->*c.Button)->Click();
            EXPECT_EQ(Form->lblName->Text(), String::FromUtf8(c.Name));
            EXPECT_EQ(Shape(), L"a.bpl!;b.bpl!;");
            EXPECT_EQ(Tree().Selected(), Tree().Items(0));
            const stItem& data = Data(Item(L"b.bpl"));
            EXPECT_EQ(data.ItemKey, key);
            EXPECT_EQ(data.ItemName, L"b.bpl");
            EXPECT_EQ(data.ItemValue, L"B package");
            EXPECT_EQ(data.ItemFile, L"b.bpl");
        }
        // Every BeginUpdate must have its EndUpdate, or the tree would stay frozen after the
        // listing.
        EXPECT_FALSE(Tree().IsUpdating());
        Form.reset();
    }
    EXPECT_TRUE(Exceptions.Messages().empty());
}

TEST_F(PackageWindowTest, KnownIdePackagesListsItsGroupsExpandedAfterItsOwnValues) {
    SeedKnownIde();
    SeedValue(IdeKey + L"\\Known IDE Packages x64\\Delphi", L"x.bpl", L"only a group");
    {
        // The block closes the registry object before the window reads the key.
        TRegistry registry;  // a group without values
        ASSERT_TRUE(registry.OpenKey(IdeKey + L"\\Known IDE Packages x64\\CBuilder", true));
    }
    CreateForm();
    Form->btnKnownIDEPackages->Click();
    EXPECT_EQ(Form->lblName->Text(), L"Known IDE Packages");
    EXPECT_EQ(Shape(), L"ide.bpl!;CBuilder[c1.bpl!;c2.bpl!;];Delphi[d1.bpl!;d2.bpl!;d3.bpl!;];");
    EXPECT_TRUE(Item(L"CBuilder").IsExpanded());
    EXPECT_TRUE(Item(L"Delphi").IsExpanded());
    EXPECT_EQ(Item(L"Delphi").TagObject(), nullptr);
    EXPECT_EQ(Data(Item(L"d2.bpl")).ItemKey, KnownIde + L"\\Delphi");
    EXPECT_EQ(Data(Item(L"d2.bpl")).ItemValue, L"D two");
    EXPECT_EQ(Tree().Selected(), &Item(L"ide.bpl"));

    Form->btnKnownIDEPackagesx64->Click();
    // The list's own key exists here only as the parent of its groups. The empty CBuilder group is
    // still listed, and being the first item it takes the selection.
    EXPECT_EQ(Shape(), L"CBuilder;Delphi[x.bpl!;];");
    EXPECT_EQ(Tree().Selected(), &Item(L"CBuilder"));
}

TEST_F(PackageWindowTest, AKeyThatDoesNotOpenListsNothing) {
    CreateForm();
    Form->btnKnownPackages->Click();  // a key that is not there
    EXPECT_EQ(Shape(), L"");
    EXPECT_EQ(Tree().Selected(), nullptr);
    // The heading names the list that was asked for, even when its key does not open.
    EXPECT_EQ(Form->lblName->Text(), L"Known Packages");

    // A key that is there but refuses to open, while its groups stay readable: no group is
    // listed without the list's own key.
    SeedKnownIde();
    SetKeyAccess(KnownIde, TKeyAccess::None);
    // Access is given back when the test body ends, also when an ASSERT leaves it early, so that
    // TearDown can delete the keys.
    const auto unlock = ScopeExit([] { SetKeyAccess(KnownIde, TKeyAccess::All); });
    const auto openForReading = [](const String& key) {
        HKEY opened = nullptr;
        const LONG result = RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened);
        if (result == ERROR_SUCCESS) RegCloseKey(opened);
        return result;
    };
    // Checks the premise first: with the parent refused and the group readable, an empty tree can
    // only come from the rule that groups need the list's own key.
    ASSERT_EQ(openForReading(KnownIde), ERROR_ACCESS_DENIED);
    ASSERT_EQ(openForReading(KnownIde + L"\\Delphi"), ERROR_SUCCESS);
    Form->btnKnownIDEPackages->Click();
    EXPECT_EQ(Shape(), L"");
    EXPECT_EQ(Form->lblName->Text(), L"Known IDE Packages");
    EXPECT_TRUE(Exceptions.Messages().empty());
}

TEST_F(PackageWindowTest, ExpandsNamesAndShowsMissingFilesInRed) {
    const String root = PathText(Folders.Root);
    std::filesystem::create_directories(Folders.Root / "bin");
    // An empty file is enough, as only its existence decides the colour.
    WriteFileBytes(Folders.Root / "bin" / "there.bpl", "");
    SeedValue(IdeKey, L"RootDir", root);
    // $(BDS) takes its value from RootDir, seeded above. The item keeps the stored text, while
    // ItemFile holds the expanded path that is looked up on disk.
    SeedValue(KnownPackages, L"$(BDS)\\bin\\gone.bpl", L"");
    SeedValue(KnownPackages, L"$(BDS)\\bin\\there.bpl", L"");
    SeedValue(KnownPackages, L"$(NOPE)\\x.bpl", L"");
    SeedValue(KnownPackages, root + L"\\bin\\there.bpl", L"");
    CreateForm();
    Form->btnKnownPackages->Click();
    // $(NOPE) has no value, so the name stays as written, and an item with such a leftover name is
    // not marked red although no such file exists.
    EXPECT_EQ(Shape(), L"$(BDS)\\bin\\gone.bpl!;$(BDS)\\bin\\there.bpl;$(NOPE)\\x.bpl;" + root + L"\\bin\\there.bpl;");
    EXPECT_EQ(Data(Item(L"$(BDS)\\bin\\gone.bpl")).ItemFile, root + L"\\bin\\gone.bpl");
    EXPECT_EQ(Data(Item(L"$(NOPE)\\x.bpl")).ItemFile, L"$(NOPE)\\x.bpl");
    EXPECT_EQ(Data(Item(L"$(NOPE)\\x.bpl")).ItemName, L"$(NOPE)\\x.bpl");

    // A deleted file shows at the next listing.
    std::filesystem::remove(Folders.Root / "bin" / "there.bpl");
    Form->btnKnownPackages->Click();
    EXPECT_EQ(Shape(), L"$(BDS)\\bin\\gone.bpl!;$(BDS)\\bin\\there.bpl!;$(NOPE)\\x.bpl;" + root + L"\\bin\\there.bpl!;");
}

TEST_F(PackageWindowTest, AValueThatIsNotAStringStopsTheListingAndTheWindowGoesOn) {
    SeedValue(KnownPackages, L"a.bpl", L"");
    // The integer sits between two strings: a.bpl is listed before the error, and c.bpl is never
    // reached.
    SeedInteger(KnownPackages, L"b.bpl", 1);
    SeedValue(KnownPackages, L"c.bpl", L"");
    SeedValue(IdeKey + L"\\Disabled Packages", L"ok.bpl", L"");
    CreateForm();
    Form->btnKnownPackages->Click();
    EXPECT_EQ(Exceptions.Messages(), std::vector<String>{L"Invalid data type for 'b.bpl'"});
    EXPECT_EQ(Shape(), L"a.bpl!;");
    // The exception leaves the listing halfway, yet the tree's update must be ended all the same.
    EXPECT_FALSE(Tree().IsUpdating());
    Form->btnDisabledPackages->Click();
    EXPECT_EQ(Shape(), L"ok.bpl!;");

    // A bad IDE variable stops the listing before any item.
    SeedValue(IdeKey, L"RootDir", L"C:\\RS");
    SeedInteger(IdeKey + L"\\Environment Variables", L"BAD", 2);
    Form->btnDisabledPackages->Click();
    EXPECT_EQ(Exceptions.Messages().size(), 2u);
    EXPECT_EQ(Exceptions.Messages().back(), L"Invalid data type for 'BAD'");
    // Empty rather than "ok.bpl!;": the old items are cleared before the variables are read.
    EXPECT_EQ(Shape(), L"");
    EXPECT_FALSE(Tree().IsUpdating());
}

TEST_F(PackageWindowTest, AGroupsCheckReachesItsChildrenOnly) {
    SeedKnownIde();
    CreateForm();
    Form->btnKnownIDEPackages->Click();
    Item(L"Delphi").SetIsChecked(true);
    EXPECT_EQ(Shape(), L"ide.bpl!;CBuilder[c1.bpl!;c2.bpl!;];Delphi*[d1.bpl*!;d2.bpl*!;d3.bpl*!;];");
    Item(L"Delphi").SetIsChecked(false);
    // A tick does not travel upwards: CBuilder stays unticked with c2.bpl ticked below it.
    Item(L"c2.bpl").SetIsChecked(true);
    EXPECT_EQ(Shape(), L"ide.bpl!;CBuilder[c1.bpl!;c2.bpl*!;];Delphi[d1.bpl!;d2.bpl!;d3.bpl!;];");
    // A new listing starts unchecked.
    Form->btnKnownIDEPackages->Click();
    EXPECT_FALSE(Tree().AnyChecked());
}

TEST_F(PackageWindowTest, TheActionsCheckByTheirRules) {
    SeedKnownIde();
    struct TActionCase {
        const char* Name;
        TAction* TForm2::*Action;
        // One digit per item in that order. "check selected" gives 10100010: ide.bpl and d2 are
        // ticked as selected, and c1 keeps its earlier tick. "check unselected" gives 01111111: d2
        // is selected, but ticking Delphi ticks it too, and only ide.bpl stays out.
        const wchar_t* Checks;
    };
    // Pre-order ide, CBuilder, c1, c2, Delphi, d1, d2, d3; before: c1 ticked, ide.bpl (the
    // listing's selection) and d2 selected.
    const TActionCase cases[] = {
        {"check all", &TForm2::actionCheckAll, L"11111111"},
        {"uncheck all", &TForm2::actionUncheckAll, L"00000000"},
        {"check selected", &TForm2::actionCheckAllSelectedItems, L"10100010"},
        {"uncheck selected", &TForm2::actionUncheckAllSeletedItems, L"00100000"},
        // The groups are unselected: each checks its children on the way.
        {"check unselected", &TForm2::actionCheckAllUnselectedItems, L"01111111"},
        {"uncheck unselected", &TForm2::actionUncheckAllUnselectedItems, L"00000000"},
    };
    for (const TActionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        CreateForm();
        Form->btnKnownIDEPackages->Click();
        Item(L"c1.bpl").SetIsChecked(true);
        // The tree allows multiple selection, so this adds d2 to the listing's own selection of
        // ide.bpl.
        Item(L"d2.bpl").SetIsSelected(true);
        EXPECT_TRUE((Form.get()->*c.Action)->Execute());
        String checks;
        TreeForEach(Tree(), [&](TTreeViewItem* item) { checks += item->IsChecked() ? L"1" : L"0"; });
        EXPECT_EQ(checks, c.Checks);
        Form.reset();
    }
}

TEST_F(PackageWindowTest, DeletesTheTickedValuesOfAGroupInTreeOrder) {
    SeedKnownIde();
    CreateForm();
    Form->btnKnownIDEPackages->Click();
    // Ticked in the order d3, d1, but logged as d1, d3: the deletion follows the tree, not the
    // order of ticking.
    DeleteTicked({L"d3.bpl", L"d1.bpl"}, L"&Yes");
    EXPECT_EQ(Log(), L"Key value deleted: d1.bpl.|Key value deleted: d3.bpl.|");
    EXPECT_EQ(Shape(), L"ide.bpl!;CBuilder[c1.bpl!;c2.bpl!;];Delphi[d2.bpl!;];");
    EXPECT_EQ(StoredValue(KnownIde + L"\\Delphi", L"d1.bpl"), std::nullopt);
    EXPECT_EQ(StoredValue(KnownIde + L"\\Delphi", L"d3.bpl"), std::nullopt);
    EXPECT_NE(StoredValue(KnownIde + L"\\Delphi", L"d2.bpl"), std::nullopt);

    // A whole group: its children go, the group stays, and then is passed over.
    DeleteTicked({L"CBuilder"}, L"&Yes");
    EXPECT_EQ(Shape(), L"ide.bpl!;CBuilder*;Delphi[d2.bpl!;];");
    EXPECT_EQ(Log(), L"Key value deleted: d1.bpl.|Key value deleted: d3.bpl.|Key value deleted: c1.bpl.|"
                     L"Key value deleted: c2.bpl.|");
    const String log = Log();
    // CBuilder is still ticked, so the question is asked again, but a group has no value of its
    // own to delete.
    DeleteTicked({}, L"&Yes");
    EXPECT_EQ(Shape(), L"ide.bpl!;CBuilder*;Delphi[d2.bpl!;];");
    EXPECT_EQ(Log(), log);
}

TEST_F(PackageWindowTest, NothingIsDeletedWithoutAYes) {
    SeedKnownIde();
    CreateForm();
    Form->btnKnownIDEPackages->Click();
    {
        String shown;
        TModalScript answers{[&](TForm& box) {
            // With nothing ticked the window shows this notice in place of the question. The text
            // is copied out because the box does not outlive the click.
            shown = dynamic_cast<const TLabel*>(box.FindComponent(L"lblMessage"))->Text();
            box.Close();
        }};
        Form->btnDelete->Click();
        EXPECT_EQ(shown, L"No exists values marked for delete.");
    }
    DeleteTicked({L"ide.bpl"}, L"&No");
    // The tick on ide.bpl survives the "&No" and is what brings the question up this time.
    DeleteTicked({}, nullptr);  // the close box
    EXPECT_EQ(Shape(), L"ide.bpl*!;CBuilder[c1.bpl!;c2.bpl!;];Delphi[d1.bpl!;d2.bpl!;d3.bpl!;];");
    EXPECT_EQ(Log(), L"");
    EXPECT_NE(StoredValue(KnownIde, L"ide.bpl"), std::nullopt);
}

TEST_F(PackageWindowTest, AValueGoneMeanwhileIsLoggedAndAKeyGoneIsPassedOver) {
    SeedKnownIde();
    CreateForm();
    Form->btnKnownIDEPackages->Click();
    {
        TRegistry registry;
        registry.OpenKey(KnownIde, false);
        registry.DeleteValue(L"ide.bpl");
        // Closed first so that the full path below is taken from the root key, not from the key
        // that was open.
        registry.CloseKey();
        registry.DeleteKey(KnownIde + L"\\CBuilder");
    }
    // Three outcomes in one run: ide.bpl's value is missing and logs an error, c1.bpl's key is
    // missing and logs nothing, d2.bpl is deleted. Only the deleted value loses its item, and the
    // other two stay ticked.
    DeleteTicked({L"ide.bpl", L"c1.bpl", L"d2.bpl"}, L"&Yes");
    EXPECT_EQ(Log(), L"Error deleting the key value: ide.bpl.|Key value deleted: d2.bpl.|");
    EXPECT_EQ(Shape(), L"ide.bpl*!;CBuilder[c1.bpl*!;c2.bpl!;];Delphi[d1.bpl!;d3.bpl!;];");
}

TEST_F(PackageWindowTest, TheLogKeepsItsNewest51LinesAndClears) {
    CreateForm();
    TStrings& lines = Form->Memo1->Lines();
    for (int i = 1; i <= 100; ++i) lines.Add(L"line " + IntToStr(i));
    // A hundred lines are still left alone; the next one triggers the trim.
    EXPECT_EQ(lines.Count(), 100);
    lines.Add(L"newest");
    ASSERT_EQ(lines.Count(), 51);
    EXPECT_EQ(lines.Get(0), L"line 51");
    EXPECT_EQ(lines.Get(49), L"line 100");
    EXPECT_EQ(lines.Get(50), L"newest");
    EXPECT_TRUE(Form->actionClearLog->Execute());
    EXPECT_EQ(lines.Count(), 0);
}

TEST_F(PackageWindowTest, ADeletionOfManyKeepsTheLogThatOneLineAtATimeLeaves) {
    // Adding 1000 and taking three characters from the second on pads with zeros: 7 becomes
    // "1007", then "007", so p007.bpl.
    auto name = [](int i) { return L"p" + IntToStr(i + 1000).SubString(2, 3) + L".bpl"; };
    for (int i = 0; i < 120; ++i) SeedValue(KnownPackages, name(i), L"");
    CreateForm();
    int changes = 0;
    // Set before the listing and the ticking, so a change to the log by either of them would be
    // counted as well.
    Form->Memo1->OnChangeTracking = [&](TObject*) { ++changes; };
    Form->btnKnownPackages->Click();
    Form->btnCheckAll->Click();
    DeleteTicked({}, L"&Yes");
    // The 101st line trimmed the log to its newest 51 (lines 51 to 101), then 19 more came.
    String expected;
    for (int i = 50; i < 120; ++i) expected += L"Key value deleted: " + name(i) + L".|";
    EXPECT_EQ(Log(), expected);
    EXPECT_EQ(changes, 1);  // shown once, not once a line
    EXPECT_EQ(Shape(), L"");
    EXPECT_EQ(StoredValue(KnownPackages, name(119)), std::nullopt);
}

TEST_F(PackageWindowTest, CloseEndsTheModalDisplay) {
    CreateForm();
    TModalScript answers{[](TForm& form) { dynamic_cast<TForm2&>(form).btnClose->Click(); }};
    // The button is clicked from inside ShowModal, which returns mrCancel when the form is closed
    // without another result.
    EXPECT_EQ(Form->ShowModal(), mrCancel);
}

TEST_F(MainWindowTest, BplsOpensThePackageWindowForTheVersionAndFreesIt) {
    // A version other than the 37.0 of the tests above shows that it comes from the settings file.
    WriteFileBytes(Folders.Work / "app_tests.ini", "[config]\r\nRadStudioVersion=12.0\r\n");
    CreateForm();
    TForm2* shown = nullptr;
    TModalScript answers{[&](TForm& form) {
        shown = dynamic_cast<TForm2*>(&form);
        // An ASSERT in a lambda leaves only the lambda, hence the second check after the click.
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->RadStudioVersion(), L"12.0");
        EXPECT_EQ(shown->Owner(), Form.get());
        form.Close();
    }};
    ClickButton(*Form, L"B&PLs");
    ASSERT_NE(shown, nullptr);
    // The main form owns the window, so its name would still be found here if it had not been
    // freed. From here on shown must not be dereferenced.
    EXPECT_EQ(Form->FindComponent(L"Form2"), nullptr);
}

}  // namespace
