#pragma once
// The clipboard as the framework's clipboard service: plain Unicode text.
#include "fmx/PlatformServices.h"

class TClipboardService : public IFMXClipboardService {
public:
    // The clipboard's text; empty when it holds none.
    String GetClipboard() override;
    // Puts the text on the clipboard, replacing what it held; raises EOSError when it cannot.
    void SetClipboard(const String& text) override;
};
