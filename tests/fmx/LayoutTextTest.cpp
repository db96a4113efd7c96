/*
 * Checks that layout text and its tree form convert into each other without loss, and that bad
 * input on either side is refused with a precise message. Small builders put together the expected
 * trees, and a family of comparing functions walks two trees in step and returns the first
 * difference with its path, or an empty text. The tests are mostly tables of cases: good ones are
 * read, compared and sent through a round trip, bad ones must raise ELayoutError. ExampleLayout
 * and ExampleTree hold the same layout in both forms, so a change to one needs the same change in
 * the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "fmx/layout/LayoutText.h"

using namespace std::string_literals;
using Kind = TLayoutValue::Kind;

namespace {

// --- Building trees -------------------------------------------------------------------------

TLayoutValue Value(Kind kind, const wchar_t* text, double number = 0) {
    // Number stays 0 unless it is given. The comparison looks at Number for all kinds, so the
    // reader has to leave it at 0 for strings, identifiers and the other values that are not
    // numbers.
    TLayoutValue value;
    value.kind = kind;
    value.Text = text;
    value.Number = number;
    return value;
}
// Text holds the spelling and Number the value, so both are given: $1F goes with 31. An empty text
// stands for a value built in code, which the writer then formats from Number.
TLayoutValue Int(const wchar_t* text, double number) { return Value(Kind::Integer, text, number); }
TLayoutValue Flt(const wchar_t* text, double number) { return Value(Kind::Float, text, number); }
TLayoutValue Str(const wchar_t* text) { return Value(Kind::String, text); }
TLayoutValue Ident(const wchar_t* text) { return Value(Kind::Identifier, text); }
TLayoutValue Bin(const wchar_t* text) { return Value(Kind::Binary, text); }

TLayoutValue SetOf(std::initializer_list<const wchar_t*> names) {
    TLayoutValue value = Value(Kind::Set, L"");
    for (const wchar_t* name : names) value.Items.push_back(Ident(name));
    return value;
}
TLayoutValue ListOf(std::vector<TLayoutValue> items) {
    TLayoutValue value = Value(Kind::List, L"");
    value.Items = std::move(items);
    return value;
}
// Each inner vector is one item. CollectionOf({}) has no items, while CollectionOf({{}}) has a
// single item without properties, as in <item end>.
TLayoutValue CollectionOf(std::vector<std::vector<TLayoutProperty>> items) {
    TLayoutValue value = Value(Kind::Collection, L"");
    value.CollectionItems = std::move(items);
    return value;
}
TLayoutProperty Prop(const wchar_t* name, TLayoutValue value) { return TLayoutProperty{name, std::move(value)}; }

// Children, Inherited and Inline keep their initial values. The caller owns the object until it
// moves it into a parent's Children.
std::unique_ptr<TLayoutObject> Obj(const wchar_t* name, const wchar_t* className, std::vector<TLayoutProperty> properties) {
    auto object = std::make_unique<TLayoutObject>();
    object->Name = name;
    object->ClassName = className;
    object->Properties = std::move(properties);
    return object;
}

// --- Comparing trees: the first difference, with its path, or an empty text ------------------

std::string Text(const String& text) {
    // The quotes make an empty text or an outer blank visible in a message.
    std::string quoted(1, '\'');
    quoted += text.ToUtf8();
    quoted += '\'';
    return quoted;
}

// Declared ahead because values and properties refer to each other: a collection value holds
// properties, and each property holds a value.
std::string PropertiesDifference(const std::vector<TLayoutProperty>& expected,
                                 const std::vector<TLayoutProperty>& actual, const std::string& path);

// Compares from the outside in: kind, text, number, then the nested values. The path grows on the
// way down, so a wrong name in the first item of Source is reported at pImageList.Source<0>.Name,
// below the form's own name. List members are shown as [0] instead. The kind is printed as the
// number of its enumerator.
std::string ValueDifference(const TLayoutValue& expected, const TLayoutValue& actual, const std::string& path) {
    if (expected.kind != actual.kind) {
        return path + ": kind " + std::to_string(static_cast<int>(actual.kind)) + ", expected " +
               std::to_string(static_cast<int>(expected.kind));
    }
    if (expected.Text != actual.Text) return path + ": text " + Text(actual.Text) + ", expected " + Text(expected.Text);
    // The comparison is exact, without a tolerance, so 25e-4 must be read as the very double that
    // the compiler makes of 0.0025.
    if (expected.Number != actual.Number) {
        return path + ": number " + std::to_string(actual.Number) + ", expected " + std::to_string(expected.Number);
    }
    // Sizes are compared before the loop, which may then index both vectors with the same i.
    if (expected.Items.size() != actual.Items.size()) {
        return path + ": " + std::to_string(actual.Items.size()) + " items, expected " + std::to_string(expected.Items.size());
    }
    for (size_t i = 0; i < expected.Items.size(); ++i) {
        std::string difference = ValueDifference(expected.Items[i], actual.Items[i], path + "[" + std::to_string(i) + "]");
        if (!difference.empty()) return difference;
    }
    if (expected.CollectionItems.size() != actual.CollectionItems.size()) {
        return path + ": " + std::to_string(actual.CollectionItems.size()) + " collection items, expected " +
               std::to_string(expected.CollectionItems.size());
    }
    for (size_t i = 0; i < expected.CollectionItems.size(); ++i) {
        std::string difference = PropertiesDifference(expected.CollectionItems[i], actual.CollectionItems[i],
                                                      path + "<" + std::to_string(i) + ">");
        if (!difference.empty()) return difference;
    }
    return "";
}

// Goes position by position, so the order of properties counts and a repeated name is not merged
// with an earlier one.
std::string PropertiesDifference(const std::vector<TLayoutProperty>& expected,
                                 const std::vector<TLayoutProperty>& actual, const std::string& path) {
    if (expected.size() != actual.size()) {
        return path + ": " + std::to_string(actual.size()) + " properties, expected " + std::to_string(expected.size());
    }
    for (size_t i = 0; i < expected.size(); ++i) {
        if (expected[i].Name != actual[i].Name) {
            return path + ": property " + Text(actual[i].Name) + ", expected " + Text(expected[i].Name);
        }
        std::string difference =
            ValueDifference(expected[i].Value, actual[i].Value, path + "." + expected[i].Name.ToUtf8());
        if (!difference.empty()) return difference;
    }
    return "";
}

// Properties are compared before children, so a difference in an object is reported ahead of one
// further down. Children are compared in order and dereferenced at once, so neither tree may hold
// an empty child.
std::string ObjectDifference(const TLayoutObject& expected, const TLayoutObject& actual, const std::string& path) {
    if (expected.Name != actual.Name) return path + ": name " + Text(actual.Name) + ", expected " + Text(expected.Name);
    if (expected.ClassName != actual.ClassName) {
        return path + ": class " + Text(actual.ClassName) + ", expected " + Text(expected.ClassName);
    }
    if (expected.Inherited != actual.Inherited || expected.Inline != actual.Inline) return path + ": object kind differs";
    std::string difference = PropertiesDifference(expected.Properties, actual.Properties, path);
    if (!difference.empty()) return difference;
    if (expected.Children.size() != actual.Children.size()) {
        return path + ": " + std::to_string(actual.Children.size()) + " children, expected " +
               std::to_string(expected.Children.size());
    }
    for (size_t i = 0; i < expected.Children.size(); ++i) {
        difference = ObjectDifference(*expected.Children[i], *actual.Children[i], path + "/" + expected.Children[i]->Name.ToUtf8());
        if (!difference.empty()) return difference;
    }
    return "";
}

::testing::AssertionResult SameTree(const TLayoutObject& expected, const TLayoutObject& actual) {
    // The first difference becomes the failure message, which EXPECT_TRUE prints in place of a
    // bare false.
    const std::string difference = ObjectDifference(expected, actual, expected.Name.ToUtf8());
    if (difference.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference;
}

// Reading what the writer wrote gives the same tree, and writing that again the same text.
void ExpectRoundTrip(const TLayoutObject& tree) {
    // The first writing may change the layout of the source, such as [LongTap,DoubleTap ] with its
    // uneven blanks, so it is not compared with the source. From then on the text must stay the
    // same. The tree needs its number texts filled in, because the reread tree has them.
    const String written = WriteLayoutText(tree);
    std::unique_ptr<TLayoutObject> reread = ReadLayoutText(written);
    EXPECT_TRUE(SameTree(tree, *reread)) << written;
    EXPECT_EQ(WriteLayoutText(*reread), written);
}

// Needed because the raw literals break lines with LF alone, while the writer ends them with CR
// LF. The input must not hold CR LF already, or the CR would be doubled.
std::wstring WithCrLf(const std::wstring& text) {
    std::wstring result;
    for (wchar_t c : text) {
        if (c == L'\n') result += L'\r';
        result += c;
    }
    return result;
}

// Must follow the writer's own format to the character, apart from the line ends, because one test
// compares the written text with it exactly. That covers the indentation by two blanks, the 18
// decimals of a float, the codes for characters outside ASCII, and binary rows of 64 digits, after
// which 2021 starts a new row.
const std::wstring ExampleLayout = LR"(object Form1: TForm1
  Left = 0
  Top = 0
  Caption = 'kestrune Corvanta'
  ClientHeight = 635
  ClientWidth = 820
  Position = ScreenCenter
  BorderStyle = Single
  FormFactor.Width = 320
  Touch.InteractiveGestures = [LongTap, DoubleTap]
  OnCreate = FormCreate
  DesignerMasterStyle = 0
  object lblDelphi: TkrLabel
    AutoSize = True
    Position.X = 9.000000000000000000
    Position.Y = 30.000000000000000000
    Size.Width = 35.000000000000000000
    Size.Height = 16.000000000000000000
    Size.PlatformDefault = False
    TextSettings.WordWrap = False
    Text = 'Delphi'
    TabOrder = 28
  end
  object pMemo: TkrMemo
    Lines.Strings = (
      'pMemo'
      'it''s'#13#10'caf'#233)
    Viewport.Width = 793.000000000000000000
    Data = {
      000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
      2021}
  end
  object pImageList: TkrImageList
    Source = <
      item
        MultiResBitmap.Height = 16
        Name = 'help'
      end
      item
      end>
    Destination = <
      item
        Layers = <
          item
            Name = 'help'
          end>
      end>
    Empty = <>
  end
end
)";

// States what the reader should make of ExampleLayout. Floats keep all their decimals as text
// beside the value, and the property order is that of the source, as the comparison goes by
// position.
std::unique_ptr<TLayoutObject> ExampleTree() {
    auto form = Obj(L"Form1", L"TForm1",
                    {Prop(L"Left", Int(L"0", 0)), Prop(L"Top", Int(L"0", 0)),
                     Prop(L"Caption", Str(L"kestrune Corvanta")), Prop(L"ClientHeight", Int(L"635", 635)),
                     Prop(L"ClientWidth", Int(L"820", 820)), Prop(L"Position", Ident(L"ScreenCenter")),
                     Prop(L"BorderStyle", Ident(L"Single")), Prop(L"FormFactor.Width", Int(L"320", 320)),
                     Prop(L"Touch.InteractiveGestures", SetOf({L"LongTap", L"DoubleTap"})),
                     Prop(L"OnCreate", Ident(L"FormCreate")), Prop(L"DesignerMasterStyle", Int(L"0", 0))});
    form->Children.push_back(Obj(L"lblDelphi", L"TkrLabel",
                                 {Prop(L"AutoSize", Ident(L"True")),
                                  Prop(L"Position.X", Flt(L"9.000000000000000000", 9)),
                                  Prop(L"Position.Y", Flt(L"30.000000000000000000", 30)),
                                  Prop(L"Size.Width", Flt(L"35.000000000000000000", 35)),
                                  Prop(L"Size.Height", Flt(L"16.000000000000000000", 16)),
                                  Prop(L"Size.PlatformDefault", Ident(L"False")),
                                  Prop(L"TextSettings.WordWrap", Ident(L"False")), Prop(L"Text", Str(L"Delphi")),
                                  Prop(L"TabOrder", Int(L"28", 28))}));
    // The source spells the second line as 'it''s'#13#10'caf'#233. Here it is a single string with
    // the quote undoubled and the codes turned into characters. The two rows of Data are joined
    // without a break.
    form->Children.push_back(Obj(
        L"pMemo", L"TkrMemo",
        {Prop(L"Lines.Strings", ListOf({Str(L"pMemo"), Str(L"it's\r\ncaf\u00e9")})),
         Prop(L"Viewport.Width", Flt(L"793.000000000000000000", 793)),
         Prop(L"Data", Bin(L"000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F2021"))}));
    form->Children.push_back(Obj(
        L"pImageList", L"TkrImageList",
        {Prop(L"Source", CollectionOf({{Prop(L"MultiResBitmap.Height", Int(L"16", 16)), Prop(L"Name", Str(L"help"))}, {}})),
         Prop(L"Destination", CollectionOf({{Prop(L"Layers", CollectionOf({{Prop(L"Name", Str(L"help"))}}))}})),
         Prop(L"Empty", CollectionOf({}))}));
    return form;
}

}  // namespace

// --- Reading ---------------------------------------------------------------------------------

TEST(LayoutText, ReadsEachKindOfValue) {
    // Each source is the text after "X = ". Spelling survives for numbers and binary digits, so
    // $1F keeps its text beside the value 1 * 16 + 15 = 31, and 2c3D keeps its mixed case. Strings
    // are decoded instead: 'first ' + 'second' + #33 gives "first second!", as 33 is the
    // exclamation mark. A colour such as xFF1F2F3F starts with a letter and is therefore an
    // identifier.
    struct Case { const char* name; const wchar_t* source; TLayoutValue expected; } cases[] = {
        {"integer", L"12", Int(L"12", 12)},
        {"negative integer", L"-3", Int(L"-3", -3)},
        {"hex integer", L"$1F", Int(L"$1F", 31)},
        {"float as written", L"16.000000000000000000", Flt(L"16.000000000000000000", 16)},
        {"negative float", L"-1.5", Flt(L"-1.5", -1.5)},
        {"float with exponent", L"1.0E10", Flt(L"1.0E10", 1e10)},
        {"float with signed exponent", L"25e-4", Flt(L"25e-4", 0.0025)},
        {"string", L"'Delphi'", Str(L"Delphi")},
        {"empty string", L"''", Str(L"")},
        {"doubled quote", L"'it''s'", Str(L"it's")},
        {"codes between runs", L"'a'#13#10'b'", Str(L"a\r\nb")},
        {"code for a non-ASCII character", L"'caf'#233", Str(L"caf\u00e9")},
        {"hex code", L"#$41'B'", Str(L"AB")},
        {"non-ASCII character in quotes", L"'\u20ac 5'", Str(L"\u20ac 5")},
        {"plus continues on the next line", L"'first ' +\r\n    'second' +\n#33", Str(L"first second!")},
        {"identifier", L"True", Ident(L"True")},
        {"dotted identifier", L"TAlignLayout.Client", Ident(L"TAlignLayout.Client")},
        {"colour", L"xFF1F2F3F", Ident(L"xFF1F2F3F")},
        {"empty set", L"[]", SetOf({})},
        {"set", L"[LongTap,DoubleTap ]", SetOf({L"LongTap", L"DoubleTap"})},
        {"list across lines", L"(\r\n      'a'\r\n      'b')", ListOf({Str(L"a"), Str(L"b")})},
        {"empty list", L"()", ListOf({})},
        {"mixed nested list", L"( 1 2.5 'x' Foo [a] ( ) )",
         ListOf({Int(L"1", 1), Flt(L"2.5", 2.5), Str(L"x"), Ident(L"Foo"), SetOf({L"a"}), ListOf({})})},
        {"empty collection", L"<>", CollectionOf({})},
        {"collection", L"<\n item\n  A = 1\n  B = <item end>\n end\n item end>",
         CollectionOf({{Prop(L"A", Int(L"1", 1)), Prop(L"B", CollectionOf({{}}))}, {}})},
        {"binary across lines", L"{\r\n  0A1B\r\n  2c3D}", Bin(L"0A1B2c3D")},
        {"empty binary", L"{}", Bin(L"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring text = L"object A: TA\r\n  X = "s + c.source + L"\r\nend\r\n";
        std::unique_ptr<TLayoutObject> tree = ReadLayoutText(text);
        // Stops the test here if the count is wrong, as the next lines index the first property.
        ASSERT_EQ(tree->Properties.size(), 1u);
        EXPECT_EQ(tree->Properties[0].Name, String(L"X"));
        EXPECT_EQ(ValueDifference(c.expected, tree->Properties[0].Value, "X"), "");
        ExpectRoundTrip(*tree);
    }
}

TEST(LayoutText, ReadsANestedLayout) {
    const std::unique_ptr<TLayoutObject> expected = ExampleTree();
    EXPECT_TRUE(SameTree(*expected, *ReadLayoutText(ExampleLayout)));
    EXPECT_TRUE(SameTree(*expected, *ReadLayoutText(WithCrLf(ExampleLayout))));
}

TEST(LayoutText, ReadsObjectHeadersInAnyCase) {
    // Covers what the reader accepts beyond the writer's format: a byte order mark, keywords in
    // any case, tabs, a blank before the colon, an object without a name and a last line without a
    // break. The escape \xFEFF takes in all hexadecimal digits that follow, and it ends properly
    // only because the next letter is an I.
    const std::unique_ptr<TLayoutObject> root = ReadLayoutText(
        L"\xFEFFInherited Form1 : TForm1\n\tINLINE Frame1: TFrame1\n\tend\n\tobject TPanel\n  End\nEND");
    EXPECT_TRUE(root->Inherited);
    EXPECT_FALSE(root->Inline);
    EXPECT_EQ(root->Name, String(L"Form1"));
    ASSERT_EQ(root->Children.size(), 2u);
    EXPECT_TRUE(root->Children[0]->Inline);
    EXPECT_FALSE(root->Children[0]->Inherited);
    EXPECT_EQ(root->Children[0]->ClassName, String(L"TFrame1"));
    EXPECT_EQ(root->Children[1]->Name, String(L""));
    EXPECT_EQ(root->Children[1]->ClassName, String(L"TPanel"));
    // Writing settles all of this into one form: no mark, lower-case keywords, no blank before the
    // colon, two blanks per level and CR LF. An object without a name gets no colon either.
    EXPECT_EQ(WriteLayoutText(*root),
              String(L"inherited Form1: TForm1\r\n  inline Frame1: TFrame1\r\n  end\r\n  object TPanel\r\n  end\r\nend\r\n"));
}

// --- Writing ---------------------------------------------------------------------------------

TEST(LayoutText, WritesTheLayoutItReads) {
    const String text = WithCrLf(ExampleLayout);
    EXPECT_EQ(WriteLayoutText(*ExampleTree()), text);
    EXPECT_EQ(WriteLayoutText(*ReadLayoutText(text)), text);
}

TEST(LayoutText, WritesValuesBuiltInCode) {
    std::wstring digits;
    // Makes 40 pairs from A0 to A9, 80 digits in all. One full row of 64 is followed by a rest of
    // 16, so the line break in the binary value is tested.
    for (int i = 0; i < 40; ++i) digits += L"A" + std::to_wstring(i % 10);
    auto root = Obj(L"", L"TForm", {});
    // The numbers have no text, so the writer has to format them itself: integers without a point,
    // floats with 18 decimals.
    root->Properties = {
        Prop(L"Left", Int(L"", 0)),
        Prop(L"Width", Int(L"", -12)),
        Prop(L"Opacity", Flt(L"", 0.5)),
        Prop(L"Scale", Flt(L"", -3)),
        Prop(L"Caption", Str(L"it's\r\n\u00e9\u007f~")),
        Prop(L"Tab", Str(L"\t")),
        Prop(L"Data", Bin(digits.c_str())),
        Prop(L"Anchors", SetOf({})),
        Prop(L"Items", ListOf({})),
        Prop(L"Columns", CollectionOf({})),
    };
    // In the caption, codes 13, 10, 233 and 127 are written with #, while ~, code 126, stays in
    // quotes. A string that is only a tab becomes #9 without empty quotes around it. The closing
    // brace follows the last digit row directly.
    const String expected =
        L"object TForm\r\n"
        L"  Left = 0\r\n"
        L"  Width = -12\r\n"
        L"  Opacity = 0.500000000000000000\r\n"
        L"  Scale = -3.000000000000000000\r\n"
        L"  Caption = 'it''s'#13#10#233#127'~'\r\n"
        L"  Tab = #9\r\n"
        L"  Data = {\r\n"
        L"    " + String(digits.substr(0, 64)) + L"\r\n"
        L"    " + String(digits.substr(64)) + L"}\r\n"
        L"  Anchors = []\r\n"
        L"  Items = ()\r\n"
        L"  Columns = <>\r\n"
        L"end\r\n";
    const String written = WriteLayoutText(*root);
    EXPECT_EQ(written, expected);
    // ExpectRoundTrip would not fit here: the number texts in root are empty, while the reread
    // tree holds the written digits. Only the two texts are compared.
    EXPECT_EQ(WriteLayoutText(*ReadLayoutText(written)), written);
    const TLayoutValue& opacity = ReadLayoutText(written)->Properties[2].Value;
    EXPECT_EQ(opacity.kind, Kind::Float);
    EXPECT_EQ(opacity.Number, 0.5);
}

TEST(LayoutText, RefusesToWriteWhatWouldNotReadBack) {
    // spoil makes one change to a tree that could otherwise be written, and fragment is the part
    // of the message that tells the cause. The writer thus checks each name and text before it
    // uses it: "End" would read back as a keyword, and " 1" would lose its blank.
    struct Case { const char* name; std::function<void(TLayoutObject&)> spoil; const wchar_t* fragment; } cases[] = {
        {"no class name", [](TLayoutObject& o) { o.ClassName = L""; }, L"invalid class name ''"},
        {"name with a space", [](TLayoutObject& o) { o.Name = L"my button"; }, L"invalid component name 'my button'"},
        {"dotted component name", [](TLayoutObject& o) { o.Name = L"a.b"; }, L"invalid component name"},
        {"property name of digits", [](TLayoutObject& o) { o.Properties.push_back(Prop(L"1x", Int(L"1", 1))); },
         L"invalid property name '1x'"},
        {"reserved property name", [](TLayoutObject& o) { o.Properties.push_back(Prop(L"End", Int(L"1", 1))); },
         L"invalid property name 'End'"},
        {"identifier with a space", [](TLayoutObject& o) { o.Properties.push_back(Prop(L"A", Ident(L"a b"))); },
         L"invalid identifier 'a b'"},
        {"string in a set",
         [](TLayoutObject& o) {
             // SetOf makes identifiers only, so the string has to be added by hand.
             TLayoutValue set = SetOf({});
             set.Items.push_back(Str(L"x"));
             o.Properties.push_back(Prop(L"S", set));
         },
         L"invalid identifier 'x'"},
        {"integer text of a float", [](TLayoutObject& o) { o.Properties.push_back(Prop(L"N", Int(L"1.5", 1.5))); },
         L"invalid integer '1.5'"},
        {"integer text with blanks", [](TLayoutObject& o) { o.Properties.push_back(Prop(L"N", Int(L" 1", 1))); },
         L"invalid integer ' 1'"},
        {"fractional integer", [](TLayoutObject& o) { o.Properties.push_back(Prop(L"N", Int(L"", 1.5))); },
         L"not a whole number"},
        {"float text of garbage", [](TLayoutObject& o) { o.Properties.push_back(Prop(L"F", Flt(L"abc", 0))); },
         L"invalid float 'abc'"},
        {"float NaN",
         [](TLayoutObject& o) { o.Properties.push_back(Prop(L"F", Flt(L"", std::numeric_limits<double>::quiet_NaN()))); },
         L"not a finite number"},
        {"odd binary", [](TLayoutObject& o) { o.Properties.push_back(Prop(L"B", Bin(L"ABC"))); }, L"odd number"},
        {"non-hex binary", [](TLayoutObject& o) { o.Properties.push_back(Prop(L"B", Bin(L"0G"))); },
         L"non-hexadecimal character 'G'"},
        {"collection item property",
         [](TLayoutObject& o) { o.Properties.push_back(Prop(L"C", CollectionOf({{Prop(L"", Int(L"1", 1))}}))); },
         L"invalid property name ''"},
        {"empty child", [](TLayoutObject& o) { o.Children.push_back(nullptr); }, L"object 'A' holds an empty child"},
        {"nesting too deep",
         [](TLayoutObject& o) {
             // Each round wraps the value in one more list, which gives 301 levels, well past the
             // limit of 256.
             TLayoutValue value = ListOf({});
             for (int i = 0; i < 300; ++i) value = ListOf({value});
             o.Properties.push_back(Prop(L"L", value));
         },
         L"nesting deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh tree for each case keeps one change from leaking into the next.
        auto root = Obj(L"A", L"TA", {Prop(L"Good", Int(L"1", 1))});
        c.spoil(*root);
        try {
            WriteLayoutText(*root);
            ADD_FAILURE() << "no error";
        } catch (const ELayoutError& error) {
            // Pos counts from 1 and gives 0 if nothing is found. The prefix must therefore stand
            // at the very start, while the fragment may be anywhere.
            EXPECT_EQ(error.Message().Pos(L"Cannot write layout: "), 1) << error.Message();
            EXPECT_NE(error.Message().Pos(c.fragment), 0) << error.Message();
        }
    }
}

// --- Errors ----------------------------------------------------------------------------------

TEST(LayoutText, MalformedInputNamesTheLine) {
    std::wstring deepList = L"object A: TA\n  X = " + std::wstring(100000, L'(');
    std::wstring deepObjects;
    for (int i = 0; i < 300; ++i) deepObjects += L"object A: TA\n";
    struct Case { const char* name; std::wstring text; int line; const wchar_t* fragment; } cases[] = {
        {"empty input", L"", 1, L"expected 'object', 'inherited' or 'inline', found end of text"},
        {"blanks only", L"  \r\n  \r\n", 3, L"expected 'object', 'inherited' or 'inline', found end of text"},
        {"garbage", L"%%%", 1, L"found '%'"},
        {"missing class name", L"object A:\nend", 2, L"expected a class name after ':', found 'end'"},
        {"missing end", L"object A: TA\r\n  X = 1\r\n", 3, L"expected 'end' of object 'A' begun on line 1, found end of text"},
        {"missing outer end", L"object A: TA\n  object B: TB\n  end\n", 4, L"'end' of object 'A'"},
        {"missing =", L"object Form1: TForm1\n  Left = 0\n  Top = 0\n  ClientHeight = 635\n  ClientWidth = 820\n"
                      L"  Caption\nend\n",
         7, L"expected '=' after property name 'Caption', found 'end'"},
        {"missing value", L"object A: TA\n  X =\nend", 3, L"expected a value for property 'X', found 'end'"},
        {"NUL as value", L"object A: TA\n  X = \0\nend"s, 2, L"found character #0"},
        {"property after child", L"object A: TA\n  object B: TB\n  end\n  X = 1\nend", 4,
         L"expected 'object' or 'end' after the child objects of 'A', found 'X'"},
        {"unterminated string", L"object A: TA\n  Caption = 'abc\nend", 2, L"unterminated string"},
        {"unterminated string at end of text", L"object A: TA\n  Caption = 'abc", 2, L"unterminated string"},
        {"plus without string", L"object A: TA\n  S = 'a' +\nend", 3, L"expected a string after '+', found 'end'"},
        {"# without code", L"object A: TA\n  S = #'a'\nend", 2, L"expected a character code after '#', found '''"},
        {"code out of range", L"object A: TA\n  S = #70000\nend", 2, L"character code '#70000' out of range"},
        {"invalid number", L"object A: TA\n  N = 12abc\nend", 2, L"invalid number '12abc'"},
        {"integer out of range", L"object A: TA\n  N = 99999999999999999999\nend", 2, L"out of range"},
        {"unterminated set", L"object A: TA\n  S = [a, b\nend", 3, L"expected ',' or ']' in the set begun on line 2, found 'end'"},
        {"set missing a name", L"object A: TA\n  S = [a,]\nend", 2, L"expected a name after ','"},
        {"unterminated list", L"object A: TA\n  L = (\n    'a'\nend\n", 4,
         L"expected a value or ')' in the list begun on line 2, found 'end'"},
        {"unterminated collection", L"object A: TA\n  C = <\n    item\n      N = 1\n    end\n", 6,
         L"expected 'item' or '>' in the collection begun on line 2, found end of text"},
        {"collection item without end", L"object A: TA\n  C = <\n    item\n      N = 1>\nend", 4,
         L"expected a property name or 'end' in the collection item begun on line 3, found '>'"},
        {"unterminated binary", L"object A: TA\n  B = {\n    0A1B\n", 4,
         L"expected a hexadecimal digit or '}' in the binary value begun on line 2, found end of text"},
        {"binary with a non-hex digit", L"object A: TA\n  B = { 0G }\nend", 2, L"found 'G'"},
        {"binary with odd digits", L"object A: TA\n  B = {\n ABC}\nend", 3, L"odd number of hexadecimal digits"},
        {"stray token after the last end", L"object A: TA\nend\nX", 3, L"expected end of text after the last 'end', found 'X'"},
        {"second root object", L"object A: TA\nend\nobject B: TB\nend", 3, L"found 'object'"},
        {"lists nested too deep", deepList, 2, L"nesting deeper than 256 levels"},
        {"objects nested too deep", deepObjects, 257, L"nesting deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ReadLayoutText(c.text);
            ADD_FAILURE() << "no error";
        } catch (const ELayoutError& error) {
            const String prefix = L"Line " + IntToStr(c.line) + L": ";
            EXPECT_EQ(error.Message().Pos(prefix), 1) << error.Message();
            EXPECT_NE(error.Message().Pos(c.fragment), 0) << error.Message();
        }
    }
}

TEST(LayoutText, EveryTruncationIsAnError) {
    // With CR LF, some of the cuts fall between the two characters of a line break.
    const std::wstring text = WithCrLf(ExampleLayout);
    const size_t lastEnd = text.rfind(L"end");
    // The longest piece tried stops one character short of the final "end", leaving "en". With
    // that last letter the text would be complete, even without a line break after it, so the loop
    // ends before it. Length 0 covers the empty text.
    for (size_t length = 0; length < lastEnd + 3; ++length) {
        try {
            ReadLayoutText(text.substr(0, length));
            ADD_FAILURE() << "no error for the first " << length << " characters";
        } catch (const ELayoutError& error) {
            EXPECT_EQ(error.Message().Pos(L"Line "), 1) << error.Message();
        }
    }
}
