/*
 * Fetches an RCDATA resource, turns either kind of load failure into an ELayoutError carrying the
 * system error, and decodes the bytes from UTF-8.
 */
#include "fmx/layout/LayoutResource.h"

#include <string_view>

#include "fmx/layout/LayoutText.h"
#include "rtl/Resources.h"
#include "rtl/SystemError.h"

String LoadLayoutResourceText(const String& resourceName) {
    const TResourceBytes resource = LoadRcDataResource(resourceName);
    if (resource.Failure == TResourceBytes::TFailure::NotFound) {
        RaiseSystemError<ELayoutError>(resource.Error, L"Layout resource %s not found (FindResourceW failed: %s)",
                                       {resourceName});
    }
    if (resource.Failure == TResourceBytes::TFailure::NotLoaded) {
        RaiseSystemError<ELayoutError>(resource.Error,
                                       L"Layout resource %s cannot be loaded (LoadResource failed: %s)", {resourceName});
    }
    std::string_view text = resource.Bytes;
    // Left in, these three bytes would decode to U+FEFF ahead of the layout's first word.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return String::FromUtf8(text);
}
