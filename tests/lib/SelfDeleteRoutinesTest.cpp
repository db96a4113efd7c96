// The self-removal script: its lines for the usual and the refused or escaped entries, and real
// runs under this system's command interpreter on folders of the test's own.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <memory>

#include "TestFiles.h"
#include "lib/SelfDeleteRoutines.h"
#include "rtl/CommandLine.h"
#include "rtl/Environment.h"
#include "rtl/FileNames.h"
#include "rtl/FileSystem.h"
#include "rtl/Process.h"
#include "rtl/TStrings.h"
#include "rtl/UniqueHandle.h"

namespace {

// Short literal lists go through BuildSelfDeleteScript, and the resulting text is compared whole
// with expected text put together from Head, Bound and Tail. Two tests then run real scripts in
// temporary folders. In the first, a copy of this test program receives its lists through
// environment variables and calls SelfDelete on itself, while the parent waits for the files to
// vanish. In the second, a file is held open so that the script has to reach its pass limit. Both
// poll or wait with a limit of a minute, so a script that hangs fails the test.
void Fill(TStrings& list, std::initializer_list<const wchar_t*> entries) {
    for (const wchar_t* entry : entries) list.Add(entry);
}

constexpr unsigned UsOem = 437;
constexpr unsigned WesternAnsi = 1252;

// The script's lines for the code page, each followed by "\n"; "refused" when the build step
// refused.
String Script(std::initializer_list<const wchar_t*> files, std::initializer_list<const wchar_t*> folders,
              const wchar_t* scriptPath = L"C:\\app\\selfbat.bat", unsigned codePage = UsOem) {
    TStringList fileList, folderList, lines;
    Fill(fileList, files);
    Fill(folderList, folders);
    lines.Add(L"left over");
    if (!BuildSelfDeleteScript(fileList, folderList, scriptPath, codePage, lines)) {
        return lines.Count() == 0 ? L"refused" : L"refused, lines left";
    }
    String text;
    for (int i = 0; i < lines.Count(); ++i) text += lines[i] + L"\n";
    return text;
}

// The label stands after the counter is set to 0 and before the ping, so every jump back waits,
// adds one to the counter and tries the deletions again. The ping serves as the delay between
// passes.
const String Head =
    L"@echo off\nset /a selfbat_passes=0\n:wait\nping 127.0.0.1 -n 2 -w 500 > NUL\nset /a selfbat_passes+=1\n";
// The script removes itself in its last line, because cmd reads a batch file from disk while
// running it and could not go on to later lines. The path is the default of Script(), so a case
// with its own script path spells this line out.
const String Tail = L"del /f /q \"C:\\app\\selfbat.bat\"\n";
// This follows an "if exist" test, so the jump needs both a file that is still there and a counter
// below the limit. At 299 the script goes back once more; at 300 it falls through to the next
// line.
const String Bound = L" if %selfbat_passes% LSS 300 goto wait\n";

}  // namespace

