// Layouts bound to forms: fields, handlers, sub-objects, sets, collections and references;
// writing back; load errors; layouts compiled in as resources.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "ModalScript.h"
#include "fmx/Fmx.h"

namespace {

// The entries are ordered to test loading rules. btnOk names actionOk and pList names pPopup, both
// declared further down, so a loader that resolved a name on sight would fail. ItemIndex = 1
// likewise precedes the items it selects. The two list items have no names and need no field in
// the form. btnOk and mnuOk give no Text, because theirs has to come from the action.
const wchar_t* const SampleLayout = LR"(object LayoutForm: TSampleForm
  Left = 0
  Top = 0
  BorderStyle = Single
  Caption = 'Layout test'
  ClientHeight = 300
  ClientWidth = 400
  Position = ScreenCenter
  FormFactor.Width = 320
  FormFactor.Height = 480
  FormFactor.Devices = [Desktop]
  OnClose = FormClose
  OnCreate = FormCreate
  OnKeyDown = FormKeyDown
  object pnlTop: TPanel
    Align = Top
    Margins.Left = 4.000000000000000000
    Position.X = 4.000000000000000000
    Size.Width = 396.000000000000000000
    Size.Height = 40.000000000000000000
    TabOrder = 3
    object lblTitle: TLabel
      AutoSize = True
      Position.X = 8
      Position.Y = 8.5
      TextSettings.Font.Style = [fsBold, fsUnderline]
      TextSettings.FontColor = claBlue
      TextSettings.WordWrap = False
      Text = 'It''s a title'
    end
  end
  object edtName: TEdit
    Touch.InteractiveGestures = [LongTap, DoubleTap]
    TabOrder = 0
    Position.X = 8
    Position.Y = 60
    Size.Width = 200
    Size.PlatformDefault = False
    StyleLookup = 'editstyle'
    Text = 'initial'
    OnChange = edtNameChange
  end
  object pMemo: TMemo
    Touch.InteractiveGestures = [Pan, LongTap, DoubleTap]
    ShowHint = True
    ParentShowHint = False
    Lines.Strings = (
      'first'
      'second')
    TextPrompt = 'Enter the paths, one per line'
    ControlType = Platform
    Viewport.Width = 196
    Viewport.Height = 96
    OnChange = pMemoChange
  end
  object btnOk: TButton
    Position.X = 300
    Position.Y = 260
    TabOrder = 1
    Action = actionOk
    Images = pImages
    ModalResult = 1
  end
  object pList: TListBox
    DisableFocusEffect = True
    PopupMenu = pPopup
    TabOrder = 2
    MultiSelect = True
    ItemIndex = 1
    object TListBoxItem
      Text = 'one'
    end
    object TListBoxItem
      IsChecked = True
      IsSelected = True
      Text = 'two'
    end
  end
  object pPopup: TPopupMenu
    Left = 24
    Top = 200
    object mnuOk: TMenuItem
      Locked = True
      Action = actionOk
    end
    object N1: TMenuItem
      Text = '-'
    end
  end
  object pImages: TImageList
    Left = 40
    Top = 200
    Source = <
      item
        MultiResBitmap.Width = 16
        MultiResBitmap = <
          item
            Width = 16
            Height = 16
            PNG = {89504E470D0A1A0A}
          end>
        Name = 'Item 0'
      end>
    Destination = <
      item
        Layers = <
          item
            Name = 'Item 0'
            SourceRect.Right = 16
            SourceRect.Bottom = 16
          end>
      end>
  end
  object pActions: TActionList
    Left = 56
    Top = 200
    Images = pImages
    object actionOk: TAction
      Text = '&OK'
      ImageIndex = 0
      OnExecute = actionOkExecute
    end
  end
end
)";

// Fields and named components must match by name. The error test below shows that a component
// without a field, a field without a component and a field of another class all stop the load. A
// new named component in SampleLayout therefore needs its FMX_FIELD here, and a new handler name
// needs its method.
class TSampleForm : public TForm {
    FMX_CLASS(TSampleForm, TForm)
public:
    TSampleForm(TComponent* owner, const String& layout) : TForm(owner) { LoadLayoutText(layout); }

