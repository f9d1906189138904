/*
 * Runs SQL statements against a Firebird attachment and hands their rows over as Qt values. SetSQL
 * turns named parameters into question marks, Prepare compiles the text and records where each
 * output column lies in the message buffer, ExecQuery binds the parameters and opens a cursor or
 * executes directly, and Next moves on through FetchRow and ReadRow. TFbQuery::Impl holds the
 * engine objects and buffers these steps share. Steps a caller leaves out are made up for: setting
 * a parameter or executing prepares the statement, and preparing or executing starts an inactive
 * transaction.
 */
#include "platform/firebird/FbQuery.h"

#include "platform/base/ColumnValue.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbInternal.h"
#include "platform/firebird/FbScript.h"
#include "platform/firebird/FbTransaction.h"

#include <QRegularExpression>
#include <cmath>
#include <cstring>

using namespace Firebird;
using fbi::TStatus;

namespace {

constexpr unsigned kCharSetOctets = 1;
constexpr unsigned kCharSetUtf8 = 4;
// The most bytes a VARCHAR holds. Classify refuses longer text and byte values unless the
// parameter is a blob, so a length also fits the 16-bit count written before the data.
constexpr unsigned kMaxVarChar = 32765;
// Has to stay below the 65535 bytes that one blob segment can hold.
constexpr unsigned kBlobChunk = 32768;

// How one parameter value travels in the input message.
enum TBindKind : unsigned char { bkDescribed, bkLong, bkInt64, bkDouble, bkText, bkOctets, bkDate, bkTime,
                                 bkTimestamp, bkBoolean, bkBlob };

// The shape of one parameter in the message, without its value. Bind compares the new shapes with
// those of the last execution, and equal ones let the metadata and buffer be used again. A slot
// left at its defaults is a NULL, sent in the type the engine described.
struct TBindSlot {
    TBindKind Kind = bkDescribed;
    bool IsNull = true;
    unsigned Length = 0; // text / octets capacity
    bool operator==(const TBindSlot& o) const { return Kind == o.Kind && IsNull == o.IsNull && Length == o.Length; }
};

const QDate kDayZero(1899, 12, 30);

// Reads a number as days since kDayZero with the time of day in the fraction: 2.25 gives
// 1900-01-01 06:00. A fraction that rounds up to 86400000 ms carries into the next day, because
// addMSecs works on date and time together.
QDateTime DayNumberToDateTime(double d)
{
    const double days = std::floor(d);
    const qint64 ms = std::llround((d - days) * 86400000.0);
    return QDateTime(kDayZero.addDays(static_cast<qint64>(days)), QTime(0, 0)).addMSecs(ms);
}

// Rounds a byte length up to 32, 64, 128 and so on, capped at kMaxVarChar: 5 gives 32, 33 gives
// 64, 20000 gives 32765. The coarse steps keep slots equal when a statement runs again with text
// of slightly different length, which spares a Rebuild. n must not exceed kMaxVarChar, or the
// result would be smaller than n.
unsigned LengthBucket(unsigned n)
{
    unsigned b = 32;
    while (b < n)
        b *= 2;
    return std::min(b, kMaxVarChar);
}

bool IsDateType(unsigned t) { return t == SQL_TYPE_DATE || t == SQL_TYPE_TIME || t == SQL_TIMESTAMP; }

ISC_DATE EncodeDate(IUtil* util, const QDate& d)
{
    return util->encodeDate(static_cast<unsigned>(d.year()), static_cast<unsigned>(d.month()),
                                   static_cast<unsigned>(d.day()));
}
// The engine counts fractions of a second in units of 0.1 ms, hence the factor 10: 123 ms is sent
// as 1230.
ISC_TIME EncodeTime(IUtil* util, const QTime& t)
{
    return util->encodeTime(static_cast<unsigned>(t.hour()), static_cast<unsigned>(t.minute()),
                                   static_cast<unsigned>(t.second()), static_cast<unsigned>(t.msec()) * 10);
}
QDate DecodeDate(IUtil* util, ISC_DATE d)
{
    unsigned y = 0, m = 0, day = 0;
    util->decodeDate(d, &y, &m, &day);
    return QDate(static_cast<int>(y), static_cast<int>(m), static_cast<int>(day));
}
// The division drops what lies below a millisecond, so a fraction of 1239 becomes 123 ms.
QTime DecodeTime(IUtil* util, ISC_TIME t)
{
    unsigned h = 0, mi = 0, s = 0, f = 0;
    util->decodeTime(t, &h, &mi, &s, &f);
    return QTime(static_cast<int>(h), static_cast<int>(mi), static_cast<int>(s), static_cast<int>(f / 10));
}

// Expects a type code without the nullable bit. A negative scale marks a decimal number kept in an
// integer: SQL_LONG is Numeric with scale -2 and Integer with scale 0. Unknown makes Prepare fail,
// so a type added here also needs its case in ReadRow, or its columns would read as NULL.
TFbFieldType FieldTypeOf(unsigned type, int scale, int subType)
{
    switch (type) {
    case SQL_SHORT: return scale < 0 ? TFbFieldType::Numeric : TFbFieldType::SmallInt;
    case SQL_LONG: return scale < 0 ? TFbFieldType::Numeric : TFbFieldType::Integer;
    case SQL_INT64: return scale < 0 ? TFbFieldType::Numeric : TFbFieldType::BigInt;
    case SQL_FLOAT: return TFbFieldType::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return TFbFieldType::Double;
    case SQL_TEXT: return TFbFieldType::Char;
    case SQL_VARYING: return TFbFieldType::VarChar;
    case SQL_TYPE_DATE: return TFbFieldType::Date;
    case SQL_TYPE_TIME: return TFbFieldType::Time;
    case SQL_TIMESTAMP: return TFbFieldType::TimeStamp;
    case SQL_BOOLEAN: return TFbFieldType::Boolean;
    case SQL_BLOB: return subType == 1 ? TFbFieldType::MemoBlob : TFbFieldType::Blob;
    case SQL_NULL: return TFbFieldType::Null;
    default: return TFbFieldType::Unknown;
    }
}

// ExecQuery does not use this mapping but tests the raw codes, so a further kind that needs a
// cursor must be added there as well.
TFbStatementType StatementTypeOf(unsigned t)
{
    switch (t) {
    case isc_info_sql_stmt_select: return TFbStatementType::Select;
    case isc_info_sql_stmt_insert: return TFbStatementType::Insert;
    case isc_info_sql_stmt_update: return TFbStatementType::Update;
    case isc_info_sql_stmt_delete: return TFbStatementType::Delete;
    case isc_info_sql_stmt_ddl: return TFbStatementType::DDL;
    case isc_info_sql_stmt_exec_procedure: return TFbStatementType::ExecProcedure;
    case isc_info_sql_stmt_select_for_upd: return TFbStatementType::SelectForUpdate;
    default: return TFbStatementType::Other;
    }
}

// Clearing the pointer makes a second call do nothing. Free relies on this, as it can run from
// Unprepare and again from the destructor.
template <typename T>
void Release(T*& p)
{
    if (p) {
        p->release();
        p = nullptr;
    }
}

} // namespace

