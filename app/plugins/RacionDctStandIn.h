#pragma once
// The ration module's place in the menus until the module itself is part of
// the program: its dictionary entry, the ration product dictionary, which
// exists already. The real module replaces it (same priority).

void RegisterRacionDctStandIn();
