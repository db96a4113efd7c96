"""The processes a session starts: the Program handle, spawning, waiting and reaping."""

from __future__ import annotations

import ctypes
import os
import re
import select
import signal
import subprocess
import time
from pathlib import Path
from typing import Callable

from .errors import POLL_INTERVAL, HarnessError


class Program:
    """A Windows program started by a session."""

    def __init__(self, popen: subprocess.Popen, command: list[str], output_path: Path):
        self._popen = popen
        self.command = command
        self.output_path = output_path
        self.tries = 1  # how many times it was started (see Session._restart_if_wine_failed)
        self.showed_window = False  # a window new since its start was listed
        self.windows_before: set[int] = set()  # visible window handles listed before its start
        self.relaunch: Callable[[], subprocess.Popen] | None = None  # starts the same command again

    def restart(self, popen: subprocess.Popen) -> None:
        """Takes over a new start of the same command after Wine failed the last one."""
        _reap(self._popen, 10)
        self._popen = popen
        self.tries += 1

    @property
    def pid(self) -> int:
        return self._popen.pid

    @property
    def exit_code(self) -> int | None:
        return self._popen.poll()

    def running(self) -> bool:
        return self._popen.poll() is None

    def wait_exit(self, timeout: float = 30) -> int:
        """Waits for the program to end and returns its exit code. Wine passes on the
        low 8 bits of the Windows exit code: ExitProcess(-1) arrives as 255."""
        try:
            return self._popen.wait(timeout)
        except subprocess.TimeoutExpired:
            raise HarnessError(
                f"{Path(self.command[1]).name} did not exit within {timeout} s{self._output_note()}"
            ) from None

    def output(self) -> str:
        try:
            return self.output_path.read_text(errors="replace")
        except OSError:
            return ""

    def kill(self) -> None:
        if self.running():
            _signal_group(self.pid, signal.SIGKILL)
        _reap(self._popen, 10)

    def _output_note(self) -> str:
        text = self.output().strip()
        return f"; its output ends with:\n{text[-2000:]}" if text else ""


def _wait_for_exit(pids: list[int], timeout: float) -> list[int]:
    """Waits for the processes to end; returns those still alive."""
    deadline = time.monotonic() + timeout
    alive = [p for p in pids if process_alive(p)]
    while alive and time.monotonic() < deadline:
        time.sleep(POLL_INTERVAL)
        alive = [p for p in alive if process_alive(p)]
    return alive


def process_alive(pid: int) -> bool:
    """True while the process runs (a zombie counts as ended)."""
    try:
        state = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()[0]
    except (OSError, IndexError):
        return False
    return state != "Z"


def _signal_group(pgid: int, signum: int) -> None:
    try:
        os.killpg(pgid, signum)
    except ProcessLookupError:
        pass


def _spawn(command: list[str], **kwargs) -> subprocess.Popen:
    try:
        return subprocess.Popen(command, **kwargs)
    except FileNotFoundError:
        raise HarnessError(f"{command[0]} is not installed (tools/setup installs it)") from None


def _reap(popen: subprocess.Popen, timeout: float) -> None:
    try:
        popen.wait(timeout)
    except subprocess.TimeoutExpired:
        popen.kill()
        popen.wait(timeout)


def _die_with_parent(signum: int) -> Callable[[], None]:
    """A preexec_fn: the child gets `signum` when the harness dies, even by SIGKILL,
    so a killed test leaves no X server or wineserver behind."""
    libc = ctypes.CDLL(None, use_errno=True)
    pr_set_pdeathsig = 1

    def arm() -> None:
        libc.prctl(pr_set_pdeathsig, signum, 0, 0, 0)

    return arm


def _poll(condition: Callable[[], object], timeout: float) -> object:
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(POLL_INTERVAL)


def _read_line(fd: int, timeout: float) -> str:
    deadline = time.monotonic() + timeout
    data = b""
    while b"\n" not in data:
        remaining = deadline - time.monotonic()
        if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
            break
        chunk = os.read(fd, 64)
        if not chunk:
            break
        data += chunk
    return data.decode(errors="replace").strip()


# Wine's own words when it could not start a program (its loader, start.exe, the server link).
WINE_START_FAILURE = re.compile(
    r"Application could not be started|^wine: (could not load|failed to (start|open|load))|^wine client error",
    re.MULTILINE)


def _wine_could_not_start(result: subprocess.CompletedProcess) -> bool:
    return WINE_START_FAILURE.search((result.stdout + result.stderr).decode(errors="replace")) is not None


def _text(result: subprocess.CompletedProcess) -> str:
    return (result.stdout + result.stderr).decode(errors="replace").strip()[-2000:]
