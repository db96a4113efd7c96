// TkrEditSeparatedBy: counts, items, positions and searches for the texts that catch faults,
// checked against the step-by-step rules; appending with the owner's OnChange; the separator,
// the history, item removal, and the edit as a layout loads and writes it.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "LiteralSeparatedItems.h"
#include "controls/tkreditseparatedby_class.h"
#include "fmx/Fmx.h"

namespace {

// Every answer of the edit for its current text equals the step-by-step rules.
void ExpectSameAsLiteral(TkrEditSeparatedBy& edit) {
    // The oracle holds its own text and separator, so it is built anew from the edit's present
    // state on each call.
    const TLiteralSeparatedItems literal(edit.Text(), edit.SeparatedBy());
    SCOPED_TRACE("text '" + edit.Text().ToUtf8() + "', separator '" + edit.SeparatedBy().ToUtf8() + "'");
    ASSERT_EQ(edit.CountSeparators(), literal.CountSeparators());
    ASSERT_EQ(edit.CountItems(), literal.CountItems());
    // The Get methods return the counts cached at the last change, while the Count methods above
    // count the text itself; both must agree with the oracle.
    ASSERT_EQ(edit.GetSeparatorCount(), literal.CountSeparators());
    ASSERT_EQ(edit.GetItemCount(), literal.CountItems());
    // A text has at most as many separators and items as characters, so going from -2 to two past
    // the length covers the valid numbers and some out of range on both sides.
    const int last = edit.Text().Length() + 2;
    for (int n = -2; n <= last; ++n) {
        ASSERT_EQ(edit.SeparatorPosition(n), literal.SeparatorPosition(n)) << "n " << n;
        ASSERT_EQ(edit.FindSeparator(n), literal.SeparatorPosition(n)) << "n " << n;
        ASSERT_EQ(edit.ItemStartPosition(n), literal.ItemStartPosition(n)) << "n " << n;
        // The item is also used as the value to search for: each item of the text is looked up
        // once, and out-of-range numbers search for an empty string.
        const String item = edit.GetItem(n);
        ASSERT_EQ(item, literal.GetItem(n)) << "n " << n;
        ASSERT_EQ(edit.IndexOfItem(item), literal.IndexOfItem(item)) << "n " << n;
    }
    // These values do not come from the text, so they also ask for absent items and for a letter
    // in its other case.
    for (const wchar_t* probe : {L"", L"a", L"A", L"b", L"zz"}) {
        ASSERT_EQ(edit.IndexOfItem(probe), literal.IndexOfItem(probe)) << String(probe);
    }
}

// One text with its answers written by hand. They do not come from the oracle, so they can show a
// fault that the edit and the oracle share.
struct TItemsCase {
    const char* Name;
    const wchar_t* Separator;
    const wchar_t* Text;
    int Separators;
    int Items;
    std::vector<String> ItemTexts;      // GetItem(0), GetItem(1), ...; the next one is empty
    std::vector<int> SeparatorPositions;  // SeparatorPosition(0), ...; the next one is -1
    // Can be longer than the list of items: "a;b;" has 2 items but starts 0, 3 and 4, as the place
    // after the trailing separator also has a start, held to the text length.
    std::vector<int> ItemStarts;          // ItemStartPosition(0), ...; the next one is -1
};

// The "||" row counts no separators because one character at a time is compared with the whole
// separator, and a single "|" does not equal "||".
const TItemsCase ItemsCases[] = {
    {"empty", L";", L"", 0, 0, {}, {}, {}},
    {"one item", L";", L"a", 0, 1, {L"a"}, {}, {0}},
    {"two items", L";", L"a;b", 1, 2, {L"a", L"b"}, {2}, {0, 3}},
    {"trailing separator", L";", L"a;b;", 2, 2, {L"a", L"b"}, {2, 4}, {0, 3, 4}},
    {"separator only", L";", L";", 1, 1, {L""}, {1}, {0, 1}},
    {"leading separator", L";", L";a", 1, 2, {L"", L"a"}, {1}, {0, 2}},
    {"two separators", L";", L";;", 2, 2, {L"", L""}, {1, 2}, {0, 2, 2}},
    {"longer items", L";", L"ab;cd", 1, 2, {L"ab", L"cd"}, {3}, {0, 4}},
    {"ends with separator", L";", L"ab;", 1, 1, {L"ab"}, {3}, {0, 3}},
    {"two-character separator", L"||", L"a||b", 0, 1, {L"a||b"}, {}, {0}},
    {"comma", L",", L"a,b;c", 1, 2, {L"a", L"b;c"}, {2}, {0, 3}},
};

}  // namespace

