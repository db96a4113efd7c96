/*
 * Tests, converts and edits short texts, with no state kept between calls apart from the C run
 * time's random sequence. The positional editors check their arguments, then join pieces taken
 * with SubString, and those that count from the right convert to positions from the left. The
 * inserting routines and the matching counting routines share one walk each, so a count agrees
 * with what an insertion would do. Source texts arrive by value, so a caller may pass the same
 * variable as text and result.
 */
#include "lib/TextRoutines.h"

#include <cctype>
#include <cstdlib>
#include <string>

#include "rtl/Compare.h"

namespace {

// The C run time's tests in its default locale, asked only for the code units it can take.
bool IsUpperLetter(wchar_t c) { return c <= 127 && isupper(c); }
bool IsLowerLetter(wchar_t c) { return c <= 127 && islower(c); }
bool IsLetter(wchar_t c) { return c <= 127 && isalpha(c); }
bool IsBlankClass(wchar_t c) { return c <= 127 && isspace(c); }
bool IsPunctuation(wchar_t c) { return c <= 127 && ispunct(c); }
wchar_t ToUpperLetter(wchar_t c) { return IsLowerLetter(c) ? static_cast<wchar_t>(toupper(c)) : c; }
wchar_t ToLowerLetter(wchar_t c) { return IsUpperLetter(c) ? static_cast<wchar_t>(tolower(c)) : c; }

const wchar_t Blank = L' ';

// Calls change once per character from left to right. TitleCase relies on that order, as its
// function carries state from one character to the next.
template <class TChange>
String MapCharacters(const String& text, TChange change) {
    std::wstring mapped = text.str();
    for (wchar_t& c : mapped) c = change(c);
    return String(std::move(mapped));
}

// Whether the character is directly preceded by `before` somewhere.
bool HasPair(const String& text, wchar_t before, wchar_t character) {
    const std::wstring& s = text.str();
    // Starts at the second character, as the first has none before it; texts of length 0 or 1 give
    // false.
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == character && s[i - 1] == before) return true;
    }
    return false;
}

// The text with c before (or after) each qualifying e; the count of insertions.
int WithCharBefore(const String& text, wchar_t c, wchar_t e, std::wstring* output) {
    int count = 0;
    bool cameLast = false;
    const std::wstring& s = text.str();
    for (size_t i = 0; i < s.size(); ++i) {
        const wchar_t ch = s[i];
        if (ch == e) {
            // An e does not update cameLast, so a whole run of e after c counts as covered. With c
            // "-" and e "x", "axx" becomes "a-x-x" with count 2, while "-xx" stays as it is.
            if (i > 0 && !cameLast) {
                ++count;
                // A null output turns the walk into a pure count.
                if (output) *output += c;
            }
        } else {
            cameLast = ch == c;
        }
        if (output) *output += ch;
    }
    return count;
}

int WithCharAfter(const String& text, wchar_t c, wchar_t e, std::wstring* output) {
    int count = 0;
    const std::wstring& s = text.str();
    for (size_t i = 0; i < s.size(); ++i) {
        if (output) *output += s[i];
        // The length test comes first so that s[i + 1] is read inside the text, and it leaves an e
        // at the end without an insertion. With c "-", "xx" becomes "x-x".
        if (s[i] == e && i + 1 < s.size() && s[i + 1] != c) {
            ++count;
            if (output) *output += c;
        }
    }
    return count;
}

// The text with the characters first..last (1-based, inside the text) cut out.
String Without(const String& text, int first, int last) {
    // "abcdef" without 2..3 is "a" + "def". A cut that touches either end makes the piece on that
    // side empty.
    return text.SubString(1, first - 1) + text.SubString(last + 1, text.Length());
}

}  // namespace

bool HasUpperCase(String text) {
    for (wchar_t c : text.str()) {
        if (IsUpperLetter(c)) return true;
    }
    return false;
}

bool HasLowerCase(String text) {
    for (wchar_t c : text.str()) {
        if (IsLowerLetter(c)) return true;
    }
    return false;
}

// The length test guards CharAt(1), which needs a character to read.
bool IsSingleUpperCase(String text) { return text.Length() == 1 && IsUpperLetter(text.CharAt(1)); }

