#include "fmx/win32/ControlFactory.h"

#include <vector>

#include "fmx/Objects.h"
#include "fmx/StdCtrls.h"
#include "fmx/TEdit.h"
#include "fmx/TListBox.h"
#include "fmx/TMemo.h"
#include "fmx/TMenuItem.h"
#include "fmx/TStyleObject.h"
#include "fmx/TTreeView.h"
#include "fmx/win32/ButtonWindow.h"
#include "fmx/win32/CheckBoxWindow.h"
#include "fmx/win32/EditWindow.h"
#include "fmx/win32/ImageWindow.h"
#include "fmx/win32/ListBoxWindow.h"
#include "fmx/win32/MemoWindow.h"
#include "fmx/win32/PanelWindow.h"
#include "fmx/win32/TextWindow.h"
#include "fmx/win32/TreeViewWindow.h"

std::unique_ptr<TNativeControl> MakeNativeControl(TControl& control) {
    if (dynamic_cast<TListBoxItem*>(&control) || dynamic_cast<TTreeViewItem*>(&control) ||
        dynamic_cast<TMenuItem*>(&control) || dynamic_cast<TStyleObject*>(&control)) {
        return nullptr;
    }
    if (auto* edit = dynamic_cast<TEdit*>(&control)) return std::make_unique<TEditWindow>(*edit);
    if (auto* memo = dynamic_cast<TMemo*>(&control)) return std::make_unique<TMemoWindow>(*memo);
    if (auto* button = dynamic_cast<TButton*>(&control)) return std::make_unique<TButtonWindow>(*button);
    if (auto* checkBox = dynamic_cast<TCheckBox*>(&control)) return std::make_unique<TCheckBoxWindow>(*checkBox);
    if (auto* label = dynamic_cast<TLabel*>(&control)) return std::make_unique<TTextWindow>(*label);
    if (auto* text = dynamic_cast<TText*>(&control)) return std::make_unique<TTextWindow>(*text);
    if (auto* listBox = dynamic_cast<TListBox*>(&control)) return std::make_unique<TListBoxWindow>(*listBox);
    if (auto* treeView = dynamic_cast<TTreeView*>(&control)) return std::make_unique<TTreeViewWindow>(*treeView);
    if (auto* image = dynamic_cast<TImage*>(&control)) return std::make_unique<TImageWindow>(*image);
    // Panels, and any other control that holds controls, are plain containers.
    return std::make_unique<TPanelWindow>(control, dynamic_cast<TPanel*>(&control) != nullptr);
}

void PresentObject(TFmxObject& object, HWND host) {
    auto* control = dynamic_cast<TControl*>(&object);
    if (!control || control->Presentation()) return;
    std::unique_ptr<TNativeControl> presentation = MakeNativeControl(*control);
    if (!presentation) return;
    TNativeControl& native = *presentation;
    control->SetPresentation(std::move(presentation));
    native.Create(host);
    // A new window: its children stand as PresentChildren makes them.
    if (native.HostsChildren()) PresentChildren(*control, native.Window());
}

void PresentChildren(TFmxObject& parent, HWND host) {
    // The system puts each new child window below its siblings, and a later child stands above
    // an earlier one: made last to first into a new window, the windows stand as RestackChildren
    // wants them, without a move or a look at the stack (each is a call to the Wine server).
    for (int i = parent.ChildrenCount() - 1; i >= 0; --i) PresentObject(*parent.Children(i), host);
}

void ReleasePresentations(TFmxObject& object) {
    for (int i = object.ChildrenCount() - 1; i >= 0; --i) ReleasePresentations(*object.Children(i));
    object.SetPresentation(nullptr);
}

void RestackChildren(TFmxObject& parent) {
    std::vector<HWND> windows;
    for (int i = 0; i < parent.ChildrenCount(); ++i) {
        if (TNativeControl* child = TNativeControl::Of(*parent.Children(i))) windows.push_back(child->Window());
    }
    // Each window above the one before it; most often they stand so already (PresentChildren
    // makes them so), and every move is a call to the Wine server.
    bool stacked = true;
    for (size_t i = 1; i < windows.size() && stacked; ++i) stacked = GetWindow(windows[i], GW_HWNDNEXT) == windows[i - 1];
    if (stacked) return;
    for (HWND window : windows) SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