TEST(TkrEditSeparatedBy, ANewEditHasItsDefaults) {
    TkrEditSeparatedBy edit(nullptr);
    EXPECT_EQ(edit.SeparatedBy(), L";");
    EXPECT_EQ(edit.ItemsToRemember(), 10);
    EXPECT_EQ(edit.StyleLookup(), L"editstyle");
    EXPECT_EQ(edit.GetSeparatorCount(), 0);
    EXPECT_EQ(edit.GetItemCount(), 0);
    EXPECT_EQ(edit.GetData(), nullptr);
    EXPECT_EQ(edit.GetItem(0), L"");
    // An empty text has no items, so even the empty string is not found, although GetItem(0)
    // returns one.
    EXPECT_EQ(edit.IndexOfItem(L""), -1);
    EXPECT_EQ(edit.History().Count(), 0);
}

TEST(TkrEditSeparatedBy, CountsItemsAndPositionsOfEachText) {
    for (const TItemsCase& c : ItemsCases) {
        SCOPED_TRACE(c.Name);
        TkrEditSeparatedBy edit(nullptr);
        edit.SetSeparatedBy(c.Separator);
        edit.SetText(c.Text);
        EXPECT_EQ(edit.GetSeparatorCount(), c.Separators);
        EXPECT_EQ(edit.GetItemCount(), c.Items);
        for (size_t i = 0; i <= c.ItemTexts.size(); ++i) {
            const String expected = i < c.ItemTexts.size() ? c.ItemTexts[i] : String();
            EXPECT_EQ(edit.GetItem(static_cast<int>(i)), expected) << "item " << i;
        }
        for (size_t i = 0; i <= c.SeparatorPositions.size(); ++i) {
            const int expected = i < c.SeparatorPositions.size() ? c.SeparatorPositions[i] : -1;
            EXPECT_EQ(edit.SeparatorPosition(static_cast<int>(i)), expected) << "separator " << i;
        }
        for (size_t i = 0; i <= c.ItemStarts.size(); ++i) {
            const int expected = i < c.ItemStarts.size() ? c.ItemStarts[i] : -1;
            EXPECT_EQ(edit.ItemStartPosition(static_cast<int>(i)), expected) << "start " << i;
        }
        EXPECT_EQ(edit.SeparatorPosition(-1), -1);
        EXPECT_EQ(edit.FindSeparator(-1), -1);
        EXPECT_EQ(edit.ItemStartPosition(-1), -1);
        EXPECT_EQ(edit.GetItem(-1), L"");
        // The edit has just matched the answers written by hand, so agreement here checks the
        // oracle against them too.
        ExpectSameAsLiteral(edit);
    }
}

TEST(TkrEditSeparatedBy, CachedAnswersEqualTheStepByStepRulesOnRandomTexts) {
    // Letters of both cases, the separators in play, a full-width semicolon and an accent.
    const std::wstring alphabet = L"aAb;;,|\u00e9\uff1b ";
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 generator(20240531);
    // One edit serves all rounds and separators, so an answer left over from an earlier text would
    // show as a difference.
    TkrEditSeparatedBy edit(nullptr);
    for (const wchar_t* separator : {L";", L",", L"||", L"\u00e9"}) {
        edit.SetSeparatedBy(separator);
        for (int round = 0; round < 60; ++round) {
            std::wstring text;
            // Lengths run from 0 to 9, so empty texts occur among the rounds too.
            const int length = static_cast<int>(generator() % 10);
            for (int i = 0; i < length; ++i) text += alphabet[generator() % alphabet.size()];
            edit.SetText(String(text));
            ExpectSameAsLiteral(edit);
            // A failed ASSERT leaves the helper, not this test; without this check the loops would
            // go on and report later texts as well.
            if (HasFatalFailure()) return;
        }
    }
}

TEST(TkrEditSeparatedBy, TextsThatGrowShrinkOrChangeSeparatorKeepTheStepByStepAnswers) {
    // Items added at the end are looked at only where the text is new: mixed with cuts,
    // replaced texts and separator changes, every answer stays the oracle's.
    const std::wstring alphabet = L"aAb;;,|\u00e9\uff1b ";
    const wchar_t* const separators[] = {L";", L",", L"\u00e9"};
    std::mt19937 generator(20261226);
    TkrEditSeparatedBy edit(nullptr);
    std::wstring text;
    for (int step = 0; step < 300; ++step) {
        switch (generator() % 6) {
            // Keeps the front half, 5 characters becoming 2, so answers about the part cut off
            // must go while those before the cut still hold.
            case 0: text.resize(text.size() / 2); break;
            // Dropping the first character moves all later positions down by one. An empty text
            // becomes "x" instead, because substr(1) on an empty string throws.
            case 1: text = text.empty() ? L"x" : text.substr(1); break;
            // The text stays as it is in this case, so the SetText below brings nothing new and
            // the answers can change through the separator alone.
            case 2: edit.SetSeparatedBy(separators[generator() % 3]); break;
            default:
                // Draws 3, 4 and 5 land here, so about half of the steps append. The loop adds 1
                // to 4 characters: a start of 3 runs for 3, 2, 1 and 0.
                for (int i = static_cast<int>(generator() % 4); i >= 0; --i) text += alphabet[generator() % alphabet.size()];
        }
        edit.SetText(String(text));
        ExpectSameAsLiteral(edit);
        if (HasFatalFailure()) return;
    }
}

