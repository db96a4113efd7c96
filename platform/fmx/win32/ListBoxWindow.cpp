/*
 * Keeps a native list box and the model's items in step in both directions. FShown mirrors the
 * rows, so a row number from Windows leads to its item and an item to its row. Model changes
 * arrive through ControlChanged and DescendantChanged and are shown at once, or marked pending and
 * shown at the end of the update bracket. User changes arrive as a reflected LBN_SELCHANGE and are
 * read into the model; FUpdatingWindow keeps the window's answers to our own messages out of that
 * path.
 */
#include "fmx/win32/ListBoxWindow.h"

#include <algorithm>

#include "fmx/win32/Dpi.h"
#include "fmx/win32/FontCache.h"
#include "fmx/win32/PlatformState.h"

namespace {

// The alpha byte is dropped and the order of the colours turns round: 0xFFFF8000 becomes RGB(255,
// 128, 0), which is 0x000080FF as a COLORREF.
COLORREF ToColorRef(TAlphaColor color) {
    const std::uint32_t value = ColorValue(color);
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// Black is the framework's default text colour: it shows as the system's.
bool HasOwnColor(TAlphaColor color) { return color != claBlack && (ColorValue(color) >> 24) != 0; }

}  // namespace

TListBoxWindow::TListBoxWindow(TListBox& listBox) : TNativeControl(listBox), FListBox(listBox) {}

HWND TListBoxWindow::CreateWindowIn(HWND host, const RECT& bounds) {
    // Remembered as the style the window was made with; ControlChanged compares it with the model
    // to see whether a new window is needed.
    FMultiSelect = FListBox.MultiSelect();
    // With LBS_HASSTRINGS the list box keeps its own copy of each text, although DrawItem takes
    // the text from the item.
    DWORD style = WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
    if (FMultiSelect) style |= LBS_EXTENDEDSEL;
    const HWND window = MakeWindow(WS_EX_CLIENTEDGE, WC_LISTBOXW, style, host, bounds);
    // Taken before the window is subclassed: the list box's own procedure.
    FListProcedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    return window;
}

LRESULT TListBoxWindow::ListMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return CallWindowProcW(FListProcedure, Window(), message, wParam, lParam);
}

// LBS_OWNERDRAWFIXED gives all rows one height, so it is set here from the dialog font before the
// rows are filled in. With unscaled pixels a font 16 high gives rows of 20, and one 12 high gives
// the minimum of 17.
void TListBoxWindow::ShowState() {
    TWindowDC dc(Window());
    TSelection font(dc.get(), Font());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    const int height = std::max<int>(metrics.tmHeight + Dpi::ToPixels(4), Dpi::ToPixels(17));
    ListMessage(LB_SETITEMHEIGHT, 0, height);
    ShowItems();
}

// Compares addresses, so any object may be asked about. Returns -1 for one that is not a row, such
// as the list box itself, and for an item whose row was blanked.
int TListBoxWindow::IndexOf(const TFmxObject& item) const {
    const auto found = std::find(FShown.begin(), FShown.end(), &item);
    return found == FShown.end() ? -1 : static_cast<int>(found - FShown.begin());
}

// Fills the window again from the model, keeping the scroll position, and then shows the
// selection, which LB_RESETCONTENT has thrown away.
void TListBoxWindow::ShowItems() {
    // Must be cleared before ShowSelection below, which does nothing while items are pending.
    FItemsPending = false;
    FUpdatingWindow = true;
    const auto top = ListMessage(LB_GETTOPINDEX, 0, 0);
    SendMessageW(Window(), WM_SETREDRAW, FALSE, 0);
    ListMessage(LB_RESETCONTENT, 0, 0);
    FShown.clear();
    for (int i = 0; i < FListBox.Count(); ++i) {
        TListBoxItem* item = FListBox.ListItems(i);
        // Pushed in the same order as the strings are added, so that FShown[i] is the item of row
        // i.
        FShown.push_back(item);
        ListMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item->Text().c_str()));
    }
    ListMessage(LB_SETTOPINDEX, top, 0);
    FUpdatingWindow = false;
    ShowSelection();
    // While an update bracket holds drawing back, it stays off here; the base class turns it on
    // and repaints once at UpdateEnd.
    if (!RedrawSuspended()) {
        SendMessageW(Window(), WM_SETREDRAW, TRUE, 0);
        InvalidateRect(Window(), nullptr, TRUE);
    }
}

