#include "app/TForm1.h"

#include <windows.h>

#include "app/TAppSettings.h"
#include "lib/FileNameRoutines.h"
#include "lib/TLwRegistryFile.h"
#include "rtl/CommandLine.h"
#include "rtl/FileSystem.h"
#include "rtl/IniFiles.h"
#include "rtl/Registry.h"

FMX_PUBLISHED(TForm1) { return {}; }

namespace {

const wchar_t* const VersionSection = L"config";
const wchar_t* const VersionKey = L"RadStudioVersion";
const wchar_t* const DefaultVersion = L"37.0";
const wchar_t* const IdeKeyPrefix = L"Software\\Embarcadero\\BDS\\";

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
    BindLayout();
    LoadLayoutResource(L"TFORM1");
    FRows = std::make_unique<TLwList>();
    FPackageKeys = std::make_unique<TLwStringList>();
    // Two extensions go: my.paths.exe reads my.ini.
    FIniFileName = FileNameWithoutExt(FileNameWithoutExt(ParamStr(0))) + L".ini";
    FBplsRegFileName = L"BPLs.reg";
    FBackupRegFileName = L"Backup.reg";
}

TForm1::~TForm1() = default;

void TForm1::BindLayout() {
    BindField(L"lblDelphi", lblDelphi);
    BindField(L"lblDelphiSearchPathWin32", lblDelphiSearchPathWin32);
    BindField(L"lblDelphiSearchPathWin64", lblDelphiSearchPathWin64);
    BindField(L"lblDelphiSearchPathWin64x", lblDelphiSearchPathWin64x);
    BindField(L"lblCppIncludeWin32", lblCppIncludeWin32);
    BindField(L"lblCpp", lblCpp);
    BindField(L"lblCppLibraryWin32", lblCppLibraryWin32);
    BindField(L"lblCppIncludeWin64", lblCppIncludeWin64);
    BindField(L"lblCppLibraryWin64", lblCppLibraryWin64);
    BindField(L"lblCppIncludeWin64x", lblCppIncludeWin64x);
    BindField(L"lblCppLibraryWin64x", lblCppLibraryWin64x);
    BindField(L"lblRadStudioVersion", lblRadStudioVersion);
    BindField(L"lblPathsToAdd", lblPathsToAdd);

    BindField(L"edtDelphiSearchPathWin32", edtDelphiSearchPathWin32);
    BindField(L"edtDelphiSearchPathWin64", edtDelphiSearchPathWin64);
    BindField(L"edtDelphiSearchPathWin64x", edtDelphiSearchPathWin64x);
    BindField(L"edtCppIncludeWin32", edtCppIncludeWin32);
    BindField(L"edtCppLibraryWin32", edtCppLibraryWin32);
    BindField(L"edtCppIncludeWin64", edtCppIncludeWin64);
    BindField(L"edtCppLibraryWin64", edtCppLibraryWin64);
    BindField(L"edtCppIncludeWin64x", edtCppIncludeWin64x);
    BindField(L"edtCppLibraryWin64x", edtCppLibraryWin64x);
    BindField(L"edtRadStudioVersion", edtRadStudioVersion);

    BindField(L"cboxDelphiSearchPathWin32", cboxDelphiSearchPathWin32);
    BindField(L"cboxDelphiSearchPathWin64", cboxDelphiSearchPathWin64);
    BindField(L"cboxDelphiSearchPathWin64x", cboxDelphiSearchPathWin64x);
    BindField(L"cboxCppIncludeWin32", cboxCppIncludeWin32);
    BindField(L"cboxCppLibraryWin32", cboxCppLibraryWin32);
    BindField(L"cboxCppIncludeWin64", cboxCppIncludeWin64);
    BindField(L"cboxCppLibraryWin64", cboxCppLibraryWin64);
    BindField(L"cboxCppIncludeWin64x", cboxCppIncludeWin64x);
    BindField(L"cboxCppLibraryWin64x", cboxCppLibraryWin64x);

    BindField(L"btnAdd", btnAdd);
    BindField(L"btnClearMemo", btnClearMemo);
    BindField(L"pBtnExit", pBtnExit);
    BindField(L"btnUnCheckAll", btnUnCheckAll);
    BindField(L"btnCheckAll", btnCheckAll);
    BindField(L"btnBackup", btnBackup);
    BindField(L"btnBackupBPLs", btnBackupBPLs);
    BindField(L"Button1", Button1);
    BindField(L"btnWin32", btnWin32);
    BindField(L"btnWin64", btnWin64);
    BindField(L"btnWin64x", btnWin64x);
    BindField(L"btnBPLs", btnBPLs);
    BindField(L"btnExpandDelphiWin32", btnExpandDelphiWin32);
    BindField(L"btnExpandDelphiWin64", btnExpandDelphiWin64);
    BindField(L"btnExpandDelphiWin64x", btnExpandDelphiWin64x);
    BindField(L"btnExpandCppIncludeWin32", btnExpandCppIncludeWin32);
    BindField(L"btnExpandCppLibraryWin32", btnExpandCppLibraryWin32);
    BindField(L"btnExpandCppIncludeWin64", btnExpandCppIncludeWin64);
    BindField(L"btnExpandCppLibraryWin64", btnExpandCppLibraryWin64);
    BindField(L"btnExpandCppIncludeWin64x", btnExpandCppIncludeWin64x);
    BindField(L"btnExpandCppLibraryWin64x", btnExpandCppLibraryWin64x);

    BindField(L"pMemo", pMemo);
    BindField(L"pLinkLabel", pLinkLabel);
    BindField(L"pMainMenu", pMainMenu);
    BindField(L"Settings1", Settings1);
    BindField(L"Exit1", Exit1);
    BindField(L"Help2", Help2);
    BindField(L"Help1", Help1);
    BindField(L"N1", N1);
    BindField(L"About2", About2);
    BindField(L"pImageList", pImageList);
    BindField(L"ActionList", ActionList);
    BindField(L"actionHelp", actionHelp);
    BindField(L"actionAbout", actionAbout);
    BindField(L"actionExit", actionExit);
    BindField(L"actionClear", actionClear);

    BindHandler(L"FormCreate", &TForm1::FormCreate);
    BindHandler(L"FormClose", &TForm1::FormClose);
    BindHandler(L"edtDelphiSearchPathWin32Change", &TForm1::edtDelphiSearchPathWin32Change);
    BindHandler(L"edtDelphiSearchPathWin64Change", &TForm1::edtDelphiSearchPathWin64Change);
    BindHandler(L"edtDelphiSearchPathWin64xChange", &TForm1::edtDelphiSearchPathWin64xChange);
    BindHandler(L"edtCppIncludeWin32Change", &TForm1::edtCppIncludeWin32Change);
    BindHandler(L"edtCppLibraryWin32Change", &TForm1::edtCppLibraryWin32Change);
    BindHandler(L"edtCppIncludeWin64Change", &TForm1::edtCppIncludeWin64Change);
    BindHandler(L"edtCppLibraryWin64Change", &TForm1::edtCppLibraryWin64Change);
    BindHandler(L"edtCppIncludeWin64xChange", &TForm1::edtCppIncludeWin64xChange);
    BindHandler(L"edtCppLibraryWin64xChange", &TForm1::edtCppLibraryWin64xChange);
    BindHandler(L"btnAddClick", &TForm1::btnAddClick);
    BindHandler(L"btnCheckAllClick", &TForm1::btnCheckAllClick);
    BindHandler(L"btnUnCheckAllClick", &TForm1::btnUnCheckAllClick);
    BindHandler(L"btnWin32Click", &TForm1::btnWin32Click);
    BindHandler(L"btnWin64Click", &TForm1::btnWin64Click);
    BindHandler(L"btnWin64xClick", &TForm1::btnWin64xClick);
    BindHandler(L"actionClearExecute", &TForm1::actionClearExecute);
    BindHandler(L"actionExitExecute", &TForm1::actionExitExecute);
    BindHandler(L"btnClearMemoClick", &TForm1::btnClearMemoClick);
    BindHandler(L"btnExitClick", &TForm1::btnExitClick);
    BindHandler(L"btnExpandDelphiWin32Click", &TForm1::btnExpandDelphiWin32Click);
    BindHandler(L"btnExpandDelphiWin64Click", &TForm1::btnExpandDelphiWin64Click);
    BindHandler(L"btnExpandDelphiWin64xClick", &TForm1::btnExpandDelphiWin64xClick);
    BindHandler(L"btnExpandCppIncludeWin32Click", &TForm1::btnExpandCppIncludeWin32Click);
    BindHandler(L"btnExpandCppLibraryWin32Click", &TForm1::btnExpandCppLibraryWin32Click);
    BindHandler(L"btnExpandCppIncludeWin64Click", &TForm1::btnExpandCppIncludeWin64Click);
    BindHandler(L"btnExpandCppLibraryWin64Click", &TForm1::btnExpandCppLibraryWin64Click);
    BindHandler(L"btnExpandCppIncludeWin64xClick", &TForm1::btnExpandCppIncludeWin64xClick);
    BindHandler(L"btnExpandCppLibraryWin64xClick", &TForm1::btnExpandCppLibraryWin64xClick);
}