    FMX_FIELD(TPanel, pnlTop);
    FMX_FIELD(TLabel, lblTitle);
    FMX_FIELD(TEdit, edtName);
    FMX_FIELD(TMemo, pMemo);
    FMX_FIELD(TButton, btnOk);
    FMX_FIELD(TListBox, pList);
    FMX_FIELD(TPopupMenu, pPopup);
    FMX_FIELD(TMenuItem, mnuOk);
    FMX_FIELD(TMenuItem, N1);
    FMX_FIELD(TImageList, pImages);
    FMX_FIELD(TActionList, pActions);
    FMX_FIELD(TAction, actionOk);
    // Each handler appends a word with a trailing blank, so one comparison checks which handlers
    // ran, how often and in what order.
    String Log;

    FMX_HANDLER(FormCreate);
    FMX_CLOSE_HANDLER(FormClose);
    FMX_KEY_HANDLER(FormKeyDown);
    FMX_HANDLER(edtNameChange);
    FMX_HANDLER(pMemoChange);
    FMX_HANDLER(actionOkExecute);
};

void TSampleForm::FormCreate(TObject*) { Log += L"create "; }
void TSampleForm::FormClose(TObject*, TCloseAction& action) {
    Log += L"close ";
    action = TCloseAction::caFree;
}
void TSampleForm::FormKeyDown(TObject*, Word& key, wchar_t&, TShiftState) { Log += L"key:" + IntToStr(key) + L" "; }
void TSampleForm::edtNameChange(TObject*) { Log += L"edit "; }
void TSampleForm::pMemoChange(TObject*) { Log += L"memo "; }
// A click on btnOk must arrive here with the action as sender, not the button. The other text
// makes a wrong sender visible in the log comparison.
void TSampleForm::actionOkExecute(TObject* sender) { Log += sender == actionOk ? L"ok " : L"ok(wrong sender) "; }

// The fields are plain pointers, and a handler's declaration is a method as any other.
static_assert(std::is_same_v<decltype(TSampleForm::btnOk), TButton*>);
static_assert(std::is_same_v<decltype(&TSampleForm::FormKeyDown), void (TSampleForm::*)(TObject*, Word&, wchar_t&, TShiftState)>);

// A small form for the error cases: one edit with its change handler.
class TSmallForm : public TForm {
    FMX_CLASS(TSmallForm, TForm)
public:
    TSmallForm(TComponent* owner, const String& layout) : TForm(owner) { LoadLayoutText(layout); }
    FMX_FIELD(TEdit, edtName);
    FMX_HANDLER(edtNameChange);
};

// Does nothing, since the error cases need only its name and parameter list: one of them binds it
// to OnKeyDown, whose parameters differ.
void TSmallForm::edtNameChange(TObject*) {}

class TResourceForm : public TForm {
    FMX_CLASS(TResourceForm, TForm)
public:
    TResourceForm(TComponent* owner, const String& resourceName) : TForm(owner) { LoadLayoutResource(resourceName); }
    FMX_FIELD(TLabel, lblInfo);
};

// Every property of a layout tree as "object path.property" -> value text, numbers by value.
void Flatten(const TLayoutObject& object, const String& path, std::map<String, String>& out);

// Gives the same text for numbers of equal value, however they are spelled. Integer and Float
// share a branch and use Number, so 8 and 8.000000000000000000 both become 8.000000, as to_wstring
// prints six decimals.
String ValueText(const TLayoutValue& value) {
    switch (value.kind) {
        case TLayoutValue::Kind::Integer:
        case TLayoutValue::Kind::Float: return String(std::to_wstring(value.Number));
        case TLayoutValue::Kind::Set:
        case TLayoutValue::Kind::List: {
            // A comma follows each member, the last too: [fsBold, fsUnderline] becomes
            // [fsBold,fsUnderline,]. The order of members counts in a comparison.
            String text = L"[";
            for (const TLayoutValue& item : value.Items) text += ValueText(item) + L",";
            return text + L"]";
        }
        case TLayoutValue::Kind::Collection: {
            // Nested collections come out through the recursion. The Destination of pImages
            // becomes <item(Layers=<item(Name=Item
            // 0;SourceRect.Right=16.000000;SourceRect.Bottom=16.000000;)>;)>.
            String text = L"<";
            for (const auto& item : value.CollectionItems) {
                text += L"item(";
                for (const TLayoutProperty& property : item) text += property.Name + L"=" + ValueText(property.Value) + L";";
                text += L")";
            }
            return text + L">";
        }
        // Strings, identifiers and binary values give their text alone, so the string 'True' and
        // the identifier True look the same here.
        default: return value.Text;
    }
}

