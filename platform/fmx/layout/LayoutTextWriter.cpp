/*
 * Writes a layout tree as text by walking it recursively and appending to one output buffer.
 * WriteObject writes the header, then the properties, then the children; WriteValue picks the form
 * by the value's kind and comes back through lists and collections. Names, numbers and binary
 * digits are checked with the same rules and lexer the reading side uses. A refusal throws
 * ELayoutError, so the text written up to then is never returned.
 */
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "fmx/layout/LayoutLexer.h"
#include "fmx/layout/LayoutText.h"

using namespace LayoutSyntax;

namespace {

// Writes the layout the framework writes; refuses a tree whose text would not read back.
class LayoutTextWriter {
public:
    String Write(const TLayoutObject& root) {
        WriteObject(root, 0);
        // The buffer is moved out, so a writer serves for one Write.
        return String(std::move(FOut));
    }

private:
    void Indent(int level) { FOut.append(static_cast<size_t>(level) * 2, L' '); }
    void NewLine() { FOut += L"\r\n"; }

    // Counts objects, lists and collections together, as the parser does, so both stop at the same
    // depth.
    void EnterLevel() {
        if (++FDepth > MaxNesting) RefuseToWrite(L"nesting deeper than " + std::to_wstring(MaxNesting) + L" levels");
    }
    void LeaveLevel() { --FDepth; }

    void WriteObject(const TLayoutObject& object, int level) {
        EnterLevel();
        if (!IsValidName(object.ClassName.view(), false)) {
            RefuseToWrite(L"invalid class name " + Quoted(object.ClassName.view()));
        }
        // An empty name is allowed and gives the short header "object TClass".
        if (!object.Name.IsEmpty() && !IsValidName(object.Name.view(), false)) {
            RefuseToWrite(L"invalid component name " + Quoted(object.Name.view()));
        }
        Indent(level);
        // Inherited wins when both flags are set.
        FOut += object.Inherited ? L"inherited " : object.Inline ? L"inline " : L"object ";
        if (!object.Name.IsEmpty()) FOut += object.Name.str() + L": ";
        FOut += object.ClassName.str();
        NewLine();
        for (const TLayoutProperty& property : object.Properties) {
            WriteProperty(property, level + 1);
            NewLine();
        }
        // Children must follow the properties, because the parser refuses a property after the
        // first child.
        for (const std::unique_ptr<TLayoutObject>& child : object.Children) {
            if (!child) {
                const String& label = object.Name.IsEmpty() ? object.ClassName : object.Name;
                RefuseToWrite(L"object " + Quoted(label.view()) + L" holds an empty child");
            }
            WriteObject(*child, level + 1);
        }
        Indent(level);
        FOut += L"end";
        NewLine();
        LeaveLevel();
    }

    // Leaves the line open: WriteObject ends it afterwards, and WriteCollection starts a new one
    // before whatever follows.
    void WriteProperty(const TLayoutProperty& property, int level) {
        if (!IsValidName(property.Name.view(), true)) RefuseToWrite(L"invalid property name " + Quoted(property.Name.view()));
        Indent(level);
        FOut += property.Name.str() + L" = ";
        // The value gets the property's own level, so the lines of a list or collection are
        // indented one step deeper than its name.
        WriteValue(property.Value, level);
    }

    void WriteValue(const TLayoutValue& value, int level) {
        switch (value.kind) {
        case TLayoutValue::Kind::Integer: FOut += IntegerText(value); break;
        case TLayoutValue::Kind::Float: FOut += FloatText(value); break;
        case TLayoutValue::Kind::String: WriteString(value.Text.view()); break;
        case TLayoutValue::Kind::Identifier: FOut += IdentifierText(value); break;
        case TLayoutValue::Kind::Set: WriteSet(value); break;
        case TLayoutValue::Kind::List: WriteList(value, level); break;
        case TLayoutValue::Kind::Collection: WriteCollection(value, level); break;
        case TLayoutValue::Kind::Binary: WriteBinary(value, level); break;
        }
    }

    // Text, when set, must be one number token of the value's kind, exactly as the reader takes it.
    static bool IsNumberText(const String& text, Token::Kind kind) {
        try {
            const Token token = LayoutLexer(text.view()).Next();
            // The length check refuses anything around the number: "12 7" yields the token "12", 2
            // characters against 4.
            return token.kind == kind && token.raw.size() == text.str().size();
        } catch (const ELayoutError&) {
            // The lexer throws on text it cannot take; here that only means it is not a number.
            return false;
        }
    }

