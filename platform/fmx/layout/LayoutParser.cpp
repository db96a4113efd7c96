/*
 * Turns layout text into a tree of TLayoutObject records by recursive descent, looking one token
 * ahead. The constructor fetches the first token; from then on a Read method starts with the first
 * token of its construct current and leaves the token after it current. ReadObject calls itself
 * for child objects and ReadProperty for properties, while lists and collections lead from
 * ReadValue back to ReadValue and ReadProperty. Objects, lists and collections share one depth
 * counter. A failure throws ELayoutError out of the whole parse, so no partial tree is returned.
 */
#include <memory>
#include <string>
#include <string_view>

#include "fmx/layout/LayoutLexer.h"
#include "fmx/layout/LayoutText.h"

using namespace LayoutSyntax;

namespace {

// Counts one level of nesting for as long as it lives.
class NestingLevel {
public:
    NestingLevel(int& depth, int line) : FDepth(depth) {
        // Level 256 still passes and level 257 throws, before the caller recurses any further.
        if (++FDepth > MaxNesting) FailAt(line, L"nesting deeper than " + std::to_wstring(MaxNesting) + L" levels");
    }
    ~NestingLevel() { --FDepth; }
    // A copy would lower the shared counter a second time when it is destroyed.
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& FDepth;
};

class LayoutParser {
public:
    explicit LayoutParser(std::wstring_view text) : FLexer(text) { Advance(); }

    std::unique_ptr<TLayoutObject> ReadRoot() {
        std::unique_ptr<TLayoutObject> root = ReadObject();
        // A second top-level object or stray text is refused here rather than silently dropped.
        if (FToken.kind != Token::Kind::EndOfText) Expected(L"end of text after the last 'end'");
        return root;
    }

private:
    void Advance() { FToken = FLexer.Next(); }

    [[noreturn]] void Expected(const std::wstring& what) const {
        FailAt(FToken.line, L"expected " + what + L", found " + Describe(FToken));
    }

    bool AtSymbol(wchar_t symbol) const { return FToken.kind == Token::Kind::Symbol && FToken.raw[0] == symbol; }
    // SameWord lowers only the token's letters, so the word passed in must be lower case; END in
    // the text then matches L"end".
    bool AtWord(std::wstring_view word) const {
        return FToken.kind == Token::Kind::Identifier && SameWord(FToken.raw, word);
    }
    bool AtObjectStart() const { return AtWord(L"object") || AtWord(L"inherited") || AtWord(L"inline"); }
    // Reserved words are not names, so an 'end' can neither start a property nor be taken as a
    // value.
    bool AtName(bool dotted) const {
        return FToken.kind == Token::Kind::Identifier && IsValidName(FToken.raw, dotted);
    }
    // ReadValue relies on this check: it treats whatever is not a number, string, name, '[', '('
    // or '<' as the '{' of a binary value.
    bool AtValueStart() const {
        switch (FToken.kind) {
        case Token::Kind::Integer:
        case Token::Kind::Float:
        case Token::Kind::String: return true;
        case Token::Kind::Identifier: return AtName(true);
        case Token::Kind::Symbol: return AtSymbol(L'[') || AtSymbol(L'(') || AtSymbol(L'<') || AtSymbol(L'{');
        case Token::Kind::EndOfText: return false;
        }
        return false;
    }
    static std::wstring BegunOn(int line) { return L" begun on line " + std::to_wstring(line); }

    std::unique_ptr<TLayoutObject> ReadObject() {
        NestingLevel level(FDepth, FToken.line);
        auto object = std::make_unique<TLayoutObject>();
        const int begunOnLine = FToken.line;
        if (AtWord(L"inherited")) object->Inherited = true;
        else if (AtWord(L"inline")) object->Inline = true;
        else if (!AtWord(L"object")) Expected(L"'object', 'inherited' or 'inline'");
        // Copied because Advance replaces FToken, and the error below still has to quote the
        // keyword as it was written.
        const std::wstring keyword = FToken.raw;
        Advance();
        if (!AtName(false)) Expected(L"a component or class name after " + Quoted(keyword));
        const std::wstring first = FToken.raw;
        Advance();
        // Only the token after the first name tells what that name was: in "object Button1:
        // TButton" it is the component, in "object TButton" it is the class and Name stays empty.
        if (AtSymbol(L':')) {
            Advance();
            if (!AtName(false)) Expected(L"a class name after ':'");
            object->Name = first;
            object->ClassName = FToken.raw;
            Advance();
        } else {
            object->ClassName = first;
        }
        const std::wstring label = Quoted(object->Name.IsEmpty() ? object->ClassName.str() : object->Name.str());
        for (;;) {
            // Tested first so that a missing 'end' is reported with the object and the line it
            // began on, not as a bad property name.
            if (FToken.kind == Token::Kind::EndOfText) Expected(L"'end' of object " + label + BegunOn(begunOnLine));
            if (AtWord(L"end")) break;
            if (AtObjectStart()) {
                object->Children.push_back(ReadObject());
            } else if (!object->Children.empty()) {
                Expected(L"'object' or 'end' after the child objects of " + label);
            } else if (!AtName(true)) {
                Expected(L"a property name, 'object' or 'end' in object " + label);
            } else {
                object->Properties.push_back(ReadProperty());
            }
        }
        // Steps past this object's own 'end', so the enclosing loop sees the next child or its own
        // 'end'.
        Advance();
        return object;
    }

