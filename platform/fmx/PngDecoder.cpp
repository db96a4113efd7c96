/*
 * Turns PNG data held in memory into the pixels of a TBitmap, one chunk at a time. DecodeCommonPng
 * checks the signature and the header, then walks the chunks up to IEND, feeding image data to one
 * TInflater and collecting palette colours on the way. The header has to come first because it
 * fixes the row size, and with it the exact number of bytes the inflater accepts. Only after the
 * walk are the inflated rows unfiltered in place and converted to pixels, as both steps count on a
 * complete buffer.
 */
#include "fmx/PngDecoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "fmx/TBitmap.h"

namespace {

constexpr std::uint32_t MaxChunkLength = 0x7FFFFFFF;

// Each byte is widened before its shift: as a promoted int, a first byte of 0x80 or more would not
// fit after << 24. Bytes 00 00 01 02 give 258.
std::uint32_t BigEndian32(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

// Packs a name in the byte order that BigEndian32 reads, so chunk types compare as plain integers:
// "IHDR" becomes 0x49484452. The uint8_t cast stops a signed char from spreading its sign bit.
constexpr std::uint32_t ChunkType(const char (&name)[5]) {
    return (std::uint32_t(std::uint8_t(name[0])) << 24) | (std::uint32_t(std::uint8_t(name[1])) << 16) |
           (std::uint32_t(std::uint8_t(name[2])) << 8) | std::uint32_t(std::uint8_t(name[3]));
}

// Data points into the caller's vector and owns nothing. The case bit of the first type letter
// lands on 0x20000000: clear in 'I' (0x49), set in 't' (0x74).
struct TChunk {
    std::uint32_t Type = 0;
    const std::uint8_t* Data = nullptr;
    std::uint32_t Length = 0;

    // Ancillary chunks (lower-case first letter) may be skipped by a decoder that does not know them.
    bool IsCritical() const { return (Type & 0x20000000u) == 0; }
};

bool IsLetter(std::uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Reads the chunk at `at` and moves past it; false when it runs past the data, has a length or
// type that no PNG has, or fails its CRC.
bool ReadChunk(const std::vector<std::uint8_t>& data, std::size_t& at, TChunk& chunk) {
    // Length, type and CRC take 4 bytes each, so 12 is the smallest chunk. This test also keeps
    // the subtraction in the length check below from wrapping; with 20 bytes left, at most 8 may
    // be data.
    if (data.size() - at < 12) return false;
    const std::uint8_t* start = data.data() + at;
    const std::uint32_t length = BigEndian32(start);
    if (length > MaxChunkLength || length > data.size() - at - 12) return false;
    if (!std::all_of(start + 4, start + 8, IsLetter)) return false;
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), start + 4, length + 4);
    if (crc != BigEndian32(start + 8 + length)) return false;
    chunk = {BigEndian32(start + 4), start + 8, length};
    at += std::size_t{length} + 12;
    return true;
}

// The zlib stream of the IDAT chunks, inflated piece by piece into exactly `expected` bytes:
// the output grows only as real data inflate, and more than expected is damage.
class TInflater {
public:
    explicit TInflater(std::size_t expected) : FExpected(expected) {}
    ~TInflater() {
        if (FStarted) inflateEnd(&FStream);
    }
    TInflater(const TInflater&) = delete;
    TInflater& operator=(const TInflater&) = delete;

