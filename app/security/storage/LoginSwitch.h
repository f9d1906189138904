#pragma once
// The login-required switch of a database: the single APP$VERSION row's
// STATUS_SW (0 off, 1 to 255 on), DATE_GS (the day it was last set) and
// FSS_COUNT (an integrity value the database computes from the two with
// its hash function when the switch is written, recomputed on reading).

class TFbDatabase;

namespace LoginSwitch {

// Value read when the row is missing, its integrity value does not match
// or the query fails: sign-in required.
constexpr int Required = 255;

// STATUS_SW of the row whose FSS_COUNT matches; Required otherwise.
int Read(TFbDatabase& db);
// Switches sign-in on or off. Nothing happens unless the state changes
// (`current` is the value in memory, updated here); on gets a random value
// from 1 to 255. Stored in a committed transaction of its own; an error
// rolls it back silently and the value in memory stays as set.
void Write(TFbDatabase& db, int& current, bool on);

} // namespace LoginSwitch