// The engine side of a query. Library must be set before Statement or Cursor, because CloseCursor
// and Free build their status from it. Prepared() tests Statement and Open() tests Cursor, so both
// have to be null once their object is gone.
struct TFbQuery::Impl {
    // The library of the attachment the statement was prepared in.
    fbi::TLibraryPtr Library;
    IStatement* Statement = nullptr;
    IResultSet* Cursor = nullptr;
    ITransaction* CursorTransaction = nullptr; // the transaction the row came from
    IMessageMetadata* InMeta = nullptr;
    IMessageMetadata* OutMeta = nullptr;
    unsigned Type = 0;
    // Holds one row and is overwritten by the next. ReadRow copies the values out, so the fields
    // stay readable after the cursor is closed.
    std::vector<unsigned char> OutBuffer;
    // How each column of the output message is read, taken once at prepare.
    struct TColumn {
        // Type is kept without its lowest bit, the nullable flag, so that it compares directly
        // with the SQL_ constants.
        unsigned Offset = 0, NullOffset = 0, Type = 0, Length = 0, CharSet = 0;
        int Scale = 0, SubType = 0;
    };
    std::vector<TColumn> Columns;
    // The input message built for the last kinds of values bound.
    IMessageMetadata* BoundMeta = nullptr;
    std::vector<TBindSlot> BoundSlots;
    std::vector<unsigned char> InBuffer;

    ~Impl() { Free(); }

    // A successful close also gives up the interface, so release is called only when close failed;
    // doing both would drop one reference too many. The error is not raised, since this also runs
    // from the destructor, where an exception would end the program.
    void CloseCursor()
    {
        if (!Cursor)
            return;
        TStatus st(*Library);
        Cursor->close(&st);
        if (st.Failed())
            Cursor->release();
        Cursor = nullptr;
    }
    // Goes from the cursor back to the statement it was opened from. It may run with nothing
    // prepared, as each step tests its pointer. As with the cursor, a successful free releases the
    // statement's interface.
    void Free()
    {
        CloseCursor();
        Release(BoundMeta);
        BoundSlots.clear();
        Release(InMeta);
        Release(OutMeta);
        Columns.clear();
        if (Statement) {
            TStatus st(*Library);
            Statement->free(&st);
            if (st.Failed())
                Statement->release();
            Statement = nullptr;
        }
        CursorTransaction = nullptr;
        Type = 0;
    }
};

TFbQuery::TFbQuery(TFbDatabase* db, TFbTransaction* tr) : FTransaction(tr), FImpl(std::make_unique<Impl>())
{
    SetDatabase(db);
}

TFbQuery::~TFbQuery()
{
    FImpl.reset();
    if (FDatabase)
        FDatabase->UnregisterQuery(this);
}

// A statement belongs to the attachment it was prepared in, so it is dropped before the change.
// The SQL text and parameter values stay, and the next Prepare compiles them in the new database.
// db may be null.
void TFbQuery::SetDatabase(TFbDatabase* db)
{
    if (db == FDatabase)
        return;
    Unprepare();
    if (FDatabase)
        FDatabase->UnregisterQuery(this);
    FDatabase = db;
    if (FDatabase)
        FDatabase->RegisterQuery(this);
}

