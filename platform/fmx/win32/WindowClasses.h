#pragma once
// Registers the window classes of the presentation (forms, panels, texts, images) and removes
// them again.
class TWindowClasses {
public:
    TWindowClasses();
    ~TWindowClasses();
    TWindowClasses(const TWindowClasses&) = delete;
    TWindowClasses& operator=(const TWindowClasses&) = delete;
};
