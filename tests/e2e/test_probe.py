#!/usr/bin/env python3
"""Proves the end-to-end harness on the probe window: real typing, clicks, double
clicks, keys and chords arrive in order; the exit code, the working folder and the
environment come through; registry values are seeded and read exactly; screenshots
are kept; and everything started is stopped, also when a test fails.

    python3 test_probe.py --exe probe.exe --winlist e2e_winlist.exe --shots DIR
"""

import contextlib
import io
import json
import signal
import struct
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
import corvanta_e2e as e2e  # noqa: E402

TITLE = "Corvanta e2e probe"
# Client coordinates inside the probe's controls (layout constants in ProbeWindow.cpp).
EDIT = (100, 28)
CHECK = (30, 68)
GO = (64, 110)
TYPED = "C:\\Lib;D:\\x y"
KEY = r"HKCU\Software\Corvanta\E2E"


def edit_lines(text: str) -> list[str]:
    """The log of typing text key by key: the edit's whole text after each key."""
    return [f"edit {text[:n]}" for n in range(1, len(text) + 1)]


def log_lines(log: Path) -> list[str]:
    return log.read_text(encoding="utf-8").splitlines() if log.exists() else []


class ProbeTest(unittest.TestCase):
    def test_input_reaches_the_probe_in_order(self):
        with e2e.Session("probe") as s:
            log = s.temp_dir / "probe.log"
            folder = s.temp_dir / "work folder"
            folder.mkdir()
            program = s.start(e2e.options.exe, [s.windows_path(log)], cwd=folder,
                              env={"CORVANTA_PROBE_ENV": "from the harness"})
            window = s.wait_window(TITLE, active=True)
            expected = [f"cwd {s.windows_path(folder)}", "env from the harness"]

            steps = [
                ("type into the edit", lambda: (s.click(window, *EDIT), s.type_text(TYPED)), edit_lines(TYPED)),
                ("BackSpace, a shift chord, BackSpace, retype",
                 lambda: (s.key("BackSpace", "shift+y", "BackSpace"), s.type_text("y")),
                 [f"edit {TYPED[:-1]}", f"edit {TYPED[:-1]}Y", f"edit {TYPED[:-1]}", f"edit {TYPED}"]),
                ("click the check box", lambda: s.click(window, *CHECK), ["check 1"]),
                ("double-click the check box", lambda: s.click(window, *CHECK, double=True), ["check 0", "check 1"]),
                ("screenshot", lambda: s.screenshot("probe", window), []),
                ("alt+t, the check box's mnemonic", lambda: s.key("alt+t"), ["check 0"]),
                ("click Go", lambda: s.click(window, *GO), ["go"]),
            ]
            for what, act, lines in steps:
                act()
                expected += lines
                s.wait_until(lambda: log_lines(log), 15, f"the log after '{what}'", until=lambda seen: seen == expected)

            self.assertEqual(s.wait_exit(program, 15), 7)
            self.assertEqual(log_lines(log), expected)
            png = (s.shots_dir / "probe.png").read_bytes()
            self.assertEqual(png[:8], b"\x89PNG\r\n\x1a\n")
            self.assertEqual(struct.unpack(">II", png[16:24]), (window.width, window.height))

            # Input that would not arrive as written fails loudly instead.
            with self.assertRaisesRegex(e2e.HarnessError, "unknown key name"):
                s.key("Retrun")
            with self.assertRaisesRegex(e2e.HarnessError, "printable ASCII only"):
                s.type_text("Grüße")

    def test_registry_values_are_seeded_and_read_exactly(self):
        cases = [  # value name, data, type
            ("", "the default value", "REG_SZ"),
            ("Count", 42, "REG_DWORD"),
            ("Empty", "", "REG_SZ"),
            ("Expand", "$(BDS)\\lib;%PATH%", "REG_EXPAND_SZ"),
            ("Search Path", "C:\\Lib;D:\\x y\\", "REG_SZ"),
            ("Unicode", "Grüße € \"quoted\"", "REG_SZ"),
        ]
        with e2e.Session("registry") as s:
            for name, data, kind in cases:
                s.reg_add(KEY, name, data, kind)
            self.assertEqual(s.reg_values(KEY), {name: e2e.RegValue(kind, data) for name, data, kind in cases})
            self.assertEqual(s.reg_query(KEY, "Search Path"), "C:\\Lib;D:\\x y\\")
            self.assertEqual(s.reg_query(KEY, "Count"), 42)
            self.assertIsNone(s.reg_query(KEY, "Missing"))
            self.assertIsNone(s.reg_query(KEY + r"\Missing", "Search Path"))
            self.assertIsNone(s.reg_values(KEY + r"\Missing"))

    def test_a_start_that_wine_gives_up_silently_is_repeated(self):
        with e2e.Session("probe_restart") as s:
            log = s.temp_dir / "probe.log"
            marker = s.temp_dir / "failed once"
            said = io.StringIO()
            with contextlib.redirect_stderr(said):
                program = s.start(e2e.options.exe, [s.windows_path(log), "--exit-1-once", s.windows_path(marker)])
                s.wait_window(TITLE, active=True)
            self.assertTrue(marker.is_file())
            self.assertEqual(program.tries, 2)
            self.assertTrue(program.running())
            self.assertIn("probe.exe (program 0) ended before any window came up (exit code 1 and no output); "
                          "starting it again, try 2 of 3", said.getvalue())
            self.assertEqual(log_lines(log)[:1], [f"cwd {s.windows_path(s.temp_dir)}"])
            program.kill()

            # A program that says why it fails keeps its failure.
            program = s.start(e2e.options.exe, [s.windows_path(log), "--exit-1-once-saying",
                                                s.windows_path(s.temp_dir / "said once")])
            with self.assertRaisesRegex(e2e.HarnessError, "probe.exe exited with code 1; its output ends with:\n"
                                                          "probe: failing this start on purpose"):
                s.wait_window("No such window", timeout=5)
            self.assertEqual(program.tries, 1)

    def test_leaving_by_an_error_stops_everything(self):
        with self.assertRaises(e2e.HarnessError) as caught:
            with e2e.Session("probe_failure") as s:
                s.start(e2e.options.exe, [s.windows_path(s.temp_dir / "probe.log")])
                s.wait_window(TITLE)
                pids, prefix = s.pids(), s.prefix
                s.wait_window("No such window", timeout=2)
        message = str(caught.exception)
        self.assertIn('no window titled "No such window" within 2 s', message)
        self.assertIn(f'"{TITLE}" (CorvantaE2eProbe, active)', message)
        self.assertEqual(sorted(pids), ["Xvfb", "program 0", "reaper", "wineserver"])
        for what, pid in pids.items():
            self.assertFalse(e2e.process_alive(pid), f"{what} ({pid}) still runs")
        self.assertEqual(e2e.processes_using_prefix(prefix), [])
        self.assertFalse(prefix.exists())
        self.assertTrue((s.shots_dir / "failure.png").is_file())

    def test_a_killed_harness_leaves_nothing_behind(self):
        # A harness killed outright (as ctest's timeout does) cannot clean up itself.
        with subprocess.Popen([sys.executable, "-c", HOLD_SESSION, str(Path(__file__).parent),
                               str(e2e.options.exe), str(e2e.options.winlist), str(e2e.options.shots)],
                              stdout=subprocess.PIPE) as holder:
            try:
                started = json.loads(holder.stdout.readline() or "{}")
            finally:
                holder.send_signal(signal.SIGKILL)
        pids = started.get("pids", {})
        self.assertEqual(sorted(pids), ["Xvfb", "program 0", "reaper", "wineserver"])
        prefix = Path(started["prefix"])

        def leftovers() -> list[str]:
            running = [f"{what} ({pid})" for what, pid in pids.items() if e2e.process_alive(pid)]
            running += [f"process {pid} of the prefix" for pid in e2e.processes_using_prefix(prefix)]
            return running + ([f"folder {prefix}"] if prefix.exists() else [])

        deadline = time.monotonic() + 20
        while leftovers() and time.monotonic() < deadline:
            time.sleep(0.2)
        self.assertEqual(leftovers(), [])


