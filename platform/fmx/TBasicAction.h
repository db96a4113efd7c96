#pragma once
// TBasicAction: a command that controls link to (a button's or menu item's Action). Execute
// runs OnExecute with the action as the sender. The controls linked to it (its clients) take
// over what it defines and hear of every change (TControl::ActionChange).
#include <vector>

#include "fmx/Event.h"
#include "fmx/TComponent.h"

class TControl;

class TBasicAction : public TComponent {
    FMX_CLASS(TBasicAction, TComponent)
public:
    explicit TBasicAction(TComponent* owner);
    ~TBasicAction() override;

    // Runs OnExecute; true when it is set and ran without raising (an exception is shown
    // through the application's exception display).
    virtual bool Execute();
    TNotifyEvent OnExecute;

    // Linked controls (TControl::SetAction keeps this list).
    void RegisterClient(TControl* client);
    void UnregisterClient(TControl* client);
    int ClientCount() const { return static_cast<int>(FClients.size()); }

protected:
    // Tells every linked control that the action changed.
    void Change();

private:
    std::vector<TControl*> FClients;
};
