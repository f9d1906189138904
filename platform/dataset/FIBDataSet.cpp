/*
 * Opens a select on a Firebird cursor, copies its rows into the base dataset's records, and writes
 * changed rows back with parameters filled from the active record. Opening picks and starts the
 * reading transaction, binds values, builds field definitions and reads a first page; later pages
 * come from the same cursor. Posts, deletes and cached applies run under a savepoint in
 * WriteAtomically, reach the server through RunRowQuery, and end in CommitIfAuto. Prepared
 * statements are kept between calls and belong to one transaction, so changing the database or a
 * transaction must drop them. A row lock taken by an edit is remembered in FRowLocked until a
 * post, delete or cancel.
 */
#include "platform/dataset/FIBDataSet.h"

#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbScript.h"
#include "platform/firebird/FbTransaction.h"
#include "platform/dataset/RuleRefusal.h"
#include "platform/dataset/VariantCompare.h"

#include "platform/base/LineLog.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

// A column type without a case of its own comes out as ftUnknown; nothing is raised here.
TFieldType FieldTypeOfFbField(const TFbField& f)
{
    switch (f.FieldType()) {
    case TFbFieldType::SmallInt: return ftSmallint;
    case TFbFieldType::Integer: return ftInteger;
    case TFbFieldType::BigInt: return ftLargeint;
    case TFbFieldType::Float:
    case TFbFieldType::Double: return ftFloat;
    case TFbFieldType::Numeric: return ftBCD;
    case TFbFieldType::Char: return ftFixedChar;
    case TFbFieldType::VarChar: return ftWideString;
    case TFbFieldType::Date: return ftDate;
    case TFbFieldType::Time: return ftTime;
    case TFbFieldType::TimeStamp: return ftDateTime;
    case TFbFieldType::Boolean: return ftBoolean;
    case TFbFieldType::Blob: return ftBlob;
    case TFbFieldType::MemoBlob: return ftMemo;
    default: return ftUnknown;
    }
}

QString FieldNameOfFbField(const TFbField& f)
{
    return f.Name().isEmpty() ? f.FieldName() : f.Name();
}

namespace {

// The name must be longer than the prefix: "old_ID" with "OLD_" gives "ID", while a bare "OLD_" is
// no match and leaves `rest` untouched.
bool StartsWithPrefix(const QString& name, const char* prefix, QString& rest)
{
    const QLatin1String p(prefix);
    if (name.size() > p.size() && name.startsWith(p, Qt::CaseInsensitive)) {
        rest = name.mid(p.size());
        return true;
    }
    return false;
}

bool IsWordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// Where a keyword stands at the top level of a statement (outside
// brackets, texts and comments); the last place, or -1.
qsizetype LastTopLevelKeyword(const QString& sql, QLatin1String word)
{
    qsizetype found = -1;
    int depth = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        // A quoted text or comment is jumped over whole; `end - 1` because the loop's own
        // increment then lands on `end`.
        if (const qsizetype end = SqlQuoteOrCommentEnd(sql, i); end > i) {
            i = end - 1;
            continue;
        }
        // In "update T set A = (select B from C where D = 1) where ID = :ID" the first "where"
        // stands at depth 1 and is passed over; the second is found. The checks on both neighbours
        // keep a name such as WHERE_USED from counting as the keyword.
        const QChar c = sql[i];
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        else if (depth == 0 && (i == 0 || !IsWordChar(sql[i - 1])) && sql.mid(i, word.size()).compare(word, Qt::CaseInsensitive) == 0
                 && (i + word.size() >= sql.size() || !IsWordChar(sql[i + word.size()])))
            found = i;
    }
    return found;
}

