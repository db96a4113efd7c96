#pragma once
// The framework's plain message display (FMX.Dialogs).
#include <memory>

#include "rtl/String.h"

class TForm;

// A modal box with the text and an OK button, titled with the application's title; returns
// when it is closed.
void ShowMessage(const String& message);
// The box itself, not shown yet: label "lblMessage" with the text, button "btnOk" (mrOk).
std::unique_ptr<TForm> CreateMessageDialog(const String& message);
