/*
 * Reads, sets and removes the process's environment variables through the Win32 calls; a read
 * starts with 256 characters and repeats with the size reported until the value fits.
 */
#include "Environment.h"

#include <windows.h>

String GetEnvVar(const String& name) {
    std::wstring value(256, L'\0');
    for (;;) {
        const DWORD length = GetEnvironmentVariableW(name.c_str(), value.data(), static_cast<DWORD>(value.size()));
        // A variable set to the empty text also gives 0, so it reads like one that is not set.
        if (length == 0) return String();
        if (length < value.size()) {
            value.resize(length);
            return String(std::move(value));
        }
        value.resize(length);  // too small: length is the size needed, null included
    }
}

bool SetEnvVar(const String& name, const String& value) {
    return SetEnvironmentVariableW(name.c_str(), value.c_str()) != FALSE;
}

bool UnsetEnvVar(const String& name) { return SetEnvironmentVariableW(name.c_str(), nullptr) != FALSE; }