# Run by a separate Python that the test then kills: opens a session with the probe
# in it, reports its process ids and waits.
HOLD_SESSION = """
import json, sys, time
sys.dont_write_bytecode = True
here, exe, winlist, shots = sys.argv[1:5]
sys.path.insert(0, here)
import corvanta_e2e as e2e
with e2e.Session("probe_killed", winlist=winlist, shots_root=shots) as s:
    s.start(exe, [s.windows_path(s.temp_dir / "probe.log")])
    s.wait_window("Corvanta e2e probe")
    print(json.dumps({"prefix": str(s.prefix), "pids": s.pids()}), flush=True)
    time.sleep(300)
"""


class RegExportParserTest(unittest.TestCase):
    def test_values_of_each_kind(self):
        export = (
            "Windows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\A]\r\n"
            '@="def"\r\n'
            '"back\\\\slash\\"q"="C:\\\\Lib;\\"x\\""\r\n'
            '"Num"=dword:0000002a\r\n'
            '"Exp"=hex(2):25,00,50,00,41,00,54,00,48,00,25,00,3b,00,24,00,28,00,42,00,\\\r\n'
            "  44,00,53,00,29,00,00,00\r\n"
            '"Multi"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n'
            '"Bin"=hex:01,02,ff\r\n'
            '"Q"=hex(b):00,00,00,00,01,00,00,00\r\n'
            "\r\n[HKEY_CURRENT_USER\\Software\\A\\Sub]\r\n"
            '"Exp"="in the subkey"\r\n'
        )
        keys = e2e.parse_reg_export(export)
        self.assertEqual(keys["hkey_current_user\\software\\a"], {
            "": e2e.RegValue("REG_SZ", "def"),
            'back\\slash"q': e2e.RegValue("REG_SZ", 'C:\\Lib;"x"'),
            "Num": e2e.RegValue("REG_DWORD", 42),
            "Exp": e2e.RegValue("REG_EXPAND_SZ", "%PATH%;$(BDS)"),
            "Multi": e2e.RegValue("REG_MULTI_SZ", ["a", "b"]),
            "Bin": e2e.RegValue("REG_BINARY", b"\x01\x02\xff"),
            "Q": e2e.RegValue("REG_QWORD", 1 << 32),
        })
        self.assertEqual(keys["hkey_current_user\\software\\a\\sub"], {"Exp": e2e.RegValue("REG_SZ", "in the subkey")})


if __name__ == "__main__":
    e2e.run_tests()
