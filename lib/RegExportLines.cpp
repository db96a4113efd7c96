#include "lib/RegExportLines.h"

#include <vector>

#include "rtl/Encoding.h"
#include "rtl/Exception.h"
#include "rtl/Registry.h"
#include "rtl/ReplacingFile.h"
#include "rtl/StreamWriter.h"

namespace {

// Column after which hex data continues on the next line.
constexpr int HexWrapColumn = 77;

String Quoted(std::wstring_view text) {
    std::wstring quoted;
    quoted.reserve(text.size() + 2);
    quoted += L'"';
    for (wchar_t c : text) {
        if (c == L'\\' || c == L'"') quoted += L'\\';
        quoted += c;
    }
    quoted += L'"';
    return String(std::move(quoted));
}

void AppendHexByte(std::wstring& line, unsigned value) {
    static const wchar_t Digits[] = L"0123456789abcdef";
    line += Digits[(value >> 4) & 0xF];
    line += Digits[value & 0xF];
}

// The prefix ("hex(N):") and the bytes, wrapped like the registry editor's export.
void AppendHexData(std::wstring& line, const wchar_t* prefix, const std::vector<unsigned char>& data) {
    line += prefix;
    int column = static_cast<int>(line.size());
    for (size_t i = 0; i < data.size(); ++i) {
        AppendHexByte(line, data[i]);
        if (i + 1 == data.size()) break;
        line += L',';
        column += 3;
        if (column >= HexWrapColumn) {
            line += L"\\\r\n  ";
            column = 2;
        }
    }
}

bool HoldsLineBreak(std::wstring_view text) { return text.find_first_of(L"\r\n") != std::wstring_view::npos; }

// The text of string data that a quoted string gives back exactly on import (which adds the
// closing null): whole UTF-16 units that end with the one null, no line break. Data without
// its closing null (none at all, or an empty value) would gain one.
bool QuotableText(const std::vector<unsigned char>& data, std::wstring& text) {
    if (data.size() < 2 || data.size() % 2 != 0) return false;
    text.resize(data.size() / 2);
    for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<wchar_t>(data[2 * i] | (data[2 * i + 1] << 8));
    if (text.back() != L'\0') return false;
    text.pop_back();
    return text.find(L'\0') == std::wstring::npos && !HoldsLineBreak(text);
}

String ValueLine(const String& keyPath, const TRegValueInfo& value) {
    if (HoldsLineBreak(value.Name.view())) {
        throw ERegistryException(FormatText(
            L"The value '%s' of key '%s' cannot be written to a .reg file: its name holds a line break",
            {value.Name, keyPath}));
    }
    RequireStringValue(value);
    std::wstring line = value.Name.IsEmpty() ? std::wstring(L"@") : Quoted(value.Name.view()).str();
    line += L'=';
    std::wstring text;
    if (value.DataType == TRegDataType::rdExpandString) {
        AppendHexData(line, L"hex(2):", value.Data);
    } else if (QuotableText(value.Data, text)) {
        line += Quoted(text).str();
    } else {
        AppendHexData(line, L"hex(1):", value.Data);
    }
    return String(std::move(line));
}

}  // namespace

String RegKeyLine(const String& rootName, const String& keyPath) {
    if (HoldsLineBreak(keyPath.view())) {
        throw ERegistryException(
            FormatText(L"The key '%s' cannot be written to a .reg file: its name holds a line break", {keyPath}));
    }
    return L"[" + rootName + L"\\" + keyPath + L"]";
}

String RegValueLine(const TRegistry& registry, const String& name) {
    const std::optional<TRegValueInfo> value = registry.GetValue(name);
    // A missing value is written as the empty string, its closing null included.
    return ValueLine(registry.CurrentPath(), value ? *value : TRegValueInfo{name, TRegDataType::rdString, {0, 0}});
}

String RegValueLine(const TRegistry& registry, const TRegValueInfo& value) {
    return ValueLine(registry.CurrentPath(), value);
}

void WriteRegFile(const String& fileName, const std::function<void(TStreamWriter&)>& writeBody) {
    TReplacingFile file(fileName);
    file.Write([&](const String& tempName) {
        TStreamWriter writer(tempName, false, TEncoding::Unicode(), 2048);
        // The file is moved into place only when complete, so a flush per write protects nothing.
        writer.SetAutoFlush(false);
        writer.WriteLine(RegFileHeader);
        writeBody(writer);
        writer.Close();
    });
}
