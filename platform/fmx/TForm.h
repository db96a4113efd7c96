#pragma once
// TForm: a window. Two ways to make one:
// - in code: `new TForm(owner)` (CreateNew: no layout), then its controls through Add, which
//   makes each one owned by the form and parented where it is called:
//
//     auto box = std::make_unique<TForm>(Application);
//     auto* ok = box->Add<TkrButton>();          // owned by the box, on the box
//     auto* item = tree->Add<TTreeViewItem>();   // owned by the tree's form, in the tree
//
// - from a layout: a class of its own that declares each named component of its layout as a
//   field and each handler the layout names beside the handler, with the macros of
//   fmx/LayoutBindings.h; its constructor only loads the layout. It is created through NewForm
//   so that OnCreate runs after the whole constructor:
//
//     class TForm4 : public TForm {
//         FMX_CLASS(TForm4, TForm)
//     public:
//         explicit TForm4(TComponent* owner) : TForm(owner) {
//             LoadLayoutResource(L"TFORM4");   // the RCDATA resource holding the .fmx text
//         }
//         FMX_FIELD(TkrMemo, pMemoInfo);       // TkrMemo* pMemoInfo
//         FMX_FIELD(TkrButton, btnOk);
//         FMX_HANDLER(FormCreate);             // void FormCreate(TObject* sender)
//         FMX_HANDLER(btnOkClick);
//         FMX_CLOSE_HANDLER(FormClose);        // void FormClose(TObject* sender, TCloseAction& action)
//         FMX_KEY_HANDLER(FormKeyDown);        // void FormKeyDown(TObject*, Word&, wchar_t&, TShiftState)
//     };
//     void TForm4::btnOkClick(TObject* sender) { pMemoInfo->Lines().Clear(); }
//     auto form = NewForm<TForm4>(this);      // constructor, then OnCreate
//     if (form->ShowModal() == mrOk) ...
//
// Every component of the layout that has a name must have a field, and every field a
// component of its class; a handler must be declared under the name the layout gives, with the
// event's parameters. Anything else fails the load with ELayoutError naming it. A field is
// emptied when its component is freed. A method that no layout names is declared as usual.
//
// Showing: Show (returns at once), ShowModal (returns the ModalResult: a button's ModalResult,
// or mrCancel from Close), Close (the close box). The display goes through the application's
// display service, or the application's modal test hook (TApplication::SetModalHook). Focus:
// Focused() is the control with the focus; on activation without one, the first control in
// tab order gets it, then OnActivate runs.
#include <memory>
#include <utility>

#include "fmx/AlignContainer.h"
#include "fmx/LayoutBindings.h"
#include "fmx/TControl.h"
#include "fmx/TFmxObject.h"

struct TLayoutObject;
class TButton;

// The form factor the designer worked with (FormFactor.Width, FormFactor.Devices); kept only.
class TFormFactor : public TPersistent {
    FMX_CLASS(TFormFactor, TPersistent)
public:
    int Width() const { return FWidth; }
    void SetWidth(int value) { FWidth = value; }
    int Height() const { return FHeight; }
    void SetHeight(int value) { FHeight = value; }
    TDeviceKinds Devices() const { return FDevices; }
    void SetDevices(TDeviceKinds value) { FDevices = value; }

private:
    int FWidth = 0;
    int FHeight = 0;
    TDeviceKinds FDevices;
};

