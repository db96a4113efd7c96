/*
 * Builds the built-in styles from a constant table and searches the resulting trees.
 * CreateDefaultStyle makes a root named after the style with its parts as direct children;
 * FindPart then finds a part by name, and SetText reports a style change when the text differs.
 */
#include "fmx/TStyleObject.h"

#include <array>
#include <string_view>

#include "rtl/Compare.h"

FMX_PUBLISHED(TStyleObject) { return {}; }

TStyleObject::TStyleObject(TComponent* owner) : TControl(owner) {}

void TStyleObject::SetText(const String& value) {
    if (value == FText) return;
    FText = value;
    Changed(TChange::Style);
}

TStyleObject* TStyleObject::FindPart(const String& name) {
    // Depth first, with this object tested before its children, so the first match wins when a
    // name occurs twice. Letter case is ignored.
    if (CompareText(StyleName(), name) == 0) return this;
    for (int i = 0; i < ChildrenCount(); ++i) {
        if (auto* part = dynamic_cast<TStyleObject*>(Children(i))) {
            if (TStyleObject* found = part->FindPart(name)) return found;
        }
    }
    return nullptr;
}

namespace {

// A style has room for four parts. Slots not filled in the table are empty views: "labelstyle"
// names one part, so the loop in CreateDefaultStyle stops at its second slot.
struct TStyleDefinition {
    std::wstring_view Name;
    std::array<std::wstring_view, 4> Parts;  // empty names end the list
};

// The parts of each built-in style; a control's ApplyStyle finds them by name.
constexpr std::array DefaultStyles{
    TStyleDefinition{L"buttonstyle", {L"background", L"text", L"glyphstyle"}},
    TStyleDefinition{L"checkboxstyle", {L"background", L"checkmark", L"text"}},
    TStyleDefinition{L"editstyle", {L"background", L"content", L"prompt"}},
    TStyleDefinition{L"labelstyle", {L"text"}},
    TStyleDefinition{L"listboxstyle", {L"background", L"content"}},
    TStyleDefinition{L"listboxitemstyle", {L"text", L"check"}},
    TStyleDefinition{L"memostyle", {L"background", L"content", L"prompt"}},
    TStyleDefinition{L"panelstyle", {L"background"}},
    TStyleDefinition{L"treeviewstyle", {L"background", L"content"}},
    TStyleDefinition{L"treeviewitemstyle", {L"text", L"check", L"button"}},
};

}  // namespace

std::unique_ptr<TStyleObject> CreateDefaultStyle(const String& lookupName) {
    for (const TStyleDefinition& definition : DefaultStyles) {
        if (CompareText(String(definition.Name), lookupName) != 0) continue;
        auto root = std::make_unique<TStyleObject>(nullptr);
        root->SetStyleName(String(definition.Name));
        for (std::wstring_view part : definition.Parts) {
            if (part.empty()) break;
            // The part has no owner component; AddObject is what ties it to the tree.
            auto* child = new TStyleObject(nullptr);
            child->SetStyleName(String(part));
            root->AddObject(child);
        }
        return root;
    }
    return nullptr;
}