TEST(TkrEditSeparatedBy, IndexOfItemIsCaseSensitive) {
    TkrEditSeparatedBy edit(nullptr);
    edit.SetText(L"C:\\Lib;D:\\x;;C:\\Lib");
    // Items 0 and 3 are equal, and the lower number is the answer. Item 2 is the empty one between
    // the two adjacent separators, and "D:" is not found because whole items are compared, not
    // their beginnings.
    EXPECT_EQ(edit.IndexOfItem(L"C:\\Lib"), 0);
    EXPECT_EQ(edit.IndexOfItem(L"c:\\lib"), -1);
    EXPECT_EQ(edit.IndexOfItem(L"D:\\x"), 1);
    EXPECT_EQ(edit.IndexOfItem(L""), 2);
    EXPECT_EQ(edit.IndexOfItem(L"D:"), -1);
}

TEST(TkrEditSeparatedBy, ARowThatGainsCharactersBeyondAsciiIsSearchedAsTheLocaleComparesIt) {
    // The locale comparison ignores a soft hyphen and takes the ligature for its letters: once
    // an appended item brings such characters, a plain ASCII search must find them too.
    TkrEditSeparatedBy edit(nullptr);
    edit.SetText(L"x;y");
    // The text is still plain ASCII at this search; whatever the edit concludes from that must not
    // outlive the append below.
    EXPECT_EQ(edit.IndexOfItem(L"ab"), -1);
    edit.AddItem(L"a\u00ADb");
    EXPECT_EQ(edit.IndexOfItem(L"ab"), 2);
    edit.AddItem(L"\u00E6");
    EXPECT_EQ(edit.IndexOfItem(L"ae"), 3);
    // A new text that is ASCII again is searched ordinally, and still as the locale compares.
    edit.SetText(L"x;ab");
    EXPECT_EQ(edit.IndexOfItem(L"ab"), 1);
    // Here the text is ASCII but the value is not. An ordinal comparison would miss the match, so
    // the value has a say in how the search compares, not just the text.
    EXPECT_EQ(edit.IndexOfItem(L"a\u00ADb"), 1);
    EXPECT_EQ(edit.IndexOfItem(L"aB"), -1);
}

TEST(TkrEditSeparatedBy, AddItemAppendsAndTheOwnersOnChangeRunsOncePerAppend) {
    TkrEditSeparatedBy edit(nullptr);
    std::vector<String> seen;
    edit.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &edit);
        // Text and count are recorded inside the handler, which shows what an owner sees at that
        // moment rather than after AddItem has returned.
        seen.push_back(edit.Text() + L" #" + IntToStr(edit.GetItemCount()));
    };
    edit.AddItem(L"");  // empty on empty: nothing changes
    EXPECT_TRUE(seen.empty());
    edit.AddItem(L"x");
    edit.AddItem(L"y");
    // An empty item adds just a separator: "x;y" becomes "x;y;", and the count stays 2 because a
    // trailing separator opens no counted item.
    edit.AddItem(L"");
    // The counts are already up to date when OnChange runs.
    EXPECT_EQ(seen, (std::vector<String>{L"x #1", L"x;y #2", L"x;y; #2"}));
    EXPECT_EQ(edit.GetSeparatorCount(), 2);

    TkrEditSeparatedBy wide(nullptr);
    // Appending inserts the separator as a whole, but counting looks at single characters, so two
    // appended items read back as the one item "a||b".
    wide.SetSeparatedBy(L"||");
    wide.AddItem(L"a");
    wide.AddItem(L"b");
    EXPECT_EQ(wide.Text(), L"a||b");
    EXPECT_EQ(wide.GetItemCount(), 1);
    EXPECT_EQ(wide.GetItem(0), L"a||b");
}

