#pragma once
// The messages a window shows when the user's rights refuse an operation
// or a selection.

void ShowNoRightsMessage();
void ShowNoRightsToSelectMessage();
