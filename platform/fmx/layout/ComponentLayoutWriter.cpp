/*
 * Turns a live component tree into a tree of TLayoutObject and, on request, into text. WriteObject
 * handles one component and calls itself for the children; WriteProperties lists the published
 * properties and calls itself for sub-objects and, through CollectionValue, for collection items.
 * One output vector is handed down through sub-objects, so their properties land in the same flat
 * list as the owner's.
 */
#include "fmx/layout/ComponentLayoutWriter.h"

#include <vector>

#include "fmx/TCollection.h"
#include "fmx/TComponent.h"

namespace {

void WriteProperties(const TPersistent& object, const String& prefix, std::vector<TLayoutProperty>& out);

TLayoutValue CollectionValue(const TCollection& collection) {
    TLayoutValue value;
    value.kind = TLayoutValue::Kind::Collection;
    for (int i = 0; i < collection.Count(); ++i) {
        std::vector<TLayoutProperty> item;
        // The empty prefix restarts the naming, so an item's properties are named relative to the
        // item and not to the collection.
        WriteProperties(*collection.Items(i), String(), item);
        value.CollectionItems.push_back(std::move(item));
    }
    return value;
}

void WriteProperties(const TPersistent& object, const String& prefix, std::vector<TLayoutProperty>& out) {
    for (const TPublishedProperty* property : object.ClassInfo().Properties()) {
        const String name = prefix + property->Name;
        switch (property->Kind) {
            case TPropertyKind::Value:
                if (property->IsStored(object)) out.push_back({name, property->Save(object)});
                break;
            case TPropertyKind::Object: {
                const TPersistent* sub = property->SubObject(const_cast<TPersistent&>(object));
                // The prefix grows by one part per level: Size inside a sub-object Font is written
                // as "Font.Size".
                WriteProperties(*sub, name + L".", out);
                // A collection's own properties have already gone out under dotted names; the
                // items follow under the plain name, and an empty collection gets no such entry.
                if (auto* collection = dynamic_cast<const TCollection*>(sub); collection && collection->Count() > 0) {
                    out.push_back({name, CollectionValue(*collection)});
                }
                break;
            }
            case TPropertyKind::Event:
                if (property->IsStored(object)) out.push_back({name, LayoutValues::Identifier(property->HandlerName(object))});
                break;
            case TPropertyKind::Reference:
                if (property->IsStored(object)) {
                    // IsStored has to be false for a null reference, because target is
                    // dereferenced at once. A target without a name is left out, as the layout
                    // could not refer to it.
                    const TComponent* target = property->GetReference(object);
                    if (!target->Name().IsEmpty()) out.push_back({name, LayoutValues::Identifier(target->Name())});
                }
                break;
        }
    }
}

std::unique_ptr<TLayoutObject> WriteObject(const TComponent& component, const TComponent& root) {
    auto layout = std::make_unique<TLayoutObject>();
    layout->Name = component.Name();
    layout->ClassName = component.ClassName();
    WriteProperties(component, String(), layout->Properties);
    std::vector<TComponent*> children;
    component.GetChildren(children, &root);
    for (const TComponent* child : children) layout->Children.push_back(WriteObject(*child, root));
    return layout;
}

}  // namespace

std::unique_ptr<TLayoutObject> WriteComponentLayout(const TComponent& root) { return WriteObject(root, root); }

String SaveLayoutText(const TComponent& root) { return WriteLayoutText(*WriteComponentLayout(root)); }