// "select * from <table> where ... with lock" for an update statement: its
// table and its own where clause (which names the row by the same
// parameters), else the key fields' old values; empty when neither is there.
QString LockStatementOf(const QString& updateSQL, const QString& keyFields)
{
    // Group 1 is there only for "update or insert into"; group 2 is the table, either quoted (with
    // doubled quotes inside) or a plain name.
    static const QRegularExpression target(
        QStringLiteral(R"(^\s*update\s+(or\s+insert\s+into\s+)?("(?:[^"]|"")+"|[A-Za-z][A-Za-z0-9_$]*))"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = target.match(updateSQL);
    // An "update or" that does not go on with "insert into" would leave the word "or" captured as
    // the table, so it counts as no match.
    if (!m.hasMatch() || m.captured(2).compare(QLatin1String("or"), Qt::CaseInsensitive) == 0)
        return {};
    const QString table = m.captured(2);
    const bool upsert = m.capturedLength(1) > 0;
    QString condition;
    // "update or insert" has no where clause of its own, so it goes straight to the key fields. A
    // plain update such as "update DOC set N = :N where ID = :OLD_ID" gives "select * from DOC
    // where ID = :OLD_ID with lock".
    if (const qsizetype where = upsert ? -1 : LastTopLevelKeyword(updateSQL, QLatin1String("where")); where >= 0) {
        condition = updateSQL.mid(where);
        // A returning clause belongs to the update only; left in, it would stand before "with
        // lock" in a select.
        if (const qsizetype returning = LastTopLevelKeyword(condition, QLatin1String("returning")); returning >= 0)
            condition.truncate(returning);
        // More text is appended after the condition, so a closing semicolon has to go.
        condition = condition.trimmed();
        while (condition.endsWith(QLatin1Char(';')))
            condition.chop(1);
    } else {
        // Key names are put into the text unquoted, so one that would need quotes yields no lock
        // statement at all. The key field "ID" gives "where ID = :OLD_ID", which RowParamValue
        // fills with the value from before the change.
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]*$"));
        QStringList parts;
        for (const QString& key : SplitFieldNames(keyFields)) {
            if (!plain.match(key).hasMatch())
                return {};
            parts << key + QStringLiteral(" = :OLD_") + key;
        }
        if (parts.isEmpty())
            return {};
        condition = QStringLiteral("where ") + parts.join(QStringLiteral(" and "));
    }
    return QStringLiteral("select * from ") + table + QLatin1Char(' ') + condition + QStringLiteral(" with lock");
}

// The lock conflict as the user reads it; the codes stay for IsLockConflict.
EFIBInterBaseError RecordLockedError(const EFIBInterBaseError& e)
{
    return EFIBInterBaseError(DBMsg::RecordLocked(), e.SQLCode(), e.IBErrorCode(), e.GDSCodes(), e.SQLState());
}

// The savepoint of a dataset's own post, named after the dataset: two
// datasets that live at once never share a name, and a name taken again
// after a dataset is gone only replaces a savepoint nobody holds.
QString SavepointNameOf(const void* dataset)
{
    // The prefix has 11 characters and a 64-bit address adds at most 16 hex digits: 27 at the
    // longest.
    return QStringLiteral("PABULON_DS_%1").arg(reinterpret_cast<quintptr>(dataset), 0, 16);
}

} // namespace

TpFIBDataSet::TpFIBDataSet(const QString& name) : TDataSet(name), FSavepointName(SavepointNameOf(this)) {}

TpFIBDataSet::~TpFIBDataSet()
{
    // The master is unlinked first, so that its notifications cannot reopen a dataset that is
    // being destroyed.
    FMasterLink.SetDataSource(nullptr);
    try {
        // Closed here and not left to the base class: once this destructor has finished, virtual
        // calls no longer reach DoInternalClose of this class. An exception must not leave a
        // destructor, hence the empty catch.
        Close();
    } catch (...) {
    }
    ResetStatements();
    FSelectQuery.reset();
}

void TpFIBDataSet::SetDatabase(TFbDatabase* db)
{
    if (FDatabase == db)
        return;
    CheckInactive();
    // The queries were built on the old database and its transactions, so they go before the own
    // transaction does. A new own transaction is made by the next open or write that needs one.
    ResetStatements();
    FSelectQuery.reset();
    FOwnTransaction.reset();
    FDatabase = db;
}

void TpFIBDataSet::SetTransaction(TFbTransaction* tr)
{
    if (FTransaction == tr)
        return;
    CheckInactive();
    // Write statements may run on the reading transaction too (see EffectiveUpdateTransaction), so
    // they are dropped along with the select.
    ResetStatements();
    FSelectQuery.reset();
    FTransaction = tr;
    if (tr)
        FOwnTransaction.reset();
}

void TpFIBDataSet::SetUpdateTransaction(TFbTransaction* tr)
{
    // Allowed while the dataset is open: the select's query and cursor are left alone, and only
    // the statements that run in the update transaction are prepared anew.
    ResetStatements();
    FUpdateTransaction = tr;
}

TFbTransaction* TpFIBDataSet::EffectiveTransaction() const
{
    return FTransaction ? FTransaction : FOwnTransaction.get();
}

