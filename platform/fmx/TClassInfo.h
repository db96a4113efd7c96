#pragma once
// Run-time class information: each framework class has one TClassInfo with its name, its
// parent class, a factory (for classes that a layout can create) and its published properties,
// which the layout loader and writer use. A class declares it with two lines:
//
//   class TEdit : public TCustomEdit {
//       FMX_CLASS(TEdit, TCustomEdit)          // in the class body
//   ...
//   FMX_PUBLISHED(TEdit) {                     // in TEdit.cpp: the table, one line per property
//       return {
//           Property(L"Text", &TEdit::Text, &TEdit::SetText).Default(),
//           Event(L"OnChange", &TEdit::OnChange),
//       };
//   }
//
// FMX_PUBLISHED also registers the class by name for layouts (FindClass). The builders of the
// table (Property, Object, Event, Reference, Strings) are in fmx/Published.h.
#include <any>
#include <functional>
#include <type_traits>
#include <vector>

#include "rtl/String.h"

class TComponent;
class TPersistent;
struct TLayoutValue;

enum class TPropertyKind {
    Value,      // a number, text, enumeration, set, colour, list of texts or binary block
    Object,     // a sub-object with properties of its own (Position.X); a collection is one too
    Event,      // bound to a handler of the form by the handler's name
    Reference,  // another component, named
};

struct TPublishedProperty {
    String Name;
    TPropertyKind Kind = TPropertyKind::Value;

    // Value: Load converts and sets (raising ELayoutError when the value does not fit), Save
    // reads. IsStored: whether the writer writes the property (stored, and not its default).
    std::function<void(TPersistent&, const TLayoutValue&)> Load;
    std::function<TLayoutValue(const TPersistent&)> Save;
    std::function<bool(const TPersistent&)> IsStored;

    // Object: the sub-object.
    std::function<TPersistent*(TPersistent&)> SubObject;

    // Event: sets a handler (a std::any holding a TEvent); false when its parameters do not fit.
    std::function<bool(TPersistent&, const std::any& handler)> SetHandler;
    std::function<String(const TPersistent&)> HandlerName;

    // Reference: false when the component is not of the property's class.
    std::function<bool(TPersistent&, TComponent*)> SetReference;
    std::function<TComponent*(const TPersistent&)> GetReference;
};

class TClassInfo {
public:
    using TFactory = TComponent* (*)(TComponent* owner);

    TClassInfo(String name, const TClassInfo* parent, TFactory factory, std::vector<TPublishedProperty> properties);
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const String& Name() const { return FName; }
    const TClassInfo* Parent() const { return FParent; }
    bool InheritsFrom(const TClassInfo& other) const;

    // Whether a layout can create the class, and the creation (a new component of the owner).
    bool CanCreate() const { return FFactory != nullptr; }
    TComponent* Create(TComponent* owner) const;

    const std::vector<TPublishedProperty>& OwnProperties() const { return FProperties; }
    // Every published property, the ancestors' first; a redeclared name appears once, where the
    // ancestor declared it.
    std::vector<const TPublishedProperty*> Properties() const;
    // The property of that name (case-insensitive), the class's own before its ancestors'.
    const TPublishedProperty* FindProperty(const String& name) const;

    template <class T>
    static TFactory FactoryOf() {
        if constexpr (std::is_base_of_v<TComponent, T> && !std::is_abstract_v<T> &&
                      std::is_constructible_v<T, TComponent*>) {
            return [](TComponent* owner) -> TComponent* { return new T(owner); };
        } else {
            return nullptr;
        }
    }

private:
    String FName;
    const TClassInfo* FParent;
    TFactory FFactory;
    std::vector<TPublishedProperty> FProperties;
};

// The classes that layouts can name, by class name (case-insensitive).
void RegisterClass(const TClassInfo& info);
const TClassInfo* FindClass(const String& name);
std::vector<const TClassInfo*> RegisteredClasses();

struct TClassRegistration {
    explicit TClassRegistration(const TClassInfo& info) { RegisterClass(info); }
};

#define FMX_CLASS(Class, ParentClass)                \
public:                                              \
    using Inherited = ParentClass;                   \
    static const TClassInfo& StaticClassInfo();      \
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

#define FMX_PUBLISHED(Class)                                                                               \
    static std::vector<TPublishedProperty> Class##_PublishedProperties();                                \
    const TClassInfo& Class::StaticClassInfo() {                                                         \
        static const TClassInfo info(L## #Class, &Class::Inherited::StaticClassInfo(),                    \
                                     TClassInfo::FactoryOf<Class>(), Class##_PublishedProperties());      \
        return info;                                                                                     \
    }                                                                                                    \
    [[maybe_unused]] static const TClassRegistration Class##_Registration(Class::StaticClassInfo());     \
    static std::vector<TPublishedProperty> Class##_PublishedProperties()
