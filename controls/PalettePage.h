#pragma once
// The design-time palette page that every control of the set is registered on.
inline constexpr const wchar_t* KestrunePalettePage = L"kestrune fmx";
