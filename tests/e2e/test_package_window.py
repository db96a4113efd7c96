#!/usr/bin/env python3
"""Corvanta.exe's package-list window end to end: "B&PLs" opens it, "Known Packages" lists
the key, one item ticked and "&Delete" answered "&Yes" removes that value from the registry
and its item from the tree, with a log line; "Known IDE Packages" lists its own values and
both groups expanded, a package whose file is missing in red; the tree's popup menu ticks
and unticks every item.

    python3 test_package_window.py --exe Corvanta.exe --winlist e2e_winlist.exe --shots DIR
"""

import sys
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
import corvanta_e2e as e2e  # noqa: E402
import corvanta_windows as cw  # noqa: E402
from corvanta_windows import IDE, MAIN_TITLE, PACKAGE_TITLE as TITLE  # noqa: E402

CLIENT_SIZE = cw.layout(cw.PACKAGE_LAYOUT).client_size
KNOWN_PACKAGES = IDE + r"\Known Packages"
KNOWN_IDE = IDE + r"\Known IDE Packages"

FIRST_ITEM = (102, 11)  # in the tree, on the label of its first item


class PackageWindowTest(unittest.TestCase):
    def open_package_window(self, s: e2e.Session):
        work = s.temp_dir / "work"
        work.mkdir(exist_ok=True)
        program = s.start(e2e.options.exe, cwd=work)
        main = cw.LaidOutWindow(s, s.wait_window(MAIN_TITLE, 60, active=True), cw.MAIN_LAYOUT)
        main.click("btnBPLs")
        window = s.wait_window(TITLE, 30, active=True)
        self.assertEqual((window.client_width, window.client_height), CLIENT_SIZE)
        return program, cw.LaidOutWindow(s, window, cw.PACKAGE_LAYOUT)

    def tree(self, s: e2e.Session, window: cw.LaidOutWindow) -> e2e.Window:
        trees = [w for w in s.child_windows(window.window) if w.class_name == "SysTreeView32"]
        self.assertEqual(len(trees), 1, "one tree view, the placeholder gone")
        return trees[0]

    def log_text(self, s: e2e.Session, window: cw.LaidOutWindow) -> str:
        memos = [w for w in s.child_windows(window.window) if w.class_name == "Edit"]
        return "\n".join(w.title for w in memos)

    def delete_ticked(self, s: e2e.Session, window: cw.LaidOutWindow) -> None:
        window.click("btnDelete")
        box = s.wait_window("Warning", 30, active=True)
        s.screenshot("delete_confirmation", box)
        s.key("alt+y")
        s.wait_window_gone("Warning")

    def close(self, s: e2e.Session, program: e2e.Program) -> None:
        s.key("alt+c")  # "&Close"
        s.wait_window_gone(TITLE)
        main = cw.LaidOutWindow(s, s.wait_window(MAIN_TITLE, 30), cw.MAIN_LAYOUT)
        main.click("pBtnExit")
        self.assertEqual(s.wait_exit(program, 30), 0)

    def test_deletes_the_ticked_known_package(self):
        with e2e.Session("package_window_delete") as s:
            for name, data in [("C:\\pk\\alpha.bpl", "Alpha"), ("C:\\pk\\beta.bpl", "Beta"),
                               ("C:\\pk\\gamma.bpl", "Gamma")]:
                s.reg_add(KNOWN_PACKAGES, name, data)
            program, window = self.open_package_window(s)
            window.click("btnKnownPackages")
            tree = self.tree(s, window)
            listed = [(0, False, "C:\\pk\\alpha.bpl"), (0, False, "C:\\pk\\beta.bpl"), (0, False, "C:\\pk\\gamma.bpl")]
            s.wait_until(lambda: s.tree_items(tree), 15, "the listing", until=lambda items: items == listed)

            # Select the first item, go down to beta and tick it with Space.
            window.click_in(tree, *FIRST_ITEM)
            s.key("Down", "space")
            s.wait_until(lambda: s.tree_items(tree), 15, "beta ticked",
                         until=lambda items: [i[1] for i in items] == [False, True, False])
            self.delete_ticked(s, window)

            s.wait_until(lambda: s.reg_values(KNOWN_PACKAGES), 15, "beta's value gone",
                         until=lambda values: values is not None and sorted(values) ==
                         ["C:\\pk\\alpha.bpl", "C:\\pk\\gamma.bpl"])
            self.assertEqual(s.tree_items(tree), [listed[0], listed[2]])
            self.assertIn("Key value deleted: C:\\pk\\beta.bpl.", self.log_text(s, window))
            s.screenshot("after_delete", window.window)
            self.close(s, program)

    def test_lists_known_ide_packages_with_both_groups_and_missing_files_in_red(self):
        with e2e.Session("package_window_groups") as s:
            root = s.temp_dir / "rad"
            (root / "bin").mkdir(parents=True)
            for name in ["ide.bpl", "bcb.bpl", "dcl.bpl", "dclx.bpl"]:
                (root / "bin" / name).write_bytes(b"")
            s.reg_add(IDE, "RootDir", s.windows_path(root))
            s.reg_add(KNOWN_IDE, "$(BDS)\\bin\\ide.bpl", "IDE core")
            s.reg_add(KNOWN_IDE, "$(BDS)\\bin\\old.bpl", "Removed long ago")
            s.reg_add(KNOWN_IDE + r"\CBuilder", "$(BDS)\\bin\\bcb.bpl", "C++Builder designers")
            s.reg_add(KNOWN_IDE + r"\CBuilder", "$(BDS)\\bin\\gone.bpl", "Missing file")
            s.reg_add(KNOWN_IDE + r"\Delphi", "$(BDS)\\bin\\dcl.bpl", "Delphi designers")
            s.reg_add(KNOWN_IDE + r"\Delphi", "$(BDS)\\bin\\dclx.bpl", "More designers")
            s.reg_add(KNOWN_IDE + r"\Delphi", "$(BDSCOMMONDIR)\\bpl\\third.bpl", "Not expanded here")
            program, window = self.open_package_window(s)
            window.click("btnKnownIDEPackages")
            tree = self.tree(s, window)
            expected = [(0, False, "$(BDS)\\bin\\ide.bpl"), (0, False, "$(BDS)\\bin\\old.bpl"),
                        (0, False, "CBuilder"), (1, False, "$(BDS)\\bin\\bcb.bpl"), (1, False, "$(BDS)\\bin\\gone.bpl"),
                        (0, False, "Delphi"), (1, False, "$(BDS)\\bin\\dcl.bpl"), (1, False, "$(BDS)\\bin\\dclx.bpl"),
                        (1, False, "$(BDSCOMMONDIR)\\bpl\\third.bpl")]
            s.wait_until(lambda: s.tree_items(tree), 15, "the listing", until=lambda items: items == expected)

            # The tree's popup menu: "Check all", then "Uncheck all".
            window.click_in(tree, *FIRST_ITEM, button=3)
            s.wait_until(lambda: [w for w in s.windows() if w.class_name == "#32768"], 15, "the popup menu")
            s.screenshot("popup_menu")
            s.key("Down", "Return")
            s.wait_until(lambda: s.tree_items(tree), 15, "every item ticked",
                         until=lambda items: all(i[1] for i in items))
            window.click_in(tree, *FIRST_ITEM, button=3)
            s.wait_until(lambda: [w for w in s.windows() if w.class_name == "#32768"], 15, "the popup menu")
            s.key("Down", "Down", "Return")
            s.wait_until(lambda: s.tree_items(tree), 15, "no item ticked",
                         until=lambda items: not any(i[1] for i in items))

            # Delete the stale top-level package (second item) for a log line.
            window.click_in(tree, *FIRST_ITEM)
            s.key("Down", "space")
            self.delete_ticked(s, window)
            s.wait_until(lambda: s.reg_query(KNOWN_IDE, "$(BDS)\\bin\\old.bpl"), 15, "old.bpl's value gone",
                         until=lambda value: value is None)
            self.assertIn("Key value deleted: $(BDS)\\bin\\old.bpl.", self.log_text(s, window))

            # Tick the Delphi group: its packages follow.
            window.click_in(tree, *FIRST_ITEM)
            s.key("Down", "Down", "Down", "Down", "space")
            s.wait_until(lambda: s.tree_items(tree), 15, "Delphi and its packages ticked",
                         until=lambda items: [i[1] for i in items] == [False, False, False, False, True, True,
                                                                      True, True])
            s.screenshot("known_ide_packages", window.window)
            self.close(s, program)


if __name__ == "__main__":
    e2e.run_tests()
