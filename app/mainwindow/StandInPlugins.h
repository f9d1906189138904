#pragma once
// Until the module of the basic dictionaries registers its plug-in, the
// Dictionaries menu lists the dictionary windows that exist through a
// stand-in of that module (priority 1); the module's own registration
// replaces it.

void RegisterStandInPlugins();
