#pragma once
// The ration module's place in the menus until the module itself is part of
// the program: the ration archive and the ration product dictionary. The
// real module replaces it (same priority).

void RegisterRacionDctStandIn();
