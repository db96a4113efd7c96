/*
 * Converts layout text to a tree of TLayoutObject and back. For reading, LayoutParser descends
 * recursively through the grammar, holding one current token that it pulls from LayoutLexer. For
 * writing, LayoutWriter walks the tree and appends to one string, checking names with the parser's
 * own rule and number texts with the lexer itself. Both directions share the nesting limit.
 * Malformed text and unwritable trees end in ELayoutError, so a caller gets no partial result.
 */
#include "LayoutText.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// Deeper nesting than any window needs; the limit keeps garbage input from exhausting the stack.
constexpr int MaxNesting = 256;
// Hexadecimal digits per line of a binary value.
constexpr size_t BinaryLineDigits = 64;

bool IsIdentStart(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_'; }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsIdentChar(wchar_t c) { return IsIdentStart(c) || IsDigit(c); }
bool IsHexDigit(wchar_t c) { return IsDigit(c) || (c >= L'A' && c <= L'F') || (c >= L'a' && c <= L'f'); }

// Folds ASCII capitals in text but not in word, so word must be given in lower case: "END" matches
// L"end", while a word of L"End" would match nothing.
bool SameWord(std::wstring_view text, std::wstring_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
        if (c != word[i]) return false;
    }
    return true;
}

// Words that open or close a block; they are reserved words of the language, so no component,
// class, property or enumeration value carries one as its name.
bool IsReservedWord(std::wstring_view text) {
    return SameWord(text, L"object") || SameWord(text, L"inherited") || SameWord(text, L"inline") ||
           SameWord(text, L"end");
}

// A name as the reader accepts it: identifiers, joined by dots where dotted is allowed.
bool IsValidName(std::wstring_view text, bool dotted) {
    // The reserved word test looks at the whole text, so "end" is refused but "Font.End" passes as
    // a dotted name.
    if (text.empty() || IsReservedWord(text)) return false;
    // True while the next character must begin a segment. "Font..Size" fails at the second dot,
    // and "Font." ends with the flag still set, which the final return refuses.
    bool segmentStart = true;
    for (wchar_t c : text) {
        if (c == L'.') {
            if (!dotted || segmentStart) return false;
            segmentStart = true;
        } else if (segmentStart ? IsIdentStart(c) : IsIdentChar(c)) {
            segmentStart = false;
        } else {
            return false;
        }
    }
    return !segmentStart;
}

std::wstring Quoted(std::wstring_view text) { return L"'" + std::wstring(text) + L"'"; }

[[noreturn]] void FailAt(int line, const std::wstring& message) {
    throw ELayoutError(String(L"Line ") + IntToStr(line) + L": " + String(message));
}

[[noreturn]] void RefuseToWrite(const std::wstring& message) {
    throw ELayoutError(String(L"Cannot write layout: ") + String(message));
}

// Cuts each character to a char, so the input must be ASCII. Number tokens meet this, as they hold
// digits, letters, '$', '-' and '.'.
std::string Narrow(std::wstring_view ascii) { return std::string(ascii.begin(), ascii.end()); }

struct Token {
    enum class Kind { EndOfText, Identifier, Integer, Float, String, Symbol };
    Kind kind = Kind::EndOfText;
    // The line the token starts on, counted from 1. Strings cannot cross a line break, so it is
    // also the line the token ends on.
    int line = 1;
    std::wstring raw;   // the token as written
    std::wstring text;  // String: the decoded characters
    double number = 0;  // Integer, Float
};

std::wstring DescribeCharacter(wchar_t c) {
    // Control characters are shown by number, since a raw line break or NUL would garble the
    // message.
    if (c < L' ') return L"character #" + std::to_wstring(static_cast<unsigned>(c));
    return Quoted(std::wstring(1, c));
}

std::wstring Describe(const Token& token) {
    if (token.kind == Token::Kind::EndOfText) return L"end of text";
    if (token.kind == Token::Kind::Symbol) return DescribeCharacter(token.raw[0]);
    // Long tokens are cut to 40 characters to keep messages readable. A string's raw text brings
    // its own quotes, so it is not quoted again below.
    const std::wstring shown = token.raw.size() > 40 ? token.raw.substr(0, 40) + L"..." : token.raw;
    if (token.kind == Token::Kind::String) return L"string " + shown;
    return Quoted(shown);
}

