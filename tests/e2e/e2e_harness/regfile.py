"""Reads the files that Wine's `reg export` writes ("Windows Registry Editor Version 5.00",
UTF-16) into plain values."""

from __future__ import annotations

import re
from dataclasses import dataclass

from .errors import HarnessError


@dataclass(frozen=True)
class RegValue:
    type: str  # "REG_SZ", "REG_EXPAND_SZ", "REG_DWORD", ...
    data: object  # str, int, list[str] (REG_MULTI_SZ) or bytes


_ROOT_KEYS = {
    "HKCU": "HKEY_CURRENT_USER",
    "HKLM": "HKEY_LOCAL_MACHINE",
    "HKCR": "HKEY_CLASSES_ROOT",
    "HKU": "HKEY_USERS",
    "HKCC": "HKEY_CURRENT_CONFIG",
}
_HEX_TYPES = {0: "REG_NONE", 1: "REG_SZ", 2: "REG_EXPAND_SZ", 3: "REG_BINARY", 4: "REG_DWORD",
              7: "REG_MULTI_SZ", 11: "REG_QWORD"}


def _long_key(key: str) -> str:
    root, _, rest = key.strip("\\").partition("\\")
    root = _ROOT_KEYS.get(root.upper(), root.upper())
    return f"{root}\\{rest}" if rest else root


def parse_reg_export(text: str) -> dict[str, dict[str, RegValue]]:
    """Parses a "Windows Registry Editor Version 5.00" file into {key lower-cased:
    {value name: RegValue}}; the default value is named ""."""
    keys: dict[str, dict[str, RegValue]] = {}
    current: dict[str, RegValue] | None = None
    lines = iter(text.replace("\r\n", "\n").split("\n"))
    for line in lines:
        if line.startswith("["):
            current = keys.setdefault(line.strip()[1:-1].lower(), {})
            continue
        if current is None or not line or line.startswith(";") or line.startswith("Windows Registry"):
            continue
        name, data = _split_value_line(line)
        if data.startswith("hex"):
            while data.endswith("\\"):  # hex data continues on indented lines
                data = data[:-1] + next(lines, "").strip()
        current[name] = _decode_value(data)
    return keys


def _split_value_line(line: str) -> tuple[str, str]:
    if line.startswith("@="):
        return "", line[2:]
    if not line.startswith('"'):
        raise HarnessError(f"unexpected line in registry export: {line!r}")
    name, end = _read_quoted(line, 0)
    if line[end:end + 1] != "=":
        raise HarnessError(f"unexpected line in registry export: {line!r}")
    return name, line[end + 1:]


def _read_quoted(text: str, start: int) -> tuple[str, int]:
    """Reads the escaped string that opens at text[start] == '"'; returns it and the index after it."""
    out, i = [], start + 1
    escapes = {"\\": "\\", '"': '"', "n": "\n", "r": "\r", "0": "\0"}
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            out.append(escapes.get(text[i + 1], text[i + 1]))
            i += 2
        elif c == '"':
            return "".join(out), i + 1
        else:
            out.append(c)
            i += 1
    raise HarnessError(f"unterminated string in registry export: {text!r}")


def _decode_value(data: str) -> RegValue:
    if data.startswith('"'):
        return RegValue("REG_SZ", _read_quoted(data, 0)[0])
    if data.startswith("dword:"):
        return RegValue("REG_DWORD", int(data[6:], 16))
    match = re.fullmatch(r"hex(?:\(([0-9a-fA-F]+)\))?:(.*)", data)
    if not match:
        raise HarnessError(f"unexpected value data in registry export: {data!r}")
    kind = int(match.group(1), 16) if match.group(1) else 3
    raw = bytes(int(b, 16) for b in match.group(2).split(",") if b.strip())
    type_name = _HEX_TYPES.get(kind, f"REG_TYPE_{kind}")
    if kind in (1, 2):
        return RegValue(type_name, raw.decode("utf-16-le").split("\0", 1)[0])
    if kind == 7:
        return RegValue(type_name, [s for s in raw.decode("utf-16-le").split("\0") if s])
    if kind in (4, 11):
        return RegValue(type_name, int.from_bytes(raw, "little"))
    return RegValue(type_name, raw)
