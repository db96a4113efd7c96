#pragma once
// The platform's text file writer. It opens the file at once: a new file (an existing one is
// replaced) or, when appending, the end of an existing one. When it starts at the beginning of
// the file it writes the encoding's preamble first. Text collects in a buffer of bufferSize
// characters; with AutoFlush (the default) every Write and WriteLine goes to the file before it
// returns. A file that cannot be created raises EFCreateError, a failed write EWriteError.
#include <string>

#include "String.h"
#include "UniqueHandle.h"

class TEncoding;

class TStreamWriter {
public:
    // encoding null: UTF-8.
    TStreamWriter(const String& fileName, bool append, TEncoding* encoding, int bufferSize = 1024);
    TStreamWriter(const TStreamWriter&) = delete;
    TStreamWriter& operator=(const TStreamWriter&) = delete;
    // Writes what is still buffered and closes the file; a failure here goes unreported, so
    // callers that must know call Close first.
    ~TStreamWriter();

    void Write(const String& text);
    void WriteLine(const String& text);
    void WriteLine();
    // Writes the whole buffer to the file.
    void Flush();
    // Flushes and closes the file; further writes raise EWriteError.
    void Close();

    bool AutoFlush() const { return FAutoFlush; }
    void SetAutoFlush(bool value) { FAutoFlush = value; }
    const String& NewLine() const { return FNewLine; }
    void SetNewLine(const String& value) { FNewLine = value; }
    TEncoding* Encoding() const { return FEncoding; }
    const String& FileName() const { return FFileName; }

private:
    // Encodes and writes the buffer; unless everything is asked for, a high surrogate at its
    // end waits for its partner so that the pair is encoded as one character.
    void WriteBuffer(bool everything);
    void WriteBytes(const unsigned char* bytes, size_t count);

    String FFileName;
    TFileHandle FFile;
    TEncoding* FEncoding;
    size_t FBufferSize;
    std::wstring FBuffer;
    bool FAutoFlush = true;
    String FNewLine = L"\r\n";
};
