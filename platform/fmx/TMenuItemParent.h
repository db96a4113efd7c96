#pragma once
// What a menu bar, a pop-up menu and a menu item share: their items, the TMenuItem children,
// counted and reached by position (other children are skipped).
class TFmxObject;
class TMenuItem;

class TMenuItemParent {
public:
    int Count() const;
    // None outside 0..Count()-1.
    TMenuItem* Items(int index) const;

protected:
    explicit TMenuItemParent(const TFmxObject& self) : FSelf(self) {}
    ~TMenuItemParent() = default;
    TMenuItemParent(const TMenuItemParent&) = delete;
    TMenuItemParent& operator=(const TMenuItemParent&) = delete;

private:
    const TFmxObject& FSelf;
};
