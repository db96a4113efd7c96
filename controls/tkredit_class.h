#pragma once
// TkrEdit: the system's plain one-line edit, the base of TkrEditSeparatedBy; the framework's
// TEdit with the style lookup "editstyle".
#include "fmx/TEdit.h"

class TkrEdit : public TEdit {
    FMX_CLASS(TkrEdit, TEdit)
public:
    explicit TkrEdit(TComponent* owner);

    // Puts the class on the palette page "kestrune fmx".
    static void Register();
};