// Setting the same text again on a prepared query keeps the statement, the parameter values and an
// open cursor. Otherwise the statement is dropped and each parameter becomes an invalid QVariant,
// which is sent as NULL. The number of parameters found here is provisional until Prepare asks the
// engine.
void TFbQuery::SetSQL(const QString& sql)
{
    if (sql == FSQL && Prepared())
        return;
    Unprepare();
    FSQL = sql;
    FPreparedText = ConvertParamsToPositional(sql, &FParamNames);
    FParams.assign(static_cast<size_t>(FParamNames.size()), QVariant());
}

bool TFbQuery::Prepared() const { return FImpl->Statement != nullptr; }

// Emptying FFields ends the life of references and pointers got from Fields or FindField.
// FPreparedText, FParamNames and FParams are kept, which lets Prepare run again with the same
// values.
void TFbQuery::Unprepare()
{
    FImpl->Free();
    FFields.clear();
    FEof = true;
}

void TFbQuery::Detached() { Unprepare(); }

// Prefers the query's own transaction to the default one of the database. Though const, it has an
// effect: an inactive transaction is started. Throws when there is neither.
TFbTransaction* TFbQuery::EffectiveTransaction() const
{
    TFbTransaction* tr = FTransaction ? FTransaction : (FDatabase ? FDatabase->DefaultTransaction() : nullptr);
    if (!tr)
        fbi::ThrowLayerError(QStringLiteral("The query has no transaction"));
    if (!tr->Active())
        tr->StartTransaction();
    return tr;
}

// Compiles FPreparedText and reads the description of its messages once, so that fetching rows
// needs no metadata calls. A failure after the statement exists goes through Unprepare, so no
// half-prepared query is left.
void TFbQuery::Prepare()
{
    if (Prepared())
        return;
    if (!FDatabase || !FDatabase->Connected())
        fbi::ThrowLayerError(QStringLiteral("Database is not connected"));
    if (FPreparedText.trimmed().isEmpty())
        fbi::ThrowLayerError(QStringLiteral("Empty SQL statement"));
    TFbTransaction* tr = EffectiveTransaction();
    const QByteArray text = FPreparedText.toUtf8();
    // The query keeps its own reference, so the statement can still be freed through the library
    // it came from after the database has opened another.
    FImpl->Library = FDatabase->impl()->Library;
    TStatus st(*FImpl->Library);
    IStatement* stmt = FDatabase->impl()->Attachment->prepare(&st, tr->impl()->Transaction, static_cast<unsigned>(text.size()),
                                                              text.constData(), static_cast<unsigned>(FDatabase->SQLDialect()),
                                                              IStatement::PREPARE_PREFETCH_METADATA);
    st.Check();
    // Stored before the checks below, because Unprepare in the catch block frees only what FImpl
    // holds.
    FImpl->Statement = stmt;
    try {
        FImpl->Type = stmt->getType(&st);
        st.Check();
        FImpl->InMeta = stmt->getInputMetadata(&st);
        st.Check();
        FImpl->OutMeta = stmt->getOutputMetadata(&st);
        st.Check();
        const unsigned inCount = FImpl->InMeta->getCount(&st);
        st.Check();
        // Added places get an empty name and surplus names are cut from the end: two names against
        // three parameters leave the third unnamed.
        if (static_cast<int>(inCount) != FParamNames.size()) {
            // The engine counts the parameters; names are only an aid.
            while (FParamNames.size() < static_cast<int>(inCount))
                FParamNames << QString();
            while (FParamNames.size() > static_cast<int>(inCount))
                FParamNames.removeLast();
        }
        // Values already set keep their index; new places start out invalid, that is NULL.
        FParams.resize(inCount);
        IMessageMetadata* out = FImpl->OutMeta;
        const unsigned outCount = out->getCount(&st);
        st.Check();
        FImpl->OutBuffer.assign(out->getMessageLength(&st), 0);
        st.Check();
        FFields.assign(outCount, TFbField());
        FImpl->Columns.assign(outCount, {});
        for (unsigned i = 0; i < outCount; ++i) {
            Impl::TColumn& col = FImpl->Columns[i];
            col.Offset = out->getOffset(&st, i);
            col.NullOffset = out->getNullOffset(&st, i);
            col.Type = out->getType(&st, i) & ~1u;
            col.Length = out->getLength(&st, i);
            col.CharSet = out->getCharSet(&st, i);
            col.Scale = out->getScale(&st, i);
            col.SubType = out->getSubType(&st, i);
            TFbField& f = FFields[i];
            f.FName = QString::fromUtf8(out->getAlias(&st, i));
            f.FField = QString::fromUtf8(out->getField(&st, i));
            f.FRelation = QString::fromUtf8(out->getRelation(&st, i));
            f.FScale = col.Scale;
            f.FSize = static_cast<int>(col.Length);
            f.FNullable = out->isNullable(&st, i);
            f.FType = FieldTypeOf(col.Type, col.Scale, col.SubType);
            st.Check();
            // A column the layer cannot read must not come back as NULL.
            if (f.FType == TFbFieldType::Unknown)
                fbi::ThrowLayerError(QStringLiteral("Column \"%1\" has a data type the program cannot read (SQL type %2)")
                                         .arg(f.FName.isEmpty() ? f.FField : f.FName)
                                         .arg(col.Type));
        }
    } catch (...) {
        Unprepare();
        throw;
    }
    // No row has been read yet, so the query stands at its end until ExecQuery.
    FEof = true;
}

