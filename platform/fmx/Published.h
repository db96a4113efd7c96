#pragma once
// Builders of the published-property tables of FMX_PUBLISHED (see fmx/TClassInfo.h), one line
// per property:
//   Property(L"Text", &TEdit::Text, &TEdit::SetText).Default()  value; written when not what a new object holds
//   Property(L"ItemsToRemember", &X::ItemsToRemember, &X::SetItemsToRemember)  no default: always written
//   Property(L"Width", &TControl::Width, &TControl::SetWidth).Stored(false)     read, never written
//   Object(L"Position", &TControl::Position)       sub-object: Position.X, Position.Y
//   Event(L"OnClick", &TControl::OnClick)           bound to a form handler by name
//   Reference(L"PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu)  another component
//   Strings(L"Lines.Strings", &TMemo::Lines)        a list of texts ( 'a' 'b' )
#include <any>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "fmx/Event.h"
#include "fmx/layout/LayoutConverter.h"
#include "fmx/TClassInfo.h"
#include "fmx/TCollection.h"
#include "fmx/TPersistent.h"
#include "rtl/ScopeExit.h"
#include "rtl/TStrings.h"

namespace PublishedDetail {
// A new object of the class, made once and kept unchanged: what its members start as.
template <class C>
const C& Prototype() {
    static const std::unique_ptr<C> prototype = [] {
        if constexpr (std::is_constructible_v<C, TComponent*>) {
            return std::make_unique<C>(nullptr);  // a component without owner
        } else if constexpr (std::is_constructible_v<C, TCollection&>) {
            static TCollectionOf<C> collection;  // an item outside its collection's list
            return std::make_unique<C>(collection);
        } else if constexpr (std::is_constructible_v<C, std::function<void()>>) {
            return std::make_unique<C>(std::function<void()>());  // a sub-object that tells no owner
        } else {
            return std::make_unique<C>();
        }
    }();
    return *prototype;
}
}  // namespace PublishedDetail

template <class C, class T>
class TPropertyBuilder {
public:
    TPropertyBuilder(const wchar_t* name, std::function<T(const C&)> get, std::function<void(C&, T)> set)
        : FGet(std::move(get)), FSet(std::move(set)) {
        FProperty.Name = name;
        FProperty.Kind = TPropertyKind::Value;
        FProperty.IsStored = [](const TPersistent&) { return true; };
    }

    // Written only when the value differs from the one a new object of the class holds, so that
    // a default is written once, where the member is initialised (or the constructor sets it).
    TPropertyBuilder& Default() {
        auto get = FGet;
        FProperty.IsStored = [get](const TPersistent& object) {
            return !(get(static_cast<const C&>(object)) == get(PublishedDetail::Prototype<C>()));
        };
        return *this;
    }
    // Stored(false): read from layouts, never written.
    TPropertyBuilder& Stored(bool stored) {
        FProperty.IsStored = [stored](const TPersistent&) { return stored; };
        return *this;
    }
    // Written when the object's own predicate says so.
    TPropertyBuilder& StoredWhen(bool (C::*predicate)() const) {
        FProperty.IsStored = [predicate](const TPersistent& object) {
            return (static_cast<const C&>(object).*predicate)();
        };
        return *this;
    }

    operator TPublishedProperty() const {
        TPublishedProperty property = FProperty;
        auto get = FGet;
        auto set = FSet;
        property.Load = [set](TPersistent& object, const TLayoutValue& value) {
            set(static_cast<C&>(object), TLayoutConverter<T>::From(value));
        };
        property.Save = [get](const TPersistent& object) {
            return TLayoutConverter<T>::To(get(static_cast<const C&>(object)));
        };
        return property;
    }

private:
    TPublishedProperty FProperty;
    std::function<T(const C&)> FGet;
    std::function<void(C&, T)> FSet;
};

namespace PublishedDetail {
// The class that both the getter's and the setter's classes are (the more derived one).
template <class A, class B>
using Derived = std::conditional_t<std::is_base_of_v<A, B>, B, A>;
}  // namespace PublishedDetail

