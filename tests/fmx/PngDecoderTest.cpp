// The framework's own PNG decoder: each colour type and row filter, the stream split over
// chunks, and the damaged, over-large and unusual files it refuses or leaves to another decoder.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "PngFixtures.h"
#include "fmx/PngDecoder.h"
#include "fmx/TBitmap.h"

namespace {

// The pixels as "AARRGGBB" words, row by row, rows apart by "/".
std::string PixelText(const TBitmap& bitmap) {
    std::string text;
    for (int y = 0; y < bitmap.Height(); ++y) {
        if (y) text += " /";
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Room for the space, eight hex digits and the closing zero: 1 + 8 + 1 = 10.
            char word[10];
            std::snprintf(word, sizeof word, " %08X", static_cast<unsigned>(ColorValue(bitmap.Pixel(x, y))));
            text += word;
        }
    }
    // Drops the leading space each word is written with, so two one-pixel rows give "FF111111 /
    // FF222222". An empty text is returned as it is, because substr(1) would throw on it.
    return text.empty() ? text : text.substr(1);
}

// Three bytes, red, green and blue, make one palette entry.
TBytes Palette(std::initializer_list<std::uint8_t> rgb) { return PngChunk("PLTE", rgb); }
// One alpha byte per palette entry, counted from entry 0.
TBytes Transparency(std::initializer_list<std::uint8_t> alpha) { return PngChunk("tRNS", alpha); }

// Turns the verdict into a word so that a failed check prints something readable. The tests
// compare it with a std::string, which compares the characters and not the two pointers.
const char* VerdictName(TPngDecoding verdict) {
    switch (verdict) {
        case TPngDecoding::Decoded: return "decoded";
        case TPngDecoding::NotHandled: return "not handled";
        case TPngDecoding::Refused: return "refused";
    }
    return "?";
}

// A 2 x 1 RGBA picture: opaque red, half-transparent blue.
const TBytes RgbaRows = {0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0x80};
// Built from RgbaRows and therefore defined after it: globals in one file are initialised in the
// order they are written.
const TBytes RgbaPng = SimplePng(2, 1, 6, RgbaRows);

}  // namespace

