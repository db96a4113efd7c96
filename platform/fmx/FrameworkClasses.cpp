/*
 * Registers the framework's component classes by naming each in a list, which also makes the
 * linker keep their object files.
 */
#include "fmx/FrameworkClasses.h"

#include "fmx/Fmx.h"

void RegisterFrameworkClasses() {
    // The static initialiser runs the loop on the first call; later calls do nothing. A new
    // framework class for layouts must join this list.
    static const bool registered = [] {
        for (const TClassInfo* info :
             {ClassOf<TAction>(), ClassOf<TActionList>(), ClassOf<TButton>(), ClassOf<TCheckBox>(),
              ClassOf<TEdit>(), ClassOf<TImage>(), ClassOf<TImageList>(), ClassOf<TLabel>(),
              ClassOf<TListBox>(), ClassOf<TListBoxItem>(), ClassOf<TMainMenu>(), ClassOf<TMemo>(),
              ClassOf<TMenuItem>(), ClassOf<TPanel>(), ClassOf<TPopupMenu>(), ClassOf<TStyleObject>(),
              ClassOf<TText>(), ClassOf<TTreeView>(), ClassOf<TTreeViewItem>()}) {
            RegisterClass(*info);
        }
        return true;
    }();
    (void)registered;
}