    static std::wstring IntegerText(const TLayoutValue& value) {
        // Text takes precedence over Number, which keeps the original spelling. A caller that
        // changes Number must clear Text, or the old value is written.
        if (!value.Text.IsEmpty()) {
            if (!IsNumberText(value.Text, Token::Kind::Integer)) RefuseToWrite(L"invalid integer " + Quoted(value.Text.view()));
            return value.Text.str();
        }
        // 2^63 bounds the integers the reader takes.
        constexpr double limit = 9223372036854775808.0;
        // Guards the cast below, which is undefined for NaN and for values outside long long. 3.5
        // fails because trunc gives 3. The upper bound is excluded and the lower one allowed,
        // since long long holds -2^63 but not 2^63.
        if (!std::isfinite(value.Number) || std::trunc(value.Number) != value.Number || value.Number >= limit ||
            value.Number < -limit) {
            RefuseToWrite(L"integer value " + std::to_wstring(value.Number) + L" is not a whole number in range");
        }
        return IntToStr(static_cast<long long>(value.Number)).str();
    }

    static std::wstring FloatText(const TLayoutValue& value) {
        if (!value.Text.IsEmpty()) {
            if (!IsNumberText(value.Text, Token::Kind::Float)) RefuseToWrite(L"invalid float " + Quoted(value.Text.view()));
            return value.Text.str();
        }
        if (!std::isfinite(value.Number)) RefuseToWrite(L"float value is not a finite number");
        // The longest double in this form takes a sign, 309 digits, a point and 18 decimals: 329
        // characters.
        char digits[400];
        // to_chars ignores the locale, so the decimal separator is a point everywhere; 16 becomes
        // 16.000000000000000000.
        auto [end, error] = std::to_chars(digits, digits + sizeof digits, value.Number, std::chars_format::fixed, 18);
        if (error != std::errc()) RefuseToWrite(L"float value cannot be formatted");
        return std::wstring(digits, end);
    }

    static std::wstring IdentifierText(const TLayoutValue& value) {
        // The kind is checked too, because WriteSet passes in its items whatever their kind.
        if (value.kind != TLayoutValue::Kind::Identifier || !IsValidName(value.Text.view(), true)) {
            RefuseToWrite(L"invalid identifier " + Quoted(value.Text.view()));
        }
        return value.Text.str();
    }

    // Printable ASCII in quotes with '' for a quote; every other character as its #code.
    void WriteString(std::wstring_view text) {
        // The loop below would write nothing for an empty text and leave the property without a
        // value.
        if (text.empty()) {
            FOut += L"''";
            return;
        }
        // True while a quote is open. A quote is written at each change between printable and
        // other characters: a, carriage return, b becomes 'a'#13'b'.
        bool quoted = false;
        for (wchar_t c : text) {
            const bool printable = c >= L' ' && c <= L'~';
            if (printable != quoted) {
                FOut += L'\'';
                quoted = printable;
            }
            if (!printable) FOut += L'#' + std::to_wstring(static_cast<unsigned>(c));
            else if (c == L'\'') FOut += L"''";
            else FOut += c;
        }
        // Closes the last run; a text ending in a #code has no open quote.
        if (quoted) FOut += L'\'';
    }

    void WriteSet(const TLayoutValue& value) {
        FOut += L'[';
        for (size_t i = 0; i < value.Items.size(); ++i) {
            if (i > 0) FOut += L", ";
            FOut += IdentifierText(value.Items[i]);
        }
        FOut += L']';
    }

    void WriteList(const TLayoutValue& value, int level) {
        EnterLevel();
        FOut += L'(';
        // Each item starts its own line and the ')' follows the last one directly; an empty list
        // gives "()".
        for (const TLayoutValue& item : value.Items) {
            NewLine();
            Indent(level + 1);
            WriteValue(item, level + 1);
        }
        FOut += L')';
        LeaveLevel();
    }

    void WriteCollection(const TLayoutValue& value, int level) {
        EnterLevel();
        FOut += L'<';
        for (const std::vector<TLayoutProperty>& item : value.CollectionItems) {
            NewLine();
            Indent(level + 1);
            FOut += L"item";
            // Properties stand one level deeper than their 'item' and 'end', which stand one level
            // deeper than the line holding the '<'.
            for (const TLayoutProperty& property : item) {
                NewLine();
                WriteProperty(property, level + 2);
            }
            NewLine();
            Indent(level + 1);
            FOut += L"end";
        }
        FOut += L'>';
        LeaveLevel();
    }

    void WriteBinary(const TLayoutValue& value, int level) {
        const std::wstring& digits = value.Text.str();
        for (wchar_t c : digits) {
            if (!IsHexDigit(c)) RefuseToWrite(L"binary value holds the non-hexadecimal character " + DescribeCharacter(c));
        }
        // Two digits make one byte, so an odd count would leave half a byte.
        if (digits.size() % 2 != 0) RefuseToWrite(L"binary value has an odd number of hexadecimal digits");
        FOut += L'{';
        // 130 digits give lines of 64, 64 and 2, as substr stops at the end of the text. No digits
        // give "{}".
        for (size_t at = 0; at < digits.size(); at += BinaryLineDigits) {
            NewLine();
            Indent(level + 1);
            FOut += digits.substr(at, BinaryLineDigits);
        }
        FOut += L'}';
    }

    std::wstring FOut;
    int FDepth = 0;
};

}  // namespace

String WriteLayoutText(const TLayoutObject& root) { return LayoutTextWriter().Write(root); }
