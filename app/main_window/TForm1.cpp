#include "app/main_window/TForm1.h"

#include "app/TAppSettings.h"
#include "app/ide/IdeKeys.h"
#include "lib/FileNameRoutines.h"
#include "lib/ShellRoutines.h"
#include "lib/TLwRegistryFile.h"
#include "lib/TLwTypedList.h"
#include "rtl/CommandLine.h"
#include "rtl/FileSystem.h"
#include "rtl/IniFiles.h"
#include "rtl/Registry.h"
#include "rtl/ScopeExit.h"

FMX_PUBLISHED(TForm1) { return {}; }

namespace {

const wchar_t* const VersionSection = L"config";
const wchar_t* const VersionKey = L"RadStudioVersion";
const wchar_t* const DefaultVersion = L"37.0";

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
    LoadLayoutResource(L"TFORM1");
    FRows = std::make_unique<TLwList>();
    FPackageKeys = std::make_unique<TLwStringList>();
    // Two extensions go: my.paths.exe reads my.ini.
    FIniFileName = FileNameWithoutExt(FileNameWithoutExt(ParamStr(0))) + L".ini";
    FBplsRegFileName = L"BPLs.reg";
    FBackupRegFileName = L"Backup.reg";
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(TObject*) {
    SetHeight(Height() + 20);
    SetCaption(AppSettings->GetName() + L" v" + AppSettings->GetVersion());
    pMemo->Lines().Clear();

    const String versionIniPath = GetCurrentDir() + L"\\" + FIniFileName;
    {
        TIniFile versionIni(versionIniPath);
        FRadStudioVersion = versionIni.ReadString(VersionSection, VersionKey, DefaultVersion);
        edtRadStudioVersion->SetText(FRadStudioVersion);
        if (!FileExists(versionIniPath)) versionIni.WriteString(VersionSection, VersionKey, DefaultVersion);
    }

    const String versionKey = IdeKeys::VersionKey(edtRadStudioVersion->Text());
    // Each row's controls, in the row order of the IDE's path values.
    struct TRowControls {
        TkrEditSeparatedBy* Edit;
        TkrCheckBox* CheckBox;
    };
    const TRowControls rows[IdeKeys::PathRowCount] = {
        {edtDelphiSearchPathWin32, cboxDelphiSearchPathWin32},
        {edtDelphiSearchPathWin64, cboxDelphiSearchPathWin64},
        {edtDelphiSearchPathWin64x, cboxDelphiSearchPathWin64x},
        {edtCppIncludeWin32, cboxCppIncludeWin32},
        {edtCppLibraryWin32, cboxCppLibraryWin32},
        {edtCppIncludeWin64, cboxCppIncludeWin64},
        {edtCppLibraryWin64, cboxCppLibraryWin64},
        {edtCppIncludeWin64x, cboxCppIncludeWin64x},
        {edtCppLibraryWin64x, cboxCppLibraryWin64x},
    };
    for (int i = 0; i < IdeKeys::PathRowCount; ++i) {
        const IdeKeys::stPathRowKey& key = IdeKeys::PathRows[i];
        FBindings.push_back(std::make_unique<stPathBinding>(versionKey + key.KeySuffix, key.ValueName,
                                                            key.PlatformName, rows[i].CheckBox));
        rows[i].Edit->SetData(FBindings.back().get());
    }
    for (const TRowControls& row : rows) FRows->Add(row.Edit);

    for (const wchar_t* packageKey : IdeKeys::BackupPackageKeys) FPackageKeys->Add(versionKey + packageKey);

    LoadPathsFromRegistry();
}

TkrEditSeparatedBy* TForm1::RowEdit(int index) const {
    return FRows ? TLwTypedList<TkrEditSeparatedBy>(*FRows).ItemByPos(index) : nullptr;
}

stPathBinding& TForm1::BindingOf(const TkrEditSeparatedBy& rowEdit) {
    return *static_cast<stPathBinding*>(rowEdit.GetData());
}

int TForm1::LoadPathsFromRegistry() {
    TRegistry registry(RegistryReadAccess);
    registry.SetRootKey(RootKeyCurrentUser);
    // Writing a loaded text back would store it as a plain string cut at its first NUL: an
    // expandable string would change type, and C:\a<NUL>C:\b would become C:\a.
    FLoadingRows = true;
    const auto loaded = ScopeExit([this] { FLoadingRows = false; });
    for (int i = 0; i < FRows->Count(); ++i) {
        TkrEditSeparatedBy* edit = RowEdit(i);
        const stPathBinding& binding = BindingOf(*edit);
        if (!registry.OpenKey(binding.KeyPath, false)) continue;
        if (registry.ValueExists(binding.ValueName)) edit->SetText(registry.ReadString(binding.ValueName));
        registry.CloseKey();
    }
    return 0;
}

int TForm1::WritePathToRegistry(TkrEditSeparatedBy* rowEdit) {
    // A row has its binding from FormCreate on; a change before that has nowhere to go, and
    // the load's own changes are no changes of the value.
    if (!rowEdit->GetData() || FLoadingRows) return 0;
    TRegistry registry(RegistryAllAccess);
    registry.SetRootKey(RootKeyCurrentUser);
    auto registryFile = std::make_unique<TLwRegistryFile>(&registry);
    const stPathBinding& binding = BindingOf(*rowEdit);
    // A key that can be neither opened nor created (-1) leaves the value as it was; the user is
    // told, and the row keeps its text to be copied or tried again.
    if (registryFile->WriteStringValue(binding.KeyPath, binding.ValueName, rowEdit->Text()) != 0) {
        ShowMsg(L"The registry value \"" + binding.ValueName + L"\" of HKEY_CURRENT_USER\\" + binding.KeyPath +
                L" could not be written: " + registry.LastErrorMsg());
    }
    registryFile->Release();
    return 0;
}

void TForm1::FormClose(TObject*, TCloseAction&) {
    ConfirmFocusedTyping();
    if (!FRows) return;
    FRows->Clear();
    FRows.reset();
}

void TForm1::ConfirmFocusedTyping() {
    if (auto* edit = dynamic_cast<TEdit*>(Focused())) edit->ConfirmTyping();
}

void TForm1::edtDelphiSearchPathWin32Change(TObject*) { WritePathToRegistry(edtDelphiSearchPathWin32); }
void TForm1::edtDelphiSearchPathWin64Change(TObject*) { WritePathToRegistry(edtDelphiSearchPathWin64); }
void TForm1::edtDelphiSearchPathWin64xChange(TObject*) { WritePathToRegistry(edtDelphiSearchPathWin64x); }
void TForm1::edtCppIncludeWin32Change(TObject*) { WritePathToRegistry(edtCppIncludeWin32); }
void TForm1::edtCppLibraryWin32Change(TObject*) { WritePathToRegistry(edtCppLibraryWin32); }
void TForm1::edtCppIncludeWin64Change(TObject*) { WritePathToRegistry(edtCppIncludeWin64); }
void TForm1::edtCppLibraryWin64Change(TObject*) { WritePathToRegistry(edtCppLibraryWin64); }
void TForm1::edtCppIncludeWin64xChange(TObject*) { WritePathToRegistry(edtCppIncludeWin64x); }
void TForm1::edtCppLibraryWin64xChange(TObject*) { WritePathToRegistry(edtCppLibraryWin64x); }
