"""Finds and kills what still runs in a session's Wine prefix. Also a script of its own:
the reaper process that a session starts (see Session._start_reaper) runs this file, so it
imports nothing of the harness."""

from __future__ import annotations

import os
import shutil
import signal
import sys
from pathlib import Path


def processes_using_prefix(prefix: Path) -> list[int]:
    """Ids of the processes whose environment names this Wine prefix."""
    marker = f"WINEPREFIX={prefix}".encode()
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit() or int(entry.name) == os.getpid():
            continue
        try:
            if marker in (entry / "environ").read_bytes().split(b"\0"):
                found.append(int(entry.name))
        except OSError:
            continue
    return found


def _signal_pid(pid: int, signum: int) -> None:
    try:
        os.kill(pid, signum)
    except ProcessLookupError:
        pass


def _reap_for_a_dead_harness(prefix: str, temp_dir: str, keep: str) -> None:
    """The reaper process (see Session._start_reaper)."""
    if sys.stdin.readline().strip() == "closed":
        return
    for pid in processes_using_prefix(Path(prefix)):
        _signal_pid(pid, signal.SIGKILL)
    if keep != "keep":
        shutil.rmtree(temp_dir, ignore_errors=True)


if __name__ == "__main__" and sys.argv[1:2] == ["--reap"] and len(sys.argv) == 5:
    signal.signal(signal.SIGINT, signal.SIG_IGN)  # a Ctrl-C meant for the harness
    _reap_for_a_dead_harness(*sys.argv[2:5])
