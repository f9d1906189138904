#pragma once
// The raw-material subsystem's part of the application's start: the
// classes of its owned-dictionary slots (feed types, raw categories, raw
// materials) and its steps of the application's work (the names cache
// before the raw materials load, the recalculation an upgrade asks for).

void RegisterRawDictionaries();
