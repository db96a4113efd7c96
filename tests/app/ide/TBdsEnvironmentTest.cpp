// The IDE variable table: its load order from the registry and the process, first-entry
// lookups, the token scan and the replacement rules, and what a bad or missing key gives.
#include <gtest/gtest.h>

#include "AppTestEnvironment.h"
#include "app/ide/TBdsEnvironment.h"
#include "rtl/Environment.h"
#include "rtl/Exception.h"

namespace {

// IdeKey is an inline variable defined earlier in this unit, so it is initialised before this
// constant uses it.
const String EnvironmentKey = IdeKey + L"\\Environment Variables";

// Process variables that the tests set or clear; put back when the fixture goes.
class TBdsEnvironmentTest : public testing::Test {
protected:
    void SetUp() override {
        DeleteIdeKeys();
        // Saved before the two lines below change them; a machine with the IDE set up may have
        // both.
        for (const wchar_t* name : {L"BDSLIB", L"BDSCOMMONDIR"}) FSaved.push_back({name, GetEnvVar(name)});
        SetEnvVar(L"BDSLIB", L"C:\\proclib");
        UnsetEnvVar(L"BDSCOMMONDIR");
    }
    void TearDown() override {
        DeleteIdeKeys();
        // An empty saved value stands for a variable that was not set.
        for (const auto& [name, value] : FSaved) {
            if (value.IsEmpty()) {
                UnsetEnvVar(name);
            } else {
                SetEnvVar(name, value);
            }
        }
    }
    // RootDir and an "Environment Variables" key, values seeded in name order.
    static void SeedIde() {
        SeedValue(IdeKey, L"RootDir", L"C:\\RS");
        // Loses to RootDir: that entry also has the name BDS and comes earlier in the table.
        SeedValue(EnvironmentKey, L"BDS", L"C:\\wrong");
        // Hidden as well: the process variable is unset, which still puts an empty BDSCOMMONDIR
        // entry before this one.
        SeedValue(EnvironmentKey, L"BDSCOMMONDIR", L"C:\\regcommon");
        SeedValue(EnvironmentKey, L"MYEXP", L"%PATH%\\x", TRegDataType::rdExpandString);
        SeedValue(EnvironmentKey, L"MYLIB", L"C:\\mylib");
        SeedValue(EnvironmentKey, L"MYREF", L"$(BDS)\\ref");
    }
    static String Entries(const TBdsEnvironment& table) { return table.ToStringList()->ToString(); }

private:
    std::vector<std::pair<String, String>> FSaved;
};

// One load gives 16 entries: BDS from RootDir, ten names looked up in the process, whether set
// there or not, and the five registry values.
TEST_F(TBdsEnvironmentTest, LoadsRootDirThenTheProcessThenTheRegistry) {
    SeedIde();
    TBdsEnvironment table(L"37.0");
    EXPECT_TRUE(table.LoadVariables());
    EXPECT_EQ(Entries(table),
              L"(BDS:C:\\RS,BCB:,BDSINCLUDE:,BDSBIN:,BDSLIB:C:\\proclib,BDSCOMMONDIR:,BDSPROJECTSDIR:,"
              L"BDSCatalogRepository:,BDSCatalogRepositoryAllUsers:,BDSPLATFORMSDKSDIR:,BDSUSERDIR:,"
              L"BDS:C:\\wrong,BDSCOMMONDIR:C:\\regcommon,MYEXP:%PATH%\\x,MYLIB:C:\\mylib,MYREF:$(BDS)\\ref)");
    // A second load appends a second set that no lookup reaches.
    table.LoadVariables();
    EXPECT_EQ(table.Count(), 32);
    EXPECT_EQ(table.LookupVariable(L"$(MYLIB)"), L"C:\\mylib");
}

TEST_F(TBdsEnvironmentTest, ExpandsKnownReferencesOnly) {
    SeedIde();
    TBdsEnvironment table(L"37.0");
    table.LoadVariables();
    struct TExpandCase {
        const char* Name;
        const wchar_t* Text;
        const wchar_t* Expanded;
    };
    // A reference is replaced only when its name is known and its value is not empty. Two cases
    // belong together: "$(MYREF)" alone gives "$(BDS)\ref", since an inserted value is not
    // searched for new references, but in "$(MYREF);$(BDS)" the text has a $(BDS) of its own, and
    // replacing that one also replaces the one just inserted.
    const TExpandCase cases[] = {
        {"heading reference", L"$(BDS)\\bin\\a.bpl", L"C:\\RS\\bin\\a.bpl"},
        {"two references", L"$(BDS)\\a;$(BDS)\\b", L"C:\\RS\\a;C:\\RS\\b"},
        {"underscore in name", L"$(BDS_X)\\a", L"$(BDS_X)\\a"},
        {"digit in name", L"$(BDS2)\\a", L"$(BDS2)\\a"},
        {"dollar before", L"$$(BDS)\\a", L"$C:\\RS\\a"},
        {"unclosed", L"$(BDS\\a", L"$(BDS\\a"},
        {"unclosed at the end", L"x\\$(BDS", L"x\\$(BDS"},
        {"space after dollar", L"$ (BDS)\\a", L"$ (BDS)\\a"},
        {"empty name", L"$()\\a", L"$()\\a"},
        {"lower case", L"$(bds)\\a", L"$(bds)\\a"},
        {"unknown name", L"$(NOPE)\\a", L"$(NOPE)\\a"},
        {"empty process value hides the registry", L"$(BDSCOMMONDIR)\\a", L"$(BDSCOMMONDIR)\\a"},
        {"process value", L"$(BDSLIB)\\a", L"C:\\proclib\\a"},
        {"registry value", L"$(MYLIB)\\a.bpl", L"C:\\mylib\\a.bpl"},
        {"expandable string unexpanded", L"$(MYEXP)", L"%PATH%\\x"},
        {"later token inside an inserted value", L"$(MYREF);$(BDS)", L"C:\\RS\\ref;C:\\RS"},
        {"inserted value not rescanned", L"$(MYREF)", L"$(BDS)\\ref"},
        {"nested parenthesis", L"$($(BDS))", L"$(C:\\RS)"},
        {"empty text", L"", L""},
    };
    for (const TExpandCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(table.ExpandVariables(c.Text), c.Expanded);
    }
}

// The token must be exactly "$(NAME)". Anything else gives an empty text, and so does a known name
// with an empty value, so the result does not tell the two apart.
TEST_F(TBdsEnvironmentTest, LooksUpWholeTokensOnly) {
    SeedIde();
    TBdsEnvironment table(L"37.0");
    table.LoadVariables();
    struct TLookupCase {
        const wchar_t* Token;
        const wchar_t* Value;
    };
    const TLookupCase cases[] = {
        {L"$(BDS)", L"C:\\RS"}, {L"$(MYLIB)", L"C:\\mylib"}, {L"BDS", L""},   {L"$(BDS", L""},
        {L"(BDS)", L""},        {L"$()", L""},               {L"$(A)x", L""}, {L"$(BDSCOMMONDIR)", L""},
    };
    for (const TLookupCase& c : cases) {
        SCOPED_TRACE(String(c.Token).ToUtf8());
        EXPECT_EQ(table.LookupVariable(c.Token), c.Value);
    }
}

TEST_F(TBdsEnvironmentTest, MissingKeysGiveFewerEntries) {
    {
        // SetUp has removed the version key. BDSLIB is set in the process, yet its reference stays
        // as it is.
        TBdsEnvironment table(L"37.0");  // no version key: nothing, not even the process
        table.LoadVariables();
        EXPECT_EQ(table.Count(), 0);
        EXPECT_EQ(table.ExpandVariables(L"$(BDSLIB)\\a"), L"$(BDSLIB)\\a");
    }
    SeedValue(IdeKey, L"Other", L"x");  // the key without RootDir or Environment Variables
    TBdsEnvironment table(L"37.0");
    table.LoadVariables();
    // The heading entry and the ten process names; BDS is there with an empty value, so its
    // reference is left alone while $(BDSLIB) is replaced.
    EXPECT_EQ(table.Count(), 11);
    EXPECT_EQ(table.Variable(0).VariableName, L"BDS");
    EXPECT_EQ(table.ExpandVariables(L"$(BDS)\\a;$(BDSLIB)"), L"$(BDS)\\a;C:\\proclib");
}

TEST_F(TBdsEnvironmentTest, ANonStringValueRaisesAndKeepsWhatWasRead) {
    SeedValue(IdeKey, L"RootDir", L"C:\\RS");
    SeedValue(EnvironmentKey, L"A", L"a");
    SeedInteger(EnvironmentKey, L"B", 7);
    SeedValue(EnvironmentKey, L"C", L"c");
    TBdsEnvironment table(L"37.0");
    EXPECT_THROW(table.LoadVariables(), ERegistryException);
    // The 11 fixed entries and A. B raises, so C is not reached, and what was read before stays
    // usable.
    EXPECT_EQ(table.Count(), 12);
    EXPECT_EQ(table.LookupVariable(L"$(A)"), L"a");

    DeleteIdeKeys();
    SeedInteger(IdeKey, L"RootDir", 1);
    TBdsEnvironment bad(L"37.0");
    // RootDir is read first, so a bad one raises before there is any entry.
    EXPECT_THROW(bad.LoadVariables(), ERegistryException);
    EXPECT_EQ(bad.Count(), 0);
}

// Names are compared with their case: "x" does not find "X". An entry with an empty value still
// counts as present, as Y shows when SetValue fills it. Changing or removing a name that is not
// there leaves the table as it was.
TEST_F(TBdsEnvironmentTest, EditsTheFirstEntryOfAName) {
    auto table = NewBdsEnvironment(L"99.0");
    EXPECT_EQ(table->AddIfMissing(L"X", L"1"), 0);
    table->AddIfMissing(L"Y", L"");
    table->AddIfMissing(L"X", L"2");  // already there
    EXPECT_EQ(Entries(*table), L"(X:1,Y:)");
    EXPECT_EQ(table->SetValue(L"Y", L"y"), 0);
    table->SetValue(L"x", L"lower");  // no such name
    EXPECT_EQ(Entries(*table), L"(X:1,Y:y)");
    EXPECT_EQ(table->Remove(L"X"), 0);
    table->Remove(L"Z");
    EXPECT_EQ(Entries(*table), L"(Y:y)");
    EXPECT_EQ(table->Release(), 0);
}

}  // namespace
