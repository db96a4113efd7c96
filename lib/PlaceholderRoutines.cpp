/*
 * Fixed answers and a minimum; the placeholders ignore their argument, so no text changes their
 * result.
 */
#include "lib/PlaceholderRoutines.h"

String YesNoText(bool value) { return value ? L"Yes" : L"No"; }

int LesserInt(int a, int b) { return a < b ? a : b; }

bool AlwaysTrue1(String /*text*/) { return true; }

bool AlwaysTrue2(String /*text*/) { return true; }

int AlwaysZero(String /*text*/) { return 0; }
