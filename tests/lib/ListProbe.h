#pragma once
// Lists written as text for the list tests. Each letter is one fixed item ('0' is the none
// item); the cursor's item stands in brackets: "ab[c]de" is five items with the cursor at
// index 2. An empty list is "".
#include <memory>
#include <string>

#include "lib/TLwList.h"

void* Item(char letter);
char Letter(const void* item);

// A list holding the items of the text with its cursor where the brackets are.
std::unique_ptr<TLwList> MakeList(const std::string& text);

// The list as text, after walking its links both ways: any disagreement between the links,
// the count and the cursor (which must name the node at its index, and be {-1, none}
// exactly when the list is empty) is appended as " !" and what is wrong.
std::string Describe(const TLwList& list);