TFbTransaction* TpFIBDataSet::EffectiveUpdateTransaction() const
{
    return FUpdateTransaction ? FUpdateTransaction : EffectiveTransaction();
}

void TpFIBDataSet::SetSelectSQL(const QString& sql)
{
    CheckInactive();
    FSelectSQL = sql;
    FSelectQuery.reset();
    // The parameters are there as soon as the text is set, so values can be given before the first
    // open.
    ParseSelectParams();
}

// Each of these setters must clear the prepared statement, because PrepareStatement reuses an
// existing query without comparing its text.
void TpFIBDataSet::SetInsertSQL(const QString& sql) { FInsertSQL = sql; FInsert = {}; }
// The lock statement may be derived from the update text, so it is dropped as well, and "with
// lock" gets a new try.
void TpFIBDataSet::SetUpdateSQL(const QString& sql) { FUpdateSQL = sql; FUpdate = {}; FLock = {}; FLockReadsOnly = false; }
void TpFIBDataSet::SetDeleteSQL(const QString& sql) { FDeleteSQL = sql; FDelete = {}; }
void TpFIBDataSet::SetRefreshSQL(const QString& sql) { FRefreshSQL = sql; FRefresh = {}; }
void TpFIBDataSet::SetLockSQL(const QString& sql) { FLockSQL = sql; FLock = {}; FLockReadsOnly = false; }

QString TpFIBDataSet::EffectiveLockSQL() const
{
    // Without an update statement there is no lock, even when LockSQL was set.
    if (FUpdateSQL.trimmed().isEmpty())
        return {};
    return FLockSQL.trimmed().isEmpty() ? LockStatementOf(FUpdateSQL, AutoUpdateOptions.KeyFields) : FLockSQL;
}

void TpFIBDataSet::ResetStatements()
{
    FInsert = {};
    FUpdate = {};
    FDelete = {};
    FRefresh = {};
    FLock = {};
    FSavepointSet = {};
    FSavepointUndo = {};
    FSavepointRelease = {};
    // Once the flag is cleared, a later cancel no longer commits to end a lock.
    FRowLocked = false;
}

void TpFIBDataSet::ParseSelectParams()
{
    QStringList names;
    // The names come one for each placeholder, in text order. ":ID ... :id ... :DAY" makes two
    // parameters, ID and DAY.
    ConvertParamsToPositional(FSelectSQL, &names);
    std::vector<std::unique_ptr<TFIBParam>> params;
    for (const QString& n : names) {
        if (n.isEmpty())
            continue;
        const QString upper = n.toUpper();
        bool seen = false;
        for (const auto& p : params)
            seen = seen || p->Name() == upper;
        if (seen)
            continue;
        // Values given before the text changed are kept by name.
        std::unique_ptr<TFIBParam> param;
        // Parameters already moved out leave null pointers in FParams, hence the test of `old`.
        // Since the object itself moves over, a TFIBParam pointer held by a caller stays valid
        // while the new text still names that parameter.
        for (auto& old : FParams)
            if (old && old->Name() == upper)
                param = std::move(old);
        params.push_back(param ? std::move(param) : std::make_unique<TFIBParam>(upper));
    }
    FParams = std::move(params);
}

