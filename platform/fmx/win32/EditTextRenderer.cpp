/*
 * Stands in for a one-line edit's painting and mouse handling while NativeLayoutFails holds, and
 * leaves both to the control otherwise. Messages enter through HandleMessage: those that may
 * change text, selection or focus go on to the control and post one refresh, while paint and mouse
 * messages can be taken over. Painting and the refresh both run FollowCaret, which reads the
 * native selection into FAnchor and FCaret before it moves FFirstShown. Mouse handling goes the
 * other way: it finds a character and writes the selection with EM_SETSEL, which posts the refresh
 * that scrolls and redraws.
 */
#include "fmx/win32/EditTextRenderer.h"

#include <algorithm>
#include <vector>

#include "fmx/win32/EditWindow.h"
#include "fmx/win32/Handles.h"

namespace {

// Posted to the edit itself after a message that may move its text, selection or focus: the
// window draws again once the native control has handled it (no model call runs in between).
constexpr UINT WM_REFRESH_UNPLACED = WM_APP + 1;

// The most characters measured for one row: more than any row's width in pixels can show.
int ShownLimit(int width) { return 4 * std::max(width, 0) + 64; }

int TextWidth(HDC dc, const wchar_t* text, int count) {
    // A count of zero or less gives 0, so callers may pass empty runs.
    SIZE size{};
    if (count > 0) GetTextExtentPoint32W(dc, text, count, &size);
    return size.cx;
}

// How many characters before `end` fit into `width` pixels.
int FitBefore(HDC dc, const std::wstring& text, int end, int width) {
    // Only a tail that could fit is measured: for a width of 100 pixels at most 464 characters,
    // however long the text is.
    const int start = std::max(0, end - ShownLimit(width));
    // GetTextExtentExPointW fits characters from the start of a string, so the piece is reversed
    // to count those nearest `end`. With `end` 10 and room for four, the result is 4 and the row
    // can start at 6.
    std::wstring reversed(text.begin() + start, text.begin() + end);
    std::reverse(reversed.begin(), reversed.end());
    int fit = 0;
    SIZE size{};
    GetTextExtentExPointW(dc, reversed.c_str(), static_cast<int>(reversed.size()), width, &fit, nullptr, &size);
    return fit;
}

RECT FormatRect(HWND edit) {
    RECT rect{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

}  // namespace

HWND TEditTextRenderer::Window() const { return FEdit.Window(); }

void TEditTextRenderer::Reset() {
    // FLayoutLength may keep its old value: Unknown alone makes NativeLayoutFails ask again and
    // KnownToFail answer false.
    FLayout = TLayout::Unknown;
    FFirstShown = FAnchor = FCaret = 0;
}

bool TEditTextRenderer::LongerThanShown(int length) const {
    const RECT format = FormatRect(Window());
    // Judged by length without measuring: a row 200 pixels wide gives a limit of 864, so 865
    // characters count as longer.
    return length > ShownLimit(format.right - format.left);
}

bool TEditTextRenderer::IsOwnMessage(UINT message) { return message == WM_REFRESH_UNPLACED; }

bool TEditTextRenderer::NativeLayoutFails() {
    // Asked first, because a control that is behind holds an older text, whose layout says nothing
    // about the text shown.
    if (FEdit.NativeBehind()) return true;
    const int length = GetWindowTextLengthW(Window());
    if (FLayout == TLayout::Unknown || length != FLayoutLength) {
        // A control that lays its text out places its last character right of its first.
        const LRESULT first = SendMessageW(Window(), EM_POSFROMCHAR, 0, 0);
        const LRESULT last = SendMessageW(Window(), EM_POSFROMCHAR, static_cast<WPARAM>(length - 1), 0);
        // Two equal positions mean something only with at least two characters. The length test
        // also discards the answer for an empty text, where the index asked for was -1.
        FLayout = length >= 2 && first == last ? TLayout::Unplaced : TLayout::Placed;
        FLayoutLength = length;
    }
    return FLayout == TLayout::Unplaced;
}

bool TEditTextRenderer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_REFRESH_UNPLACED:
            Refresh();
            result = 0;
            return true;
        // A new font can change the layout at an unchanged length, so the length comparison alone
        // would keep an outdated finding.
        case WM_SETFONT: FLayout = TLayout::Unknown; [[fallthrough]];
        case WM_SETTEXT:
        case WM_KEYDOWN:
        case WM_CHAR:
        case WM_PASTE:
        case WM_CUT:
        case WM_CLEAR:
        case WM_UNDO:
        case EM_UNDO:
        case EM_SETSEL:
        case EM_REPLACESEL:
        case WM_LBUTTONDBLCLK:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_SIZE:
            // One refresh serves a burst of messages, since the flag stays set until Refresh runs.
            // A failed post leaves it clear, and the next such message tries again.
            if (!FRefreshPosted) FRefreshPosted = PostMessageW(Window(), WM_REFRESH_UNPLACED, 0, 0) != FALSE;
            return false;
        case WM_PAINT:
        case WM_PRINTCLIENT:
        case WM_LBUTTONDOWN:
        case WM_MOUSEMOVE:
        case WM_LBUTTONUP:
            if (NativeLayoutFails() && HandleUnplacedText(message, wParam, lParam)) {
                result = 0;
                return true;
            }
            return false;
        default: return false;
    }
}

