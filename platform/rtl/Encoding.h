#pragma once
// The platform's text encodings: shared objects that turn text into bytes and back, each with
// the byte-order mark (preamble) that opens a file in it. The shared objects live as long as
// the process; nobody frees them.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "String.h"

class TEncoding {
public:
    TEncoding(const TEncoding&) = delete;
    TEncoding& operator=(const TEncoding&) = delete;
    virtual ~TEncoding() = default;

    // UTF-8, preamble EF BB BF.
    static TEncoding* UTF8();
    // UTF-16 little-endian, preamble FF FE.
    static TEncoding* Unicode();
    // UTF-16 big-endian, preamble FE FF.
    static TEncoding* BigEndianUnicode();
    // 7-bit ASCII, no preamble: every character or byte above 127 becomes '?'.
    static TEncoding* ASCII();
    // The system's ANSI code page, no preamble.
    static TEncoding* ANSI();
    // The platform's default encoding on Windows: ANSI.
    static TEncoding* Default();
    // A new encoding for the given code page of the system, no preamble, owned by the caller.
    static std::unique_ptr<TEncoding> GetEncoding(unsigned codePage);

    virtual std::vector<unsigned char> GetPreamble() const = 0;
    virtual std::vector<unsigned char> GetBytes(const String& text) const = 0;
    virtual String GetString(const unsigned char* bytes, size_t count) const = 0;
    String GetString(const std::vector<unsigned char>& bytes) const { return GetString(bytes.data(), bytes.size()); }
    virtual unsigned CodePage() const = 0;

    // Byte-order-mark detection. With encoding null: finds the UTF-8, UTF-16LE or UTF-16BE mark
    // at the start of the bytes, sets encoding to it and returns the mark's length; without a mark
    // sets encoding to Default() and returns 0. With an encoding given: the length of that
    // encoding's own preamble when the bytes start with it, else 0.
    static size_t GetBufferEncoding(const std::vector<unsigned char>& bytes, TEncoding*& encoding);

protected:
    TEncoding() = default;
};

// The text in the given code page, when every character has its own exact form there: false
// (and bytes left alone) when a character would become a best-fit or default character, which
// would name another file or say another thing than the text.
bool TryConvertToCodePage(const String& text, unsigned codePage, std::string& bytes);
// The same in the system's ANSI code page.
bool TryConvertToAnsi(const String& text, std::string& ansi);

// The code page in which a command interpreter that this process starts reads a batch file:
// the current output code page of this process's console, which the interpreter shares, or,
// for a process without a console, the OEM code page that the interpreter's new console
// starts with.
unsigned ConsoleCodePage();
