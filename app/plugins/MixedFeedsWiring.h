#pragma once
// The compound-feed module in the running program: the archives' answers
// (the recipes' context, the editor's host, the connection's failure flag,
// the recipe-saved event, the pickers) and the module's registration.

void WireMixedFeeds();