void TEditTextRenderer::Refresh() {
    FRefreshPosted = false;
    if (NativeLayoutFails()) {
        FollowCaret();
        InvalidateRect(Window(), nullptr, TRUE);
    } else if (FFirstShown != 0) {
        // The control draws its text itself again, so the start kept here no longer applies;
        // zeroing it also limits this repaint to one.
        FFirstShown = 0;
        InvalidateRect(Window(), nullptr, TRUE);
    }
}

bool TEditTextRenderer::HandleUnplacedText(UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = Window();
    switch (message) {
        case WM_PAINT: {
            TPaintScope paint(window);
            Paint(paint.DC());
            return true;
        }
        case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam)); return true;
        case WM_LBUTTONDOWN: {
            // The control does not get this click, so the focus it would have taken is set here.
            if (GetFocus() != window) {
                SetFocus(window);
                // Focus moves run the model's code, which may have taken this window away.
                if (TNativeControl::FromWindow(window) != &FEdit || GetFocus() != window) return true;
            }
            // Capture keeps the moves coming when the drag leaves the window, and tells the move
            // and button-up cases that the drag began here.
            SetCapture(window);
            const int at = CharacterAt(GET_X_LPARAM(lParam));
            // With Shift the fixed end stays: an anchor at 3 and a Shift-click at 8 select 3 to 8.
            if (!(wParam & MK_SHIFT)) FAnchor = at;
            FCaret = at;
            SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(FAnchor), at);
            return true;
        }
        case WM_MOUSEMOVE:
            if (GetCapture() != window || !(wParam & MK_LBUTTON)) return false;
            // Right of the row this can give characters beyond its edge; the refresh posted for
            // EM_SETSEL then scrolls to them.
            FCaret = CharacterAt(GET_X_LPARAM(lParam));
            SendMessageW(window, EM_SETSEL, static_cast<WPARAM>(FAnchor), FCaret);
            return true;
        case WM_LBUTTONUP:
            if (GetCapture() != window) return false;
            ReleaseCapture();
            return true;
        default: return false;
    }
}

void TEditTextRenderer::TrackSelection(const std::wstring& text) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Window(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const int low = static_cast<int>(std::min<size_t>(start, text.size()));
    const int high = static_cast<int>(std::min<size_t>(end, text.size()));
    // EM_GETSEL does not tell which end the caret is at, so the end that still equals FAnchor is
    // taken as the fixed one: with the anchor at 5, a selection of 2 to 5 puts the caret at 2.
    // When neither end matches, the selection is taken to run forward.
    if (low == high) {
        FAnchor = FCaret = low;
    } else if (FAnchor == low) {
        FCaret = high;
    } else if (FAnchor == high) {
        FCaret = low;
    } else {
        FAnchor = low;
        FCaret = high;
    }
}

void TEditTextRenderer::KeepCaretInView(HDC dc, const std::wstring& text, int width) {
    const int length = static_cast<int>(text.size());
    // The text may have become shorter since the last call, and the start is used as an offset
    // into it below.
    FFirstShown = std::clamp(FFirstShown, 0, length);
    if (FCaret < FFirstShown) {
        FFirstShown = FCaret;
    } else if (FCaret - FFirstShown > ShownLimit(width) ||
               TextWidth(dc, text.c_str() + FFirstShown, FCaret - FFirstShown) >= width) {
        // Scrolls just far enough to put the caret at the right edge, with one pixel left for it:
        // with the caret at 120 and 30 characters fitting, the row starts at 90.
        FFirstShown = FCaret - FitBefore(dc, text, FCaret, width - 1);
    }
    // No empty room right of the text while earlier characters are out of view.
    if (FFirstShown > 0) FFirstShown = std::min(FFirstShown, length - FitBefore(dc, text, length, width - 1));
}

