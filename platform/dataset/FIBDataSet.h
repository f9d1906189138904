#pragma once
// The database dataset: rows of a select on a Firebird database, written
// back through insert, update and delete statements, re-read through a
// refresh statement.
//
// Statement texts name their parameters ":NAME" or "?NAME". In the select,
// a parameter takes the value given through ParamByName, else the field of
// the same name of the master dataset (DataSource), else Null. In the write
// and refresh statements a parameter takes the value of the field of that
// name of the row being written; "OLD_NAME" takes the field's value before
// the change, "NEW_NAME" its new value; other names follow the select's
// rules. Every value is bound, never spliced into the text.
//
// Transactions: Transaction reads, UpdateTransaction (defaults to
// Transaction) writes. Without a Transaction the dataset makes its own
// read-committed one; writes in its own transaction, or with AutoCommit,
// are committed (retaining) after each post, delete and ApplyUpdates.
// With cached updates, posts and deletes wait for ApplyUpdates, which
// writes them all or none (a savepoint undoes a partial apply).
//
// Shared editing: Edit of a row of a dataset with an update statement
// first reads the row again "with lock" in the update transaction (the
// lock statement is LockSQL, else "select * from" the update's table with
// the update's own where clause), so that the edit starts from what is
// stored now and a second workstation's Edit fails at once with the lock
// message (an EFIBInterBaseError whose IsLockConflict is true). The lock
// lasts until the update transaction commits; a cancelled edit releases it
// where the dataset commits by itself. Every write checks the rows it
// touched: an update that finds its row gone raises ERecordDeleted (the
// row leaves the view, nothing is written), a delete of a row that is gone
// already just removes it, and a statement that touched several rows is
// undone and raises.
//
// Master and detail: before the master leaves its row, the detail posts its
// edit and applies its cached changes (in the update transaction); when
// that fails, the master stays where it is and the changes stay pending.
//
// Blob columns are read when a field asks for their value, not during the
// fetch, so that a list with a memo column opens as fast as one without.
//
// With a FetchPageSize the select's cursor stays open after the first page
// and the rest is read on demand (see TDataSet), in the reading
// transaction: it must not end while rows are pending (commit retaining
// keeps the cursor).

#include "platform/dataset/DataSet.h"
#include "platform/dataset/DataSource.h"

#include <QStringList>
#include <functional>
#include <memory>

class TFbDatabase;
class TFbTransaction;
class TFbQuery;
class TFbField;

// The field type of a Firebird result column.
TFieldType FieldTypeOfFbField(const TFbField& column);
// The name a result column gives its field: the alias, else the relation's column.
QString FieldNameOfFbField(const TFbField& column);

// A parameter of the select statement.
class TFIBParam {
public:
    explicit TFIBParam(const QString& name) : FName(name) {}
    const QString& Name() const { return FName; }
    QVariant Value() const { return FValue; }
    void SetValue(const QVariant& value) { FValue = value; FAssigned = true; }
    bool IsNull() const { return FValue.isNull(); }
    void Clear() { FValue.clear(); FAssigned = true; }
    int AsInteger() const { return FValue.toInt(); }
    void SetAsInteger(int v) { SetValue(v); }
    QString AsString() const { return FValue.toString(); }
    void SetAsString(const QString& v) { SetValue(v); }
    double AsFloat() const { return FValue.toDouble(); }
    void SetAsFloat(double v) { SetValue(v); }
    // Given by code (a master field is not used then).
    bool Assigned() const { return FAssigned; }
    void Unassign() { FValue.clear(); FAssigned = false; }

private:
    QString FName;
    QVariant FValue;
    bool FAssigned = false;
};

enum TWhenGetGenID { wgNever = 0, wgOnNewRecord, wgBeforePost };

// Keys from a generator.
struct TAutoUpdateOptions {
    QString KeyFields;      // "ID" (also identifies rows for Refresh)
    QString GeneratorName;  // "RAW_DICT_GEN"
    TWhenGetGenID WhenGetGenID = wgNever;
    qint64 GeneratorStep = 1;
    bool NegateKeys = false; // rows made by users carry negative keys
};

class TpFIBDataSet : public TDataSet {
public:
    explicit TpFIBDataSet(const QString& name = {});
    ~TpFIBDataSet() override;

    TFbDatabase* Database() const { return FDatabase; }
    void SetDatabase(TFbDatabase* db);
    // The reading transaction; null: one of the dataset's own.
    TFbTransaction* Transaction() const { return FTransaction; }
    void SetTransaction(TFbTransaction* tr);
    TFbTransaction* UpdateTransaction() const { return FUpdateTransaction; }
    void SetUpdateTransaction(TFbTransaction* tr);
    // The transaction in use (the own one when none was given).
    TFbTransaction* EffectiveTransaction() const;
    TFbTransaction* EffectiveUpdateTransaction() const;
    bool AutoCommit = false;