    TLayoutProperty ReadProperty() {
        TLayoutProperty property;
        property.Name = FToken.raw;
        Advance();
        // The name is taken unchecked from the current token; both callers have tested
        // AtName(true) before.
        if (!AtSymbol(L'=')) Expected(L"'=' after property name " + Quoted(property.Name.str()));
        Advance();
        if (!AtValueStart()) Expected(L"a value for property " + Quoted(property.Name.str()));
        property.Value = ReadValue();
        return property;
    }

    TLayoutValue ReadValue() {
        TLayoutValue value;
        switch (FToken.kind) {
        case Token::Kind::Integer:
        case Token::Kind::Float:
            value.kind = FToken.kind == Token::Kind::Integer ? TLayoutValue::Kind::Integer : TLayoutValue::Kind::Float;
            // The spelling is kept beside the parsed number, so the writer can give back 16.000 as
            // 16.000.
            value.Text = FToken.raw;
            value.Number = FToken.number;
            Advance();
            return value;
        case Token::Kind::String: return ReadString();
        case Token::Kind::Identifier:
            value.kind = TLayoutValue::Kind::Identifier;
            value.Text = FToken.raw;
            Advance();
            return value;
        default: break;
        }
        if (AtSymbol(L'[')) return ReadSet();
        if (AtSymbol(L'(')) return ReadList();
        if (AtSymbol(L'<')) return ReadCollection();
        return ReadBinary();
    }

    TLayoutValue ReadString() {
        TLayoutValue value;
        value.kind = TLayoutValue::Kind::String;
        // FToken.text is the decoded content, unlike raw. Strings joined by '+' become one value:
        // 'ab' + 'cd' gives abcd.
        std::wstring text = FToken.text;
        Advance();
        while (AtSymbol(L'+')) {
            Advance();
            if (FToken.kind != Token::Kind::String) Expected(L"a string after '+'");
            text += FToken.text;
            Advance();
        }
        value.Text = std::move(text);
        return value;
    }

    // No nesting level is counted, since the items are plain names and the method never recurses.
    TLayoutValue ReadSet() {
        TLayoutValue value;
        value.kind = TLayoutValue::Kind::Set;
        const std::wstring where = L" in the set" + BegunOn(FToken.line);
        Advance();
        if (AtSymbol(L']')) {
            Advance();
            return value;
        }
        for (;;) {
            // Reached for the first item and after each comma, so "[akLeft, ]" is refused while
            // "[]" has already returned above.
            if (!AtName(true)) Expected((value.Items.empty() ? L"a name or ']'" : L"a name after ','") + where);
            TLayoutValue item;
            item.kind = TLayoutValue::Kind::Identifier;
            item.Text = FToken.raw;
            value.Items.push_back(std::move(item));
            Advance();
            if (AtSymbol(L']')) break;
            if (!AtSymbol(L',')) Expected(L"',' or ']'" + where);
            Advance();
        }
        Advance();
        return value;
    }

    TLayoutValue ReadList() {
        NestingLevel level(FDepth, FToken.line);
        TLayoutValue value;
        value.kind = TLayoutValue::Kind::List;
        const std::wstring where = L" in the list" + BegunOn(FToken.line);
        Advance();
        // Items follow each other without a separator: ( 'a' 'b' ) gives two. End of text is no
        // value start, so an unclosed list ends in the error instead of looping.
        while (!AtSymbol(L')')) {
            if (!AtValueStart()) Expected(L"a value or ')'" + where);
            value.Items.push_back(ReadValue());
        }
        Advance();
        return value;
    }

    TLayoutValue ReadCollection() {
        NestingLevel level(FDepth, FToken.line);
        TLayoutValue value;
        value.kind = TLayoutValue::Kind::Collection;
        const std::wstring where = L" in the collection" + BegunOn(FToken.line);
        Advance();
        while (!AtSymbol(L'>')) {
            if (!AtWord(L"item")) Expected(L"'item' or '>'" + where);
            // Taken while 'item' is still the current token, so errors inside the item name its
            // own line, not that of the '<'.
            const std::wstring itemWhere = L" in the collection item" + BegunOn(FToken.line);
            Advance();
            std::vector<TLayoutProperty> properties;
            // This 'end' closes the item only. An item without properties is kept as an empty
            // list.
            while (!AtWord(L"end")) {
                if (!AtName(true)) Expected(L"a property name or 'end'" + itemWhere);
                properties.push_back(ReadProperty());
            }
            Advance();
            value.CollectionItems.push_back(std::move(properties));
        }
        Advance();
        return value;
    }

    // The current token is the '{'; the lexer stands right after it.
    TLayoutValue ReadBinary() {
        TLayoutValue value;
        value.kind = TLayoutValue::Kind::Binary;
        // The digits are read straight from the lexer. An Advance before this call would move it
        // off them.
        value.Text = FLexer.ReadHexDigits(FToken.line);
        Advance();
        return value;
    }

    LayoutLexer FLexer;
    Token FToken;
    // A list inside a collection inside two objects stands at depth 4.
    int FDepth = 0;
};

}  // namespace

std::unique_ptr<TLayoutObject> ReadLayoutText(const String& text) { return LayoutParser(text.view()).ReadRoot(); }
