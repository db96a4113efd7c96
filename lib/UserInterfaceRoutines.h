#pragma once
// User-interface routines of the support library on the framework's platform services.
#include "rtl/String.h"

class TTreeView;

// The framework's open dialog in folder mode, titled with the caption and starting in the root
// folder: 0 and the chosen folder in `folder`, or -1 and `folder` emptied when the user
// cancels. Without a dialog service: -1 and `folder` as it was.
int SelectFolder(String caption, String rootFolder, String& folder);
// Puts the text on the clipboard when the platform offers a clipboard service; always 0.
int CopyTextToClipboard(String text);
// Changes nothing; 0.
int TreeViewNoOp(TTreeView* treeView);
