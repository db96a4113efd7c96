// Times the package window's "Known Packages" with 5,000 and 10,000 values (or the counts given
// as arguments), the window shown natively: the listing beside Wine's (or Windows') own
// `reg query /s` of the same key, and "Check all", "Uncheck all", the popup menu's four check
// actions and the deletion of every ticked value, each beside the listing in the same run.
// Each time runs from the command to the end of the messages it left (the redraw included).
// Run by hand under Wine, not by ctest: it rewrites HKCU\Software\Embarcadero.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "app/package_window/TForm2.h"
#include "fmx/Forms.h"
#include "fmx/TButton.h"
#include "fmx/win32/Win32Platform.h"
#include "lib/TreeViewRoutines.h"
#include "rtl/UniqueHandle.h"
#include "rtl/Registry.h"
#include "rtl/ScopeExit.h"
#include "rtl/TStrings.h"

namespace {

const String PackagesKey = L"Software\\Embarcadero\\BDS\\37.0\\Known Packages";

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The command and the messages it left behind, as long as the user waits for the window.
double Freeze(const std::function<void()>& command) {
    return Milliseconds([&] {
        command();
        TWin32Platform::ProcessMessages();
    });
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

int StoredValueCount() {
    TRegistry registry;
    if (!registry.OpenKey(PackagesKey, false)) return 0;
    TStringList names;
    registry.GetValueNames(names);
    return names.Count();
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

int CheckedCount(TTreeView& tree) {
    int checked = 0;
    TreeForEach(tree, [&](TTreeViewItem* item) { checked += item->IsChecked() ? 1 : 0; });
    return checked;
}

void SelectEvery(TTreeView& tree, bool selected) {
    const TUpdateScope update(tree);
    TreeForEach(tree, [&](TTreeViewItem* item) { item->SetIsSelected(selected); });
}

// Answers the deletion's confirmation with the button.
TApplication::TModalHook Answer(const String& text) {
    return [text](TForm& box) {
        for (int i = 0; i < box.ComponentCount(); ++i) {
            auto* button = dynamic_cast<TButton*>(box.Components(i));
            if (button && button->Text() == text) {
                button->Click();
                return;
            }
        }
        box.Close();
        throw Exception(L"no \"" + text + L"\" in the confirmation");
    };
}

void Print(int count, const char* what, double time, double listing, TTreeView& tree) {
    std::printf("%5d values: %-30s %9.1f ms, %5.2f x the listing (%d ticked after)\n", count, what, time,
                time / listing, CheckedCount(tree));
    std::fflush(stdout);
}

// Times the command and prints it beside the listing, with the ticks it left.
void Report(int count, const char* what, const std::function<void()>& command, double listing, TTreeView& tree) {
    Print(count, what, Freeze(command), listing, tree);
}

void Run(int count) {
    Seed(count);
    auto form = NewForm<TForm2>(nullptr, L"37.0");
    form->Show();
    TWin32Platform::ProcessMessages();
    TkrTreeView& tree = *form->Tree();
    const double listing = Median3([&] { return Freeze([&] { form->btnKnownPackages->Click(); }); });
    const int listed = TreeItemCount(tree);
    const double regQuery = Median3(RegQueryMilliseconds);
    // The same listing without a native window, and the registry reads alone.
    auto hidden = NewForm<TForm2>(nullptr, L"37.0");
    const double model = Median3([&] { return Milliseconds([&] { hidden->btnKnownPackages->Click(); }); });
    const double modelCheck = Milliseconds([&] { hidden->btnCheckAll->Click(); });
    hidden.reset();
    const double reads = Median3(RegistryReadMilliseconds);
    std::printf("%5d values: listing without a window %8.1f ms, registry reads alone %8.1f ms, check all without a "
                "window %8.1f ms\n", count, model, reads, modelCheck);
    std::printf("%5d values: listing %8.1f ms (%d items), reg query /s %8.1f ms, ratio %.2f\n", count, listing,
                listed, regQuery, listing / regQuery);
    std::fflush(stdout);

    Report(count, "Check all", [&] { form->btnCheckAll->Click(); }, listing, tree);
    Report(count, "Uncheck all", [&] { form->btnUnCheckAll->Click(); }, listing, tree);
    // The popup's passes by selection: every item selected, then none.
    SelectEvery(tree, true);
    TWin32Platform::ProcessMessages();
    Report(count, "Check all selected items", [&] { form->Checkallselected1->Click(); }, listing, tree);
    Report(count, "Uncheck all seleted items", [&] { form->Uncheckaseleted1->Click(); }, listing, tree);
    SelectEvery(tree, false);
    TWin32Platform::ProcessMessages();
    Report(count, "Check all unselected items", [&] { form->Checktogleselected1->Click(); }, listing, tree);
    Report(count, "Uncheck all unselected items", [&] { form->Uncheckallunselecteditems1->Click(); }, listing,
           tree);
    Report(count, "Check all (popup)", [&] { form->Checkall1->Click(); }, listing, tree);

    // The confirmation box alone, answered "&No", is taken off the deletion: under Wine without a
    // window manager its closing waits 2 s for the X server, whatever the count.
    Application->SetModalHook(Answer(L"&No"));
    const double confirmation = Freeze([&] { form->btnDelete->Click(); });
    Application->SetModalHook(Answer(L"&Yes"));
    const double deletion = Freeze([&] { form->btnDelete->Click(); });
    Application->SetModalHook(nullptr);
    std::printf("%5d values: \"&Delete\" %9.1f ms, of which the confirmation (answered No alone) %9.1f ms\n", count,
                deletion, confirmation);
    Print(count, "Delete, without the confirmation", deletion - confirmation, listing, tree);
    std::printf("%5d values: after the deletion %d items, %d values stored, %d log lines\n", count,
                TreeItemCount(tree), StoredValueCount(), form->Memo1->Lines().Count());
    std::fflush(stdout);

    // What the deletion asks of the registry alone: every value deleted from the one open key.
    Seed(count);
    const double deletes = Milliseconds([] {
        TRegistry registry(KEY_ALL_ACCESS);
        registry.OpenKey(PackagesKey, false);
        TStringList names;
        registry.GetValueNames(names);
        for (int i = 0; i < names.Count(); ++i) registry.DeleteValue(names.Get(i));
    });
    std::printf("%5d values: registry deletes alone %8.1f ms\n", count, deletes);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        TWin32Platform platform;
        std::vector<int> counts;
        for (int i = 1; i < argc; ++i) counts.push_back(std::atoi(argv[i]));
        if (counts.empty()) counts = {5000, 10000};
        for (int count : counts) Run(count);
        TRegistry().DeleteKey(L"Software\\Embarcadero");
    } catch (const Exception& error) {
        std::printf("failed: %s\n", error.Message().ToUtf8().c_str());
        return 1;
    }
    return 0;
}
