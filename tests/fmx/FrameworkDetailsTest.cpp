// Details the control set leans on: styles, bounds, alignment, actions, image lists, the
// palette, the presentation seam and window handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "ModalScript.h"
#include "WindowFrame.h"
#include "fmx/Fmx.h"

namespace {

// A button subclass as the control set makes them: its own class name, no style of that name.
class TSampleButton : public TButton {
    FMX_CLASS(TSampleButton, TButton)
public:
    explicit TSampleButton(TComponent* owner) : TButton(owner) {}
    int Applied = 0;
    void ApplyStyle() override {
        // The inherited work still has to happen; the counter only lets a test see how often a
        // style was applied.
        TButton::ApplyStyle();
        ++Applied;
    }
};

// Records what the model reports to its presentation.
class TRecordingPresentation : public IPresentation {
public:
    struct TEntry {
        // Kept for comparing addresses only. An entry can outlive its object, so it must not be
        // dereferenced.
        TFmxObject* Object;
        TChange Change;
    };
    explicit TRecordingPresentation(std::vector<TEntry>& log, void* wnd = nullptr) : FLog(log), FHandle(wnd) {}
    void ObjectChanged(TFmxObject& object, TChange change) override { FLog.push_back({&object, change}); }
    // Without a window the handle is null, so the form looks as if it had no native window,
    // although it does have a presentation.
    TWindowHandle* Handle() override { return FHandle.Wnd() ? &FHandle : nullptr; }

private:
    std::vector<TEntry>& FLog;
    TWinWindowHandle FHandle;
};

bool Contains(const std::vector<TRecordingPresentation::TEntry>& log, const TFmxObject* object, TChange change) {
    for (const auto& entry : log) {
        // Compares the address without looking into the object, so a test may ask about one that
        // has already been deleted.
        if (entry.Object == object && entry.Change == change) return true;
    }
    return false;
}

}  // namespace

FMX_PUBLISHED(TSampleButton) { return {}; }

TEST(Styles, PartsAreFoundOnlyOnceAStyleIsApplied) {
    TSampleButton button(nullptr);
    EXPECT_EQ(button.ResourceLink(), nullptr);
    EXPECT_EQ(button.FindStyleResource(L"glyphstyle"), nullptr);
    button.ApplyStyle();  // before any style exists: does nothing, raises nothing
    EXPECT_EQ(button.StyleLookup(), L"");
    EXPECT_EQ(button.DefaultStyleLookupName(), L"buttonstyle");  // TSampleButton falls back to TButton's

    button.SetText(L"&Add");
    button.ApplyStyleLookup();
    TStyleObject* glyph = button.FindStyleResource(L"glyphstyle");
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(button.FindStyleResource(L"glyphstyle"), glyph);  // the part itself, not a copy
    // The change is made to the part that the button holds, so a later search by name sees it.
    glyph->SetAlign(TAlignLayout::Left);
    EXPECT_EQ(button.FindStyleResource(L"glyphstyle")->Align(), TAlignLayout::Left);
    EXPECT_EQ(button.FindStyleResource(L"text")->Text(), L"&Add");
    // The text part follows the button at once, without the style being applied again.
    button.SetText(L"&Save");
    EXPECT_EQ(button.FindStyleResource(L"text")->Text(), L"&Save");

    // ApplyStyle has already run by now, through the direct call above among others, so the test
    // compares with this count and not with zero.
    const int applied = button.Applied;
    button.SetStyleLookup(L"buttonstyle");  // a new lookup reloads the style
    EXPECT_EQ(button.Applied, applied + 1);
    // An unknown style name drops the parts of the previous style. It does not fall back to the
    // default style.
    button.SetStyleLookup(L"nosuchstyle");
    EXPECT_EQ(button.FindStyleResource(L"glyphstyle"), nullptr);
}

TEST(Styles, AFormAppliesTheStylesOfItsControlsWhenShown) {
    TForm form(Application);
    auto* edit = form.Add<TEdit>();
    edit->SetStyleLookup(L"editstyle");
    // ShowModal returns only after the form has closed, so the script that closes it must exist
    // before the call.
    TModalScript script{[](TForm& shown) { shown.Close(); }};
    form.ShowModal();
    EXPECT_NE(edit->FindStyleResource(L"content"), nullptr);
}