// Only the engine knows the final count, so the query is prepared first, hence the cast. This
// call, and SetParam through it, can therefore start a transaction and throw.
int TFbQuery::ParamCount() const
{
    if (!Prepared())
        const_cast<TFbQuery*>(this)->Prepare();
    return static_cast<int>(FParams.size());
}

void TFbQuery::SetParam(int index, const QVariant& value)
{
    if (index < 0 || index >= ParamCount())
        fbi::ThrowLayerError(QStringLiteral("Parameter index %1 out of range").arg(index));
    FParams[static_cast<size_t>(index)] = value;
}

// Unlike SetParam this neither prepares nor throws; an index out of range gives an invalid
// QVariant.
QVariant TFbQuery::Param(int index) const
{
    if (index < 0 || index >= static_cast<int>(FParams.size()))
        return {};
    return FParams[static_cast<size_t>(index)];
}

// Sets each place that carries the name, since a name used twice in the text makes two parameters.
// An unknown name gives false and no error. The size is read anew on each turn, because the first
// SetParam may prepare the query and Prepare may change the list of names.
bool TFbQuery::ParamByName(const QString& name, const QVariant& value)
{
    bool found = false;
    for (int i = 0; i < FParamNames.size(); ++i)
        if (FParamNames[i].compare(name, Qt::CaseInsensitive) == 0) {
            SetParam(i, value);
            found = true;
        }
    return found;
}

// The number of places stays, and each is sent as NULL until it is set again.
void TFbQuery::ClearParams()
{
    for (auto& p : FParams)
        p = QVariant();
}

TFbStatementType TFbQuery::StatementType() const
{
    return Prepared() ? StatementTypeOf(FImpl->Type) : TFbStatementType::Unknown;
}

// Turns false as soon as FetchRow meets the end. It also stays false for a statement run without a
// cursor, even if that returned a row; FEof tells whether a row is present.
bool TFbQuery::Open() const { return FImpl->Cursor != nullptr; }

void TFbQuery::Close() { FImpl->CloseCursor(); }

namespace {

// Decides how each value travels and writes the input message.
class TInputBinder {
public:
    // Holds impl and the values by reference, so both must outlive the binder; ExecQuery makes one
    // for a single Bind.
    TInputBinder(TFbQuery::Impl& impl, const std::vector<QVariant>& values, IAttachment* att, ITransaction* tr)
        : FImpl(impl), FValues(values), FAtt(att), FTr(tr)
    {}