    const QString& SelectSQL() const { return FSelectSQL; }
    void SetSelectSQL(const QString& sql);
    const QString& InsertSQL() const { return FInsertSQL; }
    void SetInsertSQL(const QString& sql);
    const QString& UpdateSQL() const { return FUpdateSQL; }
    void SetUpdateSQL(const QString& sql);
    const QString& DeleteSQL() const { return FDeleteSQL; }
    void SetDeleteSQL(const QString& sql);
    const QString& RefreshSQL() const { return FRefreshSQL; }
    void SetRefreshSQL(const QString& sql);
    // The statement that reads and locks the row before an edit; empty: made
    // from the update statement (none for an update without a table or a
    // where clause, and no key fields).
    const QString& LockSQL() const { return FLockSQL; }
    void SetLockSQL(const QString& sql);
    // The statement Edit runs; empty when the dataset does not lock.
    QString EffectiveLockSQL() const;
    // Re-read the posted row through RefreshSQL (when there is one).
    bool RefreshAfterPost = true;

    TAutoUpdateOptions AutoUpdateOptions;

    // Parameters of the select, in text order (names in upper case).
    const std::vector<std::unique_ptr<TFIBParam>>& Params() const { return FParams; }
    TFIBParam* FindParam(const QString& name) const;
    // EDatabaseError when the select has no such parameter.
    TFIBParam& ParamByName(const QString& name) const;

    // The master: its current row gives the select's unassigned parameters;
    // the dataset reopens when those values change.
    TDataSource* DataSource() const { return FMasterLink.DataSource(); }
    void SetDataSource(TDataSource* master) { FMasterLink.SetDataSource(master); }

    // Re-reads the current row through RefreshSQL; ERecordDeleted (the row
    // leaves the view) when it is gone.
    void RefreshRecord();
    // Closes and opens again on the same row (by KeyFields, else position).
    void FullRefresh() { Refresh(); }
    void CloseOpen() { Close(); Open(); }

    bool CanModify() const override;
    void ApplyUpdates() override;

protected:
    void DoInternalOpen() override;
    void DoInternalClose() override;
    bool DoFetchRows(int count) override;
    void DoInternalPost(bool inserting) override;
    void DoInternalDelete() override;
    void DoApplyRecord(TUpdateKind kind) override;
    void DoNewRecord() override;
    void DoBeforePost(bool inserting) override;
    void DoInternalEdit() override;
    void DoAfterCancelEdit() override;
    QVariant LoadDeferredValue(const TField& field, quint64 id) const override;
    QString RefreshKeyFields() const override { return AutoUpdateOptions.KeyFields; }

private:
    // A write or refresh statement, converted and prepared once.
    struct TStatement {
        QString Text;
        QStringList Names;
        std::unique_ptr<TFbQuery> Query;
        TFbTransaction* PreparedOn = nullptr;
    };
    class TMasterLink : public TDataLink {
    public:
        explicit TMasterLink(TpFIBDataSet& owner) : FOwner(owner) {}
    protected:
        void ActiveChanged() override { FOwner.MasterChanged(); }
        void DataSetChanged() override { FOwner.MasterChanged(); }
        void DataSetScrolled() override { FOwner.MasterChanged(); }
        void BeforeRowChange() override { FOwner.SaveDetailChanges(); }
    private:
        TpFIBDataSet& FOwner;
    };

    void CheckDatabase() const;
    void ParseSelectParams();
    QVariant SelectParamValue(const QString& name) const;
    QVariant RowParamValue(const QString& name) const;
    QVariantList MasterValues() const;
    void MasterChanged();
    void SaveDetailChanges();
    TFbQuery& PrepareStatement(TStatement& st, const QString& sql, TFbTransaction* tr);
    TFbTransaction* StartedUpdateTransaction();
    // Runs a write statement with the active record's values and checks the
    // rows it touched (ERecordDeleted for an update of a row that is gone).
    void ExecRowStatement(TStatement& st, const QString& sql, const char* what);
    // Runs the row statements of `write` under a savepoint: all or nothing.
    void WriteAtomically(const std::function<void()>& write);
    void ExecSavepointStatement(TStatement& st, const QString& sql);
    // Binds the active record's values and runs; a lock conflict comes out
    // with the message users read.
    void RunRowQuery(TStatement& st, TFbQuery& q);
    // Reads up to `count` rows of the open select; true while rows are left.
    bool ReadSelectRows(int count);
    // The columns of the query's row into the active record's fields of their names.
    void TakeColumns(TFbQuery& q);
    // False when the refresh statement finds no row.
    bool RefreshActiveRecord();
    void CommitIfAuto();
    void ResetStatements();

    TFbDatabase* FDatabase = nullptr;
    TFbTransaction* FTransaction = nullptr;
    TFbTransaction* FUpdateTransaction = nullptr;
    std::unique_ptr<TFbTransaction> FOwnTransaction;
    QString FSelectSQL, FInsertSQL, FUpdateSQL, FDeleteSQL, FRefreshSQL, FLockSQL;
    std::vector<std::unique_ptr<TFIBParam>> FParams;
    std::unique_ptr<TFbQuery> FSelectQuery;
    std::vector<bool> FBlobColumns; // of the select: read as deferred values
    TStatement FInsert, FUpdate, FDelete, FRefresh, FLock;
    TStatement FSavepointSet, FSavepointUndo, FSavepointRelease;
    QString FSavepointName;    // one of this dataset's own, so that datasets on one transaction nest
    bool FLockReadsOnly = false; // the table refuses "with lock" (a view): the edit only re-reads
    bool FRowLocked = false;
    TMasterLink FMasterLink{*this};
    QVariantList FMasterValues;
    bool FReopeningFromMaster = false;
};
