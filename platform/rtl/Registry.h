#pragma once
// The platform's registry access object on advapi32: a root key, the access rights that every
// key is opened with, and at most one open key that the value operations work on.
//
// A key path is relative to the open key unless it starts with a backslash (then, as when no
// key is open, it starts at the root key). Opening a key that does not open returns false
// without raising. Reading a value that is not a string raises "Invalid data type for '%s'";
// a write that the registry refuses raises ERegistryException ("Failed to set data for '%s'").
// The root key and access constants are windows.h's (HKEY_CURRENT_USER, KEY_READ 0x20019,
// KEY_ALL_ACCESS 0xF003F); the names below give them to the code that does not include it.
#include <optional>
#include <vector>

#include "UniqueHandle.h"
#include "String.h"

class TStrings;

// windows.h's access rights and root key, for the code that does not include it.
constexpr unsigned RegistryReadAccess = 0x20019;  // KEY_READ
constexpr unsigned RegistryAllAccess = 0xF003F;   // KEY_ALL_ACCESS
extern const HKEY RootKeyCurrentUser;             // HKEY_CURRENT_USER

enum class TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

// One value of a key with its data exactly as stored, whatever its type (every null kept).
struct TRegValueInfo {
    String Name;
    TRegDataType DataType = TRegDataType::rdUnknown;
    std::vector<unsigned char> Data;
};

// Raises the string read's invalid-data-type error for a value that is neither REG_SZ nor
// REG_EXPAND_SZ, whatever the size of its data (ReadString gives "" for a value without data
// before it looks at the type).
void RequireStringValue(const TRegValueInfo& value);

class TRegistry {
public:
    // Full access (KEY_ALL_ACCESS) on HKEY_CURRENT_USER.
    TRegistry();
    explicit TRegistry(unsigned access);
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;
    ~TRegistry() = default;

    HKEY RootKey() const { return FRootKey; }
    // Closes the open key, then works below the given root key.
    void SetRootKey(HKEY rootKey);
    unsigned Access() const { return FAccess; }
    void SetAccess(unsigned access) { FAccess = access; }
    // The open key (null when none) and its path below the root key, without a leading backslash.
    HKEY CurrentKey() const { return FCurrentKey.get(); }
    const String& CurrentPath() const { return FCurrentPath; }

    // Opens the key with the object's access rights; with canCreate a missing key is created,
    // with any missing keys above it. On success the key replaces the open one.
    bool OpenKey(const String& key, bool canCreate);
    void CloseKey();
    // The system's error code of the last OpenKey (0 when it succeeded), and its text.
    unsigned long LastError() const { return FLastError; }
    String LastErrorMsg() const;
    // True when the key exists, also when it does not open with the object's access rights.
    bool KeyExists(const String& key) const;
    // Deletes the key with all its subkeys and values; false when that fails.
    bool DeleteKey(const String& key);

    // Operations on the open key.
    bool ValueExists(const String& name) const;
    // Fill the list (emptied first) with the names in the registry's enumeration order.
    void GetKeyNames(TStrings& names) const;
    void GetValueNames(TStrings& names) const;
    // Fill the list (emptied first) with the open key's values, names, types and data, in
    // enumeration order: one registry call per value, where GetValueNames, GetDataType and
    // ReadBinaryData take three or more (each a server round trip under Wine).
    void GetValues(std::vector<TRegValueInfo>& values) const;
    // The named value of the open key with its type and stored data; nullopt when it is missing.
    std::optional<TRegValueInfo> GetValue(const String& name) const;
    // rdUnknown for a missing value and for types other than the four named ones.
    TRegDataType GetDataType(const String& name) const;
    // Size of the value's data in bytes; -1 when the value does not exist.
    int GetDataSize(const String& name) const;
    // The value's data as stored, whatever its type; a missing value raises ERegistryException.
    std::vector<unsigned char> ReadBinaryData(const String& name) const;
    // REG_SZ and REG_EXPAND_SZ (unexpanded) up to the first null character; a missing value, or
    // one without data, reads as the empty text; any other type raises.
    String ReadString(const String& name) const;
    // Store a value of the named type, replacing an existing value of any type.
    void WriteString(const String& name, const String& value);
    void WriteExpandString(const String& name, const String& value);
    void WriteInteger(const String& name, int value);
    void WriteBinaryData(const String& name, const std::vector<unsigned char>& data);
    bool DeleteValue(const String& name);

private:
    // Where a key path starts (the open key or the root key) and the path without its leading
    // backslash.
    struct ResolvedPath {
        HKEY Base;
        String Path;
        bool BelowOpenKey;
    };
    ResolvedPath Resolve(const String& key) const;
    void PutData(const String& name, unsigned long type, const void* data, unsigned long size);
    // Reads the value's registry type and stored data; the system's result code.
    long QueryData(const String& name, unsigned long& type, std::vector<unsigned char>& data) const;

    HKEY FRootKey;
    unsigned FAccess;
    TRegistryKey FCurrentKey;
    String FCurrentPath;
    unsigned long FLastError = 0;
};
