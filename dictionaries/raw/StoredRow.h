#pragma once
// A row the raw materials' storage read, without the database's classes:
// its columns by position or by name (in any case) and their values. The
// raw materials, products, price-list rows and their nutrient values read
// their own columns from it; the storage hands each row of a result to a
// visitor while the row is current.
//
//   TRawStore(db, tran).VisitRaw(id, [this](const IStoredRow& row) { LoadFromRow(&row); });

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

// One value of a row: null, or what the column holds, read as the
// database's fields read theirs (platform/base/ColumnValue.h).
class TStoredValue {
public:
    TStoredValue() = default;
    TStoredValue(QVariant value, bool isNull) : FValue(std::move(value)), FIsNull(isNull) {}

    bool IsNull() const { return FIsNull; }
    int AsInteger() const;
    double AsDouble() const;
    QString AsString() const;
    QDateTime AsDateTime() const;
    // Null: an invalid QVariant.
    QVariant AsVariant() const { return FIsNull ? QVariant() : FValue; }

private:
    QVariant FValue;
    bool FIsNull = true;
};

class IStoredRow {
public:
    virtual ~IStoredRow() = default;
    virtual int FieldCount() const = 0;
    // The column's name as the statement gives it.
    virtual QString FieldName(int index) const = 0;
    virtual TStoredValue Field(int index) const = 0;
    // A column the row does not have raises.
    virtual TStoredValue FieldByName(const QString& name) const = 0;
};

// Called once per row of a result, in the result's order.
using TStoredRowVisitor = std::function<void(const IStoredRow&)>;

// A text column read trimmed; an empty text for null.
QString TrimmedText(const TStoredValue& value);
// A number column by name, 0 for null; an unknown column raises.
int IntColumn(const IStoredRow& row, const char* name);
double DoubleColumn(const IStoredRow& row, const char* name);
