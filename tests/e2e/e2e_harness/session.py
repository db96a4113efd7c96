"""The session: a private Xvfb, a private Wine prefix with Wine's virtual desktop, and the
programs started in them, driven with xdotool; the options and entry point of a test script."""

from __future__ import annotations

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable, Sequence

from . import reaper
from .errors import HarnessError
from .processes import (WINE_START_FAILURE, Program, _die_with_parent, _poll, _read_line, _reap, _spawn, _text,
                        _wait_for_exit, _wine_could_not_start)
from .reaper import _signal_pid, processes_using_prefix
from .regfile import RegValue, _long_key, parse_reg_export

SCREEN = (1280, 1024, 24)
DESKTOP_NAME = "Default"
POLL_INTERVAL = 0.1
WINE_FONT_DIRS = ("/usr/share/wine/fonts", "/usr/local/share/wine/fonts", "/opt/wine-stable/share/wine/fonts")
TYPABLE = re.compile(r"[\x20-\x7e\n\t]*")
SHOT_NAME = re.compile(r"[A-Za-z0-9_.-]+")
START_TRIES = 3  # starts of a program that Wine failed to start (Session._restart_if_wine_failed)


# Command-line options of an end-to-end test program; run_tests() fills them in.
options = argparse.Namespace(
    exe=None,
    winlist=os.environ.get("CORVANTA_E2E_WINLIST"),
    shots=os.environ.get("CORVANTA_E2E_SHOTS"),
)


