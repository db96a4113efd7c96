#pragma once
// The lines of a ".reg" file as the registry editor writes them and reads them back: the
// header, and one value line per value. A value line is "name"="data" (@="data" for the
// unnamed default value) with every backslash and double quote inside name and data escaped
// as \\ and \". Data that a quoted string cannot carry exactly keeps its type and its stored
// bytes as hex(N): an expandable string always (hex(2):), a string that holds a line break or
// a null before its end, or whose size is no whole number of characters, as hex(1):. Hex data
// runs over continuation lines (",\" then two spaces) as the editor wraps it.
//
// Only string values can be written: a value of any other type raises the registry's
// invalid-data-type error, and a value name that holds a line break, which no line of the file
// can carry, raises an ERegistryException that names the key and the value; so does a key
// path that holds one, naming the key.
#include <functional>

#include "rtl/String.h"

class TRegistry;
class TStreamWriter;
struct TRegValueInfo;

inline const wchar_t* const RegFileHeader = L"Windows Registry Editor Version 5.00";

// The key line "[root\path]" that opens a key's block.
String RegKeyLine(const String& rootName, const String& keyPath);
// The value line of the named value of the registry object's open key (continuation lines
// joined by CR LF, no line end after the last). A missing value gives empty quoted data.
String RegValueLine(const TRegistry& registry, const String& name);
// The same for a value of the open key as TRegistry::GetValues lists it.
String RegValueLine(const TRegistry& registry, const TRegValueInfo& value);

// Writes a UTF-16LE ".reg" file whole or not at all (TReplacingFile): the header line, then
// what writeBody writes. On any error the previous file stays and the error reaches the caller.
void WriteRegFile(const String& fileName, const std::function<void(TStreamWriter&)>& writeBody);
