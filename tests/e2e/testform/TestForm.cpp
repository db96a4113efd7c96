// The test form of the end-to-end tests: a window with one control of every kind that the
// Win32 presentation shows, built in code on the framework, which a test drives from outside.
//   testform.exe LOGFILE
// It appends one UTF-8 line per model event to LOGFILE (opened for each line, so that every
// line is on disk at once):
//   "edit tracking TEXT"  OnChangeTracking of the edit, with its text
//   "edit change TEXT"    OnChange of the edit
//   "check change 0|1"    OnChange of the check box, with IsChecked
//   "check click"         OnClick of the check box
//   "tree check TEXT 0|1" OnChangeCheck of the tree, with the item's text and IsChecked
//   "list current N"      OnChange of the list box, with ItemIndex
//   "link click"          OnClick of the blue link text
//   "button click"        OnClick of "&Go"; it then shows the message "Go was clicked." and,
//   "message closed"      once that box is closed, closes the window: the program ends with 0
//   "question N"          "[...]" asks a Yes/No question in a code-built box like the library's
//                         message boxes (no default or cancel button, "&No" focused); N is the
//                         box's modal result (6 Yes, 7 No, 2 closed)
// When first shown it also logs where two tree items are, for the test's clicks (the rows of
// a tree depend on the font):
//   "geometry TEXT BOXX BOXY TEXTX TEXTY"  client coordinates of the item's check box and text
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <memory>

#include "fmx/Fmx.h"
#include "fmx/win32/Win32Platform.h"
#include "rtl/CommandLine.h"

namespace {

class TEventLog {
public:
    explicit TEventLog(String path) : FPath(std::move(path)) {}
    void Add(const String& line) const {
        if (FPath.IsEmpty()) return;
        if (FILE* file = _wfopen(FPath.c_str(), L"ab")) {
            const std::string bytes = line.ToUtf8() + "\n";
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    }

private:
    String FPath;
};

// A 16 x 16 picture: a filled disc of the colour on a transparent ground.
TBitmap Disc(TAlphaColor color) {
    TBitmap bitmap(16, 16, claNull);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int dx = 2 * x - 15, dy = 2 * y - 15;
            if (dx * dx + dy * dy <= 14 * 14) bitmap.SetPixel(x, y, color);
        }
    }
    return bitmap;
}

// A 48 x 48 picture for the image control: a blue-to-green ramp with a white frame.
TBitmap Ramp() {
    TBitmap bitmap(48, 48, claWhite);
    for (int y = 2; y < 46; ++y) {
        for (int x = 2; x < 46; ++x) {
            bitmap.SetPixel(x, y, MakeColor(255, 0, static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(255 - y * 5)));
        }
    }
    return bitmap;
}

void AddPicture(TImageList& images, const wchar_t* name, const TBitmap& picture) {
    TCustomSourceItem* source = images.Source().Add();
    source->SetName(name);
    source->MultiResBitmap().Add()->SetBitmap(picture);
    images.Destination().Add()->Layers().Add()->SetName(name);
}

// The log named on the command line.
const TEventLog& Log() {
    static const TEventLog log(ParamStr(1));
    return log;
}

class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* owner) : TForm(owner), FLog(Log()) {
        SetCaption(L"Corvanta test form");
        SetClientWidth(560);
        SetClientHeight(400);
        SetBorderStyle(TFmxFormBorderStyle::Single);
        SetPosition(TFormPosition::ScreenCenter);

        auto* images = new TImageList(this);
        AddPicture(*images, L"go", Disc(claGreen));
        AddPicture(*images, L"exit", Disc(claRed));
        BuildMenu(*images);

        auto* label = Place<TLabel>(this, 12, 14, 64, 17);
        label->SetText(L"Folders:");
        label->SetAutoSize(true);
        label->TextSettings().SetWordWrap(false);

        Edit = Place<TEdit>(this, 80, 10, 300, 21);
        Edit->SetTabOrder(0);
        Edit->SetTextPrompt(L"C:\\Lib;D:\\Other");
        Edit->OnChangeTracking = [this](TObject*) { FLog.Add(L"edit tracking " + Edit->Text()); };
        Edit->OnChange = [this](TObject*) { FLog.Add(L"edit change " + Edit->Text()); };

