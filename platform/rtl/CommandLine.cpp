/*
 * Asks Windows for the executable's path or the split command line anew on each call and keeps
 * nothing in between.
 */
#include "CommandLine.h"

#include <windows.h>
#include <shellapi.h>

#include "UniqueHandle.h"

namespace {
using ArgumentList = TLocalMemory<wchar_t*>;

ArgumentList SplitCommandLine(int& count) {
    count = 0;
    ArgumentList arguments(CommandLineToArgvW(GetCommandLineW(), &count));
    if (!arguments) count = 0;
    return arguments;
}

String ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return String();
        // A cut name fills the whole buffer, so only a shorter length proves that it fitted;
        // otherwise the buffer grows from 260 to 520, 1040 and so on.
        if (length < path.size()) {
            path.resize(length);
            return String(std::move(path));
        }
        path.resize(path.size() * 2);  // the name was cut to fit
    }
}
}  // namespace

String ParamStr(int index) {
    if (index == 0) return ExecutablePath();
    int count = 0;
    const ArgumentList arguments = SplitCommandLine(count);
    if (index < 0 || index >= count) return String();
    return String(arguments.get()[index]);
}

int ParamCount() {
    int count = 0;
    const ArgumentList arguments = SplitCommandLine(count);
    // The first entry is the program itself: three entries mean two parameters.
    return count > 0 ? count - 1 : 0;
}