void TForm1::FormCreate(TObject*) {
    SetHeight(Height() + 20);
    // AppSettings must be set by now; CorvantaMain assigns it before it creates this form.
    SetCaption(AppSettings->GetName() + L" v" + AppSettings->GetVersion());
    pMemo->Lines().Clear();

    const String versionIniPath = GetCurrentDir() + L"\\" + FIniFileName;
    {
        TIniFile versionIni(versionIniPath);
        FRadStudioVersion = versionIni.ReadString(VersionSection, VersionKey, DefaultVersion);
        edtRadStudioVersion->SetText(FRadStudioVersion);
        // With no file, the read above has already supplied 37.0, and this write creates the file
        // with it. An existing file that lacks the key is left alone, and the default is used in
        // memory only.
        if (!FileExists(versionIniPath)) versionIni.WriteString(VersionSection, VersionKey, DefaultVersion);
    }

    const String version = edtRadStudioVersion->Text();
    const String delphi = IdeKeyPrefix + version + L"\\Library";
    const String cpp = IdeKeyPrefix + version + L"\\C++\\Paths";
    struct TRow {
        TkrEditSeparatedBy* Edit;
        String KeyPath;
        const wchar_t* ValueName;
        const wchar_t* PlatformName;
        TkrCheckBox* CheckBox;
    };
    // The order here becomes the row index in FRows. With version 37.0 the first row's key is
    // Software\Embarcadero\BDS\37.0\Library\Win32.
    const TRow rows[] = {
        {edtDelphiSearchPathWin32, delphi + L"\\Win32", L"Search Path", L"Win32", cboxDelphiSearchPathWin32},
        {edtDelphiSearchPathWin64, delphi + L"\\Win64", L"Search Path", L"Win64", cboxDelphiSearchPathWin64},
        // The Win64x row shares the Win64 key and value.
        {edtDelphiSearchPathWin64x, delphi + L"\\Win64", L"Search Path", L"Win64x", cboxDelphiSearchPathWin64x},
        {edtCppIncludeWin32, cpp + L"\\Win32", L"IncludePath", L"Win32", cboxCppIncludeWin32},
        {edtCppLibraryWin32, cpp + L"\\Win32", L"LibraryPath", L"Win32", cboxCppLibraryWin32},
        {edtCppIncludeWin64, cpp + L"\\Win64", L"IncludePath", L"Win64", cboxCppIncludeWin64},
        {edtCppLibraryWin64, cpp + L"\\Win64", L"LibraryPath", L"Win64", cboxCppLibraryWin64},
        {edtCppIncludeWin64x, cpp + L"\\Win64x", L"IncludePath", L"Win64x", cboxCppIncludeWin64x},
        {edtCppLibraryWin64x, cpp + L"\\Win64x", L"LibraryPath", L"Win64x", cboxCppLibraryWin64x},
    };
    for (const TRow& row : rows) {
        // Each binding is a heap object of its own, so the pointer given to the edit stays valid
        // when the vector grows.
        FBindings.push_back(std::make_unique<stPathBinding>(row.KeyPath, row.ValueName, row.PlatformName, row.CheckBox));
        row.Edit->SetData(FBindings.back().get());
    }
    for (const TRow& row : rows) FRows->Add(row.Edit);

    for (const wchar_t* packageKey : {L"\\Disabled Packages", L"\\Known IDE Packages", L"\\Known IDE Packages x64",
                                      L"\\Known Packages", L"\\Known Packages x64"}) {
        // Only the paths are stored; whether a key exists shows when a backup opens it.
        FPackageKeys->Add(IdeKeyPrefix + version + packageKey);
    }

    // This comes last because loading walks FRows, and the change events it fires write through
    // the bindings.
    LoadPathsFromRegistry();
}

