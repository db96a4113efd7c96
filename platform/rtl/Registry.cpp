#include "Registry.h"

#include <windows.h>

#include "Exception.h"
#include "ScopeExit.h"
#include "SystemError.h"
#include "TStrings.h"

namespace {

// Enumerates the names of subkeys (RegEnumKeyExW) or values (RegEnumValueW) of a key until the
// registry reports no more items; a name longer than the buffer grows it and is asked again.
template <typename EnumerateOne>
void EnumerateNames(HKEY key, const String& keyPath, const wchar_t* call, TStrings& names,
                    EnumerateOne enumerateOne) {
    // Opened before Clear so that emptying and refilling form one update, which also ends when the
    // error below raises.
    const TUpdateScope update(names);
    names.Clear();
    std::wstring buffer(256, L'\0');
    DWORD index = 0;
    for (;;) {
        // Set afresh on each pass because the call overwrites it: going in it is the buffer's
        // capacity, coming back it is the name's length without the terminating null.
        DWORD length = static_cast<DWORD>(buffer.size());
        const LONG result = enumerateOne(key, index, buffer.data(), &length);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result == ERROR_MORE_DATA) {
            // The index stays put, so the same item is asked for again with 512 characters after
            // 256, then 1024, and none is skipped.
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (result != ERROR_SUCCESS) {
            RaiseSystemError<ERegistryException>(result, L"%s failed for key '%s': %s", {String(call), keyPath});
        }
        names.Add(String(buffer.data(), static_cast<int>(length)));
        ++index;
    }
}

TRegDataType DataTypeOf(DWORD type) {
    switch (type) {
        case REG_SZ: return TRegDataType::rdString;
        case REG_EXPAND_SZ: return TRegDataType::rdExpandString;
        case REG_DWORD: return TRegDataType::rdInteger;
        case REG_BINARY: return TRegDataType::rdBinary;
        default: return TRegDataType::rdUnknown;
    }
}

[[noreturn]] void RaiseInvalidDataType(const String& name) {
    throw ERegistryException(FormatText(L"Invalid data type for '%s'", {name}));
}

}  // namespace

void RequireStringValue(const TRegValueInfo& value) {
    if (value.DataType != TRegDataType::rdString && value.DataType != TRegDataType::rdExpandString) {
        RaiseInvalidDataType(value.Name);
    }
}

static_assert(RegistryReadAccess == KEY_READ && RegistryAllAccess == KEY_ALL_ACCESS);
const HKEY RootKeyCurrentUser = HKEY_CURRENT_USER;

TRegistry::TRegistry() : TRegistry(KEY_ALL_ACCESS) {}

TRegistry::TRegistry(unsigned access) : FRootKey(HKEY_CURRENT_USER), FAccess(access) {}

void TRegistry::SetRootKey(HKEY rootKey) {
    // Setting the same root again keeps the open key. A different root closes it, since its path
    // only has meaning below the old root.
    if (rootKey == FRootKey) return;
    CloseKey();
    FRootKey = rootKey;
}

// Character positions count from 1. With a key open, "\Software\App" gives the root key and
// "Software\App", while "App" gives the open key and "App". An empty path below the open key
// stands for that key itself.
TRegistry::ResolvedPath TRegistry::Resolve(const String& key) const {
    const bool absolute = key.CharAt(1) == L'\\';
    const bool belowOpenKey = !absolute && FCurrentKey;
    return {belowOpenKey ? FCurrentKey.get() : FRootKey, absolute ? key.SubString(2, key.Length()) : key,
            belowOpenKey};
}

bool TRegistry::OpenKey(const String& key, bool canCreate) {
    const ResolvedPath where = Resolve(key);
    TRegistryKey opened;
    const LONG result =
        (canCreate && !where.Path.IsEmpty())
            ? RegCreateKeyExW(where.Base, where.Path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, FAccess, nullptr,
                              opened.put(), nullptr)
            : RegOpenKeyExW(where.Base, where.Path.c_str(), 0, FAccess, opened.put());
    FLastError = static_cast<unsigned long>(result);
    if (result != ERROR_SUCCESS) return false;
    FCurrentKey = std::move(opened);
    if (!where.BelowOpenKey) {
        FCurrentPath = where.Path;
    } else if (!where.Path.IsEmpty()) {
        FCurrentPath = FCurrentPath.IsEmpty() ? where.Path : FCurrentPath + L"\\" + where.Path;
    }
    return true;
}

