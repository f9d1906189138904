#pragma once
// The numbers a recipe keeps are finite and lie within what their fields
// can hold. What comes from outside (typed, imported, read from a stored
// row) is checked where it comes in:
//  - a setter refuses a number that is not finite with ERcpEditRefused
//    naming what it belongs to, and changes nothing; what the model works
//    out itself is only asserted;
//  - a value of a stored row that its field cannot hold makes the recipe
//    damaged (ERcpDamaged, naming the table and field), and it is not
//    opened.
//
//   RequireFinite(value, RawShortName());             // in a setter
//   const int mode = StoredInt(row, "RCPLIST", "CALC_MODE", 0, 1);

#include "recipes/model/RcpTypes.h"

#include <QString>
#include <QVariant>
#include <type_traits>

class IRcpStoredRow;

// A value of a stored recipe that its field cannot hold: the recipe is
// damaged. The storage names the recipe in the message the user reads.
class ERcpDamaged : public Exception {
public:
    // `field` as "TABLE.COLUMN", with what it belongs to where a table has
    // rows of several lines; `value` as stored.
    ERcpDamaged(const QString& field, const QString& value);
    const QString& Field() const { return FField; }
    const QString& Value() const { return FValue; }
    QString ClassName() const override { return QStringLiteral("ERcpDamaged"); }

private:
    QString FField;
    QString FValue;
};

// The largest magnitude a recipe's number may have: well beyond any
// amount, price or content, and far enough from the end of the double
// range that sums and products of a few of them stay finite.
constexpr double kRcpMaxMagnitude = 1e15;

// The rounding digits a line or a constraint may store (-1: those of its
// kind).
constexpr int kRcpMinRoundDigits = -1;
constexpr int kRcpMaxRoundDigits = 15;
// A ration's head count and days of feeding.
constexpr int kRcpMaxHeadNumber = 100'000'000;
constexpr int kRcpMaxDaysOfFeeding = 36'600;

// Refuses (ERcpEditRefused) a value that is not a finite number of at most
// kRcpMaxMagnitude: "<subject>: недопустимое значение <value>.". The
// subject is what the value belongs to as the user knows it (a raw's name,
// a nutrient's name, a field's caption).
void RequireFinite(double value, const QString& subject);
// Refuses (ERcpEditRefused) a whole number outside [min, max].
void RequireInRange(qint64 value, qint64 min, qint64 max, const QString& subject);
// The value as the messages show it ("nan", "inf", "1E+300", "12.5").
QString ValueText(double value);
QString ValueText(const QVariant& value);

// ---- Stored values. A NULL reads as `null`; anything else must be a
// finite number within [min, max] (a whole one for the integer readers),
// else ERcpDamaged names the field.
double StoredNumber(const QVariant& value, const QString& field, double min = -kRcpMaxMagnitude,
                    double max = kRcpMaxMagnitude, double null = 0);
int StoredInt(const QVariant& value, const QString& field, int min, int max, int null = 0);
double StoredNumber(const IRcpStoredRow& row, const char* table, const char* column, double min = -kRcpMaxMagnitude,
                    double max = kRcpMaxMagnitude);
int StoredInt(const IRcpStoredRow& row, const char* table, const char* column, int min, int max);
// The same with the field named only when the value is refused: `field`
// gives its name (a reader of many rows builds no text for a sound one).
bool ReadStoredNumber(const QVariant& value, double min, double max, double null, double& number);
bool ReadStoredInt(const QVariant& value, int min, int max, int null, int& number);
template <class Field, std::enable_if_t<std::is_invocable_r_v<QString, Field>, int> = 0>
double StoredNumber(const QVariant& value, const Field& field, double min = -kRcpMaxMagnitude, double max = kRcpMaxMagnitude,
                    double null = 0)
{
    double number = 0;
    if (!ReadStoredNumber(value, min, max, null, number))
        throw ERcpDamaged(field(), ValueText(value));
    return number;
}
template <class Field, std::enable_if_t<std::is_invocable_r_v<QString, Field>, int> = 0>
int StoredInt(const QVariant& value, const Field& field, int min, int max, int null = 0)
{
    int number = 0;
    if (!ReadStoredInt(value, min, max, null, number))
        throw ERcpDamaged(field(), ValueText(value));
    return number;
}
// "TABLE.COLUMN".
QString StoredField(const char* table, const char* column);
// The value column of a ration parameter's row (RCP_PARAMS), with its id.
QString RacionParamField(int paramID);
