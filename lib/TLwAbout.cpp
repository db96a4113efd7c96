#include "lib/TLwAbout.h"

#include "controls/tkrbutton_class.h"
#include "controls/tkrimage_class.h"
#include "controls/tkrlabel_class.h"
#include "controls/tkrtext_class.h"
#include "fmx/TForm.h"
#include "fmx/TImageList.h"

namespace {

// A label at (x, y) that sizes itself to its one line of text.
TkrLabel* AddAutoSizedLabel(TForm& form, float x, float y, const String& text) {
    // The form creates the label and the pointer is only used to set it up; callers here do not
    // delete it.
    auto* label = form.Add<TkrLabel>();
    label->Position().SetPoint({x, y});
    label->SetAutoSize(true);
    label->TextSettings().SetWordWrap(false);
    label->SetText(text);
    return label;
}

// A link: blue, underlined, left-aligned text of the given width, then sized to its text.
TkrText* AddLink(TForm& form, float x, float y, float width, const String& text, TNotifyEvent onClick) {
    auto* link = form.Add<TkrText>();
    link->Position().SetPoint({x, y});
    link->SetWidth(width);
    link->SetText(text);
    TTextSettings& settings = link->TextSettings();
    settings.SetFontColor(MakeColor(255, 0, 0, 255));
    settings.SetHorzAlign(TTextAlign::Leading);
    settings.SetWordWrap(false);
    // Adds the underline to the styles already set instead of replacing them.
    settings.Font().SetStyle(settings.Font().Style() + TFontStyles{TFontStyle::fsUnderline});
    link->SetAutoSize(true);
    link->OnClick = std::move(onClick);
    return link;
}

}  // namespace

TLwAbout::TLwAbout(TComponent* owner, String productName, String versionText, TCustomImageList* imageList,
                   int imageIndex)
    : FProductName(std::move(productName)), FVersionText(std::move(versionText)) {
    FInfo = std::make_unique<TLwAboutInfo>(owner);
    FOwner = owner;
    FImageList = imageList;
    FImageIndex = imageIndex;
    // Must come last: it reads the contact data, the texts and the image list set above.
    BuildForm();
}

// Defined here, where TForm is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it. Members go in reverse order of declaration, so the window is
// destroyed before the contact data its links use.
TLwAbout::~TLwAbout() = default;

void TLwAbout::BuildForm() {
    FForm = std::make_unique<TForm>(FOwner);
    TForm& form = *FForm;
    form.SetCaption(L"About me");
    form.SetPosition(TFormPosition::ScreenCenter);
    form.SetHeight(250);
    form.SetWidth(400);
    form.OnKeyDown = TKeyEvent(this, &TLwAbout::FormKeyDown);

    auto* picture = form.Add<TkrImage>();
    picture->SetBounds(7, 31, 105, 105);
    picture->SetBitmap(FImageList ? FImageList->Bitmap({105, 105}, FImageIndex) : nullptr);

    auto* product = form.Add<TkrLabel>();
    product->Position().SetPoint({122, 28});
    product->SetWidth(240);
    product->SetAutoSize(false);
    product->TextSettings().SetWordWrap(true);
    product->SetText(FProductName);

    AddAutoSizedLabel(form, 122, 46, L"version " + FVersionText);
    AddAutoSizedLabel(form, 122, 92, L"Programmed by:");
    AddAutoSizedLabel(form, 220, 92, FInfo->GetAuthorName());
    AddAutoSizedLabel(form, 122, 110, L"E-Mail:");
    AddLink(form, 220, 110, 100, FInfo->GetEMail(), TNotifyEvent(this, &TLwAbout::MailClick));

    auto* webPageLabel = form.Add<TkrLabel>();
    webPageLabel->Position().SetPoint({122, 128});
    webPageLabel->SetWidth(62);
    webPageLabel->SetText(L"Web Page:");

    TkrText* webPage = AddLink(form, 220, 128, 138, FInfo->GetWebPage(), TNotifyEvent(this, &TLwAbout::WebPageClick));
    webPage->SetHeight(19);

    auto* close = form.Add<TkrButton>();
    close->Position().SetPoint({154, 175});
    close->SetWidth(75);
    close->SetText(L"&Close");
    close->SetModalResult(mrOk);
}

int TLwAbout::ShowModal() { return FForm->ShowModal(); }

void TLwAbout::FormKeyDown(TObject*, Word& key, wchar_t&, TShiftState) {
    if (key != vkEscape) return;
    key = 0;
    FForm->Close();
}

// Lets go of the contact data only; the window stays until the object is destroyed.
int TLwAbout::Release() { return FInfo->Release(); }

std::unique_ptr<TLwAbout> TLwAbout::Clone() const {
    // Runs the whole constructor again, so the copy's links point to the copy. Owner and image
    // list are shared as plain pointers and must still exist at this time.
    return std::make_unique<TLwAbout>(FOwner, FProductName, FVersionText, FImageList, FImageIndex);
}

void TLwAbout::MailClick(TObject*) { FInfo->OpenMail(); }

void TLwAbout::WebPageClick(TObject*) { FInfo->OpenWebPage(); }
