#include "fmx/TForm.h"

#include <algorithm>
#include <limits>

#include "fmx/PlatformServices.h"
#include "fmx/layout/LayoutLoader.h"
#include "fmx/layout/LayoutResource.h"
#include "fmx/layout/LayoutText.h"
#include "fmx/TApplication.h"
#include "fmx/TButton.h"
#include "fmx/TStyledControl.h"
#include "rtl/ScopeExit.h"

FMX_PUBLISHED(TFormFactor) {
    return {
        Property(L"Width", &TFormFactor::Width, &TFormFactor::SetWidth).Default(),
        Property(L"Height", &TFormFactor::Height, &TFormFactor::SetHeight).Default(),
        Property(L"Devices", &TFormFactor::Devices, &TFormFactor::SetDevices).Default(),
    };
}

FMX_PUBLISHED(TForm) {
    using C = TForm;
    // Width and Height are not stored because they are derived from the client size and the
    // platform's frame.
    return {
        Property(L"Left", &C::Left, &C::SetLeft),
        Property(L"Top", &C::Top, &C::SetTop),
        Property(L"BorderIcons", &C::BorderIcons, &C::SetBorderIcons)
            .Default(),
        Property(L"BorderStyle", &C::BorderStyle, &C::SetBorderStyle).Default(),
        Property(L"Caption", &C::Caption, &C::SetCaption).Default(),
        Property(L"ClientHeight", &C::ClientHeight, &C::SetClientHeight),
        Property(L"ClientWidth", &C::ClientWidth, &C::SetClientWidth),
        Property(L"Position", &C::Position, &C::SetPosition).Default(),
        Object(L"FormFactor", &C::FormFactor),
        Property(L"DesignerMasterStyle", &C::DesignerMasterStyle, &C::SetDesignerMasterStyle).Default(),
        Property(L"Width", &C::Width, &C::SetWidth).Stored(false),
        Property(L"Height", &C::Height, &C::SetHeight).Stored(false),
        Event(L"OnActivate", &C::OnActivate),
        Event(L"OnClose", &C::OnClose),
        Event(L"OnCloseQuery", &C::OnCloseQuery),
        Event(L"OnCreate", &C::OnCreate),
        Event(L"OnDeactivate", &C::OnDeactivate),
        Event(L"OnDestroy", &C::OnDestroy),
        Event(L"OnHide", &C::OnHide),
        Event(L"OnKeyDown", &C::OnKeyDown),
        Event(L"OnResize", &C::OnResize),
        Event(L"OnShow", &C::OnShow),
    };
}

TForm::TForm(TComponent* owner) : TFmxObject(owner), TAlignContainer(static_cast<TFmxObject&>(*this)) {}

TForm::~TForm() = default;

// Fires OnDestroy ahead of the base class's work, and not at all when destruction is already under
// way.
void TForm::BeforeDestruction() {
    if (!IsDestroying()) FireEvent(OnDestroy, this);
    TFmxObject::BeforeDestruction();
}

String TForm::DisplayName() const { return Name().IsEmpty() ? ClassName() : Name(); }

void TForm::SetCaption(const String& value) {
    if (value == FCaption) return;
    FCaption = value;
    Changed(TChange::Text);
}

void TForm::SetClientWidth(float value) {
    // A client size given directly becomes the one to keep, so a later border style change alters
    // the outer size instead.
    FKeepOuterSize = false;
    ApplyClientWidth(value);
}

void TForm::SetClientHeight(float value) {
    FKeepOuterSize = false;
    ApplyClientHeight(value);
}

// Shared by SetClientWidth and SetWidth, which differ in what they record in FKeepOuterSize.
// Realign comes before OnResize, so the handler finds the controls in their new places unless an
// update bracket defers the layout.
void TForm::ApplyClientWidth(float value) {
    if (value == FClientWidth) return;
    FClientWidth = value;
    Changed(TChange::Bounds);
    Realign();
    if (!IsLoading() && !IsDestroying()) FireEvent(OnResize, this);
}

void TForm::ApplyClientHeight(float value) {
    if (value == FClientHeight) return;
    FClientHeight = value;
    Changed(TChange::Bounds);
    Realign();
    if (!IsLoading() && !IsDestroying()) FireEvent(OnResize, this);
}

