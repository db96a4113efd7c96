#include "app/package_window/TForm2.h"

#include <memory>
#include <optional>

#include "app/ide/IdeKeys.h"
#include "app/ide/TBdsEnvironment.h"
#include "app/package_window/stItem.h"
#include "lib/ShellRoutines.h"
#include "lib/TLwDialog.h"
#include "lib/TLwList.h"
#include "lib/TLwTypedList.h"
#include "lib/TreeViewRoutines.h"
#include "rtl/FileSystem.h"
#include "rtl/Registry.h"
#include "rtl/ScopeExit.h"
#include "rtl/TStrings.h"

FMX_PUBLISHED(TForm2) { return {}; }

namespace {

// The log trim: from this many lines on, the oldest go until the kept number remain.
constexpr int LogTrimAt = 101;
constexpr int LogKept = 51;

stItem* ItemData(const TTreeViewItem& item) { return dynamic_cast<stItem*>(item.TagObject()); }

// A file that an expanded path names and that does not exist; a path that still holds a
// reference is not known to be missing.
bool IsMissingFile(const String& file) { return file.Pos(L"$(") == 0 && !FileExists(file); }

void ShowAsMissing(TTreeViewItem& item) {
    item.SetStyledSettings(item.StyledSettings() - TStyledSettings{TStyledSetting::FontColor});
    item.TextSettings().SetFontColor(claRed);
}

}  // namespace

TForm2::TForm2(TComponent* owner, String radStudioVersion) : TForm(owner) {
    LoadLayoutResource(L"TFORM2");
    FRadStudioVersion = std::move(radStudioVersion);
    FTree = Add<TkrTreeView>();
    FTree->Position().SetX(pTreeViewTEMP->Position().X());
    FTree->Position().SetY(pTreeViewTEMP->Position().Y());
    FTree->SetHeight(pTreeViewTEMP->Height());
    FTree->SetWidth(pTreeViewTEMP->Width());
    FTree->SetPopupMenu(PopupMenu1);
    FTree->SetMultiSelect(true);
    // The placeholder's place in the tab order too: Tab reaches the tree after the first button.
    FTree->SetTabOrder(pTreeViewTEMP->TabOrder());
    delete pTreeViewTEMP;
    FTree->SetShowCheckboxes(true);
    FTree->OnChangeCheck = TNotifyEvent(this, &TForm2::CheckChildren);
}

TForm2::~TForm2() {
    if (FTree) TreeForEachTag(*FTree, &TForm2::ClearItemData);
}

void TForm2::FormCreate(TObject*) {
    Memo1->Lines().Clear();
    lblName->SetText(String());
}

void TForm2::btnKnownIDEPackagesClick(TObject*) { ListPackages(btnKnownIDEPackages, IdeKeys::KnownIdePackages, true); }
void TForm2::btnKnownIDEPackagesx64Click(TObject*) {
    ListPackages(btnKnownIDEPackagesx64, IdeKeys::KnownIdePackagesX64, true);
}
void TForm2::btnKnownPackagesClick(TObject*) { ListPackages(btnKnownPackages, IdeKeys::KnownPackages, false); }
void TForm2::btnKnownPackagesx64Click(TObject*) { ListPackages(btnKnownPackagesx64, IdeKeys::KnownPackagesX64, false); }
void TForm2::btnDisabledPackagesClick(TObject*) { ListPackages(btnDisabledPackages, IdeKeys::DisabledPackages, false); }
void TForm2::btnDisabledPackagesx64Click(TObject*) {
    ListPackages(btnDisabledPackagesx64, IdeKeys::DisabledPackagesX64, false);
}

void TForm2::ListPackages(const TkrButton* button, const String& keySuffix, bool withGroups) {
    lblName->SetText(button->Text());
    // Closed, and the table, registry object and names freed, also when a value that is not a
    // string stops the listing: the items added so far stay.
    const TUpdateScope update(*FTree);
    TreeForEachTag(*FTree, &TForm2::ClearItemData);
    FTree->Clear();
    auto environment = std::make_unique<TBdsEnvironment>(FRadStudioVersion);
    environment->LoadVariables();
    TRegistry registry(RegistryAllAccess);
    registry.SetRootKey(RootKeyCurrentUser);
    TStringList names;
    const String keyPath = IdeKeys::VersionKey(FRadStudioVersion) + keySuffix;
    if (registry.OpenKey(keyPath, false)) {
        registry.GetValueNames(names);
        AddPackageItems(registry, keyPath, names, *FTree, *environment);
        registry.CloseKey();
        if (withGroups) {
            for (const wchar_t* group : IdeKeys::PackageGroups) {
                const String groupPath = keyPath + L"\\" + group;
                if (!registry.OpenKey(groupPath, false)) continue;
                TTreeViewItem* groupItem = NewItem(group);
                FTree->AddObject(groupItem);
                names.Clear();
                registry.GetValueNames(names);
                AddPackageItems(registry, groupPath, names, *groupItem, *environment);
                registry.CloseKey();
                groupItem->Expand();
            }
        }
    }
    if (TreeItemCount(*FTree) > 0) FTree->SetSelected(FTree->Items(0));
    environment->Release();
}

