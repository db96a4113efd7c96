/*
 * Takes an environment variable through setting, reading and unsetting, and checks the command
 * line through the path of the running executable. An unset variable and an argument index out of
 * range both read as an empty string.
 */
#include <gtest/gtest.h>

#include "rtl/CommandLine.h"
#include "rtl/Environment.h"
#include "rtl/FileNames.h"
#include "rtl/FileSystem.h"

TEST(Environment, SetReadAndUnsetAVariable) {
    const String name = L"CORVANTA_RTL_TEST";
    // The variable must be absent at the start; unsetting it at the end lets the test be repeated
    // in one process.
    EXPECT_EQ(GetEnvVar(name), String());
    const String longValue(std::wstring(1000, L'x'));
    struct Case { const char* name; String value; } cases[] = {
        {"short", L"C:\\Users\\someone\\AppData\\Local"},
        {"longer than the first buffer", longValue},
        {"non-ASCII", L"C:\\Users\\J\u00f6rg"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SetEnvVar(name, c.value)) << c.name;
        EXPECT_EQ(GetEnvVar(name), c.value) << c.name;
    }
    ASSERT_TRUE(UnsetEnvVar(name));
    EXPECT_EQ(GetEnvVar(name), String());
}

TEST(CommandLine, ParamStrZeroIsTheRunningExecutable) {
    const String self = ParamStr(0);
    EXPECT_TRUE(FileExists(self)) << self;
    EXPECT_EQ(ExtractFileName(self), String(L"rtl_tests.exe"));
    // A drive such as C: has two characters; a bare file name would give none.
    EXPECT_EQ(ExtractFileDrive(self).Length(), 2) << "a full path: " << self;
    EXPECT_EQ(ParamStr(ParamCount() + 1), String());
    EXPECT_EQ(ParamStr(-1), String());
}