class TForm : public TFmxObject, public TAlignContainer {
    FMX_CLASS(TForm, TFmxObject)
public:
    // CreateNew: an empty form without a layout.
    explicit TForm(TComponent* owner);
    ~TForm() override;

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value);
    float ClientWidth() const { return FClientWidth; }
    void SetClientWidth(float value);
    float ClientHeight() const { return FClientHeight; }
    void SetClientHeight(float value);
    // The outer size: the client size plus the window frame of the border style.
    float Width() const;
    void SetWidth(float value);
    float Height() const;
    void SetHeight(float value);
    int Left() const { return FLeft; }
    void SetLeft(int value);
    int Top() const { return FTop; }
    void SetTop(int value);
    TFormPosition Position() const { return FPosition; }
    void SetPosition(TFormPosition value);
    TFmxFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFmxFormBorderStyle value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons value);
    TFormFactor& FormFactor() { return FFormFactor; }
    int DesignerMasterStyle() const { return FDesignerMasterStyle; }
    void SetDesignerMasterStyle(int value) { FDesignerMasterStyle = value; }

    TModalResult ModalResult() const { return FModalResult; }
    // A modal form closes when its modal result becomes anything but mrNone.
    void SetModalResult(TModalResult value);
    bool Visible() const { return FVisible; }
    bool IsModal() const { return FModal; }

    void Show();
    void Hide();
    TModalResult ShowModal();
    // The close box and Close(): a modal form ends with mrCancel; any other form asks
    // OnCloseQuery, runs OnClose and hides (the main form also ends the application).
    void Close();
    // The window became the active one: default focus, then OnActivate.
    void Activate();
    void Deactivate();
    // A key pressed in the form: OnKeyDown, then the focused control, then Tab (next control),
    // Enter (the Default button) and Esc (the Cancel button).
    void KeyDown(Word& key, wchar_t& keyChar, TShiftState shift);

    // The control with the focus, or none.
    TControl* Focused() const;
    void SetFocused(TControl* control);
    // The focusable controls in tab order (depth first, by TabOrder within each parent).
    std::vector<TControl*> TabList() const;
    void FocusNext(bool forward = true);

    // The form owns the controls that Add makes on it and on its panels.
    TComponent* ChildOwner() override { return this; }

    // The native window's handle; none while the form has no native window.
    TWindowHandle* Handle() const;
    // Realign (of TAlignContainer) lays out the aligned controls in the client area.
    using TAlignContainer::Realign;

    // Runs OnCreate; NewForm and Application->Run call it once the form's constructors ran.
    void AfterConstruction();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnResize;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TKeyEvent OnKeyDown;

protected:
    // What FMX_FIELD and the handler macros call from the form's member initialisers.
    template <class T>
    T* DeclareField(const wchar_t* name, T** slot) {
        FBindings.BindFieldAt(name, slot);
        return nullptr;
    }
    template <class F, class... Args>
    TLayoutBindings::TMark DeclareHandler(const wchar_t* name, void (F::*method)(Args...)) {
        BindHandler(name, method);
        return {};
    }
    // A handler by name, for a binding that is not a declaration of the class.
    template <class F, class... Args>
    void BindHandler(const String& name, void (F::*method)(Args...)) {
        static_assert(std::is_base_of_v<TForm, F>, "a form's handler is a method of the form");
        FBindings.BindHandler(name, static_cast<F*>(this), method);
    }
    // Reads the layout into the form: from the executable's RCDATA resource of that name, from
    // a text, or from a tree read already. Raises ELayoutError naming what does not fit.
    void LoadLayoutResource(const String& resourceName);
    void LoadLayoutText(const String& text);
    void LoadLayout(const TLayoutObject& layout);

    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;
    void ChildrenChanged() override;
    void DoEndUpdate() override;
    void BeforeDestruction() override;
    TRectF AlignClientRect() const override { return {0, 0, FClientWidth, FClientHeight}; }

private:
    void CheckCreated() const;
    void ShowWindow();
    void ApplyStyles(TFmxObject& object);
    bool CloseModal();
    bool CanClose();
    void FrameExtent(float& width, float& height) const;
    void ApplyClientWidth(float value);
    void ApplyClientHeight(float value);
    TButton* FindButton(bool isDefault) const;
    String DisplayName() const;

    TLayoutBindings FBindings;
    String FCaption;
    float FClientWidth = 640;
    float FClientHeight = 480;
    int FLeft = 0;
    int FTop = 0;
    TFormPosition FPosition = TFormPosition::DefaultPosOnly;
    TFmxFormBorderStyle FBorderStyle = TFmxFormBorderStyle::Sizeable;
    TBorderIcons FBorderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    TFormFactor FFormFactor;
    int FDesignerMasterStyle = 0;
    TModalResult FModalResult = mrNone;
    bool FVisible = false;
    bool FModal = false;
    bool FLayoutLoaded = false;
    bool FConstructed = false;
    // The outer size was given last (Width, Height): a new border style keeps it, as a window does.
    bool FKeepOuterSize = false;
    TControl* FFocused = nullptr;
};

// Creates a form of a class of its own: its constructor, then OnCreate (AfterConstruction).
template <class T, class... Args>
std::unique_ptr<T> NewForm(Args&&... args) {
    static_assert(std::is_base_of_v<TForm, T>);
    auto form = std::make_unique<T>(std::forward<Args>(args)...);
    form->AfterConstruction();
    return form;
}