void TForm2::AddPackageItems(TRegistry& registry, const String& keyPath, TStrings& names, TFmxObject& parent,
                             const TBdsEnvironment& environment) {
    for (int i = 0; i < names.Count(); ++i) {
        const String name = names.Get(i);
        const String file = environment.ExpandVariables(name);
        const String data = registry.ReadString(name);
        auto record = std::make_unique<stItem>(keyPath, name, data, file);
        TTreeViewItem* item = NewItem(name);
        if (IsMissingFile(file)) ShowAsMissing(*item);
        parent.AddObject(item);
        item->SetTagObject(record.release());
    }
}

TTreeViewItem* TForm2::NewItem(const String& text) {
    // Owned by the tree, not by the window as Add would make it: a listing's items are the
    // tree's own, and the window's component list stays the layout's.
    auto* item = new TTreeViewItem(FTree);
    item->SetText(text);
    return item;
}

void TForm2::CheckChildren(TObject* sender) {
    auto* item = dynamic_cast<TTreeViewItem*>(sender);
    if (!item) return;
    for (int i = 0; i < item->Count(); ++i) item->Items(i)->SetIsChecked(item->IsChecked());
}

void TForm2::ClearItemData(TObject* tagObject) {
    auto* data = dynamic_cast<stItem*>(tagObject);
    if (!data) return;
    data->Clear();
    delete data;
}

void TForm2::btnDeleteClick(TObject*) {
    if (!FTree->AnyChecked()) {
        ShowMsg(L"No exists values marked for delete.");
        return;
    }
    auto dialog = std::make_unique<TLwDialog>();
    const int answer = dialog->AskYesNo(L"Warning", L"\u00BFDelete the values checked?");
    dialog->Release();
    dialog.reset();
    if (answer != TYesNoAnswer::Yes) return;

    TRegistry registry(RegistryAllAccess);
    registry.SetRootKey(RootKeyCurrentUser);
    auto deletedList = std::make_unique<TLwList>();
    TLwTypedList<TTreeViewItem> deleted(*deletedList);
    DeleteTickedValues(registry, deleted);
    const TUpdateScope update(*FTree);
    for (int i = 0; i < deleted.Count(); ++i) {
        TTreeViewItem* item = deleted.ItemByPos(i);
        ClearItemData(item->TagObject());
        item->SetTagObject(nullptr);
        // Freeing an item takes it out of its parent (the tree or its group item).
        delete item;
    }
    deleted.Clear();
}

void TForm2::DeleteTickedValues(TRegistry& registry, TLwTypedList<TTreeViewItem>& deleted) {
    // The log shows its new lines once, when the walk is done.
    const TUpdateScope logUpdate(Memo1->Lines());
    FTree->ForEachItem([&](TTreeViewItem* item) {
        if (item->Count() > 0 || !item->IsChecked()) return;
        const stItem* data = ItemData(*item);
        if (!data) return;
        const std::optional<bool> result = DeleteItemValue(registry, *data);
        if (!result) return;
        if (*result) {
            deleted.Add(item);
            AppendLog(L"Key value deleted: " + data->ItemName + L".");
        } else {
            AppendLog(L"Error deleting the key value: " + data->ItemName + L".");
        }
    });
    registry.CloseKey();
}

std::optional<bool> TForm2::DeleteItemValue(TRegistry& registry, const stItem& data) {
    // The items of one key follow each other: their key stays open from one to the next, since
    // each open and close is a round to the registry server.
    const bool keptOpen = registry.CurrentKey() && registry.CurrentPath() == data.ItemKey;
    if (!keptOpen) {
        registry.CloseKey();
        if (!registry.OpenKey(data.ItemKey, false)) return std::nullopt;
    }
    if (registry.DeleteValue(data.ItemName)) return true;
    if (!keptOpen) return false;
    // The key kept open may have gone meanwhile: then, as when it does not open, the item is
    // passed over.
    registry.CloseKey();
    if (!registry.OpenKey(data.ItemKey, false)) return std::nullopt;
    return registry.DeleteValue(data.ItemName);
}

void TForm2::AppendLog(const String& line) {
    TStrings& lines = Memo1->Lines();
    lines.Add(line);
    // Inside the lines' update bracket OnChange waits for its end: the trim comes after each
    // line all the same, so that the log keeps the lines it would keep one change at a time.
    if (lines.UpdateCount() > 0) TrimLog(lines);
}

void TForm2::Memo1Change(TObject*) { TrimLog(Memo1->Lines()); }

void TForm2::TrimLog(TStrings& lines) {
    if (lines.Count() < LogTrimAt) return;
    // The newest lines stay: the one just appended is among them. One change for the whole trim.
    lines.BeginUpdate();
    while (lines.Count() > LogKept) lines.Delete(0);
    lines.EndUpdate();
}

void TForm2::btnCloseClick(TObject*) { Close(); }

void TForm2::actionCheckAllExecute(TObject*) { FTree->CheckAll(); }
void TForm2::actionUncheckAllExecute(TObject*) { FTree->UncheckAll(); }
void TForm2::actionCheckAllSelectedItemsExecute(TObject*) { TreeCheckSelected(*FTree); }
void TForm2::actionUncheckAllSeletedItemsExecute(TObject*) { TreeUncheckSelected(*FTree); }
void TForm2::actionCheckAllUnselectedItemsExecute(TObject*) { TreeCheckUnselected(*FTree); }
void TForm2::actionUncheckAllUnselectedItemsExecute(TObject*) { TreeUncheckUnselected(*FTree); }
void TForm2::actionClearLogExecute(TObject*) { Memo1->Lines().Clear(); }
