#pragma once
// The rows the exchange reads from its storage, without the database's
// classes: a statement the storage prepared, run with its parameters in
// their order, and the values of its current row. The export and the
// import name their statements (`TExportSql`, `TImportSql`); the storage
// classes (exchange/storage) hold the texts and run them.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <memory>

// One value of a row: null, or what the column holds (an integer, a
// double, a text, bytes of a blob, a date or time), read as the database's
// fields read theirs (ColumnValue).
class TStoredField {
public:
    TStoredField() = default;
    TStoredField(QVariant value, bool isNull) : FValue(std::move(value)), FIsNull(isNull) {}

    bool IsNull() const { return FIsNull; }
    int AsInteger() const;
    qint64 AsInt64() const;
    double AsDouble() const;
    bool AsBoolean() const;
    QString AsString() const;
    QDate AsDate() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const; // blob contents, or the text as UTF-8
    // Null: an invalid QVariant.
    QVariant AsVariant() const { return FValue; }
    QVariant Value() const { return FValue; }

private:
    QVariant FValue;
    bool FIsNull = true;
};

// A prepared statement and, after a select, its rows.
class IStoredRows {
public:
    virtual ~IStoredRows() = default;
    // Runs it with these parameters; a select then stands on its first row.
    virtual void Execute(const QVariantList& params) = 0;
    virtual bool Eof() const = 0;
    virtual void Next() = 0;
    virtual TStoredField Fields(int index) const = 0;
    virtual TStoredField FieldByName(const QString& name) const = 0;
};
using IStoredQuery = std::shared_ptr<IStoredRows>;
