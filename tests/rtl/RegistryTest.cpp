// TRegistry against the real registry of the test's Wine prefix, below HKCU\Software\CorvantaRtlTest.
#include <windows.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "rtl/Exception.h"
#include "rtl/Registry.h"
#include "rtl/TStrings.h"
#include "rtl/UniqueHandle.h"

namespace {

// It has no leading backslash because the Windows calls take it relative to HKEY_CURRENT_USER; a
// TRegistry without an open key also starts at its root.
const String TestRoot = L"Software\\CorvantaRtlTest";

// Gives each test a key named after it and deletes that key before and after, so leftovers of an
// interrupted run can't affect the next. Base is just a path: the key appears when a test seeds a
// value or opens it with creation allowed.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Base = TestRoot + L"\\" + String::FromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Normally there is nothing to delete yet, so the result is ignored.
        RegDeleteTreeW(HKEY_CURRENT_USER, Base.c_str());
    }
    void TearDown() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, Base.c_str());
        // RegDeleteKeyW refuses a key that still has subkeys, so other tests' keys keep the root
        // in place.
        RegDeleteKeyW(HKEY_CURRENT_USER, TestRoot.c_str());  // only once the last test's key is gone
    }

    // Creates the key below Base and stores a value of any type with exactly these bytes.
    void SeedValue(const String& name, DWORD type, const void* data, DWORD size) {
        TRegistryKey key;
        // An existing key is simply opened, so values can be seeded one after another. A failed
        // ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, Base.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(),
                                  nullptr),
                  ERROR_SUCCESS);
        // The size is in bytes and is stored unchecked, which lets a test seed a string without
        // its closing null.
        EXPECT_EQ(RegSetValueExW(key.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
    }

    // Creates a key that everyone may read but not change (it may still be deleted).
    void CreateReadOnlyKey(const String& path) {
        TRegistryKey key;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key.put(),
                                  nullptr),
                  ERROR_SUCCESS);
        TLocalMemory<> descriptor;
        // KR grants reading, SD deletion, and WD means everyone. Without SD, TearDown could not
        // remove the key.
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;KRSD;;;WD)", SDDL_REVISION_1,
                                                                         descriptor.put(), nullptr));
        // Only the access list is replaced; the key's owner stays as it was.
        EXPECT_EQ(RegSetKeySecurity(key.get(), DACL_SECURITY_INFORMATION, descriptor.get()), ERROR_SUCCESS);
    }

    // Path of the running test's key below HKEY_CURRENT_USER, set in SetUp.
    String Base;
};

}  // namespace

TEST_F(RegistryTest, DefaultsAreFullAccessOnTheCurrentUser) {
    TRegistry registry;
    // The literal numbers are the values of KEY_ALL_ACCESS here and KEY_READ below.
    EXPECT_EQ(registry.Access(), 0xF003Fu);
    EXPECT_EQ(registry.RootKey(), HKEY_CURRENT_USER);
    EXPECT_EQ(TRegistry(KEY_READ).Access(), 0x20019u);
}

