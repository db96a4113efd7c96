#pragma once
// Test helper: records the library's shell calls instead of making them, answering each with
// the result given (above 32 is success); puts the shell back when it goes.
#include <cstdint>
#include <vector>

#include "lib/ShellRoutines.h"

class TShellCalls {
public:
    explicit TShellCalls(std::intptr_t result = 42) {
        SetShellExecuteHook([this, result](const TShellCall& call) {
            FCalls.push_back(call);
            return result;
        });
    }
    ~TShellCalls() { SetShellExecuteHook(nullptr); }
    TShellCalls(const TShellCalls&) = delete;
    TShellCalls& operator=(const TShellCalls&) = delete;

    const std::vector<TShellCall>& Calls() const { return FCalls; }

private:
    std::vector<TShellCall> FCalls;
};
