#pragma once
// TBdsEnvironment: the IDE variables of one IDE version and the expansion of "$(NAME)"
// references. Loaded from HKEY_CURRENT_USER\Software\Embarcadero\BDS\{version} ("RootDir" as
// "BDS"), then ten variables of the program's own process, then the values of the key's
// "Environment Variables", in that order. A name may occur more than once: every lookup takes
// the first entry of that exact (case-sensitive) name, also when its value is empty, so an
// unset process variable hides a registry value of the same name and "RootDir" wins over a
// "BDS" value.
//
// A reference is "$(" + letters only + ")": a name with a digit or "_" is left as it stands.
// Inserted values are not scanned again, but a later reference is replaced inside a value that
// an earlier one inserted.
#include <memory>

#include "app/ide/stVariable.h"
#include "lib/TLwList.h"
#include "lib/TLwStringList.h"
#include "lib/TLwTypedList.h"
#include "rtl/String.h"

class TBdsEnvironment {
public:
    explicit TBdsEnvironment(String radStudioVersion);
    ~TBdsEnvironment();
    TBdsEnvironment(const TBdsEnvironment&) = delete;
    TBdsEnvironment& operator=(const TBdsEnvironment&) = delete;

    // Appends the entries (nothing at all when the version's key does not open); always true.
    // A value that is not a string raises the registry's error, with the entries read before
    // it kept.
    bool LoadVariables();
    // The value of the variable that a whole token "$(NAME)" names; empty when unknown.
    String LookupVariable(String token) const;
    // The text with every known, non-empty reference replaced by its value.
    String ExpandVariables(String text) const;
    // "NAME:VALUE" per entry, in entry order.
    std::unique_ptr<TLwStringList> ToStringList() const;
    // Appends (name, value) unless that exact name is there. 0.
    int AddIfMissing(String name, String value);
    // The first entry of that name gets the value; nothing when there is none. 0.
    int SetValue(String name, String value);
    // Removes and frees the first entry of that name; nothing when there is none. 0.
    int Remove(String name);
    // Frees nothing; users call it just before deleting the table. 0.
    int Release() { return 0; }

    int Count() const { return FVariables->Count(); }
    const stVariable& Variable(int index) const { return *Variables().ItemByPos(index); }

private:
    // The index of the first entry of that exact name, -1 when none.
    int IndexOfName(const String& name) const;
    void Append(const String& name, const String& value);
    // The entries as the stVariable objects they are.
    TLwTypedList<stVariable> Variables() const { return TLwTypedList<stVariable>(*FVariables); }

    String FRadStudioVersion;
    std::unique_ptr<TLwList> FVariables;
};

// A new table for the version; the caller owns it.
std::unique_ptr<TBdsEnvironment> NewBdsEnvironment(String radStudioVersion);
