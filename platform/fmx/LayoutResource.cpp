/*
 * Finds an RT_RCDATA resource in the running executable by name and decodes its bytes as UTF-8. A
 * missing or unloadable resource ends in ELayoutError carrying the system error.
 */
#include "fmx/LayoutResource.h"

#include <windows.h>

#include <string_view>

#include "fmx/LayoutText.h"
#include "rtl/SystemError.h"

String LoadLayoutResourceText(const String& resourceName) {
    HRSRC resource = FindResourceW(nullptr, resourceName.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!resource) {
        RaiseSystemError<ELayoutError>(
            LastSystemError(), L"Layout resource %s not found (FindResourceW failed: %s)", {resourceName});
    }
    HGLOBAL loaded = LoadResource(nullptr, resource);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) {
        RaiseSystemError<ELayoutError>(
            LastSystemError(), L"Layout resource %s cannot be loaded (LoadResource failed: %s)", {resourceName});
    }
    // Resource data has no terminator, so its length comes from SizeofResource.
    std::string_view text(static_cast<const char*>(data), SizeofResource(nullptr, resource));
    // Drops the three-byte UTF-8 mark so it does not become a character.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return String::FromUtf8(text);
}
