#pragma once
// What a form's layout binds by name: the form's component fields (the layout's component
// "btnAdd" goes into the field btnAdd) and its event handlers (OnClick = btnAddClick). A form's
// constructor lists them before it loads its layout (see TForm::BindField, TForm::BindHandler).
#include <any>
#include <functional>
#include <type_traits>
#include <vector>

#include "fmx/Event.h"
#include "rtl/String.h"

class TComponent;

class TLayoutBindings {
public:
    enum class TAssignResult { Assigned, NoField, WrongClass };

    template <class T>
    void BindField(const String& name, T*& field) {
        static_assert(std::is_base_of_v<TComponent, T>, "a field holds a component");
        T** slot = &field;
        *slot = nullptr;
        FFields.push_back(TField{
            name,
            T::StaticClassInfo().Name(),
            [slot](TComponent* component) {
                T* typed = dynamic_cast<T*>(component);
                if (!typed) return false;
                *slot = typed;
                return true;
            },
            [slot](const TComponent* component) {
                if (*slot && static_cast<const TComponent*>(*slot) == component) *slot = nullptr;
            },
            false,
        });
    }

    // A handler of any event type (a TEvent); the layout finds it under its name.
    template <class Signature>
    void BindHandler(const String& name, const TEvent<Signature>& handler) {
        FHandlers.push_back({name, std::any(handler.Named(name))});
    }
    template <class C, class M, class... Args>
    void BindHandler(const String& name, C* object, void (M::*method)(Args...)) {
        BindHandler(name, TEvent<void(Args...)>(object, method));
    }

    // The handler of that name (case-insensitive), or none.
    const std::any* FindHandler(const String& name) const;
    // Puts the component into the field of that name; the class name of the field in `fieldClass`.
    TAssignResult AssignField(const String& name, TComponent* component, String& fieldClass);
    // The first bound field that no component of the layout went into, or empty.
    String UnassignedField() const;
    // Empties every field that holds the component (it is going).
    void ClearFields(const TComponent* component);

private:
    struct TField {
        String Name;
        String ClassName;
        std::function<bool(TComponent*)> Assign;
        std::function<void(const TComponent*)> ClearIf;
        bool Assigned;
    };
    struct THandler {
        String Name;
        std::any Handler;
    };
    std::vector<TField> FFields;
    std::vector<THandler> FHandlers;
};
