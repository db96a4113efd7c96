// The scope guards: when the action runs, and which error reaches the caller.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "rtl/ScopeExit.h"

namespace {

// Runs the body inside a scope guarded by an action that appends "A" (and raises "action" when
// told to); the log ends with the text of the error that left, if any.
std::string RunGuarded(bool release, bool bodyRaises, bool actionRaises) {
    std::string log;
    try {
        auto guard = ScopeExit([&] {
            log += "A";
            if (actionRaises) throw std::runtime_error("action");
        });
        if (release) guard.release();
        if (bodyRaises) throw std::runtime_error("body");
    } catch (const std::runtime_error& error) {
        log += std::string(" ") + error.what();
    }
    return log;
}

struct TUpdatable {
    std::string Log;
    void BeginUpdate() { Log += "B"; }
    void EndUpdate() {
        Log += "E";
        if (EndRaises) throw std::runtime_error("end");
    }
    bool EndRaises = false;
};

}  // namespace

TEST(ScopeExit, RunsItsActionOnEveryWayOutUnlessReleased) {
    struct TCase {
        const char* Name;
        bool Release, BodyRaises, ActionRaises;
        const char* Log;
    };
    const TCase cases[] = {
        {"normal exit", false, false, false, "A"},
        {"released", true, false, false, ""},
        {"released, body raises", true, true, false, " body"},
        {"body raises", false, true, false, "A body"},
        {"action raises on a normal exit", false, false, true, "A action"},
        {"both raise: the first error is kept", false, true, true, "A body"},
    };
    for (const TCase& c : cases) EXPECT_EQ(RunGuarded(c.Release, c.BodyRaises, c.ActionRaises), c.Log) << c.Name;
}

TEST(TUpdateScope, EndsTheUpdateOnEveryWayOut) {
    TUpdatable object;
    { const TUpdateScope update(object); }
    EXPECT_EQ(object.Log, "BE");

    object.Log.clear();
    EXPECT_THROW(
        {
            const TUpdateScope update(object);
            throw std::logic_error("body");
        },
        std::logic_error);
    EXPECT_EQ(object.Log, "BE");

    object.Log.clear();
    object.EndRaises = true;
    EXPECT_THROW({ const TUpdateScope update(object); }, std::runtime_error);
    EXPECT_THROW(
        {
            const TUpdateScope update(object);
            throw std::logic_error("body");
        },
        std::logic_error);
    EXPECT_EQ(object.Log, "BEBE");
}
