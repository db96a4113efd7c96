/*
 * Turns PNG bytes into the pixels of a bitmap. DecodePng asks the framework's decoder first, whose
 * answer is final when it decodes or refuses the data. Only data that it does not handle goes on
 * to DecodePngWithWic, which converts the first frame to 32-bit BGRA and copies it.
 */
#include "fmx/win32/PngCodecService.h"

#include <wincodec.h>

#include "fmx/PngDecoder.h"
#include "fmx/TBitmap.h"
#include "fmx/win32/Handles.h"
#include "fmx/win32/Win32Api.h"

bool TPngCodecService::DecodePng(const std::vector<std::uint8_t>& data, TBitmap& bitmap) {
    switch (DecodeCommonPng(data, bitmap)) {
        case TPngDecoding::Decoded: return true;
        case TPngDecoding::Refused: return false;
        case TPngDecoding::NotHandled: break;
    }
    return DecodePngWithWic(data, bitmap);
}

bool TPngCodecService::DecodePngWithWic(const std::vector<std::uint8_t>& data, TBitmap& bitmap) {
    // WIC chooses its decoder by content, so without this check it would also accept other
    // formats, such as JPEG.
    if (!HasPngSignature(data)) return false;
    TComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                factory.put_void()))) {
        return false;
    }
    TComPtr<IWICStream> stream;
    TComPtr<IWICBitmapDecoder> decoder;
    TComPtr<IWICBitmapFrameDecode> frame;
    TComPtr<IWICFormatConverter> converter;
    UINT width = 0, height = 0;
    // Each call needs the object made by an earlier one, and the chain stops at the first failure.
    // The stream reads the caller's bytes in place, without a copy.
    if (FAILED(factory->CreateStream(stream.put())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data.data()), static_cast<DWORD>(data.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put())) ||
        FAILED(decoder->GetFrame(0, frame.put())) || FAILED(factory->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0) {
        return false;
    }
    // BGRA bytes are 0xAARRGGBB as little-endian 32-bit values: the framework's colours.
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    if (FAILED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size() * 4),
                                     reinterpret_cast<BYTE*>(pixels.data())))) {
        return false;
    }
    // The bitmap is first changed here, so a failure in the WIC steps above leaves it as it was.
    bitmap.SetSize(static_cast<int>(width), static_cast<int>(height));
    for (UINT y = 0; y < height; ++y) {
        for (UINT x = 0; x < width; ++x) {
            bitmap.SetPixel(static_cast<int>(x), static_cast<int>(y), TAlphaColor(pixels[y * width + x]));
        }
    }
    return true;
}
