#include "fmx/Dialogs.h"

#include <algorithm>
#include <cmath>

#include "fmx/PlatformServices.h"
#include "fmx/TApplication.h"
#include "fmx/TButton.h"
#include "fmx/TForm.h"
#include "fmx/TLabel.h"

namespace {

constexpr float Margin = 16;
constexpr float ButtonGap = 8;
constexpr float BottomMargin = 14;
// The smallest label, and the label of a box made without a display to measure on.
constexpr TSizeF MinLabelSize{328, 60};
// As in the system's message box, a line takes at most this part of the work area's width.
constexpr float MaxWidthShare = 5.0f / 8.0f;

// The label's size for its text: wide and tall enough for the wrapped text, within the work
// area together with the box's frame, margins and button.
TSizeF LabelSizeFor(const TLabel& label, const TForm& form) {
    const TPlatformServices& services = TPlatformServices::Current();
    auto* screen = services.SupportsPlatformService<IFMXScreenService>();
    auto* metrics = services.SupportsPlatformService<IFMXTextMetricsService>();
    auto* frame = services.SupportsPlatformService<IFMXWindowFrameService>();
    if (!screen || !metrics || !frame) return MinLabelSize;
    const TRectF work = screen->WorkArea();
    float frameWidth = 0, frameHeight = 0;
    frame->FrameExtent(form, frameWidth, frameHeight);
    const float maxWidth =
        std::max(MinLabelSize.Width, std::min(work.Width() * MaxWidthShare, work.Width() - frameWidth - 2 * Margin));
    const float maxHeight = std::max(MinLabelSize.Height, work.Height() - frameHeight - Margin - ButtonGap -
                                                              TButton::DefaultSize.Height - BottomMargin);
    const TSizeF text = metrics->TextExtent(label.Text(), label.TextSettings().Font(), maxWidth);
    return {std::clamp(std::ceil(text.Width), MinLabelSize.Width, maxWidth),
            std::clamp(std::ceil(text.Height), MinLabelSize.Height, maxHeight)};
}

}  // namespace

std::unique_ptr<TForm> CreateMessageDialog(const String& message) {
    auto form = std::make_unique<TForm>(Application);
    form->SetCaption(Application->Title());
    form->SetBorderStyle(TFmxFormBorderStyle::Single);
    form->SetPosition(TFormPosition::ScreenCenter);
    form->SetBorderIcons({TBorderIcon::biSystemMenu});

    auto* label = form->Add<TLabel>();
    label->SetName(L"lblMessage");
    label->SetText(message);
    const TSizeF labelSize = LabelSizeFor(*label, *form);
    label->SetBounds(Margin, Margin, labelSize.Width, labelSize.Height);
    const float buttonTop = Margin + labelSize.Height + ButtonGap;
    form->SetClientWidth(labelSize.Width + 2 * Margin);
    form->SetClientHeight(buttonTop + TButton::DefaultSize.Height + BottomMargin);

    auto* button = form->Add<TButton>();
    button->SetName(L"btnOk");
    button->Position().SetPoint({(form->ClientWidth() - TButton::DefaultSize.Width) / 2, buttonTop});
    button->SetText(L"OK");
    button->SetModalResult(mrOk);
    button->SetDefault(true);
    button->SetCancel(true);
    button->SetTabOrder(0);
    return form;
}

void ShowMessage(const String& message) { CreateMessageDialog(message)->ShowModal(); }
