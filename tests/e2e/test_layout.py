#!/usr/bin/env python3
"""The layout reader of the end-to-end tests: a control's place is its position plus its
parents', collections and picture data do not end an object, a button's text may come from
its action, an aligned control is refused; and every layout that the tests read is found.

    python3 test_layout.py
"""

import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, str(Path(__file__).resolve().parent))
import corvanta_e2e as e2e  # noqa: E402
import corvanta_windows as cw  # noqa: E402
from e2e_harness.layout import Layout  # noqa: E402

FIXTURE = """\
object Form9: TForm9
  ClientHeight = 300
  ClientWidth = 400
  object pnlOuter: TPanel
    Position.X = 10.000000000000000000
    Position.Y = 20.000000000000000000
    Size.Width = 200.000000000000000000
    Size.Height = 100.000000000000000000
    object btnInner: TButton
      Action = actionSave
      Position.X = 5.000000000000000000
      Position.Y = 6.000000000000000000
      Size.Width = 75.000000000000000000
      Size.Height = 25.000000000000000000
    end
  end
  object pImages: TImageList
    Source = <
      item
        MultiResBitmap = <
          item
            PNG = {
              89504E47
              0D0A1A0A}
          end>
        Name = 'end'
      end>
  end
  object lblAfter: TLabel
    Lines.Strings = (
      'one'
      'two')
    Position.X = 30.000000000000000000
    Position.Y = 200.000000000000000000
    Text = 'It''s'#13'here'
  end
  object pnlAligned: TPanel
    Align = Top
    object btnInAligned: TButton
      Position.X = 1.000000000000000000
    end
  end
  object actionList: TActionList
    object actionSave: TAction
      Text = '&Save'
    end
  end
end
"""


class LayoutTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        folder = Path(tempfile.mkdtemp(prefix="corvanta-layout-"))
        cls.addClassCleanup(lambda: (folder / "TForm9.fmx").unlink() or folder.rmdir())
        (folder / "TForm9.fmx").write_text(FIXTURE, encoding="utf-8")
        cls.layout = Layout(folder / "TForm9.fmx")

    def test_places_texts_and_refusals(self):
        cases = [
            ("nested in a panel", lambda: self.layout.rect("btnInner"), (15, 26, 75, 25)),
            ("after a collection and picture data", lambda: self.layout.rect("lblAfter"), (30, 200, 0, 0)),
            ("text from the action", lambda: self.layout.caption("btnInner"), "&Save"),
            ("quoted and coded characters", lambda: self.layout.caption("lblAfter"), "It's\rhere"),
            ("client size", lambda: self.layout.client_size, (400, 300)),
        ]
        for name, read, expected in cases:
            with self.subTest(name):
                self.assertEqual(read(), expected)
        for name in ("btnInAligned", "btnMissing"):
            with self.subTest(name), self.assertRaises(e2e.HarnessError):
                self.layout.rect(name)

    def test_every_listed_layout_is_found_and_read(self):
        for path in cw.LAYOUT_FILES:
            with self.subTest(path):
                layout = cw.layout(Path(path).name)
                width, height = layout.client_size
                self.assertGreater(width, 0)
                self.assertGreater(height, 0)
        with self.assertRaises(e2e.HarnessError):
            cw.layout("TForm99.fmx")


if __name__ == "__main__":
    unittest.main()