TEST(TkrEditSeparatedBy, TypingAndAssignTextRecount) {
    TkrEditSeparatedBy edit(nullptr);
    edit.TypeText(L"a;b;c");
    EXPECT_EQ(edit.GetItemCount(), 3);
    // The new text must replace the counts as well: the 3 items typed before become 1, with no
    // separator left.
    EXPECT_EQ(edit.AssignText(L"q"), 0);
    EXPECT_EQ(edit.Text(), L"q");
    EXPECT_EQ(edit.GetItemCount(), 1);
    EXPECT_EQ(edit.GetSeparatorCount(), 0);
}

TEST(TkrEditSeparatedBy, ChangeSeparatorRecountsTheSameTextOnlyWhenItDiffers) {
    TkrEditSeparatedBy edit(nullptr);
    edit.SetText(L"a,b;c,d");
    EXPECT_EQ(edit.ChangeSeparator(L";"), 0);
    EXPECT_EQ(edit.SeparatedBy(), L";");
    EXPECT_EQ(edit.GetItemCount(), 2);
    // The text stays and is split anew: ";" gave "a,b" and "c,d", while "," gives "a", "b;c" and
    // "d".
    EXPECT_EQ(edit.ChangeSeparator(L","), 0);
    EXPECT_EQ(edit.SeparatedBy(), L",");
    EXPECT_EQ(edit.Text(), L"a,b;c,d");
    EXPECT_EQ(edit.GetSeparatorCount(), 2);
    EXPECT_EQ(edit.GetItemCount(), 3);
    EXPECT_EQ(edit.GetItem(1), L"b;c");
}

TEST(TkrEditSeparatedBy, RememberItemKeepsTheNewestAndIgnoresCaseForDuplicates) {
    TkrEditSeparatedBy edit(nullptr);
    edit.SetItemsToRemember(2);
    // With a limit of 2, "a" drops out when "c" arrives, which leaves c, b with the newest first.
    // "B" then matches b, so it is not added, and the stored spelling and order stay.
    for (const wchar_t* value : {L"a", L"b", L"c", L"B"}) EXPECT_EQ(edit.RememberItem(value), 0);
    ASSERT_EQ(edit.History().Count(), 2);
    EXPECT_EQ(edit.History()[0], L"c");
    EXPECT_EQ(edit.History()[1], L"b");

    TkrEditSeparatedBy none(nullptr);
    // A limit of 0 turns the history off: a remembered item is not kept even for a moment that a
    // caller could see.
    none.SetItemsToRemember(0);
    none.RememberItem(L"a");
    EXPECT_EQ(none.History().Count(), 0);
}

TEST(TkrEditSeparatedBy, DataPointerIsKeptAndNeverTouched) {
    TkrEditSeparatedBy edit(nullptr);
    // This lives on the stack, so the edit may hold its address but must not free it.
    int binding = 7;
    EXPECT_EQ(edit.SetData(&binding), 0);
    EXPECT_EQ(edit.GetData(), &binding);
    EXPECT_EQ(edit.SetData(nullptr), 0);
    EXPECT_EQ(edit.GetData(), nullptr);
}

TEST(TkrEditSeparatedBy, RemoveItemTakesOneItemWithOneSeparator) {
    struct TRemoveCase {
        const wchar_t* Text;
        int N;
        int Result;
        const wchar_t* After;
    };
    // An item goes with the separator after it, the last one with the separator before it: "a;b;c"
    // loses "a;" for 0 and ";c" for 2. Number 2 of "a;b;" is accepted although just 2 items are
    // counted: it stands for the empty place after the trailing separator, and removing it takes
    // that separator.
    const TRemoveCase cases[] = {
        {L"", 0, -1, L""},           {L"a;b;c", 0, 0, L"b;c"}, {L"a;b;c", 1, 0, L"a;c"},
        {L"a;b;c", 2, 0, L"a;b"},    {L"a;b;c", 3, -1, L"a;b;c"}, {L"a;b;c", -1, -1, L"a;b;c"},
        {L"a;b;", 1, 0, L"a;"},      {L"a;b;", 2, 0, L"a;b"},  {L"a", 0, 0, L""},
        {L"a", 1, -1, L"a"},         {L";", 0, 0, L""},        {L";;", 1, 0, L";"},
    };
    for (const TRemoveCase& c : cases) {
        SCOPED_TRACE(String(c.Text).ToUtf8() + " remove " + std::to_string(c.N));
        TkrEditSeparatedBy edit(nullptr);
        edit.SetText(c.Text);
        int changes = 0;
        // Attached after SetText, so it counts what RemoveItem raises and not the setup.
        edit.OnChange = [&](TObject*) { ++changes; };
        EXPECT_EQ(edit.RemoveItem(c.N), c.Result);
        EXPECT_EQ(edit.Text(), c.After);
        // A refused number must leave the text alone and raise no event; a successful removal
        // raises exactly one.
        EXPECT_EQ(changes, c.Result == 0 ? 1 : 0);
        ExpectSameAsLiteral(edit);
    }
    // Repeated removal of item 0 always ends, with an empty text.
    TkrEditSeparatedBy edit(nullptr);
    edit.SetText(L";a;;b;");
    // The text shrinks from the front: ";a;;b;", "a;;b;", ";b;", "b;", then empty. The limit of 10
    // turns a removal that no longer shortens the text into a failure instead of an endless loop.
    int rounds = 0;
    while (edit.RemoveItem(0) == 0) ASSERT_LT(++rounds, 10);
    EXPECT_EQ(edit.Text(), L"");
    EXPECT_EQ(edit.GetItemCount(), 0);
}