    // The first pass picks a slot for each value and keeps its encoded bytes, the second writes
    // the buffer once the layout is settled. The values 5 and "abc" give a long and a text of
    // capacity 32; 7 and "abcdef" give equal slots, so the metadata is used again, while a text of
    // 40 bytes needs 64 and causes a Rebuild.
    void Bind()
    {
        TStatus st(*FImpl.Library);
        const unsigned n = static_cast<unsigned>(FValues.size());
        std::vector<TBindSlot> bindKinds(n);
        std::vector<QByteArray> bytes(n);
        for (unsigned i = 0; i < n; ++i) {
            const unsigned described = FImpl.InMeta->getType(&st, i) & ~1u;
            bindKinds[i] = Classify(FValues[i], described, bytes[i]);
        }
        if (!FImpl.BoundMeta || FImpl.BoundSlots != bindKinds)
            Rebuild(bindKinds);
        IMessageMetadata* meta = FImpl.BoundMeta;
        // Wipes the values of the last execution, which would otherwise remain in NULL slots and
        // behind shorter texts.
        std::fill(FImpl.InBuffer.begin(), FImpl.InBuffer.end(), 0);
        unsigned char* buf = FImpl.InBuffer.data();
        for (unsigned i = 0; i < n; ++i) {
            const unsigned off = meta->getOffset(&st, i);
            auto* nullFlag = reinterpret_cast<ISC_SHORT*>(buf + meta->getNullOffset(&st, i));
            const TBindSlot& s = bindKinds[i];
            *nullFlag = s.IsNull ? -1 : 0;
            if (s.IsNull)
                continue;
            const QVariant& v = FValues[i];
            unsigned char* p = buf + off;
            switch (s.Kind) {
            case bkLong: {
                // A bool comes here when the parameter is not described as BOOLEAN, and is sent as
                // 1 or 0.
                const ISC_LONG x = v.typeId() == QMetaType::Bool ? (v.toBool() ? 1 : 0) : v.toInt();
                std::memcpy(p, &x, sizeof x);
                break;
            }
            case bkInt64: {
                const ISC_INT64 x = v.toLongLong();
                std::memcpy(p, &x, sizeof x);
                break;
            }
            case bkDouble: {
                const double x = v.toDouble();
                std::memcpy(p, &x, sizeof x);
                break;
            }
            case bkBoolean:
                *p = v.toBool() ? FB_TRUE : FB_FALSE;
                break;
            case bkText:
            case bkOctets: {
                // A varying value is a 16-bit byte count followed by the bytes. The slot's
                // capacity comes from the same byte array, so the copy fits.
                const ISC_USHORT len = static_cast<ISC_USHORT>(bytes[i].size());
                std::memcpy(p, &len, sizeof len);
                std::memcpy(p + sizeof len, bytes[i].constData(), len);
                break;
            }
            case bkDate: {
                const ISC_DATE x = EncodeDate(FImpl.Library->Util, v.toDate());
                std::memcpy(p, &x, sizeof x);
                break;
            }
            case bkTime: {
                const ISC_TIME x = EncodeTime(FImpl.Library->Util, v.toTime());
                std::memcpy(p, &x, sizeof x);
                break;
            }
            case bkTimestamp: {
                // Classify lets a floating value through to this case only if the parameter is
                // described as a date, time or timestamp.
                const QDateTime dt = (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
                                         ? DayNumberToDateTime(v.toDouble())
                                         : v.toDateTime();
                ISC_TIMESTAMP x{EncodeDate(FImpl.Library->Util, dt.date()), EncodeTime(FImpl.Library->Util, dt.time())};
                std::memcpy(p, &x, sizeof x);
                break;
            }
            case bkBlob: {
                // The content goes to the engine first, in the transaction the statement will run
                // in; the message carries just the id.
                const ISC_QUAD id = WriteBlob(bytes[i]);
                std::memcpy(p, &id, sizeof id);
                break;
            }
            case bkDescribed:
                break;
            }
        }
    }

private:
    // Chooses by the type of the QVariant and leaves the conversion to the column's type to the
    // engine. The described type matters only for blobs, booleans and day numbers. For blob, text
    // and octets it also fills bytes, which Bind writes later.
    static TBindSlot Classify(const QVariant& v, unsigned described, QByteArray& bytes)
    {
        TBindSlot s;
        if (!v.isValid() || v.isNull())
            return s;
        const int t = v.typeId();
        if (t == QMetaType::QString && v.toString().isEmpty())
            return s; // an empty text is stored as NULL
        s.IsNull = false;
        // Empty text has already become NULL above, for a blob too. A non-null variant with an
        // empty QByteArray is still sent, as a value of length zero. Values other than QByteArray
        // are stored in their text form, so the number 42 becomes the characters 42.
        if (described == SQL_BLOB) {
            s.Kind = bkBlob;
            bytes = t == QMetaType::QByteArray ? v.toByteArray() : v.toString().toUtf8();
            return s;
        }
        switch (t) {
        case QMetaType::Bool:
            s.Kind = described == SQL_BOOLEAN ? bkBoolean : bkLong;
            break;
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            s.Kind = bkLong;
            break;
        // UInt goes with the 64-bit types because a value such as 4000000000 does not fit the
        // signed 32-bit ISC_LONG.
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            s.Kind = bkInt64;
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            s.Kind = IsDateType(described) ? bkTimestamp : bkDouble;
            break;
        case QMetaType::QDate:
            s.Kind = bkDate;
            break;
        case QMetaType::QTime:
            s.Kind = bkTime;
            break;
        case QMetaType::QDateTime:
            s.Kind = bkTimestamp;
            break;
        case QMetaType::QByteArray:
            s.Kind = bkOctets;
            bytes = v.toByteArray();
            break;
        // Types without a case of their own travel as the text QVariant gives for them.
        default:
            s.Kind = bkText;
            bytes = v.toString().toUtf8();
            break;
        }
        // Blob values have returned above, so the length limit does not apply to them.
        if (s.Kind == bkText || s.Kind == bkOctets) {
            if (static_cast<unsigned>(bytes.size()) > kMaxVarChar)
                fbi::ThrowLayerError(QStringLiteral("Parameter value too long (%1 bytes)").arg(bytes.size()));
            s.Length = LengthBucket(static_cast<unsigned>(bytes.size()));
        }
        return s;
    }

    // Starts from the engine's own description, replaces the type of each slot that is not NULL
    // and sizes InBuffer for the result. BoundMeta is null from the release until the new metadata
    // exists, so after an exception in between the next Bind builds again, whatever BoundSlots
    // holds.
    void Rebuild(const std::vector<TBindSlot>& bindKinds)
    {
        TStatus st(*FImpl.Library);
        Release(FImpl.BoundMeta);
        IMetadataBuilder* b = FImpl.InMeta->getBuilder(&st);
        st.Check();
        for (unsigned i = 0; i < bindKinds.size(); ++i) {
            const TBindSlot& s = bindKinds[i];
            // The scale is reset because values are sent unscaled: with the described scale of -2
            // left in place, the integer 5 for a NUMERIC(9,2) would be read as 0.05.
            auto set = [&](unsigned type, unsigned len, int sub = 0, unsigned cs = 0) {
                b->setType(&st, i, type);
                b->setLength(&st, i, len);
                b->setSubType(&st, i, sub);
                b->setCharSet(&st, i, cs);
                b->setScale(&st, i, 0);
            };
            switch (s.Kind) {
            case bkDescribed: break;
            case bkLong: set(SQL_LONG, sizeof(ISC_LONG)); break;
            case bkInt64: set(SQL_INT64, sizeof(ISC_INT64)); break;
            case bkDouble: set(SQL_DOUBLE, sizeof(double)); break;
            case bkBoolean: set(SQL_BOOLEAN, 1); break;
            case bkText: set(SQL_VARYING, s.Length, 0, kCharSetUtf8); break;
            case bkOctets: set(SQL_VARYING, s.Length, 0, kCharSetOctets); break;
            case bkDate: set(SQL_TYPE_DATE, sizeof(ISC_DATE)); break;
            case bkTime: set(SQL_TYPE_TIME, sizeof(ISC_TIME)); break;
            case bkTimestamp: set(SQL_TIMESTAMP, sizeof(ISC_TIMESTAMP)); break;
            case bkBlob: {
                // A blob keeps the subtype and character set of its parameter; the defaults of set
                // would announce a binary blob instead.
                const int sub = FImpl.InMeta->getSubType(&st, i);
                const unsigned cs = FImpl.InMeta->getCharSet(&st, i);
                set(SQL_BLOB, sizeof(ISC_QUAD), sub, cs);
                break;
            }
            }
            if (st.Failed()) {
                b->release();
                st.Check();
            }
        }
        IMessageMetadata* meta = b->getMetadata(&st);
        // Released before the check, so that an error from getMetadata does not leave the builder
        // behind.
        b->release();
        st.Check();
        FImpl.BoundMeta = meta;
        FImpl.BoundSlots = bindKinds;
        FImpl.InBuffer.assign(meta->getMessageLength(&st), 0);
        st.Check();
    }

    // Creates a blob and writes the data in pieces: 70000 bytes go as 32768, 32768 and 4464. Empty
    // data skips the loop and gives an empty blob.
    ISC_QUAD WriteBlob(const QByteArray& data)
    {
        TStatus st(*FImpl.Library);
        ISC_QUAD id{};
        IBlob* blob = FAtt->createBlob(&st, FTr, &id, 0, nullptr);
        st.Check();
        for (qsizetype pos = 0; pos < data.size(); pos += kBlobChunk) {
            const unsigned len = static_cast<unsigned>(std::min<qsizetype>(kBlobChunk, data.size() - pos));
            blob->putSegment(&st, len, data.constData() + pos);
            if (st.Failed()) {
                // The error is copied first and cancel gets a status of its own, so the caller
                // learns why the write failed and not how the cleanup went. Cancel gives up the
                // interface on success, which leaves release for the other case.
                EFIBInterBaseError e = st.ToError();
                TStatus st2(*FImpl.Library);
                blob->cancel(&st2);
                if (st2.Failed())
                    blob->release();
                throw e;
            }
        }
        blob->close(&st);
        if (st.Failed()) {
            blob->release();
            st.Check();
        }
        return id;
    }

    TFbQuery::Impl& FImpl;
    const std::vector<QVariant>& FValues;
    IAttachment* FAtt;
    ITransaction* FTr;
};

// Reads the whole blob into memory. RESULT_SEGMENT means that the segment was longer than the
// buffer and the next call continues it, so its bytes are appended like those of a complete
// segment. Any other result ends the loop.
QByteArray ReadBlob(const fbi::TLibrary& library, IAttachment* att, ITransaction* tr, ISC_QUAD id)
{
    if (!tr)
        fbi::ThrowLayerError(QStringLiteral("A blob is read in an active transaction"));
    TStatus st(library);
    IBlob* blob = att->openBlob(&st, tr, &id, 0, nullptr);
    st.Check();
    QByteArray data;
    char chunk[kBlobChunk];
    for (;;) {
        unsigned got = 0;
        const int rc = blob->getSegment(&st, sizeof chunk, chunk, &got);
        if (st.Failed()) {
            EFIBInterBaseError e = st.ToError();
            blob->release();
            throw e;
        }
        if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT)
            data.append(chunk, got);
        else
            break;
    }
    // The data is complete here, so a failing close is not raised; the interface is then released
    // by hand.
    blob->close(&st);
    if (st.Failed())
        blob->release();
    return data;
}

} // namespace

