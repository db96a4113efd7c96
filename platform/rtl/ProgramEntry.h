#pragma once
// The entry point of a Windows GUI program, declared as windows.h declares it (a C name, which
// the C run-time's start-up calls), so that the program can define it without windows.h. The
// instances are HINSTANCEs; the command line is the ANSI one.
struct HINSTANCE__;

extern "C" int __stdcall WinMain(HINSTANCE__* instance, HINSTANCE__* previousInstance, char* commandLine,
                                 int showCommand);
