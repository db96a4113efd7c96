#pragma once
// What a form's layout binds by name: the form's component fields (the layout's component
// "btnAdd" goes into the field btnAdd) and its event handlers (OnClick = btnAddClick). A form
// declares each one where it is declared, with the macros below; the declaration registers it
// with the form before the form's constructor body loads the layout (see fmx/TForm.h):
//
//     FMX_FIELD(TkrButton, btnAdd);       // TkrButton* btnAdd, filled by the layout's "btnAdd"
//     FMX_HANDLER(btnAddClick);           // void btnAddClick(TObject* sender)
//     FMX_CLOSE_HANDLER(FormClose);       // void FormClose(TObject* sender, TCloseAction& action)
//     FMX_KEY_HANDLER(FormKeyDown);       // void FormKeyDown(TObject* sender, Word& key,
//                                         //                  wchar_t& keyChar, TShiftState shift)
//     void FormCloseQuery(TObject* sender, bool& canClose);  // any other event's handler:
//     FMX_BIND_HANDLER(FormCloseQuery);                       // declared as usual, then bound
//
// A field is a plain pointer, empty until the layout is loaded and again once its component
// is freed. Each declaration is one member (the field, or a one-byte mark beside a handler),
// so the class's declarations are the one list of what its layout binds.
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

    // What a handler's declaration leaves in the class: nothing but the fact that it ran.
    struct TMark {};

    // The field at `slot`, which the caller initialises itself (FMX_FIELD does, to none).
    template <class T>
    void BindFieldAt(const String& name, T** slot) {
        static_assert(std::is_base_of_v<TComponent, T>, "a field holds a component");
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

// The class whose member initialiser names it (the form being declared).
template <class P>
using TFmxDeclaringClass = std::remove_cv_t<std::remove_pointer_t<P>>;

#define FMX_FIELD(Class, name) Class* name = this->DeclareField(L"" #name, &name)
#define FMX_BIND_HANDLER(name)                                                               \
    ::TLayoutBindings::TMark FmxHandlerBinding_##name =                                      \
        this->DeclareHandler(L"" #name, &::TFmxDeclaringClass<decltype(this)>::name)
#define FMX_HANDLER(name)          \
    void name(TObject* sender);    \
    FMX_BIND_HANDLER(name)
#define FMX_CLOSE_HANDLER(name)                          \
    void name(TObject* sender, TCloseAction& action);    \
    FMX_BIND_HANDLER(name)
#define FMX_KEY_HANDLER(name)                                                         \
    void name(TObject* sender, Word& key, wchar_t& keyChar, TShiftState shift);       \
    FMX_BIND_HANDLER(name)
