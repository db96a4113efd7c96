#pragma once
// The IDE's registry layout below HKEY_CURRENT_USER for one IDE version: the version's key,
// the nine library-path values that the main window's rows edit, and the package keys. The
// windows, the variable table and the backups take every key path from here.
#include "rtl/String.h"

namespace IdeKeys {

// "Software\Embarcadero\BDS\" + version: holds "RootDir" and "Environment Variables", and
// every key below.
String VersionKey(const String& version);

// One path row's registry value: its key below the version's key (with the leading
// backslash), the string value's name, and the row's platform ("Win32", "Win64", "Win64x").
struct stPathRowKey {
    const wchar_t* KeySuffix;
    const wchar_t* ValueName;
    const wchar_t* PlatformName;
};

// The nine rows in row order: Delphi Win32, Win64 and Win64x, then C++ Include and Library
// path for Win32, Win64 and Win64x. The Delphi Win64x row shares the Win64 key and value.
inline constexpr int PathRowCount = 9;
inline constexpr stPathRowKey PathRows[PathRowCount] = {
    {L"\\Library\\Win32", L"Search Path", L"Win32"},
    {L"\\Library\\Win64", L"Search Path", L"Win64"},
    {L"\\Library\\Win64", L"Search Path", L"Win64x"},
    {L"\\C++\\Paths\\Win32", L"IncludePath", L"Win32"},
    {L"\\C++\\Paths\\Win32", L"LibraryPath", L"Win32"},
    {L"\\C++\\Paths\\Win64", L"IncludePath", L"Win64"},
    {L"\\C++\\Paths\\Win64", L"LibraryPath", L"Win64"},
    {L"\\C++\\Paths\\Win64x", L"IncludePath", L"Win64x"},
    {L"\\C++\\Paths\\Win64x", L"LibraryPath", L"Win64x"},
};

// The package keys below the version's key, and what uses each: the package window has one
// button per key, the BPLs backup writes the keys of BackupPackageKeys.
inline constexpr const wchar_t* KnownIdePackages = L"\\Known IDE Packages";        // window (with groups), backup
inline constexpr const wchar_t* KnownIdePackagesX64 = L"\\Known IDE Packages x64";  // window (with groups), backup
inline constexpr const wchar_t* KnownPackages = L"\\Known Packages";                // window, backup
inline constexpr const wchar_t* KnownPackagesX64 = L"\\Known Packages x64";         // window, backup
inline constexpr const wchar_t* DisabledPackages = L"\\Disabled Packages";          // window, backup
inline constexpr const wchar_t* DisabledPackagesX64 = L"\\Disabled Packages x64";   // window only

// The groups below the two Known IDE Packages keys that the package window lists after the
// key's own packages, in this order.
inline constexpr const wchar_t* PackageGroups[] = {L"CBuilder", L"Delphi"};

// The keys of BPLs.reg, each written with all keys below it, in this order.
// "Disabled Packages x64" is not among them: BPLs.reg keeps the five keys it has always held.
inline constexpr const wchar_t* BackupPackageKeys[] = {
    DisabledPackages, KnownIdePackages, KnownIdePackagesX64, KnownPackages, KnownPackagesX64,
};

}  // namespace IdeKeys
