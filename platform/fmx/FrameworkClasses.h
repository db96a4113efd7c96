#pragma once
// Makes sure every class of the framework is registered for layouts: a static library only
// links the object files that something refers to, and a class named only in a layout text
// would otherwise be missing. The layout loader calls it before it looks classes up.
void RegisterFrameworkClasses();
