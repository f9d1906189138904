/*
 * Parses typed numbers and checks weights and dates; ParseWeight and Stored both go through
 * ParseValue, so they share its comma, blank and finiteness rules.
 */
#include "quality/analyses/QltAnalysisInput.h"

#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"

#include <cmath>

double TQltAnalysisInput::ParseValue(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    // A text with both separators, such as 1,234.5, becomes 1.234.5 and is refused below.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw EInputRefused(LC("Значение должно быть конечным числом"));
    return v;
}

double TQltAnalysisInput::ParseWeight(const QString& text)
{
    const double v = ParseValue(text);
    CheckWeight(v);
    return v;
}

void TQltAnalysisInput::CheckWeight(double weight)
{
    if (!std::isfinite(weight))
        throw EInputRefused(LC("Значение должно быть конечным числом"));
    if (weight < 0)
        throw EInputRefused(LC("Вес не может быть отрицательным"));
}

void TQltAnalysisInput::CheckDate(const QDate& date)
{
    if (!date.isValid() || date < FirstDate() || date > LastDate())
        throw EInputRefused(LC("Дата вне допустимого диапазона"));
}

QString TQltUnitFactor::Display(double baseValue) const
{
    if (!Shown())
        return {};
    return QString::number(baseValue * FFactor, 'g', 15);
}

double TQltUnitFactor::Stored(const QString& text) const
{
    const double typed = TQltAnalysisInput::ParseValue(text);
    // Call only when Shown() is true, because the factor is the divisor: with factor 10, a typed
    // 25 is stored as 2.5.
    return typed / FFactor;
}
