#pragma once
// Comparison of field values as the dataset layer needs it: Null first,
// numbers by value whatever their QVariant type, texts by the user's
// collation (optionally without regard to case), dates by time.

#include <QLocale>
#include <QVariant>

class QCollator;

// The language whose collation orders texts (the interface language; the
// program sets it at start and when the language changes). Russian until
// then, the program's base language.
void SetTextCollationLocale(const QLocale& locale);
QLocale TextCollationLocale();
// The collator of that language, with or without regard to case.
const QCollator& TextCollator(bool caseInsensitive);

int CompareFieldValues(const QVariant& a, const QVariant& b, bool caseInsensitive = false);
bool FieldValuesEqual(const QVariant& a, const QVariant& b, bool caseInsensitive = false);
// a starts with b (texts; other values compare equal).
bool FieldValueStartsWith(const QVariant& a, const QVariant& b, bool caseInsensitive);
