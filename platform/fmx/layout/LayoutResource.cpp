#include "fmx/layout/LayoutResource.h"

#include <string_view>

#include "fmx/layout/LayoutText.h"
#include "rtl/Resources.h"

String LoadLayoutResourceText(const String& resourceName) {
    const TResourceBytes resource = LoadRcDataResource(resourceName);
    if (resource.Failure != TResourceBytes::TFailure::None) {
        const String error = IntToStr(static_cast<long long>(resource.Error));
        if (resource.Failure == TResourceBytes::TFailure::NotFound) {
            throw ELayoutError(FormatText(L"Layout resource %s not found (FindResourceW failed with error %d)",
                                          {resourceName, error}));
        }
        throw ELayoutError(FormatText(L"Layout resource %s cannot be loaded (LoadResource failed with error %d)",
                                      {resourceName, error}));
    }
    std::string_view text = resource.Bytes;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return String::FromUtf8(text);
}