TEST(Bounds, AssignCopiesAndEveryChangeIsReported) {
    int ownerChanges = 0;
    // Two listeners are under test: the callback given here, meant for the owner, and the public
    // OnChange. Both have to hear of the same changes.
    TBounds margins(TRectF{}, [&] { ++ownerChanges; });
    int events = 0;
    margins.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &margins);
        ++events;
    };
    TBounds source(TRectF{1, 2, 3, 4});
    margins.Assign(&source);
    EXPECT_EQ(margins.Rect(), (TRectF{1, 2, 3, 4}));
    margins.Assign(&source);  // the same values: no change
    // Left goes from 1 to 0, the second real change. With the first Assign that makes 2 for each
    // listener.
    margins.SetLeft(0);
    EXPECT_EQ(events, 2);
    EXPECT_EQ(ownerChanges, 2);
    margins.Assign(nullptr);  // back to the default
    EXPECT_EQ(margins.Rect(), TRectF{});
}

TEST(Alignment, AlignedControlsFollowTheirParent) {
    TForm form(nullptr);
    form.SetClientWidth(366);
    form.SetClientHeight(162);
    auto* centred = form.Add<TLabel>();
    centred->SetBounds(8, 16, 332, 70);
    centred->SetAlign(TAlignLayout::Center);
    // Centring keeps the size and replaces the position. The left edge is (366 - 332) / 2 = 17 and
    // the top is (162 - 70) / 2 = 46, which puts the right edge at 349 and the bottom at 116.
    EXPECT_EQ(centred->BoundsRect(), (TRectF{17, 46, 349, 116}));

    auto* bottom = form.Add<TPanel>();
    bottom->SetHeight(30);
    bottom->SetAlign(TAlignLayout::Bottom);
    auto* client = form.Add<TPanel>();
    client->SetAlign(TAlignLayout::Client);
    // The docked panel keeps its height of 30 and takes the full width, so its top is at 162 - 30
    // = 132. The client panel gets what is left above it.
    EXPECT_EQ(bottom->BoundsRect(), (TRectF{0, 132, 366, 162}));
    EXPECT_EQ(client->BoundsRect(), (TRectF{0, 0, 366, 132}));

    form.SetClientHeight(200);  // the parent grows: the aligned controls follow
    EXPECT_EQ(client->BoundsRect(), (TRectF{0, 0, 366, 170}));
    // The docked panel leaves 200 - 30 = 170, and (170 - 70) / 2 = 50. Centring in the whole form
    // would give 65.
    EXPECT_EQ(centred->Position().Y(), 50);  // centred in what the docked panel leaves
}

// Forms and controls lay out their aligned children through the same code: the same children
// in a form and in a panel of the same client size end up in the same places.
TEST(Alignment, FormsAndPanelsLayOutTheSameWay) {
    struct TContainer {
        const char* name;
        std::function<TFmxObject*(TForm&)> make;
    };
    const TContainer containers[] = {
        {"form", [](TForm& form) -> TFmxObject* { return &form; }},
        {"panel", [](TForm& form) -> TFmxObject* {
             auto* panel = form.Add<TPanel>();
             panel->SetBounds(0, 0, 300, 200);
             return panel;
         }},
    };
    for (const TContainer& container : containers) {
        SCOPED_TRACE(container.name);
        TForm form(nullptr);
        form.SetClientWidth(300);
        form.SetClientHeight(200);
        TFmxObject* parent = container.make(form);
        parent->BeginUpdate();  // laid out once, at the end of the bracket
        auto* top = parent->Add<TPanel>();
        top->SetHeight(20);
        top->SetAlign(TAlignLayout::Top);
        auto* left = parent->Add<TPanel>();
        left->SetWidth(40);
        left->Margins().SetRect({1, 2, 3, 4});
        left->SetAlign(TAlignLayout::Left);
        auto* client = parent->Add<TPanel>();
        client->SetAlign(TAlignLayout::Client);
        EXPECT_EQ(client->Position().X(), 0);  // not placed yet
        parent->EndUpdate();
        EXPECT_EQ(top->BoundsRect(), (TRectF{0, 0, 300, 20}));
        EXPECT_EQ(left->BoundsRect(), (TRectF{1, 22, 41, 196}));
        EXPECT_EQ(client->BoundsRect(), (TRectF{44, 20, 300, 200}));
    }
}

