/*
 * Fills an existing root component from a parsed layout. LoadRoot applies the root's properties,
 * then ReadObject creates, names, binds and parents each nested object depth first. References are
 * only queued on the way and resolved once all components exist, so one may name a component
 * further down. After success EndLoading runs for everything created and then for the root; a
 * failure in between removes the created components and reaches the caller as an exception.
 */
#include "fmx/layout/LayoutLoader.h"

#include <algorithm>
#include <vector>

#include "fmx/TCollection.h"
#include "fmx/TComponent.h"
#include "rtl/Compare.h"
#include "rtl/ScopeExit.h"

namespace {

// Gives texts such as "Button1 (TButton)" or "an object (TButton)" for the error messages.
String Describe(const TComponent& component) {
    return (component.Name().IsEmpty() ? String(L"an object") : component.Name()) + L" (" + component.ClassName() + L")";
}

// Serves a single Load: the lists of created components and pending references are not emptied
// after a success.
class TLayoutLoader {
public:
    TLayoutLoader(TComponent& root, TLayoutBindings& bindings) : FRoot(root), FBindings(bindings) {}

    void Load(const TLayoutObject& layout) {
        // Armed before any work, so an exception anywhere in LoadRoot runs Discard on the way out.
        auto discard = ScopeExit([this] { Discard(); });
        LoadRoot(layout);
        discard.release();
        // FCreated is in creation order, so a parent ends loading before its children, and the
        // root comes last.
        for (TComponent* component : FCreated) component->EndLoading();
        FRoot.EndLoading();
    }

private:
    // A reference waiting for its target. Object may also be a sub-object or a collection item and
    // has to stay alive until ResolveReferences; Where is kept only for the message.
    struct TPendingReference {
        TPersistent* Object;
        const TPublishedProperty* Property;
        String ComponentName;
        String Where;
    };

    [[noreturn]] void Fail(const String& message) const {
        throw ELayoutError(L"Layout of " + Describe(FRoot) + L": " + message);
    }

    void LoadRoot(const TLayoutObject& layout) {
        CheckPlainObject(layout);
        if (CompareText(layout.ClassName, FRoot.ClassName()) != 0) {
            Fail(L"the layout is for class " + layout.ClassName + L", not " + FRoot.ClassName());
        }
        FRoot.BeginLoading();
        // The root gets its name first, so that later messages carry it and references to the root
        // by that name are found.
        if (!layout.Name.IsEmpty()) SetName(FRoot, layout.Name);
        ApplyProperties(FRoot, layout.Properties, Describe(FRoot));
        for (const auto& child : layout.Children) ReadObject(FRoot, *child);
        ResolveReferences();
        // Asked last, when each named object has had its chance to fill a field; a field still
        // empty means that code and layout disagree.
        const String unassigned = FBindings.UnassignedField();
        if (!unassigned.IsEmpty()) Fail(L"field " + unassigned + L" has no component of that name in the layout");
    }

    void CheckPlainObject(const TLayoutObject& layout) const {
        if (layout.Inherited || layout.Inline) {
            Fail(L"object " + layout.Name + L": inherited and inline objects are not supported");
        }
    }

    void SetName(TComponent& component, const String& name) {
        try {
            component.SetName(name);
        } catch (const EComponentError& error) {
            // Rethrown as a layout error, so the caller gets the message with the layout's
            // context.
            Fail(error.Message());
        }
    }

    void ReadObject(TComponent& parent, const TLayoutObject& layout) {
        CheckPlainObject(layout);
        const String what = (layout.Name.IsEmpty() ? String(L"an object") : L"object " + layout.Name);
        const TClassInfo* info = FindClass(layout.ClassName);
        if (!info) Fail(L"unknown class " + layout.ClassName + L" (" + what + L")");
        if (!info->CanCreate()) Fail(L"class " + layout.ClassName + L" cannot be created from a layout (" + what + L")");
        // The root is passed here even for deeply nested objects; Discard and ResolveReferences
        // look for components among those of the root. The visual parent is set separately below.
        TComponent* component = info->Create(&FRoot);
        // Recorded before anything else can fail, so Discard knows about the component.
        FCreated.push_back(component);
        component->BeginLoading();
        if (!layout.Name.IsEmpty()) {
            SetName(*component, layout.Name);
            String fieldClass;
            // Objects without a name skip this step and need no field. Fail does not return, so
            // the cases below cannot run into each other.
            switch (FBindings.AssignField(layout.Name, component, fieldClass)) {
                case TLayoutBindings::TAssignResult::Assigned: break;
                case TLayoutBindings::TAssignResult::NoField:
                    Fail(L"unknown field " + layout.Name + L" (" + layout.ClassName + L"): the form has no field of that name");
                case TLayoutBindings::TAssignResult::WrongClass:
                    Fail(L"field " + layout.Name + L" is a " + fieldClass + L", the layout makes a " + layout.ClassName);
            }
        }
        // The parent is set before the properties, so a property setter that looks at the parent
        // already finds it.
        component->SetParentComponent(&parent);
        ApplyProperties(*component, layout.Properties, Describe(*component));
        for (const auto& child : layout.Children) ReadObject(*component, *child);
    }

