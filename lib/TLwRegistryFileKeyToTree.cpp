#include "lib/TLwRegistryFile.h"
#include "lib/TLwTree.h"
#include "rtl/TStrings.h"

namespace {

// A node for the name: a root when there is no parent node, else the parent's last child.
stTreeNode* AddNameNode(TLwTree& tree, stTreeNode* parent, const String& name) {
    return parent ? tree.AddChild(parent, name) : tree.AddRoot(name);
}

// One level: the key's values, then each subkey with its own level below its node. Each level
// opens its key with a registry object of its own, closed when the level is done.
void AddKeyLevel(TLwTree& tree, HKEY rootKey, const String& keyPath, stTreeNode* parent) {
    TRegistry registry(RegistryReadAccess);
    registry.SetRootKey(rootKey);
    if (!registry.OpenKey(keyPath, false)) return;
    TStringList names;
    registry.GetValueNames(names);
    for (int i = 0; i < names.Count(); ++i) AddNameNode(tree, parent, names[i]);
    registry.GetKeyNames(names);
    for (int i = 0; i < names.Count(); ++i) {
        stTreeNode* node = AddNameNode(tree, parent, names[i]);
        AddKeyLevel(tree, rootKey, keyPath + L"\\" + names[i], node);
    }
    registry.CloseKey();
}

}  // namespace

std::unique_ptr<TLwTree> TLwRegistryFile::KeyToTree(HKEY rootKey, String keyPath) const {
    auto tree = TLwTree::NewTree();
    AddKeyLevel(*tree, rootKey, keyPath, nullptr);
    return tree;
}