TEST_F(RegistryTest, KeysAreCreatedAndPathsAreRelativeToTheOpenKey) {
    TRegistry registry;
    EXPECT_FALSE(registry.OpenKey(Base + L"\\A\\B", false));
    // An open without creation must not leave part of the path behind.
    EXPECT_FALSE(registry.KeyExists(Base + L"\\A\\B"));

    ASSERT_TRUE(registry.OpenKey(Base + L"\\A\\B", true));  // creates A and B
    EXPECT_EQ(registry.CurrentPath(), Base + L"\\A\\B");
    ASSERT_TRUE(registry.OpenKey(L"C", true));  // below the open key
    EXPECT_EQ(registry.CurrentPath(), Base + L"\\A\\B\\C");
    // C is open here, so without the leading backslash the path would be looked up beneath it.
    EXPECT_TRUE(registry.KeyExists(L"\\" + Base + L"\\A\\B\\C"));

    ASSERT_TRUE(registry.OpenKey(L"\\" + Base + L"\\A", false));  // a leading backslash starts at the root
    EXPECT_EQ(registry.CurrentPath(), Base + L"\\A");
    // With A open, B\C means A\B\C, whereas C alone means A\C, which was never created.
    EXPECT_TRUE(registry.KeyExists(L"B\\C"));
    EXPECT_FALSE(registry.KeyExists(L"C"));
    EXPECT_FALSE(registry.OpenKey(L"Missing", false));
    EXPECT_EQ(registry.CurrentPath(), Base + L"\\A") << "a failed open keeps the open key";

    registry.CloseKey();
    EXPECT_EQ(registry.CurrentKey(), nullptr);
    EXPECT_EQ(registry.CurrentPath(), String());
    EXPECT_TRUE(registry.KeyExists(Base + L"\\A\\B\\C"));  // no key open: from the root

    // A key is opened first so that the change of root has something to close; the old key would
    // otherwise keep relative paths under the former root.
    ASSERT_TRUE(registry.OpenKey(Base, false));
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_EQ(registry.CurrentKey(), nullptr) << "changing the root closes the open key";
}

TEST_F(RegistryTest, KeyThatDoesNotOpenWithTheRightsStillExists) {
    const String locked = Base + L"\\Locked";
    CreateReadOnlyKey(locked);

    TRegistry full(KEY_ALL_ACCESS);
    // The key grants no right to write, so a request for full access fails. Allowing creation
    // makes no difference, since the key is already there.
    EXPECT_FALSE(full.OpenKey(locked, false));
    EXPECT_FALSE(full.OpenKey(locked, true));
    EXPECT_EQ(full.CurrentKey(), nullptr);
    // A refused open must not be taken for a missing key, so KeyExists answers true on the very
    // object that could not open it.
    EXPECT_TRUE(full.KeyExists(locked));
    EXPECT_FALSE(full.KeyExists(locked + L"\\Missing"));

    TRegistry read(KEY_READ);
    EXPECT_TRUE(read.OpenKey(locked, false));
}

TEST_F(RegistryTest, NamesComeInEnumerationOrder) {
    // Seeded in name order, so that Wine (sorted by name) and Windows (creation order) agree.
    SeedValue(L"", REG_SZ, L"default", 16);
    SeedValue(L"Alpha", REG_SZ, L"1", 4);
    // The four bytes are the number 1, lowest byte first.
    SeedValue(L"Beta", REG_DWORD, "\1\0\0\0", 4);
    SeedValue(L"gamma", REG_SZ, L"3", 4);
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(Base + L"\\K1", true));
    // K1 is open after the line above, so K2 needs the path from the root; a relative one would
    // create it below K1.
    ASSERT_TRUE(registry.OpenKey(L"\\" + Base + L"\\K2", true));
    ASSERT_TRUE(registry.OpenKey(L"\\" + Base, false));

    TStringList names;
    // This entry shows that the call replaces the list's content instead of adding to it.
    names.Add(L"stale");
    registry.GetValueNames(names);
    // The key's default value has an empty name, hence the empty first line.
    EXPECT_EQ(names.Text(), String(L"\r\nAlpha\r\nBeta\r\ngamma\r\n"));
    registry.GetKeyNames(names);
    EXPECT_EQ(names.Text(), String(L"K1\r\nK2\r\n"));

    registry.CloseKey();
    registry.GetValueNames(names);
    // The list still held K1 and K2, so it must be emptied even when there is nothing to read.
    EXPECT_EQ(names.Count(), 0) << "no key open: no names";
}

