// The one path from a failed Win32 call to an exception: the message pattern with its arguments
// and then the system's text for the code, raised as the kind the caller names.
#include <windows.h>

#include <gtest/gtest.h>

#include "rtl/Compare.h"
#include "rtl/Exception.h"
#include "rtl/SystemError.h"

namespace {

// Instantiated per exception class, this yields a plain function pointer, so a table row can carry
// the expected class as data. The pointer form of dynamic_cast gives null on a mismatch instead of
// throwing, and a derived class passes as well.
template <class E>
bool IsA(const Exception& error) {
    return dynamic_cast<const E*>(&error) != nullptr;
}

}  // namespace

TEST(SystemError, SysErrorMessageIsTheSystemsTextOrTheNumber) {
    const String text = SysErrorMessage(ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_NE(text, String(L"Error 2"));
    // Positions count from one, so Length() addresses the last unit. System message texts usually
    // end in a line break, which would spoil a message that embeds them.
    EXPECT_NE(text.CharAt(text.Length()), L'\n') << "no trailing line break";
    // A code the system has no text for falls back to its decimal value: 0x0ABCDEF0 is 180150000.
    EXPECT_EQ(SysErrorMessage(0x0ABCDEF0), String(L"Error 180150000"));
}

TEST(SystemError, RaisesTheCallersKindWithThePatternThenTheSystemsText) {
    // The wording depends on the system's language, so the expected messages are put together from
    // these texts at run time.
    const String denied = SysErrorMessage(ERROR_ACCESS_DENIED);
    const String missing = SysErrorMessage(ERROR_FILE_NOT_FOUND);
    struct TCase {
        const char* Name;
        void (*Raise)();
        bool (*IsKind)(const Exception&);
        String Message;
    };
    // The system's text takes the placeholder after the caller's arguments: with two %s and one
    // argument it fills the second. When the arguments use up the placeholders, as with "a.ini",
    // it is left out without an error. Inserted arguments are not scanned again, so "100%s.txt"
    // keeps its %s.
    const TCase cases[] = {
        {"a call's failure",
         [] { RaiseSystemError(ERROR_ACCESS_DENIED, L"%s failed: %s", {L"CreateWindowExW (EDIT)"}); },
         IsA<EOSError>, L"CreateWindowExW (EDIT) failed: " + denied},
        {"a registry error",
         [] {
             RaiseSystemError<ERegistryException>(ERROR_ACCESS_DENIED, L"%s failed for key '%s': %s",
                                                  {L"RegEnumValueW", L"Software\\A"});
         },
         IsA<ERegistryException>, L"RegEnumValueW failed for key 'Software\\A': " + denied},
        {"an argument's own %s is kept",
         [] { RaiseSystemError<EFOpenError>(ERROR_FILE_NOT_FOUND, L"Cannot open file \"%s\". %s", {L"100%s.txt"}); },
         IsA<EFOpenError>, L"Cannot open file \"100%s.txt\". " + missing},
        {"no place left for the text",
         [] { RaiseSystemError<EIniFileException>(ERROR_ACCESS_DENIED, L"Unable to write to %s", {L"a.ini"}); },
         IsA<EIniFileException>, L"Unable to write to a.ini"},
        {"the text alone", [] { RaiseSystemError(ERROR_FILE_NOT_FOUND, L"CompareStringW failed: %s", {}); },
         IsA<EOSError>, L"CompareStringW failed: " + missing},
        {"a code without text", [] { RaiseSystemError<EWriteError>(0x0ABCDEF0, L"%s failed: %s", {L"X"}); },
         IsA<EWriteError>, L"X failed: Error 180150000"},
    };
    for (const TCase& c : cases) {
        try {
            c.Raise();
            ADD_FAILURE() << c.Name << ": nothing raised";
        } catch (const Exception& error) {
            // Catching the base class lets a wrong kind fail here under the row's name, and the
            // remaining rows still run.
            EXPECT_TRUE(c.IsKind(error)) << c.Name;
            EXPECT_EQ(error.Message(), c.Message) << c.Name;
        }
    }
}

TEST(SystemError, CheckSystemCallRaisesOnlyForAFailedResult) {
    EXPECT_EQ(CheckSystemCall(42, L"%s", {}), 42);
    // The zero result below makes the check read the thread's last error, so no call that might
    // overwrite it may come between these two steps.
    SetLastError(ERROR_ACCESS_DENIED);
    try {
        CheckSystemCall<EInOutError>(0, L"Writing %s: %s", {L"x"});
        ADD_FAILURE() << "nothing raised";
    } catch (const EInOutError& error) {
        EXPECT_EQ(error.Message(), L"Writing x: " + SysErrorMessage(ERROR_ACCESS_DENIED));
    }
}

TEST(SystemError, TheLocaleComparisonNamesTheSystemsReason) {
    try {
        CompareStringLocale(L"a", L"b", 0x80000000u);  // a flag CompareStringW refuses
        ADD_FAILURE() << "nothing raised";
    } catch (const EOSError& error) {
        const String prefix = L"CompareStringW failed: ";
        EXPECT_EQ(error.Message().Pos(prefix), 1) << error.Message();
        // The prefix has 23 units, so a bare "Error n" fallback would begin at position 24.
        EXPECT_NE(error.Message().Pos(L"Error "), prefix.Length() + 1) << "the system's text, not a bare number";
    }
}