// Splits the text into identifiers, numbers, strings (quoted runs and #codes joined) and
// single-character symbols. Binary values are read on the parser's request.
class LayoutLexer {
public:
    // FText is a view, so the text must outlive the lexer. A leading byte order mark is stepped
    // over.
    explicit LayoutLexer(std::wstring_view text) : FText(text) {
        if (!FText.empty() && FText[0] == L'\xFEFF') FPos = 1;
    }

    // Returns the next token and moves past it; at the end it keeps returning EndOfText. An
    // unknown character becomes a Symbol, which leaves it to the parser to refuse it with a
    // message that fits the context.
    Token Next() {
        SkipBlanks();
        Token token;
        token.line = FLine;
        if (AtEnd()) return token;
        const wchar_t c = FText[FPos];
        if (IsIdentStart(c)) return ReadIdentifier(token);
        // A minus belongs to the number when a digit or '$' follows directly: "-5" and "-$F" are
        // numbers, while "- 5" starts with a '-' symbol.
        if (IsDigit(c) || c == L'$' || (c == L'-' && (IsDigit(Peek(1)) || Peek(1) == L'$'))) return ReadNumber(token);
        if (c == L'\'' || c == L'#') return ReadString(token);
        token.kind = Token::Kind::Symbol;
        token.raw.assign(1, c);
        ++FPos;
        return token;
    }

    // The digits of a binary value, read after its '{' up to and including the closing '}'.
    std::wstring ReadHexDigits(int begunOnLine) {
        std::wstring digits;
        const std::wstring where = L" in the binary value begun on line " + std::to_wstring(begunOnLine);
        for (;;) {
            SkipBlanks();
            if (AtEnd()) FailAt(FLine, L"expected a hexadecimal digit or '}'" + where + L", found end of text");
            const wchar_t c = FText[FPos];
            if (c == L'}') break;
            if (!IsHexDigit(c)) {
                FailAt(FLine, L"expected a hexadecimal digit or '}'" + where + L", found " + DescribeCharacter(c));
            }
            digits += c;
            ++FPos;
        }
        ++FPos;
        // Two digits make one byte, so an odd count means a digit is missing or extra.
        if (digits.size() % 2 != 0) FailAt(FLine, L"odd number of hexadecimal digits" + where);
        return digits;
    }

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    // Gives NUL beyond the end, so the loops that test for digits or identifier characters stop
    // there without a bounds check of their own.
    wchar_t Peek(size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : L'\0'; }

    void SkipBlanks() {
        for (; !AtEnd(); ++FPos) {
            const wchar_t c = FText[FPos];
            // A CR before an LF is skipped uncounted and the LF counts, so CR LF adds one line; a
            // lone CR or a lone LF also adds one.
            if (c == L'\n' || (c == L'\r' && Peek(1) != L'\n')) ++FLine;
            else if (c == L'\0' || c > L' ') return;
        }
    }

    Token& ReadIdentifier(Token& token) {
        const size_t start = FPos;
        for (;;) {
            while (IsIdentChar(Peek())) ++FPos;
            // A dot joins two names when an identifier start follows at once, so "Font.Size" is
            // one token. In "Font." the dot is left behind as a symbol.
            if (Peek() != L'.' || !IsIdentStart(Peek(1))) break;
            ++FPos;
        }
        token.kind = Token::Kind::Identifier;
        token.raw = FText.substr(start, FPos - start);
        return token;
    }