TkrEditSeparatedBy* TForm1::RowEdit(int index) const {
    return static_cast<TkrEditSeparatedBy*>(FRows->ItemByPos(index));
}

stPathBinding& TForm1::BindingOf(const TkrEditSeparatedBy& rowEdit) {
    // The edit must already carry its binding; a null pointer would be dereferenced here.
    return *static_cast<stPathBinding*>(rowEdit.GetData());
}

int TForm1::LoadPathsFromRegistry() {
    // Reading is enough here: a write-back fired by SetText opens a registry object of its own.
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CURRENT_USER);
    for (int i = 0; i < FRows->Count(); ++i) {
        TkrEditSeparatedBy* edit = RowEdit(i);
        const stPathBinding& binding = BindingOf(*edit);
        // A row whose key does not open keeps the text it has, and so does one whose value is
        // missing.
        if (!registry.OpenKey(binding.KeyPath, false)) continue;
        // Setting a different text fires the row's change handler, which writes it back.
        if (registry.ValueExists(binding.ValueName)) edit->SetText(registry.ReadString(binding.ValueName));
        registry.CloseKey();
    }
    return 0;
}

int TForm1::WritePathToRegistry(TkrEditSeparatedBy* rowEdit) {
    // A row has its binding from FormCreate on; a change before that has nowhere to go.
    if (!rowEdit->GetData()) return 0;
    TRegistry registry(KEY_ALL_ACCESS);
    registry.SetRootKey(HKEY_CURRENT_USER);
    auto registryFile = std::make_unique<TLwRegistryFile>(&registry);
    const stPathBinding& binding = BindingOf(*rowEdit);
    // A key that can be neither opened nor created (-1) leaves the value as it was.
    registryFile->WriteStringValue(binding.KeyPath, binding.ValueName, rowEdit->Text());
    registryFile->Release();
    return 0;
}