    void ApplyProperties(TPersistent& object, const std::vector<TLayoutProperty>& properties, const String& where) {
        // The name goes in twice: the first copy is shortened part by part during the search, the
        // second stays whole for messages.
        for (const TLayoutProperty& property : properties) ApplyProperty(object, property.Name, property.Value, where, property.Name);
    }

    // Finds `path` on the object: a property of that exact (possibly dotted) name, else the
    // sub-object named by its first part and the rest on that.
    void ApplyProperty(TPersistent& object, const String& path, const TLayoutValue& value, const String& where,
                       const String& fullName) {
        const TClassInfo& info = object.ClassInfo();
        if (const TPublishedProperty* property = info.FindProperty(path)) {
            SetValue(object, *property, value, where, fullName);
            return;
        }
        const int dot = path.Pos(L".");
        if (dot > 0) {
            // Positions count from 1: for "Font.Size" the dot is at 5, so the head is the first 4
            // characters, "Font", and the rest starts at 6, "Size". Deeper paths repeat this on
            // each sub-object.
            const TPublishedProperty* head = info.FindProperty(path.SubString(1, dot - 1));
            if (head && head->Kind == TPropertyKind::Object) {
                ApplyProperty(*head->SubObject(object), path.SubString(dot + 1, path.Length()), value, where, fullName);
                return;
            }
        }
        Fail(L"unknown property " + fullName + L" of " + where);
    }

    void SetValue(TPersistent& object, const TPublishedProperty& property, const TLayoutValue& value,
                  const String& where, const String& fullName) {
        const String context = L"property " + fullName + L" of " + where;
        switch (property.Kind) {
            case TPropertyKind::Value:
                try {
                    // The converters know only the value, so their ELayoutError is caught and
                    // thrown again with the property and object in front; other exceptions pass
                    // through unchanged.
                    property.Load(object, value);
                } catch (const ELayoutError& error) {
                    Fail(context + L": " + error.Message());
                }
                return;
            case TPropertyKind::Object: {
                // Only a collection takes a value under its own name; other sub-objects are filled
                // through dotted names.
                auto* collection = dynamic_cast<TCollection*>(property.SubObject(object));
                if (!collection || value.kind != TLayoutValue::Kind::Collection) {
                    Fail(context + L": give the properties of the object as " + fullName + L".Name");
                }
                LoadCollection(*collection, value, context);
                return;
            }
            case TPropertyKind::Event: {
                if (value.kind != TLayoutValue::Kind::Identifier) Fail(context + L": expected a handler name");
                const std::any* handler = FBindings.FindHandler(value.Text);
                if (!handler) Fail(L"unknown handler " + value.Text + L" (" + context + L")");
                // The handler is held as std::any, and a false result is reported as a handler
                // with the wrong parameters.
                if (!property.SetHandler(object, *handler)) {
                    Fail(L"handler " + value.Text + L" does not have the parameters of " + context);
                }
                return;
            }
            case TPropertyKind::Reference:
                if (value.kind != TLayoutValue::Kind::Identifier) Fail(context + L": expected a component name");
                // Nothing is looked up yet, as the named component may not have been created.
                FReferences.push_back({&object, &property, value.Text, context});
                return;
        }
    }

    void LoadCollection(TCollection& collection, const TLayoutValue& value, const String& context) {
        // The layout's items replace those already present instead of being added to them.
        collection.Clear();
        for (size_t i = 0; i < value.CollectionItems.size(); ++i) {
            TCollectionItem* item = collection.AddItem();
            // Items are numbered from 0 in messages, so the first one is "item 0".
            ApplyProperties(*item, value.CollectionItems[i], L"item " + IntToStr(static_cast<long long>(i)) + L" of " + context);
        }
    }

    void ResolveReferences() {
        for (const TPendingReference& reference : FReferences) {
            // The root's own name is compared first, and only then are its components searched.
            TComponent* component = CompareText(reference.ComponentName, FRoot.Name()) == 0
                                        ? &FRoot
                                        : FRoot.FindComponent(reference.ComponentName);
            if (!component) Fail(L"unknown component " + reference.ComponentName + L" (" + reference.Where + L")");
            if (!reference.Property->SetReference(*reference.Object, component)) {
                Fail(L"component " + Describe(*component) + L" does not fit " + reference.Where);
            }
        }
    }

    // Frees what the failed load made; a component freed with its parent is skipped.
    void Discard() {
        // Runs backwards, so children go before the parents created ahead of them. Only addresses
        // are compared with the root's current components, so a component that is already gone is
        // not touched.
        for (auto created = FCreated.rbegin(); created != FCreated.rend(); ++created) {
            bool alive = false;
            for (int i = 0; i < FRoot.ComponentCount() && !alive; ++i) alive = FRoot.Components(i) == *created;
            if (alive) delete *created;
        }
        FCreated.clear();
        FRoot.EndLoading();
    }

    TComponent& FRoot;
    TLayoutBindings& FBindings;
    // Does not own the components; after a successful load they stay with the root.
    std::vector<TComponent*> FCreated;
    std::vector<TPendingReference> FReferences;
};

}  // namespace

void LoadLayout(TComponent& root, const TLayoutObject& layout, TLayoutBindings& bindings) {
    TLayoutLoader(root, bindings).Load(layout);
}