bool HasCharWithSpaceBefore(String text, wchar_t character) {
    return character != Blank && HasPair(text, Blank, character);
}

bool HasSpaceWithCharBefore(String text, wchar_t character) {
    return character != Blank && HasPair(text, character, Blank);
}

bool StartsWithSpace(String text) {
    return !text.IsEmpty() && CompareStringLocale(text.SubString(1, 1), L" ") == 0;
}

bool EndsWithSpace(String text) {
    return !text.IsEmpty() && CompareStringLocale(text.SubString(text.Length(), 1), L" ") == 0;
}

bool HasDoubleSpace(String text) { return text.Pos(L"  ") > 0; }

bool ContainsChar(String text, wchar_t character) { return text.str().find(character) != std::wstring::npos; }

bool ContainsUnderscore(String text) { return ContainsChar(text, L'_'); }

bool ContainsDot(String text) { return ContainsChar(text, L'.'); }

bool IsEmptyText(String text) { return text == String(); }

bool HasCharWithoutSpaceBefore(String text, wchar_t character) {
    const std::wstring& s = text.str();
    for (size_t i = 0; i < s.size(); ++i) {
        // Testing i == 0 first keeps s[i - 1] inside the text.
        if (s[i] == character && (i == 0 || s[i - 1] != Blank)) return true;
    }
    return false;
}

bool HasSpaceWithoutCharBefore(String text, wchar_t character) {
    if (character == Blank) return false;
    const std::wstring& s = text.str();
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == Blank && (i == 0 || s[i - 1] != character)) return true;
    }
    return false;
}

// Only the character at position 1 is raised, letter or not, so " ABC" gives " abc" with no
// capital.
String SentenceCase(String text) {
    std::wstring s = text.str();
    for (size_t i = 0; i < s.size(); ++i) s[i] = i == 0 ? ToUpperLetter(s[i]) : ToLowerLetter(s[i]);
    return String(std::move(s));
}

String TitleCase(String text) {
    // Remembers whether the next letter opens a word. It is cleared by a letter and set again by a
    // blank or punctuation, so "don't" gives "Don'T" because the apostrophe counts as punctuation.
    bool wordStart = true;
    return MapCharacters(text, [&wordStart](wchar_t c) {
        if (IsLetter(c)) {
            const wchar_t changed = wordStart ? ToUpperLetter(c) : ToLowerLetter(c);
            wordStart = false;
            return changed;
        }
        if (IsBlankClass(c) || IsPunctuation(c)) wordStart = true;
        return c;
    });
}

String RandomCase(String text) {
    return MapCharacters(text, [](wchar_t c) {
        // Non-letters return before rand is called, so they use up no draw.
        if (!IsLetter(c)) return c;
        return rand() % 2 ? ToLowerLetter(c) : ToUpperLetter(c);
    });
}

String SwapCase(String text) {
    // Characters that are no letters take the second branch and come back unchanged from
    // ToUpperLetter.
    return MapCharacters(text, [](wchar_t c) { return IsUpperLetter(c) ? ToLowerLetter(c) : ToUpperLetter(c); });
}

// The second argument is the number of possible values, not the upper end: 10 and 5 give 10..14. A
// negative b acts like its absolute value, since rand is not negative and the remainder takes the
// sign of the dividend.
int RandomInRange(int a, int b) {
    if (b == 0) return a;  // no bound to take a remainder of
    // Wraps instead of overflowing when a lies near the top of the range.
    return static_cast<int>(static_cast<long long>(a) + rand() % b);
}

// A negative bound gives no negative numbers: -5 yields 0..4.
int RandomBelow(int a) {
    if (a == 0) return 0;
    return rand() % a;
}

int OverwriteAt(String text, int position, String piece, String& result) {
    const int length = text.Length();
    if (position < 1 || text.IsEmpty() || piece.IsEmpty()) return -1;
    // A position past the end plus one changes nothing yet counts as success. Exactly length + 1
    // goes on to the join below and appends the piece.
    if (position > length + 1) {
        result = text;
        return 0;
    }
    // "abcdef" with "XY" at 3 gives "ab" + "XY" + "ef". A piece that runs past the end lengthens
    // the text: "abc" with "XYZ" at 3 gives "abXYZ".
    result = text.SubString(1, position - 1) + piece + text.SubString(position + piece.Length(), length);
    return 0;
}

