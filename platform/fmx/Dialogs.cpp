/*
 * Builds the message box in code, without a layout, and shows it modally.
 */
#include "fmx/Dialogs.h"

#include "fmx/TApplication.h"
#include "fmx/TButton.h"
#include "fmx/TForm.h"
#include "fmx/TLabel.h"

std::unique_ptr<TForm> CreateMessageDialog(const String& message) {
    auto form = std::make_unique<TForm>(Application);
    form->SetCaption(Application->Title());
    form->SetBorderStyle(TFmxFormBorderStyle::Single);
    form->SetPosition(TFormPosition::ScreenCenter);
    form->SetBorderIcons({TBorderIcon::biSystemMenu});
    form->SetClientWidth(360);
    form->SetClientHeight(120);

    auto* label = form->Add<TLabel>();
    label->SetName(L"lblMessage");
    label->SetBounds(16, 16, 328, 60);
    label->SetText(message);

    auto* button = form->Add<TButton>();
    button->SetName(L"btnOk");
    // Centres the button from its default width, so the 360 must match the client width set above.
    button->Position().SetPoint({(360 - TButton::DefaultSize.Width) / 2, 84});
    button->SetText(L"OK");
    button->SetModalResult(mrOk);
    // Default and cancel together let both Enter and Escape close the box.
    button->SetDefault(true);
    button->SetCancel(true);
    button->SetTabOrder(0);
    return form;
}

// The temporary pointer lives until the end of the statement, so the form is freed after ShowModal
// returns.
void ShowMessage(const String& message) { CreateMessageDialog(message)->ShowModal(); }
