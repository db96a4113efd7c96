#!/usr/bin/env python3
"""Benchmarks of Corvanta.exe under Wine and Xvfb, run by hand (the build's
bench_presentation target), not by the tests:

- start-up: from the start call inside Wine until the main window is visible, for
  Corvanta.exe with empty rows, Corvanta.exe with nine 100,000-character rows, and
  bench_rawmain.exe (the same 55 controls, menu bar and manifest made directly with
  CreateWindowExW: the native floor), started in turn; the median of --runs starts after
  one warm-up round, all in one Wine prefix;
- the add command: ten folders typed into "Paths to add:", "&Check all", then "&Add",
  each timed from the button press until the program answers again, on short rows and
  on nine rows of 100,000 characters: the medians of --add-runs sessions.

    python3 bench_presentation.py --exe Corvanta.exe --raw bench_rawmain.exe \\
        --timer e2e_timer.exe --winlist e2e_winlist.exe [--runs 5] [--add-runs 3]
"""

import argparse
import statistics
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
import corvanta_e2e as e2e  # noqa: E402
import corvanta_windows as cw  # noqa: E402
from corvanta_windows import IDE, MAIN_TITLE as TITLE  # noqa: E402

# The eight values of the nine rows (two rows share Library\Win64 "Search Path").
VALUES = [(IDE + r"\Library\Win32", "Search Path"), (IDE + r"\Library\Win64", "Search Path")] + [
    (IDE + rf"\C++\Paths\{platform}", name) for platform in ("Win32", "Win64", "Win64x")
    for name in ("IncludePath", "LibraryPath")]
FOLDERS = [f"D:\\Added\\Folder{i}" for i in range(10)]


def long_row(tag: int) -> str:
    return ";".join(f"C:\\Components\\Package{tag}x{i}\\lib" for i in range(4000))[:100000]


class Bench:
    def __init__(self, args: argparse.Namespace):
        self.args = args

    def timer(self, s: e2e.Session, work: Path, *arguments: str) -> float:
        # Under load Wine now and then fails to start a program at all: such a run is repeated.
        for _ in range(3):
            program = s.start(self.args.timer, arguments, cwd=work)
            code = s.wait_exit(program, 600)
            lines = program.output().strip().splitlines()
            if code == 0 and lines:
                return float(lines[-1])
        raise e2e.HarnessError(f"e2e_timer {' '.join(arguments)} failed: {program.output()}")

    def prepare(self, s: e2e.Session, rows: str) -> Path:
        local = s.temp_dir / "local"
        local.mkdir(exist_ok=True)
        s.reg_add(r"HKCU\Volatile Environment", "LOCALAPPDATA", s.windows_path(local))
        work = s.temp_dir / "work"
        work.mkdir(exist_ok=True)
        for index, (key, name) in enumerate(VALUES):
            if rows == "long":
                s.reg_import(key, name, long_row(index))
            elif rows == "short":
                s.reg_add(key, name, f"C:\\Short\\Row{index}")
        return work

    def start_up(self) -> dict[str, float]:
        # Turn about, so that the load of a shared machine falls on each alike.
        times: dict[str, list[float]] = {}
        with e2e.Session("bench_start") as s:
            work = self.prepare(s, "none")
            programs = (("raw Win32 rendition", self.args.raw, "Corvanta raw"),
                        ("Corvanta, empty rows", self.args.exe, TITLE))
            for run in range(self.args.runs + 1):
                for name, exe, title in programs:
                    ms = self.timer(s, work, "start", s.windows_path(exe), title)
                    if run > 0:  # the first round warms the prefix up
                        times.setdefault(name, []).append(ms)
            self.prepare(s, "long")
            long_rows = "Corvanta, nine 100,000-character rows"
            for run in range(self.args.runs + 1):
                for name, exe, title in (programs[0], (long_rows, self.args.exe, TITLE)):
                    ms = self.timer(s, work, "start", s.windows_path(exe), title)
                    if run > 0:
                        times.setdefault(name, []).append(ms)
        return {name: statistics.median(values) for name, values in times.items()}

    def add(self, rows: str) -> tuple[float, float]:
        with e2e.Session(f"bench_add_{rows}") as s:
            work = self.prepare(s, rows)
            program = s.start(self.args.exe, cwd=work)
            window = s.wait_window(TITLE, 60, active=True)
            cw.LaidOutWindow(s, window, cw.MAIN_LAYOUT).click("pMemo")
            s.type_text("\n".join(FOLDERS), delay_ms=10)
            # The button presses below are sent, not queued: the typing must have arrived.
            typed = "  ".join(FOLDERS)  # the lister shows each line break as two blanks
            s.wait_until(lambda: [child.title for child in s.child_windows(window)], 60, "the typed folders",
                         until=lambda titles: typed in titles)
            check = self.timer(s, work, "click", str(window.hwnd), "&Check all")
            add = self.timer(s, work, "click", str(window.hwnd), "&Add")
            key, name = VALUES[0]
            value = s.reg_query(key, name)
            if not (isinstance(value, str) and value.endswith(";".join(FOLDERS))):
                raise e2e.HarnessError(f"the add command did not write {key} [{name}]: ...{str(value)[-300:]}")
            s.screenshot("after_add", window)
            program.kill()
            return check, add


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", type=Path, required=True)
    parser.add_argument("--raw", type=Path, required=True)
    parser.add_argument("--timer", type=Path, required=True)
    parser.add_argument("--winlist", type=Path, required=True)
    parser.add_argument("--shots", type=Path, default=Path.cwd() / "e2e-shots")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--add-runs", type=int, default=3)
    parser.add_argument("--only", choices=("start", "add"))
    args = parser.parse_args()
    e2e.options.exe, e2e.options.winlist, e2e.options.shots = args.exe, args.winlist, args.shots
    bench = Bench(args)
    print(f"{args.exe.name}: {args.exe.stat().st_size / 1e6:.2f} MB")
    if args.only in (None, "start"):
        figures = bench.start_up()
        floor = figures["raw Win32 rendition"]
        for name, ms in figures.items():
            print(f"start-up  {name:40s} {ms:8.1f} ms  {ms / floor:5.2f}x the raw rendition")
    if args.only in (None, "add"):
        # Each add needs rows without the folders: one session per measurement, medians.
        shorts = [bench.add("short") for _ in range(args.add_runs)]
        longs = [bench.add("long") for _ in range(args.add_runs)]
        short = tuple(statistics.median(m[i] for m in shorts) for i in (0, 1))
        long = tuple(statistics.median(m[i] for m in longs) for i in (0, 1))
        for what, index in (("&Check all", 0), ("&Add", 1)):
            print(f"{what:10s} short rows {short[index]:8.1f} ms   100,000-character rows {long[index]:8.1f} ms"
                  f"   {long[index] / short[index]:5.2f}x")


if __name__ == "__main__":
    main()
