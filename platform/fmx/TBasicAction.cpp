/*
 * Fires the OnExecute event and keeps the list of linked controls, without duplicates or nulls, so
 * that a change can be passed on to them.
 */
#include "fmx/TBasicAction.h"

#include <algorithm>

#include "fmx/TControl.h"

FMX_PUBLISHED(TBasicAction) {
    return {
        Event(L"OnExecute", &TBasicAction::OnExecute),
    };
}

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner) {}

TBasicAction::~TBasicAction() {
    // Linked controls forget the action; copy first, since unlinking edits the list.
    const std::vector<TControl*> clients = FClients;
    for (TControl* client : clients) {
        // Only controls still linked to this action are unlinked; one that has moved to another
        // action keeps it.
        if (client->Action() == this) client->SetAction(nullptr);
    }
}

bool TBasicAction::Execute() {
    if (!OnExecute) return false;
    return FireEvent(OnExecute, this);
}

void TBasicAction::RegisterClient(TControl* client) {
    if (client && std::find(FClients.begin(), FClients.end(), client) == FClients.end()) FClients.push_back(client);
}

void TBasicAction::UnregisterClient(TControl* client) {
    FClients.erase(std::remove(FClients.begin(), FClients.end(), client), FClients.end());
}

void TBasicAction::Change() {
    // Works on a copy because a client's ActionChange could link or unlink controls, which would
    // invalidate the iteration.
    const std::vector<TControl*> clients = FClients;
    for (TControl* client : clients) client->ActionChange(*this);
}
