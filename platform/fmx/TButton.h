#pragma once
// TButton: a push button (default size 80 x 22). Click() runs OnClick (or the linked action)
// and then, when ModalResult is not mrNone, sets its form's ModalResult, which closes a modal
// form; when the handler raises, the form stays open. Enter or Space on the focused button
// clicks it; on a form, Enter clicks the Default button and Esc the Cancel button. Images and
// ImageIndex name its picture; a linked action gives its text and picture.
#include "fmx/TTextControl.h"

class TImageList;

class TButton : public TTextControl {
    FMX_CLASS(TButton, TTextControl)
public:
    static constexpr TSizeF DefaultSize{80, 22};

    explicit TButton(TComponent* owner);

    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult value) { FModalResult = value; }
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value);
    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);

    void Click() override;
    void KeyDown(Word& key, wchar_t& keyChar, TShiftState shift) override;
    void ActionChange(TBasicAction& action) override;

    bool ImageIndexStored() const { return ActionStored() && FImageIndex != -1; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TModalResult FModalResult = mrNone;
    bool FDefault = false;
    bool FCancel = false;
    TImageList* FImages = nullptr;
    int FImageIndex = -1;
};
