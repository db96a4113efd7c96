// TLwRegistryFile against the real registry of the test's Wine prefix.
#include <windows.h>

#include <gtest/gtest.h>

#include "lib/TLwRegistryFile.h"
#include "rtl/Exception.h"
#include "rtl/UniqueHandle.h"

namespace {

// Each key these tests make lies below this one, so deleting it removes all they leave behind.
const String TestRoot = L"Software\\CorvantaRegistryFileTest";

class TLwRegistryFileTest : public ::testing::Test {
protected:
    // An interrupted run may have left keys here. The status is ignored because a missing key is
    // the normal case.
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, TestRoot.c_str()); }
    void TearDown() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, TestRoot.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, TestRoot.c_str());
    }

    // Asks for the type alone, without a data buffer. RRF_NOEXPAND matters: without it a
    // REG_EXPAND_SZ value would be expanded and reported as REG_SZ, and the checks for REG_SZ
    // could not tell the two apart. REG_NONE stands for a value that cannot be read.
    static DWORD ValueType(const String& key, const String& name) {
        DWORD type = REG_NONE;
        if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr,
                         nullptr) != ERROR_SUCCESS) {
            return REG_NONE;
        }
        return type;
    }
};

}  // namespace

TEST_F(TLwRegistryFileTest, CreatesTheMissingKeyWithItsParents) {
    TRegistry registry(KEY_ALL_ACCESS);
    TLwRegistryFile file(&registry, HKEY_CURRENT_USER);
    const String key = TestRoot + L"\\BDS\\37.0\\Library\\Win32";

    EXPECT_EQ(file.WriteStringValue(key, L"Search Path", L"C:\\Lib;D:\\x y"), 0);

    EXPECT_EQ(ValueType(key, L"Search Path"), static_cast<DWORD>(REG_SZ));
    // The registry object belongs to the caller, so a write must not leave its key open in it.
    EXPECT_EQ(registry.CurrentKey(), nullptr);
    TRegistry reader(KEY_READ);
    // The false forbids creating the key, so a missing key fails here instead of reading as an
    // empty one.
    ASSERT_TRUE(reader.OpenKey(key, false));
    EXPECT_EQ(reader.ReadString(L"Search Path"), String(L"C:\\Lib;D:\\x y"));
}

TEST_F(TLwRegistryFileTest, ReplacesANumberWithAString) {
    const String key = TestRoot + L"\\Numbers";
    const DWORD number = 42;
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"IncludePath", REG_DWORD, &number, sizeof number),
              ERROR_SUCCESS);
    TRegistry registry(KEY_ALL_ACCESS);
    // No root key is given, yet the value is looked up below HKEY_CURRENT_USER, so this test also
    // fixes the default root.
    TLwRegistryFile file(&registry);

    EXPECT_EQ(file.WriteStringValue(key, L"IncludePath", L"x"), 0);

    EXPECT_EQ(ValueType(key, L"IncludePath"), static_cast<DWORD>(REG_SZ));
}

TEST_F(TLwRegistryFileTest, AKeyThatCannotBeCreatedGivesMinusOneAndWritesNothing) {
    // The registry refuses a non-volatile key below a volatile one.
    const String volatileKey = TestRoot + L"\\Volatile";
    TRegistryKey created;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, volatileKey.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, created.put(), nullptr),
              ERROR_SUCCESS);
    // Closing the handle does not remove a volatile key; it stays until its hive is unloaded, so
    // the write below still meets it.
    created.reset();
    TRegistry registry(KEY_ALL_ACCESS);
    TLwRegistryFile file(&registry);

    EXPECT_EQ(file.WriteStringValue(volatileKey + L"\\Child", L"LibraryPath", L"x"), -1);

    EXPECT_FALSE(registry.KeyExists(volatileKey + L"\\Child"));
    EXPECT_EQ(registry.CurrentKey(), nullptr);
}

TEST_F(TLwRegistryFileTest, ARefusedWriteRaisesAndClosesTheKey) {
    const String key = TestRoot + L"\\ReadOnly";
    // The size is in bytes and includes the terminator: four characters of two bytes make 8.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Keep", REG_SZ, L"old", 8), ERROR_SUCCESS);
    // Opened with read access only, the key opens but refuses the write.
    TRegistry registry(KEY_READ);
    TLwRegistryFile file(&registry);

    EXPECT_THROW(file.WriteStringValue(key, L"Keep", L"new"), ERegistryException);

    // The key must be closed on the way out of the exception too, not just after a successful
    // write.
    EXPECT_EQ(registry.CurrentKey(), nullptr);
    TRegistry reader(KEY_READ);
    ASSERT_TRUE(reader.OpenKey(key, false));
    EXPECT_EQ(reader.ReadString(L"Keep"), String(L"old"));
}

TEST_F(TLwRegistryFileTest, CloneWorksThroughTheSameRegistryObject) {
    TRegistry registry(KEY_ALL_ACCESS);
    TLwRegistryFile file(&registry);
    auto copy = file.Clone();
    ASSERT_NE(copy, nullptr);

    EXPECT_EQ(copy->WriteStringValue(TestRoot + L"\\Clone", L"v", L"1"), 0);
    EXPECT_EQ(ValueType(TestRoot + L"\\Clone", L"v"), static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(copy->Release(), 0);
    // This object is on the stack, so Release may report 0 but must not delete it.
    EXPECT_EQ(file.Release(), 0);
}
