#pragma once
// TMemo: a multi-line text field. Lines is the framework's string list of its lines; every change
// of them by code fires OnChangeTracking and OnChange (also from inside its own OnChange handler,
// and once per BeginUpdate/EndUpdate bracket of Lines), except while loading or destroying. The
// user's typing (TypeText) fires OnChangeTracking, and OnChange when the focus leaves.
#include <memory>

#include "fmx/TControlSize.h"
#include "fmx/TStyledControl.h"
#include "rtl/TStrings.h"

class TMemo : public TStyledControl {
    FMX_CLASS(TMemo, TStyledControl)
public:
    explicit TMemo(TComponent* owner);
    ~TMemo() override;

    TStrings& Lines() { return *FLines; }
    const TStrings& Lines() const { return *FLines; }
    // All lines, each followed by CR LF; setting splits the text into lines.
    String Text() const { return FLines->Text(); }
    void SetText(const String& text) { FLines->SetText(text); }

    const String& TextPrompt() const { return FTextPrompt; }
    void SetTextPrompt(const String& value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    // Platform: shown as the native multi-line edit.
    TControlType ControlType() const { return FControlType; }
    void SetControlType(TControlType value);
    bool ShowScrollBars() const { return FShowScrollBars; }
    void SetShowScrollBars(bool value);
    TDataDetectorTypes DataDetectorTypes() const { return FDataDetectorTypes; }
    void SetDataDetectorTypes(TDataDetectorTypes value) { FDataDetectorTypes = value; }
    TControlSize& Viewport() { return FViewport; }

    // The whole text as the user's typing left it; its line breaks (CR LF, LF or CR) separate
    // the lines, so one at the end starts an empty last line.
    void TypeText(const String& text);
    bool IsTyping() const { return FTyping; }

    TNotifyEvent OnChange;
    TNotifyEvent OnChangeTracking;

protected:
    void DoExit() override;

private:
    friend class TMemoLines;
    void LinesChanged();

    std::unique_ptr<TStrings> FLines;
    String FTextPrompt;
    bool FReadOnly = false;
    bool FWordWrap = false;
    TControlType FControlType = TControlType::Styled;
    bool FShowScrollBars = true;
    TDataDetectorTypes FDataDetectorTypes;
    TControlSize FViewport;
    bool FTyping = false;
    bool FUserEdit = false;
};
