/*
 * Places a parent's visible children by their alignment. A rectangle of free space starts as the
 * client area; Dock cuts a strip off it for each docked child, and the later passes position the
 * remaining kinds in what is left. The order of passes therefore decides who gets the space: the
 * Most kinds come before the plain ones, and those before Client.
 */
#include "fmx/AlignLayout.h"

#include <algorithm>
#include <vector>

#include "fmx/TControl.h"

namespace {

// Collects the matches into a list of their own before anything is moved, so the caller does not
// resize controls while walking the parent's children. Children that are not controls are left
// out.
std::vector<TControl*> AlignedChildren(TFmxObject& parent, TAlignLayout align) {
    std::vector<TControl*> result;
    for (int i = 0; i < parent.ChildrenCount(); ++i) {
        auto* control = dynamic_cast<TControl*>(parent.Children(i));
        if (control && control->Visible() && control->Align() == align) result.push_back(control);
    }
    return result;
}

// Takes the outer slot and shrinks it by the margins. A slot smaller than its margins gives size
// 0, not a negative one.
void Place(TControl& control, float left, float top, float right, float bottom) {
    const TRectF& m = control.Margins().Rect();
    control.SetBounds(left + m.Left, top + m.Top, std::max(0.0f, right - left - m.Left - m.Right),
                      std::max(0.0f, bottom - top - m.Top - m.Bottom));
}

// The strip is the control's own size plus its margins, and the rest shrinks by that much. A Top
// child 20 high with margins 2 above and 3 below, in a rest starting at 0, gets the strip 0 to 25,
// lands at 2 with height 20, and leaves the rest starting at 25.
void Dock(TFmxObject& parent, TAlignLayout align, TRectF& rest) {
    for (TControl* control : AlignedChildren(parent, align)) {
        const TRectF& m = control->Margins().Rect();
        const float height = control->Height() + m.Top + m.Bottom;
        const float width = control->Width() + m.Left + m.Right;
        switch (align) {
            case TAlignLayout::MostTop:
            case TAlignLayout::Top:
                Place(*control, rest.Left, rest.Top, rest.Right, rest.Top + height);
                rest.Top += height;
                break;
            case TAlignLayout::MostBottom:
            case TAlignLayout::Bottom:
                // Measured from the far edge, so the first Bottom child sits outermost and later
                // ones stack inwards.
                Place(*control, rest.Left, rest.Bottom - height, rest.Right, rest.Bottom);
                rest.Bottom -= height;
                break;
            case TAlignLayout::MostLeft:
            case TAlignLayout::Left:
                Place(*control, rest.Left, rest.Top, rest.Left + width, rest.Bottom);
                rest.Left += width;
                break;
            case TAlignLayout::MostRight:
            case TAlignLayout::Right:
                Place(*control, rest.Right - width, rest.Top, rest.Right, rest.Bottom);
                rest.Right -= width;
                break;
            default:
                break;
        }
    }
}

}  // namespace

void AlignChildren(TFmxObject& parent, const TRectF& client) {
    TRectF rest = client;
    for (TAlignLayout align : {TAlignLayout::MostTop, TAlignLayout::MostBottom, TAlignLayout::MostLeft,
                               TAlignLayout::MostRight, TAlignLayout::Top, TAlignLayout::Bottom, TAlignLayout::Left,
                               TAlignLayout::Right}) {
        Dock(parent, align, rest);
    }
    // Every Client child gets the same rectangle, so several of them overlap.
    for (TControl* control : AlignedChildren(parent, TAlignLayout::Client)) {
        Place(*control, rest.Left, rest.Top, rest.Right, rest.Bottom);
    }
    for (TControl* control : AlignedChildren(parent, TAlignLayout::Contents)) {
        // Uses the untouched client area, so these children also cover the docked strips.
        Place(*control, client.Left, client.Top, client.Right, client.Bottom);
    }
    // The centre of the remaining space, not of the client area: with a width of 200 and a 40 wide
    // strip on the left, centreX is 120, and a control 60 wide starts at 90.
    const float centreX = (rest.Left + rest.Right) / 2;
    const float centreY = (rest.Top + rest.Bottom) / 2;
    for (TControl* control : AlignedChildren(parent, TAlignLayout::Center)) {
        control->Position().SetPoint({centreX - control->Width() / 2, centreY - control->Height() / 2});
    }
    for (TControl* control : AlignedChildren(parent, TAlignLayout::HorzCenter)) {
        const TRectF& m = control->Margins().Rect();
        // Keeps the width and stretches the height; the vertical margins count, the horizontal
        // ones do not. VertCenter mirrors this.
        control->SetBounds(centreX - control->Width() / 2, rest.Top + m.Top, control->Width(),
                           std::max(0.0f, rest.Height() - m.Top - m.Bottom));
    }
    for (TControl* control : AlignedChildren(parent, TAlignLayout::VertCenter)) {
        const TRectF& m = control->Margins().Rect();
        control->SetBounds(rest.Left + m.Left, centreY - control->Height() / 2,
                           std::max(0.0f, rest.Width() - m.Left - m.Right), control->Height());
    }
    for (TControl* control : AlignedChildren(parent, TAlignLayout::Horizontal)) {
        const TRectF& m = control->Margins().Rect();
        // Keeps the control's own Y and height and takes just the horizontal extent from the rest;
        // Vertical does the opposite.
        control->SetBounds(rest.Left + m.Left, control->Position().Y(),
                           std::max(0.0f, rest.Width() - m.Left - m.Right), control->Height());
    }
    for (TControl* control : AlignedChildren(parent, TAlignLayout::Vertical)) {
        const TRectF& m = control->Margins().Rect();
        control->SetBounds(control->Position().X(), rest.Top + m.Top, control->Width(),
                           std::max(0.0f, rest.Height() - m.Top - m.Bottom));
    }
}
