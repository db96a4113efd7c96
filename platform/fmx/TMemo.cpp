/*
 * Holds a multi-line text as a string list and tells changes by code from the user's typing.
 * Changes of the list reach LinesChanged at once or, inside an update bracket, when it closes.
 * Changes by code fire both events there, while TypeText raises FUserEdit around its assignment to
 * hold them back and fires OnChangeTracking itself. FTyping records that typing still awaits its
 * OnChange, which DoExit delivers.
 */
#include "fmx/TMemo.h"

#include <vector>

#include "rtl/ScopeExit.h"

// The memo's lines; every change tells the memo (once per update bracket).
class TMemoLines final : public TStrings {
public:
    explicit TMemoLines(TMemo& memo) : FMemo(memo) {}

    int Count() const override { return static_cast<int>(FLines.size()); }
    String Get(int index) const override {
        if (index < 0 || index >= Count()) IndexError(index);
        return FLines[static_cast<size_t>(index)];
    }
    void Put(int index, const String& text) override {
        if (index < 0 || index >= Count()) IndexError(index);
        // Storing an equal text is no change and fires no events.
        if (FLines[static_cast<size_t>(index)] == text) return;
        FLines[static_cast<size_t>(index)] = text;
        Changed();
    }
    void Insert(int index, const String& text) override {
        if (index < 0 || index > Count()) IndexError(index);
        FLines.insert(FLines.begin() + index, text);
        Changed();
    }
    void Delete(int index) override {
        if (index < 0 || index >= Count()) IndexError(index);
        FLines.erase(FLines.begin() + index);
        Changed();
    }
    void Clear() override {
        if (FLines.empty()) return;
        FLines.clear();
        Changed();
    }

protected:
    void SetUpdateState(bool updating) override {
        if (!updating && FChangedInUpdate) {
            // Cleared before the call: were it still set, an empty update bracket opened by a
            // handler would report the same change again.
            FChangedInUpdate = false;
            FMemo.LinesChanged();
        }
    }

private:
    void Changed() {
        if (UpdateCount() > 0) {
            FChangedInUpdate = true;
        } else {
            FMemo.LinesChanged();
        }
    }

    TMemo& FMemo;
    std::vector<String> FLines;
    bool FChangedInUpdate = false;
};

namespace {

bool SameLines(const TStrings& left, const TStrings& right) {
    if (left.Count() != right.Count()) return false;
    for (int i = 0; i < left.Count(); ++i) {
        if (left.Get(i) != right.Get(i)) return false;
    }
    return true;
}

}  // namespace

FMX_PUBLISHED(TMemo) {
    using C = TMemo;
    return {
        Property(L"ControlType", &C::ControlType, &C::SetControlType).Default(),
        Property(L"DataDetectorTypes", &C::DataDetectorTypes, &C::SetDataDetectorTypes).Default(),
        Strings(L"Lines.Strings", &C::Lines),
        Property(L"ReadOnly", &C::ReadOnly, &C::SetReadOnly).Default(),
        Property(L"ShowScrollBars", &C::ShowScrollBars, &C::SetShowScrollBars).Default(),
        Property(L"TextPrompt", &C::TextPrompt, &C::SetTextPrompt).Default(),
        Object(L"Viewport", &C::Viewport),
        Property(L"WordWrap", &C::WordWrap, &C::SetWordWrap).Default(),
        Event(L"OnChange", &C::OnChange),
        Event(L"OnChangeTracking", &C::OnChangeTracking),
    };
}

TMemo::TMemo(TComponent* owner) : TStyledControl(owner), FLines(std::make_unique<TMemoLines>(*this)) {
    Size().SetDefault({100, 100});
    SetCanFocus(true);
}

TMemo::~TMemo() = default;

void TMemo::LinesChanged() {
    Changed(TChange::Lines);
    // For typing, only the change notice above is sent from here; TypeText takes care of the event
    // and of FTyping.
    if (FUserEdit) return;
    // A change by code supersedes pending typing, so DoExit will not fire OnChange for it again.
    FTyping = false;
    if (IsLoading() || IsDestroying()) return;
    FireEvent(OnChangeTracking, this);
    FireEvent(OnChange, this);
}

void TMemo::TypeText(const String& text) {
    // In typed text a line break separates lines, where SetText takes it as ending one: with a
    // break added, "a" + Enter splits into the lines "a" and "".
    TStringList typed;
    // Empty text must give no lines at all; with the break added it would give one empty line.
    if (!text.IsEmpty()) typed.SetText(text + L"\r\n");
    // Typing that leaves the lines equal fires nothing and does not count as typing.
    if (SameLines(typed, *FLines)) return;
    {
        FUserEdit = true;
        // Ends with the inner block, before OnChangeTracking fires below, so lines set by a
        // handler count as changed by code. A flag left set would silence later changes.
        const auto endUserEdit = ScopeExit([this] { FUserEdit = false; });
        FLines->Assign(typed);
    }
    // Set before the event: a handler that changes the lines resets it through LinesChanged, which
    // has then fired OnChange already.
    FTyping = true;
    if (!IsLoading() && !IsDestroying()) FireEvent(OnChangeTracking, this);
}

void TMemo::DoExit() {
    if (FTyping) {
        // Cleared first, so that leaving again without new typing, even from within the handler,
        // does not repeat OnChange.
        FTyping = false;
        if (!IsLoading() && !IsDestroying()) FireEvent(OnChange, this);
    }
    TStyledControl::DoExit();
}

void TMemo::SetTextPrompt(const String& value) {
    if (value == FTextPrompt) return;
    FTextPrompt = value;
    Changed(TChange::Other);
}

void TMemo::SetReadOnly(bool value) {
    if (value == FReadOnly) return;
    FReadOnly = value;
    Changed(TChange::Other);
}

void TMemo::SetWordWrap(bool value) {
    if (value == FWordWrap) return;
    FWordWrap = value;
    Changed(TChange::TextSettings);
}

void TMemo::SetControlType(TControlType value) {
    if (value == FControlType) return;
    FControlType = value;
    Changed(TChange::Style);
}

void TMemo::SetShowScrollBars(bool value) {
    if (value == FShowScrollBars) return;
    FShowScrollBars = value;
    Changed(TChange::Other);
}
