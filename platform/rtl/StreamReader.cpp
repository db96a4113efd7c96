#include "StreamReader.h"

#include <windows.h>

#include <vector>

#include "Encoding.h"
#include "Exception.h"
#include "SystemError.h"
#include "UniqueHandle.h"

namespace {
[[noreturn]] void RaiseOpenError(unsigned long errorCode, const String& fileName) {
    RaiseSystemError<EFOpenError>(errorCode, L"Cannot open file \"%s\". %s", {fileName});
}

std::vector<unsigned char> ReadWholeFile(const String& fileName, size_t pieceSize) {
    // CreateFileW would open the file named by the part before an embedded NUL.
    if (fileName.str().find(L'\0') != std::wstring::npos) RaiseOpenError(ERROR_INVALID_NAME, fileName);
    TFileHandle file(CreateFileW(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) RaiseOpenError(LastSystemError(), fileName);
    std::vector<unsigned char> bytes;
    std::vector<unsigned char> piece(pieceSize);
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), piece.data(), static_cast<DWORD>(piece.size()), &read, nullptr)) {
            RaiseSystemError<EReadError>(LastSystemError(), L"Cannot read file \"%s\". %s", {fileName});
        }
        if (read == 0) return bytes;
        bytes.insert(bytes.end(), piece.begin(), piece.begin() + read);
    }
}
}  // namespace

TStreamReader::TStreamReader(const String& fileName, TEncoding* encoding, bool detectBOM, int bufferSize)
    : FEncoding(encoding != nullptr ? encoding : TEncoding::UTF8()) {
    const std::vector<unsigned char> bytes =
        ReadWholeFile(fileName, bufferSize > 0 ? static_cast<size_t>(bufferSize) : 4096);
    size_t skip = 0;
    if (detectBOM) {
        TEncoding* detected = nullptr;
        skip = TEncoding::GetBufferEncoding(bytes, detected);
        if (skip > 0) FEncoding = detected;
    }
    // Reached with zero when detection is off or found no mark.
    if (skip == 0) skip = TEncoding::GetBufferEncoding(bytes, FEncoding);
    FText = FEncoding->GetString(bytes.data() + skip, bytes.size() - skip).str();
}

String TStreamReader::ReadLine() {
    // For "a\r\nb" the scan stops at 1, the CR and LF move the position to 3, and the next call
    // returns "b". An empty line and the end of the text both return empty text, so loops should
    // test EndOfStream.
    const size_t start = FPosition;
    while (FPosition < FText.size() && FText[FPosition] != L'\r' && FText[FPosition] != L'\n') ++FPosition;
    String line(FText.substr(start, FPosition - start));
    if (FPosition < FText.size()) {
        const bool carriageReturn = FText[FPosition] == L'\r';
        ++FPosition;
        if (carriageReturn && FPosition < FText.size() && FText[FPosition] == L'\n') ++FPosition;
    }
    return line;
}

String TStreamReader::ReadToEnd() {
    String rest(FText.substr(FPosition));
    FPosition = FText.size();
    return rest;
}

int TStreamReader::Peek() const { return EndOfStream() ? -1 : static_cast<int>(FText[FPosition]); }

// Delivers one UTF-16 unit, so a character outside the basic plane takes two calls.
int TStreamReader::Read() { return EndOfStream() ? -1 : static_cast<int>(FText[FPosition++]); }

// Afterwards the reader behaves as if at its end.
void TStreamReader::Close() {
    FText.clear();
    FPosition = 0;
}