// Pending items need no mark of their own for the selection, because ShowItems ends with
// ShowSelection. Otherwise the change waits for the end of the bracket or of SelectionFromWindow,
// or is shown at once.
void TListBoxWindow::SelectionChanged() {
    if (FItemsPending) return;
    if (FListBox.IsUpdating() || FReadingSelection) {
        FSelectionPending = true;
    } else {
        ShowSelection();
    }
}

// Brings the window's selection to the model's. With multiple selection it compares the two row by
// row and sends one message per run of differing rows; otherwise one message sets the current row.
void TListBoxWindow::ShowSelection() {
    FSelectionPending = false;
    // Rows of items that went are blank until the items are shown again, with the selection.
    if (FItemsPending) return;
    FUpdatingWindow = true;
    const int current = FListBox.ItemIndex();
    if (FMultiSelect) {
        // Only the runs of items whose flag differs from the window's are sent.
        const std::vector<bool> shown = WindowSelection();
        const int count = static_cast<int>(FShown.size());
        int i = 0;
        while (i < count) {
            // No entry is null here: a row is blanked only together with setting FItemsPending,
            // and that case has returned above.
            const bool selected = FShown[static_cast<size_t>(i)]->IsSelected();
            if (selected == shown[static_cast<size_t>(i)]) {
                ++i;
                continue;
            }
            // The run grows while the next row differs from the window in the same direction. With
            // window flags 1,0,0,0,1 and item flags 0,1,1,0,1, row 0 is cleared alone, rows 1 to 2
            // are set together and rows 3 and 4 need nothing.
            int last = i;
            while (last + 1 < count && shown[static_cast<size_t>(last + 1)] != selected &&
                   FShown[static_cast<size_t>(last + 1)]->IsSelected() == selected) {
                ++last;
            }
            SetWindowSelection(i, last, selected);
            i = last + 1;
        }
        // Several rows can be selected, so the current item is shown as the caret. With no current
        // item the caret stays where it is.
        if (current >= 0) ListMessage(LB_SETCARETINDEX, current, FALSE);
    } else {
        // An index of -1 clears the selection of a single-selection list box.
        ListMessage(LB_SETCURSEL, current, 0);
    }
    FUpdatingWindow = false;
}

// Turns the list of selected row numbers into one flag per entry of FShown, with two messages
// however many rows there are.
std::vector<bool> TListBoxWindow::WindowSelection() const {
    std::vector<bool> selected(FShown.size());
    const auto count = ListMessage(LB_GETSELCOUNT, 0, 0);
    // Zero means nothing is selected and LB_ERR is negative; both give flags that are all false.
    if (count <= 0) return selected;
    std::vector<int> indexes(static_cast<size_t>(count));
    const auto got = ListMessage(LB_GETSELITEMS, count, reinterpret_cast<LPARAM>(indexes.data()));
    for (int k = 0; k < got; ++k) {
        const int index = indexes[static_cast<size_t>(k)];
        // The result is indexed like FShown, so a row number outside it is ignored.
        if (index >= 0 && index < static_cast<int>(selected.size())) selected[static_cast<size_t>(index)] = true;
    }
    return selected;
}

void TListBoxWindow::SetWindowSelection(int first, int last, bool selected) {
    // LB_SELITEMRANGEEX tells selecting from clearing by the direction of the range. A single row
    // has no direction, so it goes through LB_SETSEL, which carries the flag itself.
    if (first == last) {
        ListMessage(LB_SETSEL, selected, first);
    } else if (selected) {
        ListMessage(LB_SELITEMRANGEEX, first, last);
    } else {
        // A range from its last item to its first is taken out of the selection.
        ListMessage(LB_SELITEMRANGEEX, last, first);
    }
}

// Inside an update bracket many additions leave one mark, and UpdateEnd fills the window once.
void TListBoxWindow::ItemsChanged() {
    if (FListBox.IsUpdating()) {
        FItemsPending = true;
    } else {
        ShowItems();
    }
}

void TListBoxWindow::ControlChanged(TChange change) {
    switch (change) {
        case TChange::Items: ItemsChanged(); break;
        case TChange::Selected: SelectionChanged(); break;
        case TChange::UpdateEnd:
            // Done before the base class ends the bracket, while drawing is still held back, so
            // the user sees one repaint. ShowItems shows the selection too, hence one or the
            // other.
            if (FItemsPending) {
                ShowItems();
            } else if (FSelectionPending) {
                ShowSelection();
            }
            TNativeControl::ControlChanged(change);
            break;
        case TChange::Other:
            // A LISTBOX cannot change its selection style after creation.
            if (FListBox.MultiSelect() != FMultiSelect) Recreate();
            break;
        default: TNativeControl::ControlChanged(change);
    }
}

