#include "fmx/win32/TreeViewWindow.h"

#include <vector>

namespace {

// Posted to the tree's own window after the user may have toggled a check box.
constexpr UINT WM_READ_CHECKS = WM_APP + 1;

// Wine's tree view works out its scroll bars again for every TVM_SETITEM or TVM_DELETEITEM of
// an item in an expanded branch, even with redraw off (a few ms each), where TVM_INSERTITEM
// with redraw off is cheap: one changed item costs about as much as inserting this many.
constexpr size_t SetItemCostInInserts = 100;

// The two formats hold red and blue in opposite order: 0xFF112233 becomes RGB(0x11, 0x22, 0x33),
// which is 0x00332211 as a COLORREF.
COLORREF ToColorRef(TAlphaColor color) {
    const std::uint32_t value = ColorValue(color);
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// Black is the framework's default text colour: it shows as the system's.
bool HasOwnColor(TAlphaColor color) { return color != claBlack && (ColorValue(color) >> 24) != 0; }

// State images count from 1, as 0 means no image: 1 is the empty box and 2 the ticked one. The
// index sits in bits 12 to 15, so a ticked box gives 0x2000.
UINT CheckState(bool checked) { return INDEXTOSTATEIMAGEMASK(checked ? 2 : 1); }

}  // namespace

TTreeViewWindow::TTreeViewWindow(TTreeView& treeView) : TNativeControl(treeView), FTreeView(treeView) {}

HWND TTreeViewWindow::CreateWindowIn(HWND host, const RECT& bounds) {
    return MakeWindow(WS_EX_CLIENTEDGE, WC_TREEVIEWW,
                      WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, host, bounds);
}

void TTreeViewWindow::ShowState() {
    FHandles.clear();
    FItems.clear();
    FShownSelected.clear();
    FChanged.clear();
    FStale = false;
    FCheckboxes = FTreeView.ShowCheckboxes();
    // Check boxes are turned on after creation, as the control asks.
    if (FCheckboxes) {
        SetWindowLongPtrW(Window(), GWL_STYLE, GetWindowLongPtrW(Window(), GWL_STYLE) | TVS_CHECKBOXES);
    }
    SyncAll();
}

// The parent is either an item or the tree view itself; the cast below relies on that, since it is
// not checked.
TTreeViewItem* TTreeViewWindow::ItemAt(const TFmxObject& parent, int index) {
    if (auto* item = dynamic_cast<const TTreeViewItem*>(&parent)) return item->Items(index);
    return static_cast<const TTreeView&>(parent).Items(index);
}

int TTreeViewWindow::ItemCount(const TFmxObject& parent) {
    if (auto* item = dynamic_cast<const TTreeViewItem*>(&parent)) return item->Count();
    return static_cast<const TTreeView&>(parent).Count();
}

HTREEITEM TTreeViewWindow::HandleOf(const TTreeViewItem& item) const {
    const auto found = FHandles.find(&item);
    return found == FHandles.end() ? nullptr : found->second;
}

TTreeViewItem* TTreeViewWindow::ItemOf(HTREEITEM handle) const {
    const auto found = FItems.find(handle);
    return found == FItems.end() ? nullptr : found->second;
}

// Outside a bracket each change of the item list is synced at once.
void TTreeViewWindow::ItemsChanged() {
    if (FTreeView.IsUpdating()) {
        FPending = true;
    } else {
        SyncAll();
    }
}

void TTreeViewWindow::SyncAll() {
    FPending = false;
    FChanged.clear();
    FUpdatingWindow = true;
    // Every native item left over from items that went in the bracket: one call for all of them.
    if (FItems.empty()) TreeView_DeleteAllItems(Window());
    SyncChildren(TVI_ROOT, FTreeView, false);
    FUpdatingWindow = false;
    ShowSelection();
}

// Makes the native children of `parent` those of the model, in order, reusing native items
// that already show the right model item. A native item that was just inserted has no children
// to look at; one inserted behind the last native child goes last (TVI_LAST), which spares the
// control a search for the item to insert after.
void TTreeViewWindow::SyncChildren(HTREEITEM parent, const TFmxObject& modelParent, bool fresh) {
    // `native` is the next native child not yet matched, `previous` the one placed last. For
    // native A, B, C and model A, C, B: A matches; C is not B, so the old C is deleted and a new
    // one inserted after A; then B matches where it stands.
    HTREEITEM native = fresh ? nullptr : TreeView_GetChild(Window(), parent);
    HTREEITEM previous = TVI_FIRST;
    const int count = ItemCount(modelParent);
    for (int i = 0; i < count; ++i) {
        TTreeViewItem& item = *ItemAt(modelParent, i);
        HTREEITEM handle = nullptr;
        bool inserted = false;
        if (native && ItemOf(native) == &item) {
            handle = native;
            native = TreeView_GetNextSibling(Window(), native);
            ShowItem(handle, item);
        } else {
            // Shown elsewhere (moved): that native item goes, with its children.
            if (HTREEITEM old = HandleOf(item)) {
                // Step past the item before it is deleted, or `native` would be a dead handle.
                if (old == native) native = TreeView_GetNextSibling(Window(), native);
                // The control reports the deletion of this item and of each one below it as
                // TVN_DELETEITEMW, and Reflected then takes them out of the maps. The children are
                // therefore inserted anew under the new item.
                TreeView_DeleteItem(Window(), old);
            }
            handle = Insert(parent, native ? previous : TVI_LAST, item);
            inserted = true;
        }
        // A reused item is visited even when the model item has no children, because native ones
        // may be left under it. A new item without children has nothing to do.
        if (item.Count() > 0 || !inserted) SyncChildren(handle, item, inserted);
        // Expanding comes after the children are in, as the control does not expand an item
        // without any.
        ShowExpanded(handle, item);
        previous = handle;
    }
    // What is left has no counterpart in the model at this level, including the native items that
    // Forget left behind.
    while (native) {
        HTREEITEM next = TreeView_GetNextSibling(Window(), native);
        TreeView_DeleteItem(Window(), native);
        native = next;
    }
}

HTREEITEM TTreeViewWindow::Insert(HTREEITEM parent, HTREEITEM after, TTreeViewItem& item) {
    // Text, check state and selection in the one message: each further message about an item
    // costs the control a search through all its items.
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
    insert.item.pszText = const_cast<wchar_t*>(item.Text().c_str());
    insert.item.lParam = reinterpret_cast<LPARAM>(&item);
    insert.item.stateMask = ShownStateMask();
    insert.item.state = ShownState(item);
    const auto handle = reinterpret_cast<HTREEITEM>(
        SendMessageW(Window(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    if (!handle) return nullptr;
    FHandles[&item] = handle;
    FItems[handle] = &item;
    if (item.IsSelected()) FShownSelected.insert(handle);
    return handle;
}

// Without check boxes the state image bits stay out of the mask, so they are neither compared nor
// written.
UINT TTreeViewWindow::ShownStateMask() const { return TVIS_SELECTED | (FCheckboxes ? TVIS_STATEIMAGEMASK : 0); }

// A selected item with a ticked box gives 0x2002: 0x0002 for the selection and 0x2000 for the box.
UINT TTreeViewWindow::ShownState(const TTreeViewItem& item) const {
    return (item.IsSelected() ? TVIS_SELECTED : 0) | (FCheckboxes ? CheckState(item.IsChecked()) : 0);
}

// Brings a native item that already exists up to the model's text, selection and check state, with
// at most one read and one write.
void TTreeViewWindow::ShowItem(HTREEITEM handle, const TTreeViewItem& item) {
    if (!handle) return;
    // Only what differs: setting a text makes the control measure it again.
    std::wstring text(static_cast<size_t>(item.Text().Length()) + 2, L'\0');
    TVITEMW now{};
    now.mask = TVIF_TEXT | TVIF_STATE;
    now.hItem = handle;
    now.stateMask = ShownStateMask();
    now.pszText = text.data();
    // One place is for the terminator and one shows that the native text is longer. For the model
    // text "A" and the native text "AB", a buffer of 3 reads "AB" and sees the difference; a
    // buffer of 2 would read "A" and miss it.
    now.cchTextMax = static_cast<int>(text.size());
    const bool read = SendMessageW(Window(), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&now)) != 0;
    TVITEMW shown{};
    shown.hItem = handle;
    if (!read || item.Text().view() != std::wstring_view(text.c_str())) {
        shown.mask |= TVIF_TEXT;
        shown.pszText = const_cast<wchar_t*>(item.Text().c_str());
    }
    // When the read failed nothing is known about the item, so both text and state are written.
    if (!read || (now.state & ShownStateMask()) != ShownState(item)) {
        shown.mask |= TVIF_STATE;
        shown.stateMask = ShownStateMask();
        shown.state = ShownState(item);
    }
    // Recorded even when nothing is written, because ShowSelection relies on this set to find
    // highlights that have to go.
    if (item.IsSelected()) {
        FShownSelected.insert(handle);
    } else {
        FShownSelected.erase(handle);
    }
    if (shown.mask) SendMessageW(Window(), TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&shown));
}

void TTreeViewWindow::ShowUpdate() {
    if (FStale || FChanged.size() * SetItemCostInInserts > FItems.size()) {
        Rebuild();
    } else if (FPending) {
        SyncAll();
    } else {
        ShowChangedItems();
    }
}

void TTreeViewWindow::Rebuild() {
    // The first item in view stays there, as far as the control can scroll.
    const TTreeViewItem* top = ItemOf(TreeView_GetFirstVisible(Window()));
    FStale = false;
    FHandles.clear();
    FItems.clear();
    FShownSelected.clear();
    SyncAll();
    if (HTREEITEM handle = top ? HandleOf(*top) : nullptr) {
        FUpdatingWindow = true;
        TreeView_SelectSetFirstVisible(Window(), handle);
        FUpdatingWindow = false;
    }
}

void TTreeViewWindow::ShowChangedItems() {
    if (FChanged.empty()) return;
    FUpdatingWindow = true;
    for (HTREEITEM handle : FChanged) {
        if (const TTreeViewItem* item = ItemOf(handle)) ShowItem(handle, *item);
    }
    FChanged.clear();
    FUpdatingWindow = false;
    ShowSelection();
}

void TTreeViewWindow::Forget(const TTreeViewItem& item) {
    if (HTREEITEM handle = HandleOf(item)) {
        FItems.erase(handle);
        FShownSelected.erase(handle);
        FChanged.erase(handle);
        FHandles.erase(&item);
    }
    for (int i = 0; i < item.Count(); ++i) Forget(*item.Items(i));
}

void TTreeViewWindow::ShowExpanded(HTREEITEM handle, const TTreeViewItem& item) {
    if (!handle || item.Count() == 0) return;
    const bool expanded = (TreeView_GetItemState(Window(), handle, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    if (expanded != item.IsExpanded()) TreeView_Expand(Window(), handle, item.IsExpanded() ? TVE_EXPAND : TVE_COLLAPSE);
}

// Makes the control's current item the model's selected one, then corrects the highlight of the
// others. The order matters: changing the current item takes the highlight off the previous one,
// which the model may still have selected.
void TTreeViewWindow::ShowSelection() {
    FUpdatingWindow = true;
    TTreeViewItem* selected = FTreeView.Selected();
    HTREEITEM handle = selected ? HandleOf(*selected) : nullptr;
    if (TreeView_GetSelection(Window()) != handle) TreeView_SelectItem(Window(), handle);
    // The other selected items of a multi-selection keep their highlight. The control itself
    // highlights only its current item, so only the items the model selects and those this
    // window highlighted are looked at.
    std::vector<HTREEITEM> candidates(FShownSelected.begin(), FShownSelected.end());
    for (const auto& [native, item] : FItems) {
        if (item->IsSelected() && !FShownSelected.count(native)) candidates.push_back(native);
    }
    for (HTREEITEM native : candidates) {
        const TTreeViewItem* item = ItemOf(native);
        if (!item) continue;
        const UINT state = item->IsSelected() ? TVIS_SELECTED : 0;
        if ((TreeView_GetItemState(Window(), native, TVIS_SELECTED) & TVIS_SELECTED) != state) {
            TreeView_SetItemState(Window(), native, state, TVIS_SELECTED);
        }
        if (state) {
            FShownSelected.insert(native);
        } else {
            FShownSelected.erase(native);
        }
    }
    FUpdatingWindow = false;
}

void TTreeViewWindow::ControlChanged(TChange change) {
    if (FTreeView.ShowCheckboxes() != FCheckboxes) {
        Recreate();
        return;
    }
    switch (change) {
        case TChange::Items: ItemsChanged(); break;
        case TChange::Selected:
            if (!FPending) ShowSelection();
            break;
        case TChange::UpdateEnd:
            ShowUpdate();
            TNativeControl::ControlChanged(change);
            break;
        default: TNativeControl::ControlChanged(change);
    }
}

void TTreeViewWindow::DescendantChanged(TFmxObject& object, TChange change) {
    const auto found = FHandles.find(&object);
    const HTREEITEM handle = found == FHandles.end() ? nullptr : found->second;
    switch (change) {
        case TChange::ChildRemoved:
            if (!handle) break;
            if (FTreeView.IsUpdating()) {
                // In a bracket the native item stays, unknown, until the sync at its end: the
                // control's own deletion redoes its layout every time, n * n for a whole list.
                Forget(static_cast<TTreeViewItem&>(object));
                FPending = true;
                FStale = true;
            } else {
                FUpdatingWindow = true;
                TreeView_DeleteItem(Window(), handle);
                FUpdatingWindow = false;
            }
            break;
        case TChange::ChildAdded:
        case TChange::Items: ItemsChanged(); break;
        case TChange::Text:
        case TChange::Checked:
        case TChange::Selected:
            if (!handle || FPending) break;
            if (FTreeView.IsUpdating()) {
                FChanged.insert(handle);
            } else {
                FUpdatingWindow = true;
                ShowItem(handle, static_cast<TTreeViewItem&>(object));
                FUpdatingWindow = false;
            }
            break;
        case TChange::Expanded:
            if (handle && !FPending) {
                FUpdatingWindow = true;
                ShowExpanded(handle, static_cast<TTreeViewItem&>(object));
                FUpdatingWindow = false;
            }
            break;
        case TChange::TextSettings:
            if (handle) {
                RECT area{};
                if (TreeView_GetItemRect(Window(), handle, &area, FALSE)) InvalidateRect(Window(), &area, TRUE);
            }
            break;
        default: break;
    }
}

// Compares every box with the model and passes on the differences, since the message that leads
// here does not say which box changed.
void TTreeViewWindow::ChecksFromWindow() {
    if (!FCheckboxes) return;
    // Collected first: OnChangeCheck handlers may change the tree.
    std::vector<std::pair<HTREEITEM, bool>> states;
    for (const auto& [native, item] : FItems) {
        // Bits 12 to 15 hold the image index: 0x2000 shifted by 12 is 2, a ticked box, and 0x1000
        // gives 1, an empty one.
        const bool checked = (TreeView_GetItemState(Window(), native, TVIS_STATEIMAGEMASK) >> 12) == 2;
        if (checked != item->IsChecked()) states.emplace_back(native, checked);
    }
    for (const auto& [native, checked] : states) {
        // Looked up again, because a handler run for an earlier item may have removed this one.
        if (TTreeViewItem* item = ItemOf(native)) item->SetIsChecked(checked);
    }
}

// Passes the user's choice of an item to the model. In a multi-selection tree a plain choice
// replaces the whole selection: with A and C selected, choosing B deselects both first.
void TTreeViewWindow::SelectionFromWindow(TTreeViewItem& item) {
    if (FTreeView.MultiSelect()) {
        std::vector<TTreeViewItem*> others;
        for (const auto& [native, shown] : FItems) {
            if (shown != &item && shown->IsSelected()) others.push_back(shown);
        }
        for (TTreeViewItem* other : others) {
            // HandleOf searches by address alone, so an item removed by a handler in the meantime
            // is skipped without being read.
            if (HandleOf(*other)) other->SetIsSelected(false);
        }
    }
    FTreeView.SetSelected(&item);
}

// Ctrl+click adds an item to the selection or takes it out. Only the label and the icon count;
// false for the expand button, the check box or empty space leaves the click to the usual
// handling.
bool TTreeViewWindow::ToggleSelectionAt(LPARAM position) {
    TVHITTESTINFO hit{};
    hit.pt = {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    TTreeViewItem* item = ItemOf(TreeView_HitTest(Window(), &hit));
    if (!item || !(hit.flags & (TVHT_ONITEMLABEL | TVHT_ONITEMICON))) return false;
    // The control does not get to see this click, so the focus it would have taken is set here.
    SetFocus(Window());
    item->SetIsSelected(!item->IsSelected());
    return true;
}

LRESULT TTreeViewWindow::CustomDraw(NMTVCUSTOMDRAW& draw) const {
    // The control sends the item stage only when it is asked for at the start of the paint.
    if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
    if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
    const TTreeViewItem* item = ItemOf(reinterpret_cast<HTREEITEM>(draw.nmcd.dwItemSpec));
    // Selected items keep the system's highlight colours, so that their text stays readable on the
    // highlight.
    if (!item || (draw.nmcd.uItemState & CDIS_SELECTED)) return CDRF_DODEFAULT;
    const TAlphaColor color = item->TextSettings().FontColor();
    if (HasOwnColor(color)) draw.clrText = ToColorRef(color);
    return CDRF_DODEFAULT;
}

bool TTreeViewWindow::Reflected(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
    if (message != WM_NOTIFY) return false;
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    switch (header->code) {
        case NM_CUSTOMDRAW: result = CustomDraw(*reinterpret_cast<NMTVCUSTOMDRAW*>(lParam)); return true;
        case TVN_DELETEITEMW: {
            const HTREEITEM handle = reinterpret_cast<NMTREEVIEWW*>(lParam)->itemOld.hItem;
            if (TTreeViewItem* item = ItemOf(handle)) FHandles.erase(item);
            FItems.erase(handle);
            FShownSelected.erase(handle);
            FChanged.erase(handle);
            result = 0;
            return true;
        }
        case NM_CLICK:
            // Any click may have been on a box; reading the states costs little.
            PostMessageW(Window(), WM_READ_CHECKS, 0, 0);
            result = 0;
            return true;
        case TVN_KEYDOWN:
            if (reinterpret_cast<NMTVKEYDOWN*>(lParam)->wVKey == VK_SPACE) PostMessageW(Window(), WM_READ_CHECKS, 0, 0);
            result = 0;
            return true;
        case TVN_ITEMCHANGEDW:
            if (!FUpdatingWindow) PostMessageW(Window(), WM_READ_CHECKS, 0, 0);
            result = 0;
            return true;
        case TVN_SELCHANGEDW: {
            const auto& change = *reinterpret_cast<NMTREEVIEWW*>(lParam);
            result = 0;
            if (FUpdatingWindow || change.action == TVC_UNKNOWN) return true;
            if (TTreeViewItem* item = ItemOf(change.itemNew.hItem)) SelectionFromWindow(*item);
            return true;
        }
        case TVN_ITEMEXPANDEDW: {
            const auto& change = *reinterpret_cast<NMTREEVIEWW*>(lParam);
            result = 0;
            if (FUpdatingWindow) return true;
            if (TTreeViewItem* item = ItemOf(change.itemNew.hItem)) item->SetIsExpanded((change.action & TVE_EXPAND) != 0);
            return true;
        }
        default: return false;
    }
}

bool TTreeViewWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_READ_CHECKS) {
        result = 0;
        ChecksFromWindow();
        return true;
    }
    // When ToggleSelectionAt declines the click, it goes on to the base class like any other
    // message.
    if (message == WM_LBUTTONDOWN && (wParam & MK_CONTROL) && FTreeView.MultiSelect() && ToggleSelectionAt(lParam)) {
        result = 0;
        return true;
    }
    return TNativeControl::HandleMessage(message, wParam, lParam, result);
}
