#include "lib/SelfDeleteRoutines.h"

#include <windows.h>

#include <string>

#include "rtl/CommandLine.h"
#include "rtl/Encoding.h"
#include "rtl/Exception.h"
#include "rtl/FileNames.h"
#include "rtl/Path.h"
#include "rtl/TStrings.h"
#include "rtl/UniqueHandle.h"

namespace {

const wchar_t* const PassCounter = L"selfbat_passes";

// A character that would end the quoted text, start a new line or command, or is invisible.
bool IsRefusedCharacter(wchar_t c) { return c == L'"' || c < 32 || c == 127; }

// The text in double quotes, as the interpreter must read it; false when it cannot stand
// for itself there.
bool Quoted(const String& text, String& quoted) {
    for (wchar_t c : text.str()) {
        if (IsRefusedCharacter(c)) return false;
    }
    std::string ansi;
    if (!TryConvertToAnsi(text, ansi)) return false;
    quoted = L"\"" + text.Replace(L"%", L"%%") + L"\"";
    return true;
}

// Builds the lines; false when an entry is refused. The path routine raises for a folder entry
// that is no valid path.
bool AddScriptLines(const TStrings& files, const TStrings& folders, const String& scriptPath, TStrings& lines,
                    int maxPasses) {
    lines.Add(L"@echo off");
    lines.Add(String(L"set /a ") + PassCounter + L"=0");
    lines.Add(L":wait");
    lines.Add(L"ping 127.0.0.1 -n 2 -w 500 > NUL");
    lines.Add(String(L"set /a ") + PassCounter + L"+=1");
    String quoted;
    for (int i = 0; i < files.Count(); ++i) {
        if (!Quoted(files[i], quoted)) return false;
        lines.Add(L"del /f /q " + quoted);
    }
    const String passesLeft = String(L"if %") + PassCounter + L"% LSS " + IntToStr(maxPasses);
    for (int i = 0; i < files.Count(); ++i) {
        if (!Quoted(files[i], quoted)) return false;
        lines.Add(L"if exist " + quoted + L" " + passesLeft + L" goto wait");
    }
    for (int i = 0; i < folders.Count(); ++i) {
        const String folder = folders[i];
        if (folder.IsEmpty()) continue;
        String quotedParent;
        if (!Quoted(TPath::GetDirectoryName(folder), quotedParent) || !Quoted(folder, quoted)) return false;
        lines.Add(L"cd " + quotedParent);
        lines.Add(L"rmdir /s /q " + quoted);
    }
    if (!Quoted(scriptPath, quoted)) return false;
    lines.Add(L"del /f /q " + quoted);
    return true;
}

// Starts "cmd.exe /c" on the script in a hidden window; false when it does not start.
bool StartHidden(const String& scriptPath) {
    std::wstring commandLine = L"cmd.exe /c \"" + scriptPath.str() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &started)) {
        return false;
    }
    const TProcessHandle process(started.hProcess);
    const TProcessHandle thread(started.hThread);
    return true;
}

}  // namespace

// ExtractFilePath keeps the final backslash, also of a drive root (C:\ gives C:\selfbat.bat).
String SelfDeleteScriptPath() { return ExtractFilePath(ParamStr(0)) + L"selfbat.bat"; }

bool BuildSelfDeleteScript(const TStrings& files, const TStrings& folders, const String& scriptPath, TStrings& lines,
                           int maxPasses) {
    lines.Clear();
    bool built = false;
    try {
        built = AddScriptLines(files, folders, scriptPath, lines, maxPasses);
    } catch (const Exception&) {
        built = false;
    }
    if (!built) lines.Clear();
    return built;
}

int SelfDelete(const TStrings& files, const TStrings& folders) {
    const String scriptPath = SelfDeleteScriptPath();
    // The command line cannot quote "%" for the interpreter: such a folder is refused too.
    if (scriptPath.Pos(L"%") > 0) return 0;
    TStringList lines;
    if (!BuildSelfDeleteScript(files, folders, scriptPath, lines)) return 0;
    lines.SaveToFile(scriptPath, TEncoding::ANSI());
    if (!StartHidden(scriptPath)) return -1;
    ExitProcess(0);
}

int SelfDeleteFiles(const TStrings& files) {
    const TStringList folders;
    return SelfDelete(files, folders);
}

int SelfDeleteFile(String path) {
    TStringList files;
    files.Add(path);
    const TStringList folders;
    return SelfDelete(files, folders);
}