// Runs the statement with the current parameters and can be repeated without preparing again. A
// select fetches its first row at once, so the caller tests for the end before reading and calls
// Next after. Other statements run without a cursor, and output such as that of a procedure
// arrives as a single row.
void TFbQuery::ExecQuery()
{
    if (!Prepared())
        Prepare();
    TFbTransaction* tr = EffectiveTransaction();
    ITransaction* itr = tr->impl()->Transaction;
    IAttachment* att = FDatabase->impl()->Attachment;
    // The former result set must be gone before the same statement is opened again.
    FImpl->CloseCursor();
    FRowsAffected = 0;
    const size_t n = FParams.size();
    IMessageMetadata* inMeta = nullptr;
    void* inBuf = nullptr;
    if (n > 0) {
        TInputBinder(*FImpl, FParams, att, itr).Bind();
        // Taken only after Bind, which may have replaced both the metadata and the buffer.
        inMeta = FImpl->BoundMeta;
        inBuf = FImpl->InBuffer.data();
    }
    TStatus st(*FImpl->Library);
    // Set before the first row is read, because ReadRow loads blobs in this transaction.
    FImpl->CursorTransaction = itr;
    if (FImpl->Type == isc_info_sql_stmt_select || FImpl->Type == isc_info_sql_stmt_select_for_upd) {
        IResultSet* rs = FImpl->Statement->openCursor(&st, itr, inMeta, inBuf, FImpl->OutMeta, 0);
        st.Check();
        FImpl->Cursor = rs;
        FetchRow();
    } else {
        const bool hasOutput = !FFields.empty();
        FImpl->Statement->execute(&st, itr, inMeta, inBuf, hasOutput ? FImpl->OutMeta : nullptr,
                                  hasOutput ? FImpl->OutBuffer.data() : nullptr);
        st.Check();
        // Here the number of records the statement changed; with a cursor the same member counts
        // the rows fetched so far.
        FRowsAffected = static_cast<qint64>(FImpl->Statement->getAffectedRecords(&st));
        if (hasOutput) {
            ReadRow();
            FEof = false;
        } else {
            FEof = true;
        }
    }
}