TEST(SelfDeleteRoutines, ScriptLines) {
    const struct {
        const char* Name;
        String Script;
        String Expected;
    } cases[] = {
        {"no files and no folders", Script({}, {}), Head + Tail},
        {"two files and a folder", Script({L"C:\\app\\app.exe", L"app.ini"}, {L"C:\\app\\data"}),
         Head + L"del /f /q \"C:\\app\\app.exe\"\ndel /f /q \"app.ini\"\n" + L"if exist \"C:\\app\\app.exe\"" +
             Bound + L"if exist \"app.ini\"" + Bound + L"cd /d \"C:\\app\"\nrmdir /s /q \"C:\\app\\data\"\n" + Tail},
        {"an empty folder entry gives no lines", Script({}, {L"", L"D:\\x"}),
         Head + L"cd /d \"D:\\\"\nrmdir /s /q \"D:\\x\"\n" + Tail},
        {"a folder is named by its full path", Script({}, {L"C:/a/./b/../c"}),
         Head + L"cd /d \"C:\\a\"\nrmdir /s /q \"C:\\a\\c\"\n" + Tail},
        {"a folder's trailing separators go", Script({}, {L"C:\\x\\data\\\\"}),
         Head + L"cd /d \"C:\\x\"\nrmdir /s /q \"C:\\x\\data\"\n" + Tail},
        {"an empty file entry still gives its lines", Script({L""}, {}),
         Head + L"del /f /q \"\"\nif exist \"\"" + Bound + Tail},
        {"a percent sign stands for itself", Script({L"C:\\100%\\%PATH%.txt"}, {L"C:\\a%b\\c"}, L"C:\\%x\\selfbat.bat"),
         Head + L"del /f /q \"C:\\100%%\\%%PATH%%.txt\"\nif exist \"C:\\100%%\\%%PATH%%.txt\"" + Bound +
             L"cd /d \"C:\\a%%b\"\nrmdir /s /q \"C:\\a%%b\\c\"\ndel /f /q \"C:\\%%x\\selfbat.bat\"\n"},
        {"shell characters inside the quotes are plain", Script({L"C:\\a&b^c|d.txt"}, {}),
         Head + L"del /f /q \"C:\\a&b^c|d.txt\"\nif exist \"C:\\a&b^c|d.txt\"" + Bound + Tail},
        {"a double quote", Script({L"C:\\a\" & calc & \".txt"}, {}), L"refused"},
        {"a line break", Script({L"C:\\a.txt\r\nformat C:"}, {}), L"refused"},
        {"a lone line feed in a folder", Script({}, {L"C:\\a\nb"}), L"refused"},
        {"a tab", Script({L"C:\\a\tb"}, {}), L"refused"},
        {"letters of the OEM code page", Script({L"C:\\caf\u00e9 \u0398.txt"}, {}),
         Head + L"del /f /q \"C:\\caf\u00e9 \u0398.txt\"\nif exist \"C:\\caf\u00e9 \u0398.txt\"" + Bound + Tail},
        {"a file with a character outside the OEM code page", Script({L"C:\\\u20ac.txt"}, {}), L"refused"},
        {"a folder with a character outside the OEM code page", Script({}, {L"C:\\\u00f5"}), L"refused"},
        {"a script path outside the OEM code page", Script({}, {}, L"C:\\\u0416\\selfbat.bat"), L"refused"},
        {"a character of the ANSI code page only, for ANSI",
         Script({L"C:\\\u20ac.txt"}, {}, L"C:\\app\\selfbat.bat", WesternAnsi),
         Head + L"del /f /q \"C:\\\u20ac.txt\"\nif exist \"C:\\\u20ac.txt\"" + Bound + Tail},
        {"a character of the OEM code page only, for ANSI",
         Script({L"C:\\\u0398.txt"}, {}, L"C:\\app\\selfbat.bat", WesternAnsi), L"refused"},
        {"a lone surrogate", Script({L"C:\\\xd800.txt"}, {}, L"C:\\app\\selfbat.bat", 65001), L"refused"},
        {"a folder that is no valid path", Script({}, {L"C:\\a|b"}), L"refused"},
        {"a script path with a double quote", Script({}, {}, L"C:\\a\"b\\selfbat.bat"), L"refused"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Script, c.Expected) << c.Name;
}

TEST(SelfDeleteRoutines, ARelativeFolderIsNamedBelowTheCurrentFolder) {
    const String current = GetCurrentDir();
    const String base = current.SubString(current.Length(), 1) == L"\\" ? current : current + L"\\";
    EXPECT_EQ(Script({}, {L"a\\b"}),
              Head + L"cd /d \"" + base + L"a\"\nrmdir /s /q \"" + base + L"a\\b\"\n" + Tail);
}

TEST(SelfDeleteRoutines, ARefusedEntryWritesAndStartsNothing) {
    const String script = SelfDeleteScriptPath();
    EXPECT_EQ(script, String((std::filesystem::path(ParamStr(0).str()).parent_path() / L"selfbat.bat").wstring()));
    EXPECT_EQ(script.Pos(L"\\\\"), 0);
    DeleteFileW(script.c_str());
    TStringList files, folders;
    files.Add(L"C:\\a\r\nb");
    EXPECT_EQ(SelfDelete(files, folders), 0);
    EXPECT_EQ(SelfDeleteFiles(files), 0);
    EXPECT_EQ(SelfDeleteFile(L"C:\\\"quoted\""), 0);
    // A lone surrogate has an exact form in no code page.
    EXPECT_EQ(SelfDeleteFile(L"C:\\x\xd800.txt"), 0);
    EXPECT_FALSE(FileExists(script));
}

// Started as a copy of this program by the test below, with the entries in the environment
// ("|" between them): ends the process inside SelfDelete, or fails.
TEST(SelfDeleteChild, DISABLED_RemovesWhatTheParentListed) {
    TStringList files, folders;
    for (auto [variable, list] : {std::pair{L"CORVANTA_SELFDELETE_FILES", &files}, {L"CORVANTA_SELFDELETE_FOLDERS", &folders}}) {
        const String entries = GetEnvVar(variable);
        // Positions count from 1. For "a|b|" the rounds take "a" at 1 and "b" at 3, then start is
        // 5, past the length of 4, and the loop ends. A final bar thus adds no empty entry, and an
        // empty variable adds none at all.
        for (int start = 1; start <= entries.Length();) {
            int end = start;
            while (end <= entries.Length() && entries.CharAt(end) != L'|') ++end;
            list->Add(entries.SubString(start, end - start));
            start = end + 1;
        }
    }
    const int result = SelfDelete(files, folders);
    // This is reached only when SelfDelete returns. The failure gives the child a nonzero exit
    // code, which the parent checks.
    FAIL() << "SelfDelete returned " << result;
}

namespace {

// The attributes can be read for files and folders alike, so one helper serves both.
bool Exists(const String& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The path on the drive Z: that Wine maps to the Unix root, from the path's Unix name; empty
// outside Wine.
String OnRootDrive(const String& path) {
    using TUnixName = char*(__cdecl*)(const wchar_t*);
    const auto unixName =
        reinterpret_cast<TUnixName>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name"));
    if (unixName == nullptr) return String();
    const auto freeName = [](char* name) { HeapFree(GetProcessHeap(), 0, name); };
    const std::unique_ptr<char, decltype(freeName)> name(unixName(path.c_str()), freeName);
    if (!name) return String();
    std::wstring onRoot = L"Z:" + String::FromUtf8(name.get()).str();
    std::replace(onRoot.begin(), onRoot.end(), L'/', L'\\');
    return String(std::move(onRoot));
}

}  // namespace

TEST(SelfDeleteRoutines, TheScriptRemovesWhatItListsAndItself) {
    const TempFolder folder;
    const String child = folder / L"selfdelete-child.exe";
    ASSERT_TRUE(CopyFileW(ParamStr(0).c_str(), child.c_str(), FALSE));
    const String data = folder / L"data 100%.txt";
    const String readOnly = folder / L"read-only.ini";
    const String tree = folder / L"sub dir";
    WriteFileBytes(data, AsciiBytes("data"));
    WriteFileBytes(readOnly, AsciiBytes("[config]"));
    SetFileAttributesW(readOnly.c_str(), FILE_ATTRIBUTE_READONLY);
    std::filesystem::create_directories((tree + L"\\inner").str());
    WriteFileBytes(tree + L"\\inner\\x.txt", AsciiBytes("x"));
    // Pairs of names whose letters share one byte between the ANSI code page 1252 and the OEM
    // code page 437 (e9: é and Θ; ea: ê and Ω): a script in the other code page than its
    // interpreter reads names the unlisted file of the pair.
    const String listedCafe = folder / L"caf\u00e9.txt";
    const String unlistedCafe = folder / L"caf\u0398.txt";
    const String listedOmega = folder / L"\u03a9mega.txt";
    const String unlistedOmega = folder / L"\u00eamega.txt";
    for (const String& name : {listedCafe, unlistedCafe, listedOmega, unlistedOmega}) {
        WriteFileBytes(name, AsciiBytes("x"));
    }
    // A relative folder of two parts, below the current folder the child starts in (this one);
    // the folder of the same name below its first part is not listed.
    const String relative = folder / L"a\\b";
    const String sameNameBelow = folder / L"a\\a\\b";
    std::filesystem::create_directories(relative.str());
    std::filesystem::create_directories(sameNameBelow.str());
    WriteFileBytes(relative + L"\\x.txt", AsciiBytes("x"));
    // An older script that would leave a mark if it were run or appended to.
    const String script = folder / L"selfbat.bat";
    const String mark = folder / L"stale.txt";
    WriteFileBytes(script, AsciiBytes("@echo off\r\necho stale> \"") + AsciiBytes(mark.ToUtf8().c_str()) +
                               AsciiBytes("\"\r\n"));
    const String missing = folder / L"missing.txt";
    ASSERT_TRUE(SetEnvVar(L"CORVANTA_SELFDELETE_FILES", child + L"|" + data + L"|" + missing + L"|" + readOnly + L"|" +
                                                            listedCafe + L"|" + listedOmega));
    ASSERT_TRUE(SetEnvVar(L"CORVANTA_SELFDELETE_FOLDERS", tree + L"||a\\b"));

    // The child's own output goes to a log beside it, not into this program's output.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const String logName = folder / L"child.log";
    const TFileHandle log(CreateFileW(logName.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable, CREATE_ALWAYS,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(log);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = log.get();
    std::wstring commandLine =
        L"\"" + child.str() + L"\" --gtest_also_run_disabled_tests --gtest_filter=SelfDeleteChild.*";
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder.Path().c_str(),
                               &startup, &started));
    const TProcessHandle process(started.hProcess);
    const TProcessHandle thread(started.hThread);
    UnsetEnvVar(L"CORVANTA_SELFDELETE_FILES");
    UnsetEnvVar(L"CORVANTA_SELFDELETE_FOLDERS");
    ASSERT_EQ(WaitForSingleObject(process.get(), 60000), WAIT_OBJECT_0);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.get(), &exitCode);
    EXPECT_EQ(exitCode, 0u) << "see " << logName;

    const String listed[] = {child, data, readOnly, listedCafe, listedOmega, tree, relative, script};
    // The script waits about a second a pass; give it a minute at most.
    const DWORD start = GetTickCount();
    while (std::any_of(std::begin(listed), std::end(listed), Exists) && GetTickCount() - start < 60000) Sleep(100);
    for (const String& path : listed) EXPECT_FALSE(Exists(path)) << path;
    EXPECT_FALSE(Exists(mark));
    // The folder itself and what was not listed stay.
    for (const String& path : {logName, unlistedCafe, unlistedOmega, sameNameBelow}) EXPECT_TRUE(Exists(path)) << path;
    std::cout << "removed after " << GetTickCount() - start << " ms\n";
}

TEST(SelfDeleteRoutines, TheScriptLeavesAFolderItStartedInForItsParentOnAnotherDrive) {
    const TempFolder folder;
    const String tree = folder / L"tree";
    std::filesystem::create_directories((tree + L"\\inner").str());
    WriteFileBytes(tree + L"\\inner\\x.txt", AsciiBytes("x"));
    // The tree by its path on Wine's root drive, while the interpreter starts in it by its usual
    // path: "cd" without "/d" would change only the other drive's current folder and stay in it.
    const String elsewhere = OnRootDrive(tree);
    if (elsewhere.IsEmpty()) GTEST_SKIP() << "no second drive name for " << tree;
    ASSERT_TRUE(Exists(elsewhere + L"\\inner\\x.txt")) << elsewhere;
    const String script = folder / L"selfbat.bat";
    TStringList files, folders;
    folders.Add(elsewhere);
    ASSERT_TRUE(WriteSelfDeleteScript(files, folders, script, 3));

    const String before = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(tree + L"\\inner"));
    TProcessHandle process;
    const unsigned long error = StartHiddenProcess(L"cmd.exe /c \"" + script + L"\"", &process);
    SetCurrentDir(before);
    ASSERT_EQ(error, 0u);
    ASSERT_EQ(WaitForSingleObject(process.get(), 60000), WAIT_OBJECT_0);

    EXPECT_FALSE(Exists(tree));
    EXPECT_FALSE(Exists(script));
}

