#!/usr/bin/env python3
"""Drives the test form (testform.exe) from outside, as a user: types into its edit, ticks
its check box and a tree item's box (by mouse and by Space), clicks "&Go" and answers the
message box with Enter, and checks that the model's events arrive in that order; answers a
box without default button by keyboard; shows the form at 144 DPI. Keeps screenshots of the
form and of the boxes under the build folder.

    python3 test_testform.py --exe testform.exe --winlist e2e_winlist.exe --shots DIR
"""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import corvanta_e2e as e2e  # noqa: E402

TITLE = "Corvanta test form"
MESSAGE_TITLE = "Corvanta test"  # the application's title captions ShowMessage
# Client coordinates inside the controls (positions in TestForm.cpp, 96 DPI).
EDIT = (230, 20)
CHECK_TEXT = (450, 20)
GO = (508, 376)
QUESTION = (420, 376)
TYPED = "C:\\Lib;D:\\x y"


def session(name: str) -> e2e.Session:
    """A session whose screenshots go to <shots>/testform/<name>/."""
    shots = Path(e2e.options.shots) if e2e.options.shots else Path.cwd() / "e2e-shots"
    return e2e.Session(name, shots_root=shots / "testform")


def log_lines(log: Path) -> list[str]:
    return log.read_text(encoding="utf-8").splitlines() if log.exists() else []


class TestFormTest(unittest.TestCase):
    def test_a_box_without_default_button_answers_enter_with_the_focused_button(self):
        with session("question") as s:
            log = s.temp_dir / "testform.log"
            program = s.start(e2e.options.exe, [s.windows_path(log)])
            window = s.wait_window(TITLE, active=True)
            s.click(window, *QUESTION)
            box = s.wait_window("Question", active=True)
            self.assertEqual((box.width, box.height), (360, 132))
            s.screenshot("question", box)
            s.key("Escape")  # no cancel button: nothing happens
            s.key("Tab", "Tab", "Return")  # from "&No" to "&Yes" and back, then press it
            s.wait_until(lambda: log_lines(log), 15, "the answer", until=lambda seen: "question 7" in seen)
            s.wait_window_gone("Question")
            s.click(window, *QUESTION)
            s.wait_window("Question", active=True)
            s.key("alt+y")
            s.wait_until(lambda: log_lines(log), 15, "the second answer", until=lambda seen: "question 6" in seen)
            self.assertEqual([l for l in log_lines(log) if l.startswith("question")], ["question 7", "question 6"])
            s.key("alt+F4")
            self.assertEqual(s.wait_exit(program, 20), 0)

    def test_logical_units_scale_with_the_system_dpi(self):
        with session("dpi144") as s:
            s.reg_add(r"HKCU\Control Panel\Desktop", "LogPixels", 144, "REG_DWORD")
            program = s.start(e2e.options.exe, [s.windows_path(s.temp_dir / "testform.log")])
            window = s.wait_window(TITLE, active=True)
            self.assertEqual((window.client_width, window.client_height), (840, 600))
            s.screenshot("testform", window)
            s.key("alt+F4")
            self.assertEqual(s.wait_exit(program, 20), 0)

    def test_typing_ticking_and_clicking_reach_the_model_in_order(self):
        with session("events") as s:
            log = s.temp_dir / "testform.log"
            program = s.start(e2e.options.exe, [s.windows_path(log)])
            window = s.wait_window(TITLE, active=True)
            self.assertEqual((window.client_width, window.client_height), (560, 400))

            geometry = {}
            for line in s.wait_until(lambda: log_lines(log), 15, "the tree's geometry",
                                     until=lambda seen: sum(l.startswith("geometry ") for l in seen) == 2):
                name, box_x, box_y, text_x, text_y = line.split()[1:]
                geometry[name] = ((int(box_x), int(box_y)), (int(text_x), int(text_y)))
            expected = log_lines(log)
            s.screenshot("testform", window)

            steps = [
                ("type into the edit", lambda: (s.click(window, *EDIT), s.type_text(TYPED)),
                 [f"edit tracking {TYPED[:n]}" for n in range(1, len(TYPED) + 1)]),
                # The check box takes the focus: the edit's change is confirmed first.
                ("tick the check box", lambda: s.click(window, *CHECK_TEXT),
                 [f"edit change {TYPED}", "check change 1", "check click"]),
                ("click the box of first.bpl", lambda: s.click(window, *geometry["first.bpl"][0]),
                 ["tree check first.bpl 1"]),
                ("select second.bpl and press Space",
                 lambda: (s.click(window, *geometry["second.bpl"][1]), s.key("space")),
                 ["tree check second.bpl 1"]),
                ("Space again", lambda: s.key("space"), ["tree check second.bpl 0"]),
                ("screenshot", lambda: s.screenshot("testform_used", window), []),
                ("click Go", lambda: s.click(window, *GO), ["button click"]),
            ]
            for what, act, lines in steps:
                act()
                expected += lines
                s.wait_until(lambda: log_lines(log), 15, f"the log after '{what}'", until=lambda seen: seen == expected)

            box = s.wait_window(MESSAGE_TITLE, active=True)
            s.screenshot("message", box)
            s.key("Return")
            expected.append("message closed")
            self.assertEqual(s.wait_exit(program, 20), 0)
            self.assertEqual(log_lines(log), expected)


if __name__ == "__main__":
    e2e.run_tests()