void TEditTextRenderer::Paint(HDC dc) {
    const HWND window = Window();
    const std::wstring text = FEdit.ShownText();
    const RECT format = FormatRect(window);
    const int width = format.right - format.left;
    const bool focused = GetFocus() == window;
    const bool enabled = IsWindowEnabled(window) != FALSE;
    const UINT colorMessage =
        (GetWindowLongW(window, GWL_STYLE) & ES_READONLY) || !enabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;

    const int saved = SaveDC(dc);
    // The parent sets the text colour in the DC and returns the background brush, as it would for
    // the control's own painting; without a brush the system's defaults are used.
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(GetParent(window), colorMessage, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
    if (!brush) {
        brush = reinterpret_cast<HBRUSH>(
            DefWindowProcW(window, colorMessage, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
    }
    RECT client{};
    GetClientRect(window, &client);
    // Filled before clipping, so that the margins around the formatting rectangle get the
    // background too.
    FillRect(dc, &client, brush);
    if (!enabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(dc, TRANSPARENT);
    TSelection font(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    IntersectClipRect(dc, format.left, format.top, format.right, format.bottom);

    // Needs the font selected above, because it measures in this DC, and must come before the runs
    // are cut, because it sets FFirstShown.
    FollowCaret(dc, text);
    const int shownEnd = std::min(static_cast<int>(text.size()), FFirstShown + ShownLimit(width));
    // Both ends are cut to the shown part: showing 10 to 50 with 5 to 20 selected gives the runs
    // 10-10, 10-20 and 20-50. Without focus both are shownEnd, so the first run draws everything
    // unselected.
    const int selStart = focused ? std::clamp(std::min(FAnchor, FCaret), FFirstShown, shownEnd) : shownEnd;
    const int selEnd = focused ? std::clamp(std::max(FAnchor, FCaret), FFirstShown, shownEnd) : shownEnd;

    // Read after the grey of a disabled control is set, so that a selected run restores the right
    // colour.
    const COLORREF textColor = GetTextColor(dc);
    int x = format.left;
    auto drawRun = [&](int from, int to, bool selected) {
        if (to <= from || x >= format.right) return;
        const int runWidth = TextWidth(dc, text.c_str() + from, to - from);
        if (selected) {
            SetBkMode(dc, OPAQUE);
            SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        }
        ExtTextOutW(dc, x, format.top, 0, nullptr, text.c_str() + from, static_cast<UINT>(to - from), nullptr);
        if (selected) {
            SetBkMode(dc, TRANSPARENT);
            SetTextColor(dc, textColor);
        }
        x += runWidth;
    };
    drawRun(FFirstShown, selStart, false);
    drawRun(selStart, selEnd, true);
    drawRun(selEnd, shownEnd, false);

    if (focused) {
        const int caret = std::clamp(FCaret, FFirstShown, shownEnd);
        // The control would leave the caret where its own layout puts it, so it is moved to the
        // place measured here.
        SetCaretPos(format.left + TextWidth(dc, text.c_str() + FFirstShown, caret - FFirstShown), format.top);
    }
    RestoreDC(dc, saved);
}

void TEditTextRenderer::FollowCaret() {
    TWindowDC dc(Window());
    TSelection font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(Window(), WM_GETFONT, 0, 0)));
    FollowCaret(dc.get(), FEdit.ShownText());
}

void TEditTextRenderer::FollowCaret(HDC dc, const std::wstring& text) {
    // Unfocused, the row shows its start, as a Windows edit does; focused, the caret's part.
    if (FEdit.NativeBehind()) {
        // The native selection belongs to the older text and is not read.
        FFirstShown = 0;
        return;
    }
    // Done without focus too, so that the anchor and caret match the control when focus returns.
    TrackSelection(text);
    if (GetFocus() == Window()) {
        const RECT format = FormatRect(Window());
        KeepCaretInView(dc, text, format.right - format.left);
    } else {
        FFirstShown = 0;
    }
}

int TEditTextRenderer::CharacterAt(int x) {
    // The control's own text is used because the result goes into EM_SETSEL, which counts in it;
    // TEditWindow has it catch up before a button press arrives here.
    const std::wstring text = WindowText(Window()).str();
    const RECT format = FormatRect(Window());
    const int first = std::clamp(FFirstShown, 0, static_cast<int>(text.size()));
    const int count = std::min(static_cast<int>(text.size()) - first, ShownLimit(format.right - format.left));
    if (count <= 0 || x <= format.left) return first;
    TWindowDC dc(Window());
    TSelection font(dc.get(), reinterpret_cast<HGDIOBJ>(SendMessageW(Window(), WM_GETFONT, 0, 0)));
    // Ends of the characters from the first shown one; a click belongs to the nearer boundary.
    std::vector<int> ends(static_cast<size_t>(count));
    int fit = 0;
    SIZE size{};
    GetTextExtentExPointW(dc.get(), text.c_str() + first, count, x - format.left, &fit, ends.data(), &size);
    if (fit < count) {
        const int before = fit > 0 ? ends[static_cast<size_t>(fit) - 1] : 0;
        if (x - format.left - before > (ends[static_cast<size_t>(fit)] - before) / 2) ++fit;
    }
    return first + fit;
}
