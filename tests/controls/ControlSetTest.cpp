// The eighteen classes of the control set: their framework parents, the style lookups their
// constructors set, their creation by name from layouts and their one palette page.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "controls/tkraction_class.h"
#include "controls/tkractionlist_class.h"
#include "controls/tkrbutton_class.h"
#include "controls/tkrcheckbox_class.h"
#include "controls/tkredit_class.h"
#include "controls/tkreditseparatedby_class.h"
#include "controls/tkrimage_class.h"
#include "controls/tkrimagelist_class.h"
#include "controls/tkrlabel_class.h"
#include "controls/tkrlistbox_class.h"
#include "controls/tkrmainmenu_class.h"
#include "controls/tkrmemo_class.h"
#include "controls/tkrmenuitem_class.h"
#include "controls/tkrpanel_class.h"
#include "controls/tkrpopupmenu_class.h"
#include "controls/tkrtext_class.h"
#include "controls/tkrtreeview_class.h"
#include "controls/tkrtreeviewitem_class.h"
#include "fmx/Fmx.h"

namespace {

// Holds one row of expectations for each control class, and the tests walk these rows instead of
// naming the classes again. The first test finds each class by name, creates it and compares
// parent and style; the last registers the package and compares the palette with the same rows.
// The order of the rows therefore matters as well as their content.
struct TControlRow {
    const wchar_t* ClassName;
    const wchar_t* ParentName;
    // Whether the created object is a TStyledControl; where it is false, StyleLookup is not
    // compared.
    bool Styled;
    const wchar_t* StyleLookup;  // what the constructor sets; empty: the framework's default
};

// A new class needs a row here and a call in RegisterControlPackage at the same position, because
// the palette test compares the names in order.
const TControlRow ControlRows[] = {
    {L"TkrEdit", L"TEdit", true, L"editstyle"},
    {L"TkrEditSeparatedBy", L"TkrEdit", true, L"editstyle"},
    {L"TkrListBox", L"TListBox", true, L"listboxstyle"},
    {L"TkrTreeView", L"TTreeView", true, L""},
    {L"TkrTreeViewItem", L"TTreeViewItem", true, L"treeviewitemstyle"},
    {L"TkrCheckBox", L"TCheckBox", true, L"checkboxstyle"},
    {L"TkrButton", L"TButton", true, L"buttonstyle"},
    {L"TkrLabel", L"TLabel", true, L""},
    {L"TkrPanel", L"TPanel", true, L"panelstyle"},
    {L"TkrMemo", L"TMemo", true, L"memostyle"},
    {L"TkrText", L"TText", false, L""},
    {L"TkrImage", L"TImage", false, L""},
    {L"TkrMainMenu", L"TMainMenu", false, L""},
    {L"TkrMenuItem", L"TMenuItem", true, L""},
    {L"TkrPopupMenu", L"TPopupMenu", false, L""},
    {L"TkrImageList", L"TImageList", false, L""},
    {L"TkrActionList", L"TActionList", false, L""},
    {L"TkrAction", L"TAction", false, L""},
};

// The calls follow the order of ControlRows, which is the order the palette is expected to list.
void RegisterControlPackage() {
    TkrEdit::Register();
    TkrEditSeparatedBy::Register();
    TkrListBox::Register();
    TkrTreeView::Register();
    TkrTreeViewItem::Register();
    TkrCheckBox::Register();
    TkrButton::Register();
    TkrLabel::Register();
    TkrPanel::Register();
    TkrMemo::Register();
    TkrText::Register();
    TkrImage::Register();
    TkrMainMenu::Register();
    TkrMenuItem::Register();
    TkrPopupMenu::Register();
    TkrImageList::Register();
    TkrActionList::Register();
    TkrAction::Register();
}

}  // namespace

TEST(ControlSet, EveryClassIsCreatedByNameWithItsParentAndStyleLookup) {
    TForm form(nullptr);
    for (const TControlRow& row : ControlRows) {
        SCOPED_TRACE(String(row.ClassName).ToUtf8());
        // This test does not call RegisterControlPackage, so finding a class by name must not
        // depend on its palette registration.
        const TClassInfo* info = FindClass(row.ClassName);
        // An assertion and not an expectation, since the lines below use the pointer; a failure
        // ends the test at this row and leaves the later rows unchecked.
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(info->CanCreate());
        ASSERT_NE(info->Parent(), nullptr);
        EXPECT_EQ(info->Parent()->Name(), row.ParentName);

        TComponent* component = info->Create(&form);
        // Compares addresses: the object must report the very class record it was created from,
        // and not that of its parent.
        EXPECT_EQ(&component->ClassInfo(), info);
        auto* styled = dynamic_cast<TStyledControl*>(component);
        // Checked in both directions, so a class that gains or loses the styled base fails here
        // too.
        EXPECT_EQ(styled != nullptr, row.Styled);
        if (styled) {
            EXPECT_EQ(styled->StyleLookup(), row.StyleLookup);
        }
    }
}

TEST(ControlSet, StyledControlsFindTheirStyleThroughTheLookup) {
    TkrButton button(nullptr);
    // Applies the style before the search, as the glyph is a part of the style and not of the
    // button.
    button.ApplyStyleLookup();
    EXPECT_NE(button.FindStyleResource(L"glyphstyle"), nullptr);
    // No lookup of its own: the framework's tree view style.
    TkrTreeView tree(nullptr);
    EXPECT_EQ(tree.ResolvedStyleLookup(), L"treeviewstyle");
}

TEST(ControlSet, ThePaletteListsTheEighteenClassesOnOnePage) {
    RegisterControlPackage();
    // The second call must add nothing: a repeated class would make the list below longer than the
    // 18 expected names.
    RegisterControlPackage();  // the designer may load the package again
    EXPECT_EQ(PalettePages(), std::vector<String>{L"kestrune fmx"});
    std::vector<String> names;
    for (const TClassInfo* info : PaletteClasses(L"kestrune fmx")) names.push_back(info->Name());
    std::vector<String> expected;
    for (const TControlRow& row : ControlRows) expected.push_back(row.ClassName);
    // Comparing whole vectors catches a missing, doubled or misplaced class in one check.
    EXPECT_EQ(names, expected);
}
