/*
 * Appends the version text as given to the fixed BDS path.
 */
#include "app/ide/IdeKeys.h"

String IdeKeys::VersionKey(const String& version) { return L"Software\\Embarcadero\\BDS\\" + version; }
