// The framework's own PNG decoder against WIC, which decoded every picture before it: the same
// pixels for the program's pictures and for made pictures of each colour type and row filter.
// The codec service leaves to WIC only the kinds the own decoder does not handle.
#include <random>

#include "NativeFixture.h"
#include "PngFixtures.h"
#include "fmx/PngDecoder.h"
#include "fmx/win32/PngCodecService.h"

namespace {

// Gives an empty array when the program holds no such resource, which the caller must check. The
// bytes are copied out of the loaded module, so there is nothing to free afterwards.
TBytes PictureResource(const wchar_t* name) {
    HRSRC resource = FindResourceW(nullptr, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (!resource) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(nullptr, resource)));
    return TBytes(bytes, bytes + SizeofResource(nullptr, resource));
}

// Both decoders read the file, to the same pixels.
void ExpectDecodedAlike(const TBytes& file) {
    TBitmap own, wic;
    // A failed ASSERT leaves only this function, so the caller's loop goes on with its next file.
    // The sizes must match before the pixel loop, because it reads both bitmaps within the bounds
    // of the own one.
    ASSERT_EQ(DecodeCommonPng(file, own), TPngDecoding::Decoded);
    ASSERT_TRUE(TPngCodecService::DecodePngWithWic(file, wic));
    ASSERT_EQ(own.Width(), wic.Width());
    ASSERT_EQ(own.Height(), wic.Height());
    int differing = 0;
    for (int y = 0; y < own.Height(); ++y) {
        for (int x = 0; x < own.Width(); ++x) {
            if (own.Pixel(x, y) == wic.Pixel(x, y)) continue;
            // Only the first three differing pixels are printed; the count runs on, so the check
            // after the loops reports the total.
            if (++differing <= 3) {
                ADD_FAILURE() << "pixel " << x << "," << y << ": own " << std::hex << ColorValue(own.Pixel(x, y))
                              << ", WIC " << ColorValue(wic.Pixel(x, y));
            }
        }
    }
    EXPECT_EQ(differing, 0);
}

// Rows of random samples behind the given filter bytes, one a row: whatever the bytes, each
// filter must be undone as WIC undoes it.
TBytes RandomRows(std::size_t rowBytes, const TBytes& filters, std::mt19937& random) {
    // A row is its filter byte and then rowBytes samples: 7 RGB pixels make 1 + 21 = 22 bytes, and
    // three such rows 66.
    TBytes rows;
    for (std::uint8_t filter : filters) {
        rows.push_back(filter);
        for (std::size_t i = 0; i < rowBytes; ++i) rows.push_back(static_cast<std::uint8_t>(random()));
    }
    return rows;
}

}  // namespace

TEST_F(NativeTest, ProgramsPicturesDecodeAsWicDecodesThem) {
    for (const wchar_t* name : {L"PNG_CORVANTA", L"PNG_FOLDER", L"PNG_HELP", L"PNG_ABOUT", L"PNG_EXIT", L"PNG_CLEAR",
                                L"PNG_CLEARLOG"}) {
        SCOPED_TRACE(String(name).ToUtf8());
        const TBytes file = PictureResource(name);
        // Unlike a failure inside ExpectDecodedAlike, a missing picture ends the whole test here.
        ASSERT_FALSE(file.empty());
        ExpectDecodedAlike(file);
    }
}

TEST_F(NativeTest, EachColourTypeAndFilterDecodesAsWicDecodesIt) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. All cases
    // draw from this one generator, so a case added in front changes the data of those after it.
    std::mt19937 random(20261226);
    TBytes fullPalette, someAlpha;
    // 256 entries of three bytes cover every 8-bit index, so no random sample can point past the
    // palette. Only the first 100 entries get an alpha value; PNG takes the others as opaque, so
    // both sorts occur.
    for (int i = 0; i < 256 * 3; ++i) fullPalette.push_back(static_cast<std::uint8_t>(random()));
    for (int i = 0; i < 100; ++i) someAlpha.push_back(static_cast<std::uint8_t>(random()));
    struct TCase {
        const char* Name;
        std::uint8_t ColourType;
        std::size_t Channels;
    };
    const TCase cases[] = {{"grey", 0, 1}, {"RGB", 2, 3}, {"palette with tRNS", 3, 1}, {"grey and alpha", 4, 2},
                           {"RGBA", 6, 4}};
    // The first five runs keep one filter for three rows, which tries it both on the first row,
    // where the row above counts as zeros, and on rows with a real one above. The last run changes
    // filter from row to row.
    const TBytes filterRuns[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {4, 3, 2, 1, 0, 4, 2, 3}};
    const std::uint32_t width = 7;
    for (const TCase& c : cases) {
        for (const TBytes& filters : filterRuns) {
            SCOPED_TRACE(std::string(c.Name) + ", first filter " + std::to_string(filters[0]));
            const auto height = static_cast<std::uint32_t>(filters.size());
            const TBytes rows = RandomRows(width * c.Channels, filters, random);
            // An indexed picture needs its palette before the image data, and tRNS has to stand
            // between the two.
            if (c.ColourType == 3) {
                ExpectDecodedAlike(PngFile({PngHeader(width, height, 3), PngChunk("PLTE", fullPalette),
                                            PngChunk("tRNS", someAlpha), PngImageData(rows), PngEnd()}));
            } else {
                ExpectDecodedAlike(SimplePng(width, height, c.ColourType, rows));
            }
        }
    }
}

TEST_F(NativeTest, CodecServiceLeavesOnlyUnhandledKindsToWic) {
    TPngCodecService service;
    struct TCase {
        const char* Name;
        TBytes File;
        bool Decodes;
        std::uint32_t Pixel;
    };
    // A 16-bit sample is two bytes, high byte first, so after the filter byte 0 the samples
    // 0x1200, 0x3400, 0x5600 and 0xFFFF come down to 0xFF123456. The interlaced picture has no
    // alpha and must come out opaque.
    const TCase cases[] = {
        {"16-bit RGBA",
         PngFile({PngHeader(1, 1, 6, 16), PngImageData({0, 0x12, 0x00, 0x34, 0x00, 0x56, 0x00, 0xFF, 0xFF}), PngEnd()}),
         true, 0xFF123456},
        {"interlaced", PngFile({PngHeader(1, 1, 2, 8, 1), PngImageData({0, 0x12, 0x34, 0x56}), PngEnd()}), true,
         0xFF123456},
        {"damaged: a byte after the zlib stream",
         [] {
             // The pixel data itself is complete here; the one extra byte alone must make the
             // service refuse the picture.
             TBytes stream = Compressed({0, 0x12, 0x34, 0x56});
             stream.push_back(0);
             return PngFile({PngHeader(1, 1, 2), PngChunk("IDAT", stream), PngEnd()});
         }(),
         false, 0xFFFF0000},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The bitmap starts red so that a refused file can be seen to leave it as it was: the
        // damaged case expects 0xFFFF0000 afterwards.
        TBitmap bitmap(1, 1, claRed);
        EXPECT_EQ(service.DecodePng(c.File, bitmap), c.Decodes);
        EXPECT_EQ(ColorValue(bitmap.Pixel(0, 0)), c.Pixel);
    }
}