    Token& ReadNumber(Token& token) {
        const size_t start = FPos;
        const bool negative = Peek() == L'-';
        if (negative) ++FPos;
        const bool hex = Peek() == L'$';
        bool isFloat = false;
        if (hex) {
            ++FPos;
            while (IsHexDigit(Peek())) ++FPos;
        } else {
            while (IsDigit(Peek())) ++FPos;
            if (Peek() == L'.' && IsDigit(Peek(1))) {
                isFloat = true;
                ++FPos;
                while (IsDigit(Peek())) ++FPos;
            }
            // The exponent sign is looked up one place beyond the 'E'. For "2E-3" sign is 1, the
            // digit test looks at '3', and FPos moves two places to stand on it. An 'E' without
            // digits is not consumed here and fails in the check below.
            const size_t sign = (Peek(1) == L'+' || Peek(1) == L'-') ? 1 : 0;
            if ((Peek() == L'E' || Peek() == L'e') && IsDigit(Peek(1 + sign))) {
                isFloat = true;
                FPos += 1 + sign;
                while (IsDigit(Peek())) ++FPos;
            }
        }
        // With no digit after it, the '$' is still the last character read.
        const bool noDigits = hex && FText[FPos - 1] == L'$';
        // A number must not run into letters, underscores or dots. The rest of the run is
        // swallowed first so that the message shows "12abc" or "1.2.3" whole.
        if (noDigits || IsIdentChar(Peek()) || Peek() == L'.') {
            while (IsIdentChar(Peek()) || Peek() == L'.') ++FPos;
            FailAt(FLine, L"invalid number " + Quoted(FText.substr(start, FPos - start)));
        }
        token.raw = FText.substr(start, FPos - start);
        // The kind must be set before ParseNumber, which chooses its conversion by it.
        token.kind = isFloat ? Token::Kind::Float : Token::Kind::Integer;
        if (!ParseNumber(token, negative, hex)) FailAt(FLine, L"number " + Quoted(token.raw) + L" out of range");
        return token;
    }

    // Fills token.number from the raw text. False means that the value does not fit the type it is
    // parsed as, or that characters were left over.
    static bool ParseNumber(Token& token, bool negative, bool hex) {
        const std::string text = Narrow(token.raw);
        const char* first = text.data();
        const char* last = first + text.size();
        if (token.kind == Token::Kind::Float) {
            auto [end, error] = std::from_chars(first, last, token.number);
            return error == std::errc() && end == last;
        }
        if (hex) {
            unsigned long long bits = 0;
            // For an unsigned target from_chars takes neither a sign nor a '$', so both are
            // stepped over and the sign is applied afterwards: "-$1F" parses "1F" as 31 and gives
            // -31.
            auto [end, error] = std::from_chars(first + (negative ? 2 : 1), last, bits, 16);
            token.number = negative ? -static_cast<double>(bits) : static_cast<double>(bits);
            return error == std::errc() && end == last;
        }
        long long value = 0;
        auto [end, error] = std::from_chars(first, last, value);
        // A double holds whole numbers exactly up to 2^53; larger ones may be rounded here, while
        // token.raw keeps the exact digits.
        token.number = static_cast<double>(value);
        return error == std::errc() && end == last;
    }

    Token& ReadString(Token& token) {
        const size_t start = FPos;
        token.kind = Token::Kind::String;
        // Quoted runs and character codes that touch form one string: 'a'#13#10'b' gives four
        // characters. A blank between them ends the token.
        for (;;) {
            if (Peek() == L'\'' && !AtEnd()) {
                ReadQuotedRun(token.text);
            } else if (Peek() == L'#' && !AtEnd()) {
                token.text += ReadCharacterCode();
            } else {
                break;
            }
        }
        token.raw = FText.substr(start, FPos - start);
        return token;
    }

    void ReadQuotedRun(std::wstring& text) {
        ++FPos;
        for (;;) {
            // A string has to close on its own line, so a forgotten quote is reported where it
            // happened and does not swallow the lines below.
            if (AtEnd() || Peek() == L'\r' || Peek() == L'\n') {
                FailAt(FLine, L"unterminated string: expected a closing quote before the end of the line");
            }
            const wchar_t c = FText[FPos++];
            if (c != L'\'') {
                // A doubled quote stands for one: for 'it''s' the first inner quote is followed by
                // another, so one is stored and the second is skipped. A quote followed by
                // anything else closes the run.
                text += c;
            } else if (Peek() == L'\'' && !AtEnd()) {
                text += c;
                ++FPos;
            } else {
                return;
            }
        }
    }

