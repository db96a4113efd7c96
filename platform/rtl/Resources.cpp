/*
 * Finds an RCDATA resource by name in the running executable and returns a view of its bytes
 * without copying, or the failed step with its error code.
 */
#include "Resources.h"

#include <windows.h>

TResourceBytes LoadRcDataResource(const String& name) {
    TResourceBytes result;
    HRSRC resource = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!resource) {
        result.Failure = TResourceBytes::TFailure::NotFound;
        // Taken right after the failed call, before another API call can overwrite it.
        result.Error = GetLastError();
        return result;
    }
    HGLOBAL loaded = LoadResource(nullptr, resource);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) {
        result.Failure = TResourceBytes::TFailure::NotLoaded;
        result.Error = GetLastError();
        return result;
    }
    result.Bytes = std::string_view(static_cast<const char*>(data), SizeofResource(nullptr, resource));
    return result;
}