// Walks the tree depth first and builds keys from the path, for example /pnlTop/lblTitle.Text. The
// callers start with an empty path, so the root's own name takes no part in a comparison. Since
// the result is a map, the order of properties and of named siblings does not matter either.
void Flatten(const TLayoutObject& object, const String& path, std::map<String, String>& out) {
    // This entry keeps an object without properties in the map, so that losing it is noticed.
    out[path + L":class"] = object.ClassName;
    for (const TLayoutProperty& property : object.Properties) out[path + L"." + property.Name] = ValueText(property.Value);
    for (size_t i = 0; i < object.Children.size(); ++i) {
        const TLayoutObject& child = *object.Children[i];
        // Unnamed children are told apart by their position among all siblings: the second list
        // item becomes /pList/1. For them the order does count.
        Flatten(child, path + L"/" + (child.Name.IsEmpty() ? IntToStr(static_cast<long long>(i)) : child.Name), out);
    }
}

std::map<String, String> Flatten(const String& text) {
    std::map<String, String> result;
    Flatten(*ReadLayoutText(text), String(), result);
    return result;
}

}  // namespace

// All three forms return an empty value here, yet their fields and handlers bind in the tests, so
// those need no entry in this place.
FMX_PUBLISHED(TSampleForm) { return {}; }
FMX_PUBLISHED(TSmallForm) { return {}; }
FMX_PUBLISHED(TResourceForm) { return {}; }

// Follows one form from load to use: first the log and the loaded values, then events set off by
// hand. The layout assigns edtName.Text and the lines of pMemo and also binds their OnChange, yet
// only the create handler may have run when the log is first checked.
TEST(LayoutBinding, LoadsFieldsHandlersAndValuesWithoutFiringChanges) {
    auto form = NewForm<TSampleForm>(nullptr, SampleLayout);
    EXPECT_EQ(form->Log, L"create ");  // OnCreate; no OnChange while loading
    EXPECT_EQ(form->Name(), L"LayoutForm");
    EXPECT_EQ(form->Caption(), L"Layout test");
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(form->BorderStyle(), TFmxFormBorderStyle::Single);
    EXPECT_EQ(form->Position(), TFormPosition::ScreenCenter);
    EXPECT_TRUE(form->FormFactor().Devices().Contains(TDeviceKind::Desktop));

    // Nesting, alignment and dotted sub-object properties.
    EXPECT_EQ(form->lblTitle->Parent(), form->pnlTop);
    EXPECT_EQ(form->pnlTop->Align(), TAlignLayout::Top);
    // The left edge is 4 and the width 396, which puts the right edge at 400, the client width.
    // Top alignment with a left margin of 4 leads to the same rectangle.
    EXPECT_EQ(form->pnlTop->BoundsRect(), (TRectF{4, 0, 400, 40}));
    EXPECT_EQ(form->lblTitle->Position().Y(), 8.5f);
    EXPECT_EQ(form->lblTitle->TextSettings().Font().Style(), (TFontStyles{TFontStyle::fsBold, TFontStyle::fsUnderline}));
    EXPECT_EQ(form->lblTitle->TextSettings().FontColor(), claBlue);
    EXPECT_FALSE(form->lblTitle->TextSettings().WordWrap());
    EXPECT_EQ(form->lblTitle->Text(), L"It's a title");
    EXPECT_EQ(form->edtName->Touch().InteractiveGestures(),
              (TInteractiveGestures{TInteractiveGesture::LongTap, TInteractiveGesture::DoubleTap}));
    EXPECT_EQ(form->edtName->Text(), L"initial");
    EXPECT_EQ(form->pMemo->Lines().Text(), L"first\r\nsecond\r\n");
    EXPECT_EQ(form->pMemo->ControlType(), TControlType::Platform);
    EXPECT_EQ(form->pMemo->Viewport().Width(), 196);

    // References resolved after every component existed; the action gives text and picture.
    EXPECT_EQ(form->btnOk->Action(), form->actionOk);
    EXPECT_EQ(form->btnOk->Text(), L"&OK");
    EXPECT_EQ(form->btnOk->ImageIndex(), 0);
    EXPECT_EQ(form->mnuOk->Text(), L"&OK");
    EXPECT_TRUE(form->mnuOk->Locked());
    EXPECT_TRUE(form->N1->IsSeparator());
    EXPECT_EQ(form->pList->PopupMenu(), form->pPopup);
    EXPECT_EQ(form->pList->Count(), 2);
    EXPECT_TRUE(form->pList->ListItems(1)->IsChecked());
    EXPECT_EQ(form->pList->ItemIndex(), 1);  // given before the items, applied after them
    EXPECT_EQ(form->pActions->ActionCount(), 1);
    EXPECT_EQ(form->pActions->Images(), form->pImages);
    ASSERT_EQ(form->pImages->Count(), 1);
    EXPECT_EQ(form->pImages->Source().Item(0)->MultiResBitmap().Item(0)->PNG().size(), 8u);
    EXPECT_EQ(form->pImages->DesignLeft(), 40);

    // The bound handlers run.
    form->edtName->SetText(L"changed");
    form->pMemo->Lines().Add(L"third");
    // One click does two things: it runs actionOkExecute, and it passes the button's ModalResult
    // of 1 on to the form, checked below as mrOk.
    form->btnOk->Click();
    Word key = vkEscape;
    wchar_t keyChar = 0;
    form->KeyDown(key, keyChar, {});
    EXPECT_EQ(form->Log, L"create edit memo ok key:27 ");
    EXPECT_EQ(form->ModalResult(), mrOk);
    TCloseAction action = TCloseAction::caHide;  // the close event, bound by its own declaration
    // action starts as caHide, so caFree afterwards shows that FormClose changed the caller's
    // variable through the reference.
    form->OnClose(form.get(), action);
    EXPECT_EQ(form->Log, L"create edit memo ok key:27 close ");
    EXPECT_EQ(action, TCloseAction::caFree);
}

