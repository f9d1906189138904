#include "app/Subsystems.h"

#include "app/dictionaries/SmallLists.h"
#include "app/plugins/BasicDctPlugin.h"
#include "app/plugins/RacionDctStandIn.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/reference/ReferenceDictionaries.h"

void RegisterSubsystems()
{
    RegisterReferenceDictionaries();
    RegisterRawDictionaries();
    RegisterSmallLists();
    // The modules' plug-ins (each module registers its own; priority orders them).
    RegisterBasicDctPlugin();
    RegisterRacionDctStandIn();
}
