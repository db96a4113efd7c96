/*
 * Looks up a form's declared fields and handlers by name, ignoring case, with linear searches in
 * declaration order.
 */
#include "fmx/LayoutBindings.h"

#include "rtl/Compare.h"

const std::any* TLayoutBindings::FindHandler(const String& name) const {
    for (const THandler& handler : FHandlers) {
        // Points into the vector, so binding another handler can invalidate it.
        if (CompareText(handler.Name, name) == 0) return &handler.Handler;
    }
    return nullptr;
}

TLayoutBindings::TAssignResult TLayoutBindings::AssignField(const String& name, TComponent* component,
                                                            String& fieldClass) {
    for (TField& field : FFields) {
        if (CompareText(field.Name, name) != 0) continue;
        // Set before the assignment is tried, so the caller also has the expected class on
        // WrongClass; with NoField it stays untouched.
        fieldClass = field.ClassName;
        if (!field.Assign(component)) return TAssignResult::WrongClass;
        field.Assigned = true;
        return TAssignResult::Assigned;
    }
    return TAssignResult::NoField;
}

String TLayoutBindings::UnassignedField() const {
    for (const TField& field : FFields) {
        if (!field.Assigned) return field.Name;
    }
    return String();
}

void TLayoutBindings::ClearFields(const TComponent* component) {
    // Empties the pointers but leaves Assigned set, so UnassignedField does not report a field
    // whose component was freed later.
    for (TField& field : FFields) field.ClearIf(component);
}
