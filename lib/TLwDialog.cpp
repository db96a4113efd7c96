#include "lib/TLwDialog.h"

#include "controls/tkrbutton_class.h"
#include "controls/tkrimage_class.h"
#include "controls/tkrlabel_class.h"
#include "fmx/TApplication.h"
#include "fmx/TForm.h"

namespace {

// These names are the keys by which FocusDefaultButton finds its target, so a button created under
// another name would not get the starting focus.
const String NoButtonName = L"pBtnNo";
const String OkButtonName = L"pBtnOk";

// The gap between the two buttons of a Yes/No box.
constexpr float ButtonGap = 7;

// A button of the framework's default size placed on the form; an empty name leaves it unnamed.
TkrButton* AddButton(TForm& form, const String& text, const String& name, TPointF position,
                     TModalResult modalResult, int tabOrder) {
    auto* button = form.Add<TkrButton>();
    if (!name.IsEmpty()) button->SetName(name);
    button->SetText(text);
    button->Position().SetPoint(position);
    button->SetModalResult(modalResult);
    button->SetTabOrder(tabOrder);
    return button;
}

// Where the right-hand button of a pair goes: beside the left one, with the common gap.
TPointF RightOf(const TkrButton& left) {
    // Uses the left button's real position and width, so that button must be placed first. If it
    // stood at 92 and were 80 wide, the result would be 92 + 80 + 7 = 179.
    return {left.Position().X() + left.Width() + ButtonGap, left.Position().Y()};
}

}  // namespace

std::unique_ptr<TForm> TLwDialog::CreateFrame(const String& title, const String& message, float width,
                                              float height, TMessagePlacement placement) {
    auto form = std::make_unique<TForm>(Application);
    form->SetWidth(width);
    form->SetHeight(height);
    form->SetCaption(title);
    form->SetPosition(TFormPosition::ScreenCenter);
    form->SetBorderStyle(TFmxFormBorderStyle::Single);
    // The handler is bound to this dialog object, which therefore has to outlive the form. The box
    // methods ensure this by keeping the form local.
    form->OnActivate = TNotifyEvent(this, &TLwDialog::FocusDefaultButton);

    auto* label = form->Add<TkrLabel>();
    label->TextSettings().SetWordWrap(true);
    // With automatic sizing off the label keeps the bounds set next, and a long message wraps
    // inside the 332 by 70 area.
    label->SetAutoSize(false);
    label->SetBounds(8, 16, 332, 70);
    label->SetText(message);
    if (placement == TMessagePlacement::Centered) {
        // Centring moves the label but keeps its size, so the left and top values set above no
        // longer matter here.
        label->SetAlign(TAlignLayout::Center);
        // The centred label reaches down behind the button: its text starts at the top so
        // that a one-line message stays clear of "&Ok".
        label->TextSettings().SetVertAlign(TTextAlign::Leading);
    } else {
        label->TextSettings().SetHorzAlign(TTextAlign::Leading);
        label->TextSettings().SetVertAlign(TTextAlign::Leading);
    }
    return form;
}

int TLwDialog::AskYesNo(String title, String message) {
    std::unique_ptr<TForm> form = CreateFrame(title, message, 360, 132, TMessagePlacement::TopLeft);
    TkrButton* yes = AddButton(*form, L"&Yes", L"", {92, 60}, mrYes, 1);
    AddButton(*form, L"&No", NoButtonName, RightOf(*yes), mrNo, 0);
    return form->ShowModal() == mrYes ? TYesNoAnswer::Yes : TYesNoAnswer::No;
}

int TLwDialog::AskNoYes(String title, String message) {
    std::unique_ptr<TForm> form = CreateFrame(title, message, 360, 132, TMessagePlacement::TopLeft);
    TkrButton* no = AddButton(*form, L"&No", NoButtonName, {92, 60}, mrNo, 0);
    AddButton(*form, L"&Yes", L"", RightOf(*no), mrYes, 1);
    return form->ShowModal() == mrYes ? TNoYesAnswer::Yes : TNoYesAnswer::No;
}

