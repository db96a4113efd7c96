// The tests' windows live in a desktop of their own, which Wine shows as a virtual desktop:
// there Wine stacks, activates and hides windows itself, as on Windows, instead of waiting for
// a window manager that the test display does not have.
#include <gtest/gtest.h>
#include <windows.h>

#include "rtl/UniqueHandle.h"

namespace {

class TestDesktop : public ::testing::Environment {
public:
    void SetUp() override {
        TRegistryKey key;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", 0, nullptr, 0, KEY_SET_VALUE,
                            nullptr, key.put(), nullptr) == ERROR_SUCCESS) {
            static constexpr wchar_t Size[] = L"1280x1024";
            RegSetValueExW(key.get(), Name, 0, REG_SZ, reinterpret_cast<const BYTE*>(Size), sizeof(Size));
        }
        HDESK desktop = CreateDesktopW(Name, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        ASSERT_NE(desktop, nullptr);
        ASSERT_TRUE(SetThreadDesktop(desktop));
    }

private:
    static constexpr const wchar_t* Name = L"CorvantaTests";
};

const auto* const Registered = ::testing::AddGlobalTestEnvironment(new TestDesktop);

}  // namespace
