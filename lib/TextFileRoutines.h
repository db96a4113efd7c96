#pragma once
// Text-file routines of the support library: UTF-8 tests and the encoding of a text file from
// its byte-order mark and a sample of its first 4096 bytes (never more is read), and a text
// reader in the encoding found.
#include <cstddef>
#include <memory>
#include <string>

#include "rtl/String.h"

class TStreamReader;

// The codes of DetectTextEncoding.
enum TTextEncodingCode {
    tecCannotOpen = 0,
    tecHasZeroByte = 1,     // no byte-order mark, a byte 00 in the sample
    tecAscii = 2,           // no byte-order mark, empty or only bytes below 80 hex
    tecUtf8Bom = 3,         // EF BB BF
    tecUtf8 = 4,            // no byte-order mark, valid UTF-8 with a byte of 80 hex or above
    tecUtf16LeBom = 5,      // FF FE
    tecUtf16BeBom = 6,      // FE FF
    tecSingleByte = 7,      // no byte-order mark, not valid UTF-8
};

// The codes of ClassifyUtf8File.
enum TUtf8FileCode { ufcCannotOpenOrZeroByte = 0, ufcNotUtf8 = 1, ufcUtf8 = 2, ufcEmpty = 3 };

// The lenient rule: lead bytes C0..F7 open a sequence (C0, C1 and F5..F7 included), every
// continuation byte lies in 80..BF, and no sequence is left open at the end.
bool IsValidUtf8(const unsigned char* bytes, std::size_t count);
int ClassifyUtf8File(const std::string& fileName);
// A name that does not survive the conversion to the system's ANSI code page cannot be opened.
int DetectTextEncoding(String fileName);
// A reader in the encoding that DetectTextEncoding reports, found by the full name, so that a
// name without an ANSI form is read in its encoding too; the caller owns it. A file that cannot
// be opened raises the reader's file-open error.
std::unique_ptr<TStreamReader> OpenTextReader(String fileName, int bufferSize);
