#pragma once
// The raw-material subsystem's part of the application's start: so far the
// feed types, made and loaded on first use.

void RegisterRawDictionaries();
