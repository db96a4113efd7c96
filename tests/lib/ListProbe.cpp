/*
 * Turns text into a TLwList and a list back into text, so that a test can compare lists as
 * strings. MakeList stores the pointers that Item gives for the letters, and Describe walks the
 * nodes and names each pointer again through Letter. The items are only addresses within one
 * static array and are never read through, so no test has to allocate or free them.
 */
#include "ListProbe.h"

#include <stdexcept>

namespace {
char Letters[128];
}

void* Item(char letter) { return letter == '0' ? nullptr : &Letters[static_cast<unsigned char>(letter) & 127]; }

// Undoes Item by the distance from the array's start: 'a' is element 97 and comes back as 97. The
// pointer must be null or come from Item.
char Letter(const void* item) {
    return item ? static_cast<char>(static_cast<const char*>(item) - Letters) : '0';
}

std::unique_ptr<TLwList> MakeList(const std::string& text) {
    std::string letters;
    int cursor = -1;
    for (char c : text) {
        // The cursor is the number of letters read so far: in "ab[c]de" two stand before the
        // bracket, so it is 2.
        if (c == '[') cursor = static_cast<int>(letters.size());
        else if (c != ']') letters += c;
    }
    // Refuses letters without a bracket and also "[]", a cursor without letters; "" passes as the
    // empty list.
    if (letters.empty() != (cursor < 0)) throw std::logic_error("list text needs one cursor: " + text);
    // Single-item operations never move the cursor off index 0, so the items before it
    // are put in front in one block.
    auto list = std::make_unique<TLwList>();
    TLwList front;
    for (int i = 0; i < static_cast<int>(letters.size()); ++i) {
        if (i < cursor) front.Add(Item(letters[i]));
        else list->Add(Item(letters[i]));
    }
    list->PrependList(front);
    return list;
}

// For a sound list the result is just the text that MakeList takes; problems are collected apart
// and put at the end.
std::string Describe(const TLwList& list) {
    std::string text;
    std::string problems;
    const int count = list.Count();
    const stListNode* cursorNode = nullptr;

    int forward = 0;
    const stListNode* previous = nullptr;
    // The bound stops the walk one node past the count, so links that form a ring are reported
    // instead of looping forever.
    for (const stListNode* node = list.FirstNode(); node && forward <= count; node = node->Next) {
        if (node->Prev != previous) problems += " !Prev of " + std::to_string(forward);
        if (forward == list.CursorIndex()) {
            cursorNode = node;
            text += std::string("[") + Letter(node->Data) + "]";
        } else {
            text += Letter(node->Data);
        }
        previous = node;
        ++forward;
    }
    if (forward != count) problems += " !" + std::to_string(forward) + " nodes forward, count " + std::to_string(count);
    if (previous != list.LastNode()) problems += " !forward walk does not end at the last node";

    int backward = 0;
    const stListNode* next = nullptr;
    for (const stListNode* node = list.LastNode(); node && backward <= count; node = node->Prev) {
        // Positions are counted from the front here too: in a list of five the first node of this
        // walk is number 4.
        if (node->Next != next) problems += " !Next of " + std::to_string(count - 1 - backward);
        next = node;
        ++backward;
    }
    if (backward != count) problems += " !" + std::to_string(backward) + " nodes backward";
    if (next != list.FirstNode()) problems += " !backward walk does not end at the first node";

    if (list.IsEmpty() != (count == 0)) problems += " !IsEmpty";
    if (count == 0) {
        if (list.CursorIndex() != -1 || list.CursorNode()) problems += " !cursor of an empty list";
        if (list.FirstNode() || list.LastNode()) problems += " !ends of an empty list";
    } else if (list.CursorIndex() < 0 || list.CursorIndex() >= count) {
        // Tested before the node comparison, since with an index out of range the forward walk has
        // found no cursor node to compare with.
        problems += " !cursor index " + std::to_string(list.CursorIndex());
    } else if (list.CursorNode() != cursorNode) {
        problems += " !cursor node is not the node at its index";
    }
    return text + problems;
}