template <class CG, class R, class CS, class S>
auto Property(const wchar_t* name, R (CG::*getter)() const, void (CS::*setter)(S)) {
    using C = PublishedDetail::Derived<CG, CS>;
    using T = std::decay_t<R>;
    return TPropertyBuilder<C, T>(
        name, [getter](const C& object) { return T((object.*getter)()); },
        [setter](C& object, T value) { (object.*setter)(std::move(value)); });
}

// A sub-object whose own properties a layout sets with dotted names (Position.X).
template <class C, class S>
TPublishedProperty Object(const wchar_t* name, S& (C::*getter)()) {
    static_assert(std::is_base_of_v<TPersistent, S>, "a sub-object has published properties of its own");
    TPublishedProperty property;
    property.Name = name;
    property.Kind = TPropertyKind::Object;
    property.SubObject = [getter](TPersistent& object) -> TPersistent* {
        return &(static_cast<C&>(object).*getter)();
    };
    property.IsStored = [](const TPersistent&) { return true; };
    return property;
}

template <class C, class... Args>
TPublishedProperty Event(const wchar_t* name, TEvent<void(Args...)> C::*member) {
    using E = TEvent<void(Args...)>;
    TPublishedProperty property;
    property.Name = name;
    property.Kind = TPropertyKind::Event;
    property.SetHandler = [member](TPersistent& object, const std::any& handler) {
        const E* event = std::any_cast<E>(&handler);
        if (!event) return false;
        static_cast<C&>(object).*member = *event;
        return true;
    };
    property.HandlerName = [member](const TPersistent& object) {
        return (static_cast<const C&>(object).*member).MethodName();
    };
    property.IsStored = [member](const TPersistent& object) {
        return !(static_cast<const C&>(object).*member).MethodName().IsEmpty();
    };
    return property;
}

template <class CG, class TG, class CS, class TS>
TPublishedProperty Reference(const wchar_t* name, TG* (CG::*getter)() const, void (CS::*setter)(TS*)) {
    using C = PublishedDetail::Derived<CG, CS>;
    TPublishedProperty property;
    property.Name = name;
    property.Kind = TPropertyKind::Reference;
    property.SetReference = [setter](TPersistent& object, TComponent* component) {
        TS* target = dynamic_cast<TS*>(component);
        if (component && !target) return false;
        (static_cast<C&>(object).*setter)(target);
        return true;
    };
    property.GetReference = [getter](const TPersistent& object) -> TComponent* {
        return (static_cast<const C&>(object).*getter)();
    };
    property.IsStored = [getter](const TPersistent& object) {
        return (static_cast<const C&>(object).*getter)() != nullptr;
    };
    return property;
}

// A list of texts; written when `stored` and the list is not empty.
template <class C, class L>
TPublishedProperty Strings(const wchar_t* name, L& (C::*getter)(), bool stored = true) {
    static_assert(std::is_base_of_v<TStrings, L>);
    TPublishedProperty property;
    property.Name = name;
    property.Kind = TPropertyKind::Value;
    property.Load = [getter](TPersistent& object, const TLayoutValue& value) {
        if (value.kind != TLayoutValue::Kind::List) LayoutValues::Mismatch(value, L"list of texts");
        TStrings& strings = (static_cast<C&>(object).*getter)();
        const TUpdateScope update(strings);
        strings.Clear();
        for (const TLayoutValue& item : value.Items) strings.Add(TLayoutConverter<String>::From(item));
    };
    property.Save = [getter](const TPersistent& object) {
        TStrings& strings = (const_cast<C&>(static_cast<const C&>(object)).*getter)();
        TLayoutValue value;
        value.kind = TLayoutValue::Kind::List;
        for (int i = 0; i < strings.Count(); ++i) value.Items.push_back(TLayoutConverter<String>::To(strings.Get(i)));
        return value;
    };
    property.IsStored = [getter, stored](const TPersistent& object) {
        return stored && (const_cast<C&>(static_cast<const C&>(object)).*getter)().Count() > 0;
    };
    return property;
}