TEST(TkrEditSeparatedBy, AReplacedChangeTrackingHandlerLeavesTheCountsButItemsFollowTheText) {
    TkrEditSeparatedBy edit(nullptr);
    int tracked = 0;
    // The edit does its recount through this same event, so assigning another handler takes the
    // recount away.
    edit.OnChangeTracking = [&](TObject*) { ++tracked; };  // as a layout that binds its own would
    edit.SetText(L"a;b");
    EXPECT_EQ(tracked, 1);
    EXPECT_EQ(edit.GetItemCount(), 0);  // cached counts are recounted by DoChangeTracking only
    // Items and separator positions are read from the text, so they are right while the cached
    // counts are stale.
    EXPECT_EQ(edit.GetItem(1), L"b");
    EXPECT_EQ(edit.SeparatorPosition(0), 2);
    // CountItems counts the text but does not store the result: the search below still runs with a
    // cached count of 0.
    EXPECT_EQ(edit.CountItems(), 2);
    EXPECT_EQ(edit.IndexOfItem(L"a"), -1);  // searches up to the cached count, as written
}

namespace {

class TRowForm : public TForm {
    FMX_CLASS(TRowForm, TForm)
public:
    TRowForm(TComponent* owner, const String& layout) : TForm(owner) { LoadLayoutText(layout); }
    FMX_FIELD(TkrEditSeparatedBy, edtRow);
    // Set to 0 before the constructor body reads the layout, so an OnChange raised during loading
    // would be counted.
    int Changes = 0;
    FMX_HANDLER(edtRowChange);
};

void TRowForm::edtRowChange(TObject*) { ++Changes; }

}  // namespace

FMX_PUBLISHED(TRowForm) { return {}; }

TEST(TkrEditSeparatedBy, ALayoutLoadsTextAndSeparatorWithoutEventsAndWritesBothProperties) {
    const String layout = LR"(object RowForm: TRowForm
  object edtRow: TkrEditSeparatedBy
    Touch.InteractiveGestures = [LongTap, DoubleTap]
    StyleLookup = 'editstyle'
    SeparatedBy = ','
    Text = 'a,b;c,d'
    ItemsToRemember = 4
    OnChange = edtRowChange
  end
end
)";
    auto form = NewForm<TRowForm>(nullptr, layout);
    TkrEditSeparatedBy& edit = *form->edtRow;
    EXPECT_EQ(form->Changes, 0);
    EXPECT_EQ(edit.SeparatedBy(), L",");
    // The default is 10, so a 4 here can only come from the layout.
    EXPECT_EQ(edit.ItemsToRemember(), 4);
    // The counts are those of the text read from the layout, though it came after the separator.
    EXPECT_EQ(edit.GetSeparatorCount(), 2);
    EXPECT_EQ(edit.GetItemCount(), 3);
    EXPECT_EQ(edit.IndexOfItem(L"d"), 2);

    // The append uses the separator read from the layout, so ",e" is added and the ";" inside
    // "b;c" stays plain text.
    edit.AddItem(L"e");
    EXPECT_EQ(form->Changes, 1);
    EXPECT_EQ(edit.Text(), L"a,b;c,d,e");
    EXPECT_EQ(edit.GetItemCount(), 4);

    const String written = SaveLayoutText(*form);
    EXPECT_GT(written.Pos(L"SeparatedBy = ','"), 0) << written;
    EXPECT_GT(written.Pos(L"ItemsToRemember = 4"), 0) << written;
    EXPECT_GT(written.Pos(L"OnChange = edtRowChange"), 0) << written;
    EXPECT_EQ(written.Pos(L"OnChangeTracking"), 0) << written;  // the edit's own handler has no name
}