TEST(SelfDeleteRoutines, TheWaitGivesUpOnAFileThatNeverGoes) {
    const TempFolder folder;
    const String locked = folder / L"locked.dll";
    const String loose = folder / L"loose.txt";
    const String tree = folder / L"tree";
    WriteFileBytes(locked, AsciiBytes("in use"));
    WriteFileBytes(loose, AsciiBytes("x"));
    std::filesystem::create_directories(tree.str());
    // Held open without delete sharing for the whole run, as a running program holds its files.
    const TFileHandle holder(
        CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(holder);
    const String script = folder / L"selfbat.bat";
    TStringList files, folders;
    Fill(files, {locked.c_str(), loose.c_str()});
    folders.Add(tree);
    ASSERT_TRUE(WriteSelfDeleteScript(files, folders, script, 3));

    TProcessHandle process;
    ASSERT_EQ(StartHiddenProcess(L"cmd.exe /c \"" + script + L"\"", &process), 0u);
    const DWORD start = GetTickCount();
    ASSERT_EQ(WaitForSingleObject(process.get(), 60000), WAIT_OBJECT_0) << "the script did not give up";
    std::cout << "gave up after " << GetTickCount() - start << " ms\n";

    EXPECT_TRUE(Exists(locked));
    EXPECT_FALSE(Exists(loose));
    EXPECT_FALSE(Exists(tree));
    EXPECT_FALSE(Exists(script));
}
