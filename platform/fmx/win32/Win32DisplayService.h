#pragma once
// TWin32DisplayService: the application's display service on Win32. It gives a form its
// window when first shown, runs the main and the modal message loops (while a modal form is
// shown its window disables the program's other windows, its owner among them), pops up menus,
// and, as the platform's window-frame, text-metrics and screen services, tells the frame size
// of a border style, the size of a wrapped text and the work area. It knows every form window,
// so that the platform can take them down before it goes.
#include <memory>
#include <utility>
#include <vector>

#include "fmx/PlatformServices.h"
#include "fmx/Presentation.h"
#include "fmx/win32/NativeUpdateBatch.h"

class TFormWindow;

class TWin32DisplayService : public IDisplayService,
                             public IFMXWindowFrameService,
                             public IFMXTextMetricsService,
                             public IFMXScreenService {
public:
    void ShowForm(TForm& form) override;
    void HideForm(TForm& form) override;
    void RunModalLoop(TForm& form) override;
    void RunMessageLoop() override;
    void TerminateMessageLoop() override;
    void Popup(TPopupMenu& menu, float x, float y) override;
    void FrameExtent(const TForm& form, float& width, float& height) override;
    TSizeF TextExtent(const String& text, const TFont& font, float maxWidth) override;
    TRectF WorkArea() override;

    // Runs the messages that are waiting and returns.
    void ProcessMessages();

    void FormWindowCreated(TFormWindow& window);
    void FormWindowDestroyed(TFormWindow& window);
    // Removes the presentations of every form that has a window.
    void ReleaseAllWindows();

private:
    std::vector<TFormWindow*> FWindows;
    // The modal forms shown, innermost last: their callbacks are outermost ones.
    std::vector<std::pair<TForm*, std::unique_ptr<TModalCallbacks>>> FModalForms;
    bool FQuitting = false;
};