// Without a cursor there is at most the single output row, so moving on means reaching the end.
void TFbQuery::Next()
{
    if (!FImpl->Cursor) {
        FEof = true;
        return;
    }
    FetchRow();
}

// At the end the cursor is closed at once, while the fields still hold the last row. After three
// rows and the end FRowsAffected is 3.
void TFbQuery::FetchRow()
{
    TStatus st(*FImpl->Library);
    const int rc = FImpl->Cursor->fetchNext(&st, FImpl->OutBuffer.data());
    st.Check();
    if (rc == IStatus::RESULT_OK) {
        ++FRowsAffected;
        ReadRow();
        FEof = false;
    } else {
        FEof = true;
        FImpl->CloseCursor();
    }
}

// Copies the row in OutBuffer into FFields by the offsets Prepare took. FFields and Columns have
// the same length and order, and one index serves both.
void TFbQuery::ReadRow()
{
    IUtil* util = FImpl->Library->Util;
    const unsigned char* buf = FImpl->OutBuffer.data();
    for (unsigned i = 0; i < FFields.size(); ++i) {
        TFbField& f = FFields[i];
        const Impl::TColumn& col = FImpl->Columns[i];
        const auto nullFlag = *reinterpret_cast<const ISC_SHORT*>(buf + col.NullOffset);
        f.FIsNull = nullFlag != 0;
        if (f.FIsNull) {
            f.FValue = QVariant();
            continue;
        }
        const unsigned char* p = buf + col.Offset;
        const unsigned type = col.Type;
        const int scale = col.Scale;
        // Decimal numbers arrive as integers with a negative scale: raw 12345 with scale -2
        // becomes the double 123.45. An unscaled value stays an integer.
        auto scaled = [&](qint64 raw) -> QVariant {
            if (scale >= 0)
                return raw;
            return static_cast<double>(raw) / std::pow(10.0, -scale);
        };
        switch (type) {
        case SQL_SHORT: {
            ISC_SHORT x;
            std::memcpy(&x, p, sizeof x);
            f.FValue = scale < 0 ? scaled(x) : QVariant(static_cast<int>(x));
            break;
        }
        case SQL_LONG: {
            ISC_LONG x;
            std::memcpy(&x, p, sizeof x);
            f.FValue = scale < 0 ? scaled(x) : QVariant(static_cast<int>(x));
            break;
        }
        case SQL_INT64: {
            ISC_INT64 x;
            std::memcpy(&x, p, sizeof x);
            f.FValue = scaled(x);
            break;
        }
        case SQL_FLOAT: {
            float x;
            std::memcpy(&x, p, sizeof x);
            f.FValue = static_cast<double>(x);
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double x;
            std::memcpy(&x, p, sizeof x);
            f.FValue = x;
            break;
        }
        case SQL_BOOLEAN:
            f.FValue = *p != 0;
            break;
        case SQL_TEXT: {
            const char* text = reinterpret_cast<const char*>(p);
            // Octets keep their full length, trailing blanks included, since each byte is data.
            // Text loses its padding: "AB" in a CHAR(5) comes as "AB" and three blanks and is
            // returned as "AB".
            if (col.CharSet == kCharSetOctets) {
                f.FValue = QByteArray(text, col.Length);
            } else {
                // The padding is cut before the text is decoded: one string, made once.
                qsizetype end = col.Length;
                while (end > 0 && text[end - 1] == ' ')
                    --end;
                f.FValue = QString::fromUtf8(QByteArrayView(text, end));
            }
            break;
        }
        case SQL_VARYING: {
            ISC_USHORT len;
            std::memcpy(&len, p, sizeof len);
            const char* text = reinterpret_cast<const char*>(p + sizeof len);
            if (col.CharSet == kCharSetOctets)
                f.FValue = QByteArray(text, len);
            else
                f.FValue = QString::fromUtf8(QByteArrayView(text, len));
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE x;
            std::memcpy(&x, p, sizeof x);
            f.FValue = DecodeDate(util, x);
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME x;
            std::memcpy(&x, p, sizeof x);
            f.FValue = DecodeTime(util, x);
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP x;
            std::memcpy(&x, p, sizeof x);
            f.FValue = QDateTime(DecodeDate(util, x.timestamp_date), DecodeTime(util, x.timestamp_time));
            break;
        }
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, p, sizeof id);
            // The id is kept even when the content is read, and ReadFbBlob can load the blob from
            // it later.
            std::memcpy(&f.FBlobId, &id, sizeof id);
            // With fetching off the field has no value and yet is not NULL, so FIsNull has to be
            // asked and not FValue.
            if (!FFetchBlobs) {
                f.FValue = QVariant();
                break;
            }
            const QByteArray data =
                ReadBlob(*FImpl->Library, FDatabase->impl()->Attachment, FImpl->CursorTransaction, id);
            f.FValue = col.SubType == 1 ? QVariant(QString::fromUtf8(data)) : QVariant(data);
            break;
        }
        // Left for SQL_NULL; Prepare has already refused the types FieldTypeOf does not know.
        default:
            f.FValue = QVariant();
            f.FIsNull = true;
            break;
        }
    }
}

