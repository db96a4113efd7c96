#pragma once
// The system's own text for a Windows error code, as the exception messages quote it.
#include "String.h"

// FormatMessageW's text for the code, without its trailing line break;
// "Error N" when the system has no text for it.
String SysErrorMessage(unsigned long errorCode);
