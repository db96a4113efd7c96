#pragma once
// The design-time component palette: RegisterComponents puts classes on a named page (and
// makes them known to layouts); the palette lists its pages and each page's classes in the
// order they were registered.
#include <initializer_list>
#include <vector>

#include "fmx/TClassInfo.h"

void RegisterComponents(const String& page, std::initializer_list<const TClassInfo*> classes);
std::vector<String> PalettePages();
std::vector<const TClassInfo*> PaletteClasses(const String& page);