TEST(LayoutBinding, WritesBackToTextThatReadsBackTheSame) {
    auto first = NewForm<TSampleForm>(nullptr, SampleLayout);
    const String written = SaveLayoutText(*first);
    // Equal maps mean that each entry of SampleLayout is written and nothing else. The button's
    // "&OK" must therefore not appear as a Text of its own, as it belongs to the action. An entry
    // added to SampleLayout that saving leaves out would fail here. Numbers may be spelled
    // differently, which is why the texts are not compared directly.
    EXPECT_EQ(Flatten(written), Flatten(SampleLayout)) << written;

    auto second = NewForm<TSampleForm>(nullptr, written);
    // The first save may change the spelling, but a second one must not, so this comparison is
    // exact.
    EXPECT_EQ(SaveLayoutText(*second), written);
    EXPECT_EQ(second->lblTitle->Parent(), second->pnlTop);
    EXPECT_EQ(second->btnOk->Action(), second->actionOk);
}

// A property's default is what a new object of its class holds (its member's initialiser).
TEST(LayoutBinding, WritesOnlyWhatDiffersFromTheDefault) {
    TForm form(nullptr);
    auto* button = form.Add<TButton>();
    button->SetName(L"btnPlain");
    // Setting a value and taking it back shows that the value itself decides, not whether the
    // setter was called.
    button->SetTabOrder(3);
    button->SetTabOrder(-1);  // back to the default
    button->SetOpacity(0.5f);
    button->SetVisible(false);
    auto* label = form.Add<TLabel>();
    label->SetName(L"lblPlain");
    label->TextSettings().SetWordWrap(false);  // a label wraps by default
    const std::map<String, String> written = Flatten(SaveLayoutText(form));
    EXPECT_EQ(written.count(L"/btnPlain.Size.Width"), 0u);  // 80 x 22 is the button's default
    EXPECT_EQ(written.count(L"/btnPlain.Text"), 0u);
    EXPECT_EQ(written.count(L"/btnPlain.TabOrder"), 0u);
    EXPECT_EQ(written.at(L"/btnPlain.Opacity"), L"0.500000");
    EXPECT_EQ(written.at(L"/btnPlain.Visible"), L"False");
    EXPECT_EQ(written.at(L"/lblPlain.TextSettings.WordWrap"), L"False");
    // Sub-objects are written property by property: WordWrap differs and appears, while its
    // untouched neighbour HorzAlign does not.
    EXPECT_EQ(written.count(L"/lblPlain.TextSettings.HorzAlign"), 0u);
}