// A child that resizes itself while it is being placed asks its parent to lay out again: the
// parent does not start a second pass inside the first (which would place the child again, and
// so on without end), and the child keeps the size it took.
TEST(Alignment, AChildResizingItselfWhilePlacedStartsNoSecondPass) {
    for (const bool inPanel : {false, true}) {
        SCOPED_TRACE(inPanel ? "panel" : "form");
        TForm form(nullptr);
        form.SetClientWidth(300);
        form.SetClientHeight(200);
        TFmxObject* parent = &form;
        if (inPanel) {
            auto* panel = form.Add<TPanel>();
            panel->SetBounds(0, 0, 300, 200);
            parent = panel;
        }
        auto* pinned = parent->Add<TPanel>();
        pinned->OnResize = [&](TObject*) { pinned->SetHeight(30); };
        pinned->SetAlign(TAlignLayout::Client);
        EXPECT_EQ(pinned->BoundsRect(), (TRectF{0, 0, 300, 30}));
    }
}

TEST(Actions, LinkedControlsTakeTextPictureAndStateAndRunTheAction) {
    TForm form(nullptr);
    auto* action = new TAction(&form);
    action->SetText(L"&Clear");
    action->SetImageIndex(5);
    TObject* executedBy = nullptr;
    action->OnExecute = [&](TObject* sender) { executedBy = sender; };
    auto* button = form.Add<TButton>();
    // Linking copies the text and the image index straight away, so the order matters little: the
    // action may be filled before or, as further down, changed afterwards.
    button->SetAction(action);
    auto* item = new TMenuItem(&form);
    item->SetAction(action);
    EXPECT_EQ(button->Text(), L"&Clear");
    EXPECT_EQ(button->ImageIndex(), 5);
    EXPECT_EQ(item->ImageIndex(), 5);

    // The item is not linked again; a change to the action reaches the controls that already use
    // it.
    action->SetText(L"C&lear");
    EXPECT_EQ(item->Text(), L"C&lear");
    button->Click();
    // The handler receives the action as its sender, not the button that was clicked.
    EXPECT_EQ(executedBy, action);

    // A handler of its own wins over the action.
    executedBy = nullptr;
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(executedBy, nullptr);

    // Disabling the action disables the linked menu item too, and Execute reports false instead of
    // running the handler.
    action->SetEnabled(false);
    EXPECT_FALSE(item->Enabled());
    EXPECT_FALSE(action->Execute());
}

TEST(ImageLists, HandOutAnImageAtTheRequestedSize) {
    TImageList images(nullptr);
    TCustomSourceItem* source = images.Source().Add();
    source->SetName(L"Item 0");
    TBitmap picture(2, 2);
    // Four different colours, so that each pixel checked after scaling shows which source pixel it
    // came from.
    picture.SetPixel(0, 0, claRed);
    picture.SetPixel(1, 0, claLime);
    picture.SetPixel(0, 1, claBlue);
    picture.SetPixel(1, 1, claWhite);
    source->MultiResBitmap().Add()->SetBitmap(picture);
    // The layer finds its picture through the name of the source item, not through an index. The
    // index passed to Bitmap below picks the destination entry.
    TLayer* layer = images.Destination().Add()->Layers().Add();
    layer->SetName(L"item 0");  // names compare ignoring case

    TBitmap* scaled = images.Bitmap({4, 4}, 0);
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->Width(), 4);
    EXPECT_EQ(scaled->Height(), 4);
    // From 2 by 2 to 4 by 4, each source pixel covers a block of 2 by 2. Pixel (3, 0) therefore
    // comes from (1, 0), which is lime, and (2, 2) from (1, 1), which is white.
    EXPECT_EQ(scaled->Pixel(1, 1), claRed);
    EXPECT_EQ(scaled->Pixel(3, 0), claLime);
    EXPECT_EQ(scaled->Pixel(0, 3), claBlue);
    EXPECT_EQ(scaled->Pixel(2, 2), claWhite);
    EXPECT_EQ(images.Bitmap({4, 4}, 0), scaled);  // kept by the image list

    // The rectangle is in source pixels, with the right and bottom edges excluded: from 1 up to 2
    // is the single pixel (1, 1).
    layer->SourceRect().SetRect({1, 1, 2, 2});  // only the white pixel
    TBitmap* part = images.Bitmap({3, 3}, 0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->Pixel(0, 0), claWhite);

    TImage image(nullptr);
    image.SetBitmap(part);
    EXPECT_EQ(image.Bitmap().Width(), 3);

    // A request that cannot be met gives null and no exception. There is one destination entry, so
    // index 1 is past the end, and the next request has no width.
    EXPECT_EQ(images.Bitmap({4, 4}, 1), nullptr);
    EXPECT_EQ(images.Bitmap({0, 4}, 0), nullptr);
    // The 4 by 4 bitmap was handed out and kept earlier. After the rename no source matches, so
    // the kept copy must not be returned any more.
    layer->SetName(L"missing");
    EXPECT_EQ(images.Bitmap({4, 4}, 0), nullptr);
}

