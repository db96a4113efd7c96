/*
 * Matches a name against a mask in two steps: ParseMask turns the mask into a list of parts, then
 * MatchesMask walks name and parts together, going back to the latest "*" on a mismatch. Unless
 * case matters, both texts are put in upper case first, so set ranges are folded too. The whole
 * mask is parsed before matching, so a bad one raises even when the name would already have
 * failed.
 */
#include "Masks.h"

#include <windows.h>

#include <vector>

#include "Exception.h"

namespace {

struct MaskPart {
    enum Kind { Literal, AnyOne, AnyRun, Set };
    explicit MaskPart(Kind kind, wchar_t character = 0) : PartKind(kind), Character(character) {}

    Kind PartKind;
    wchar_t Character;                                // for a literal
    std::vector<std::pair<wchar_t, wchar_t>> Ranges;  // for a set
    bool Negated = false;
};

std::wstring FoldedCase(const String& text) {
    std::wstring folded = text.str();
    if (!folded.empty()) CharUpperBuffW(folded.data(), static_cast<DWORD>(folded.size()));
    return folded;
}

std::vector<MaskPart> ParseMask(const std::wstring& mask, const String& original) {
    std::vector<MaskPart> parts;
    for (size_t i = 0; i < mask.size(); ++i) {
        const wchar_t c = mask[i];
        if (c == L'*') {
            // A run of "*" means the same as one, so only the first is kept.
            if (parts.empty() || parts.back().PartKind != MaskPart::AnyRun) parts.emplace_back(MaskPart::AnyRun);
        } else if (c == L'?') {
            parts.emplace_back(MaskPart::AnyOne);
        } else if (c == L'[') {
            MaskPart set(MaskPart::Set);
            size_t j = i + 1;
            if (j < mask.size() && mask[j] == L'!') {
                set.Negated = true;
                ++j;
            }
            while (j < mask.size() && mask[j] != L']') {
                // A "-" makes a range only with a character on both sides: [a-z] is one range,
                // while [a-] holds "a" and "-" as single characters.
                if (j + 2 < mask.size() && mask[j + 1] == L'-' && mask[j + 2] != L']') {
                    set.Ranges.emplace_back(mask[j], mask[j + 2]);
                    j += 3;
                } else {
                    set.Ranges.emplace_back(mask[j], mask[j]);
                    ++j;
                }
            }
            if (j >= mask.size()) {
                // Folding keeps the length, so i also fits the original mask shown in the message;
                // "ab[c" is reported at 3.
                throw EMaskException(
                    FormatText(L"'%s' is an invalid mask at (%d)", {original, IntToStr(static_cast<long long>(i) + 1)}));
            }
            parts.push_back(std::move(set));
            i = j;
        } else {
            parts.emplace_back(MaskPart::Literal, c);
        }
    }
    return parts;
}

bool MatchesOne(const MaskPart& part, wchar_t c) {
    switch (part.PartKind) {
        case MaskPart::Literal: return part.Character == c;
        case MaskPart::AnyOne: return true;
        case MaskPart::Set: {
            bool inSet = false;
            for (const auto& [first, last] : part.Ranges) inSet = inSet || (first <= c && c <= last);
            // An empty set follows from this too: [] matches no character and [!] matches every
            // one.
            return inSet != part.Negated;
        }
        case MaskPart::AnyRun: break;
    }
    return false;
}

}  // namespace

bool MatchesMask(const String& fileName, const String& mask, bool caseSensitive) {
    const std::wstring name = caseSensitive ? fileName.str() : FoldedCase(fileName);
    const std::vector<MaskPart> parts = ParseMask(caseSensitive ? mask.str() : FoldedCase(mask), mask);
    // Every part but "*" takes one character; after a mismatch the last "*" takes one more.
    size_t p = 0, n = 0;
    // Only the latest "*" is remembered; letting an earlier one take more could not match anything
    // that this one cannot.
    size_t starPart = std::wstring::npos, starName = 0;
    while (n < name.size()) {
        if (p < parts.size() && parts[p].PartKind == MaskPart::AnyRun) {
            // The "*" starts by taking nothing; n does not move.
            starPart = p++;
            starName = n;
        } else if (p < parts.size() && MatchesOne(parts[p], name[n])) {
            ++p;
            ++n;
        } else if (starPart != std::wstring::npos) {
            // With mask *ab and name aab, the first "a" matches but the second is not "b". The "*"
            // then takes one character, matching resumes at the second "a", and "ab" fits.
            p = starPart + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < parts.size() && parts[p].PartKind == MaskPart::AnyRun) ++p;
    // The name is used up, so anything left besides "*" is a failure: app matches app* but not
    // app?.
    return p == parts.size();
}
