#pragma once
// The messages a window shows when the user's rights refuse an operation
// or a selection; they return the message box's answer.

int ShowNoRightsMessage();
int ShowNoRightsToSelectMessage();
