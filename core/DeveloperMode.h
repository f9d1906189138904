#pragma once
// The developer-mode switch: a developer writes the program's own rows
// (positive ids, which GetNewID then hands out) and may edit or delete
// them. The application sets it; windows ask it without reaching the
// database's helpers.

void SetDBDeveloperMode(bool on);
bool DBDeveloperMode();
