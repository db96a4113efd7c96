#!/usr/bin/env python3
"""Corvanta.exe end to end: a row's "[...]" list editor and its add dialog. Two folders
added through the add dialog reach the registry once both windows are saved; Esc leaves
both windows without writing anything; a row of 100,000 characters opens, is changed and
saved without a pause (the times are printed).

    python3 test_list_editor.py --exe Corvanta.exe --winlist e2e_winlist.exe --shots DIR
"""

import sys
import time
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
import corvanta_e2e as e2e  # noqa: E402
import corvanta_windows as cw  # noqa: E402
from corvanta_windows import ADD_TITLE, CPP_WIN64, DELPHI_WIN32, open_main_window  # noqa: E402

EDITOR_CPP_LIBRARY_WIN64 = "C++ Library path Win64:"
EDITOR_DELPHI_WIN32 = "Delphi Search path Win32:"
EDITOR_CLIENT = cw.layout(cw.EDITOR_LAYOUT).client_size
ADD_CLIENT = cw.layout(cw.ADD_LAYOUT).client_size
FIRST_ITEM_Y = 10  # inside the list box, on its first item
# A page of the list holds about 26 items.
PAGES_TO_THE_MIDDLE = 58
# The editor's buttons that the tests click, all with a text of the layout.
EDITOR_BUTTONS = ("btnAdd", "btnCheckAll", "btnTogle", "btnLast", "btnSave")

SEEDED = ["C:\\Seed\\lib", "D:\\Seed Two\\lib"]
ADDED = ["E:\\Added\\One", "F:\\Added Two"]