// The "&Ok" buttons close their box with the Yes result, and the boxes test for it.
int TLwDialog::ShowMessageOk(String title, String message) {
    std::unique_ptr<TForm> form = CreateFrame(title, message, 366, 132, TMessagePlacement::TopLeft);
    TkrButton* ok = AddButton(*form, L"&Ok", OkButtonName, {132, 60}, mrYes, 0);
    ok->SetTabStop(true);
    return form->ShowModal() == mrYes ? TOkAnswer::Ok : TOkAnswer::NotOk;
}

int TLwDialog::ShowInfoOk(String title, String message) {
    std::unique_ptr<TForm> form = CreateFrame(title, message, 366, 162, TMessagePlacement::Centered);
    AddButton(*form, L"&Ok", OkButtonName, {150, 50}, mrYes, 0);
    return form->ShowModal() == mrYes ? TOkAnswer::Ok : TOkAnswer::NotOk;
}

int TLwDialog::AskYesNoWithPicture(String title, String message, TCustomImageList* imageList, int imageIndex) {
    auto form = std::make_unique<TForm>(Application);
    form->SetCaption(title);
    form->SetWidth(450);
    form->SetHeight(172);
    form->SetPosition(TFormPosition::ScreenCenter);

    auto* image = form->Add<TkrImage>();
    image->SetBounds(18, 16, 89, 81);
    image->SetBitmap(imageList ? imageList->Bitmap({89, 81}, imageIndex) : nullptr);

    auto* label = form->Add<TkrLabel>();
    label->SetBounds(136, 16, 281, 49);
    label->SetText(message);
    label->TextSettings().SetWordWrap(true);

    // "&No" keeps the common gap beside "&Yes" so that neither button covers the other.
    TkrButton* yes = AddButton(*form, L"&Yes", L"", {200, 94}, mrYes, 1);
    AddButton(*form, L"&No", L"", RightOf(*yes), mrNo, 0);
    return form->ShowModal() == mrYes ? TYesNoAnswer::Yes : TYesNoAnswer::No;
}

int TLwDialog::ConfirmUninstall(String programName, TCustomImageList* imageList, int imageIndex) {
    // The result is that of the picture box: 0 means the user agreed to the removal.
    return AskYesNoWithPicture(programName + L" uninstaller",
                               L"Are you sure you want to completely remove the " + programName +
                                   L" software and all its components from this operating system?",
                               imageList, imageIndex);
}

int TLwDialog::ShowErrorOpeningDirectory(String title, String folder) {
    return ShowMessageOk(title, L"Error opening directory: " + folder);
}

int TLwDialog::ShowShellExecuteError(String title, String verb, String message) {
    return ShowMessageOk(title, L"Shellexecute error " + verb + L" " + message);
}

int TLwDialog::ShowFileNotExists(String title, String fileName) {
    return ShowMessageOk(title, L"The file " + fileName + L" not exists");
}

int TLwDialog::ShowDirectoryNotExists(String title, String folder) {
    return ShowMessageOk(title, L"The directory " + folder + L" not exists");
}

int TLwDialog::ShowText(String title, String message) { return ShowMessageOk(title, message); }

int TLwDialog::ShowDirectoryNotCreated(String title, String folder) {
    return ShowMessageOk(title, L"The directory " + folder + L" could not be created");
}

std::unique_ptr<TLwDialog> TLwDialog::Clone() const { return std::make_unique<TLwDialog>(); }

void TLwDialog::FocusDefaultButton(TObject* sender) {
    // A null sender or one that is not a component gives null here, and the next line then leaves
    // everything unchanged.
    const auto* window = dynamic_cast<TComponent*>(sender);
    if (!window || FDefaultFocused) return;
    // "&No" is looked up first, so a window holding both names would start on the refusing button.
    TComponent* found = window->FindComponent(NoButtonName);
    if (!found) found = window->FindComponent(OkButtonName);
    // The cast also gives null when neither name was found. The flag then stays false and the next
    // activation tries again.
    if (auto* button = dynamic_cast<TControl*>(found)) {
        button->SetFocus();
        FDefaultFocused = true;
    }
}