TEST(LayoutBinding, AnUnknownOrUnfitEntryFailsNamingIt) {
    struct TCase {
        const char* Name;
        const wchar_t* Layout;
        // Text the message must contain. It need not be the offending word: for a field of another
        // class it is TEdit, the class the field declares.
        const wchar_t* Named;
    };
    const TCase cases[] = {
        {"unknown class", L"object F: TSmallForm\n object edtName: TNoSuchEdit\n end\nend\n", L"TNoSuchEdit"},
        {"unknown property", L"object F: TSmallForm\n object edtName: TEdit\n  Colour = 3\n end\nend\n", L"Colour"},
        {"unknown sub-property", L"object F: TSmallForm\n object edtName: TEdit\n  Position.Z = 1\n end\nend\n",
         L"Position.Z"},
        {"unknown handler", L"object F: TSmallForm\n object edtName: TEdit\n  OnChange = NoSuchChange\n end\nend\n",
         L"NoSuchChange"},
        {"handler of other parameters",
         L"object F: TSmallForm\n OnKeyDown = edtNameChange\n object edtName: TEdit\n end\nend\n", L"edtNameChange"},
        {"unknown field", L"object F: TSmallForm\n object edtName: TEdit\n end\n object lblExtra: TLabel\n end\nend\n",
         L"lblExtra"},
        {"field without component", L"object F: TSmallForm\nend\n", L"edtName"},
        {"field of another class", L"object F: TSmallForm\n object edtName: TLabel\n end\nend\n", L"TEdit"},
        {"unknown component", L"object F: TSmallForm\n object edtName: TEdit\n  PopupMenu = pNoMenu\n end\nend\n",
         L"pNoMenu"},
        {"component of another class",
         L"object F: TSmallForm\n object edtName: TEdit\n  PopupMenu = edtName\n end\nend\n", L"PopupMenu"},
        {"text where a number goes", L"object F: TSmallForm\n object edtName: TEdit\n  TabOrder = 'first'\n end\nend\n",
         L"TabOrder"},
        {"unknown enumeration value", L"object F: TSmallForm\n object edtName: TEdit\n  Align = Sideways\n end\nend\n",
         L"Sideways"},
        {"unknown set member",
         L"object F: TSmallForm\n object edtName: TEdit\n  Touch.InteractiveGestures = [Pan, Wave]\n end\nend\n",
         L"Wave"},
        {"layout of another form", L"object F: TOtherForm\nend\n", L"TOtherForm"},
        {"duplicate name", L"object F: TSmallForm\n object edtName: TEdit\n end\n object edtName: TEdit\n end\nend\n",
         L"edtName"},
    };
    for (const TCase& c : cases) {
        // Application is the owner here, so a form that failed halfway and stayed registered would
        // raise this count. It is taken anew for each case, to keep one failing case from spoiling
        // the next.
        const int componentsBefore = Application->ComponentCount();
        try {
            NewForm<TSmallForm>(Application, c.Layout);
            ADD_FAILURE() << c.Name << ": loaded";
        } catch (const ELayoutError& error) {
            EXPECT_NE(error.Message().Pos(c.Named), 0) << c.Name << ": " << error.Message();
        }
        EXPECT_EQ(Application->ComponentCount(), componentsBefore) << c.Name << ": nothing left behind";
    }
}

TEST(LayoutBinding, AcceptsExplicitDefaultsAndOlderSizeNames) {
    // Width stands in for Size.Width, and ReadOnly = False states a value the edit has anyway.
    // Both must load, though saving then leaves ReadOnly out.
    auto form = NewForm<TSmallForm>(nullptr, L"object F: TSmallForm\n object edtName: TEdit\n  Width = 120\n"
                                             L"  ReadOnly = False\n end\nend\n");
    EXPECT_EQ(form->edtName->Width(), 120);
    EXPECT_EQ(Flatten(SaveLayoutText(*form)).count(L"/edtName.ReadOnly"), 0u);
}

TEST(LayoutResources, TheFormConstructorLoadsItsCompiledInLayout) {
    auto form = NewForm<TResourceForm>(nullptr, L"RESOURCEFORM");
    // The caption holds letters outside ASCII, so this check also covers the decoding of the
    // resource.
    EXPECT_EQ(form->Caption(), L"Loaded from a resource: \u00E9t\u00E9");
    EXPECT_EQ(form->lblInfo->Text(), L"From RCDATA");
    try {
        NewForm<TResourceForm>(nullptr, L"NOSUCHLAYOUT");
        ADD_FAILURE() << "loaded a missing resource";
    } catch (const ELayoutError& error) {
        EXPECT_NE(error.Message().Pos(L"NOSUCHLAYOUT"), 0) << error.Message();
    }
}
