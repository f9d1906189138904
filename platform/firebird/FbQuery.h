#pragma once
// A prepared statement with positional parameters and a typed result row.
//
// Parameters are written "?" or, for readability, ":name" / "?name"; all
// are bound by position (a name only helps ParamByName). Values are
// QVariants: null or invalid -> NULL; bool; int / qint64; double; QString
// (an empty text binds as NULL); QByteArray (blob contents or octets);
// QDate, QTime, QDateTime (or a double day number, day 0 = 1899-12-30, for
// a date or time parameter). Blob parameters take QString or QByteArray.
//
// After ExecQuery of a select the query stands on the first row; Eof is
// set when there is none. Column values of the current row stay readable
// after the cursor or its transaction is closed.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TFbDatabase;
class TFbTransaction;

enum class TFbFieldType {
    Unknown, SmallInt, Integer, BigInt, Float, Double, Numeric, // Numeric: integer with scale < 0
    Char, VarChar, Date, Time, TimeStamp, Boolean, Blob, MemoBlob, Null
};

class TFbField {
public:
    const QString& Name() const { return FName; }       // the alias
    const QString& FieldName() const { return FField; } // the column of the relation
    const QString& RelationName() const { return FRelation; }
    TFbFieldType FieldType() const { return FType; }
    int Scale() const { return FScale; }
    int Size() const { return FSize; } // bytes of text columns
    bool Nullable() const { return FNullable; }

    bool IsNull() const { return FIsNull; }
    int AsInteger() const;
    qint64 AsInt64() const;
    double AsDouble() const;
    bool AsBoolean() const;
    QString AsString() const;
    QDate AsDate() const;
    QTime AsTime() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const; // blob contents, or the text as UTF-8
    // Null -> invalid QVariant; integers (int or qint64), double, QString,
    // QByteArray (binary blob), QDate, QTime, QDateTime, bool.
    QVariant AsVariant() const { return FValue; }
    QVariant Value() const { return FValue; }
    // The id of a blob column's value in the current row (0 for none), for
    // ReadFbBlob when the query does not fetch blobs.
    quint64 BlobId() const { return FIsNull ? 0 : FBlobId; }

private:
    friend class TFbQuery;
    QString FName, FField, FRelation;
    TFbFieldType FType = TFbFieldType::Unknown;
    int FScale = 0, FSize = 0;
    bool FNullable = true;
    bool FIsNull = true;
    QVariant FValue;
    quint64 FBlobId = 0;
};

enum class TFbStatementType { Unknown, Select, Insert, Update, Delete, DDL, ExecProcedure, SelectForUpdate, Other };

class TFbQuery {
public:
    explicit TFbQuery(TFbDatabase* db = nullptr, TFbTransaction* tr = nullptr);
    ~TFbQuery();
    TFbQuery(const TFbQuery&) = delete;
    TFbQuery& operator=(const TFbQuery&) = delete;

    TFbDatabase* Database() const { return FDatabase; }
    void SetDatabase(TFbDatabase* db);
    TFbTransaction* Transaction() const { return FTransaction; }
    void SetTransaction(TFbTransaction* tr) { FTransaction = tr; }

    QString SQL() const { return FSQL; }
    // Replaces the text; unprepares.
    void SetSQL(const QString& sql);
    // Prepares on the query's transaction (which is started when needed).
    void Prepare();
    bool Prepared() const;
    void Unprepare();

    int ParamCount() const; // prepares when needed
    // The names written in the text (empty for a plain "?"), in order.
    const QStringList& ParamNames() const { return FParamNames; }
    void SetParam(int index, const QVariant& value);
    void SetParamNull(int index) { SetParam(index, QVariant()); }
    QVariant Param(int index) const;
    // Sets every parameter of that name (any case); false when none.
    bool ParamByName(const QString& name, const QVariant& value);
    void ClearParams();

    // Runs the statement; for a select opens the cursor on the first row.
    void ExecQuery();
    bool Open() const; // a cursor is open
    void Close();      // closes the cursor, keeps the current row
    bool Eof() const { return FEof; }
    void Next();

    int FieldCount() const { return static_cast<int>(FFields.size()); }
    TFbField& Fields(int index);
    // Raises EFIBError for an unknown column (names compared in any case).
    TFbField& FieldByName(const QString& name);
    TFbField* FindField(const QString& name);
    TFbStatementType StatementType() const;
    qint64 RowsAffected() const { return FRowsAffected; }

    // Blob columns are read with each row (the default). Off: a blob
    // column's Value stays empty (IsNull tells a null blob) and its BlobId
    // is read later through ReadFbBlob, so that a list does not pay a round
    // trip per row for text nobody looks at.
    bool FetchBlobs() const { return FFetchBlobs; }
    void SetFetchBlobs(bool fetch) { FFetchBlobs = fetch; }

    struct Impl;

private:
    friend class TFbDatabase;
    void Detached(); // the database is closing
    void FetchRow();
    void ReadRow();
    TFbTransaction* EffectiveTransaction() const;

    TFbDatabase* FDatabase = nullptr;
    TFbTransaction* FTransaction = nullptr;
    QString FSQL;
    QString FPreparedText;
    QStringList FParamNames;
    std::vector<QVariant> FParams;
    std::vector<TFbField> FFields;
    bool FEof = true;
    bool FFetchBlobs = true;
    qint64 FRowsAffected = 0;
    std::unique_ptr<Impl> FImpl;
};

// The contents of a blob by its id, read in `tr` (active): text (QString
// from UTF-8) or bytes (QByteArray).
QVariant ReadFbBlob(TFbDatabase* db, TFbTransaction* tr, quint64 blobId, bool text);

// Turns ":name" and "?name" into "?" outside literals and comments and
// returns the names in order (empty for a bare "?"). DDL and EXECUTE BLOCK
// texts keep their colons (they name PSQL variables there).
QString ConvertParamsToPositional(const QString& sql, QStringList* names);
