#pragma once
// Events: a component's event is a plain member (button->OnClick) holding one handler, which
// is any callable or a method of an object:
//   button->OnClick = [](TObject* sender) { ... };
//   form->OnActivate = TNotifyEvent(dialog, &TLwDialog::FocusDefaultButton);
// A handler that a layout binds by name carries that name (MethodName), so a layout writer can
// write it back. The framework raises events through FireEvent, which shows an exception that a
// handler raises through the application's exception display and lets the program go on.
#include <functional>
#include <type_traits>
#include <utility>

#include "fmx/Types.h"
#include "rtl/String.h"
#include "rtl/TObject.h"

template <class Signature>
class TEvent;

template <class... Args>
class TEvent<void(Args...)> {
public:
    TEvent() = default;
    TEvent(std::nullptr_t) {}

    template <class F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, TEvent> &&
                 !std::is_same_v<std::decay_t<F>, std::nullptr_t>)
    TEvent(F function) : FFunction(std::move(function)) {}

    // A method of an object; the object must outlive the handler's use.
    template <class C, class M>
        requires std::is_base_of_v<M, C>
    TEvent(C* object, void (M::*method)(Args...))
        : FFunction([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }),
          FObject(object) {}

    explicit operator bool() const { return static_cast<bool>(FFunction); }
    void operator()(Args... args) const { FFunction(std::forward<Args>(args)...); }

    // The name under which a layout binds this handler ("btnAddClick"); empty for handlers set in code.
    const String& MethodName() const { return FMethodName; }
    TEvent Named(const String& name) const {
        TEvent copy = *this;
        copy.FMethodName = name;
        return copy;
    }
    // The object whose method this handler calls; none for other callables.
    const void* Object() const { return FObject; }

private:
    std::function<void(Args...)> FFunction;
    const void* FObject = nullptr;
    String FMethodName;
};

using TNotifyEvent = TEvent<void(TObject* sender)>;
using TKeyEvent = TEvent<void(TObject* sender, Word& key, wchar_t& keyChar, TShiftState shift)>;
using TCloseEvent = TEvent<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = TEvent<void(TObject* sender, bool& canClose)>;

// Shows the exception being handled (inside a catch block) through the application's exception
// display. Defined with TApplication.
void HandleEventException();

// Calls the handler when there is one. An exception that it raises is shown through the
// application's exception display and does not leave this call; the result is then false.
template <class... Params, class... Args>
bool FireEvent(const TEvent<void(Params...)>& event, Args&&... args) {
    if (!event) return true;
    try {
        event(std::forward<Args>(args)...);
        return true;
    } catch (...) {
        HandleEventException();
        return false;
    }
}
