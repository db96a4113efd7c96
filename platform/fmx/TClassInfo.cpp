/*
 * Implements lookups along the parent chain of class descriptions and a registry of classes by
 * name. Registrations run during static initialisation, each building its parent's description
 * first; FindClass then yields the TClassInfo whose factory and properties describe the class.
 * Where two classes share a name, the first one registered keeps it.
 */
#include "fmx/TClassInfo.h"

#include "fmx/TPersistent.h"
#include "rtl/Compare.h"

TClassInfo::TClassInfo(String name, const TClassInfo* parent, TFactory factory,
                       std::vector<TPublishedProperty> properties)
    : FName(std::move(name)), FParent(parent), FFactory(factory), FProperties(std::move(properties)) {}

bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    for (const TClassInfo* info = this; info; info = info->FParent) {
        if (info == &other) return true;
    }
    return false;
}

TComponent* TClassInfo::Create(TComponent* owner) const { return FFactory ? FFactory(owner) : nullptr; }

std::vector<const TPublishedProperty*> TClassInfo::Properties() const {
    std::vector<const TClassInfo*> chain;
    // Inserting at the front puts the root class first. If a parent publishes A and B and the
    // child redeclares A and adds C, the result is the child's A, then B, then C.
    for (const TClassInfo* info = this; info; info = info->FParent) chain.insert(chain.begin(), info);
    std::vector<const TPublishedProperty*> result;
    for (const TClassInfo* info : chain) {
        for (const TPublishedProperty& property : info->FProperties) {
            bool redeclared = false;
            for (const TPublishedProperty*& known : result) {
                if (CompareText(known->Name, property.Name) == 0) {
                    known = &property;  // the derived declaration wins, in the ancestor's place
                    redeclared = true;
                }
            }
            if (!redeclared) result.push_back(&property);
        }
    }
    return result;
}

const TPublishedProperty* TClassInfo::FindProperty(const String& name) const {
    for (const TClassInfo* info = this; info; info = info->FParent) {
        for (const TPublishedProperty& property : info->FProperties) {
            if (CompareText(property.Name, name) == 0) return &property;
        }
    }
    return nullptr;
}

namespace {
std::vector<const TClassInfo*>& Registry() {
    // A static inside the function exists from its first use, so registrations from other source
    // files can run in any order.
    static std::vector<const TClassInfo*> classes;
    return classes;
}
}  // namespace

void RegisterClass(const TClassInfo& info) {
    if (!FindClass(info.Name())) Registry().push_back(&info);
}

const TClassInfo* FindClass(const String& name) {
    for (const TClassInfo* info : Registry()) {
        if (CompareText(info->Name(), name) == 0) return info;
    }
    return nullptr;
}

std::vector<const TClassInfo*> RegisteredClasses() { return Registry(); }

// Written by hand because FMX_PUBLISHED needs a parent class and this is the root of the chain.
const TClassInfo& TPersistent::StaticClassInfo() {
    static const TClassInfo info(L"TPersistent", nullptr, nullptr, {});
    return info;
}
