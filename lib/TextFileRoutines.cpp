#include "lib/TextFileRoutines.h"

#include <array>
#include <filesystem>
#include <fstream>

#include "rtl/Encoding.h"
#include "rtl/StreamReader.h"

namespace {

constexpr std::size_t SampleSize = 4096;

// Up to `size` bytes from the start of the stream; the count read.
std::size_t ReadStart(std::ifstream& file, unsigned char* bytes, std::size_t size) {
    // A file shorter than the requested size leaves the stream in a failed state, and seekg does
    // nothing then. Without this reset a 3-byte file would yield no sample after the 4-byte head
    // read.
    file.clear();
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(file.gcount());
}

bool HasZeroByte(const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (bytes[i] == 0) return true;
    }
    return false;
}

bool StartsWith(const unsigned char* bytes, std::size_t count, std::initializer_list<unsigned char> head) {
    if (count < head.size()) return false;
    std::size_t i = 0;
    for (unsigned char b : head) {
        if (bytes[i++] != b) return false;
    }
    return true;
}

// The strict walk: C2..DF, E0..EF and F0..F4 open sequences; anything else above 7F that is not
// an awaited continuation byte makes the sample invalid.
int ClassifySample(const unsigned char* bytes, std::size_t count) {
    // Continuation bytes still awaited. C3 A9 takes it to 1 and back to 0, which is UTF-8; a lone
    // E9 leaves it at 2, which is single-byte text.
    int pending = 0;
    bool valid = true;
    bool ascii = true;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char c = bytes[i];
        if (c < 0x80) {
            if (pending > 0) valid = false;
            continue;
        }
        ascii = false;
        if (pending > 0) {
            // Bytes below 80 hex were handled above, so the upper bound alone decides whether this
            // is a continuation byte.
            if (c <= 0xBF) --pending;
            else valid = false;
        } else if (c >= 0xC2 && c <= 0xDF) {
            pending = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            pending = 2;
        } else if (c >= 0xF0 && c <= 0xF4) {
            pending = 3;
        } else {
            valid = false;
        }
    }
    if (ascii) return tecAscii;
    return valid && pending == 0 ? tecUtf8 : tecSingleByte;
}

// The code of an opened file: its byte-order mark, else its sample.
int EncodingOfOpenFile(std::ifstream& file) {
    std::array<unsigned char, 4> head;
    const std::size_t headCount = ReadStart(file, head.data(), head.size());
    if (StartsWith(head.data(), headCount, {0xEF, 0xBB, 0xBF})) return tecUtf8Bom;
    if (StartsWith(head.data(), headCount, {0xFF, 0xFE})) return tecUtf16LeBom;
    if (StartsWith(head.data(), headCount, {0xFE, 0xFF})) return tecUtf16BeBom;
    std::array<unsigned char, SampleSize> sample;
    const std::size_t count = ReadStart(file, sample.data(), sample.size());
    if (count == 0) return tecAscii;
    if (HasZeroByte(sample.data(), count)) return tecHasZeroByte;
    return ClassifySample(sample.data(), count);
}

// Opening a name with an embedded NUL would open the file named by its first part.
bool HasEmbeddedNul(const std::string& name) { return name.find('\0') != std::string::npos; }
bool HasEmbeddedNul(const String& name) { return name.str().find(L'\0') != std::wstring::npos; }

// The code of the file by its full UTF-16 name, which needs no ANSI form.
int DetectEncodingByWideName(const String& fileName) {
    if (HasEmbeddedNul(fileName)) return tecCannotOpen;
    std::ifstream file(std::filesystem::path(fileName.str()), std::ios::binary);
    if (!file) return tecCannotOpen;
    return EncodingOfOpenFile(file);
}

}  // namespace

// The masks test the leading bits: C3 & E0 is C0, so one more byte must follow. An empty range is
// valid.
bool IsValidUtf8(const unsigned char* bytes, std::size_t count) {
    int pending = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char c = bytes[i];
        if (pending > 0) {
            if (c < 0x80 || c > 0xBF) return false;
            --pending;
        } else if (c < 0x80) {
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            pending = 1;
        } else if ((c & 0xF0) == 0xE0) {
            pending = 2;
        } else if ((c & 0xF8) == 0xF0) {
            pending = 3;
        } else {
            return false;
        }
    }
    return pending == 0;
}

int ClassifyUtf8File(const std::string& fileName) {
    if (HasEmbeddedNul(fileName)) return ufcCannotOpenOrZeroByte;
    std::ifstream file(fileName, std::ios::binary);
    if (!file) return ufcCannotOpenOrZeroByte;
    std::array<unsigned char, SampleSize> sample;
    const std::size_t count = ReadStart(file, sample.data(), sample.size());
    if (count == 0) return ufcEmpty;
    if (HasZeroByte(sample.data(), count)) return ufcCannotOpenOrZeroByte;
    if (StartsWith(sample.data(), count, {0xEF, 0xBB, 0xBF})) return ufcUtf8;
    return IsValidUtf8(sample.data(), count) ? ufcUtf8 : ufcNotUtf8;
}

int DetectTextEncoding(String fileName) {
    std::string narrowName;
    if (HasEmbeddedNul(fileName) || !TryConvertToAnsi(fileName, narrowName)) return tecCannotOpen;
    std::ifstream file(narrowName, std::ios::binary);
    if (!file) return tecCannotOpen;
    return EncodingOfOpenFile(file);
}

std::unique_ptr<TStreamReader> OpenTextReader(String fileName, int bufferSize) {
    TEncoding* encoding = TEncoding::ASCII();
    bool detectBom = false;
    // A file that cannot be opened keeps ASCII: creating the reader raises the file-open error.
    switch (DetectEncodingByWideName(fileName)) {
        case tecUtf8Bom: encoding = TEncoding::UTF8(); detectBom = true; break;
        case tecUtf8: encoding = TEncoding::UTF8(); break;
        case tecUtf16LeBom: encoding = TEncoding::Unicode(); detectBom = true; break;
        case tecUtf16BeBom: encoding = TEncoding::BigEndianUnicode(); detectBom = true; break;
        case tecSingleByte: encoding = TEncoding::ANSI(); detectBom = true; break;
        default: break;
    }
    return std::make_unique<TStreamReader>(fileName, encoding, detectBom, bufferSize);
}
