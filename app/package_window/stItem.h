#pragma once
// stItem: the tag object of one package item of the package window: the key that holds the
// value (below HKEY_CURRENT_USER), the value's name (the package file as the IDE stores it),
// its data, and the name with the IDE variables expanded.
#include "rtl/String.h"
#include "rtl/TObject.h"

class stItem : public TObject {
public:
    stItem(String itemKey, String itemName, String itemValue, String itemFile);
    ~stItem() override;

    // Empties all four texts.
    void Clear();

    String ItemKey;
    String ItemName;
    String ItemValue;
    String ItemFile;
};
