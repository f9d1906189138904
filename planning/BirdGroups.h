#pragma once
// The feed a poultry farm's bird groups need over a period: a group of
// `heads` birds fed `eatValue` grams per head and day needs
// heads × 0.001 × eatValue × days kilograms, days being the whole days
// between the start and the end of the period (taken without sign).

#include <QDate>

// Whole days between the two dates (either order); 0 while either is not set.
int BirdFeedDays(const QDate& start, const QDate& end);
// The need of one group in kilograms.
double BirdGroupNeed(int heads, double eatValue, int days);
