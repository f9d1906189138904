#pragma once
// Comparison of field values as the dataset layer needs it: Null first,
// numbers by value whatever their QVariant type, texts by the user's
// collation (optionally without regard to case), dates by time.

#include <QVariant>

int CompareFieldValues(const QVariant& a, const QVariant& b, bool caseInsensitive = false);
bool FieldValuesEqual(const QVariant& a, const QVariant& b, bool caseInsensitive = false);
// a starts with b (texts; other values compare equal).
bool FieldValueStartsWith(const QVariant& a, const QVariant& b, bool caseInsensitive);
