#pragma once
// Forms and the application (the FMX.Forms vocabulary): TForm, NewForm, TApplication and the
// global Application, ShowMessage.
#include "fmx/Dialogs.h"
#include "fmx/TApplication.h"
#include "fmx/TForm.h"
