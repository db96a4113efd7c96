#pragma once
// stPathBinding: what ties one path row of the main window to the registry: the key below
// HKEY_CURRENT_USER (no leading backslash), the string value's name, the row's platform
// ("Win32", "Win64" or "Win64x") and the row's check box (a component of the window).
#include <utility>

#include "rtl/String.h"

class TkrCheckBox;

class stPathBinding {
public:
    stPathBinding(String keyPath, String valueName, String platformName, TkrCheckBox* rowCheckBox)
        : KeyPath(std::move(keyPath)), ValueName(std::move(valueName)), PlatformName(std::move(platformName)),
          RowCheckBox(rowCheckBox) {}

    String KeyPath;
    String ValueName;
    String PlatformName;
    TkrCheckBox* RowCheckBox;
};