def run_tests(argv: Sequence[str] | None = None) -> None:
    """Entry point of a test script: reads the harness options, then runs unittest
    on the remaining arguments. SIGTERM (ctest's timeout) unwinds like an exception,
    so every open session still stops what it started."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--exe", type=Path, help="the Windows program under test")
    parser.add_argument("--winlist", type=Path, default=options.winlist, help="e2e_winlist.exe")
    parser.add_argument("--shots", type=Path, default=options.shots, help="folder for screenshots")
    known, rest = parser.parse_known_args(sys.argv[1:] if argv is None else argv)
    options.exe, options.winlist, options.shots = known.exe, known.winlist, known.shots
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(128 + signum))
    unittest.main(module="__main__", argv=[sys.argv[0], *rest])


@dataclass(frozen=True)
class Window:
    """A top-level window as it was when listed; coordinates are X screen pixels."""

    hwnd: int
    pid: int
    visible: bool
    active: bool
    class_name: str
    title: str
    x: int
    y: int
    width: int
    height: int
    client_x: int
    client_y: int
    client_width: int
    client_height: int

    def client_to_screen(self, x: int, y: int) -> tuple[int, int]:
        if not (0 <= x < self.client_width and 0 <= y < self.client_height):
            raise HarnessError(
                f'({x}, {y}) lies outside the {self.client_width}x{self.client_height} client area '
                f'of "{self.title}"'
            )
        return self.client_x + x, self.client_y + y


class Session:
    """One private X server, one private Wine prefix, and the programs started in them.
    Use it as a context manager: leaving the block stops everything it started, by
    process id, also when the block raises."""

    def __init__(
        self,
        name: str,
        *,
        shots_root: str | os.PathLike | None = None,
        winlist: str | os.PathLike | None = None,
        template: str | os.PathLike | None = None,
        screen: tuple[int, int, int] = SCREEN,
        keep: bool | None = None,
    ):
        if not SHOT_NAME.fullmatch(name):
            raise HarnessError(f'session name "{name}" must be a plain file name')
        self.name = name
        self.screen = screen
        shots_root = shots_root or options.shots or Path.cwd() / "e2e-shots"
        self.shots_dir = Path(shots_root).resolve() / name
        winlist = winlist or options.winlist
        if not winlist or not Path(winlist).is_file():
            raise HarnessError(f"e2e_winlist.exe not found ({winlist!r}): pass --winlist or set CORVANTA_E2E_WINLIST")
        self.winlist = Path(winlist).resolve()
        template = template if template is not None else os.environ.get("WINE_RUN_TEMPLATE", "")
        self.template = Path(template) if template and (Path(template) / "system.reg").is_file() else None
        self.keep = keep if keep is not None else os.environ.get("CORVANTA_E2E_KEEP") == "1"

        self.temp_dir: Path | None = None
        self.prefix: Path | None = None
        self.display: str | None = None
        self.env: dict[str, str] = {}
        self.programs: list[Program] = []
        self._reaper: subprocess.Popen | None = None
        self._xvfb: subprocess.Popen | None = None
        self._wineserver: subprocess.Popen | None = None
        self._logs: list = []
        self._desktop_origin = (0, 0)
        self._visible_hwnds: set[int] = set()  # as the latest window listing saw them

    # ----- life cycle -------------------------------------------------------------

    def __enter__(self) -> "Session":
        try:
            self.open()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, exc_type, exc, tb) -> None:
        if exc_type is not None and self._xvfb is not None and self._xvfb.poll() is None:
            try:
                self.screenshot("failure")
            except Exception as shot_error:  # the original failure matters more
                print(f"e2e: no failure screenshot: {shot_error}", file=sys.stderr)
        self.close()

    def open(self) -> None:
        self.temp_dir = Path(tempfile.mkdtemp(prefix=f"corvanta-e2e-{self.name}-"))
        self.prefix = self.temp_dir / "prefix"
        self._start_reaper()
        for old in self.shots_dir.glob("*.png"):  # shots of an earlier run
            old.unlink()
        self._start_xvfb()
        self.env = self._wine_environment()
        self._make_prefix()
        self._configure_prefix()
        self._start_wineserver()
        self._start_desktop()

    def close(self) -> None:
        """Stops the programs, the prefix's wineserver and Xvfb, each by its process id,
        and removes the prefix. Never raises (it runs while a failure unwinds); what it
        could not do is printed, and then left to the reaper. Safe to call again."""
        problems: list[str] = []

        def attempt(what: str, step: Callable[[], None]) -> None:
            try:
                step()
            except Exception as error:
                problems.append(f"{what}: {error}")

        for program in self.programs:
            attempt(f"stopping {program.command[1]}", program.kill)
        attempt("stopping wineserver", self._stop_wineserver)
        attempt("stopping Xvfb", self._stop_xvfb)
        for log in self._logs:
            log.close()
        self._logs.clear()
        if self.temp_dir is not None and self.temp_dir.exists():
            if self.keep:
                print(f"e2e: kept {self.temp_dir}", file=sys.stderr)
            else:
                shutil.rmtree(self.temp_dir, ignore_errors=True)
        for problem in problems:
            print(f"e2e: {problem}", file=sys.stderr)
        attempt("releasing the reaper", lambda: self._release_reaper(cleaned=not problems))

    def pids(self) -> dict[str, int]:
        """Process ids of what the session started, for checks that nothing is left."""
        found = {f"program {i}": p.pid for i, p in enumerate(self.programs)}
        if self._reaper is not None:
            found["reaper"] = self._reaper.pid
        if self._xvfb is not None:
            found["Xvfb"] = self._xvfb.pid
        if self._wineserver is not None:
            found["wineserver"] = self._wineserver.pid
        return found

    # ----- programs ---------------------------------------------------------------

    def start(
        self,
        program: str | os.PathLike,
        args: Iterable[str] = (),
        *,
        cwd: str | os.PathLike | None = None,
        env: dict[str, str] | None = None,
    ) -> Program:
        """Starts `wine PROGRAM ARGS...` in the folder cwd (default: the session's temp
        folder) with env added to the session's environment."""
        program = Path(program).resolve()
        if not program.is_file():
            raise HarnessError(f"program not found: {program}")
        command = ["wine", str(program), *map(str, args)]
        output_path = self.temp_dir / f"program-{len(self.programs)}.log"
        where = {"cwd": str(cwd or self.temp_dir), "env": {**self.env, **(env or {})}}
        started = Program(self._spawn_program(command, output_path, where), command, output_path)
        started.relaunch = lambda: self._spawn_program(command, output_path, where)
        started.windows_before = set(self._visible_hwnds)
        self.programs.append(started)
        return started

    def _spawn_program(self, command: list[str], output_path: Path, where: dict) -> subprocess.Popen:
        with open(output_path, "wb") as output:
            return _spawn(
                command,
                **where,
                stdin=subprocess.DEVNULL,
                stdout=output,
                stderr=subprocess.STDOUT,
                start_new_session=True,
                preexec_fn=_die_with_parent(signal.SIGKILL),
            )

    def _restart_if_wine_failed(self) -> bool:
        """Starts a program again (up to START_TRIES times in all) that ended before any
        new window was listed, either with Wine's own could-not-start words in its output
        or with exit code 1 and no output at all: under load Wine now and then gives up
        on a start that way, before the program's own code runs. A program that showed a
        window or wrote anything else, or ended with another code, keeps its failure.
        True when it started one again."""
        restarted = False
        for number, program in enumerate(self.programs):
            if program.running() or program.showed_window or program.tries >= START_TRIES:
                continue
            output = program.output()
            silent = program.exit_code == 1 and not output.strip()
            if not (silent or WINE_START_FAILURE.search(output)):
                continue
            name = Path(program.command[1]).name
            why = "exit code 1 and no output" if silent else f"Wine's words: {output.strip()[-300:]!r}"
            print(f"e2e: {name} (program {number}) ended before any window came up ({why}); "
                  f"starting it again, try {program.tries + 1} of {START_TRIES}", file=sys.stderr)
            if not silent:
                program.output_path.rename(program.output_path.with_suffix(f".try{program.tries}.log"))
            time.sleep(program.tries)
            program.restart(program.relaunch())
            restarted = True
        return restarted

    def wait_exit(self, program: Program, timeout: float = 30) -> int:
        return program.wait_exit(timeout)

    # ----- windows ----------------------------------------------------------------

    def windows(self, include_hidden: bool = False) -> list[Window]:
        """Top-level windows, topmost first."""
        result = self._run(["wine", str(self.winlist)], timeout=30)
        listed = [self._parse_window(line) for line in result.stdout.decode("utf-8", "replace").splitlines() if line]
        self._visible_hwnds = {w.hwnd for w in listed if w.visible}
        for program in self.programs:
            program.showed_window = program.showed_window or bool(self._visible_hwnds - program.windows_before)
        return [w for w in listed if include_hidden or w.visible]

    def wait_window(self, title: str, timeout: float = 60, *, active: bool = False) -> Window:
        """Waits for a visible top-level window titled exactly `title` (and, with
        active=True, for it to be the foreground window) and returns it. A program
        started again meanwhile (see _restart_if_wine_failed) gets the whole wait anew."""
        seen: list[Window] = []
        restarted = False

        def find() -> Window | None:
            nonlocal seen, restarted
            seen = self.windows()
            found = next((w for w in seen if w.title == title and (w.active or not active)), None)
            if found is None and self._restart_if_wine_failed():
                restarted = True
            return found

        found = _poll(find, timeout)
        while found is None and restarted:
            restarted = False
            found = _poll(find, timeout)
        if found is None:
            state = "active " if active else ""
            raise HarnessError(
                f'no {state}window titled "{title}" within {timeout} s; {self._describe_windows(seen)}'
                f"{self._programs_note()}"
            )
        return found

    def wait_window_gone(self, title: str, timeout: float = 30) -> None:
        """Waits until no visible top-level window is titled `title`."""
        seen: list[Window] = []

        def gone() -> bool:
            nonlocal seen
            seen = self.windows()
            return all(w.title != title for w in seen)

        if not _poll(gone, timeout):
            raise HarnessError(f'window "{title}" still there after {timeout} s; {self._describe_windows(seen)}')

    def child_windows(self, window: Window) -> list[Window]:
        """Every window below the window (controls), as listed by e2e_winlist --children."""
        result = self._run(["wine", str(self.winlist), "--children", str(window.hwnd)], timeout=30)
        return [self._parse_window(line) for line in result.stdout.decode("utf-8", "replace").splitlines() if line]

    def tree_items(self, tree: Window) -> list[tuple[int, bool, str]]:
        """The items of a native tree view in pre-order: (depth, ticked, text)."""
        result = self._run(["wine", str(self.winlist), "--tree", str(tree.hwnd)], timeout=30)
        items = []
        for line in result.stdout.decode("utf-8", "replace").splitlines():
            if not line:
                continue
            depth, ticked, text = line.split("\t", 2)
            items.append((int(depth), ticked == "1", text))
        return items

    def refresh(self, window: Window) -> Window:
        """The same window (by handle) as it is now."""
        now = next((w for w in self.windows(include_hidden=True) if w.hwnd == window.hwnd), None)
        if now is None:
            raise HarnessError(f'window "{window.title}" no longer exists{self._programs_note()}')
        return now

    # ----- input ------------------------------------------------------------------

    def click(self, window: Window, x: int, y: int, *, double: bool = False, button: int = 1) -> None:
        """Clicks at client coordinates (x, y) of the window where it is now."""
        screen_x, screen_y = self.refresh(window).client_to_screen(x, y)
        click = ["click", "--repeat", "2", "--delay", "100"] if double else ["click"]
        self._xdotool("mousemove", str(screen_x), str(screen_y), *click, str(button))

    def type_text(self, text: str, delay_ms: int = 40) -> None:
        """Types text into the focused control, key by key with real key events."""
        if not TYPABLE.fullmatch(text):
            bad = sorted({c for c in text if not TYPABLE.fullmatch(c)})
            raise HarnessError(f"type_text types printable ASCII only, not {bad!r}")
        if text:
            self._xdotool("type", "--delay", str(delay_ms), "--", text, timeout=10 + len(text) * delay_ms / 250)

    def key(self, *keys: str, delay_ms: int = 60) -> None:
        """Presses keys or chords in turn, by X keysym names: "Return", "Escape",
        "Tab", "space", "BackSpace", "alt+e", "ctrl+shift+Home"."""
        if not keys:
            raise HarnessError("key() needs at least one key")
        result = self._run(["xdotool", "key", "--delay", str(delay_ms), "--", *keys], timeout=15)
        if b"No such key name" in result.stderr:  # xdotool skips such a key and succeeds
            raise HarnessError(f"unknown key name in {keys}: {_text(result)}")

    # ----- registry ---------------------------------------------------------------

    def reg_export(self, key: str) -> str | None:
        """The key with its values and subkeys as `reg export` writes it (the text of its
        UTF-16 ".reg" file); None when the key does not exist."""
        export = self.temp_dir / "reg-export.reg"
        export.unlink(missing_ok=True)
        result = self._run(["wine", "reg", "export", key, self.windows_path(export), "/y"], timeout=30, check=False)
        if result.returncode != 0:
            if b"Unable to find" in result.stdout + result.stderr:
                return None
            raise HarnessError(f"reg export {key} failed: {_text(result)}")
        return export.read_bytes().decode("utf-16")

    def reg_values(self, key: str) -> dict[str, RegValue] | None:
        """All values of one key (not its subkeys) by name, "" for the default value;
        None when the key does not exist. Read through `reg export`, which keeps every
        character: `reg query` writes through the OEM code page and loses some."""
        export = self.reg_export(key)
        return None if export is None else parse_reg_export(export).get(_long_key(key).lower(), {})

    def reg_query(self, key: str, name: str) -> object | None:
        """One value's data (str, int, list or bytes), or None when it or its key is missing."""
        values = self.reg_values(key)
        value = values.get(name) if values else None
        return None if value is None else value.data

    def reg_add(self, key: str, name: str, data: str | int, kind: str = "REG_SZ") -> None:
        """Writes one value with `reg add` (creating the key) and checks it reads back."""
        if kind not in ("REG_SZ", "REG_EXPAND_SZ", "REG_DWORD"):
            raise HarnessError(f"reg_add writes REG_SZ, REG_EXPAND_SZ or REG_DWORD, not {kind}")
        target = ["/ve"] if name == "" else ["/v", name]
        self._run(["wine", "reg", "add", key, *target, "/t", kind, "/d", str(data), "/f"], timeout=30)
        expected = RegValue(kind, int(str(data), 0) if kind == "REG_DWORD" else str(data))
        written = (self.reg_values(key) or {}).get(name)
        if written != expected:
            raise HarnessError(f"reg add {key} [{name}] = {data!r} ({kind}) reads back as {written}")

    def reg_import_file(self, text: str) -> None:
        """Imports a whole ".reg" file of that text ("Windows Registry Editor Version 5.00")
        with `reg import`."""
        seed = self.temp_dir / "seed.reg"
        seed.write_text(text, encoding="utf-16")
        self._run(["wine", "reg", "import", self.windows_path(seed)], timeout=60)

    def reg_import(self, key: str, name: str, text: str) -> None:
        """Writes one string value through a ".reg" file, for texts too long for `reg add`,
        and checks it reads back."""
        quoted = text.replace("\\", "\\\\").replace('"', '\\"')
        self.reg_import_file(f'Windows Registry Editor Version 5.00\r\n\r\n[{_long_key(key)}]\r\n"{name}"="{quoted}"\r\n')
        if self.reg_query(key, name) != text:
            raise HarnessError(f"{key} [{name}] did not read back as written")


    # ----- screenshots and files --------------------------------------------------

    def screenshot(self, name: str, window: Window | None = None) -> Path:
        """Saves the whole screen, or one window with its frame, as shots/<session>/NAME.png."""
        if not SHOT_NAME.fullmatch(name):
            raise HarnessError(f'screenshot name "{name}" must be a plain file name')
        path = self.shots_dir / f"{name}.png"
        self.shots_dir.mkdir(parents=True, exist_ok=True)
        crop: list[str] = []
        if window is not None:
            w = self.refresh(window)
            left, top = max(w.x, 0), max(w.y, 0)
            right, bottom = min(w.x + w.width, self.screen[0]), min(w.y + w.height, self.screen[1])
            if right <= left or bottom <= top:
                raise HarnessError(f'window "{w.title}" is off the screen at {w.x},{w.y}')
            crop = ["-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage"]
        self._run(["import", "-window", "root", *crop, str(path)], timeout=30)
        return path

    def windows_path(self, path: str | os.PathLike) -> str:
        """The Windows name of a Linux path: C:\\... inside the prefix's drive_c, else Z:\\..."""
        path = Path(path).resolve()
        drive_c = (self.prefix / "drive_c").resolve()
        if path == drive_c or drive_c in path.parents:
            return "C:\\" + "\\".join(path.relative_to(drive_c).parts)
        return "Z:" + str(path).replace("/", "\\")

    def wait_until(self, fetch: Callable[[], object], timeout: float, what: str,
                   until: Callable[[object], bool] = bool) -> object:
        """Polls fetch() until until(value) holds and returns that value; on timeout,
        fails naming `what` and the last value fetched."""
        last = None

        def done() -> bool:
            nonlocal last
            last = fetch()
            return until(last)

        if not _poll(done, timeout):
            raise HarnessError(f"timed out after {timeout} s waiting for {what}; last seen: {repr(last)[:3000]}")
        return last

    # ----- set-up -----------------------------------------------------------------

    def _start_reaper(self) -> None:
        # Wine's own helper processes (services, the desktop, device drivers) are not
        # our children and outlive a harness killed outright (ctest's timeout kills
        # with SIGKILL). The reaper waits on a pipe from us; when the pipe closes
        # without our "closed", it stops the prefix's processes and removes the folder.
        self._reaper = _spawn(
            [sys.executable, str(Path(reaper.__file__).resolve()), "--reap", str(self.prefix), str(self.temp_dir),
             "keep" if self.keep else "remove"],
            stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            start_new_session=True,
        )

    def _release_reaper(self, cleaned: bool) -> None:
        if self._reaper is None or self._reaper.poll() is not None:
            return
        try:
            self._reaper.communicate(b"closed\n" if cleaned else b"", timeout=30)
        except subprocess.TimeoutExpired:
            self._reaper.kill()
            self._reaper.wait()

    def _stop_wineserver(self) -> None:
        if self._wineserver is not None:
            if self._wineserver.poll() is None:
                self._run(["wineserver", "-k"], timeout=15, check=False)
            _reap(self._wineserver, 15)
        if self.prefix is not None:
            for pid in _wait_for_exit(processes_using_prefix(self.prefix), 5):
                _signal_pid(pid, signal.SIGKILL)

    def _stop_xvfb(self) -> None:
        if self._xvfb is not None:
            if self._xvfb.poll() is None:
                self._xvfb.terminate()
            _reap(self._xvfb, 10)

    def _start_xvfb(self) -> None:
        read_end, write_end = os.pipe()
        width, height, depth = self.screen
        try:
            self._xvfb = _spawn(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x{depth}",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=(write_end,),
                stdin=subprocess.DEVNULL,
                stdout=self._log("xvfb.log"),
                stderr=subprocess.STDOUT,
                start_new_session=True,
                preexec_fn=_die_with_parent(signal.SIGTERM),
            )
        finally:
            os.close(write_end)
        try:
            number = _read_line(read_end, 20)
        finally:
            os.close(read_end)
        if not number.isdigit():
            raise HarnessError(f"Xvfb did not start: {self._log_tail('xvfb.log')}")
        self.display = f":{number}"

    def _wine_environment(self) -> dict[str, str]:
        env = dict(os.environ)
        env.pop("XAUTHORITY", None)
        env.update(
            DISPLAY=self.display,
            WINEPREFIX=str(self.prefix),
            WINEDEBUG="-all",
            WINEDLLOVERRIDES="mscoree,mshtml=",
        )
        if not env.get("LANG") and not env.get("LC_ALL"):
            env["LANG"] = "C.UTF-8"  # so that Wine reads non-ASCII arguments as UTF-8
        return env

    def _make_prefix(self) -> None:
        if self.template is not None:
            shutil.copytree(self.template, self.prefix, symlinks=True)
        else:
            self._run(["wineboot", "-i"], timeout=300)
            self._run(["wineserver", "-w"], timeout=60)

    def _configure_prefix(self) -> None:
        fonts_dir = next((Path(d) for d in WINE_FONT_DIRS if Path(d).is_dir()), None)
        if fonts_dir is None:
            print("e2e: Wine's fonts folder not found; captions will lack Marlett glyphs", file=sys.stderr)
        else:
            target = self.prefix / "drive_c" / "windows" / "Fonts"
            target.mkdir(parents=True, exist_ok=True)
            for font in fonts_dir.iterdir():
                if font.is_file() and not (target / font.name).exists():
                    shutil.copy2(font, target / font.name)
        # Wine's desktop process reads its settings once, when the first program of a
        # server starts, so they go straight into the prefix's user hive, which the
        # session's server loads. (Imported with `reg` instead, they would need a
        # server of their own and its 2 s shutdown.)
        width, height, _ = self.screen
        with open(self.prefix / "user.reg", "a", encoding="ascii", newline="\n") as hive:
            stamp = int(time.time())
            hive.write(
                f"\n[Software\\\\Wine\\\\Explorer] {stamp}\n"
                f'"Desktop"="{DESKTOP_NAME}"\n'
                f"\n[Software\\\\Wine\\\\Explorer\\\\Desktops] {stamp}\n"
                f'"{DESKTOP_NAME}"="{width}x{height}"\n'
            )

    def _start_wineserver(self) -> None:
        # Persistent (-p), so that the desktop and Wine's helper processes last from
        # one program to the next (this Wine's wrapper script otherwise ends the server
        # with its last client); in the foreground (-f), so that its process id is ours.
        self._wineserver = _spawn(
            ["wineserver", "-f", "-p"],
            env=self.env,
            stdin=subprocess.DEVNULL,
            stdout=self._log("wineserver.log"),
            stderr=subprocess.STDOUT,
            start_new_session=True,
            preexec_fn=_die_with_parent(signal.SIGTERM),
        )
        # The server works in its socket folder; the socket is there once it listens.
        socket = Path(f"/proc/{self._wineserver.pid}/cwd/socket")
        if not _poll(lambda: self._wineserver.poll() is not None or socket.exists(), 20) or \
                self._wineserver.poll() is not None:
            raise HarnessError(f"wineserver did not start: {self._log_tail('wineserver.log')}")

    def _start_desktop(self) -> None:
        self.windows(include_hidden=True)  # any windowing call makes Wine create the desktop
        title = f"{DESKTOP_NAME} - Wine desktop"
        desktop = _poll(lambda: self._xdotool_out("search", "--name", f"^{title}$", check=False), 20)
        if not desktop:
            raise HarnessError(f'Wine\'s desktop window "{title}" did not appear on {self.display}')
        desktop_id = desktop.split()[0]
        geometry = self._xdotool_out("getwindowgeometry", "--shell", desktop_id)
        fields = dict(line.split("=", 1) for line in geometry.splitlines() if "=" in line)
        self._desktop_origin = (int(fields.get("X", 0)), int(fields.get("Y", 0)))

    # ----- helpers ----------------------------------------------------------------

    def _parse_window(self, line: str) -> Window:
        parts = line.split("\t", 7)
        if len(parts) != 8:
            raise HarnessError(f"unexpected e2e_winlist line: {line!r}")
        hwnd, pid, visible, active, rect, client, class_name, title = parts
        dx, dy = self._desktop_origin
        x, y, width, height = map(int, rect.split(","))
        cx, cy, cw, ch = map(int, client.split(","))
        return Window(int(hwnd), int(pid), visible == "1", active == "1", class_name, title,
                      x + dx, y + dy, width, height, cx + dx, cy + dy, cw, ch)

    @staticmethod
    def _describe_windows(windows: list[Window]) -> str:
        named = [f'"{w.title}" ({w.class_name}{", active" if w.active else ""})' for w in windows if w.title]
        return "visible windows: " + (", ".join(named) if named else "none")

    def _programs_note(self) -> str:
        ended = [f"{Path(p.command[1]).name} exited with code {p.exit_code}{p._output_note()}"
                 for p in self.programs if not p.running()]
        return "; " + "; ".join(ended) if ended else ""

    def _xdotool(self, *args: str, timeout: float = 15) -> None:
        self._run(["xdotool", *args], timeout=timeout)

    def _xdotool_out(self, *args: str, check: bool = True) -> str:
        result = self._run(["xdotool", *args], timeout=15, check=check)
        return result.stdout.decode(errors="replace").strip() if result.returncode == 0 else ""

    def _run(self, command: list[str], timeout: float, check: bool = True) -> subprocess.CompletedProcess:
        # Under load Wine now and then fails to start one of the harness's own Windows tools
        # (reg, the window lister), with its "could not be started" or with no word at all.
        # Those tools are safe to repeat, so a failed run is tried again; a command whose
        # failure is an answer (check=False, e.g. exporting a missing key) is repeated only
        # when Wine said it could not start it.
        for attempt in range(3):
            result = self._run_once(command, timeout)
            retry = command[0] == "wine" and result.returncode != 0 and (check or _wine_could_not_start(result))
            if not retry:
                break
            time.sleep(1 + attempt)
        if check and result.returncode != 0:
            raise HarnessError(f"{' '.join(command)} failed with exit code {result.returncode}: {_text(result)}")
        return result

    def _run_once(self, command: list[str], timeout: float) -> subprocess.CompletedProcess:
        # Output goes to files, not pipes: Wine's helper processes (the desktop,
        # services) inherit the handles and would hold a pipe open long after the
        # command has ended.
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            popen = _spawn(command, env=self.env or None, cwd=self.temp_dir,
                           stdin=subprocess.DEVNULL, stdout=out, stderr=err)
            try:
                returncode = popen.wait(timeout)
            except subprocess.TimeoutExpired:
                popen.kill()
                popen.wait()
                raise HarnessError(f"{' '.join(command)} did not finish within {timeout} s") from None
            out.seek(0)
            err.seek(0)
            return subprocess.CompletedProcess(command, returncode, out.read(), err.read())

    def _log(self, name: str):
        log = open(self.temp_dir / name, "wb")
        self._logs.append(log)
        return log

    def _log_tail(self, name: str) -> str:
        try:
            return (self.temp_dir / name).read_text(errors="replace")[-2000:].strip() or "(no output)"
        except OSError:
            return "(no log)"