TEST(Palette, ListsPagesAndClassesInRegistrationOrder) {
    RegisterComponents(L"test palette", {ClassOf<TSampleButton>()});
    // Registering on an existing page extends it. TSampleButton keeps its first place and is not
    // listed twice, so TEdit comes second although it is named first here.
    RegisterComponents(L"test palette", {ClassOf<TEdit>(), ClassOf<TSampleButton>()});
    const std::vector<String> pages = PalettePages();
    // The palette is shared by the whole program and may hold other pages, so the test searches
    // for its own instead of comparing the full list.
    EXPECT_NE(std::find(pages.begin(), pages.end(), String(L"test palette")), pages.end());
    EXPECT_EQ(PaletteClasses(L"Test Palette"), (std::vector<const TClassInfo*>{ClassOf<TSampleButton>(), ClassOf<TEdit>()}));
    EXPECT_EQ(FindClass(L"TSampleButton"), ClassOf<TSampleButton>());
    EXPECT_TRUE(PaletteClasses(L"no such page").empty());
}

// The library is linked whole, so every class's published table registers it for layouts.
TEST(ClassRegistry, EveryFrameworkClassIsFoundByItsLayoutName) {
    for (const wchar_t* name :
         {L"TAction", L"TActionList", L"TButton", L"TCheckBox", L"TEdit", L"TImage", L"TImageList", L"TLabel",
          L"TListBox", L"TListBoxItem", L"TMainMenu", L"TMemo", L"TMenuItem", L"TPanel", L"TPopupMenu",
          L"TStyleObject", L"TText", L"TTreeView", L"TTreeViewItem"}) {
        const TClassInfo* info = FindClass(name);
        ASSERT_NE(info, nullptr) << String(name).ToUtf8();
        EXPECT_EQ(info->Name(), String(name));
        // Being found by name is not enough for a layout, which also has to create the object.
        EXPECT_TRUE(info->CanCreate()) << String(name).ToUtf8();
    }
}

// The frame is the platform's: a form without one is its client area.
TEST(Presentation, AFormsOuterSizeIsItsClientSizeAndThePlatformsFrame) {
    TForm form(nullptr);
    form.SetBorderStyle(TFmxFormBorderStyle::Single);
    form.SetClientWidth(300);
    form.SetClientHeight(200);
    EXPECT_EQ(form.Width(), 300);
    EXPECT_EQ(form.Height(), 200);
    {
        // The frame applies while this object lives. It adds 6 to the width and 29 to the height,
        // so 300 by 200 becomes 306 by 229.
        const TWindows10Frame frame;
        EXPECT_EQ(form.Width(), 306);
        EXPECT_EQ(form.Height(), 229);
        // Setting the outer width works back to the client area: 400 - 6 = 394. Once the frame is
        // gone, that client width is the outer width again.
        form.SetWidth(400);
        EXPECT_EQ(form.ClientWidth(), 394);
    }
    EXPECT_EQ(form.Width(), 394);
}

