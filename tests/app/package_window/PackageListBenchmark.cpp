// Times one listing of the package window's "Known Packages" with 1,000 and 10,000 values, the
// window shown natively, beside Wine's (or Windows') own `reg query /s` of the same key in the
// same run. Run by hand under Wine, not by ctest: it rewrites HKCU\Software\Embarcadero.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/package_window/TForm2.h"
#include "fmx/win32/Win32Platform.h"
#include "lib/TreeViewRoutines.h"
#include "rtl/UniqueHandle.h"
#include "rtl/Registry.h"
#include "rtl/TStrings.h"

namespace {

const String PackagesKey = L"Software\\Embarcadero\\BDS\\37.0\\Known Packages";

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The median of three runs.
double Median3(const std::function<double()>& run) {
    std::vector<double> times{run(), run(), run()};
    std::sort(times.begin(), times.end());
    return times[1];
}

void Seed(int count) {
    TRegistry registry;
    registry.DeleteKey(L"Software\\Embarcadero");
    if (!registry.OpenKey(PackagesKey, true)) throw Exception(L"cannot create " + PackagesKey);
    for (int i = 0; i < count; ++i) {
        registry.WriteString(L"C:\\Program Files\\Components\\Bench\\bpl\\pkg" + IntToHex(i, 5) + L".bpl",
                             L"Benchmark package " + IntToStr(i));
    }
}

// `reg query HKCU\...\Known Packages /s`, its output thrown away, from start to exit.
double RegQueryMilliseconds() {
    String command = L"reg.exe query \"HKCU\\" + PackagesKey + L"\" /s";
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    TFileHandle output(CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output.get();
    startup.hStdError = output.get();
    PROCESS_INFORMATION process{};
    std::wstring line = command.str();
    return Milliseconds([&] {
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                            &process)) {
            throw Exception(L"CreateProcessW failed for " + command);
        }
        TFileHandle processHandle(process.hProcess);
        TFileHandle threadHandle(process.hThread);
        WaitForSingleObject(process.hProcess, INFINITE);
    });
}

// Only what the listing reads of the registry: the names, then each value as a string.
double RegistryReadMilliseconds() {
    return Milliseconds([] {
        TRegistry registry(KEY_ALL_ACCESS);
        registry.OpenKey(PackagesKey, false);
        TStringList names;
        registry.GetValueNames(names);
        for (int i = 0; i < names.Count(); ++i) registry.ReadString(names.Get(i));
    });
}

}  // namespace

int main() {
    try {
        TWin32Platform platform;
        for (int count : {1000, 10000}) {
            Seed(count);
            auto form = NewForm<TForm2>(nullptr, L"37.0");
            form->Show();
            TWin32Platform::ProcessMessages();
            int listed = 0;
            const double listing = Median3([&] {
                const double time = Milliseconds([&] { form->btnKnownPackages->Click(); });
                listed = TreeItemCount(*form->Tree());
                TWin32Platform::ProcessMessages();
                return time;
            });
            const double regQuery = Median3(RegQueryMilliseconds);
            // The same listing without a native window, and the registry reads alone.
            auto hidden = NewForm<TForm2>(nullptr, L"37.0");
            const double model = Median3([&] { return Milliseconds([&] { hidden->btnKnownPackages->Click(); }); });
            const double reads = Median3(RegistryReadMilliseconds);
            std::printf("%5d values: listing without a window %8.1f ms, registry reads alone %8.1f ms\n", count, model,
                        reads);
            std::printf("%5d values: listing %8.1f ms (%d items), reg query /s %8.1f ms, ratio %.2f\n", count, listing,
                        listed, regQuery, listing / regQuery);
            std::fflush(stdout);
        }
        TRegistry().DeleteKey(L"Software\\Embarcadero");
    } catch (const Exception& error) {
        std::printf("failed: %s\n", error.Message().ToUtf8().c_str());
        return 1;
    }
    return 0;
}
