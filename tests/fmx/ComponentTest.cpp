// Ownership, names, parents and the clearing of references when a component goes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ModalScript.h"
#include "fmx/Fmx.h"

namespace {

// Counts its own destruction.
class TTracked : public TComponent {
public:
    // Passing the owner to the base constructor registers the component with it, so no test needs
    // to free one that it leaves in place.
    TTracked(TComponent* owner, std::vector<int>& log, int id) : TComponent(owner), FLog(log), FId(id) {}
    ~TTracked() override { FLog.push_back(FId); }

private:
    // A reference to the test's vector, which therefore has to outlive the component. The test
    // declares the vector before the owner, so the owner goes first.
    std::vector<int>& FLog;
    int FId;
};

}  // namespace

TEST(Component, OwnerFreesWhatItOwnsAndDeleteLeavesTheOwner) {
    std::vector<int> freed;
    auto owner = std::make_unique<TComponent>(nullptr);
    new TTracked(owner.get(), freed, 1);
    auto* second = new TTracked(owner.get(), freed, 2);
    new TTracked(owner.get(), freed, 3);
    ASSERT_EQ(owner->ComponentCount(), 3);

    // Deleting an owned component directly has to take it off the owner's list as well. Otherwise
    // the reset below would free it a second time.
    delete second;
    EXPECT_EQ(freed, std::vector<int>{2});
    EXPECT_EQ(owner->ComponentCount(), 2);

    owner.reset();
    EXPECT_EQ(freed, (std::vector<int>{2, 3, 1}));  // the owner frees the last first
}

TEST(Component, NamesAreUniquePerOwnerAndFoundIgnoringCase) {
    TComponent owner(nullptr);
    auto* first = new TComponent(&owner);
    first->SetName(L"btnAdd");
    auto* second = new TComponent(&owner);
    EXPECT_EQ(owner.FindComponent(L"BTNADD"), first);
    // This name differs from btnAdd only in case, so it clashes under the same owner. The next one
    // is refused because a name cannot start with a digit. Neither failed call may leave a partial
    // name behind.
    EXPECT_THROW(second->SetName(L"btnadd"), EComponentError);
    EXPECT_THROW(second->SetName(L"1st"), EComponentError);
    EXPECT_TRUE(second->Name().IsEmpty());
    // A leading underscore is valid, and so are digits after the first character.
    second->SetName(L"_Form1_1");
    EXPECT_EQ(owner.FindComponent(L"_form1_1"), second);
    EXPECT_EQ(owner.FindComponent(L"missing"), nullptr);
}

TEST(Component, AddMakesAChildOwnedByTheFormAndPlacedInItsParent) {
    // The form has an owner of its own here, so the checks can tell being owned by the form from
    // being owned by the top of the owner chain.
    TForm form(Application);
    auto* panel = form.Add<TPanel>();
    auto* button = panel->Add<TButton>();
    auto* menu = form.Add<TMainMenu>();
    auto* item = menu->Add<TMenuItem>()->Add<TMenuItem>();
    struct TCase {
        const char* Name;
        TFmxObject* Child;
        TFmxObject* Parent;
    };
    const TCase cases[] = {
        {"control on the form", panel, &form},
        {"control on a panel", button, panel},
        {"sub-item of a menu item", item, item->Parent()},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Child->Owner(), &form) << c.Name;  // not the application: the form finds it by name
        EXPECT_EQ(c.Child->Parent(), c.Parent) << c.Name;
    }
    // Only the panel and the menu count here. The form owns the button and the menu items too, but
    // they are children of the panel and of the menu.
    ASSERT_EQ(form.ChildrenCount(), 2);
    EXPECT_EQ(form.Children(1), menu);  // each child goes after those before it
    button->SetName(L"btnFound");
    EXPECT_EQ(form.FindComponent(L"btnFound"), button);

    // Without a form or owner above it, an object owns what it makes.
    TPanel loose(nullptr);
    auto* label = loose.Add<TLabel>();
    EXPECT_EQ(label->Owner(), &loose);
    EXPECT_EQ(label->Parent(), &loose);
}

TEST(Component, MenusAndMenuItemsListTheirItemsAndShareTheMenusImages) {
    TForm form(nullptr);
    auto* bar = form.Add<TMainMenu>();
    auto* popup = form.Add<TPopupMenu>();
    auto* item = new TMenuItem(&form);
    struct TCase {
        const char* Name;
        TFmxObject* Parent;
        TMenuItemParent* Items;
    };
    const TCase cases[] = {{"menu bar", bar, bar}, {"pop-up menu", popup, popup}, {"menu item", item, item}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* first = c.Parent->Add<TMenuItem>();
        c.Parent->Add<TLabel>();  // not an item
        auto* second = c.Parent->Add<TMenuItem>();
        EXPECT_EQ(c.Items->Count(), 2);
        EXPECT_EQ(c.Items->Items(0), first);
        EXPECT_EQ(c.Items->Items(1), second);
        EXPECT_EQ(c.Items->Items(2), nullptr);
        EXPECT_EQ(c.Items->Items(-1), nullptr);
    }

    // An item at any depth shows the pictures of its menu's image list, until the list goes.
    item->SetParent(bar);
    auto* barImages = new TImageList(&form);
    auto* popupImages = new TImageList(&form);
    bar->SetImages(barImages);
    popup->SetImages(popupImages);
    EXPECT_EQ(item->Items(0)->Images(), barImages);
    EXPECT_EQ(popup->Items(1)->Images(), popupImages);
    delete barImages;
    delete popupImages;
    EXPECT_EQ(bar->Images(), nullptr);
    EXPECT_EQ(popup->Images(), nullptr);
    EXPECT_EQ(item->Images(), nullptr);
}

