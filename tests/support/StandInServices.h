#pragma once
// Stand-ins for the platform services that the folder picker and the clipboard routines ask the
// framework for, and a scope that registers one for the length of a test.
#include "fmx/PlatformServices.h"

class TStandInDialogService : public IFMXDialogService {
public:
    const wchar_t* Answer = nullptr;  // the folder the user picks; none: the user cancels
    String Title, InitialFolder;

    bool SelectFolder(const String& title, const String& initialFolder, String& folder) override {
        Title = title;
        InitialFolder = initialFolder;
        if (!Answer) return false;
        folder = Answer;
        return true;
    }
};

class TStandInClipboard : public IFMXClipboardService {
public:
    String Text = L"empty";
    String GetClipboard() override { return Text; }
    void SetClipboard(const String& text) override { Text = text; }
};

template <class I>
class TServiceScope {
public:
    explicit TServiceScope(I* service) { TPlatformServices::Current().AddPlatformService<I>(service); }
    ~TServiceScope() { TPlatformServices::Current().RemovePlatformService<I>(); }
    TServiceScope(const TServiceScope&) = delete;
    TServiceScope& operator=(const TServiceScope&) = delete;
};