    bool Feed(const std::uint8_t* data, std::uint32_t length);
    // The stream ended, with exactly the expected bytes.
    bool Complete() const { return FEnded && FOutput.size() == FExpected; }
    std::vector<std::uint8_t>& Output() { return FOutput; }

private:
    z_stream FStream{};
    bool FStarted = false;
    bool FEnded = false;
    std::size_t FExpected;
    std::vector<std::uint8_t> FOutput;
};

// The zlib state in FStream lives on between calls, so the stream may be split between chunks at
// any byte. After a false the caller gives up the picture.
bool TInflater::Feed(const std::uint8_t* data, std::uint32_t length) {
    if (FEnded) return length == 0;  // data after the end of the stream
    if (!FStarted) {
        if (inflateInit(&FStream) != Z_OK) return false;
        FStarted = true;
    }
    FStream.next_in = const_cast<Bytef*>(data);
    FStream.avail_in = length;
    std::array<std::uint8_t, 16384> piece;
    // Goes round again while input remains or the piece came back full, because zlib may hold more
    // output after taking the last input byte. If it holds none, inflate reports Z_BUF_ERROR and
    // the chunk is done.
    do {
        FStream.next_out = piece.data();
        FStream.avail_out = static_cast<uInt>(piece.size());
        const int status = inflate(&FStream, Z_NO_FLUSH);
        const std::size_t produced = piece.size() - FStream.avail_out;
        // Tested before the insert, so FOutput never outgrows FExpected and the subtraction cannot
        // wrap. With 18 bytes expected and 10 stored, a piece of 9 is refused.
        if (produced > FExpected - FOutput.size()) return false;
        FOutput.insert(FOutput.end(), piece.data(), piece.data() + produced);
        // zlib reports the end only after the stream's own checksum has matched. Bytes left over
        // in this chunk count as damage.
        if (status == Z_STREAM_END) {
            FEnded = true;
            return FStream.avail_in == 0;
        }
        // Z_BUF_ERROR with no input left: the stream goes on in the next chunk.
        if (status == Z_BUF_ERROR && FStream.avail_in == 0) return true;
        if (status != Z_OK) return false;
    } while (FStream.avail_in > 0 || FStream.avail_out == 0);
    return true;
}

// Picks the neighbour closest to the estimate; on a tie left goes before above, and above before
// upperLeft, an order that encoder and decoder must share. For 10, 20 and 12 the estimate is 18,
// the distances are 8, 2 and 6, and 20 is returned.
int Paeth(int left, int above, int upperLeft) {
    const int estimate = left + above - upperLeft;
    const int toLeft = std::abs(estimate - left);
    const int toAbove = std::abs(estimate - above);
    const int toUpperLeft = std::abs(estimate - upperLeft);
    if (toLeft <= toAbove && toLeft <= toUpperLeft) return left;
    return toAbove <= toUpperLeft ? above : upperLeft;
}

// Undoes the row filters in place: each row is a filter byte and `rowBytes` filtered bytes.
bool Unfilter(std::vector<std::uint8_t>& rows, std::size_t rowBytes, std::size_t pixelBytes) {
    // Stands in for the row above the first one, so that the filters need no special case there.
    const std::vector<std::uint8_t> zeros(rowBytes, 0);
    const std::uint8_t* above = zeros.data();
    for (std::size_t start = 0; start < rows.size(); start += rowBytes + 1) {
        const std::uint8_t filter = rows[start];
        std::uint8_t* line = rows.data() + start + 1;
        for (std::size_t i = 0; i < rowBytes; ++i) {
            // Neighbours lie one whole pixel back, so red is predicted from red. The bytes to the
            // left and the row above must already be restored, hence the order from left to right
            // and top to bottom.
            const int left = i >= pixelBytes ? line[i - pixelBytes] : 0;
            const int upperLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
            int prediction = 0;
            switch (filter) {
                case 0: break;
                case 1: prediction = left; break;
                case 2: prediction = above[i]; break;
                case 3: prediction = (left + above[i]) / 2; break;
                case 4: prediction = Paeth(left, above[i], upperLeft); break;
                default: return false;
            }
            // The sum wraps at 256: 200 plus a prediction of 100 gives 44. The average of filter 3
            // is formed in int instead, where 255 + 254 does not wrap.
            line[i] = static_cast<std::uint8_t>(line[i] + prediction);
        }
        above = line;
    }
    return true;
}

struct THeader {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    std::uint8_t BitDepth = 0;
    std::uint8_t ColourType = 0;
    std::uint8_t Interlace = 0;

    std::size_t Channels() const {
        switch (ColourType) {
            case 2: return 3;
            case 4: return 2;
            case 6: return 4;
            default: return 1;  // grey, palette index
        }
    }
};

bool IsValidDepth(std::uint8_t colourType, std::uint8_t depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6: return depth == 8 || depth == 16;
        default: return false;
    }
}

// Invalid headers are sorted out before the test for 8 bits and no interlace, so a broken one is
// not passed on as NotHandled: RGB at 4 bits is Refused, RGB at 16 bits is NotHandled. The length
// test comes first because fields up to byte 12 are read.
TPngDecoding ReadHeader(const TChunk& chunk, THeader& header) {
    if (chunk.Type != ChunkType("IHDR") || chunk.Length != 13) return TPngDecoding::Refused;
    const std::uint8_t* field = chunk.Data;
    header = {BigEndian32(field), BigEndian32(field + 4), field[8], field[9], field[12]};
    const std::uint8_t compression = field[10], filterMethod = field[11];
    if (header.Width == 0 || header.Height == 0 || header.Width > PngMaxSide || header.Height > PngMaxSide)
        return TPngDecoding::Refused;
    if (!IsValidDepth(header.ColourType, header.BitDepth) || compression != 0 || filterMethod != 0 ||
        header.Interlace > 1)
        return TPngDecoding::Refused;
    if (header.BitDepth != 8 || header.Interlace != 0) return TPngDecoding::NotHandled;
    return TPngDecoding::Decoded;
}

// The palette's colours with their alpha (tRNS); entries tRNS does not name stay opaque.
bool ReadPalette(const TChunk& chunk, std::vector<TAlphaColor>& palette) {
    if (chunk.Length == 0 || chunk.Length % 3 != 0 || chunk.Length / 3 > 256) return false;
    palette.clear();
    for (std::uint32_t at = 0; at < chunk.Length; at += 3)
        palette.push_back(MakeColor(0xFF, chunk.Data[at], chunk.Data[at + 1], chunk.Data[at + 2]));
    return true;
}

