#pragma once
// stVariable: one IDE variable of a TBdsEnvironment, its name as loaded (without "$(" and ")")
// and its value, which may be empty.
#include "rtl/String.h"

struct stVariable {
    String VariableName;
    String VariableValue;
};
