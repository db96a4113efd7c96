/*
 * Copies and clears single tree nodes; links are handled as plain pointers, so neither operation
 * creates, frees or relinks a neighbour.
 */
#include "lib/stTreeNode.h"

std::unique_ptr<stTreeNode> stTreeNode::Clone() const {
    // The copy constructor is deleted, so a field added to the struct must be copied here too.
    auto copy = std::make_unique<stTreeNode>();
    copy->NodeText = NodeText;
    copy->ParentNode = ParentNode;
    copy->UpLink = UpLink;
    copy->PrevSibling = PrevSibling;
    copy->PrevNode = PrevNode;
    copy->NextNode = NextNode;
    copy->NextSibling = NextSibling;
    copy->FirstChild = FirstChild;
    copy->Data = Data;
    copy->LastChild = LastChild;
    copy->ChildCount = ChildCount;
    return copy;
}

void stTreeNode::Reset() {
    NodeText = String();
    ParentNode = UpLink = PrevSibling = PrevNode = NextNode = NextSibling = FirstChild = LastChild = nullptr;
    ChildCount = 0;
}
