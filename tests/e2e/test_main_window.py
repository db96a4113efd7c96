#!/usr/bin/env python3
"""Corvanta.exe end to end: the main window as laid out, a start that shows the values and
leaves the registry as it was, folders added to the Win32 rows and written to the registry,
mnemonics that several buttons share, a row whose key cannot be made saying so (the texts
read as screen readers read them), "&Exit" writing the settings INI and ending with 0, the
text typed in a row kept when the menu's Exit or the close box ends the program, and the
failures that end the program with -1 (255 under Wine): a value that is not a string, a
settings folder that cannot be made, a settings INI that cannot be written.

    python3 test_main_window.py --exe Corvanta.exe --winlist e2e_winlist.exe --shots DIR
"""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
import corvanta_e2e as e2e  # noqa: E402
import corvanta_windows as cw  # noqa: E402
from corvanta_windows import CPP_WIN32, CPP_WIN64, CPP_WIN64X, DELPHI_WIN32, DELPHI_WIN64, MAIN_TITLE  # noqa: E402

LAYOUT_WIDTH, LAYOUT_HEIGHT = cw.layout(cw.MAIN_LAYOUT).client_size
CLIENT_SIZE = (LAYOUT_WIDTH, LAYOUT_HEIGHT + 20)  # made 20 taller at creation
ADDED = ["C:\\Added\\One", "D:\\Added Two"]
FAILED = 255  # the exit code -1 as Wine hands it to Linux


def long_key(key: str) -> str:
    """An HKCU key as a ".reg" file names it."""
    return "HKEY_CURRENT_USER" + key[len("HKCU"):]


def reg_hex(kind: int, text: str) -> str:
    """A value's data in a ".reg" file as bytes: hex(kind) and the text's UTF-16 code
    units, each NUL of the text included."""
    return f"hex({kind}):" + ",".join(f"{b:02x}" for b in text.encode("utf-16-le"))
# Controls that the tests click and that show a text of the layout.
CLICKED_CONTROLS = ("btnWin32", "btnAdd", "pBtnExit", "Button1", "btnBPLs", "btnExpandDelphiWin32",
                    "btnExpandCppLibraryWin64", "pLinkLabel")


def ini_text(path: Path) -> str:
    data = path.read_bytes()
    if data.startswith(b"\xff\xfe"):
        return data.decode("utf-16")
    return data.decode("utf-8-sig", "replace")


