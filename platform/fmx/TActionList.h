#pragma once
// TActionList: the actions of a form, with the image list their pictures come from. The list
// does not own its actions (the form does); an action that goes leaves the list.
#include <vector>

#include "fmx/TComponent.h"

class TAction;
class TImageList;

class TActionList : public TComponent {
    FMX_CLASS(TActionList, TComponent)
public:
    explicit TActionList(TComponent* owner);
    ~TActionList() override;

    int ActionCount() const { return static_cast<int>(FActions.size()); }
    TAction* Actions(int index) const;
    int IndexOf(const TAction* action) const;

    TImageList* Images() const { return FImages; }
    void SetImages(TImageList* images);

    void GetChildren(std::vector<TComponent*>& children, const TComponent* root) const override;

protected:
    friend class TAction;
    void AddAction(TAction* action);
    void RemoveAction(TAction* action);
    void Notification(TComponent* component, TOperation operation) override;

private:
    std::vector<TAction*> FActions;
    TImageList* FImages = nullptr;
};