int OverwriteFromRight(String text, int n, String piece, String& result) {
    const int length = text.Length();
    if (n < 1 || n > length || text.IsEmpty() || piece.IsEmpty()) return -1;
    // Position from the left of the piece's last character: for "abcdef" and n = 2 it is 5, so
    // "XY" covers 4..5 and gives "abcXYf".
    const int end = length - n + 1;
    // A piece too long for the room on its left loses its front. For "abc", n = 2 and "WXYZ", end
    // is 2, "YZ" remains and the result is "YZc".
    if (piece.Length() > end) piece = piece.SubString(piece.Length() - end + 1, end);
    const int start = end - piece.Length() + 1;
    result = text.SubString(1, start - 1) + piece + text.SubString(end + 1, length);
    return 0;
}

// The target is where the block starts in the finished text, not a position in the original.
// Moving 2 characters from 2 to 4 in "abcdef" takes out "bc", leaves "adef" and gives "adebcf".
int MoveBlock(String text, int start, int length, int target, String& result) {
    const int textLength = text.Length();
    if (text.IsEmpty() || start < 1 || length < 1 || target < 1) return -1;
    // The last start at which the block still fits. A block longer than the text makes this bound
    // 0 or less, so every start is refused.
    if (start > textLength - length + 1 || target > textLength - length + 1) return -1;
    const String block = text.SubString(start, length);
    const String rest = Without(text, start, start + length - 1);
    result = rest.SubString(1, target - 1) + block + rest.SubString(target, textLength);
    return 0;
}

int MoveBlockFromRight(String text, int endFromRight, int length, int targetEndFromRight, String& result) {
    const int textLength = text.Length();
    if (text.IsEmpty() || endFromRight < 1 || length < 1 || targetEndFromRight < 1) return -1;
    if (endFromRight > textLength || targetEndFromRight > textLength) return -1;
    if (endFromRight > textLength - length + 1 || targetEndFromRight > textLength - length + 1) return -1;
    // A block ending at the e-th character from the right starts at textLength - e - length + 2.
    // In "abcdef" with length 2, end 1 becomes start 5 and target end 5 becomes 1, giving
    // "efabcd".
    return MoveBlock(text, textLength - endFromRight - length + 2, length, textLength - targetEndFromRight - length + 2,
                     result);
}

int InsertAt(String text, int position, String piece, String& result) {
    const int length = text.Length();
    // Position length + 1 is allowed and puts the piece at the end.
    if (text.IsEmpty() || position < 1 || position > length + 1 || piece.IsEmpty()) return -1;
    result = text.SubString(1, position - 1) + piece + text.SubString(position, length);
    return 0;
}

int InsertFromRight(String text, int positionFromRight, String piece, String& result) {
    const int length = text.Length();
    if (text.IsEmpty() || positionFromRight < 1 || positionFromRight > length + 1 || piece.IsEmpty()) return -1;
    // For a text of 4, position 1 from the right becomes 5, which appends, and 3 becomes 3, which
    // leaves two characters behind the piece.
    return InsertAt(text, length - positionFromRight + 2, piece, result);
}

int DeleteSpan(String text, int start, int length, String& result) {
    const int textLength = text.Length();
    if (text.IsEmpty() || start < 1 || start > textLength || length < 1) return -1;
    // Compares by subtraction because start + length could overflow for a huge length. A span past
    // the end is clipped: start 5 and length 9 in "abcdef" delete 5..6.
    const int last = length > textLength - start ? textLength : start + length - 1;
    // Deleting the whole text is refused, so a successful call leaves at least one character.
    if (start == 1 && last == textLength) return -1;
    result = Without(text, start, last);
    return 0;
}

int DeleteSpanFromRight(String text, int endFromRight, int length, String& result) {
    const int textLength = text.Length();
    if (text.IsEmpty() || endFromRight < 1 || endFromRight > textLength || length < 1) return -1;
    const int last = textLength - endFromRight + 1;
    // The span reaches leftwards from last and stops at position 1. In "abcdef" with end 2 from
    // the right, last is 5: length 3 deletes 3..5 and gives "abf", length 9 deletes 1..5 and gives
    // "f".
    const int first = length >= last ? 1 : last - length + 1;
    if (first == 1 && last == textLength) return -1;
    result = Without(text, first, last);
    return 0;
}

