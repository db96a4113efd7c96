#pragma once
// The program's own file and its command-line arguments.
#include "String.h"

// Index 0: the full path of the running executable. 1..ParamCount(): the arguments as the
// Windows command-line rules split them. Any other index: the empty text.
String ParamStr(int index);
int ParamCount();
