/*
 * Publishes the set of interactive gestures, so that a layout can set it.
 */
#include "fmx/TTouchManager.h"

#include "fmx/Published.h"

FMX_PUBLISHED(TTouchManager) {
    return {
        Property(L"InteractiveGestures", &TTouchManager::InteractiveGestures, &TTouchManager::SetInteractiveGestures)
            .Default(),
    };
}