void TForm1::FormClose(TObject*, TCloseAction&) {
    ConfirmFocusedTyping();
    // A repeated close finds FRows gone and stops here. RowEdit does not check for that, so code
    // that can run after a close has to test FRows first.
    if (!FRows) return;
    FRows->Clear();
    FRows.reset();
}

void TForm1::ConfirmFocusedTyping() {
    // The cast gives null both when nothing has the focus and when the focused control is not a
    // TEdit, so one test covers both.
    if (auto* edit = dynamic_cast<TEdit*>(Focused())) edit->ConfirmTyping();
}

void TForm1::edtDelphiSearchPathWin32Change(TObject*) { WritePathToRegistry(edtDelphiSearchPathWin32); }
// This handler and the next write the same registry value, so the row changed last decides what it
// holds, while the other edit keeps its own text.
void TForm1::edtDelphiSearchPathWin64Change(TObject*) { WritePathToRegistry(edtDelphiSearchPathWin64); }
void TForm1::edtDelphiSearchPathWin64xChange(TObject*) { WritePathToRegistry(edtDelphiSearchPathWin64x); }
void TForm1::edtCppIncludeWin32Change(TObject*) { WritePathToRegistry(edtCppIncludeWin32); }
void TForm1::edtCppLibraryWin32Change(TObject*) { WritePathToRegistry(edtCppLibraryWin32); }
void TForm1::edtCppIncludeWin64Change(TObject*) { WritePathToRegistry(edtCppIncludeWin64); }
void TForm1::edtCppLibraryWin64Change(TObject*) { WritePathToRegistry(edtCppLibraryWin64); }
void TForm1::edtCppIncludeWin64xChange(TObject*) { WritePathToRegistry(edtCppIncludeWin64x); }
void TForm1::edtCppLibraryWin64xChange(TObject*) { WritePathToRegistry(edtCppLibraryWin64x); }