        auto* check = Place<TCheckBox>(this, 400, 11, 140, 19);
        check->SetText(L"&Row ticked");
        check->SetTabOrder(1);
        check->OnChange = [this, check](TObject*) { FLog.Add(String(L"check change ") + (check->IsChecked() ? L"1" : L"0")); };
        check->OnClick = [this](TObject*) { FLog.Add(L"check click"); };

        BuildTree();
        BuildList();

        auto* memo = Place<TMemo>(this, 284, 162, 264, 76);
        memo->SetTextPrompt(L"Paths to add, one per line");
        memo->SetTabOrder(4);

        auto* versionLabel = Place<TLabel>(this, 284, 252, 110, 17);
        versionLabel->SetText(L"Rad Studio version:");
        auto* version = Place<TEdit>(this, 398, 249, 47, 21);
        version->SetText(L"37.0");
        version->SetEnabled(false);

        BuildPanel();

        auto* go = Place<TButton>(this, 468, 364, 80, 25);
        go->SetText(L"&Go");
        go->SetImages(images);
        go->SetImageIndex(0);
        go->SetTabOrder(5);
        go->OnClick = [this](TObject*) {
            FLog.Add(L"button click");
            ShowMessage(L"Go was clicked.");
            FLog.Add(L"message closed");
            Close();
        };
        auto* plain = Place<TButton>(this, 380, 364, 80, 25);
        plain->SetText(L"[...]");
        plain->SetTabOrder(6);
        plain->OnClick = [this](TObject*) { FLog.Add(L"question " + IntToStr(AskQuestion())); };
        OnActivate = [this](TObject*) { LogGeometry(); };
    }

    TEdit* Edit = nullptr;

