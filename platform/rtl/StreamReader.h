#pragma once
// The platform's text file reader. The file is read whole when the reader is created, in pieces
// of bufferSize bytes, and decoded with the given encoding. With detectBOM a UTF-8, UTF-16LE or
// UTF-16BE byte-order mark at the start chooses the encoding instead; without it, the given
// encoding's own preamble is skipped when the file starts with it. Lines end at CR LF, LF or
// CR. A file that cannot be opened (a name with an embedded NUL included) raises EFOpenError, a
// failed read EReadError.
#include <string>

#include "String.h"

class TEncoding;

class TStreamReader {
public:
    // encoding null: UTF-8.
    TStreamReader(const String& fileName, TEncoding* encoding, bool detectBOM = false, int bufferSize = 4096);
    TStreamReader(const TStreamReader&) = delete;
    TStreamReader& operator=(const TStreamReader&) = delete;

    // The next line without its line end; the empty text once the end is reached.
    String ReadLine();
    // Everything from the current position to the end.
    String ReadToEnd();
    bool EndOfStream() const { return FPosition >= FText.size(); }
    // The next character without taking it, or -1 at the end.
    int Peek() const;
    // The next character, or -1 at the end.
    int Read();
    void Close();

    TEncoding* CurrentEncoding() const { return FEncoding; }

private:
    TEncoding* FEncoding;
    std::wstring FText;
    size_t FPosition = 0;
};