    wchar_t ReadCharacterCode() {
        const size_t start = FPos++;
        const bool hex = Peek() == L'$';
        if (hex) ++FPos;
        const size_t digitsStart = FPos;
        unsigned long code = 0;
        while (hex ? IsHexDigit(Peek()) : IsDigit(Peek())) {
            const wchar_t c = FText[FPos++];
            // Setting bit 0x20 turns capitals into small letters: 'F' becomes 'f', and 'f' - 'a' +
            // 10 is 15.
            const unsigned digit = IsDigit(c) ? c - L'0' : (c | 0x20) - L'a' + 10;
            // Stops accumulating once the code is too large, so a long run of digits cannot
            // overflow: the biggest value reached is 0xFFFF * 16 + 15. The remaining digits are
            // still consumed for the error message.
            if (code <= 0xFFFF) code = code * (hex ? 16 : 10) + digit;
        }
        if (FPos == digitsStart) {
            FailAt(FLine, L"expected a character code after '#', found " +
                              (AtEnd() ? std::wstring(L"end of text") : DescribeCharacter(Peek())));
        }
        if (code > 0xFFFF) FailAt(FLine, L"character code " + Quoted(FText.substr(start, FPos - start)) + L" out of range");
        return static_cast<wchar_t>(code);
    }

    std::wstring_view FText;
    size_t FPos = 0;
    int FLine = 1;
};

// Counts one level of nesting for as long as it lives.
class NestingLevel {
public:
    // Throws when the limit is passed. The destructor does not run then, so the count keeps the
    // extra level; the exception abandons the whole parse.
    NestingLevel(int& depth, int line) : FDepth(depth) {
        if (++FDepth > MaxNesting) FailAt(line, L"nesting deeper than " + std::to_wstring(MaxNesting) + L" levels");
    }
    ~NestingLevel() { --FDepth; }
    // A copy would lower the shared count a second time when it is destroyed.
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& FDepth;
};

// Recursive descent with one token of lookahead. FToken is the current, not yet consumed token,
// and the lexer stands right behind it. A Read method begins with FToken on the first token of its
// construct and leaves it on the first token after it; the callers rely on both.
class LayoutParser {
public:
    // Loads the first token, so a lexical error at the very start is thrown from the constructor.
    explicit LayoutParser(std::wstring_view text) : FLexer(text) { Advance(); }

    // Accepts exactly one root object; anything but blanks behind its 'end' is an error. It
    // consumes the text, so it can be called once per parser.
    std::unique_ptr<TLayoutObject> ReadRoot() {
        std::unique_ptr<TLayoutObject> root = ReadObject();
        if (FToken.kind != Token::Kind::EndOfText) Expected(L"end of text after the last 'end'");
        return root;
    }

private:
    void Advance() { FToken = FLexer.Next(); }

    [[noreturn]] void Expected(const std::wstring& what) const {
        FailAt(FToken.line, L"expected " + what + L", found " + Describe(FToken));
    }

