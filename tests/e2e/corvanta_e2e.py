"""End-to-end harness: runs Windows programs under Wine on a private X server, drives
them with real X input (xdotool), reads and seeds the registry of the session's own
Wine prefix, and keeps screenshots for a person to look at.

    import corvanta_e2e as e2e

    with e2e.Session("main_window") as s:
        program = s.start(e2e.options.exe, cwd=s.temp_dir)
        window = s.wait_window("Corvanta v1.0", active=True)
        s.click(window, 40, 20)
        s.type_text("C:\\Lib")
        s.key("alt+e")
        s.screenshot("after_add", window)
        assert s.reg_query(r"HKCU\\Software\\X", "Search Path") == "C:\\Lib"
        assert s.wait_exit(program) == 0

How a session looks like Windows: Xvfb has no window manager, and Wine by default
leaves captions and borders to one, so nobody would draw them. The session runs
everything in Wine's virtual desktop (HKCU\\Software\\Wine\\Explorer "Desktop"): one X
window covering the screen, inside which Wine itself draws the frames and stacks,
activates and focuses its windows as Windows does, modal dialogs and message boxes
included. Unmanaged top-level windows (X11 Driver "Managed"="N") draw the same frames
and take real input too, but each window is then an X window of its own whose
stacking and focus go through X11; the virtual desktop keeps all of that inside Wine
and shows a desktop instead of a black screen behind the windows. Wine's own fonts
(Tahoma, and Marlett for the caption buttons and check marks) are copied into the
prefix, because the prefixes this Wine boots have an empty C:\\windows\\Fonts.

Only printable ASCII (plus "\\n" and "\\t") is typed: xdotool types it through the
keyboard map that Wine read at start-up; other characters would need a remapped key
that Wine never sees.

The harness lives in the package e2e_harness beside this file, one module per job:
session (X server, Wine prefix and desktop, input, screenshots), regfile (the .reg
export reader), processes (programs, waiting, reaping), reaper (the process that
cleans up after a harness that was killed) and layout (the .fmx reader that places
controls). What the tests know of Corvanta.exe itself (titles, registry keys, where its
layouts lie) is in corvanta_windows.py.
"""

from e2e_harness.errors import HarnessError  # noqa: F401
from e2e_harness.processes import Program, process_alive  # noqa: F401
from e2e_harness.reaper import processes_using_prefix  # noqa: F401
from e2e_harness.regfile import RegValue, parse_reg_export  # noqa: F401
from e2e_harness.session import Session, Window, options, run_tests  # noqa: F401
