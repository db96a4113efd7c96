#pragma once
// The lines of a ".reg" file as the registry editor writes them and reads them back: the
// header, and one value line per value. A value line is "name"="data" (@="data" for the
// unnamed default value) with every backslash and double quote inside name and data escaped
// as \\ and \". An expandable string keeps its type as hex(2): followed by its UTF-16LE bytes
// with the terminating zero; a string that holds a line break, which a quoted string cannot
// carry, goes the same way as hex(1):. Hex data runs over continuation lines (",\" then two
// spaces) as the editor wraps it.
#include "rtl/String.h"

class TRegistry;
struct TRegValueInfo;

inline const wchar_t* const RegFileHeader = L"Windows Registry Editor Version 5.00";

// The value line of the named value of the registry object's open key (continuation lines
// joined by CR LF, no line end after the last). The data is the registry's string read: a
// missing value or one without data gives empty data, and a value that is no string raises
// the registry's invalid-data-type error.
String RegValueLine(const TRegistry& registry, const String& name);
// The same for a value as TRegistry::GetValues lists it; a value that is no string raises the
// registry's invalid-data-type error.
String RegValueLine(const TRegistry& registry, const TRegValueInfo& value);
