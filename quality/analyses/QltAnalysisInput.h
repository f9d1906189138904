#pragma once
// What the analysis editor accepts where it is typed: a nutrient value that
// is a finite number, a weight that is not negative, a date inside the
// range of the date editors. A refusal throws EInputRefused with the
// program's text; nothing is stored.

#include <QDate>
#include <QString>

class TQltAnalysisInput {
public:
    // The earliest and the latest date an analysis may carry.
    static QDate FirstDate() { return QDate(1990, 1, 1); }
    static QDate LastDate() { return QDate(2100, 12, 31); }

    // A typed nutrient value: an empty text is 0; a comma is a decimal point.
    static double ParseValue(const QString& text);
    // A batch or bag weight: a finite number, not negative; empty is 0.
    static double ParseWeight(const QString& text);
    static void CheckWeight(double weight);
    static void CheckDate(const QDate& date);
};

// The value of a nutrient in the unit the recipe shows it, and back: the
// rows store the nutrient's base unit.
class TQltUnitFactor {
public:
    // `factor`: how many shown units one base unit is (0 when the recipe
    // has no such nutrient: nothing is shown and typing is ignored).
    explicit TQltUnitFactor(double factor) : FFactor(factor) {}
    bool Shown() const { return FFactor != 0.0; }
    // The cell's text: the general float format; empty when not shown.
    QString Display(double baseValue) const;
    double ToShown(double baseValue) const { return baseValue * FFactor; }
    // The stored value of a typed text (ParseValue, then divided).
    double Stored(const QString& text) const;

private:
    double FFactor;
};
