#pragma once
// The process's own environment variables.
#include "String.h"

// The variable's value; the empty text when it is not set.
String GetEnvVar(const String& name);
bool SetEnvVar(const String& name, const String& value);
// Removes the variable from the process's environment.
bool UnsetEnvVar(const String& name);
