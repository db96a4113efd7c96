/*
 * Builds a table of named values and replaces "$(NAME)" references in texts with them.
 * LoadVariables fills the table through Append; lookups and edits by name go through IndexOfName,
 * so they agree on the first entry of a name. ExpandVariables collects the references of the
 * incoming text before it replaces the first one. The list holds plain pointers that the table
 * owns, so Remove and the destructor delete the entries themselves.
 */
#include "app/ide/TBdsEnvironment.h"

#include "app/ide/IdeKeys.h"
#include "rtl/Character.h"
#include "rtl/Environment.h"
#include "rtl/Registry.h"
#include "rtl/TStrings.h"

namespace {

const wchar_t* const ProcessVariables[] = {
    L"BCB",           L"BDSINCLUDE",     L"BDSBIN",
    L"BDSLIB",        L"BDSCOMMONDIR",   L"BDSPROJECTSDIR",
    L"BDSCatalogRepository", L"BDSCatalogRepositoryAllUsers", L"BDSPLATFORMSDKSDIR",
    L"BDSUSERDIR",
};

// Every occurrence of `from`, left to right and not overlapping, replaced by `to`.
String ReplaceAll(const String& text, const String& from, const String& to) {
    const std::wstring& source = text.str();
    std::wstring result;
    size_t start = 0;
    // `from` must not be empty, or start would never move on; the shortest token that
    // CollectTokens supplies is "$()".
    for (size_t found = source.find(from.str()); found != std::wstring::npos;
         found = source.find(from.str(), start)) {
        result.append(source, start, found - start);
        result += to.str();
        start = found + from.str().size();
    }
    result.append(source, start, std::wstring::npos);
    return String(std::move(result));
}

// The tokens "$(" + letters + ")" in the order in which they end in the text, duplicates kept.
// A candidate that fails resumes the scan right after its "$".
void CollectTokens(const String& text, TLwStringList& tokens) {
    const int length = text.Length();
    int position = 1;
    while (position <= length) {
        if (text.CharAt(position) != L'$') {
            ++position;
            continue;
        }
        const int start = position;
        int at = start + 1;
        if (at <= length && text.CharAt(at) == L'(') {
            ++at;
            while (at <= length && TCharHelper::IsLetter(text.CharAt(at))) ++at;
            if (at <= length && text.CharAt(at) == L')') {
                // "$()" is collected too, since zero letters pass the loop above; LookupVariable
                // turns it down by its length.
                tokens.Add(text.SubString(start, at - start + 1));
                position = at + 1;
                continue;
            }
        }
        // Only the "$" is passed over: in "$($(BDS)" the try at 1 fails, and the scan still finds
        // "$(BDS)" at 3.
        position = start + 1;
    }
}

}  // namespace

TBdsEnvironment::TBdsEnvironment(String radStudioVersion)
    : FRadStudioVersion(std::move(radStudioVersion)), FVariables(std::make_unique<TLwList>()) {}

TBdsEnvironment::~TBdsEnvironment() {
    for (int i = 0; i < FVariables->Count(); ++i) delete Variables().ItemByPos(i);
    FVariables->Clear();
}

std::unique_ptr<TBdsEnvironment> NewBdsEnvironment(String radStudioVersion) {
    return std::make_unique<TBdsEnvironment>(std::move(radStudioVersion));
}

void TBdsEnvironment::Append(const String& name, const String& value) {
    auto variable = std::make_unique<stVariable>(stVariable{name, value});
    // Until the list has taken the pointer, the unique_ptr frees the entry if Add throws.
    Variables().Add(variable.get());
    variable.release();
}

bool TBdsEnvironment::LoadVariables() {
    // Nothing is cleared first: a second call appends its entries behind the old ones, which
    // lookups still find first.
    TRegistry registry(RegistryReadAccess);
    registry.SetRootKey(RootKeyCurrentUser);
    const String versionKey = IdeKeys::VersionKey(FRadStudioVersion);
    if (!registry.OpenKey(versionKey, false)) return true;
    Append(L"BDS", registry.ReadString(L"RootDir"));
    registry.CloseKey();

    for (const wchar_t* name : ProcessVariables) Append(name, GetEnvVar(name));

    if (registry.OpenKey(versionKey + L"\\Environment Variables", false)) {
        TStringList names;
        registry.GetValueNames(names);
        for (int i = 0; i < names.Count(); ++i) Append(names.Get(i), registry.ReadString(names.Get(i)));
        registry.CloseKey();
    }
    return true;
}

int TBdsEnvironment::IndexOfName(const String& name) const {
    for (int i = 0; i < FVariables->Count(); ++i) {
        if (Variable(i).VariableName == name) return i;
    }
    return -1;
}

String TBdsEnvironment::LookupVariable(String token) const {
    const int length = token.Length();
    if (length < 4) return String();
    if (token.SubString(1, 2) != L"$(" || token.CharAt(length) != L')') return String();
    // Positions count from 1: "$(BDS)" has length 6, so 3 characters from position 3 give "BDS".
    const int index = IndexOfName(token.SubString(3, length - 3));
    return index < 0 ? String() : Variable(index).VariableValue;
}

String TBdsEnvironment::ExpandVariables(String text) const {
    if (text.IsEmpty()) return text;
    TLwStringList tokens;
    CollectTokens(text, tokens);
    // The token list is fixed by now, so the loop ends even when a value contains its own
    // reference. Order matters: with A = "$(B)\x" and B = "C:\y", the text "$(A);$(B)" becomes
    // "C:\y\x;C:\y", but "$(B);$(A)" becomes "C:\y;$(B)\x".
    for (int i = 0; i < tokens.Count(); ++i) {
        const String token = tokens.Get(i);
        const String value = LookupVariable(token);
        // An unknown name and an empty value look the same here; both leave the reference in the
        // text.
        if (!value.IsEmpty()) text = ReplaceAll(text, token, value);
    }
    return text;
}

std::unique_ptr<TLwStringList> TBdsEnvironment::ToStringList() const {
    auto list = std::make_unique<TLwStringList>();
    for (int i = 0; i < FVariables->Count(); ++i) list->Add(Variable(i).VariableName + L":" + Variable(i).VariableValue);
    return list;
}

int TBdsEnvironment::AddIfMissing(String name, String value) {
    // An entry with an empty value counts as present and stays empty.
    if (IndexOfName(name) < 0) Append(name, value);
    return 0;
}

int TBdsEnvironment::SetValue(String name, String value) {
    const int index = IndexOfName(name);
    if (index >= 0) Variables().ItemByPos(index)->VariableValue = std::move(value);
    return 0;
}

int TBdsEnvironment::Remove(String name) {
    const int index = IndexOfName(name);
    if (index < 0) return 0;
    // Until the slot is deleted too, it holds a freed pointer, so nothing may read the list in
    // between. A later entry of the same name becomes the one that lookups find.
    delete Variables().ItemByPos(index);
    FVariables->Delete(index);
    return 0;
}
