#pragma once
// Services that a platform layer offers (the Win32 presentation registers them at start-up):
//   if (auto* clipboard = TPlatformServices::Current().SupportsPlatformService<IFMXClipboardService>())
//       clipboard->SetClipboard(text);
// A service is registered by pointer and not owned; whoever registers it removes it before it goes.
#include <cstdint>
#include <typeindex>
#include <utility>
#include <vector>

#include "rtl/String.h"

class TBitmap;

class IFMXClipboardService {
public:
    virtual ~IFMXClipboardService() = default;
    virtual String GetClipboard() = 0;
    virtual void SetClipboard(const String& text) = 0;
};

class IFMXDialogService {
public:
    virtual ~IFMXDialogService() = default;
    // The folder picker: true and the chosen folder, or false when the user cancels.
    virtual bool SelectFolder(const String& title, const String& initialFolder, String& folder) = 0;
};

class IFMXBitmapCodecService {
public:
    virtual ~IFMXBitmapCodecService() = default;
    // Decodes a PNG image; false when the data is not one.
    virtual bool DecodePng(const std::vector<std::uint8_t>& data, TBitmap& bitmap) = 0;
};

class TForm;

class IFMXWindowFrameService {
public:
    virtual ~IFMXWindowFrameService() = default;
    // The size of the window frame (outer minus client size) that a form's window would have.
    virtual void FrameExtent(const TForm& form, float& width, float& height) = 0;
};

class TPlatformServices {
public:
    static TPlatformServices& Current();

    template <class I>
    void AddPlatformService(I* service) {
        RemovePlatformService<I>();
        if (service) FServices.emplace_back(std::type_index(typeid(I)), service);
    }
    template <class I>
    void RemovePlatformService() {
        std::erase_if(FServices, [](const auto& entry) { return entry.first == std::type_index(typeid(I)); });
    }
    // The registered service, or none.
    template <class I>
    I* SupportsPlatformService() const {
        for (const auto& [type, service] : FServices) {
            if (type == std::type_index(typeid(I))) return static_cast<I*>(service);
        }
        return nullptr;
    }

private:
    std::vector<std::pair<std::type_index, void*>> FServices;
};
