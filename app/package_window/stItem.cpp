#include "app/package_window/stItem.h"

#include <utility>

stItem::stItem(String itemKey, String itemName, String itemValue, String itemFile)
    : ItemKey(std::move(itemKey)), ItemName(std::move(itemName)), ItemValue(std::move(itemValue)),
      ItemFile(std::move(itemFile)) {}

stItem::~stItem() = default;

void stItem::Clear() {
    ItemKey = String();
    ItemName = String();
    ItemValue = String();
    ItemFile = String();
}