    bool AtSymbol(wchar_t symbol) const { return FToken.kind == Token::Kind::Symbol && FToken.raw[0] == symbol; }
    bool AtWord(std::wstring_view word) const {
        return FToken.kind == Token::Kind::Identifier && SameWord(FToken.raw, word);
    }
    bool AtObjectStart() const { return AtWord(L"object") || AtWord(L"inherited") || AtWord(L"inline"); }
    // Reserved words are not names, so an 'end' is not mistaken for a property name or a value.
    bool AtName(bool dotted) const {
        return FToken.kind == Token::Kind::Identifier && IsValidName(FToken.raw, dotted);
    }
    // ReadValue depends on this test: its callers make it first, since ReadValue itself takes
    // whatever it does not recognise for a binary value.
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
        // Objects, lists and collections count against the same limit, because each of them
        // recurses and uses stack.
        NestingLevel level(FDepth, FToken.line);
        auto object = std::make_unique<TLayoutObject>();
        const int begunOnLine = FToken.line;
        if (AtWord(L"inherited")) object->Inherited = true;
        else if (AtWord(L"inline")) object->Inline = true;
        else if (!AtWord(L"object")) Expected(L"'object', 'inherited' or 'inline'");
        // Copied because Advance overwrites FToken; the same holds for the names and line numbers
        // kept in locals elsewhere in the parser.
        const std::wstring keyword = FToken.raw;
        Advance();
        if (!AtName(false)) Expected(L"a component or class name after " + Quoted(keyword));
        const std::wstring first = FToken.raw;
        Advance();
        // "object Button1: TButton" sets both names. In "object TButton" the single name is the
        // class, and Name stays empty.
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
            // Tested ahead of the other cases so that a missing 'end' is reported with the
            // object's name and the line it began on.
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
        Advance();
        return object;
    }

    TLayoutProperty ReadProperty() {
        TLayoutProperty property;
        // The caller has already checked that the current token is a valid, possibly dotted name.
        property.Name = FToken.raw;
        Advance();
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
            // Keeps the number as it was spelled, so "$FF" is written back as "$FF" and digits
            // beyond the precision of Number survive.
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
        std::wstring text = FToken.text;
        Advance();
        // Joins pieces that blanks or line breaks separate, which the lexer cannot do: 'abc' +
        // 'def' becomes abcdef.
        while (AtSymbol(L'+')) {
            Advance();
            if (FToken.kind != Token::Kind::String) Expected(L"a string after '+'");
            text += FToken.text;
            Advance();
        }
        value.Text = std::move(text);
        return value;
    }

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
            // Also reached after each comma, so a trailing comma as in "[a, ]" is refused. Set
            // items are plain names and cannot nest.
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
        // Items are separated by blanks, not commas: ('a' 'b') has two items, while ('a' + 'b')
        // has one. End of text does not start a value, so an unclosed list fails inside the loop.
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
            // 'item' is a keyword at this place alone; it is not reserved, so a property may still
            // carry it as its name.
            if (!AtWord(L"item")) Expected(L"'item' or '>'" + where);
            const std::wstring itemWhere = L" in the collection item" + BegunOn(FToken.line);
            Advance();
            std::vector<TLayoutProperty> properties;
            // An item may be empty: "item end" stores an empty property vector, which keeps the
            // item count right.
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
        // No Advance may come before this call: the lexer would take digits such as 0A1B for a
        // malformed number.
        value.Text = FLexer.ReadHexDigits(FToken.line);
        Advance();
        return value;
    }

    LayoutLexer FLexer;
    Token FToken;
    int FDepth = 0;
};

// Writes the layout the framework writes; refuses a tree whose text would not read back.
class LayoutWriter {
public:
    // Moves the output away, so a writer serves one call.
    String Write(const TLayoutObject& root) {
        WriteObject(root, 0);
        return String(std::move(FOut));
    }

private:
    void Indent(int level) { FOut.append(static_cast<size_t>(level) * 2, L' '); }
    void NewLine() { FOut += L"\r\n"; }

    // Counts at the same constructs as the parser: objects, lists and collections. The calls are
    // paired by hand; after a refusal the count no longer matters, since the exception leaves
    // Write.
    void EnterLevel() {
        if (++FDepth > MaxNesting) RefuseToWrite(L"nesting deeper than " + std::to_wstring(MaxNesting) + L" levels");
    }
    void LeaveLevel() { --FDepth; }

    void WriteObject(const TLayoutObject& object, int level) {
        EnterLevel();
        if (!IsValidName(object.ClassName.view(), false)) {
            RefuseToWrite(L"invalid class name " + Quoted(object.ClassName.view()));
        }
        if (!object.Name.IsEmpty() && !IsValidName(object.Name.view(), false)) {
            RefuseToWrite(L"invalid component name " + Quoted(object.Name.view()));
        }
        Indent(level);
        // Inherited wins if both flags are set; the parser sets at most one of them.
        FOut += object.Inherited ? L"inherited " : object.Inline ? L"inline " : L"object ";
        if (!object.Name.IsEmpty()) FOut += object.Name.str() + L": ";
        FOut += object.ClassName.str();
        NewLine();
        for (const TLayoutProperty& property : object.Properties) {
            WriteProperty(property, level + 1);
            NewLine();
        }
        // Children must follow the properties, because the parser refuses a property after a
        // child.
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

    // Leaves the line open, and the caller adds the line break. The level is that of the
    // property's own line; lists, collections and binary values place their further lines deeper.
    void WriteProperty(const TLayoutProperty& property, int level) {
        if (!IsValidName(property.Name.view(), true)) RefuseToWrite(L"invalid property name " + Quoted(property.Name.view()));
        Indent(level);
        FOut += property.Name.str() + L" = ";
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
            // The length comparison rejects blanks and trailing text: for "12 " the token has two
            // characters and the text three. A lexer error counts as not a number.
            return token.kind == kind && token.raw.size() == text.str().size();
        } catch (const ELayoutError&) {
            return false;
        }
    }

