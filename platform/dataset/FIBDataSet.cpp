#include "platform/dataset/FIBDataSet.h"

#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "platform/dataset/VariantCompare.h"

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

bool StartsWithPrefix(const QString& name, const char* prefix, QString& rest)
{
    const QLatin1String p(prefix);
    if (name.size() > p.size() && name.startsWith(p, Qt::CaseInsensitive)) {
        rest = name.mid(p.size());
        return true;
    }
    return false;
}

} // namespace

TpFIBDataSet::TpFIBDataSet(const QString& name) : TDataSet(name) {}

TpFIBDataSet::~TpFIBDataSet()
{
    FMasterLink.SetDataSource(nullptr);
    try {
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
    ResetStatements();
    FSelectQuery.reset();
    FTransaction = tr;
    if (tr)
        FOwnTransaction.reset();
}

void TpFIBDataSet::SetUpdateTransaction(TFbTransaction* tr)
{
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
    ParseSelectParams();
}

void TpFIBDataSet::SetInsertSQL(const QString& sql) { FInsertSQL = sql; FInsert = {}; }
void TpFIBDataSet::SetUpdateSQL(const QString& sql) { FUpdateSQL = sql; FUpdate = {}; }
void TpFIBDataSet::SetDeleteSQL(const QString& sql) { FDeleteSQL = sql; FDelete = {}; }
void TpFIBDataSet::SetRefreshSQL(const QString& sql) { FRefreshSQL = sql; FRefresh = {}; }

void TpFIBDataSet::ResetStatements()
{
    FInsert = {};
    FUpdate = {};
    FDelete = {};
    FRefresh = {};
    FSavepoint = {};
}

void TpFIBDataSet::ParseSelectParams()
{
    QStringList names;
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
    bool same = values.size() == FMasterValues.size();
    for (int i = 0; same && i < values.size(); ++i)
        same = FieldValuesEqual(values[i], FMasterValues[i]);
    if (same)
        return;
    FReopeningFromMaster = true;
    try {
        DisableControls();
        Close();
        Open();
        EnableControls();
    } catch (...) {
        EnableControls();
        FReopeningFromMaster = false;
        throw;
    }
    FReopeningFromMaster = false;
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
    if (!FSelectQuery || FSelectQuery->Transaction() != tr) {
        FSelectQuery = std::make_unique<TFbQuery>(FDatabase, tr);
        FSelectQuery->SetSQL(text);
    } else if (FSelectQuery->SQL() != text) {
        FSelectQuery->SetSQL(text);
    }
    TFbQuery& q = *FSelectQuery;
    q.Prepare();
    for (int i = 0; i < names.size() && i < q.ParamCount(); ++i)
        q.SetParam(i, SelectParamValue(names[i]));
    FMasterValues = MasterValues();
    q.ExecQuery();

    std::vector<TFieldDef> defs;
    defs.reserve(static_cast<size_t>(q.FieldCount()));
    for (int i = 0; i < q.FieldCount(); ++i) {
        const TFbField& c = q.Fields(i);
        const QString name = FieldNameOfFbField(c);
        // Duplicate column names (joins) get a suffix, as "ID_1".
        QString unique = name;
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
        if (type == ftWideString || type == ftFixedChar)
            size = FDatabase->CharSet().compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0 ? size / 4 : size;
        defs.push_back({unique, type, size, !c.Nullable(), 0, c.Scale()});
    }
    SetFieldDefs(std::move(defs));
    const int columns = q.FieldCount();
    while (!q.Eof()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(q.Fields(i).Value());
        AddLoadedRow(std::move(row));
        q.Next();
    }
    q.Close();
}

void TpFIBDataSet::DoInternalClose()
{
    if (FSelectQuery && FSelectQuery->Open())
        FSelectQuery->Close();
    // The own transaction ends with the dataset; writes were committed already.
    if (FOwnTransaction && FOwnTransaction->Active() && !FReopeningFromMaster) {
        ResetStatements();
        FSelectQuery.reset();
        FOwnTransaction->Commit();
    }
}

bool TpFIBDataSet::CanModify() const
{
    return TDataSet::CanModify()
        && (CachedUpdates() || !FInsertSQL.trimmed().isEmpty() || !FUpdateSQL.trimmed().isEmpty() || !FDeleteSQL.trimmed().isEmpty());
}

TFbQuery& TpFIBDataSet::PrepareStatement(TStatement& st, const QString& sql, TFbTransaction* tr)
{
    if (!st.Query || st.PreparedOn != tr || st.Query->Database() != FDatabase) {
        st = {};
        st.Text = ConvertParamsToPositional(sql, &st.Names);
        st.Query = std::make_unique<TFbQuery>(FDatabase, tr);
        st.Query->SetSQL(st.Text);
        st.PreparedOn = tr;
    }
    if (!tr->Active())
        tr->StartTransaction();
    st.Query->Prepare();
    return *st.Query;
}

void TpFIBDataSet::ExecRowStatement(TStatement& st, const QString& sql, const char* what)
{
    CheckDatabase();
    if (sql.trimmed().isEmpty())
        throw EDatabaseError(NamePrefix() + QStringLiteral("No %1 statement").arg(QLatin1String(what)));
    TFbTransaction* tr = EffectiveUpdateTransaction();
    if (!tr) {
        FOwnTransaction = std::make_unique<TFbTransaction>(FDatabase);
        FOwnTransaction->SetReadCommitted();
        tr = FOwnTransaction.get();
    }
    TFbQuery& q = PrepareStatement(st, sql, tr);
    for (int i = 0; i < st.Names.size() && i < q.ParamCount(); ++i)
        q.SetParam(i, RowParamValue(st.Names[i]));
    q.ExecQuery();
    if (q.Open())
        q.Close();
}

void TpFIBDataSet::RefreshActiveRecord()
{
    TFbTransaction* tr = EffectiveUpdateTransaction();
    TFbQuery& q = PrepareStatement(FRefresh, FRefreshSQL, tr);
    for (int i = 0; i < FRefresh.Names.size() && i < q.ParamCount(); ++i)
        q.SetParam(i, RowParamValue(FRefresh.Names[i]));
    q.ExecQuery();
    if (!q.Eof()) {
        for (int i = 0; i < q.FieldCount(); ++i) {
            const TFbField& c = q.Fields(i);
            if (TField* f = FindField(FieldNameOfFbField(c)); f && f->FieldKind() == fkData)
                SetFieldRaw(f, c.Value());
        }
    }
    if (q.Open())
        q.Close();
}

void TpFIBDataSet::RefreshRecord()
{
    CheckActive();
    CheckBrowseMode();
    if (IsEmpty() || FRefreshSQL.trimmed().isEmpty())
        return;
    CheckDatabase();
    RefreshActiveRecord();
    InvalidateCalcFields();
    DataEvent(deRecordChange);
}

void TpFIBDataSet::CommitIfAuto()
{
    TFbTransaction* tr = EffectiveUpdateTransaction();
    if (!tr || !tr->Active())
        return;
    if (AutoCommit || tr == FOwnTransaction.get())
        tr->CommitRetaining();
}

void TpFIBDataSet::DoInternalPost(bool inserting)
{
    if (inserting)
        ExecRowStatement(FInsert, FInsertSQL, "insert");
    else
        ExecRowStatement(FUpdate, FUpdateSQL, "update");
    if (RefreshAfterPost && !FRefreshSQL.trimmed().isEmpty())
        RefreshActiveRecord();
    CommitIfAuto();
}

void TpFIBDataSet::DoInternalDelete()
{
    ExecRowStatement(FDelete, FDeleteSQL, "delete");
    CommitIfAuto();
}

void TpFIBDataSet::DoApplyRecord(TUpdateKind kind)
{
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
    if (!UpdatesPending())
        return;
    CheckDatabase();
    TFbTransaction* tr = EffectiveUpdateTransaction();
    auto exec = [&](const QString& sql) {
        FSavepoint = {};
        TFbQuery& q = PrepareStatement(FSavepoint, sql, tr);
        q.ExecQuery();
    };
    exec(QStringLiteral("SAVEPOINT PABULON_DS_APPLY"));
    try {
        TDataSet::ApplyUpdates();
    } catch (...) {
        try {
            exec(QStringLiteral("ROLLBACK TO SAVEPOINT PABULON_DS_APPLY"));
        } catch (...) {
        }
        throw;
    }
    exec(QStringLiteral("RELEASE SAVEPOINT PABULON_DS_APPLY ONLY"));
    FSavepoint = {};
    CommitIfAuto();
}

void TpFIBDataSet::DoNewRecord()
{
    if (AutoUpdateOptions.WhenGetGenID != wgOnNewRecord)
        return;
    DoBeforePost(true);
}

void TpFIBDataSet::DoBeforePost(bool inserting)
{
    const TAutoUpdateOptions& o = AutoUpdateOptions;
    if (!inserting || o.WhenGetGenID == wgNever || o.GeneratorName.isEmpty() || o.KeyFields.isEmpty())
        return;
    TField& key = FieldByName(SplitFieldNames(o.KeyFields).front());
    if (!key.IsNull())
        return;
    CheckDatabase();
    const qint64 id = FDatabase->Gen_Id(o.GeneratorName, o.GeneratorStep);
    // Written directly: key fields are often read-only in grids.
    SetFieldRaw(&key, o.NegateKeys ? -id : id);
    DataEvent(deFieldChange, &key);
}