private:
    template <class T>
    static T* Place(TFmxObject* parent, float x, float y, float width, float height) {
        auto* control = parent->Add<T>();
        control->SetBounds(x, y, width, height);
        return control;
    }

    // A box as the library's Yes/No boxes build theirs: 360 x 132, a 332 x 70 label with the
    // text at its top left, two buttons of the default size over the label's lower part.
    static TModalResult AskQuestion() {
        const auto box = std::make_unique<TForm>(Application);
        box->SetWidth(360);
        box->SetHeight(132);
        box->SetCaption(L"Question");
        box->SetPosition(TFormPosition::ScreenCenter);
        box->SetBorderStyle(TFmxFormBorderStyle::Single);
        auto* label = Place<TLabel>(box.get(), 8, 16, 332, 70);
        label->TextSettings().SetHorzAlign(TTextAlign::Leading);
        label->TextSettings().SetVertAlign(TTextAlign::Leading);
        label->SetText(L"\u00BFDelete the paths selecteds? The question is long enough to wrap onto a second line.");
        auto* yes = Place<TButton>(box.get(), 92, 60, TButton::DefaultSize.Width, TButton::DefaultSize.Height);
        yes->SetText(L"&Yes");
        yes->SetModalResult(mrYes);
        yes->SetTabOrder(1);
        auto* no = Place<TButton>(box.get(), 92 + TButton::DefaultSize.Width + 7, 60,
                         TButton::DefaultSize.Width, TButton::DefaultSize.Height);
        no->SetText(L"&No");
        no->SetModalResult(mrNo);
        no->SetTabOrder(0);
        box->OnActivate = [no](TObject*) { no->SetFocus(); };
        return box->ShowModal();
    }

    TMenuItem* MenuItem(TFmxObject* parent, const wchar_t* text, int image = -1) {
        auto* item = parent->Add<TMenuItem>();
        item->SetText(text);
        item->SetImageIndex(image);
        return item;
    }

    void BuildMenu(TImageList& images) {
        auto* menu = Add<TMainMenu>();
        menu->SetImages(&images);
        TMenuItem* file = MenuItem(menu, L"&File");
        MenuItem(file, L"E&xit", 1)->OnClick = [this](TObject*) { Close(); };
        TMenuItem* help = MenuItem(menu, L"&Help");
        MenuItem(help, L"&Contents");
        MenuItem(help, L"-");
        MenuItem(help, L"&About", 0)->OnClick = [](TObject*) { ShowMessage(L"Corvanta test form"); };
    }

    TTreeViewItem* TreeItem(TFmxObject* parent, const wchar_t* text) {
        auto* item = parent->Add<TTreeViewItem>();
        item->SetText(text);
        return item;
    }

    // Where the children of the first top-level item are, in the window's client coordinates.
    void LogGeometry() {
        if (FGeometryLogged) return;
        FGeometryLogged = true;
        const auto tree = static_cast<HWND>(TWin32Platform::NativeWindow(*FTree));
        const auto form = static_cast<HWND>(TWin32Platform::NativeWindow(*this));
        for (HTREEITEM item = TreeView_GetChild(tree, TreeView_GetRoot(tree)); item;
             item = TreeView_GetNextSibling(tree, item)) {
            wchar_t text[64] = {};
            TVITEMW shown{};
            shown.mask = TVIF_TEXT;
            shown.hItem = item;
            shown.pszText = text;
            shown.cchTextMax = 64;
            TreeView_GetItem(tree, &shown);
            RECT label{};
            TreeView_GetItemRect(tree, item, &label, TRUE);
            MapWindowPoints(tree, form, reinterpret_cast<POINT*>(&label), 2);
            const int middle = (label.top + label.bottom) / 2;
            // The state image (the box) sits just left of the text.
            FLog.Add(String(L"geometry ") + text + L" " + IntToStr(label.left - 9) + L" " + IntToStr(middle) + L" " +
                     IntToStr(label.left + 12) + L" " + IntToStr(middle));
        }
    }

    void BuildTree() {
        auto* tree = Place<TTreeView>(this, 12, 44, 260, 170);
        FTree = tree;
        tree->SetShowCheckboxes(true);
        tree->SetTabOrder(2);
        TTreeViewItem* known = TreeItem(tree, L"Known Packages");
        TreeItem(known, L"first.bpl");
        TreeItem(known, L"second.bpl")->TextSettings().SetFontColor(claRed);  // a file that does not exist
        known->SetIsExpanded(true);
        TTreeViewItem* disabled = TreeItem(tree, L"Disabled Packages");
        TreeItem(disabled, L"third.bpl");
        disabled->SetIsExpanded(true);
        tree->OnChangeCheck = [this](TObject* sender) {
            auto* item = static_cast<TTreeViewItem*>(sender);
            FLog.Add(L"tree check " + item->Text() + (item->IsChecked() ? L" 1" : L" 0"));
        };
        auto* popup = Add<TPopupMenu>();
        MenuItem(popup, L"Check all");
        MenuItem(popup, L"Uncheck all");
        tree->SetPopupMenu(popup);
    }

    void BuildList() {
        auto* list = Place<TListBox>(this, 284, 44, 264, 110);
        list->SetMultiSelect(true);
        list->SetShowCheckboxes(true);
        list->SetTabOrder(3);
        for (const wchar_t* path : {L"C:\\Lib\\Win32", L"C:\\Lib\\Win64", L"$(BDS)\\lib"}) list->Items().Add(path);
        list->ListItems(1)->SetIsChecked(true);
        list->SetItemIndex(0);
        list->OnChange = [this, list](TObject*) { FLog.Add(L"list current " + IntToStr(list->ItemIndex())); };
    }

    void BuildPanel() {
        auto* panel = Place<TPanel>(this, 12, 224, 260, 120);
        auto* image = Place<TImage>(panel, 8, 8, 48, 48);
        const TBitmap picture = Ramp();
        image->SetBitmap(&picture);
        auto* wrapped = Place<TLabel>(panel, 64, 8, 188, 60);
        wrapped->TextSettings().SetVertAlign(TTextAlign::Leading);
        wrapped->SetText(L"A panel with a picture and a word-wrapped label that runs over several lines.");
        auto* link = Place<TText>(panel, 64, 80, 116, 19);
        link->SetText(L"Change in the INI file");
        link->TextSettings().SetFontColor(claBlue);
        link->TextSettings().SetHorzAlign(TTextAlign::Leading);
        link->TextSettings().SetWordWrap(false);
        link->TextSettings().Font().SetStyle({TFontStyle::fsUnderline});
        link->SetAutoSize(true);
        link->OnClick = [this](TObject*) { FLog.Add(L"link click"); };
    }

    const TEventLog& FLog;
    TTreeView* FTree = nullptr;
    bool FGeometryLogged = false;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    try {
        TWin32Platform platform;
        Application->Initialize();
        Application->SetTitle(L"Corvanta test");
        Application->CreateForm<TTestForm>();
        Application->Run();
    } catch (const Exception& error) {
        MessageBoxW(nullptr, error.Message().c_str(), L"Corvanta test form", MB_OK | MB_ICONERROR);
        return 1;
    }
    return 0;
}
