#pragma once
// Comparison of field values as the dataset layer needs it: Null first,
// numbers by value whatever their QVariant type, texts by the user's
// collation (optionally without regard to case), dates by time.

#include <QCollator>
#include <QLocale>
#include <QString>
#include <QVariant>

// The language whose collation orders texts: the program's locale (Qt's
// default locale, which the program sets to the interface language at
// start and when the language changes); Russian, the program's base
// language, while no language is named (the C locale).
QLocale ProgramCollationLocale();

// The collators of a language, with and without regard to case, made once
// for what compares many texts (a sort, a filter).
class TTextCollation {
public:
    TTextCollation(); // the program's collation locale as it is now
    explicit TTextCollation(const QLocale& locale);
    ~TTextCollation();
    TTextCollation(const TTextCollation&) = default;
    TTextCollation& operator=(const TTextCollation&) = default;

    QLocale Locale() const;
    const QCollator& Collator(bool caseInsensitive) const { return caseInsensitive ? FInsensitive : FSensitive; }
    int CompareTexts(const QString& a, const QString& b, bool caseInsensitive) const;

private:
    QCollator FSensitive;
    QCollator FInsensitive;
};

int CompareFieldValues(const QVariant& a, const QVariant& b, bool caseInsensitive, const TTextCollation& collation);
// Equal values need no collation: texts are equal as they are written
// (or but for case).
bool FieldValuesEqual(const QVariant& a, const QVariant& b, bool caseInsensitive = false);
// a starts with b (texts; other values compare equal).
bool FieldValueStartsWith(const QVariant& a, const QVariant& b, bool caseInsensitive);