void TForm::FrameExtent(float& width, float& height) const {
    // The frame is the platform's: without one a form is its client area.
    width = 0;
    height = 0;
    if (auto* frame = TPlatformServices::Current().SupportsPlatformService<IFMXWindowFrameService>()) {
        frame->FrameExtent(*this, width, height);
    }
}

float TForm::Width() const {
    float width = 0, height = 0;
    FrameExtent(width, height);
    return FClientWidth + width;
}

void TForm::SetWidth(float value) {
    float width = 0, height = 0;
    FrameExtent(width, height);
    FKeepOuterSize = true;
    // With a frame 16 wide, a width of 300 gives a client width of 284; a width of 10 gives 0
    // rather than -6.
    ApplyClientWidth(std::max(0.0f, value - width));
}

float TForm::Height() const {
    float width = 0, height = 0;
    FrameExtent(width, height);
    return FClientHeight + height;
}

void TForm::SetHeight(float value) {
    float width = 0, height = 0;
    FrameExtent(width, height);
    FKeepOuterSize = true;
    ApplyClientHeight(std::max(0.0f, value - height));
}

void TForm::SetLeft(int value) {
    if (value == FLeft) return;
    FLeft = value;
    Changed(TChange::Bounds);
}

void TForm::SetTop(int value) {
    if (value == FTop) return;
    FTop = value;
    Changed(TChange::Bounds);
}

void TForm::SetPosition(TFormPosition value) {
    if (value == FPosition) return;
    FPosition = value;
    Changed(TChange::Bounds);
}

void TForm::SetBorderStyle(TFmxFormBorderStyle value) {
    if (value == FBorderStyle) return;
    // Both sizes must be read before FBorderStyle changes, since the frame may differ afterwards.
    // If the frame shrinks from 16 to 0 at an outer width of 300, the client width grows from 284
    // to 300.
    const float width = Width();
    const float height = Height();
    FBorderStyle = value;
    if (FKeepOuterSize) {
        SetWidth(width);
        SetHeight(height);
    }
    Changed(TChange::Other);
}

void TForm::SetBorderIcons(TBorderIcons value) {
    if (value == FBorderIcons) return;
    FBorderIcons = value;
    Changed(TChange::Other);
}

// Stores the value and closes nothing itself; ShowModal acts on it once the hook or the modal loop
// returns.
void TForm::SetModalResult(TModalResult value) { FModalResult = value; }

void TForm::AfterConstruction() {
    if (FConstructed) return;
    // Set before the handler runs, so OnCreate is not started a second time even if it throws or
    // calls back into this method.
    FConstructed = true;
    // Not caught: an exception of OnCreate fails the creation of the form.
    if (OnCreate) OnCreate(this);
}

// Applies to forms with a loaded layout; a plain form built in code may be shown without
// AfterConstruction.
void TForm::CheckCreated() const {
    if (FLayoutLoaded && !FConstructed) {
        throw EInvalidOperation(FormatText(
            L"Form %s was created without NewForm: its OnCreate handler has not run", {DisplayName()}));
    }
}

// Walks the tree depth first and skips controls that already have a resource link, so a repeated
// showing styles just the ones still lacking it. The count is read anew on each turn, so children
// appended meanwhile are visited too.
void TForm::ApplyStyles(TFmxObject& object) {
    for (int i = 0; i < object.ChildrenCount(); ++i) {
        TFmxObject* child = object.Children(i);
        if (auto* styled = dynamic_cast<TStyledControl*>(child); styled && !styled->ResourceLink()) {
            styled->ApplyStyleLookup();
        }
        ApplyStyles(*child);
    }
}

void TForm::ShowWindow() {
    ApplyStyles(*this);
    Realign();
    // Showing a visible form again reaches the display service but fires no second OnShow. On the
    // first showing, OnShow runs before the display service is asked.
    if (!FVisible) {
        FVisible = true;
        Changed(TChange::Visible);
        FireEvent(OnShow, this);
    }
    if (IDisplayService* display = Application->DisplayService()) display->ShowForm(*this);
}

void TForm::Show() {
    CheckCreated();
    ShowWindow();
    Activate();
}

void TForm::Hide() {
    if (!FVisible) return;
    FVisible = false;
    if (IDisplayService* display = Application->DisplayService()) display->HideForm(*this);
    Changed(TChange::Visible);
    FireEvent(OnHide, this);
}