// Keeps FShown and the rows right as items come, go and change. An item being removed must leave
// FShown here, since drawing and selection would otherwise follow its pointer later.
void TListBoxWindow::DescendantChanged(TFmxObject& object, TChange change) {
    const int index = IndexOf(object);
    switch (change) {
        case TChange::ChildRemoved:
            if (index >= 0 && (FListBox.IsUpdating() || FListBox.IsDestroying())) {
                // Its row stays, blank, until the list is shown again at the end of the bracket
                // (or goes with the window).
                FShown[static_cast<size_t>(index)] = nullptr;
                FItemsPending = true;
            } else if (index >= 0) {
                // The entry goes before the row does, so a draw request during the deletion finds
                // no pointer to the item; afterwards the indexes match again.
                FShown.erase(FShown.begin() + index);
                // Deleting a selected row changes the selection, which must not be taken for the
                // user's doing.
                FUpdatingWindow = true;
                ListMessage(LB_DELETESTRING, index, 0);
                FUpdatingWindow = false;
            }
            break;
        case TChange::ChildAdded: ItemsChanged(); break;
        case TChange::Text:
            // The list box holds a copy of the text and has no message to replace it, so the rows
            // are filled again. If that is pending already, nothing more is needed.
            if (index >= 0 && !FItemsPending) ItemsChanged();
            break;
        case TChange::Selected:
            if (index >= 0) SelectionChanged();
            break;
        case TChange::Checked:
        case TChange::TextSettings:
            if (index >= 0) {
                // The check mark and the font settings are read when the row is drawn, so
                // repainting that one row is enough.
                RECT item{};
                ListMessage(LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
                InvalidateRect(Window(), &item, TRUE);
            }
            break;
        default: break;
    }
}

// Carries the user's new selection into the model. With multiple selection each item gets its flag
// from the window and the caret's row comes last; otherwise the current row becomes the item
// index.
void TListBoxWindow::SelectionFromWindow() {
    const int count = static_cast<int>(FShown.size());
    if (FMultiSelect) {
        // The window shows the new selection already; what the events change is shown after.
        FReadingSelection = true;
        // Each flag set below can come back as a Selected change. Showing it at once would write a
        // half-read selection over the user's, so such changes wait for this destructor, which
        // also runs when an event handler throws. If a handler left a bracket open, UpdateEnd
        // shows them instead.
        struct TShowAfter {
            TListBoxWindow& Owner;
            ~TShowAfter() {
                Owner.FReadingSelection = false;
                if (Owner.FSelectionPending && !Owner.FListBox.IsUpdating()) Owner.ShowSelection();
            }
        } showAfter{*this};
        // Copy first: selection events may change the list.
        const std::vector<TListBoxItem*> shown = FShown;
        // Read in full before the first event, since handlers may alter the window.
        const std::vector<bool> selected = WindowSelection();
        const int caret = static_cast<int>(ListMessage(LB_GETCARETINDEX, 0, 0));
        for (int i = 0; i < count; ++i) {
            // The caret's row is left for the end, and blanked rows have no item to set.
            if (i != caret && shown[static_cast<size_t>(i)]) {
                shown[static_cast<size_t>(i)]->SetIsSelected(selected[static_cast<size_t>(i)]);
            }
        }
        if (caret >= 0 && caret < count && shown[static_cast<size_t>(caret)]) {
            // A Ctrl+click that turns a row off leaves the caret on an unselected row. That row
            // must not become the current item, so just its flag is cleared.
            if (selected[static_cast<size_t>(caret)]) {
                FListBox.SetItemIndex(caret);
            } else {
                shown[static_cast<size_t>(caret)]->SetIsSelected(false);
            }
        }
    } else {
        // With no selection LB_GETCURSEL gives -1, the same value ShowSelection sends for no
        // current item.
        FListBox.SetItemIndex(static_cast<int>(ListMessage(LB_GETCURSEL, 0, 0)));
    }
}

// Used for drawing and for hit testing, so the box on the screen is the box that reacts. With
// unscaled pixels, a row from y = 40 to 57 has its 13-pixel box at x = 3 and y = 40 + (17 - 13) /
// 2 = 42.
RECT TListBoxWindow::CheckBoxRect(const RECT& itemRect) const {
    const int size = Dpi::ToPixels(13);
    const int left = itemRect.left + Dpi::ToPixels(3);
    const int top = itemRect.top + (itemRect.bottom - itemRect.top - size) / 2;
    return {left, top, left + size, top + size};
}

void TListBoxWindow::ToggleCheck(int index) {
    // The caret index passed for Space may be -1 or lie beyond an empty list.
    if (index < 0 || index >= static_cast<int>(FShown.size())) return;
    if (TListBoxItem* item = FShown[static_cast<size_t>(index)]) item->SetIsChecked(!item->IsChecked());
}

void TListBoxWindow::DrawItem(const DRAWITEMSTRUCT& draw) {
    // An empty list box with the focus asks for item -1 to be drawn. Blanked rows are skipped
    // because their items are gone.
    if (draw.itemID == static_cast<UINT>(-1) || draw.itemID >= FShown.size() || !FShown[draw.itemID]) return;
    const TListBoxItem& item = *FShown[draw.itemID];
    const HDC dc = draw.hDC;
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    FillRect(dc, &draw.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    RECT text = draw.rcItem;
    text.left += Dpi::ToPixels(3);
    if (FListBox.ShowCheckboxes()) {
        RECT box = CheckBoxRect(draw.rcItem);
        DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | (item.IsChecked() ? DFCS_CHECKED : 0));
        text.left = box.right + Dpi::ToPixels(4);
    }
    TSelection font(dc, Win32Platform().Fonts().FontFor(item.TextSettings().Font()));
    SetBkMode(dc, TRANSPARENT);
    const TAlphaColor color = item.TextSettings().FontColor();
    // The first match wins: a selected row keeps the highlight colour even when disabled, and an
    // item's own colour counts only in an enabled, unselected row.
    SetTextColor(dc, selected               ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                     : !IsWindowEnabled(Window()) ? GetSysColor(COLOR_GRAYTEXT)
                     : HasOwnColor(color)         ? ToColorRef(color)
                                                  : GetSysColor(COLOR_WINDOWTEXT));
    // DT_NOPREFIX shows an ampersand in the text as it is and not as an underline.
    DrawTextW(dc, item.Text().c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (draw.itemState & ODS_FOCUS) DrawFocusRect(dc, &draw.rcItem);
}

// Takes the messages that a list box sends to its parent, as handed back by ReflectToChild.
bool TListBoxWindow::Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_DRAWITEM) {
        DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        result = TRUE;
        return true;
    }
    // A notification that arrives while we change the window ourselves is not the user's and is
    // left unhandled.
    if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE && !FUpdatingWindow) {
        result = 0;
        SelectionFromWindow();
        return true;
    }
    return false;
}