String TRegistry::LastErrorMsg() const { return SysErrorMessage(FLastError); }

void TRegistry::CloseKey() {
    FCurrentKey.reset();
    FCurrentPath = String();
}

// Asks for KEY_QUERY_VALUE instead of the object's own rights and uses a separate handle, so
// neither FAccess nor the open key affects or is affected by the test.
bool TRegistry::KeyExists(const String& key) const {
    const ResolvedPath where = Resolve(key);
    TRegistryKey probe;
    const LONG result = RegOpenKeyExW(where.Base, where.Path.c_str(), 0, KEY_QUERY_VALUE, probe.put());
    // Access checks apply to the key itself only, so a refusal means that the key is there.
    return result == ERROR_SUCCESS || result == ERROR_ACCESS_DENIED;
}

// The path resolves as in OpenKey, so a relative one deletes below the open key. A missing key
// counts as a failure and gives false.
bool TRegistry::DeleteKey(const String& key) {
    const ResolvedPath where = Resolve(key);
    if (where.Path.IsEmpty()) return false;  // RegDeleteTreeW would empty the base key itself
    return RegDeleteTreeW(where.Base, where.Path.c_str()) == ERROR_SUCCESS;
}

bool TRegistry::ValueExists(const String& name) const {
    if (!FCurrentKey) return false;
    // With no type, data or size requested, the call only reports whether the value can be found.
    // An empty name asks for the key's default value.
    return RegQueryValueExW(FCurrentKey.get(), name.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

void TRegistry::GetKeyNames(TStrings& names) const {
    if (!FCurrentKey) {
        names.Clear();
        return;
    }
    EnumerateNames(FCurrentKey.get(), FCurrentPath, L"RegEnumKeyExW", names,
                   [](HKEY key, DWORD index, wchar_t* name, DWORD* length) {
                       return RegEnumKeyExW(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
                   });
}

void TRegistry::GetValueNames(TStrings& names) const {
    if (!FCurrentKey) {
        names.Clear();
        return;
    }
    EnumerateNames(FCurrentKey.get(), FCurrentPath, L"RegEnumValueW", names,
                   [](HKEY key, DWORD index, wchar_t* name, DWORD* length) {
                       return RegEnumValueW(key, index, name, length, nullptr, nullptr, nullptr, nullptr);
                   });
}

void TRegistry::GetValues(std::vector<TRegValueInfo>& values) const {
    values.clear();
    if (!FCurrentKey) return;
    DWORD count = 0, maxNameLength = 0, maxDataSize = 0;
    LONG result = RegQueryInfoKeyW(FCurrentKey.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                                   &maxNameLength, &maxDataSize, nullptr, nullptr);
    if (result != ERROR_SUCCESS) {
        RaiseSystemError<ERegistryException>(result, L"%s failed for key '%s': %s", {L"RegQueryInfoKeyW", FCurrentPath});
    }
    values.reserve(count);
    std::wstring name(maxNameLength + 1, L'\0');
    // Never empty: with a null buffer the call would report a value's size without its data.
    std::vector<unsigned char> data(maxDataSize + 2);
    for (DWORD index = 0;;) {
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size());
        DWORD type = REG_NONE;
        result = RegEnumValueW(FCurrentKey.get(), index, name.data(), &nameLength, nullptr, &type, data.data(),
                               &dataSize);
        if (result == ERROR_NO_MORE_ITEMS) break;
        if (result == ERROR_MORE_DATA) {
            // The key changed since it was measured: grow both and ask again.
            name.resize(name.size() * 2 + 256);
            data.resize(data.size() * 2 + 256);
            continue;
        }
        if (result != ERROR_SUCCESS) {
            RaiseSystemError<ERegistryException>(result, L"%s failed for key '%s': %s", {L"RegEnumValueW", FCurrentPath});
        }
        values.push_back({String(name.data(), static_cast<int>(nameLength)), DataTypeOf(type),
                          std::vector<unsigned char>(data.begin(), data.begin() + dataSize)});
        ++index;
    }
}

std::optional<TRegValueInfo> TRegistry::GetValue(const String& name) const {
    unsigned long type = REG_NONE;
    std::vector<unsigned char> data;
    const long result = QueryData(name, type, data);
    if (result == ERROR_FILE_NOT_FOUND) return std::nullopt;
    if (result != ERROR_SUCCESS) {
        RaiseSystemError<ERegistryException>(
            result, L"Failed to get data for '%s' (RegQueryValueExW on key '%s': %s)", {name, FCurrentPath});
    }
    return TRegValueInfo{name, DataTypeOf(type), std::move(data)};
}

TRegDataType TRegistry::GetDataType(const String& name) const {
    DWORD type = REG_NONE;
    if (!FCurrentKey ||
        RegQueryValueExW(FCurrentKey.get(), name.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) {
        return TRegDataType::rdUnknown;
    }
    return DataTypeOf(type);
}

// Passing a size but no data buffer makes the call report the stored size. For strings that
// includes a stored terminator: "abc" saved by WriteString counts 8 bytes.
int TRegistry::GetDataSize(const String& name) const {
    DWORD size = 0;
    if (!FCurrentKey ||
        RegQueryValueExW(FCurrentKey.get(), name.c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS) {
        return -1;
    }
    return static_cast<int>(size);
}

long TRegistry::QueryData(const String& name, unsigned long& type, std::vector<unsigned char>& data) const {
    if (!FCurrentKey) return ERROR_INVALID_HANDLE;
    data.resize(64);
    for (;;) {
        DWORD size = static_cast<DWORD>(data.size());
        DWORD stored = REG_NONE;
        const LONG result = RegQueryValueExW(FCurrentKey.get(), name.c_str(), nullptr, &stored, data.data(), &size);
        if (result == ERROR_MORE_DATA) {
            data.resize(size);
            continue;
        }
        type = stored;
        data.resize(result == ERROR_SUCCESS ? size : 0);
        return result;
    }
}

std::vector<unsigned char> TRegistry::ReadBinaryData(const String& name) const {
    unsigned long type = REG_NONE;
    std::vector<unsigned char> data;
    const long result = QueryData(name, type, data);
    if (result != ERROR_SUCCESS) {
        RaiseSystemError<ERegistryException>(
            result, L"Failed to get data for '%s' (RegQueryValueExW on key '%s': %s)", {name, FCurrentPath});
    }
    return data;
}

String TRegistry::ReadString(const String& name) const {
    DWORD type = REG_NONE;
    DWORD size = 0;
    if (!FCurrentKey ||
        RegQueryValueExW(FCurrentKey.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        size == 0) {
        return String();
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ) RaiseInvalidDataType(name);
    const std::vector<unsigned char> data = ReadBinaryData(name);
    std::wstring text(data.size() / sizeof(wchar_t), L'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<wchar_t>(data[2 * i] | (data[2 * i + 1] << 8));
    }
    const size_t end = text.find(L'\0');
    if (end != std::wstring::npos) text.resize(end);
    return String(std::move(text));
}

// The one route by which all Write methods reach the registry. The size is in bytes, and a missing
// open key raises like a refused write.
void TRegistry::PutData(const String& name, unsigned long type, const void* data, unsigned long size) {
    const LONG result = FCurrentKey ? RegSetValueExW(FCurrentKey.get(), name.c_str(), 0, type,
                                                     static_cast<const BYTE*>(data), size)
                                    : ERROR_INVALID_HANDLE;
    if (result != ERROR_SUCCESS) {
        RaiseSystemError<ERegistryException>(
            result, L"Failed to set data for '%s' (RegSetValueExW on key '%s': %s)", {name, FCurrentPath});
    }
}

void TRegistry::WriteString(const String& name, const String& value) {
    // The byte count covers the terminating null, as the registry expects for string types: "abc"
    // is stored as (3 + 1) * 2 = 8 bytes.
    PutData(name, REG_SZ, value.c_str(), static_cast<unsigned long>((value.Length() + 1) * sizeof(wchar_t)));
}

void TRegistry::WriteExpandString(const String& name, const String& value) {
    PutData(name, REG_EXPAND_SZ, value.c_str(), static_cast<unsigned long>((value.Length() + 1) * sizeof(wchar_t)));
}

void TRegistry::WriteInteger(const String& name, int value) {
    // The cast keeps the bit pattern, so -1 is stored as 0xFFFFFFFF.
    const DWORD data = static_cast<DWORD>(value);
    PutData(name, REG_DWORD, &data, sizeof(data));
}

void TRegistry::WriteBinaryData(const String& name, const std::vector<unsigned char>& data) {
    PutData(name, REG_BINARY, data.data(), static_cast<unsigned long>(data.size()));
}

bool TRegistry::DeleteValue(const String& name) {
    if (!FCurrentKey) return false;
    return RegDeleteValueW(FCurrentKey.get(), name.c_str()) == ERROR_SUCCESS;
}
