#!/usr/bin/env python3
"""Corvanta.exe end to end: "&Backup paths" and "Bac&kup paths BPLs" pressed by their
mnemonics, each completion message shown (and kept as a screenshot) and closed with Enter,
and both files read back as the registry editor's own export format; and on a full disk and
in a folder that takes no new file, the error names the backup file and the previous file
stays byte for byte with no temporary file left.

    python3 test_backups.py --exe Corvanta.exe --winlist e2e_winlist.exe --shots DIR
"""

import contextlib
import subprocess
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


def press_and_read_error(s: e2e.Session, chord: str, shot: str) -> str:
    """Presses the main window's button by its mnemonic, expects the error display instead of
    the completion message, keeps a screenshot, closes it with Enter and returns its text."""
    s.wait_window(MAIN_TITLE, 30, active=True)
    s.key(chord)
    box = s.wait_window(BOX_TITLE, 30, active=True)
    s.screenshot(shot, box)
    text = "\n".join(w.title for w in s.child_windows(box) if w.title)
    s.key("Return")
    s.wait_window_gone(BOX_TITLE, 30)
    return text


@contextlib.contextmanager
def small_disk(folder: Path):
    """A 256 KiB tmpfs mounted on the folder (we run as root) while the block runs."""
    folder.mkdir(exist_ok=True)
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", str(folder)], check=True)
    try:
        yield folder
    finally:
        subprocess.run(["chattr", "-i", str(folder)], check=False)
        if subprocess.run(["umount", str(folder)], check=False).returncode != 0:
            subprocess.run(["umount", "-l", str(folder)], check=False)


def fill(folder: Path) -> Path:
    """Fills the folder's file system up with one file; that file."""
    filler = folder / "filler"
    with open(filler, "wb", buffering=0) as out:
        with contextlib.suppress(OSError):
            while True:
                out.write(b"\0" * 4096)
                out.flush()
    return filler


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

    def test_a_backup_that_cannot_be_written_names_its_file_and_keeps_the_old_one(self):
        with e2e.Session("backups_refused") as s:
            s.reg_add(DELPHI_WIN32, "Search Path", "C:\\Lib")
            s.reg_add(PACKAGES, "a.bpl", "A package")
            with small_disk(s.temp_dir / "work") as work:
                program, _ = open_main_window(s)
                previous = {"Backup.reg": b"previous paths", "BPLs.reg": b"previous packages"}
                for name, data in previous.items():
                    (work / name).write_bytes(data)
                windows_work = s.windows_path(work)

                filler = fill(work)
                full_disk = press_and_read_error(s, "alt+k", "backup_bpls_disk_full")
                self.assertIn(f'"{windows_work}\\BPLs.reg"', full_disk)
                self.assertNotIn(".tmp", full_disk)
                filler.unlink()

                subprocess.run(["chattr", "+i", str(work)], check=True)
                unwritable = press_and_read_error(s, "alt+b", "backup_paths_folder_unwritable")
                subprocess.run(["chattr", "-i", str(work)], check=True)
                self.assertIn(f'Cannot create file "{windows_work}\\Backup.reg"', unwritable)
                self.assertNotIn(".tmp", unwritable)

                for name, data in previous.items():
                    self.assertEqual((work / name).read_bytes(), data, name)
                self.assertEqual(sorted(p.name for p in work.iterdir() if p.suffix != ".ini"),
                                 ["BPLs.reg", "Backup.reg"])

                s.wait_window(MAIN_TITLE, 30, active=True)
                s.key("alt+F4")
                self.assertEqual(s.wait_exit(program, 30), 0)


if __name__ == "__main__":
    e2e.run_tests()
