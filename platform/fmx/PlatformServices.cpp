/*
 * Holds the one shared TPlatformServices, built on first use.
 */
#include "fmx/PlatformServices.h"

TPlatformServices& TPlatformServices::Current() {
    static TPlatformServices services;
    return services;
}
