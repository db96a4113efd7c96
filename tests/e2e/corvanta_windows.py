"""What the end-to-end tests know of Corvanta.exe in one place: its window titles, the IDE's
registry keys, and where each window's layout file lies; the places of the controls come
from those layouts (LaidOutWindow), so that a layout change moves the clicks with it."""

from __future__ import annotations

import functools
from pathlib import Path

import corvanta_e2e as e2e
from e2e_harness.layout import Layout

SOURCE_ROOT = Path(__file__).resolve().parents[2]
# The layout of each window, relative to the source root. A layout that moves changes here only.
LAYOUT_FILES = (
    "app/main_window/TForm1.fmx.in",
    "app/package_window/TForm2.fmx.in",
    "app/list_editor/TForm3.fmx",
    "app/list_editor/TForm4.fmx",
)
MAIN_LAYOUT = "TForm1.fmx.in"
PACKAGE_LAYOUT = "TForm2.fmx.in"
EDITOR_LAYOUT = "TForm3.fmx"
ADD_LAYOUT = "TForm4.fmx"

MAIN_TITLE = "Corvanta v1.0"
BOX_TITLE = "kestrune Corvanta"  # the main window's message boxes
PACKAGE_TITLE = "B&PLs"
ADD_TITLE = "Add"
ABOUT_TITLE = "About me"

IDE = r"HKCU\Software\Embarcadero\BDS\37.0"
DELPHI_WIN32 = IDE + r"\Library\Win32"
DELPHI_WIN64 = IDE + r"\Library\Win64"
CPP_WIN32 = IDE + r"\C++\Paths\Win32"
CPP_WIN64 = IDE + r"\C++\Paths\Win64"
CPP_WIN64X = IDE + r"\C++\Paths\Win64x"


@functools.cache
def layout(file_name: str) -> Layout:
    """The layout file of that name, from LAYOUT_FILES."""
    found = [SOURCE_ROOT / path for path in LAYOUT_FILES if Path(path).name == file_name]
    if len(found) != 1:
        raise e2e.HarnessError(f"{file_name} is {'listed twice' if found else 'not listed'} in LAYOUT_FILES")
    return Layout(found[0])


class LaidOutWindow:
    """A running window read through its layout: client points of its controls by name."""

    def __init__(self, session: e2e.Session, window: e2e.Window, file_name: str):
        self.session = session
        self.window = window
        self.layout = layout(file_name)
        # The presentation scales the layout's units by the window's DPI; the client width
        # follows the layout's at any DPI (the main window grows in height only).
        self.scale = window.client_width / self.layout.client_size[0]

    def point(self, name: str, x: float | None = None, y: float | None = None) -> tuple[int, int]:
        """The client point (x, y) inside the control, in layout units from its top-left
        corner; its middle where not given."""
        left, top, width, height = self.layout.rect(name)
        inside_x = width / 2 if x is None else x
        inside_y = height / 2 if y is None else y
        if not (0 <= inside_x < width and 0 <= inside_y < height):
            raise e2e.HarnessError(f"({inside_x}, {inside_y}) lies outside {name} ({width} x {height})")
        return round((left + inside_x) * self.scale), round((top + inside_y) * self.scale)

    def click(self, name: str, x: float | None = None, y: float | None = None, **options) -> None:
        self.session.click(self.window, *self.point(name, x, y), **options)

    def click_in(self, child: e2e.Window, x: int, y: int, **options) -> None:
        """Clicks at (x, y) from the top-left corner of one of the window's child windows as
        the running window has it (a control that the layout does not place)."""
        if not (0 <= x < child.width and 0 <= y < child.height):
            raise e2e.HarnessError(f"({x}, {y}) lies outside the {child.width}x{child.height} {child.class_name}")
        window = self.session.refresh(self.window)
        self.session.click(window, child.x - window.client_x + x, child.y - window.client_y + y, **options)

    def control_texts(self, *names: str) -> dict[str, str | None]:
        """For each control, the text of the native window under its middle point (the
        smallest child window there), None where there is none: what a click there reaches."""
        window = self.session.refresh(self.window)
        children = self.session.child_windows(window)
        found = {}
        for name in names:
            x, y = self.point(name)
            screen_x, screen_y = window.client_x + x, window.client_y + y
            under = [c for c in children if c.visible and c.x <= screen_x < c.x + c.width and
                     c.y <= screen_y < c.y + c.height]
            smallest = min(under, key=lambda c: c.width * c.height, default=None)
            found[name] = None if smallest is None else smallest.title
        return found

    def expected_texts(self, *names: str) -> dict[str, str | None]:
        """What control_texts should find for controls that show a text of their layout."""
        return {name: self.layout.caption(name) for name in names}


def start(s: e2e.Session, local_app_data: Path) -> tuple[e2e.Program, Path]:
    """Starts Corvanta.exe in the session's work folder with that LOCALAPPDATA; the program
    and the work folder."""
    # Wine sets LOCALAPPDATA in each process from the session's volatile environment,
    # over whatever the Unix environment says.
    s.reg_add(r"HKCU\Volatile Environment", "LOCALAPPDATA", s.windows_path(local_app_data))
    work = s.temp_dir / "work"
    work.mkdir(exist_ok=True)
    return s.start(e2e.options.exe, cwd=work), work


def open_main_window(s: e2e.Session) -> tuple[e2e.Program, LaidOutWindow]:
    """Starts Corvanta.exe with a settings folder of the session's own; the program and its
    main window once it is active."""
    local = s.temp_dir / "local"
    local.mkdir(exist_ok=True)
    program, _ = start(s, local)
    return program, LaidOutWindow(s, s.wait_window(MAIN_TITLE, 60, active=True), MAIN_LAYOUT)
