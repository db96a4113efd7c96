#pragma once
// Hands one message of the thread's queue to its window, as the framework wants it: keys of a
// form's windows go through the form's KeyDown first (and are dropped when the form used them),
// Alt+letter clicks the button with that mnemonic; the rest is translated and dispatched.
#include "fmx/win32/Win32Api.h"

void DispatchWindowMessage(const MSG& message);