TEST_F(RegistryTest, ReadStringOnEveryValueType) {
    const unsigned char none[1] = {};
    struct Case {
        const wchar_t* name;
        DWORD type;
        const void* data;
        DWORD size;
        const wchar_t* expected;  // null: raises the invalid-data-type error
        TRegDataType dataType;
    } cases[] = {
        {L"Sz", REG_SZ, L"a;b;c", 12, L"a;b;c", TRegDataType::rdString},
        {L"ExpandSz", REG_EXPAND_SZ, L"%SystemRoot%\\x", 30, L"%SystemRoot%\\x", TRegDataType::rdExpandString},
        {L"SzWithoutNull", REG_SZ, L"abc", 6, L"abc", TRegDataType::rdString},
        {L"SzWithInnerNull", REG_SZ, L"ab\0cd", 12, L"ab", TRegDataType::rdString},
        {L"SzEmpty", REG_SZ, none, 0, L"", TRegDataType::rdString},
        {L"Dword", REG_DWORD, "\7\0\0\0", 4, nullptr, TRegDataType::rdInteger},
        {L"Qword", REG_QWORD, "\7\0\0\0\0\0\0\0", 8, nullptr, TRegDataType::rdUnknown},
        {L"Binary", REG_BINARY, "\1\2", 2, nullptr, TRegDataType::rdBinary},
        {L"BinaryEmpty", REG_BINARY, none, 0, L"", TRegDataType::rdBinary},
        {L"MultiSz", REG_MULTI_SZ, L"a\0b\0", 10, nullptr, TRegDataType::rdUnknown},
        // Without data the string read gives "" whatever the type; RequireStringValue still refuses.
        {L"MultiSzEmpty", REG_MULTI_SZ, none, 0, L"", TRegDataType::rdUnknown},
        {L"NoneEmpty", REG_NONE, none, 0, L"", TRegDataType::rdUnknown},
    };
    for (const Case& c : cases) SeedValue(c.name, c.type, c.data, c.size);

    TRegistry registry(KEY_READ);
    ASSERT_TRUE(registry.OpenKey(Base, false));
    for (const Case& c : cases) {
        EXPECT_EQ(registry.GetDataType(c.name), c.dataType) << String(c.name);
        if (c.expected != nullptr) {
            EXPECT_EQ(registry.ReadString(c.name), String(c.expected)) << String(c.name);
            continue;
        }
        try {
            (void)registry.ReadString(c.name);
            ADD_FAILURE() << String(c.name) << " read without error";
        } catch (const ERegistryException& e) {
            EXPECT_EQ(e.Message(), String(L"Invalid data type for '") + c.name + L"'");
        }
    }
    // GetValues lists the same names and types in one pass, with the data exactly as stored.
    std::vector<TRegValueInfo> values;
    registry.GetValues(values);
    TStringList names;
    registry.GetValueNames(names);
    ASSERT_EQ(values.size(), static_cast<size_t>(names.Count()));
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].Name, names.Get(static_cast<int>(i)));
        const Case* c = std::find_if(std::begin(cases), std::end(cases),
                                     [&](const Case& each) { return values[i].Name == each.name; });
        ASSERT_NE(c, std::end(cases)) << values[i].Name;
        EXPECT_EQ(values[i].DataType, c->dataType) << values[i].Name;
        const bool isString = c->dataType == TRegDataType::rdString || c->dataType == TRegDataType::rdExpandString;
        // Wine's registry gives a string stored without its closing null with one added.
        const auto* bytes = static_cast<const unsigned char*>(c->data);
        std::vector<unsigned char> expected(bytes, bytes + c->size);
        if (isString && values[i].Data.size() == expected.size() + 2) expected.insert(expected.end(), {0, 0});
        EXPECT_EQ(values[i].Data, expected) << values[i].Name;
        // The same value read by name.
        const std::optional<TRegValueInfo> single = registry.GetValue(values[i].Name);
        ASSERT_TRUE(single.has_value()) << values[i].Name;
        EXPECT_EQ(single->DataType, values[i].DataType) << values[i].Name;
        EXPECT_EQ(single->Data, values[i].Data) << values[i].Name;
        // Only the two string types pass, whatever the size of the data.
        if (isString) {
            EXPECT_NO_THROW(RequireStringValue(values[i])) << values[i].Name;
        } else {
            EXPECT_THROW(RequireStringValue(values[i]), ERegistryException) << values[i].Name;
        }
    }
    EXPECT_FALSE(registry.GetValue(L"Missing").has_value());
    EXPECT_FALSE(registry.ValueExists(L"Missing"));
    EXPECT_EQ(registry.ReadString(L"Missing"), String());
    EXPECT_EQ(registry.GetDataType(L"Missing"), TRegDataType::rdUnknown);
    EXPECT_EQ(registry.GetDataSize(L"Missing"), -1);
}

