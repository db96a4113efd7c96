#pragma once
// The item record of TLwTwoStringList: two strings, copied in.
#include "rtl/String.h"

struct stStringPair {
    stStringPair(String first, String second) : First(std::move(first)), Second(std::move(second)) {}

    String First;
    String Second;
};
