#pragma once
// Test helpers: small PNG files made by hand, their chunks written around zlib's compress(), so
// that a test chooses each row's filter byte, each chunk and each fault.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

inline void PutBigEndian32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// A chunk: length, type, data and the CRC of type and data.
inline TBytes PngChunk(const std::string& type, const TBytes& data) {
    TBytes chunk(data.size() + 12);
    PutBigEndian32(chunk.data(), static_cast<std::uint32_t>(data.size()));
    std::copy(type.begin(), type.begin() + 4, chunk.begin() + 4);
    std::copy(data.begin(), data.end(), chunk.begin() + 8);
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), chunk.data() + 4, static_cast<uInt>(data.size() + 4));
    PutBigEndian32(chunk.data() + 8 + data.size(), static_cast<std::uint32_t>(crc));
    return chunk;
}

inline TBytes PngHeader(std::uint32_t width, std::uint32_t height, std::uint8_t colourType, std::uint8_t bitDepth = 8,
                        std::uint8_t interlace = 0) {
    TBytes data = {0, 0, 0, 0, 0, 0, 0, 0, bitDepth, colourType, 0, 0, interlace};
    PutBigEndian32(data.data(), width);
    PutBigEndian32(data.data() + 4, height);
    return PngChunk("IHDR", data);
}

// The zlib stream of the rows (each a filter byte and its samples).
inline TBytes Compressed(const TBytes& rows) {
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    TBytes stream(size);
    compress(stream.data(), &size, rows.data(), static_cast<uLong>(rows.size()));
    stream.resize(size);
    return stream;
}

inline TBytes PngImageData(const TBytes& rows) { return PngChunk("IDAT", Compressed(rows)); }

inline const TBytes& PngEnd() {
    static const TBytes end = PngChunk("IEND", {});
    return end;
}

// The signature and the chunks, in order.
inline TBytes PngFile(std::initializer_list<TBytes> chunks) {
    TBytes file = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    for (const TBytes& chunk : chunks) file.insert(file.end(), chunk.begin(), chunk.end());
    return file;
}

// The usual picture: header, one IDAT of the rows, IEND.
inline TBytes SimplePng(std::uint32_t width, std::uint32_t height, std::uint8_t colourType, const TBytes& rows) {
    return PngFile({PngHeader(width, height, colourType), PngImageData(rows), PngEnd()});
}
