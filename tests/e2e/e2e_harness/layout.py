"""Reads a window's layout (.fmx text: `object Name: TClass ... end`, nested) for the places of
its controls, so that a test clicks where the layout puts a control instead of at numbers
copied from it."""

from __future__ import annotations

import re
from dataclasses import dataclass, field
from pathlib import Path

from .errors import HarnessError

OBJECT_LINE = re.compile(r"(?:object|inherited|inline)\s+(\w+)\s*:\s*(\w+)")
PROPERTY_LINE = re.compile(r"([\w.]+)\s*=\s*(.*)")
STRING_PART = re.compile(r"'((?:[^']|'')*)'|#(\d+)")


@dataclass
class LayoutObject:
    name: str
    class_name: str
    parent: LayoutObject | None
    properties: dict[str, str] = field(default_factory=dict)
    children: list[LayoutObject] = field(default_factory=list)

    def number(self, name: str, default: float = 0.0) -> float:
        return float(self.properties.get(name, default))

    def text(self, name: str = "Text") -> str | None:
        """A string property as its text ('it''s' + #13 joined), None when it is not set."""
        value = self.properties.get(name)
        return None if value is None else "".join(
            chr(int(code)) if code else quoted.replace("''", "'")
            for quoted, code in STRING_PART.findall(value))


class Layout:
    """One layout file: its objects by name, and each control's rectangle in the form's client
    area, in the layout's units (the presentation's pixels at 96 DPI)."""

    def __init__(self, path: str | Path):
        self.path = Path(path)
        self.form = _parse(self.path.read_text(encoding="utf-8-sig"), self.path)
        self.objects: dict[str, LayoutObject] = {}
        stack = [self.form]
        while stack:
            current = stack.pop()
            self.objects[current.name] = current
            stack.extend(current.children)

    @property
    def client_size(self) -> tuple[int, int]:
        return int(self.form.number("ClientWidth")), int(self.form.number("ClientHeight"))

    def object(self, name: str) -> LayoutObject:
        try:
            return self.objects[name]
        except KeyError:
            raise HarnessError(f"{self.path.name} has no object named {name}") from None

    def rect(self, name: str) -> tuple[float, float, float, float]:
        """(x, y, width, height) of the control in the form's client area: its position plus
        its parents'. An aligned control or parent is placed by the presentation, not by these
        numbers, so it is refused rather than guessed."""
        control = self.object(name)
        x = y = 0.0
        current = control
        while current is not self.form:
            if current.properties.get("Align", "None") != "None":
                raise HarnessError(f"{self.path.name}: {current.name} is aligned ({current.properties['Align']}); "
                                   "take its place from the running window")
            x += current.number("Position.X")
            y += current.number("Position.Y")
            current = current.parent
        return x, y, control.number("Size.Width"), control.number("Size.Height")

    def caption(self, name: str) -> str | None:
        """The text a control shows: its own Text, else its action's."""
        control = self.object(name)
        own = control.text()
        if own is not None or "Action" not in control.properties:
            return own
        return self.object(control.properties["Action"]).text()


def _parse(source: str, path: Path) -> LayoutObject:
    root: LayoutObject | None = None
    stack: list[LayoutObject] = []
    skip_until: str | None = None  # the closing mark of a multi-line value: ">" , ")" or "}"
    nesting = 0  # open collections (< ... >) inside the skipped value
    continued: str | None = None  # the property whose string goes on ('...' + on the line before)
    for number, raw in enumerate(source.splitlines(), 1):
        line = raw.strip()
        if continued is not None:
            stack[-1].properties[continued] += " " + line.removesuffix("+").strip()
            continued = continued if line.endswith("+") else None
            continue
        if skip_until is not None:
            if skip_until == ">":
                nesting += line.endswith("<") - line.endswith(">")
                if nesting == 0:
                    skip_until = None
            elif line.endswith(skip_until):
                skip_until = None
            continue
        if not line:
            continue
        opened = OBJECT_LINE.fullmatch(line)
        if opened:
            obj = LayoutObject(opened.group(1), opened.group(2), stack[-1] if stack else None)
            if stack:
                stack[-1].children.append(obj)
            elif root is not None:
                raise HarnessError(f"{path.name}:{number}: a second top-level object")
            else:
                root = obj
            stack.append(obj)
        elif line == "end":
            if not stack:
                raise HarnessError(f"{path.name}:{number}: 'end' without an object")
            stack.pop()
        else:
            assigned = PROPERTY_LINE.fullmatch(line)
            if not assigned or not stack:
                raise HarnessError(f"{path.name}:{number}: not a layout line: {line!r}")
            name, value = assigned.groups()
            if value == "<":
                skip_until, nesting = ">", 1
            elif value.startswith("(") and not value.endswith(")"):
                skip_until = ")"
            elif value.startswith("{") and not value.endswith("}"):
                skip_until = "}"
            elif value.endswith("+"):
                continued, value = name, value[:-1].strip()
            stack[-1].properties[name] = value
    if root is None or stack:
        raise HarnessError(f"{path.name}: the objects are not closed" if stack else f"{path.name}: no object")
    return root