// The alpha is straight, not multiplied into the colour: half-transparent blue stays 800000FF, and
// a fully transparent pixel keeps 123456. In the row data the first byte of each row is its
// filter, 0 here, and the samples follow.
TEST(PngDecoder, DecodesEachColourTypeToStraightAlphaColours) {
    struct TCase {
        const char* Name;
        TBytes File;
        const char* Pixels;
    };
    // In the palette case the row 0, 1, 0, 1 is filter 0 and then the indexes 1, 0, 1, giving
    // 040506, 010203, 040506. With tRNS the alphas 0 and 80 belong to entries 0 and 1, and entry
    // 2, which has none, becomes FF.
    const TCase cases[] = {
        {"RGBA", RgbaPng, "FFFF0000 800000FF"},
        {"RGBA transparent keeps its colour", SimplePng(1, 1, 6, {0, 0x12, 0x34, 0x56, 0}), "00123456"},
        {"RGB", SimplePng(2, 1, 2, {0, 0x10, 0x20, 0x30, 0xFE, 0xDC, 0xBA}), "FF102030 FFFEDCBA"},
        {"grey", SimplePng(3, 1, 0, {0, 0, 0x7F, 0xFF}), "FF000000 FF7F7F7F FFFFFFFF"},
        {"grey and alpha", SimplePng(2, 1, 4, {0, 0x40, 0xFF, 0xC0, 0x11}), "FF404040 11C0C0C0"},
        {"palette",
         PngFile({PngHeader(3, 1, 3), Palette({1, 2, 3, 4, 5, 6}), PngImageData({0, 1, 0, 1}), PngEnd()}),
         "FF040506 FF010203 FF040506"},
        {"palette with tRNS, entries beyond it opaque",
         PngFile({PngHeader(3, 1, 3), Palette({1, 2, 3, 4, 5, 6, 7, 8, 9}), Transparency({0, 0x80}),
                  PngImageData({0, 0, 1, 2}), PngEnd()}),
         "00010203 80040506 FF070809"},
        {"two rows", SimplePng(1, 2, 0, {0, 0x11, 0, 0x22}), "FF111111 / FF222222"},
        {"stream over three IDAT chunks, one empty, ancillary chunks skipped",
         [] {
             const TBytes stream = Compressed(RgbaRows);
             // The cut after five bytes falls inside the compressed data, so the decoder has to
             // join the chunks before or while inflating.
             const TBytes first(stream.begin(), stream.begin() + 5), rest(stream.begin() + 5, stream.end());
             // The chunk after the end chunk must not matter either.
             return PngFile({PngHeader(2, 1, 6), PngChunk("tEXt", {'a', 0, 'b'}), PngChunk("IDAT", first),
                             PngChunk("IDAT", {}), PngChunk("IDAT", rest), PngEnd(), PngChunk("zzzz", {})});
         }(),
         "FFFF0000 800000FF"},
        {"PLTE of an RGB picture ignored",
         PngFile({PngHeader(1, 1, 2), Palette({9, 9, 9}), PngImageData({0, 1, 2, 3}), PngEnd()}), "FF010203"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap bitmap;
        // ASSERT leaves the whole test at the first file that does not decode, since its pixels
        // would mean nothing.
        ASSERT_EQ(VerdictName(DecodeCommonPng(c.File, bitmap)), std::string("decoded"));
        EXPECT_EQ(PixelText(bitmap), c.Pixels);
    }
}

// Grey, 4 x 2: the first row unfiltered, the second through each filter. The Paeth row takes
// the pixel above, the left one and the upper-left one in turn.
TEST(PngDecoder, UndoesEachRowFilter) {
    struct TCase {
        const char* Name;
        // Written into the file as the byte in front of the second row; the rest of the file is
        // the same for every case.
        std::uint8_t Filter;
        const char* SecondRow;
    };
    // Sums are taken modulo 256. Third pixel, raw 250: Sub adds the left 16 and gets 266 - 256 =
    // 10 (0A); Up adds 200 and gets 194 (C2); Average adds (50 + 200) / 2 = 125 and gets 119 (77).
    // The Paeth row is 7 + 50 = 57, 9 + 57 = 66, 250 + 200 - 256 = 194 and 3 + 200 = 203, or 39,
    // 42, C2, CB.
    const TCase cases[] = {
        {"None", 0, "FF070707 FF090909 FFFAFAFA FF030303"},
        {"Sub", 1, "FF070707 FF101010 FF0A0A0A FF0D0D0D"},
        {"Up", 2, "FF393939 FF3B3B3B FFC2C2C2 FFD1D1D1"},
        {"Average", 3, "FF202020 FF323232 FF777777 FFA5A5A5"},
        {"Paeth", 4, "FF393939 FF424242 FFC2C2C2 FFCBCBCB"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap bitmap;
        // Grey at 8 bits has one byte per pixel, so the left neighbour is simply the byte before.
        // On the first pixel of a row it counts as 0.
        const TBytes file = SimplePng(4, 2, 0, {0, 50, 50, 200, 206, c.Filter, 7, 9, 250, 3});
        ASSERT_EQ(VerdictName(DecodeCommonPng(file, bitmap)), std::string("decoded"));
        EXPECT_EQ(PixelText(bitmap), std::string("FF323232 FF323232 FFC8C8C8 FFCECECE / ") + c.SecondRow);
    }
}

// Refused is for files that break the format or the size limit, not handled for well-formed ones
// with features this decoder leaves alone, such as interlacing or 16-bit samples.
TEST(PngDecoder, RefusesDamagedFilesAndLeavesUnusualOnes) {
    // Filter 0 and one sample: the two bytes a 1 x 1 grey picture needs. The size cases keep this
    // data and change only the header.
    const TBytes grey = {0, 0x11};
    const TBytes header = PngHeader(1, 1, 0), data = PngImageData(grey);
    // The bare zlib stream, for the cases that cut it, split it or add to it before it is wrapped
    // in a chunk.
    const TBytes stream = Compressed(grey);
    TBytes streamAndByte = stream;
    streamAndByte.push_back(0);
    TBytes badCrc = RgbaPng;
    // 8 bytes of signature and 25 of IHDR chunk lead to the IDAT chunk; 10 more pass its length
    // and type and reach the third data byte. The stored CRC is not updated, so it no longer
    // matches.
    badCrc[8 + 25 + 10] ^= 0x01;  // a byte of the IDAT data
    TBytes badSignature = RgbaPng;
    badSignature[1] = 'p';
    TBytes hugeLength = PngFile({header});
    // The chunk claims 0xFFFFFFF0 bytes but only four follow. It starts at offset 33, and 33 plus
    // that length wraps to 17 in 32 bits, so a bounds check done in that width would accept it.
    hugeLength.insert(hugeLength.end(), {0xFF, 0xFF, 0xFF, 0xF0, 'I', 'D', 'A', 'T', 0, 0, 0, 0});
    struct TCase {
        const char* Name;
        TBytes File;
        const char* Verdict;
    };
    // Cutting four bytes off the zlib stream removes just its checksum, so the rows are complete
    // and the file must still be refused. The row cases miss the expected size both ways: 1 x 2
    // needs four bytes and gets two, 1 x 1 needs two and gets four. PLTE is an error in a grey
    // picture, although an RGB picture may carry one.
    const TCase cases[] = {
        {"empty", {}, "refused"},
        {"bad signature", badSignature, "refused"},
        {"signature only", PngFile({}), "refused"},
        {"bad CRC", badCrc, "refused"},
        {"cut in the IDAT chunk", TBytes(RgbaPng.begin(), RgbaPng.begin() + 8 + 25 + 12), "refused"},
        {"chunk longer than the file", hugeLength, "refused"},
        {"zlib stream cut short",
         PngFile({header, PngChunk("IDAT", TBytes(stream.begin(), stream.end() - 4)), PngEnd()}), "refused"},
        {"byte after the zlib stream", PngFile({header, PngChunk("IDAT", streamAndByte), PngEnd()}), "refused"},
        {"IDAT after the zlib stream's end",
         PngFile({header, PngChunk("IDAT", stream), PngChunk("IDAT", {1}), PngEnd()}), "refused"},
        {"rows short", PngFile({PngHeader(1, 2, 0), data, PngEnd()}), "refused"},
        {"rows too long", PngFile({header, PngImageData({0, 1, 0, 2}), PngEnd()}), "refused"},
        {"no IEND", PngFile({header, data}), "refused"},
        {"no IDAT", PngFile({header, PngEnd()}), "refused"},
        {"IDAT split by another chunk", PngFile({header, PngChunk("IDAT", TBytes(stream.begin(), stream.begin() + 3)),
                                                 PngChunk("tEXt", {'a', 0}),
                                                 PngChunk("IDAT", TBytes(stream.begin() + 3, stream.end())), PngEnd()}),
         "refused"},
        {"IHDR not first", PngFile({PngChunk("tEXt", {'a', 0}), header, data, PngEnd()}), "refused"},
        {"IHDR short", PngFile({PngChunk("IHDR", {0, 0, 0, 1, 0, 0, 0, 1, 8, 0, 0, 0}), data, PngEnd()}), "refused"},
        {"width 0", PngFile({PngHeader(0, 1, 0), data, PngEnd()}), "refused"},
        {"height 0", PngFile({PngHeader(1, 0, 0), data, PngEnd()}), "refused"},
        {"width beyond the limit", PngFile({PngHeader(PngMaxSide + 1, 1, 0), data, PngEnd()}), "refused"},
        {"height 2^32-1", PngFile({PngHeader(1, 0xFFFFFFFF, 0), data, PngEnd()}), "refused"},
        {"colour type 5", PngFile({PngHeader(1, 1, 5), data, PngEnd()}), "refused"},
        {"RGB of 4 bits", PngFile({PngHeader(1, 1, 2, 4), data, PngEnd()}), "refused"},
        {"filter 5", SimplePng(1, 1, 0, {5, 0x11}), "refused"},
        {"palette index beyond the palette",
         PngFile({PngHeader(1, 1, 3), Palette({1, 2, 3}), PngImageData({0, 1}), PngEnd()}), "refused"},
        {"palette picture without PLTE", SimplePng(1, 1, 3, {0, 0}), "refused"},
        {"tRNS longer than the palette",
         PngFile({PngHeader(1, 1, 3), Palette({1, 2, 3}), Transparency({0, 0}), PngImageData({0, 0}), PngEnd()}),
         "refused"},
        {"PLTE of a grey picture", PngFile({header, Palette({1, 2, 3}), data, PngEnd()}), "refused"},
        {"interlaced", PngFile({PngHeader(1, 1, 0, 8, 1), data, PngEnd()}), "not handled"},
        {"16-bit", PngFile({PngHeader(1, 1, 0, 16), PngImageData({0, 0x11, 0x22}), PngEnd()}), "not handled"},
        {"1-bit palette", PngFile({PngHeader(1, 1, 3, 1), Palette({1, 2, 3}), data, PngEnd()}), "not handled"},
        {"grey with a transparent colour key", PngFile({header, Transparency({0, 0x11}), data, PngEnd()}),
         "not handled"},
        {"unknown critical chunk", PngFile({header, PngChunk("QQQQ", {}), data, PngEnd()}), "not handled"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts with one red pixel, so any write by a decoder that then gives up would show.
        TBitmap bitmap(1, 1, claRed);
        // EXPECT lets the remaining cases run after a failure; each has its own bitmap.
        EXPECT_EQ(VerdictName(DecodeCommonPng(c.File, bitmap)), std::string(c.Verdict));
        EXPECT_EQ(PixelText(bitmap), "FFFF0000") << "the bitmap stays as it was";
    }
}