TModalResult TForm::ShowModal() {
    CheckCreated();
    // Thrown before any state changes, so the outer ShowModal keeps its result and its FModal
    // flag.
    if (FModal) throw EInvalidOperation(FormatText(L"Form %s is already shown modally", {DisplayName()}));
    const TApplication::TModalHook hook = Application->ModalHook();
    IDisplayService* display = Application->DisplayService();
    if (!hook && !display) {
        throw EInvalidOperation(FormatText(L"Cannot show form %s modally: no display service is registered",
                                           {DisplayName()}));
    }
    FModal = true;
    // Drops the result of an earlier showing, which would otherwise be taken for this one's.
    FModalResult = mrNone;
    {  // Hide() runs before the result is read: OnHide may still set it.
        // Also runs when a handler or the hook throws, so FModal cannot stay set. It is cleared
        // before Hide, so OnHide already sees a form that is not modal.
        const auto endModal = ScopeExit([this] {
            FModal = false;
            Hide();
        });
        ShowWindow();
        Activate();
        // A refused close enters the display's loop again. The hook gets a single attempt, because
        // a repeated call could go on forever; it must leave a result and the form must accept it.
        for (;;) {
            if (hook) {
                hook(*this);
                if (FModalResult == mrNone) {
                    throw EInvalidOperation(FormatText(L"The modal test hook left form %s open", {DisplayName()}));
                }
            } else {
                display->RunModalLoop(*this);
            }
            if (CloseModal()) break;
            if (hook) {
                throw EInvalidOperation(
                    FormatText(L"Form %s refused to close after the modal test hook", {DisplayName()}));
            }
        }
    }
    return FModalResult;
}

bool TForm::CanClose() {
    // Starts as true, so the form may close unless the OnCloseQuery handler says otherwise.
    bool canClose = true;
    FireEvent(OnCloseQuery, this, canClose);
    return canClose;
}

// A refusal by either event puts the result back to mrNone: an mrOk set by a button is dropped,
// and the next round of the loop waits for a new one. On acceptance the result stays for ShowModal
// to return.
bool TForm::CloseModal() {
    TCloseAction action = TCloseAction::caHide;
    if (CanClose()) FireEvent(OnClose, this, action);
    else action = TCloseAction::caNone;
    if (action == TCloseAction::caNone) {
        FModalResult = mrNone;
        return false;
    }
    return true;
}

void TForm::Close() {
    if (FModal) {
        // The events are left to CloseModal, which asks them when the loop ends; asking here as
        // well would run them twice.
        SetModalResult(mrCancel);
        return;
    }
    if (!CanClose()) return;
    TCloseAction action = TCloseAction::caHide;
    FireEvent(OnClose, this, action);
    if (action == TCloseAction::caNone) return;
    Hide();
    if (Application->MainForm() == this) Application->Terminate();
}

void TForm::Activate() {
    // Focus kept from an earlier activation is left where it is.
    if (!Focused()) {
        const std::vector<TControl*> tabList = TabList();
        if (!tabList.empty()) SetFocused(tabList.front());
    }
    FireEvent(OnActivate, this);
}

void TForm::Deactivate() { FireEvent(OnDeactivate, this); }

// The parent form is checked on each read, so a control since moved to another form no longer
// counts as focused here.
TControl* TForm::Focused() const { return FFocused && FFocused->ParentForm() == this ? FFocused : nullptr; }

void TForm::SetFocused(TControl* control) {
    if (control && control->ParentForm() != this) return;
    TControl* previous = Focused();
    if (control == previous) return;
    FFocused = control;
    // Asks to be told when the control goes, so that Notification can clear FFocused even for a
    // control the form does not own.
    if (control) FreeNotification(control);
    if (previous) previous->DoExit();
    // DoExit may run code that moves the focus again; the control that lost it meanwhile must not
    // be entered.
    if (control && FFocused == control) control->DoEnter();
    Changed(TChange::Focus);
}

namespace {

// Puts a control before its descendants. A hidden or disabled control drops its whole subtree,
// while one that merely takes no focus, such as a panel, still contributes its children.
void CollectTabList(const TFmxObject& parent, std::vector<TControl*>& list) {
    std::vector<TControl*> controls;
    for (int i = 0; i < parent.ChildrenCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(parent.Children(i))) controls.push_back(control);
    }
    // By TabOrder; -1 after the numbered ones; the order of children among equals.
    std::stable_sort(controls.begin(), controls.end(), [](const TControl* left, const TControl* right) {
        // Tab orders 2, -1 and 0 compare as 2, the largest int and 0, which sorts them as 0, 2,
        // -1.
        const int a = left->TabOrder() < 0 ? std::numeric_limits<int>::max() : left->TabOrder();
        const int b = right->TabOrder() < 0 ? std::numeric_limits<int>::max() : right->TabOrder();
        return a < b;
    });
    for (TControl* control : controls) {
        if (!control->Visible() || !control->Enabled()) continue;
        if (control->CanFocus() && control->TabStop()) list.push_back(control);
        CollectTabList(*control, list);
    }
}

}  // namespace

