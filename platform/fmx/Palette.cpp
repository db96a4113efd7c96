/*
 * Keeps a process-wide list of palette pages, each with its class pointers in order of
 * registration. Registering extends an existing page or appends a new one, and the queries return
 * copies.
 */
#include "fmx/Palette.h"

#include <algorithm>

#include "rtl/Compare.h"

namespace {

struct TPalettePage {
    String Name;
    std::vector<const TClassInfo*> Classes;
};

std::vector<TPalettePage>& Pages() {
    // Built on first use, so registration may run during static initialisation.
    static std::vector<TPalettePage> pages;
    return pages;
}

// The pointer holds until a page is added.
TPalettePage* FindPage(const String& name) {
    for (TPalettePage& page : Pages()) {
        if (CompareText(page.Name, name) == 0) return &page;
    }
    return nullptr;
}

}  // namespace

void RegisterComponents(const String& page, std::initializer_list<const TClassInfo*> classes) {
    TPalettePage* target = FindPage(page);
    if (!target) {
        Pages().push_back({page, {}});
        // Taken after push_back, which may move the pages.
        target = &Pages().back();
    }
    for (const TClassInfo* info : classes) {
        if (!info) continue;
        RegisterClass(*info);
        // Registering a class twice on a page lists it once.
        if (std::find(target->Classes.begin(), target->Classes.end(), info) == target->Classes.end()) {
            target->Classes.push_back(info);
        }
    }
}

std::vector<String> PalettePages() {
    std::vector<String> names;
    for (const TPalettePage& page : Pages()) names.push_back(page.Name);
    return names;
}

std::vector<const TClassInfo*> PaletteClasses(const String& page) {
    const TPalettePage* found = FindPage(page);
    return found ? found->Classes : std::vector<const TClassInfo*>();
}
