/*
 * Cuts layout text into tokens on demand, in one forward pass that also counts lines for the error
 * messages. Next skips blanks, picks a reader by the first character, and that reader leaves FPos
 * just behind its token. The lexer keeps only a view, so the text must outlive it, while tokens
 * hold their own copies. Binary values are not tokens: once the '{' has been taken as a symbol,
 * the caller must go on with ReadHexDigits instead of Next.
 */
#include "fmx/layout/LayoutLexer.h"

#include <charconv>

namespace LayoutSyntax {

namespace {
// Cuts each character to a char, which is right only for ASCII; ParseNumber needs it because
// std::from_chars does not read wide text.
std::string Narrow(std::wstring_view ascii) { return std::string(ascii.begin(), ascii.end()); }
}  // namespace

// Characters below the blank would be invisible in a message, so a tab is shown as "character #9".
std::wstring DescribeCharacter(wchar_t c) {
    if (c < L' ') return L"character #" + std::to_wstring(static_cast<unsigned>(c));
    return Quoted(std::wstring(1, c));
}

std::wstring Describe(const Token& token) {
    if (token.kind == Token::Kind::EndOfText) return L"end of text";
    if (token.kind == Token::Kind::Symbol) return DescribeCharacter(token.raw[0]);
    // Long tokens are cut to 40 characters to keep messages readable. A string is shown as
    // written, with its own quotes, and so is not quoted again.
    const std::wstring shown = token.raw.size() > 40 ? token.raw.substr(0, 40) + L"..." : token.raw;
    if (token.kind == Token::Kind::String) return L"string " + shown;
    return Quoted(shown);
}

LayoutLexer::LayoutLexer(std::wstring_view text) : FText(text) {
    // A byte order mark is skipped only at the very start; the line count is not affected.
    if (!FText.empty() && FText[0] == L'\xFEFF') FPos = 1;
}

Token LayoutLexer::Next() {
    SkipBlanks();
    Token token;
    // Taken after the blanks, so it is the line where the token itself begins.
    token.line = FLine;
    // A fresh token has the kind EndOfText, so calling Next again at the end keeps returning that.
    if (AtEnd()) return token;
    const wchar_t c = FText[FPos];
    if (IsIdentStart(c)) return ReadIdentifier(token);
    // A minus starts a number only directly before a digit or '$': "-5" is one token, "- 5" is a
    // symbol and a number.
    if (IsDigit(c) || c == L'$' || (c == L'-' && (IsDigit(Peek(1)) || Peek(1) == L'$'))) return ReadNumber(token);
    if (c == L'\'' || c == L'#') return ReadString(token);
    token.kind = Token::Kind::Symbol;
    token.raw.assign(1, c);
    ++FPos;
    return token;
}

std::wstring LayoutLexer::ReadHexDigits(int begunOnLine) {
    std::wstring digits;
    // The starting line is added to the messages because blanks and line breaks may stand between
    // the digits, so an error can show up far below the '{'.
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
    if (digits.size() % 2 != 0) FailAt(FLine, L"odd number of hexadecimal digits" + where);
    return digits;
}

void LayoutLexer::SkipBlanks() {
    for (; !AtEnd(); ++FPos) {
        const wchar_t c = FText[FPos];
        // A CR before an LF is not counted, as the LF will be, so CRLF is one line; a lone CR
        // counts by itself. A null character is not a blank and ends the skipping.
        if (c == L'\n' || (c == L'\r' && Peek(1) != L'\n')) ++FLine;
        else if (c == L'\0' || c > L' ') return;
    }
}

Token& LayoutLexer::ReadIdentifier(Token& token) {
    const size_t start = FPos;
    for (;;) {
        while (IsIdentChar(Peek())) ++FPos;
        // A dot joins two parts only when an identifier start follows: "Font.Size" is one token,
        // but in "Font." the dot is left for the next call.
        if (Peek() != L'.' || !IsIdentStart(Peek(1))) break;
        ++FPos;
    }
    token.kind = Token::Kind::Identifier;
    token.raw = FText.substr(start, FPos - start);
    return token;
}

Token& LayoutLexer::ReadNumber(Token& token) {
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
        // For "1E-5" the sign is at offset 1, so the digit is looked for at offset 2. Without a
        // digit the E is not consumed and the check below rejects the number.
        const size_t sign = (Peek(1) == L'+' || Peek(1) == L'-') ? 1 : 0;
        if ((Peek() == L'E' || Peek() == L'e') && IsDigit(Peek(1 + sign))) {
            isFloat = true;
            FPos += 1 + sign;
            while (IsDigit(Peek())) ++FPos;
        }
    }
    const bool noDigits = hex && FText[FPos - 1] == L'$';
    // Characters stuck to the number, as in "12ab" or "1.2.3", are read to their end so that the
    // message shows the whole word.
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

bool LayoutLexer::ParseNumber(Token& token, bool negative, bool hex) {
    const std::string text = Narrow(token.raw);
    const char* first = text.data();
    const char* last = first + text.size();
    if (token.kind == Token::Kind::Float) {
        auto [end, error] = std::from_chars(first, last, token.number);
        return error == std::errc() && end == last;
    }
    if (hex) {
        unsigned long long bits = 0;
        // Skips the '$' and the sign, which is applied afterwards: "-$10" becomes -16.
        auto [end, error] = std::from_chars(first + (negative ? 2 : 1), last, bits, 16);
        token.number = negative ? -static_cast<double>(bits) : static_cast<double>(bits);
        return error == std::errc() && end == last;
    }
    long long value = 0;
    auto [end, error] = std::from_chars(first, last, value);
    token.number = static_cast<double>(value);
    return error == std::errc() && end == last;
}

Token& LayoutLexer::ReadString(Token& token) {
    const size_t start = FPos;
    token.kind = Token::Kind::String;
    // Quoted runs and codes that touch form one string: 'It'#39's' gives It's. A blank between
    // them ends the token.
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

void LayoutLexer::ReadQuotedRun(std::wstring& text) {
    ++FPos;
    for (;;) {
        if (AtEnd() || Peek() == L'\r' || Peek() == L'\n') {
            FailAt(FLine, L"unterminated string: expected a closing quote before the end of the line");
        }
        const wchar_t c = FText[FPos++];
        if (c != L'\'') {
            // A doubled quote stands for one quote, so 'a''b' is read as a'b; a single one closes
            // the run.
            text += c;
        } else if (Peek() == L'\'' && !AtEnd()) {
            text += c;
            ++FPos;
        } else {
            return;
        }
    }
}

wchar_t LayoutLexer::ReadCharacterCode() {
    const size_t start = FPos++;
    const bool hex = Peek() == L'$';
    if (hex) ++FPos;
    const size_t digitsStart = FPos;
    unsigned long code = 0;
    while (hex ? IsHexDigit(Peek()) : IsDigit(Peek())) {
        const wchar_t c = FText[FPos++];
        const unsigned digit = IsDigit(c) ? c - L'0' : (c | 0x20) - L'a' + 10;
        // The code stops growing once it passes 0xFFFF, so a long row of digits cannot wrap round
        // to a valid code, and the range check below still sees it as too large.
        if (code <= 0xFFFF) code = code * (hex ? 16 : 10) + digit;
    }
    if (FPos == digitsStart) {
        FailAt(FLine, L"expected a character code after '#', found " +
                          (AtEnd() ? std::wstring(L"end of text") : DescribeCharacter(Peek())));
    }
    if (code > 0xFFFF) FailAt(FLine, L"character code " + Quoted(FText.substr(start, FPos - start)) + L" out of range");
    return static_cast<wchar_t>(code);
}

}  // namespace LayoutSyntax