TFIBParam* TpFIBDataSet::FindParam(const QString& name) const
{
    for (const auto& p : FParams)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

TFIBParam& TpFIBDataSet::ParamByName(const QString& name) const
{
    TFIBParam* p = FindParam(name);
    if (!p)
        throw EDatabaseError(NamePrefix() + QStringLiteral("Parameter '%1' not found").arg(name));
    return *p;
}

void TpFIBDataSet::CheckDatabase() const
{
    if (!FDatabase)
        throw EDatabaseError(NamePrefix() + QStringLiteral("Database not assigned"));
    if (!FDatabase->Connected())
        throw EDatabaseError(QStringLiteral("Database is not connected"));
}

QVariant TpFIBDataSet::SelectParamValue(const QString& name) const
{
    // A parameter set to Null through Clear counts as assigned and hides the master's field;
    // Unassign lets the master supply the value again.
    if (const TFIBParam* p = FindParam(name); p && p->Assigned())
        return p->Value();
    if (TDataSet* master = FMasterLink.DataSet(); master && master->Active())
        if (const TField* f = master->FindField(name))
            return f->Value();
    return {};
}

QVariant TpFIBDataSet::RowParamValue(const QString& name) const
{
    QString rest;
    // When the part after the prefix names no field, the search goes on with the full name:
    // OLD_PRICE without a field PRICE can still be a field called OLD_PRICE, or a parameter of the
    // select.
    if (StartsWithPrefix(name, "OLD_", rest))
        if (const TField* f = FindField(rest))
            return f->OldValue();
    if (StartsWithPrefix(name, "NEW_", rest))
        if (const TField* f = FindField(rest))
            return f->Value();
    if (const TField* f = FindField(name))
        return f->Value();
    return SelectParamValue(name);
}

QVariantList TpFIBDataSet::MasterValues() const
{
    // Holds only the values the master supplies now, in the order of FParams, so two lists can be
    // compared place by place. A closed master gives an empty list.
    QVariantList values;
    TDataSet* master = FMasterLink.DataSet();
    for (const auto& p : FParams)
        if (!p->Assigned() && master && master->Active())
            if (const TField* f = master->FindField(p->Name()))
                values << f->Value();
    return values;
}

void TpFIBDataSet::MasterChanged()
{
    TDataSet* master = FMasterLink.DataSet();
    if (!Active() || !master || FReopeningFromMaster)
        return;
    const QVariantList values = MasterValues();
    // A different count is a change too, as when a closed master supplies nothing any more. Equal
    // values end the call below, so a master that moves between rows with the same key does not
    // make the detail read again.
    bool same = values.size() == FMasterValues.size();
    for (int i = 0; same && i < values.size(); ++i)
        same = FieldValuesEqual(values[i], FMasterValues[i]);
    if (same)
        return;
    // Reached without a warning when the master changed its key in place.
    SaveDetailChanges();
    // The flag keeps notifications during the reopen from starting another one, and tells
    // DoInternalClose to keep the own transaction, so that Close and Open run in the same one.
    FReopeningFromMaster = true;
    try {
        DisableControls();
        Close();
        Open();
        EnableControls();
    } catch (...) {
        // The flag and the control count must be restored on failure too, or the detail would
        // never follow its master again.
        EnableControls();
        FReopeningFromMaster = false;
        throw;
    }
    FReopeningFromMaster = false;
}

void TpFIBDataSet::SaveDetailChanges()
{
    if (!Active() || FReopeningFromMaster)
        return;
    // An open edit is finished first, so that with cached updates its row is among the posted
    // changes tested next.
    CheckBrowseMode();
    if (Updates().CachedUpdates() && Updates().HasPostedChanges())
        ApplyUpdates();
}

void TpFIBDataSet::DoInternalOpen()
{
    CheckDatabase();
    if (FSelectSQL.trimmed().isEmpty())
        throw EDatabaseError(NamePrefix() + QStringLiteral("Empty select statement"));
    if (!FTransaction && !FOwnTransaction) {
        FOwnTransaction = std::make_unique<TFbTransaction>(FDatabase);
        FOwnTransaction->SetReadCommitted();
    }
    TFbTransaction* tr = EffectiveTransaction();
    if (!tr->Active())
        tr->StartTransaction();
    QStringList names;
    const QString text = ConvertParamsToPositional(FSelectSQL, &names);
    // The query survives a reopen and is built anew only for another transaction; a changed text
    // is set on the existing one.
    if (!FSelectQuery || FSelectQuery->Transaction() != tr) {
        FSelectQuery = std::make_unique<TFbQuery>(FDatabase, tr);
        FSelectQuery->SetSQL(text);
    } else if (FSelectQuery->SQL() != text) {
        FSelectQuery->SetSQL(text);
    }
    TFbQuery& q = *FSelectQuery;
    q.SetFetchBlobs(false); // read when a field asks (LoadDeferredValue)
    q.Prepare();
    // A name used twice in the text has two places here, and each is bound to the same value.
    for (int i = 0; i < names.size() && i < q.ParamCount(); ++i)
        q.SetParam(i, SelectParamValue(names[i]));
    // Remembers what this open was run with; MasterChanged compares against it.
    FMasterValues = MasterValues();
    q.ExecQuery();

    std::vector<TFieldDef> defs;
    defs.reserve(static_cast<size_t>(q.FieldCount()));
    for (int i = 0; i < q.FieldCount(); ++i) {
        const TFbField& c = q.Fields(i);
        const QString name = FieldNameOfFbField(c);
        // Duplicate column names (joins) get a suffix, as "ID_1".
        QString unique = name;
        // Each candidate is checked against all names so far: columns ID, ID_1, ID become ID,
        // ID_1, ID_2, since the first suffix is already taken.
        for (int k = 1;; ++k) {
            bool clash = false;
            for (const TFieldDef& d : defs)
                clash = clash || d.Name.compare(unique, Qt::CaseInsensitive) == 0;
            if (!clash)
                break;
            unique = name + QStringLiteral("_%1").arg(k);
        }
        const TFieldType type = FieldTypeOfFbField(c);
        int size = c.Size();
        // The length of a text column counts bytes, and Firebird reserves four for each UTF8
        // character: a size of 80 becomes 20 characters. For other character sets the size is kept
        // as it is.
        if (type == ftWideString || type == ftFixedChar)
            size = FDatabase->CharSet().compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0 ? size / 4 : size;
        defs.push_back({unique, type, size, !c.Nullable(), 0, c.Scale()});
    }
    Records().SetFieldDefs(std::move(defs));
    const int columns = q.FieldCount();
    // Must be filled before ReadSelectRows, which looks up every column in it.
    FBlobColumns.assign(static_cast<size_t>(columns), false);
    bool anyBlob = false;
    for (int i = 0; i < columns; ++i) {
        const TFbFieldType t = q.Fields(i).FieldType();
        FBlobColumns[static_cast<size_t>(i)] = t == TFbFieldType::Blob || t == TFbFieldType::MemoBlob;
        anyBlob = anyBlob || FBlobColumns[static_cast<size_t>(i)];
    }
    if (anyBlob)
        Records().MarkDeferredValues();
    // With a page size the cursor stays open for the rest (DoFetchRows).
    SetRowsPending(ReadSelectRows(Rows().FetchPageSize() > 0 ? Rows().FetchPageSize() : std::numeric_limits<int>::max()));
}

bool TpFIBDataSet::DoFetchRows(int count)
{
    // A closed cursor means that all rows were read, so there is nothing more to promise.
    if (!FSelectQuery || !FSelectQuery->Open())
        return false;
    TFbTransaction* tr = EffectiveTransaction();
    // The cursor ended with its transaction: the rest of the rows are lost to this open.
    if (!tr || !tr->Active())
        throw EDatabaseError(NamePrefix() + QStringLiteral("The rest of the rows cannot be read: the transaction has ended"));
    return ReadSelectRows(count);
}

bool TpFIBDataSet::ReadSelectRows(int count)
{
    TFbQuery& q = *FSelectQuery;
    const int columns = q.FieldCount();
    for (int read = 0; read < count && !q.Eof(); ++read) {
        std::vector<QVariant> row;
        // Room for the record store's slots is reserved at once, as a row may need more of them
        // than the select has columns.
        row.reserve(std::max(static_cast<size_t>(columns), Records().RowSlots()));
        for (int i = 0; i < columns; ++i) {
            const TFbField& c = q.Fields(i);
            // For a blob only its id is stored, and LoadDeferredValue reads the content later. A
            // Null blob is stored as a plain Null and needs no such read.
            if (FBlobColumns[static_cast<size_t>(i)] && !c.IsNull())
                row.push_back(QVariant::fromValue(TDeferredValue{c.BlobId()}));
            else
                row.push_back(c.Value());
        }
        Records().AddLoadedRow(std::move(row));
        q.Next();
    }
    // The cursor has already moved past the last row read, so a page of 50 on exactly 50 rows
    // returns false and closes the cursor at once, without an empty extra page.
    if (!q.Eof())
        return true;
    q.Close();
    return false;
}

QVariant TpFIBDataSet::LoadDeferredValue(const TField& field, quint64 id) const
{
    CheckDatabase();
    const bool text = IsStringFieldType(field.DataType());
    TFbTransaction* tr = EffectiveTransaction();
    // While the reading transaction is active the blob is read in it, next to the rows it came
    // from.
    if (tr && tr->Active())
        return ReadFbBlob(FDatabase, tr, id, text);
    // The reading transaction has ended since the fetch: a short one.
    TFbTransaction reader(FDatabase);
    reader.SetReadCommitted();
    reader.StartTransaction();
    const QVariant value = ReadFbBlob(FDatabase, &reader, id, text);
    reader.Commit();
    return value;
}

void TpFIBDataSet::DoInternalClose()
{
    if (FSelectQuery && FSelectQuery->Open())
        FSelectQuery->Close();
    // The own transaction ends with the dataset; writes were committed already.
    if (FOwnTransaction && FOwnTransaction->Active() && !FReopeningFromMaster) {
        // Statements and select were prepared on this transaction, so they are released before it
        // commits. The next open starts with a new select query.
        ResetStatements();
        FSelectQuery.reset();
        FOwnTransaction->Commit();
    }
}

bool TpFIBDataSet::CanModify() const
{
    // One statement is enough to allow changes, and cached updates need none; a missing one shows
    // only when it is to run, as the "No ... statement" error of ExecRowStatement.
    return TDataSet::CanModify()
        && (Updates().CachedUpdates() || !FInsertSQL.trimmed().isEmpty() || !FUpdateSQL.trimmed().isEmpty() || !FDeleteSQL.trimmed().isEmpty());
}

TFbQuery& TpFIBDataSet::PrepareStatement(TStatement& st, const QString& sql, TFbTransaction* tr)
{
    // A query that fits the transaction and database is reused and `sql` is not looked at; whoever
    // changes a text must clear its TStatement.
    if (!st.Query || st.PreparedOn != tr || st.Query->Database() != FDatabase) {
        st = {};
        st.Text = ConvertParamsToPositional(sql, &st.Names);
        st.Query = std::make_unique<TFbQuery>(FDatabase, tr);
        st.Query->SetSQL(st.Text);
        st.PreparedOn = tr;
    }
    // Firebird prepares a statement only within a transaction, so it has to be started first.
    if (!tr->Active())
        tr->StartTransaction();
    st.Query->Prepare();
    return *st.Query;
}

TFbTransaction* TpFIBDataSet::StartedUpdateTransaction()
{
    TFbTransaction* tr = EffectiveUpdateTransaction();
    // Reached when no transaction was given and the dataset has not made its own yet, for instance
    // because the write comes before any open.
    if (!tr) {
        FOwnTransaction = std::make_unique<TFbTransaction>(FDatabase);
        FOwnTransaction->SetReadCommitted();
        tr = FOwnTransaction.get();
    }
    if (!tr->Active())
        tr->StartTransaction();
    return tr;
}

void TpFIBDataSet::ExecRowStatement(TStatement& st, const QString& sql, const char* what)
{
    CheckDatabase();
    if (sql.trimmed().isEmpty())
        throw EDatabaseError(NamePrefix() + QStringLiteral("No %1 statement").arg(QLatin1String(what)));
    TFbQuery& q = PrepareStatement(st, sql, StartedUpdateTransaction());
    RunRowQuery(st, q);
    if (q.Open())
        q.Close();
    // A plain statement on one row must touch that row and no other.
    const TFbStatementType type = q.StatementType();
    if (type != TFbStatementType::Insert && type != TFbStatementType::Update && type != TFbStatementType::Delete)
        return;
    // One row is success. Zero rows pass for a delete and raise ERecordDeleted for an update; zero
    // for an insert, or two and more for any of the three, raise the general error. The caller's
    // savepoint then takes the change back.
    const qint64 rows = q.RowsAffected();
    if (rows == 1 || (rows == 0 && type == TFbStatementType::Delete))
        return; // a row deleted by another workstation is gone either way
    if (rows == 0 && type == TFbStatementType::Update)
        throw ERecordDeleted(DBMsg::RecordDeleted());
    throw EDatabaseError(NamePrefix() + DBMsg::RowsTouched().arg(QLatin1String(what)).arg(rows));
}

void TpFIBDataSet::ExecSavepointStatement(TStatement& st, const QString& sql)
{
    TFbQuery& q = PrepareStatement(st, sql, StartedUpdateTransaction());
    q.ExecQuery();
}

void TpFIBDataSet::WriteAtomically(const std::function<void()>& write)
{
    CheckDatabase();
    // Set outside the try block: if this fails, nothing has been written and there is no savepoint
    // to go back to.
    ExecSavepointStatement(FSavepointSet, QStringLiteral("SAVEPOINT ") + FSavepointName);
    try {
        write();
    } catch (...) {
        // A failing undo is swallowed so that the caller gets the error that stopped the write.
        // Work done earlier in the same transaction stays, as only the part after the savepoint is
        // rolled back.
        try {
            ExecSavepointStatement(FSavepointUndo, QStringLiteral("ROLLBACK TO SAVEPOINT ") + FSavepointName);
        } catch (...) {
        }
        throw;
    }
    // ONLY releases this savepoint alone; without it Firebird would also release those set after
    // it.
    ExecSavepointStatement(FSavepointRelease, QStringLiteral("RELEASE SAVEPOINT ") + FSavepointName + QStringLiteral(" ONLY"));
}


void TpFIBDataSet::RunRowQuery(TStatement& st, TFbQuery& q)
{
    // Values are bound anew at each run, since the prepared query outlives the row it was last
    // used for.
    for (int i = 0; i < st.Names.size() && i < q.ParamCount(); ++i)
        q.SetParam(i, RowParamValue(st.Names[i]));
    try {
        q.ExecQuery();
    } catch (const EFIBInterBaseError& e) {
        // Tested before the rule texts, so that a conflict on any row statement, refresh and lock
        // included, gets the same message.
        if (e.IsLockConflict())
            throw RecordLockedError(e);
        // A value the user wrote that a rule refuses is told in the program's
        // words. A refused delete stays the database's error: its caller lists
        // the documents that still use the row from its codes.
        if (&st == &FInsert || &st == &FUpdate) {
            if (const QString refusal = RuleRefusalText(e); !refusal.isEmpty()) {
                WriteLine(FDatabase ? FDatabase->Log() : nullptr, e.Message(), TLogLevel::Info); // what the server said, for whoever reads the log
                throw EInputRefused(refusal);
            }
        }
        throw;
    }
}

void TpFIBDataSet::TakeColumns(TFbQuery& q)
{
    for (int i = 0; i < q.FieldCount(); ++i) {
        const TFbField& c = q.Fields(i);
        // Matching goes by name, so the column order is free and columns without a field are
        // ignored. Calculated and lookup fields are not overwritten, even when a column shares
        // their name.
        if (TField* f = FindField(FieldNameOfFbField(c)); f && f->FieldKind() == fkData)
            SetFieldRaw(f, c.Value());
    }
}

bool TpFIBDataSet::RefreshActiveRecord()
{
    // Runs in the update transaction, because only there is a row visible that was just written
    // and not yet committed.
    TFbQuery& q = PrepareStatement(FRefresh, FRefreshSQL, StartedUpdateTransaction());
    RunRowQuery(FRefresh, q);
    const bool found = !q.Eof();
    if (found)
        TakeColumns(q);
    if (q.Open())
        q.Close();
    return found;
}

void TpFIBDataSet::RefreshRecord()
{
    CheckActive();
    CheckBrowseMode();
    if (IsEmpty() || FRefreshSQL.trimmed().isEmpty())
        return;
    CheckDatabase();
    if (!RefreshActiveRecord()) {
        // The row leaves the view before the exception does, so a caller that catches it finds the
        // dataset already without the row.
        DropCurrentRecord();
        throw ERecordDeleted(DBMsg::RecordDeleted());
    }
    InvalidateCalcFields();
    DataEvent(deRecordChange);
}

void TpFIBDataSet::DoInternalEdit()
{
    const QString lockSQL = EffectiveLockSQL();
    if (lockSQL.isEmpty() || Updates().UpdateStatus() == usInserted)
        return; // nothing to lock: no update statement, or a row not yet written
    CheckDatabase();
    TFbTransaction* tr = StartedUpdateTransaction();
    // The first prepare doubles as the test whether the server accepts "with lock"; its outcome is
    // kept, so later edits do not try again.
    if (!FLock.Query && !FLockReadsOnly) {
        try {
            PrepareStatement(FLock, lockSQL, tr);
        } catch (const EFIBInterBaseError& e) {
            if (e.IsLockConflict())
                throw;
            // A view or a join cannot be locked: the edit still starts from
            // what is stored now.
            FLock = {};
            FLockReadsOnly = true;
        }
    }
    // Removes the clause only at the very end of the text: "select * from V where ID = :OLD_ID
    // with lock" becomes the same select without its last two words.
    static const QRegularExpression withLock(QStringLiteral("\\s+with\\s+lock\\s*$"), QRegularExpression::CaseInsensitiveOption);
    TFbQuery& q = PrepareStatement(FLock, FLockReadsOnly ? QString(lockSQL).remove(withLock) : lockSQL, tr);
    RunRowQuery(FLock, q);
    FRowLocked = !FLockReadsOnly;
    if (q.Eof())
        throw ERecordDeleted(DBMsg::RecordDeleted());
    // A row with cached changes keeps them; any other takes the stored values.
    if (Updates().UpdateStatus() == usUnmodified) {
        TakeColumns(q);
        if (q.Open())
            q.Close();
        // The lock statement usually reads one table only; the refresh statement then fills the
        // columns that come from joins. It runs after the lock, when other transactions can no
        // longer change the locked row.
        if (!FRefreshSQL.trimmed().isEmpty() && !RefreshActiveRecord())
            throw ERecordDeleted(DBMsg::RecordDeleted());
    } else if (q.Open()) {
        q.Close();
    }
}

void TpFIBDataSet::DoAfterCancelEdit()
{
    // Where the dataset commits by itself, nothing else waits in the
    // transaction: ending the lock lets other workstations edit the row.
    if (!FRowLocked || Updates().CachedUpdates())
        return;
    FRowLocked = false;
    // Where the caller owns the transaction and AutoCommit is off, this commits nothing and the
    // lock stays until the caller ends the transaction.
    CommitIfAuto();
}

void TpFIBDataSet::CommitIfAuto()
{
    TFbTransaction* tr = EffectiveUpdateTransaction();
    if (!tr || !tr->Active())
        return;
    // The own transaction is committed even with AutoCommit off, as no one else would do it before
    // the dataset closes. Retaining keeps the select's cursor open, so pending rows can still be
    // read.
    if (AutoCommit || tr == FOwnTransaction.get())
        tr->CommitRetaining();
}

void TpFIBDataSet::DoInternalPost(bool inserting)
{
    WriteAtomically([&] {
        if (inserting)
            ExecRowStatement(FInsert, FInsertSQL, "insert");
        else
            ExecRowStatement(FUpdate, FUpdateSQL, "update");
        // Part of the same savepoint: an error in the re-read undoes the write as well. A refresh
        // that merely finds no row is ignored, and the posted values stay.
        if (RefreshAfterPost && !FRefreshSQL.trimmed().isEmpty())
            RefreshActiveRecord();
    });
    // Not reached when the write fails, so the flag stays set and a cancel can still end the lock.
    FRowLocked = false;
    CommitIfAuto();
}

void TpFIBDataSet::DoInternalDelete()
{
    WriteAtomically([&] { ExecRowStatement(FDelete, FDeleteSQL, "delete"); });
    FRowLocked = false;
    CommitIfAuto();
}

void TpFIBDataSet::DoApplyRecord(TUpdateKind kind)
{
    // Neither savepoint nor commit here: this runs once for each pending record inside the
    // savepoint that ApplyUpdates sets around the whole batch.
    switch (kind) {
    case ukInsert:
        ExecRowStatement(FInsert, FInsertSQL, "insert");
        break;
    case ukModify:
        ExecRowStatement(FUpdate, FUpdateSQL, "update");
        break;
    case ukDelete:
        ExecRowStatement(FDelete, FDeleteSQL, "delete");
        break;
    }
    if (kind != ukDelete && RefreshAfterPost && !FRefreshSQL.trimmed().isEmpty())
        RefreshActiveRecord();
}

void TpFIBDataSet::ApplyUpdates()
{
    CheckActive();
    CheckBrowseMode();
    if (!Updates().UpdatesPending())
        return;
    // The base class walks the pending records and calls DoApplyRecord. If the third of five
    // fails, the two already written are undone too.
    WriteAtomically([this] { TDataSet::ApplyUpdates(); });
    FRowLocked = false;
    CommitIfAuto();
}

void TpFIBDataSet::DoNewRecord()
{
    if (AutoUpdateOptions.WhenGetGenID != wgOnNewRecord)
        return;
    // Shares the key logic with the post. A key filled here is no longer Null, so the call before
    // the post draws no second number.
    DoBeforePost(true);
}

void TpFIBDataSet::DoBeforePost(bool inserting)
{
    const TAutoUpdateOptions& o = AutoUpdateOptions;
    if (!inserting || o.WhenGetGenID == wgNever || o.GeneratorName.isEmpty() || o.KeyFields.isEmpty())
        return;
    // Of several key fields only the first gets a generated value, and a key that was already
    // given is kept.
    TField& key = FieldByName(SplitFieldNames(o.KeyFields).front());
    if (!key.IsNull())
        return;
    CheckDatabase();
    // Generators work outside transactions, so a number drawn for a row that is later cancelled is
    // not given back and leaves a gap. With NegateKeys a drawn 1001 is stored as -1001.
    const qint64 id = FDatabase->Gen_Id(o.GeneratorName, o.GeneratorStep);
    // Written directly: key fields are often read-only in grids.
    SetFieldRaw(&key, o.NegateKeys ? -id : id);
    // The raw write bypasses the usual way of setting a field, so the change is announced here.
    DataEvent(deFieldChange, &key);
}