    static std::wstring IntegerText(const TLayoutValue& value) {
        // A non-empty Text takes precedence over Number, which keeps the original spelling; Number
        // is used when Text is empty.
        if (!value.Text.IsEmpty()) {
            if (!IsNumberText(value.Text, Token::Kind::Integer)) RefuseToWrite(L"invalid integer " + Quoted(value.Text.view()));
            return value.Text.str();
        }
        // 2^63 bounds the integers the reader takes.
        constexpr double limit = 9223372036854775808.0;
        // Must come before the cast below, as converting a double outside the range of long long
        // is undefined. The range is not symmetric: -2^63 fits, 2^63 does not.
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
        // Enough for any finite double: up to 309 digits before the point, 18 after it, the point
        // and a sign make 329.
        char digits[400];
        // Fixed notation with 18 decimals puts a point into the text, so 3.0 is read back as a
        // Float and not as an Integer.
        auto [end, error] = std::to_chars(digits, digits + sizeof digits, value.Number, std::chars_format::fixed, 18);
        if (error != std::errc()) RefuseToWrite(L"float value cannot be formatted");
        return std::wstring(digits, end);
    }

    static std::wstring IdentifierText(const TLayoutValue& value) {
        // The kind is checked here for the sake of WriteSet, whose items could be of another kind.
        if (value.kind != TLayoutValue::Kind::Identifier || !IsValidName(value.Text.view(), true)) {
            RefuseToWrite(L"invalid identifier " + Quoted(value.Text.view()));
        }
        return value.Text.str();
    }

    // Printable ASCII in quotes with '' for a quote; every other character as its #code.
    void WriteString(std::wstring_view text) {
        // The loop below would write nothing for an empty string, leaving the property without a
        // value.
        if (text.empty()) {
            FOut += L"''";
            return;
        }
        // Tells whether a quote is open. For a, CR, b the output is 'a'#13'b': the quote closes
        // before the code and opens again after it. That quote also keeps a following digit from
        // running into the code. No blanks are written, so the lexer reads one string.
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

    // Each item goes on its own line, one level deeper than the line holding the '('. The ')'
    // follows the last item directly, and an empty list becomes "()".
    void WriteList(const TLayoutValue& value, int level) {
        EnterLevel();
        FOut += L'(';
        for (const TLayoutValue& item : value.Items) {
            NewLine();
            Indent(level + 1);
            WriteValue(item, level + 1);
        }
        FOut += L')';
        LeaveLevel();
    }

    // The 'item' and 'end' lines stand one level deeper and the properties two. The '>' follows
    // the last 'end' directly.
    void WriteCollection(const TLayoutValue& value, int level) {
        EnterLevel();
        FOut += L'<';
        for (const std::vector<TLayoutProperty>& item : value.CollectionItems) {
            NewLine();
            Indent(level + 1);
            FOut += L"item";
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
        // The digits are checked before any are written, under the same rules that ReadHexDigits
        // applies.
        for (wchar_t c : digits) {
            if (!IsHexDigit(c)) RefuseToWrite(L"binary value holds the non-hexadecimal character " + DescribeCharacter(c));
        }
        if (digits.size() % 2 != 0) RefuseToWrite(L"binary value has an odd number of hexadecimal digits");
        FOut += L'{';
        // Cuts the digits into lines of 64, which is 32 bytes: 150 digits give lines of 64, 64 and
        // 22. Empty data gives "{}".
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

// The parser keeps a view into text, which outlives it here because the parser is a temporary of
// this statement.
std::unique_ptr<TLayoutObject> ReadLayoutText(const String& text) { return LayoutParser(text.view()).ReadRoot(); }

String WriteLayoutText(const TLayoutObject& root) { return LayoutWriter().Write(root); }
