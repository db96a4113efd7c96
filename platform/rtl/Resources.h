#pragma once
// The executable's own RCDATA resources (windres: `TFORM1 RCDATA "Unit1.fmx"`). The bytes stay
// in the loaded image for as long as the program runs, so a view of them is safe to keep.
#include <string_view>

#include "String.h"

struct TResourceBytes {
    // Which call failed: FindResourceW (no such resource) or LoadResource; Error is its error code.
    enum class TFailure { None, NotFound, NotLoaded };
    TFailure Failure = TFailure::None;
    unsigned long Error = 0;
    std::string_view Bytes;
};

TResourceBytes LoadRcDataResource(const String& name);
