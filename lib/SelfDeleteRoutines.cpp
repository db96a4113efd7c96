#include "lib/SelfDeleteRoutines.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "rtl/CommandLine.h"
#include "rtl/Encoding.h"
#include "rtl/Exception.h"
#include "rtl/FileNames.h"
#include "rtl/Path.h"
#include "rtl/Process.h"
#include "rtl/TStrings.h"

namespace {

const wchar_t* const PassCounter = L"selfbat_passes";

// A character that would end the quoted text, start a new line or command, or is invisible.
bool IsRefusedCharacter(wchar_t c) { return c == L'"' || c < 32 || c == 127; }

// The text in double quotes, as the interpreter reading the code page must see it; false when
// it cannot stand for itself there.
bool Quoted(const String& text, unsigned codePage, String& quoted) {
    for (wchar_t c : text.str()) {
        if (IsRefusedCharacter(c)) return false;
    }
    std::string bytes;
    if (!TryConvertToCodePage(text, codePage, bytes)) return false;
    quoted = L"\"" + text.Replace(L"%", L"%%") + L"\"";
    return true;
}

// "C:\x\data\" names the folder "C:\x\data": with its separator left on, the folder would be
// its own parent, and the interpreter, standing in it, could not remove it. A root keeps its own.
String WithoutTrailingSeparators(const String& folder) {
    std::wstring path = folder.str();
    while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
    return String(std::move(path));
}

// Builds the lines; false when an entry is refused. The path routine raises for a folder entry
// that is no valid path.
bool AddScriptLines(const TStrings& files, const TStrings& folders, const String& scriptPath, unsigned codePage,
                    TStrings& lines, int maxPasses) {
    lines.Add(L"@echo off");
    lines.Add(String(L"set /a ") + PassCounter + L"=0");
    lines.Add(L":wait");
    lines.Add(L"ping 127.0.0.1 -n 2 -w 500 > NUL");
    lines.Add(String(L"set /a ") + PassCounter + L"+=1");
    String quoted;
    for (int i = 0; i < files.Count(); ++i) {
        if (!Quoted(files[i], codePage, quoted)) return false;
        lines.Add(L"del /f /q " + quoted);
    }
    const String passesLeft = String(L"if %") + PassCounter + L"% LSS " + IntToStr(maxPasses);
    for (int i = 0; i < files.Count(); ++i) {
        if (!Quoted(files[i], codePage, quoted)) return false;
        lines.Add(L"if exist " + quoted + L" " + passesLeft + L" goto wait");
    }
    for (int i = 0; i < folders.Count(); ++i) {
        if (folders[i].IsEmpty()) continue;
        // Leaving for the parent (on its own drive too) lets the folder go when the interpreter
        // started inside it; the full path names the listed folder whatever the current one is.
        const String folder = WithoutTrailingSeparators(TPath::GetFullPath(folders[i]));
        String quotedParent;
        if (!Quoted(ExtractFileDir(folder), codePage, quotedParent) || !Quoted(folder, codePage, quoted)) return false;
        lines.Add(L"cd /d " + quotedParent);
        lines.Add(L"rmdir /s /q " + quoted);
    }
    if (!Quoted(scriptPath, codePage, quoted)) return false;
    lines.Add(L"del /f /q " + quoted);
    return true;
}

}  // namespace

// ExtractFilePath keeps the final backslash, also of a drive root (C:\ gives C:\selfbat.bat).
String SelfDeleteScriptPath() { return ExtractFilePath(ParamStr(0)) + L"selfbat.bat"; }

bool BuildSelfDeleteScript(const TStrings& files, const TStrings& folders, const String& scriptPath,
                           unsigned codePage, TStrings& lines, int maxPasses) {
    lines.Clear();
    bool built = false;
    try {
        built = AddScriptLines(files, folders, scriptPath, codePage, lines, maxPasses);
    } catch (const Exception&) {
        built = false;
    }
    if (!built) lines.Clear();
    return built;
}

bool WriteSelfDeleteScript(const TStrings& files, const TStrings& folders, const String& scriptPath,
                           int maxPasses) {
    const unsigned codePage = ConsoleCodePage();
    TStringList lines;
    if (!BuildSelfDeleteScript(files, folders, scriptPath, codePage, lines, maxPasses)) return false;
    // Every character of the lines has its exact form in the code page: the lines were built so.
    const std::unique_ptr<TEncoding> encoding = TEncoding::GetEncoding(codePage);
    lines.SaveToFile(scriptPath, encoding.get());
    return true;
}

int SelfDelete(const TStrings& files, const TStrings& folders) {
    const String scriptPath = SelfDeleteScriptPath();
    // The command line cannot quote "%" for the interpreter: such a folder is refused too.
    if (scriptPath.Pos(L"%") > 0) return 0;
    if (!WriteSelfDeleteScript(files, folders, scriptPath)) return 0;
    if (StartHiddenProcess(L"cmd.exe /c \"" + scriptPath + L"\"") != 0) return -1;
    // At once: no exit handler, static destructor or window of the program runs any more.
    std::_Exit(0);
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
