#pragma once
// The program's start, behind WinMain: the file names from the executable's name, the
// settings object, the application with its title and main window, and the message loop,
// all inside one exception guard. An exception that reaches the guard is shown by the
// application's exception display; anything that is not an Exception is shown as an
// Exception with an empty message.
// Returns 0 when the main window has closed, FailureExitCode when an exception reached the guard.
int CorvantaMain();