class ListEditorTest(unittest.TestCase):
    def wait_editor(self, s: e2e.Session, title: str, timeout: float = 30) -> cw.LaidOutWindow:
        editor = s.wait_window(title, timeout, active=True)
        self.assertEqual((editor.client_width, editor.client_height), EDITOR_CLIENT)
        return cw.LaidOutWindow(s, editor, cw.EDITOR_LAYOUT)

    def test_folders_added_through_the_add_dialog_reach_the_registry(self):
        with e2e.Session("list_editor") as s:
            s.reg_add(CPP_WIN64, "LibraryPath", ";".join(SEEDED))
            program, main = open_main_window(s)
            main.click("btnExpandCppLibraryWin64")
            editor = self.wait_editor(s, EDITOR_CPP_LIBRARY_WIN64)
            self.assertEqual(editor.control_texts(*EDITOR_BUTTONS), editor.expected_texts(*EDITOR_BUTTONS))

            editor.click("btnAdd")
            dialog = s.wait_window(ADD_TITLE, 30, active=True)
            self.assertEqual((dialog.client_width, dialog.client_height), ADD_CLIENT)
            s.screenshot("add_dialog", dialog)
            # The memo has the focus from the start: the typing goes into it.
            s.type_text("\n".join(ADDED))
            s.screenshot("add_dialog_typed", dialog)
            s.key("alt+s")
            s.wait_window_gone(ADD_TITLE)
            s.screenshot("list_editor", editor.window)
            # Nothing is written while the editor is open.
            self.assertEqual(s.reg_query(CPP_WIN64, "LibraryPath"), ";".join(SEEDED))

            s.key("alt+s")
            s.wait_window_gone(EDITOR_CPP_LIBRARY_WIN64)
            expected = ";".join(SEEDED + ADDED)
            s.wait_until(lambda: s.reg_query(CPP_WIN64, "LibraryPath"), 20, "the saved row",
                         until=lambda value: value == expected)
            s.screenshot("main_window_after_editor", main.window)
            s.key("alt+F4")
            self.assertEqual(s.wait_exit(program, 30), 0)

    def test_escape_leaves_both_windows_without_writing(self):
        with e2e.Session("list_editor_escape") as s:
            s.reg_add(DELPHI_WIN32, "Search Path", "C:\\Seed;")
            program, main = open_main_window(s)
            main.click("btnExpandDelphiWin32")
            editor = self.wait_editor(s, EDITOR_DELPHI_WIN32)
            # Alt+A is "&Add"; the typed folder goes when the add dialog is left with Esc.
            s.key("alt+a")
            s.wait_window(ADD_TITLE, 30, active=True)
            s.type_text("D:\\Never")
            s.key("Escape")
            s.wait_window_gone(ADD_TITLE)
            # Alt+D is "&Delete": item 0 is current and selected, so it asks about one path.
            s.key("alt+d")
            box = s.wait_window("Delete", 30, active=True)
            s.screenshot("delete_question", box)
            s.key("alt+y")
            s.wait_window_gone("Delete")
            s.screenshot("list_editor_emptied", editor.window)
            s.key("Escape")
            s.wait_window_gone(EDITOR_DELPHI_WIN32)
            self.assertEqual(s.reg_query(DELPHI_WIN32, "Search Path"), "C:\\Seed;")
            s.key("alt+F4")
            self.assertEqual(s.wait_exit(program, 30), 0)

    def answered(self, s: e2e.Session) -> float:
        """The seconds until the editor has done everything asked of it so far: "&Delete"
        opens a box only once the input before it was handled; the box is answered "&No"
        (or "&Ok" when nothing is selected)."""
        started = time.monotonic()
        s.key("alt+d")
        box = s.wait_until(s.windows, 60, "a box of the editor's delete",
                           until=lambda seen: any(w.active and w.title in ("Delete", "Info") for w in seen))
        title = next(w.title for w in box if w.active and w.title in ("Delete", "Info"))
        elapsed = time.monotonic() - started
        s.key("alt+n" if title == "Delete" else "alt+o")
        s.wait_window_gone(title)
        return elapsed

    def test_a_row_of_a_hundred_thousand_characters(self):
        with e2e.Session("list_editor_long_row") as s:
            folders = [f"C:\\Components\\Package{i}\\lib" for i in range(4000)]
            row = ";".join(folders)[:100000]
            folders = row.split(";")
            s.reg_import(DELPHI_WIN32, "Search Path", row)
            program, main = open_main_window(s)
            times = {}

            started = time.monotonic()
            main.click("btnExpandDelphiWin32")
            editor = self.wait_editor(s, EDITOR_DELPHI_WIN32, 60)
            times["open"] = time.monotonic() - started
            s.screenshot("list_editor_long_row", editor.window)
            # What the check itself costs, with nothing left to do.
            times["check"] = self.answered(s)

            started = time.monotonic()
            editor.click("btnCheckAll")
            editor.click("btnTogle")
            times["select all + togle"] = time.monotonic() - started + self.answered(s)

            # Half the list: Page Down from the first item to about the middle, then
            # Shift+End selects from there to the end; "&Delete", "&Yes".
            editor.click("pListBox", y=FIRST_ITEM_Y)
            s.key(*["Next"] * PAGES_TO_THE_MIDDLE, delay_ms=30)
            s.key("shift+End")
            times["keys"] = self.answered(s)
            started = time.monotonic()
            s.key("alt+d")
            s.wait_window("Delete", 30, active=True)
            s.key("alt+y")
            s.wait_window_gone("Delete")
            times["delete"] = time.monotonic() - started + self.answered(s)
            s.screenshot("list_editor_long_row_half", editor.window)

            # The first item moves to the end: Home makes it current, then "&Last".
            editor.click("pListBox", y=FIRST_ITEM_Y)
            s.key("Home")
            started = time.monotonic()
            editor.click("btnLast")
            times["move"] = time.monotonic() - started + self.answered(s)

            started = time.monotonic()
            editor.click("btnSave")
            saved = s.wait_until(lambda: s.reg_query(DELPHI_WIN32, "Search Path"), 60, "the saved row",
                                 until=lambda value: value != row)
            times["save"] = time.monotonic() - started
            s.wait_window_gone(EDITOR_DELPHI_WIN32)

            kept = saved.split(";")
            half = len(folders) // 2
            self.assertTrue(half * 0.6 < len(kept) < half * 1.4, f"{len(kept)} of {len(folders)} folders kept")
            # The folders before the middle, in order, the first one moved to the end.
            self.assertEqual(kept, folders[1:len(kept)] + folders[:1])
            print(f"\n{len(folders)} folders ({len(row)} characters), {len(folders) - len(kept)} deleted: " +
                  ", ".join(f"{step} {seconds:.2f} s" for step, seconds in times.items()) +
                  " (each step's time includes one check, the save one registry read)", file=sys.stderr)
            for step, seconds in times.items():
                self.assertLess(seconds, 15, f"{step} took {seconds:.1f} s")
            s.key("alt+F4")
            self.assertEqual(s.wait_exit(program, 30), 0)

if __name__ == "__main__":
    e2e.run_tests()
