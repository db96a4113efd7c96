#pragma once
// Text routines of the support library: tests, case conversions, random numbers, positional
// editing, separator insertion, blank handling, fill, a fixed grouping and binary digits.
//
// A character is one 16-bit code unit and positions count from 1. Letters are A..Z and a..z
// (the C run time's default locale on the code units up to 127); nothing above 127 is a
// letter, a blank or punctuation, or ever changes. "Blank" alone means the character " ".
//
// The editing routines write into `result` and return 0, or return -1 for an argument outside
// their domain and leave `result` as it was (CollapseSpaces always writes it).
#include "rtl/String.h"

// Tests; all but IsEmptyText are false for the empty text.
bool HasUpperCase(String text);
bool HasLowerCase(String text);
bool IsSingleUpperCase(String text);
// Some occurrence of the character directly after a blank (false when it is the blank).
bool HasCharWithSpaceBefore(String text, wchar_t character);
// Some blank directly after the character (false when it is the blank).
bool HasSpaceWithCharBefore(String text, wchar_t character);
bool StartsWithSpace(String text);
bool EndsWithSpace(String text);
bool HasDoubleSpace(String text);
bool ContainsChar(String text, wchar_t character);
bool ContainsUnderscore(String text);
bool ContainsDot(String text);
bool IsEmptyText(String text);
// Some occurrence of the character not directly after a blank (position 1 counts as not).
bool HasCharWithoutSpaceBefore(String text, wchar_t character);
// Some blank not directly after the character (position 1 counts as not); false when the
// character is the blank itself.
bool HasSpaceWithoutCharBefore(String text, wchar_t character);

// Case conversions: a new text of the same length.
String SentenceCase(String text);
// A letter after a blank-class character, a punctuation character or the start is upper case,
// every other letter lower case; digits leave the word going ("1st" gives "1St").
String TitleCase(String text);
// Each letter by one draw of rand: lower case when it is odd, upper case when it is even.
String RandomCase(String text);
String SwapCase(String text);

// a + (rand mod b); a bound of 0 gives a.
int RandomInRange(int a, int b);
// rand mod a; a bound of 0 gives 0.
int RandomBelow(int a);

int OverwriteAt(String text, int position, String piece, String& result);
// The piece's last character lands on the n-th character from the right; same length.
int OverwriteFromRight(String text, int n, String piece, String& result);
int MoveBlock(String text, int start, int length, int target, String& result);
int MoveBlockFromRight(String text, int endFromRight, int length, int targetEndFromRight, String& result);
int InsertAt(String text, int position, String piece, String& result);
// The piece inserted with positionFromRight - 1 characters of the text after it.
int InsertFromRight(String text, int positionFromRight, String piece, String& result);
int DeleteSpan(String text, int start, int length, String& result);
int DeleteSpanFromRight(String text, int endFromRight, int length, String& result);
// Joining with an empty text is refused (-1).
int PrependText(String text, String prefix, String& result);
int AppendText(String text, String suffix, String& result);
// Every run of blanks reduced to one: 0, or -1 when the text held no two blanks in a row.
int CollapseSpaces(String text, String& result);
// c before each e (not at position 1) that does not follow c or a run of e after c.
int InsertCharBefore(String text, wchar_t c, wchar_t e, String& result);
int InsertSpaceBefore(String text, wchar_t e, String& result);
// c after each e that is followed by a character other than c.
int InsertCharAfter(String text, wchar_t c, wchar_t e, String& result);
int InsertSpaceAfter(String text, wchar_t e, String& result);
// Without the trailing (leading) characters of code 0..32; always 0.
int TrimRightText(String text, String& result);
int TrimLeftText(String text, String& result);

// How many characters InsertCharBefore / InsertCharAfter would insert.
int CountMissingCharBefore(String text, wchar_t c, wchar_t e);
int CountMissingCharAfter(String text, wchar_t c, wchar_t e);

String WithPrefix(String text, String prefix);
String WithSuffix(String text, String suffix);
// Cut to its first `width` characters, or the pad put in front width - length times.
String PadLeftWith(String text, int width, String pad);
// Characters 1-2 "." 3-5 "." 6-8 "-" 10-11 ("12345678-9" gives "12.345.678-9").
String FormatDottedId(String text);
// n characters for the caller to fill (blanks here); none for n <= 0.
String TextOfLength(int n);
String ByteToBinaryText(unsigned char value);

int AlwaysZero2();