TEST_F(RegistryTest, WriteStringStoresAPlainStringOverAnyType) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(Base, true));
    registry.WriteInteger(L"Number", 7);
    registry.WriteExpandString(L"Expand", L"%BDS%\\lib");
    // If the value were not a number first, the change of type below would prove nothing.
    ASSERT_EQ(registry.GetDataType(L"Number"), TRegDataType::rdInteger);

    registry.WriteString(L"Number", L"a;b");
    // The text stays the same, so only the type can change, from expandable to plain.
    registry.WriteString(L"Expand", L"%BDS%\\lib");
    EXPECT_EQ(registry.GetDataType(L"Number"), TRegDataType::rdString);
    EXPECT_EQ(registry.GetDataType(L"Expand"), TRegDataType::rdString);
    EXPECT_EQ(registry.ReadString(L"Number"), String(L"a;b"));
    // Three characters and the null take two bytes each, low byte first: 8 in all.
    const std::vector<unsigned char> stored = {'a', 0, ';', 0, 'b', 0, 0, 0};
    EXPECT_EQ(registry.ReadBinaryData(L"Number"), stored) << "UTF-16 with its closing null";
}

TEST_F(RegistryTest, RefusedWriteRaisesTheSetDataError) {
    SeedValue(L"Search Path", REG_SZ, L"old", 8);
    TRegistry readOnly(KEY_READ);
    ASSERT_TRUE(readOnly.OpenKey(Base, false));
    try {
        readOnly.WriteString(L"Search Path", L"new");
        ADD_FAILURE() << "a write through a read-only key raised nothing";
    } catch (const ERegistryException& e) {
        // Pos counts from one, so 1 means that the message begins with this text. The key's path
        // may stand anywhere in it.
        EXPECT_EQ(e.Message().Pos(L"Failed to set data for 'Search Path'"), 1) << e.Message();
        EXPECT_GT(e.Message().Pos(Base), 0) << e.Message();
    }
    // The refused write must leave the old value in place.
    EXPECT_EQ(readOnly.ReadString(L"Search Path"), String(L"old"));

    TRegistry noKeyOpen;
    // Without an open key a write raises instead of landing in the root key.
    EXPECT_THROW(noKeyOpen.WriteString(L"x", L"y"), ERegistryException);
}

TEST_F(RegistryTest, DeleteValueReportsWhetherItDeleted) {
    SeedValue(L"Present", REG_SZ, L"x", 4);
    TRegistry registry;
    // False without an exception covers three cases: no key open, a value already deleted, and a
    // name never stored.
    EXPECT_FALSE(registry.DeleteValue(L"Present")) << "no key open";
    ASSERT_TRUE(registry.OpenKey(Base, false));
    EXPECT_TRUE(registry.DeleteValue(L"Present"));
    EXPECT_FALSE(registry.ValueExists(L"Present"));
    EXPECT_FALSE(registry.DeleteValue(L"Present"));
    EXPECT_FALSE(registry.DeleteValue(L"NeverThere"));
}

TEST_F(RegistryTest, DeleteKeyRemovesTheWholeSubtree) {
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(Base + L"\\Tree\\Sub", true));
    registry.WriteString(L"v", L"x");
    // With Sub still open, the path below would be looked up beneath it instead of from the root.
    registry.CloseKey();
    // Tree still has a subkey with a value in it, which a plain RegDeleteKeyW would refuse to
    // delete.
    EXPECT_TRUE(registry.DeleteKey(Base + L"\\Tree"));
    EXPECT_FALSE(registry.KeyExists(Base + L"\\Tree"));
    EXPECT_FALSE(registry.DeleteKey(Base + L"\\Tree"));
}
