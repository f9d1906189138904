#pragma once
// One process-wide stopwatch for rough timings in logs.

#include <QtGlobal>

void StartPerfTimer();
// Microseconds since StartPerfTimer; 0 before it was started.
qint64 ElapsedMicroseconds();