// Adds check box handling to the list box when ShowCheckboxes is on; without it the messages go
// straight to the base class.
bool TListBoxWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (FListBox.ShowCheckboxes()) {
        // The second press of two quick clicks arrives as WM_LBUTTONDBLCLK; without it that click
        // would not toggle the box.
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
            const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            const auto hit = ListMessage(LB_ITEMFROMPOINT, 0, lParam);
            const int index = LOWORD(hit);
            // LB_ITEMFROMPOINT gives the nearest row even for a point below the last one, so the
            // rectangle test below is still needed.
            if (HIWORD(hit) == 0 && index < static_cast<int>(FShown.size())) {
                RECT item{};
                ListMessage(LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
                RECT box = CheckBoxRect(item);
                // The box reacts 2 units beyond each edge, which makes it easier to hit.
                InflateRect(&box, Dpi::ToPixels(2), Dpi::ToPixels(2));
                // Such a click never reaches the list box's own procedure, which would have taken
                // the focus, so the focus is set here.
                if (PtInRect(&box, point)) {
                    // A click on the box ticks it and leaves the selection as it is.
                    SetFocus(Window());
                    result = 0;
                    ToggleCheck(index);
                    return true;
                }
            }
        }
        if (message == WM_KEYDOWN && wParam == VK_SPACE) {
            result = 0;
            ToggleCheck(static_cast<int>(ListMessage(LB_GETCARETINDEX, 0, 0)));
            return true;
        }
        // TranslateMessage makes a WM_CHAR of the same key press; the list box would use it to
        // search for a row by its first letter.
        if (message == WM_CHAR && wParam == L' ') {
            result = 0;
            return true;
        }
    }
    return TNativeControl::HandleMessage(message, wParam, lParam, result);
}
