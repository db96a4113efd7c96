/*
 * Fills message patterns, with one template serving both the braced list and the vector form.
 */
#include "Exception.h"

namespace {
template <class Arguments>
String FormatArguments(const String& pattern, const Arguments& arguments) {
    std::wstring result;
    const std::wstring& text = pattern.str();
    auto next = arguments.begin();
    for (size_t i = 0; i < text.size(); ++i) {
        // Once the arguments run out a placeholder stays as it is, and spare arguments are
        // dropped: "%s of %d" with the single argument "3" gives "3 of %d".
        if (text[i] == L'%' && i + 1 < text.size() && (text[i + 1] == L's' || text[i + 1] == L'd') &&
            next != arguments.end()) {
            result += next->str();
            ++next;
            ++i;
        } else {
            result += text[i];
        }
    }
    return String(std::move(result));
}
}  // namespace

String FormatText(const String& pattern, std::initializer_list<String> arguments) {
    return FormatArguments(pattern, arguments);
}

String FormatText(const String& pattern, const std::vector<String>& arguments) {
    return FormatArguments(pattern, arguments);
}
