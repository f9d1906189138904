#include "app/Subsystems.h"

#include "app/dictionaries/SmallLists.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/reference/ReferenceDictionaries.h"

void RegisterSubsystems()
{
    RegisterReferenceDictionaries();
    RegisterRawDictionaries();
    RegisterSmallLists();
}