class MainWindowTest(unittest.TestCase):
    def start(self, s: e2e.Session, local_app_data: Path):
        return cw.start(s, local_app_data)

    def open_main_window(self, s: e2e.Session, local_app_data: Path):
        program, work = self.start(s, local_app_data)
        window = s.wait_window(MAIN_TITLE, 60, active=True)
        self.assertEqual((window.client_width, window.client_height), CLIENT_SIZE,
                         "the client area is the layout's size")
        return program, work, cw.LaidOutWindow(s, window, cw.MAIN_LAYOUT)

    def test_adds_folders_to_the_win32_rows_and_exits_with_zero(self):
        with e2e.Session("main_window") as s:
            s.reg_add(DELPHI_WIN32, "Search Path", "C:\\Seed\\D32")
            s.reg_add(DELPHI_WIN64, "Search Path", "C:\\Seed\\D64")
            s.reg_add(CPP_WIN32, "IncludePath", "$(BDSINCLUDE)\\seed", "REG_EXPAND_SZ")
            s.reg_add(CPP_WIN64X, "LibraryPath", "C:\\Seed\\lib64x")
            local = s.temp_dir / "local"
            local.mkdir()
            program, work, main = self.open_main_window(s, local)
            window = main.window
            s.screenshot("main_window", window)
            # The layout's places are where the running window has those controls.
            self.assertEqual(main.control_texts(*CLICKED_CONTROLS), main.expected_texts(*CLICKED_CONTROLS))

            # The start wrote the version INI, and no value: the expandable string is one still.
            self.assertIn("RadStudioVersion=37.0", ini_text(work / "Corvanta.ini"))
            self.assertEqual(s.reg_values(CPP_WIN32), {"IncludePath": e2e.RegValue("REG_EXPAND_SZ",
                                                                                   "$(BDSINCLUDE)\\seed")})

            main.click("pMemo")
            s.type_text("\n".join(ADDED))
            main.click("btnWin32")
            main.click("btnAdd")
            added = ";".join(ADDED)
            expected = {
                (DELPHI_WIN32, "Search Path"): "C:\\Seed\\D32;" + added,
                (CPP_WIN32, "IncludePath"): "$(BDSINCLUDE)\\seed;" + added,
                (CPP_WIN32, "LibraryPath"): added,
            }

            def win32_values():
                return {(key, name): s.reg_query(key, name) for key, name in expected}

            s.wait_until(win32_values, 20, "the three Win32 values", until=lambda seen: seen == expected)
            # Each row that the add changed is written whole, as a plain string.
            self.assertEqual({value.type for value in s.reg_values(CPP_WIN32).values()}, {"REG_SZ"})
            # The other platforms' rows were not ticked.
            self.assertEqual(s.reg_query(DELPHI_WIN64, "Search Path"), "C:\\Seed\\D64")
            self.assertEqual(s.reg_query(CPP_WIN64X, "LibraryPath"), "C:\\Seed\\lib64x")
            s.screenshot("after_add", window)

            main.click("pBtnExit")
            self.assertEqual(s.wait_exit(program, 30), 0)
            settings = ini_text(local / "Corvanta" / "Corvanta.ini")
            self.assertEqual([line for line in settings.splitlines() if line], ["[config]", "Paths=d:\\temp"])

    def test_a_start_ended_at_once_leaves_every_value_as_it_was(self):
        with e2e.Session("main_window_start_writes_nothing") as s:
            # An expandable string with a NUL inside (the export shows all its bytes): shown
            # and written back, it would become the plain string "C:\\a". An ordinary string,
            # and the shared Delphi Win64 value that two rows show.
            with_nul = reg_hex(2, "C:\\a\0C:\\b\0")
            shared = reg_hex(2, "$(BDSLIB)\\win64\0")
            seed = ("Windows Registry Editor Version 5.00\r\n\r\n"
                    f"[{long_key(CPP_WIN32)}]\r\n"
                    '"IncludePath"="C:\\\\Seed\\\\inc;D:\\\\x y"\r\n\r\n'
                    f"[{long_key(DELPHI_WIN32)}]\r\n"
                    f'"Search Path"={with_nul}\r\n\r\n'
                    f"[{long_key(DELPHI_WIN64)}]\r\n"
                    f'"Search Path"={shared}\r\n')
            local = s.temp_dir / "local"
            local.mkdir()
            for ending in ("close box", "Exit"):
                with self.subTest(ending):
                    s.reg_import_file(seed)
                    before = s.reg_export(cw.IDE)
                    # The export holds every byte (hex data goes on over indented lines).
                    self.assertIn(with_nul, before.replace("\\\r\n  ", ""))
                    program, _, main = self.open_main_window(s, local)
                    rows = [child.title for child in s.child_windows(main.window)]
                    for shown in ("C:\\a", "C:\\Seed\\inc;D:\\x y", "$(BDSLIB)\\win64"):
                        self.assertIn(shown, rows)
                    if ending == "Exit":
                        main.click("pBtnExit")
                    else:
                        s.key("alt+F4")
                    self.assertEqual(s.wait_exit(program, 30), 0)
                    self.assertEqual(s.reg_export(cw.IDE), before)

    def test_shared_mnemonics_move_the_focus_and_press_nothing(self):
        with e2e.Session("main_window_mnemonics") as s:
            local = s.temp_dir / "local"
            local.mkdir()
            program, _, main = self.open_main_window(s, local)
            main.click("pMemo")
            s.type_text("C:\\Keyed")
            # "&Clear" and "&Check all" share C: the first Alt+C goes to "&Clear" (after the
            # list in tab order), the second to "&Check all", and neither presses anything;
            # Space presses the focused "&Check all", Alt+A ("&Add", the only A) adds.
            s.key("alt+c", "alt+c", "space", "alt+a")
            rows = [(DELPHI_WIN32, "Search Path"), (DELPHI_WIN64, "Search Path"),
                    (CPP_WIN32, "IncludePath"), (CPP_WIN32, "LibraryPath"),
                    (CPP_WIN64, "IncludePath"), (CPP_WIN64, "LibraryPath"),
                    (CPP_WIN64X, "IncludePath"), (CPP_WIN64X, "LibraryPath")]
            s.wait_until(lambda: [s.reg_query(key, name) for key, name in rows], 20,
                         "the folder added to every row", until=lambda seen: seen == ["C:\\Keyed"] * len(rows))
            s.screenshot("after_mnemonics", main.window)
            main.click("pBtnExit")
            self.assertEqual(s.wait_exit(program, 30), 0)

    def test_a_row_whose_key_cannot_be_made_says_so_and_keeps_its_text(self):
        with e2e.Session("main_window_unwritable_row") as s:
            # A version longer than a key name may be (255 characters): no row's key can be
            # opened or created.
            version = "9" * 300
            work = s.temp_dir / "work"
            work.mkdir()
            (work / "Corvanta.ini").write_text(f"[config]\r\nRadStudioVersion={version}\r\n")
            local = s.temp_dir / "local"
            local.mkdir()
            program, _, main = self.open_main_window(s, local)
            # What the window draws itself reads through WM_GETTEXT, as a screen reader reads it.
            texts = [child.title for child in s.child_windows(main.window)]
            for text in ("Search path Win32:", "Search path  Win64x:", "Paths to add:", "Change in the INI file",
                         version):
                self.assertIn(text, texts)

            main.click("edtDelphiSearchPathWin32")
            s.type_text("C:\\Typed")
            s.key("Tab")  # leaving the row writes it
            box = s.wait_window(cw.BOX_TITLE, 30, active=True)
            s.screenshot("row_not_written", box)
            message = ('The registry value "Search Path" of HKEY_CURRENT_USER\\Software\\Embarcadero\\BDS\\'
                       f"{version}\\Library\\Win32 could not be written: ")
            shown = [child.title for child in s.child_windows(box) if child.title.startswith(message)]
            self.assertEqual(len(shown), 1, "the message names the key and the value")
            self.assertGreater(len(shown[0]), len(message), "and gives the system's reason")
            s.key("Return")
            s.wait_window_gone(cw.BOX_TITLE, 15)
            # One message for the one failed write; the row keeps its text.
            self.assertNotIn(cw.BOX_TITLE, [w.title for w in s.windows()])
            self.assertIn("C:\\Typed", [child.title for child in s.child_windows(main.window)])
            main.click("pBtnExit")
            self.assertEqual(s.wait_exit(program, 30), 0)

    def test_exit_from_the_menu_keeps_the_text_typed_in_a_long_row(self):
        with e2e.Session("main_window_menu_exit") as s:
            # Far longer than an edit control takes by default, and than a command line.
            long_value = ";".join(f"C:\\Components\\Package{i}\\lib" for i in range(4000))[:100000]
            s.reg_import(DELPHI_WIN64, "Search Path", long_value)
            local = s.temp_dir / "local"
            local.mkdir()
            program, _, main = self.open_main_window(s, local)
            main.click("edtDelphiSearchPathWin64")
            s.key("ctrl+End")
            s.type_text(";C:\\Typed")
            # Typing alone writes nothing: the row is written on Enter or when it is left.
            self.assertEqual(s.reg_query(DELPHI_WIN64, "Search Path"), long_value)
            s.key("alt+s")
            s.screenshot("software_menu")
            s.key("e")
            self.assertEqual(s.wait_exit(program, 30), 0)
            self.assertEqual(s.reg_query(DELPHI_WIN64, "Search Path"), long_value + ";C:\\Typed")
            self.assertIn("Paths=d:\\temp", ini_text(local / "Corvanta" / "Corvanta.ini"))

    def test_the_close_box_keeps_the_typed_text_and_leaves_the_settings_alone(self):
        with e2e.Session("main_window_close_box") as s:
            local = s.temp_dir / "local"
            local.mkdir()
            program, _, main = self.open_main_window(s, local)
            main.click("edtDelphiSearchPathWin64")
            s.type_text("C:\\Typed")
            s.key("alt+F4")
            self.assertEqual(s.wait_exit(program, 30), 0)
            self.assertEqual(s.reg_query(DELPHI_WIN64, "Search Path"), "C:\\Typed")
            self.assertTrue((local / "Corvanta").is_dir())
            self.assertFalse((local / "Corvanta" / "Corvanta.ini").exists())

    def test_a_value_that_is_not_a_string_is_shown_and_the_start_fails(self):
        with e2e.Session("main_window_not_a_string") as s:
            s.reg_add(DELPHI_WIN32, "Search Path", "C:\\Seed\\D32", "REG_EXPAND_SZ")
            s.reg_add(CPP_WIN32, "IncludePath", 7, "REG_DWORD")
            local = s.temp_dir / "local"
            local.mkdir()
            program, _ = self.start(s, local)
            box = s.wait_window(cw.BOX_TITLE, 60, active=True)
            s.screenshot("invalid_data_type", box)
            s.key("Return")
            self.assertEqual(s.wait_exit(program, 30), FAILED)
            self.assertNotIn(MAIN_TITLE, [w.title for w in s.windows(include_hidden=True)])
            # The row before the bad value was read, not written.
            self.assertEqual(s.reg_values(DELPHI_WIN32)["Search Path"],
                             e2e.RegValue("REG_EXPAND_SZ", "C:\\Seed\\D32"))

    def test_a_settings_folder_that_cannot_be_made_ends_the_start_with_minus_one(self):
        with e2e.Session("main_window_no_settings_folder") as s:
            missing = s.temp_dir / "missing" / "deeper"
            program, _ = self.start(s, missing)
            box = s.wait_window("Corvanta", 60, active=True)
            s.screenshot("folder_not_created", box)
            s.key("Return")
            self.assertEqual(s.wait_exit(program, 30), FAILED)
            self.assertFalse((missing / "Corvanta").exists())
            self.assertNotIn(MAIN_TITLE, [w.title for w in s.windows(include_hidden=True)])

    def test_a_settings_ini_that_cannot_be_written_ends_the_exit_with_minus_one(self):
        with e2e.Session("main_window_settings_unwritable") as s:
            local = s.temp_dir / "local"
            (local / "Corvanta" / "Corvanta.ini").mkdir(parents=True)  # a folder in the file's place
            program, _, main = self.open_main_window(s, local)
            main.click("pBtnExit")
            box = s.wait_window(cw.BOX_TITLE, 30, active=True)
            s.screenshot("settings_not_written", box)
            s.key("Return")
            self.assertEqual(s.wait_exit(program, 30), FAILED)


if __name__ == "__main__":
    e2e.run_tests()
