#pragma once
// For model tests that place controls against a real window's client area: while it lives,
// forms get the frame of a Windows 10 window at 96 DPI, as the Win32 presentation gives it.
#include "fmx/PlatformServices.h"
#include "fmx/TForm.h"

class TWindows10Frame : public IFMXWindowFrameService {
public:
    TWindows10Frame() { TPlatformServices::Current().AddPlatformService<IFMXWindowFrameService>(this); }
    ~TWindows10Frame() override { TPlatformServices::Current().RemovePlatformService<IFMXWindowFrameService>(); }
    TWindows10Frame(const TWindows10Frame&) = delete;
    TWindows10Frame& operator=(const TWindows10Frame&) = delete;

    void FrameExtent(const TForm& form, float& width, float& height) override {
        switch (form.BorderStyle()) {
            case TFmxFormBorderStyle::None: width = 0; height = 0; break;
            case TFmxFormBorderStyle::Single:
            case TFmxFormBorderStyle::ToolWindow: width = 6; height = 29; break;
            case TFmxFormBorderStyle::Sizeable:
            case TFmxFormBorderStyle::SizeToolWin: width = 16; height = 39; break;
        }
    }
};
