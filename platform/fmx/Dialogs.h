#pragma once
// The framework's plain message display (FMX.Dialogs).
#include <memory>

#include "rtl/String.h"

class TForm;

// A modal box with the text and an OK button, titled with the application's title; returns
// when it is closed.
void ShowMessage(const String& message);
// The box itself, not shown yet: label "lblMessage" with the text, button "btnOk" (mrOk) below
// it. With a display, label and box grow to fit the wrapped text within the work area; from
// 360 x 120 with a 328 x 60 label, the size without one.
std::unique_ptr<TForm> CreateMessageDialog(const String& message);
