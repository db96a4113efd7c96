#!/usr/bin/env python3
"""Corvanta.exe end to end: "&Backup paths" and "Bac&kup paths BPLs" pressed by their
mnemonics, each completion message shown (and kept as a screenshot) and closed with Enter,
and both files read back as the registry editor's own export format.

    python3 test_backups.py --exe Corvanta.exe --winlist e2e_winlist.exe --shots DIR
"""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
import corvanta_e2e as e2e  # noqa: E402
from corvanta_windows import BOX_TITLE, DELPHI_WIN32, IDE, MAIN_TITLE, open_main_window  # noqa: E402

LONG_IDE = IDE.replace("HKCU\\", "HKEY_CURRENT_USER\\", 1).lower()
PACKAGES = IDE + r"\Known IDE Packages\Delphi"


def reg_file(path: Path) -> dict[str, dict[str, e2e.RegValue]]:
    data = path.read_bytes()
    if not data.startswith(b"\xff\xfe"):
        raise AssertionError(f"{path.name} does not open with the UTF-16LE byte-order mark")
    text = data[2:].decode("utf-16-le")
    if not text.startswith("Windows Registry Editor Version 5.00\r\n"):
        raise AssertionError(f"{path.name} lacks the header line")
    return e2e.parse_reg_export(text)


def press_and_close_message(s: e2e.Session, chord: str, shot: str) -> None:
    """Presses the main window's button by its mnemonic, keeps a screenshot of the completion
    message and closes it with Enter."""
    s.wait_window(MAIN_TITLE, 30, active=True)
    s.key(chord)
    box = s.wait_window(BOX_TITLE, 30, active=True)
    s.screenshot(shot, box)
    s.key("Return")
    s.wait_window_gone(BOX_TITLE, 30)


class BackupsTest(unittest.TestCase):
    def test_both_backups_write_their_files_and_say_so(self):
        with e2e.Session("backups") as s:
            s.reg_add(DELPHI_WIN32, "Search Path", "C:\\Pfad ä\\lib;D:\\x")
            s.reg_add(PACKAGES, "$(BDS)\\bin\\dcl.bpl", "%BDS%\\bin\\dcl.bpl", "REG_EXPAND_SZ")
            s.reg_add(PACKAGES, "", "default")
            program, _ = open_main_window(s)
            work = s.temp_dir / "work"

            press_and_close_message(s, "alt+b", "backup_paths_message")
            backup = reg_file(work / "Backup.reg")
            self.assertEqual(backup[LONG_IDE + r"\library\win32"],
                             {"Search Path": e2e.RegValue("REG_SZ", "C:\\Pfad ä\\lib;D:\\x")})

            press_and_close_message(s, "alt+k", "backup_bpls_message")
            bpls = reg_file(work / "BPLs.reg")
            self.assertEqual(bpls[LONG_IDE + r"\known ide packages\delphi"], {
                "": e2e.RegValue("REG_SZ", "default"),
                "$(BDS)\\bin\\dcl.bpl": e2e.RegValue("REG_EXPAND_SZ", "%BDS%\\bin\\dcl.bpl"),
            })
            self.assertEqual(bpls[LONG_IDE + r"\known ide packages"], {})
            self.assertEqual(sorted(p.name for p in work.iterdir() if p.suffix != ".ini"),
                             ["BPLs.reg", "Backup.reg"])

            s.wait_window(MAIN_TITLE, 30, active=True)
            s.key("alt+F4")
            self.assertEqual(s.wait_exit(program, 30), 0)


if __name__ == "__main__":
    e2e.run_tests()