TEST(Component, DeletingAChildTakesItOutOfItsParentAndOwner) {
    TForm form(nullptr);
    auto* panel = form.Add<TPanel>();
    auto* button = panel->Add<TButton>();
    auto* label = panel->Add<TLabel>();

    // The form owns three components: the panel, the button and the label. One deletion leaves
    // two, and the label moves down to index 0 of the panel.
    delete button;
    ASSERT_EQ(panel->ChildrenCount(), 1);
    EXPECT_EQ(panel->Children(0), label);
    EXPECT_EQ(form.ComponentCount(), 2);

    // A parent frees its children, whoever owns them.
    delete panel;
    // The label goes with its parent panel although the form owns it, so the count falls from 2 to
    // 0.
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(form.ChildrenCount(), 0);
}

TEST(Component, ReferencesToAFreedComponentAreCleared) {
    TForm form(nullptr);
    auto* menu = new TPopupMenu(&form);
    auto* images = new TImageList(&form);
    auto* actions = new TActionList(&form);
    auto* action = new TAction(&form);
    action->SetActionList(actions);
    actions->SetImages(images);
    auto* button = form.Add<TButton>();
    button->SetPopupMenu(menu);
    button->SetImages(images);
    button->SetAction(action);

    // The button and the action list outlive these three objects, so each destructor has to reach
    // whoever refers to it. A getter that still returned the old address would lead to use of
    // freed memory.
    delete menu;
    delete images;
    delete action;
    EXPECT_EQ(button->PopupMenu(), nullptr);
    EXPECT_EQ(button->Images(), nullptr);
    EXPECT_EQ(button->Action(), nullptr);
    EXPECT_EQ(actions->Images(), nullptr);
    EXPECT_EQ(actions->ActionCount(), 0);
    button->Click();  // no action left to run, and nothing dangling
}

TEST(Component, ReparentingMovesTheObjectAndRejectsCycles) {
    TForm form(nullptr);
    auto* outer = form.Add<TPanel>();
    auto* inner = outer->Add<TPanel>();
    auto* label = outer->Add<TLabel>();
    EXPECT_EQ(label->Index(), 1);
    // Moves the label in front of the inner panel, so the order becomes label, inner.
    label->SetIndex(0);
    EXPECT_EQ(outer->Children(0), label);

    // One call does both halves of the move: the label leaves the old parent, whose count drops
    // from 2 to 1, and joins the new one.
    label->SetParent(inner);
    EXPECT_EQ(outer->ChildrenCount(), 1);
    EXPECT_EQ(label->Parent(), inner);
    // The inner panel already sits in the outer one, so this would make each the parent of the
    // other.
    EXPECT_THROW(inner->AddObject(outer), EInvalidOperation);
}

TEST(Component, DestroyingIsSetBeforeAnyDestructorRuns) {
    // A form whose own destructor changes an edit: nothing may fire while it goes.
    struct TClosingForm : TForm {
        TEdit* Edit;
        // The reference hands the edit's address to the test, which can then attach handlers while
        // the form keeps ownership.
        explicit TClosingForm(TEdit*& edit) : TForm(nullptr), Edit(new TEdit(this)) { edit = Edit; }
        // This body runs before the destructor of TForm, while the edit and its handlers still
        // exist. A flag set only in the base destructor would come too late to silence this
        // change.
        ~TClosingForm() override { Edit->SetText(L"changed while destroying"); }
    };
    TEdit* edit = nullptr;
    auto* form = new TClosingForm(edit);
    int events = 0;
    edit->OnChange = [&](TObject*) { ++events; };
    edit->OnChangeTracking = [&](TObject*) { ++events; };
    delete form;
    EXPECT_EQ(events, 0);
}

namespace {

class TPlaceholderForm : public TForm {
    FMX_CLASS(TPlaceholderForm, TForm)
public:
    FMX_FIELD(TTreeView, pTreeViewTEMP);
    explicit TPlaceholderForm(TComponent* owner) : TForm(owner) {
        // The object in the layout has the same name as the field, and loading fills the field
        // with the tree view it creates.
        LoadLayoutText(L"object Form2: TPlaceholderForm\r\n  object pTreeViewTEMP: TTreeView\r\n  end\r\nend\r\n");
    }
};

}  // namespace

FMX_PUBLISHED(TPlaceholderForm) { return {}; }

TEST(Component, FieldOfAFreedComponentIsEmptied) {
    auto form = NewForm<TPlaceholderForm>(nullptr);
    ASSERT_NE(form->pTreeViewTEMP, nullptr);
    // The delete expression does not touch the pointer it is given, so emptying the field is up to
    // the framework.
    delete form->pTreeViewTEMP;
    EXPECT_EQ(form->pTreeViewTEMP, nullptr);
}