int PrependText(String text, String prefix, String& result) {
    if (text.IsEmpty() || prefix.IsEmpty()) return -1;
    result = prefix + text;
    return 0;
}

int AppendText(String text, String suffix, String& result) {
    if (text.IsEmpty() || suffix.IsEmpty()) return -1;
    result = text + suffix;
    return 0;
}

int CollapseSpaces(String text, String& result) {
    result = text;
    bool ran = false;
    // One replacement can leave two blanks side by side, as three become two, so it repeats until
    // no pair is left. Each round shortens the text, which ends the loop.
    while (HasDoubleSpace(result)) {
        result = result.Replace(L"  ", L" ");
        ran = true;
    }
    return ran ? 0 : -1;
}

namespace {

// The insertions of one walk into the result; -1 for the empty text or when nothing qualifies.
int InsertChars(int (*walk)(const String&, wchar_t, wchar_t, std::wstring*), const String& text, wchar_t c, wchar_t e,
                String& result) {
    // The walk writes into a local text, so the caller's result is untouched when nothing
    // qualifies.
    std::wstring output;
    if (text.IsEmpty() || walk(text, c, e, &output) == 0) return -1;
    result = String(std::move(output));
    return 0;
}

}  // namespace

int InsertCharBefore(String text, wchar_t c, wchar_t e, String& result) {
    return InsertChars(WithCharBefore, text, c, e, result);
}

int InsertSpaceBefore(String text, wchar_t e, String& result) { return InsertCharBefore(text, Blank, e, result); }

int InsertCharAfter(String text, wchar_t c, wchar_t e, String& result) {
    return InsertChars(WithCharAfter, text, c, e, result);
}

int InsertSpaceAfter(String text, wchar_t e, String& result) { return InsertCharAfter(text, Blank, e, result); }

int TrimRightText(String text, String& result) {
    int last = text.Length();
    while (last > 0 && text.CharAt(last) <= 32) --last;
    // When the whole text is trimmed, last is 0 and the result is empty.
    result = text.SubString(1, last);
    return 0;
}

int TrimLeftText(String text, String& result) {
    int first = 1;
    while (first <= text.Length() && text.CharAt(first) <= 32) ++first;
    // When the whole text is trimmed, first is one past the end and the result is empty.
    result = text.SubString(first, text.Length());
    return 0;
}

int CountMissingCharBefore(String text, wchar_t c, wchar_t e) { return WithCharBefore(text, c, e, nullptr); }

int CountMissingCharAfter(String text, wchar_t c, wchar_t e) { return WithCharAfter(text, c, e, nullptr); }

String WithPrefix(String text, String prefix) { return prefix + text; }

String WithSuffix(String text, String suffix) { return text + suffix; }

String PadLeftWith(String text, int width, String pad) {
    const int length = text.Length();
    if (length > width) return width <= 0 ? String() : text.SubString(1, width);
    if (pad.IsEmpty()) return text;
    String padded;
    // Adds the whole pad once per missing character, so only a one-character pad meets the width
    // exactly: "7" with width 3 and pad "ab" gives "abab7".
    for (int i = length; i < width; ++i) padded += pad;
    return padded + text;
}

// Character 9 is left out, as the fixed "-" takes its place. The separators appear whatever the
// length, so "1234" gives "12.34.-".
String FormatDottedId(String text) {
    return text.SubString(1, 2) + L"." + text.SubString(3, 3) + L"." + text.SubString(6, 3) + L"-" +
           text.SubString(10, 2);
}

String TextOfLength(int n) { return n <= 0 ? String() : String(std::wstring(static_cast<size_t>(n), L' ')); }

String ByteToBinaryText(unsigned char value) {
    std::wstring digits(8, L'0');
    for (int bit = 0; bit < 8; ++bit) {
        // Bit 0 belongs at the right end, hence index 7 - bit: the value 5 sets indexes 7 and 5
        // and gives "00000101".
        if (value & (1u << bit)) digits[static_cast<size_t>(7 - bit)] = L'1';
    }
    return String(std::move(digits));
}

int AlwaysZero2() { return 0; }
