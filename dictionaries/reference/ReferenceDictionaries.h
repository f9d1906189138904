#pragma once
// The reference dictionaries' part of the application's start: the classes
// the application creates for their owned-dictionary slots. Loading order,
// reloading and freeing are the registry's (dictionaries/framework/OwnedDictionaries).

void RegisterReferenceDictionaries();
