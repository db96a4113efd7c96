#pragma once
// Small values and placeholders of the support library.
#include "rtl/String.h"

// "Yes" for true, "No" for false.
String YesNoText(bool value);
// a when a < b, else b.
int LesserInt(int a, int b);
// True for every argument.
bool AlwaysTrue1(String text);
bool AlwaysTrue2(String text);
// 0 for every argument.
int AlwaysZero(String text);
