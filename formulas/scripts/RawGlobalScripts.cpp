#include "formulas/scripts/RawGlobalScripts.h"

#include "core/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <cstdlib>

TRawGlobalScripts::TRawGlobalScripts(TFbDatabase* db) : FDatabase(db) {}

QString TRawGlobalScripts::TreeSelectSQL()
{
    return QStringLiteral("select t.*, 0 use_ugly_coeff from SP_SEL_SCRIPT_GROUPS(:pBookID, :pRootName, :pRootID) t order by t.sequence_id");
}

bool TRawGlobalScripts::NameExists(int bookID, const QString& name) const
{
    return !ExecFIBSQL(FDatabase, QStringLiteral("select RAW_ID from LIB_QM_GLOB_SCRIPT where BOOK_ID=:p1 and upper(gs_name)=upper(:p2)"),
                       {bookID, name})
                ->Eof();
}

QString TRawGlobalScripts::NewName(int bookID) const
{
    QString name = QStringLiteral("GS");
    for (int n = 2; NameExists(bookID, name); ++n)
        name = QStringLiteral("GS%1").arg(n);
    return name;
}

int TRawGlobalScripts::FirstCandidateID() const
{
    const IGCFIBQuery q = ExecFIBSQL(FDatabase, QStringLiteral("select max(abs(RAW_ID)) max_id from LIB_QM_GLOB_SCRIPT"));
    qint64 highest = q->Eof() || q->Fields(0).IsNull() ? 0 : q->Fields(0).AsVariant().toLongLong();
    if (highest == 0)
        highest = std::abs(qint64(RootID));
    return static_cast<int>(-(highest + 1));
}

bool TRawGlobalScripts::Insert(int id, int bookID, const QString& name)
{
    const auto tr = CreateGCReadCommittedTransaction(FDatabase);
    try {
        ExecFIBSQL(FDatabase, QStringLiteral("insert into raw_dict(raw_id, guid) values(:p1, :p2)"),
                   {id, NewGUID().toString(QUuid::WithoutBraces)}, tr.get());
        ExecFIBSQL(FDatabase, QStringLiteral("insert into LIB_QM_GLOB_SCRIPT(raw_id, book_id, gs_name) values(:p1, :p2, :p3)"),
                   {id, bookID, name}, tr.get());
        tr->Commit();
    } catch (const EFIBError&) {
        return false; // the transaction goes back with its handle
    }
    return true;
}

int TRawGlobalScripts::Add(int bookID, QString* name)
{
    const QString newName = NewName(bookID);
    int id = FirstCandidateID();
    // A refused id (taken by another workstation meanwhile) makes way for
    // one further down, so that every try stays below the root.
    for (int attempt = 1; attempt <= InsertAttempts; ++attempt) {
        if (Insert(id, bookID, newName)) {
            if (name)
                *name = newName;
            return id;
        }
        id -= attempt;
    }
    return 0;
}

void TRawGlobalScripts::Rename(int bookID, int id, const QString& name)
{
    if (NameExists(bookID, name))
        throw Exception(Fmt(LC("Невозможно изменить имя т.к. группа с названием \"%s\" уже существует."), name));
    const auto tr = CreateGCReadCommittedTransaction(FDatabase);
    ExecFIBSQL(FDatabase, QStringLiteral("update lib_qm_glob_script set gs_name=:p1 where raw_id=:p2 and book_id=:p3"), {name, id, bookID},
               tr.get());
    tr->Commit();
}

void TRawGlobalScripts::Delete(int bookID, int id)
{
    const auto tr = CreateGCReadCommittedTransaction(FDatabase);
    ExecFIBSQL(FDatabase, QStringLiteral("delete from LIB_QM_FORMULS where RAW_ID=:p1 and BOOK_ID=:p2"), {id, bookID}, tr.get());
    ExecFIBSQL(FDatabase, QStringLiteral("delete from LIB_QM_GLOB_SCRIPT where RAW_ID=:p1 and BOOK_ID=:p2"), {id, bookID}, tr.get());
    tr->CommitRetaining();
    try {
        if (ExecFIBSQL(FDatabase, QStringLiteral("select RAW_ID from LIB_QM_GLOB_SCRIPT where RAW_ID=:p"), {id}, tr.get())->Eof())
            ExecFIBSQL(FDatabase, QStringLiteral("delete from RAW_DICT where RAW_ID=:p1"), {id}, tr.get());
    } catch (const EFIBError&) {
        // The pseudo raw stays while something else still refers to it.
    }
    tr->Commit();
}

void TRawGlobalScripts::CopyBookContents(int sourceBookID, int newBookID, TFbTransaction* tr)
{
    ExecFIBSQL(FDatabase,
               QStringLiteral("insert into lib_qm_formuls (book_id, raw_group_id, raw_id, script) select :pNewBookID, raw_group_id, raw_id, script "
                              "from lib_qm_formuls where book_id = :pBookID"),
               {newBookID, sourceBookID}, tr);
    ExecFIBSQL(FDatabase,
               QStringLiteral("insert into lib_qm_glob_script (book_id, raw_id, gs_name) select :pNewBookID, raw_id, gs_name "
                              "from lib_qm_glob_script where book_id = :pBookID"),
               {newBookID, sourceBookID}, tr);
}
