/*
 * Encodes text and writes it to a file through a character buffer. Write fills the buffer,
 * WriteBuffer turns it into bytes, and WriteBytes hands these to Windows. Close writes out the
 * remainder, including a lone high surrogate that earlier writes held back.
 */
#include "StreamWriter.h"

#include <windows.h>

#include <vector>

#include "Encoding.h"
#include "Exception.h"
#include "ScopeExit.h"
#include "SystemError.h"

TStreamWriter::TStreamWriter(const String& fileName, bool append, TEncoding* encoding, int bufferSize)
    : FFileName(fileName),
      FEncoding(encoding != nullptr ? encoding : TEncoding::UTF8()),
      FBufferSize(bufferSize > 0 ? static_cast<size_t>(bufferSize) : 1) {
    FFile.reset(CreateFileW(fileName.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            append ? OPEN_ALWAYS : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!FFile) {
        RaiseSystemError<EFCreateError>(LastSystemError(), L"Cannot create file \"%s\". %s", {fileName});
    }
    LARGE_INTEGER position{};
    if (append && !SetFilePointerEx(FFile.get(), LARGE_INTEGER{}, &position, FILE_END)) {
        RaiseSystemError<EFCreateError>(LastSystemError(), L"Cannot create file \"%s\". %s", {fileName});
    }
    // The extra unit is for a buffer size of 1, where a waiting high surrogate and its partner
    // make two.
    FBuffer.reserve(FBufferSize + 1);
    // Position is also zero when appending to a new or empty file, which therefore gets the
    // preamble; a file with content does not get a second one.
    if (position.QuadPart == 0) {
        const std::vector<unsigned char> preamble = FEncoding->GetPreamble();
        WriteBytes(preamble.data(), preamble.size());
    }
}

TStreamWriter::~TStreamWriter() {
    try {
        Close();
    } catch (const Exception&) {
        // A destructor cannot report; Close() is the call that does.
    }
}

void TStreamWriter::Write(const String& text) {
    if (!FFile) throw EWriteError(FormatText(L"Cannot write to file \"%s\". The writer is closed", {FFileName}));
    for (wchar_t unit : text.view()) {
        FBuffer += unit;
        if (FBuffer.size() >= FBufferSize) WriteBuffer(false);
    }
    if (FAutoFlush) WriteBuffer(false);
}

void TStreamWriter::WriteLine(const String& text) { Write(text + FNewLine); }

void TStreamWriter::WriteLine() { Write(FNewLine); }

void TStreamWriter::Flush() { WriteBuffer(true); }

void TStreamWriter::Close() {
    if (!FFile) return;
    // Closes the file even when the final write raises, so a later Close, such as the
    // destructor's, returns at once.
    const auto closeFile = ScopeExit([this] { FFile.reset(); });
    WriteBuffer(true);
}

void TStreamWriter::WriteBuffer(bool everything) {
    if (FBuffer.empty()) return;
    size_t count = FBuffer.size();
    // With "abc" and a high surrogate buffered, three units are written and the surrogate stays
    // for the next call.
    if (!everything && IS_HIGH_SURROGATE(FBuffer[count - 1])) --count;
    if (count == 0) return;
    const std::vector<unsigned char> bytes = FEncoding->GetBytes(String(std::wstring_view(FBuffer.data(), count)));
    // Removed before writing, so a failed write is not repeated by a later flush.
    FBuffer.erase(0, count);
    WriteBytes(bytes.data(), bytes.size());
}

void TStreamWriter::WriteBytes(const unsigned char* bytes, size_t count) {
    while (count > 0) {
        // WriteFile takes a 32-bit count, so large data goes out in pieces of at most 1 GiB; the
        // loop also continues after a partial write.
        const DWORD chunk = count > 0x40000000 ? 0x40000000 : static_cast<DWORD>(count);
        DWORD written = 0;
        if (!WriteFile(FFile.get(), bytes, chunk, &written, nullptr) || written == 0) {
            RaiseSystemError<EWriteError>(LastSystemError(), L"Cannot write to file \"%s\". %s", {FFileName});
        }
        bytes += written;
        count -= written;
    }
}
