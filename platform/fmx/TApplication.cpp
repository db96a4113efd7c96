/*
 * Drives a program from its registered form factories to the end of the main form, and turns
 * exceptions into a handler call or a message box. Run empties the pending list, creates the
 * forms, shows the main one and then hands control to the modal hook if there is one, otherwise to
 * the display service. HandleEventException forwards to the global Application with no sender.
 */
#include "fmx/TApplication.h"

#include "fmx/Dialogs.h"

FMX_PUBLISHED(TApplication) { return {}; }

namespace {
TApplication& TheApplication() {
    static TApplication application(nullptr);
    return application;
}
}  // namespace

TApplication* Application = &TheApplication();

TApplication::TApplication(TComponent* owner) : TComponent(owner) {}

TApplication::~TApplication() = default;

void TApplication::Run() {
    FTerminated = false;
    // Taking the list into a local lets a form register further forms while it is created without
    // disturbing this loop; those wait for another Run.
    const std::vector<std::function<TForm*()>> pending = std::move(FPendingForms);
    FPendingForms.clear();
    for (const auto& create : pending) {
        TForm* form = create();
        if (!FMainForm) FMainForm = form;
    }
    if (!FMainForm) return;
    if (!FModalHook && !FDisplayService) {
        throw EInvalidOperation(L"Cannot run the application: no display service is registered");
    }
    FMainForm->Show();
    if (FModalHook) {
        FModalHook(*FMainForm);
        if (!FTerminated) throw EInvalidOperation(L"The test hook left the main form open");
    } else if (!FTerminated) {
        FDisplayService->RunMessageLoop();
    }
}

void TApplication::Terminate() {
    FTerminated = true;
    if (FDisplayService) FDisplayService->TerminateMessageLoop();
}

void TApplication::ShowException(const std::exception& error) {
    const auto* exception = dynamic_cast<const Exception*>(&error);
    const String message = exception ? exception->Message() : String::FromUtf8(error.what());
    if (!FModalHook && !FDisplayService) {
        // Say what could not be shown rather than only that nothing can be shown.
        throw EInvalidOperation(L"No display service to show the exception: " + message);
    }
    const std::unique_ptr<TForm> box = CreateMessageDialog(message);
    box->ShowModal();
}

void TApplication::HandleException(TObject* sender) {
    try {
        // Rethrows the exception in flight to sort it by type; with none being handled, a bare
        // throw ends the program through std::terminate. Exception must be caught before its base
        // std::exception, or it would be rebuilt as a plain Exception.
        throw;
    } catch (const Exception& error) {
        if (OnException) {
            OnException(sender, error);
        } else {
            ShowException(error);
        }
    } catch (const std::exception& error) {
        const Exception converted(String::FromUtf8(error.what()));
        if (OnException) {
            OnException(sender, converted);
        } else {
            ShowException(converted);
        }
    } catch (...) {
        const Exception unknown(L"Unknown exception");
        if (OnException) {
            OnException(sender, unknown);
        } else {
            ShowException(unknown);
        }
    }
}

void HandleEventException() { Application->HandleException(nullptr); }

void TApplication::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FMainForm) FMainForm = nullptr;
}