std::vector<TControl*> TForm::TabList() const {
    std::vector<TControl*> list;
    CollectTabList(*this, list);
    return list;
}

void TForm::FocusNext(bool forward) {
    const std::vector<TControl*> list = TabList();
    if (list.empty()) return;
    const auto current = std::find(list.begin(), list.end(), Focused());
    size_t index = 0;
    if (current != list.end()) {
        const size_t position = static_cast<size_t>(current - list.begin());
        // Wraps at both ends: among three controls, forward from 2 gives 3 % 3 = 0 and backward
        // from 0 gives (0 + 3 - 1) % 3 = 2. Adding the size first keeps the unsigned value from
        // dropping below zero. When the focus is not in the list, forward starts at the first
        // control and backward at the last.
        index = forward ? (position + 1) % list.size() : (position + list.size() - 1) % list.size();
    } else if (!forward) {
        index = list.size() - 1;
    }
    SetFocused(list[index]);
}

TButton* TForm::FindButton(bool isDefault) const {
    std::vector<TFmxObject*> pending{const_cast<TForm*>(this)};
    while (!pending.empty()) {
        TFmxObject* object = pending.back();
        pending.pop_back();
        // Pushed last to first, so the first child is popped next and the first matching button in
        // tree order wins.
        for (int i = object->ChildrenCount() - 1; i >= 0; --i) pending.push_back(object->Children(i));
        auto* button = dynamic_cast<TButton*>(object);
        if (button && button->IsShownAndEnabled() && (isDefault ? button->Default() : button->Cancel())) return button;
    }
    return nullptr;
}

void TForm::KeyDown(Word& key, wchar_t& keyChar, TShiftState shift) {
    FireEvent(OnKeyDown, this, key, keyChar, shift);
    // A handler consumes the key by zeroing both key and keyChar; while either is left, the next
    // stage still gets it.
    if (key == 0 && keyChar == 0) return;
    if (TControl* focused = Focused()) {
        focused->KeyDown(key, keyChar, shift);
        if (key == 0 && keyChar == 0) return;
    }
    if (key == vkTab) {
        key = 0;
        FocusNext(!shift.Contains(TShiftStateItem::ssShift));
    } else if (key == vkReturn || key == vkEscape) {
        // Without a matching button the key stays set, so the caller can tell that it was not
        // used.
        if (TButton* button = FindButton(key == vkReturn)) {
            key = 0;
            button->Click();
        }
    }
}

TWindowHandle* TForm::Handle() const { return Presentation() ? Presentation()->Handle() : nullptr; }

void TForm::Loaded() {
    TFmxObject::Loaded();
    RealignAfterLoad();
}

void TForm::ChildrenChanged() {
    TFmxObject::ChildrenChanged();
    RealignAfterChildrenChanged();
}

void TForm::DoEndUpdate() {
    TFmxObject::DoEndUpdate();
    RealignAfterUpdate();
}

void TForm::Notification(TComponent* component, TOperation operation) {
    TFmxObject::Notification(component, operation);
    if (operation != TOperation::opRemove) return;
    // Empties the bound field as the component goes, so the form's code is not left with a
    // dangling pointer; the focus pointer is dropped likewise, without DoExit.
    FBindings.ClearFields(component);
    if (component == FFocused) FFocused = nullptr;
}

void TForm::LoadLayoutResource(const String& resourceName) { LoadLayoutText(LoadLayoutResourceText(resourceName)); }

void TForm::LoadLayoutText(const String& text) {
    // The tree is freed on return, so nothing in the form may keep a reference into it.
    const std::unique_ptr<TLayoutObject> layout = ReadLayoutText(text);
    LoadLayout(*layout);
}

void TForm::LoadLayout(const TLayoutObject& layout) {
    ::LoadLayout(*this, layout, FBindings);
    // Reached when the load did not throw; from here on CheckCreated insists on AfterConstruction.
    FLayoutLoaded = true;
}