// The reference holds until the query is unprepared, but its value changes with each row read.
TFbField& TFbQuery::Fields(int index)
{
    if (index < 0 || index >= FieldCount())
        fbi::ThrowLayerError(QStringLiteral("Field index %1 out of range").arg(index));
    return FFields[static_cast<size_t>(index)];
}

// Compares with the column's alias and ignores case; of several columns with one name the first is
// found. No match gives null, which FieldByName turns into an exception.
TFbField* TFbQuery::FindField(const QString& name)
{
    for (auto& f : FFields)
        if (f.FName.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

TFbField& TFbQuery::FieldByName(const QString& name)
{
    if (TFbField* f = FindField(name))
        return *f;
    fbi::ThrowLayerError(QStringLiteral("Field \"%1\" not found").arg(name));
}

// Loads a blob by the id a field kept in FBlobId, for instance when the query ran with FFetchBlobs
// off. The text flag chooses between a QString decoded from UTF-8 and the raw bytes.
QVariant ReadFbBlob(TFbDatabase* db, TFbTransaction* tr, quint64 blobId, bool text)
{
    if (!db || !db->Connected())
        fbi::ThrowLayerError(QStringLiteral("Database is not connected"));
    if (!tr || !tr->Active())
        fbi::ThrowLayerError(QStringLiteral("A blob is read in an active transaction"));
    ISC_QUAD id;
    // The quint64 is a plain copy of the engine's id, made in ReadRow, so both types must have the
    // same size.
    static_assert(sizeof id == sizeof blobId);
    std::memcpy(&id, &blobId, sizeof id);
    const QByteArray data = ReadBlob(*db->impl()->Library, db->impl()->Attachment, tr->impl()->Transaction, id);
    return text ? QVariant(QString::fromUtf8(data)) : QVariant(data);
}

// ---- TFbField -------------------------------------------------------------

int TFbField::AsInteger() const { return ColumnValue::AsInteger(FValue, FIsNull); }
// The accessors pass FIsNull along with FValue because an invalid FValue alone does not mean NULL:
// a blob left unread has one too.
qint64 TFbField::AsInt64() const { return ColumnValue::AsInt64(FValue, FIsNull); }
double TFbField::AsDouble() const { return ColumnValue::AsDouble(FValue, FIsNull); }
bool TFbField::AsBoolean() const { return ColumnValue::AsBoolean(FValue, FIsNull); }
QString TFbField::AsString() const { return ColumnValue::AsString(FValue, FIsNull); }
QDate TFbField::AsDate() const { return ColumnValue::AsDate(FValue, FIsNull); }
QTime TFbField::AsTime() const { return ColumnValue::AsTime(FValue, FIsNull); }
QDateTime TFbField::AsDateTime() const { return ColumnValue::AsDateTime(FValue, FIsNull); }
QByteArray TFbField::AsBytes() const { return ColumnValue::AsBytes(FValue, FIsNull); }

// ---- named parameters -------------------------------------------------------

QString ConvertParamsToPositional(const QString& sql, QStringList* names)
{
    // Gets one entry for each question mark written, in the same order and with repeated names: "A
    // = :id or B = :id or C = ?" becomes "A = ? or B = ? or C = ?" with id, id and an empty name.
    QStringList found;
    static const QRegularExpression psql(
        QStringLiteral("^\\s*(create|alter|recreate|execute\\s+block|declare|set\\s+term)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    // The first word decides; blanks and comments before it do not count.
    qsizetype start = 0;
    while (start < sql.size()) {
        if (sql[start].isSpace())
            ++start;
        else if (const qsizetype end = SqlQuoteOrCommentEnd(sql, start);
                 end > start && sql[start] != QLatin1Char('\'') && sql[start] != QLatin1Char('"'))
            start = end;
        else
            break;
    }
    // In statements that can carry a body a colon marks a variable, as in "into :v", and must
    // reach the engine unchanged. Question marks still count as parameters there.
    const bool keepColons = psql.match(sql.mid(start)).hasMatch();
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    auto isNameStart = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        // Quoted text and comments are copied whole, so a colon or question mark inside them is
        // not taken for a parameter.
        if (const qsizetype end = SqlQuoteOrCommentEnd(sql, i); end > i) {
            out += sql.mid(i, end - i);
            i = end - 1;
        } else if (c == QLatin1Char('?') || (c == QLatin1Char(':') && !keepColons && i + 1 < n && isNameStart(sql[i + 1]))) {
            // Collects the name after the mark; a lone question mark gives an empty one. A colon
            // comes here only before a letter or underscore, so ":1" is copied as it stands.
            // Afterwards i is left on the last character used, because the loop adds one.
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            found << sql.mid(i + 1, j - i - 1);
            out += QLatin1Char('?');
            i = j - 1;
        } else {
            out += c;
        }
    }
    if (names)
        *names = found;
    return out;
}