TEST(Presentation, ModelChangesReachTheNearestPresentation) {
    // Declared before the form, so it is destroyed after the form and the presentation that the
    // form owns.
    std::vector<TRecordingPresentation::TEntry> log;
    TForm form(nullptr);
    // Set before the controls are added; otherwise their ChildAdded reports would have nowhere to
    // go.
    form.SetPresentation(std::make_unique<TRecordingPresentation>(log));
    auto* edit = form.Add<TEdit>();
    auto* tree = form.Add<TTreeView>();
    auto* item = new TTreeViewItem(tree);
    // The constructor argument only names the owner. The item has to be placed in the tree before
    // its changes can travel up the parents to the form's presentation.
    item->SetParent(tree);

    edit->SetText(L"x");
    item->SetIsChecked(true);
    form.SetCaption(L"Corvanta v1.0");
    EXPECT_TRUE(Contains(log, edit, TChange::ChildAdded));
    EXPECT_TRUE(Contains(log, edit, TChange::Text));
    EXPECT_TRUE(Contains(log, item, TChange::Checked));
    EXPECT_TRUE(Contains(log, &form, TChange::Text));

    tree->BeginUpdate();
    tree->BeginUpdate();
    tree->EndUpdate();
    tree->EndUpdate();
    int updates = 0;
    // The comparison adds 1 for a match and 0 otherwise. Two nested BeginUpdate calls must give a
    // single entry.
    for (const auto& entry : log) updates += entry.Object == tree && entry.Change == TChange::UpdateBegin;
    EXPECT_EQ(updates, 1);  // only the outermost bracket

    // The log still holds the item's address after this, and the check below only compares it.
    delete item;
    EXPECT_TRUE(Contains(log, item, TChange::ChildRemoved));
}

TEST(Presentation, SelectionModesAndDefaultAndCancelButtonsAreReported) {
    std::vector<TRecordingPresentation::TEntry> log;
    TForm form(nullptr);
    form.SetPresentation(std::make_unique<TRecordingPresentation>(log));
    auto* list = form.Add<TListBox>();
    auto* tree = form.Add<TTreeView>();
    auto* button = form.Add<TButton>();
    struct TCase {
        const char* Name;
        TFmxObject* Object;
        std::function<void(bool)> Set;
    };
    const TCase cases[] = {
        {"list box MultiSelect", list, [&](bool value) { list->SetMultiSelect(value); }},
        {"tree view MultiSelect", tree, [&](bool value) { tree->SetMultiSelect(value); }},
        {"button Default", button, [&](bool value) { button->SetDefault(value); }},
        {"button Cancel", button, [&](bool value) { button->SetCancel(value); }},
    };
    for (const TCase& c : cases) {
        // Drops the entries from creating the controls and from the previous row, so that only
        // this row's reports are counted.
        log.clear();
        c.Set(true);
        c.Set(true);  // unchanged: not reported again
        c.Set(false);
        const auto reported = std::count_if(log.begin(), log.end(), [&](const TRecordingPresentation::TEntry& entry) {
            return entry.Object == c.Object && entry.Change == TChange::Other;
        });
        // The first true and the final false are reported, which makes 2. A third entry would mean
        // that the repeated value was reported too.
        EXPECT_EQ(reported, 2) << c.Name;
    }
}

TEST(Presentation, WindowHandleToPlatformWithAndWithoutANativeWindow) {
    TForm form(nullptr);
    EXPECT_EQ(form.Handle(), nullptr);
    // A form without a presentation has no handle, and the conversion passes that null on.
    EXPECT_EQ(WindowHandleToPlatform(form.Handle()), nullptr);
    std::vector<TRecordingPresentation::TEntry> log;
    // Any distinct address will do as the native window here, because the test only checks that
    // the same pointer comes back.
    int window = 0;
    form.SetPresentation(std::make_unique<TRecordingPresentation>(log, &window));
    TWinWindowHandle* handle = WindowHandleToPlatform(form.Handle());
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Wnd(), &window);
}
