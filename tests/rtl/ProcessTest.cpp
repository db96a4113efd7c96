// The hidden process start, with this test program started again as the child that reports
// how it was started.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "TestFiles.h"
#include "rtl/CommandLine.h"
#include "rtl/Environment.h"
#include "rtl/FileSystem.h"
#include "rtl/Process.h"

namespace {

const wchar_t* const ReportVariable = L"CORVANTA_PROCESS_TEST_REPORT";

}  // namespace

// Run only as the child of the test below: writes its show state and current folder to the
// file that the environment names, then ends before GoogleTest reports on it.
TEST(StartHiddenProcessChild, DISABLED_ReportsHowItWasStarted) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    const bool hidden = (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 && startup.wShowWindow == SW_HIDE;
    const String report = String(hidden ? L"hidden" : L"shown") + L"\n" + GetCurrentDir();
    WriteFileBytes(GetEnvVar(ReportVariable), AsciiBytes(report.ToUtf8().c_str()));
    std::_Exit(0);
}

TEST(StartHiddenProcess, StartsTheCommandLineHiddenInThisProcesssFolderAndEnvironment) {
    const TempFolder folder;
    const String report = folder / L"report.txt";
    const String before = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(folder.Path()));
    ASSERT_TRUE(SetEnvVar(ReportVariable, report));
    TProcessHandle process;
    const unsigned long error = StartHiddenProcess(
        L"\"" + ParamStr(0) + L"\" --gtest_also_run_disabled_tests --gtest_filter=StartHiddenProcessChild.*", &process);
    UnsetEnvVar(ReportVariable);
    SetCurrentDir(before);

    ASSERT_EQ(error, 0u);
    ASSERT_TRUE(process);
    ASSERT_EQ(WaitForSingleObject(process.get(), 60000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.get(), &exitCode);
    EXPECT_EQ(exitCode, 0u);
    const Bytes reported = ReadFileBytes(report);
    EXPECT_EQ(std::string(reported.begin(), reported.end()), (L"hidden\n" + folder.Path()).ToUtf8());
}

TEST(StartHiddenProcess, AProgramThatCannotStartGivesTheSystemsError) {
    const TempFolder folder;
    TProcessHandle process;
    EXPECT_EQ(StartHiddenProcess(L"\"" + folder / L"missing.exe" + L"\"", &process),
              static_cast<unsigned long>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(process);
    // Without a handle asked for, the result alone tells.
    EXPECT_EQ(StartHiddenProcess(L"\"" + folder / L"missing.exe" + L"\""),
              static_cast<unsigned long>(ERROR_FILE_NOT_FOUND));
}
