// The owning-handle template with a stand-in close function that records what it closed, and
// the file kind on a real file.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "TestFiles.h"
#include "rtl/UniqueHandle.h"

namespace {

// The close function is a template argument and cannot carry state of its own, so it records into
// this shared list. The order of entries matters, and each run has to start from an empty list.
std::vector<int> Closed;
void RecordClose(int handle) noexcept { Closed.push_back(handle); }
bool IsPositive(int handle) noexcept { return handle > 0; }
using TCounted = TUniqueHandle<int, &RecordClose, &IsPositive>;

}  // namespace

TEST(TUniqueHandle, ClosesEachValidHandleOnce) {
    struct TCase {
        const char* Name;
        // The steps keep their handles in local variables, so the destructors have run by the time
        // the record is compared.
        std::function<void()> Steps;
        std::vector<int> Closed;
    };
    const TCase cases[] = {
        {"destructor closes", [] { TCounted handle(3); }, {3}},
        {"reset closes the old, holds the new", [] { TCounted handle(3); handle.reset(4); }, {3, 4}},
        {"release gives it up unclosed", [] { TCounted handle(3); EXPECT_EQ(handle.release(), 3); }, {}},
        {"move hands it over", [] { TCounted from(3); TCounted to(std::move(from)); }, {3}},
        {"move assignment closes the target's",
         [] {
             // Assignment closes the 4 that the target held. At the end the target closes 3, while
             // the emptied source adds nothing, which gives {4, 3} with no second 3.
             TCounted from(3);
             TCounted to(4);
             to = std::move(from);
             EXPECT_EQ(to.get(), 3);
         },
         {4, 3}},
        {"put closes before the call stores", [] { TCounted handle(3); *handle.put() = 5; }, {3, 5}},
        {"an invalid handle is never closed", [] { TCounted handle(-1); handle.reset(0); }, {}},
        {"an exception leaving closes",
         [] {
             try {
                 TCounted handle(3);
                 throw 1;
             } catch (int) {
             }
         },
         {3}},
    };
    for (const TCase& c : cases) {
        Closed.clear();
        c.Steps();
        EXPECT_EQ(Closed, c.Closed) << c.Name;
    }
}

TEST(TUniqueHandle, TestsValidityWithTheKindsOwnRule) {
    EXPECT_FALSE(TCounted(-1));
    EXPECT_TRUE(TCounted(1));
    // CreateFileW reports failure with INVALID_HANDLE_VALUE rather than null, so the file kind has
    // to reject that value as well as its own empty state.
    EXPECT_FALSE(TFileHandle(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(TFileHandle());
    EXPECT_FALSE(TRegistryKey());
}

TEST(TUniqueHandle, AFileIsClosedWhenItsHandleGoes) {
    // Declared first and therefore destroyed last, after the handles have let go of the file that
    // the folder's removal deletes.
    TempFolder folder;
    const String file = folder / L"locked.txt";
    // Share mode 0 refuses a further open while a handle is alive. OPEN_ALWAYS creates the file on
    // the first call and opens the existing one later, so one lambda serves the whole test.
    const auto openAlone = [&file] {
        return TFileHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                       nullptr));
    };
    {
        const TFileHandle first = openAlone();
        ASSERT_TRUE(first);
        EXPECT_FALSE(openAlone()) << "a second open without sharing fails while the first is open";
    }
    // This succeeds because the end of the block closed the first handle; had it leaked, sharing
    // mode 0 would refuse this open too.
    EXPECT_TRUE(openAlone());
}
