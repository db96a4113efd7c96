#!/usr/bin/env python3
"""Corvanta.exe end to end: Help > Help opens the help file beside the program in the
system's help viewer; "Abo&ut" and Help > About show the About box, all of its controls inside
its client area, which "&Close" ends.

    python3 test_help_about.py --exe Corvanta.exe --winlist e2e_winlist.exe --shots DIR
"""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
import corvanta_e2e as e2e  # noqa: E402
from corvanta_windows import ABOUT_TITLE, open_main_window  # noqa: E402

HELP_TITLE = "Corvanta Help"  # the title of the help project
ABOUT_SIZE = (400, 250)  # the window, frame included


class HelpAboutTest(unittest.TestCase):
    def test_help_opens_the_help_file_beside_the_program(self):
        self.assertTrue((Path(e2e.options.exe).parent / "Corvanta.chm").is_file(),
                        "the build puts the help file beside the program")
        with e2e.Session("help_viewer") as s:
            program, window = open_main_window(s)
            s.key("alt+h")
            s.key("h")
            viewer = s.wait_window(HELP_TITLE, 60)
            s.screenshot("help_viewer", viewer)
            self.assertTrue(program.running(), "the main window stays")

    def test_the_about_box_from_the_button_and_from_the_menu(self):
        with e2e.Session("about_box") as s:
            program, window = open_main_window(s)
            window.click("Button1")
            about = s.wait_window(ABOUT_TITLE, 30, active=True)
            self.assertEqual((about.width, about.height), ABOUT_SIZE)
            s.screenshot("about_box", about)
            # Every control, the links fitted to their texts too, lies inside the client area.
            controls = s.child_windows(about)
            self.assertIn("https://kestrune.example/corvanta", [c.title for c in controls])
            for control in controls:
                with self.subTest(control.title or control.class_name):
                    self.assertLessEqual(control.x + control.width, about.client_x + about.client_width)
                    self.assertLessEqual(control.y + control.height, about.client_y + about.client_height)
            s.key("alt+c")
            s.wait_window_gone(ABOUT_TITLE, 30)

            s.key("alt+h")
            s.key("a")
            about = s.wait_window(ABOUT_TITLE, 30, active=True)
            s.screenshot("about_box_from_menu", about)
            s.key("Escape")  # as the close box
            s.wait_window_gone(ABOUT_TITLE, 30)
            self.assertTrue(program.running())


if __name__ == "__main__":
    e2e.run_tests()
