// TkrButton: its settings after construction, the image alignment and margins setters, and
// what a layout stores of them.
#include <gtest/gtest.h>

#include <memory>

#include "controls/tkrbutton_class.h"
#include "fmx/Fmx.h"

namespace {

// Counts the style applications.
class TCountingButton : public TkrButton {
public:
    using TkrButton::TkrButton;
    // Counts first and then hands on, so an application that finds no style is counted as well.
    void ApplyStyle() override {
        ++Applied;
        TkrButton::ApplyStyle();
    }
    int Applied = 0;
};

class TButtonForm : public TForm {
    FMX_CLASS(TButtonForm, TForm)
public:
    // The layout is read in the constructor body, when the base and the members declared below are
    // already constructed, so btnGo can be filled from it.
    TButtonForm(TComponent* owner, const String& layout) : TForm(owner) { LoadLayoutText(layout); }
    FMX_FIELD(TkrButton, btnGo);
};

// Pos counts from 1 and gives 0 for a missing part, so a match at the very start is still greater
// than 0.
bool Contains(const String& text, const String& part) { return text.Pos(part) > 0; }

}  // namespace

FMX_PUBLISHED(TButtonForm) { return {}; }

TEST(TkrButton, CreatedInCodeHasButtonStyleNoImageAlignmentAndZeroMargins) {
    TkrButton button(nullptr);
    EXPECT_EQ(button.StyleLookup(), L"buttonstyle");
    EXPECT_EQ(button.ImageAlignment(), TAlignLayout::None);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // of its own arguments.
    EXPECT_EQ(button.ImageMargins().Rect(), (TRectF{0, 0, 0, 0}));
    EXPECT_EQ(button.ImageMargins().DefaultValue(), (TRectF{0, 0, 0, 0}));
}

TEST(TkrButton, ALayoutStoresImageAlignmentNoneExplicitly) {
    TForm form(nullptr);
    auto* button = form.Add<TkrButton>();
    // The name is what the written text shows after "object", so the first check below depends on
    // it.
    button->SetName(L"btnGo");
    const String layout = SaveLayoutText(form);
    EXPECT_TRUE(Contains(layout, L"object btnGo: TkrButton")) << layout;
    EXPECT_TRUE(Contains(layout, L"ImageAlignment = None")) << layout;
    EXPECT_TRUE(Contains(layout, L"StyleLookup = 'buttonstyle'")) << layout;
    EXPECT_FALSE(Contains(layout, L"ImageMargins")) << layout;  // all at their default
}

TEST(TkrButton, AlignmentAndMarginsSurviveALayoutRoundTrip) {
    const String layout = LR"(object ButtonForm: TButtonForm
  object btnGo: TkrButton
    StyleLookup = 'buttonstyle'
    ImageAlignment = Left
    ImageMargins.Left = 4.000000000000000000
    ImageMargins.Bottom = 2
    Text = '&Go'
  end
end
)";
    auto form = NewForm<TButtonForm>(nullptr, layout);
    ASSERT_NE(form->btnGo, nullptr);
    EXPECT_EQ(form->btnGo->ImageAlignment(), TAlignLayout::Left);
    // The layout gives Left and Bottom alone; Top and Right stay at their default 0.
    EXPECT_EQ(form->btnGo->ImageMargins().Rect(), (TRectF{4, 0, 0, 2}));

    // Left is written too, so reading the written layout does not fall back to None.
    const String written = SaveLayoutText(*form);
    EXPECT_TRUE(Contains(written, L"ImageAlignment = Left")) << written;
    auto again = NewForm<TButtonForm>(nullptr, written);
    EXPECT_EQ(again->btnGo->ImageAlignment(), TAlignLayout::Left);
    EXPECT_EQ(again->btnGo->ImageMargins().Rect(), (TRectF{4, 0, 0, 2}));
}

TEST(TkrButton, ImageAlignmentReappliesTheStyleOnlyWhenItChanges) {
    TCountingButton button(nullptr);
    // None is already the value after construction, so setting it must not reach ApplyStyle.
    button.SetImageAlignment(TAlignLayout::None);
    EXPECT_EQ(button.Applied, 0);

    // No style yet: the value is stored and the style re-applied without error.
    button.SetImageAlignment(TAlignLayout::Right);
    EXPECT_EQ(button.ImageAlignment(), TAlignLayout::Right);
    EXPECT_EQ(button.Applied, 1);
}

TEST(TkrButton, ImageAlignmentAlignsTheGlyphPartOfTheAppliedStyle) {
    TCountingButton button(nullptr);
    button.ApplyStyleLookup();
    TStyleObject* glyph = button.FindStyleResource(L"glyphstyle");
    ASSERT_NE(glyph, nullptr);
    // Whatever ApplyStyleLookup has counted so far is kept here, so the checks below measure the
    // setter alone.
    const int applied = button.Applied;

    button.SetImageAlignment(TAlignLayout::Top);
    // This reads the glyph found before the change, so it holds only if re-applying the style
    // realigns that same object.
    EXPECT_EQ(glyph->Align(), TAlignLayout::Top);
    EXPECT_EQ(button.Applied, applied + 1);
    button.SetImageAlignment(TAlignLayout::Top);
    EXPECT_EQ(button.Applied, applied + 1);
}

TEST(TkrButton, ImageMarginsSetterCopiesAndReappliesButTheBoundsThemselvesDoNot) {
    TCountingButton button(nullptr);
    TBounds margins(TRectF{1, 2, 3, 4});
    button.SetImageMargins(&margins);
    EXPECT_EQ(button.ImageMargins().Rect(), (TRectF{1, 2, 3, 4}));
    // The addresses differ: the button copies the values into bounds of its own, and the local
    // margins stay with the caller.
    EXPECT_NE(&button.ImageMargins(), &margins);
    EXPECT_EQ(button.Applied, 1);

    // Writing through the bounds stores the value but goes past SetImageMargins, so the count
    // stays at 1.
    button.ImageMargins().SetLeft(9);
    EXPECT_EQ(button.ImageMargins().Left(), 9);
    EXPECT_EQ(button.Applied, 1);

    button.SetImageMargins(nullptr);  // back to the default
    EXPECT_EQ(button.ImageMargins().Rect(), (TRectF{0, 0, 0, 0}));
}
