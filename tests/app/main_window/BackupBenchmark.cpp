// Times "Bac&kup paths BPLs" on 10,000 package values in nested subkeys beside Wine's (or
// Windows') `reg export` of the same keys, in one run; run by hand, not by ctest:
//
//     wine build/tests/app/backup_bench.exe [rounds [keep]]
//
// It works in a folder of its own under %TEMP% and removes the IDE's keys it seeded.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/TAppSettings.h"
#include "app/main_window/TForm1.h"
#include "fmx/Forms.h"
#include "rtl/Environment.h"
#include "rtl/UniqueHandle.h"
#include "rtl/FileSystem.h"

namespace {

// PackageKey is built from this string while the program starts, so this line must stay above it.
const std::wstring IdeKey = L"Software\\Embarcadero\\BDS\\37.0";
const std::wstring PackageKey = IdeKey + L"\\Known IDE Packages";
// 20 groups of 5 subkeys with 100 values each make the 10,000 values; the key count printed at the
// end is 100 + 20 + 1 = 121, since it takes in the group keys and the package key itself.
constexpr int Groups = 20;
constexpr int SubKeys = 5;
constexpr int ValuesPerKey = 100;

void Seed() {
    HKEY empty = nullptr;
    // This key gets no values, because exporting it later measures what starting reg.exe costs.
    RegCreateKeyExW(HKEY_CURRENT_USER, (IdeKey + L"\\Known Packages").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &empty, nullptr);
    RegCloseKey(empty);
    int number = 0;
    for (int g = 0; g < Groups; ++g) {
        for (int s = 0; s < SubKeys; ++s) {
            // One call creates the whole path, so the group keys come into being on the way and
            // hold no values of their own.
            const std::wstring key = PackageKey + L"\\Group" + std::to_wstring(g) + L"\\Sub" + std::to_wstring(s);
            HKEY opened = nullptr;
            RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &opened, nullptr);
            // The number runs on across all keys, so every name is unique: group 1, subkey 2,
            // value 3 gives 500 + 200 + 3, that is Package00703.bpl.
            for (int v = 0; v < ValuesPerKey; ++v, ++number) {
                // Names in order, so that Windows and Wine list them alike.
                wchar_t name[128];
                swprintf(name, 128, L"$(BDS)\\bin\\Package%05d.bpl", number);
                const std::wstring data = L"Embarcadero package number " + std::to_wstring(number) + L" \"x\"";
                // Each tenth value is an expandable string, 1,000 in all, because a .reg file
                // holds that type as hex bytes and not as quoted text. The size is in bytes and
                // counts the closing null.
                RegSetValueExW(opened, name, 0, v % 10 == 0 ? REG_EXPAND_SZ : REG_SZ,
                               reinterpret_cast<const BYTE*>(data.c_str()),
                               static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
            }
            RegCloseKey(opened);
        }
    }
}

double Milliseconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// Runs the command line and waits for it; its time in milliseconds.
double TimeProcess(std::wstring command) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const auto start = std::chrono::steady_clock::now();
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "could not start %ls\n", command.c_str());
        return -1;
    }
    TProcessHandle processHandle(process.hProcess);
    TProcessHandle threadHandle(process.hThread);
    WaitForSingleObject(processHandle.get(), INFINITE);
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

// Sorts its own copy, so the caller's list keeps its order. The list must not be empty; with an
// even count the upper middle is taken, so four times give the third smallest.
double Median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // Text that is no number reads as 0 and is raised to 1, so each list of times has at least one
    // entry for Median.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::filesystem::path folder = std::filesystem::path(GetEnvVar(L"TEMP").str()) / L"corvanta_bench";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder / L"local");
    // The environment and the current folder are set before the settings and the window exist, so
    // both start out in the benchmark's folder.
    SetEnvVar(L"LOCALAPPDATA", String((folder / L"local").wstring()));
    SetCurrentDir(String(folder.wstring()));

    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Embarcadero");
    Seed();
    TAppSettings settings(L"Corvanta", L"1.0", L"bench.ini", L"bench.chm");
    AppSettings = &settings;
    // The completion message is answered at once.
    Application->SetModalHook([](TForm& form) { form.Close(); });
    std::unique_ptr<TForm1> form = NewForm<TForm1>(nullptr);

    const std::wstring regFile = (folder / L"reg-export.reg").wstring();
    std::vector<double> ours, reg, regStart;
    // The three measurements alternate within each round, so a slow spell of the machine touches
    // all of them and not just one.
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        form->btnBackupBPLs->Click();
        ours.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
        // Without /y the second round would stop to ask whether to overwrite the file of the
        // first.
        reg.push_back(TimeProcess(L"reg.exe export \"HKCU\\" + PackageKey + L"\" \"" + regFile + L"\" /y"));
        // The same program on a key without values: what starting it costs.
        regStart.push_back(TimeProcess(L"reg.exe export \"HKCU\\" + IdeKey + L"\\Known Packages\" \"" + regFile +
                                       L"2\" /y"));
    }
    const double oursMedian = Median(ours), regMedian = Median(reg), startMedian = Median(regStart);
    std::printf("values: %d in %d keys, rounds: %d (medians)\n", Groups * SubKeys * ValuesPerKey,
                Groups * SubKeys + Groups + 1, rounds);
    std::printf("Backup paths BPLs: %8.1f ms, BPLs.reg %ju bytes\n", oursMedian,
                static_cast<uintmax_t>(std::filesystem::file_size(folder / L"BPLs.reg")));
    std::printf("reg export:        %8.1f ms, %ju bytes\n", regMedian,
                static_cast<uintmax_t>(std::filesystem::file_size(regFile)));
    std::printf("reg export, empty key (start-up): %8.1f ms\n", startMedian);
    // The divisor is kept at 1 ms or more. With medians of 50, 120 and 20 ms the line shows 0.42
    // and 0.50.
    std::printf("ratio: %.2f (%.2f against reg export without its start-up)\n", oursMedian / regMedian,
                oursMedian / std::max(1.0, regMedian - startMedian));

    // The window goes first, while AppSettings still points to the local settings object.
    form.reset();
    AppSettings = nullptr;
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Embarcadero");
    // Windows does not remove a folder that is a process's current one, so the program steps out
    // of it first.
    SetCurrentDir(String(folder.parent_path().wstring()));
    if (argc < 3) std::filesystem::remove_all(folder, ignored);  // a second argument keeps both files
    return 0;
}
