#pragma once
// The tokens of the layout format: identifiers, numbers, strings (quoted runs and #codes joined)
// and single-character symbols. The parser reads binary values through ReadHexDigits.
#include <string>
#include <string_view>

#include "fmx/layout/LayoutSyntax.h"

namespace LayoutSyntax {

struct Token {
    enum class Kind { EndOfText, Identifier, Integer, Float, String, Symbol };
    Kind kind = Kind::EndOfText;
    int line = 1;
    std::wstring raw;   // the token as written
    std::wstring text;  // String: the decoded characters
    double number = 0;  // Integer, Float
};

// A character or token as an error message names it.
std::wstring DescribeCharacter(wchar_t c);
std::wstring Describe(const Token& token);

class LayoutLexer {
public:
    explicit LayoutLexer(std::wstring_view text);

    Token Next();

    // The digits of a binary value, read after its '{' up to and including the closing '}'.
    std::wstring ReadHexDigits(int begunOnLine);

private:
    bool AtEnd() const { return FPos >= FText.size(); }
    wchar_t Peek(size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : L'\0'; }

    void SkipBlanks();
    Token& ReadIdentifier(Token& token);
    Token& ReadNumber(Token& token);
    static bool ParseNumber(Token& token, bool negative, bool hex);
    Token& ReadString(Token& token);
    void ReadQuotedRun(std::wstring& text);
    wchar_t ReadCharacterCode();

    std::wstring_view FText;
    size_t FPos = 0;
    int FLine = 1;
};

}  // namespace LayoutSyntax
