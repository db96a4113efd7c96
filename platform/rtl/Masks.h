#pragma once
// The platform's file-name mask match. In a mask "*" stands for any run of characters (none
// included), "?" for exactly one, "[abc]" and "[a-z]" for one character of the set, "[!...]" for
// one character outside it; every other character stands for itself. Without caseSensitive
// letters match in either case. A mask with an unclosed "[" raises EMaskException.
#include "String.h"

bool MatchesMask(const String& fileName, const String& mask, bool caseSensitive = false);