bool ReadPaletteAlpha(const TChunk& chunk, std::vector<TAlphaColor>& palette) {
    // An empty palette here means that tRNS came before PLTE. Below, only the top byte is
    // replaced: 0xFF102030 with alpha 0x80 becomes 0x80102030.
    if (palette.empty() || chunk.Length > palette.size()) return false;
    for (std::uint32_t i = 0; i < chunk.Length; ++i)
        palette[i] = TAlphaColor((ColorValue(palette[i]) & 0x00FFFFFFu) | (std::uint32_t{chunk.Data[i]} << 24));
    return true;
}

bool ToBitmap(const THeader& header, const std::vector<std::uint8_t>& rows, const std::vector<TAlphaColor>& palette,
              TBitmap& bitmap) {
    const std::size_t width = header.Width, height = header.Height, channels = header.Channels();
    bitmap.SetSize(static_cast<int>(width), static_cast<int>(height));
    for (std::size_t y = 0; y < height; ++y) {
        // Skips the filter byte in front of each row: 3 RGBA pixels take 13 bytes, so row 2 starts
        // at 26 and its samples at 27.
        const std::uint8_t* sample = rows.data() + y * (width * channels + 1) + 1;
        for (std::size_t x = 0; x < width; ++x, sample += channels) {
            TAlphaColor color;
            switch (header.ColourType) {
                case 0: color = MakeColor(0xFF, sample[0], sample[0], sample[0]); break;
                case 2: color = MakeColor(0xFF, sample[0], sample[1], sample[2]); break;
                case 3:
                    // This can fail after earlier pixels were set, which is why the caller passes
                    // a bitmap of its own and moves it out only on success.
                    if (sample[0] >= palette.size()) return false;
                    color = palette[sample[0]];
                    break;
                case 4: color = MakeColor(sample[1], sample[0], sample[0], sample[0]); break;
                default: color = MakeColor(sample[3], sample[0], sample[1], sample[2]); break;
            }
            bitmap.SetPixel(static_cast<int>(x), static_cast<int>(y), color);
        }
    }
    return true;
}

}  // namespace

bool HasPngSignature(const std::vector<std::uint8_t>& data) {
    static constexpr std::uint8_t Signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return data.size() >= sizeof(Signature) && std::equal(std::begin(Signature), std::end(Signature), data.begin());
}

TPngDecoding DecodeCommonPng(const std::vector<std::uint8_t>& data, TBitmap& bitmap) {
    if (!HasPngSignature(data)) return TPngDecoding::Refused;
    std::size_t at = 8;  // past the signature
    TChunk chunk;
    if (!ReadChunk(data, at, chunk)) return TPngDecoding::Refused;
    THeader header;
    if (const TPngDecoding verdict = ReadHeader(chunk, header); verdict != TPngDecoding::Decoded) return verdict;

    const std::size_t rowBytes = header.Width * header.Channels();
    // Each row has its filter byte on top, so a 2 by 2 RGBA picture needs (8 + 1) * 2 = 18 bytes.
    // PngMaxSide keeps the product at 67112960 or less.
    TInflater inflater((rowBytes + 1) * header.Height);
    std::vector<TAlphaColor> palette;
    bool inImageData = false, afterImageData = false;
    for (;;) {
        if (!ReadChunk(data, at, chunk)) return TPngDecoding::Refused;  // damaged, or no IEND
        if (chunk.Type == ChunkType("IEND")) break;
        if (chunk.Type == ChunkType("IDAT")) {
            if (afterImageData || (header.ColourType == 3 && palette.empty())) return TPngDecoding::Refused;
            inImageData = true;
            if (!inflater.Feed(chunk.Data, chunk.Length)) return TPngDecoding::Refused;
            continue;
        }
        // IDAT chunks must follow one another: once image data have begun, another kind of chunk
        // sets this flag, and a later IDAT is refused.
        afterImageData = inImageData;
        if (chunk.Type == ChunkType("IHDR")) return TPngDecoding::Refused;
        if (chunk.Type == ChunkType("PLTE")) {
            if (inImageData || !palette.empty() || header.ColourType == 0 || header.ColourType == 4)
                return TPngDecoding::Refused;
            if (!ReadPalette(chunk, palette)) return TPngDecoding::Refused;
            if (header.ColourType != 3) palette.clear();  // only a suggestion for true colour
        } else if (chunk.Type == ChunkType("tRNS")) {
            if (inImageData || header.ColourType == 4 || header.ColourType == 6) return TPngDecoding::Refused;
            // A transparent colour key of grey or RGB pictures is left to the other decoder.
            if (header.ColourType != 3) return TPngDecoding::NotHandled;
            if (!ReadPaletteAlpha(chunk, palette)) return TPngDecoding::Refused;
        } else if (chunk.IsCritical()) {
            return TPngDecoding::NotHandled;
        }
    }
    // Complete has to be asked first: it guarantees whole rows, which Unfilter and ToBitmap index
    // without checking the size again.
    if (!inflater.Complete() || !Unfilter(inflater.Output(), rowBytes, header.Channels())) return TPngDecoding::Refused;
    TBitmap decoded;
    if (!ToBitmap(header, inflater.Output(), palette, decoded)) return TPngDecoding::Refused;
    bitmap = std::move(decoded);
    return TPngDecoding::Decoded;
}
