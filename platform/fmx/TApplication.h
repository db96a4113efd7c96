#pragma once
// TApplication and the global Application: the title, the main form, the message loop and the
// exception display.
// - CreateForm<TForm1>() only registers the form; Run creates the registered forms (the first
//   is the main form: constructor, then OnCreate), shows the main form and runs the message
//   loop until the main form closes. An exception while a form is created leaves Run.
// - Displays go through the display service that the platform layer registers
//   (SetDisplayService). A test registers a modal hook instead (SetModalHook): it is called
//   with each form when its modal display starts (after OnActivate) and with the main form in
//   Run; it acts on the form (texts, Click(), Close()) and must leave it closed. Every modal
//   window goes this way: forms, ShowMessage, the exception display. Without service and hook,
//   a modal display raises EInvalidOperation.
// - HandleException (inside a catch block) gives the exception to OnException or, without one,
//   to ShowException: a modal box with the exception's message.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "fmx/Event.h"
#include "fmx/TComponent.h"
#include "fmx/TForm.h"

using TExceptionEvent = TEvent<void(TObject* sender, const Exception& error)>;

class TApplication : public TComponent {
    FMX_CLASS(TApplication, TComponent)
public:
    using TModalHook = std::function<void(TForm& form)>;

    explicit TApplication(TComponent* owner);
    ~TApplication() override;

    const String& Title() const { return FTitle; }
    void SetTitle(const String& value) { FTitle = value; }
    // Nothing to prepare: the platform layer registers its display service itself.
    void Initialize() {}

    // Registers a form class for Run to create; the first one becomes the main form. The
    // reference, when given, receives the form once it exists.
    template <class T>
    void CreateForm(T** reference = nullptr) {
        FPendingForms.push_back([this, reference]() -> TForm* {
            T* form = NewForm<T>(this).release();  // owned by the application from here on
            if (reference) *reference = form;
            return form;
        });
    }
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    TForm* MainForm() const { return FMainForm; }

    // The message box of the exception display.
    void ShowException(const std::exception& error);
    // For the exception being handled (call it in a catch block).
    void HandleException(TObject* sender);
    TExceptionEvent OnException;

    IDisplayService* DisplayService() const { return FDisplayService; }
    void SetDisplayService(IDisplayService* service) { FDisplayService = service; }
    const TModalHook& ModalHook() const { return FModalHook; }
    void SetModalHook(TModalHook hook) { FModalHook = std::move(hook); }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    String FTitle;
    std::vector<std::function<TForm*()>> FPendingForms;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    IDisplayService* FDisplayService = nullptr;
    TModalHook FModalHook;
};

extern TApplication* Application;
