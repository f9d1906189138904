/*
 * Stores global scripts as pairs of rows sharing one negative id, one in BEAST and one in
 * RACION_GLOB_SCRIPT. Add picks a free name and a candidate id, then lets Insert try it and moves
 * to lower ids on failure. Insert, Rename and Delete each open their own transaction, while
 * CopyBookContents works in the caller's and leaves the commit to it. Copied systems keep the
 * script ids, so one BEAST row can serve several systems, which Delete takes into account.
 */
#include "formulas/rations/RacionGlobalScripts.h"

#include "core/QueryHelpers.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <cstdlib>

TRacionGlobalScripts::TRacionGlobalScripts(TFbDatabase* db) : FDatabase(db) {}

QString TRacionGlobalScripts::TreeSelectSQL()
{
    const QString kind = QString::number(TreeRootKind), root = QString::number(RootID);
    // Sorting is by the fourth column, the sequence. The root row gets the highest sequence of
    // BEAST plus 1 and so follows the animal kinds; scripts sort by the absolute value of their
    // id. With a highest sequence of 250 the root gets 251, and script -10001 comes later with
    // 10001.
    return QStringLiteral("select 0 use_ugly_coeff, b.bst_id, cast(b.name as varchar(255)) name, b.sequence_id, b.parent, "
                          "0 is_gs_group, 0 item_id, 0 is_item from v_beast b where b.bst_id = %1 "
                          "union all select 0, b.bst_id, cast(b.name as varchar(255)), b.sequence_id, b.parent, 0, 0, 0 "
                          "from v_beast b where b.parent = %1 "
                          "union all select 0, %2, cast(:pRootName as varchar(255)), "
                          "(select coalesce(max(abs(sequence_id)), 0) + 1 from beast), %1, 1, 0, 0 from rdb$database "
                          "union all select 0, GS.bst_id, cast(GS.gs_name as varchar(255)), abs(GS.bst_id), %2, 1, 1, 1 "
                          "from RACION_GLOB_SCRIPT GS where GS.rses_id=:pBookID "
                          "order by 4")
        .arg(kind, root);
}

bool TRacionGlobalScripts::NameExists(int systemID, const QString& name) const
{
    // Names are compared without regard to case and within one system, so two systems may use the
    // same name.
    return !ExecFIBSQL(FDatabase, QStringLiteral("select BST_ID from RACION_GLOB_SCRIPT where RSES_ID=:p1 and upper(gs_name)=upper(:p2)"),
                       {systemID, name})
                ->Eof();
}

QString TRacionGlobalScripts::NewName(int systemID) const
{
    QString name = QStringLiteral("GS");
    // Tries GS, GS2, GS3 and so on; with GS and GS2 taken the result is GS3.
    for (int n = 2; NameExists(systemID, name); ++n)
        name = QStringLiteral("GS%1").arg(n);
    return name;
}

int TRacionGlobalScripts::FirstCandidateID() const
{
    const IGCFIBQuery q = ExecFIBSQL(FDatabase, QStringLiteral("select max(abs(BST_ID)) max_id from RACION_GLOB_SCRIPT"));
    // max() over an empty table still returns a row, holding null, hence the test for both cases.
    qint64 highest = q->Eof() || q->Fields(0).IsNull() ? 0 : q->Fields(0).AsVariant().toLongLong();
    if (highest < std::abs(qint64(RootID)))
        highest = std::abs(qint64(RootID));
    // One below the lowest id in use: a maximum of 10005 gives -10006, and an empty table gives
    // -10001 because the root id is the floor.
    return static_cast<int>(-(highest + 1));
}

bool TRacionGlobalScripts::Insert(int id, int systemID, const QString& name)
{
    const auto tr = CreateGCReadCommittedTransaction(FDatabase);
    // Both rows are committed together, so a failed second insert commits neither. A database
    // error is returned as false, which Add treats as a reason to try another id.
    try {
        ExecFIBSQL(FDatabase, QStringLiteral("insert into beast(bst_id, guid) values(:p1, :p2)"),
                   {id, NewGUID().toString(QUuid::WithoutBraces)}, tr.get());
        ExecFIBSQL(FDatabase, QStringLiteral("insert into RACION_GLOB_SCRIPT(bst_id, rses_id, gs_name) values(:p1, :p2, :p3)"),
                   {id, systemID, name}, tr.get());
        tr->Commit();
    } catch (const EFIBError&) {
        return false;
    }
    return true;
}

int TRacionGlobalScripts::Add(int systemID, QString* name)
{
    const QString newName = NewName(systemID);
    int id = FirstCandidateID();
    for (int attempt = 1; attempt <= InsertAttempts; ++attempt) {
        if (Insert(id, systemID, newName)) {
            if (name)
                *name = newName;
            return id;
        }
        // The step grows with each attempt: -10006, -10007, -10009, -10012. A candidate can be
        // taken although RACION_GLOB_SCRIPT lacks it, since Delete may leave a BEAST row behind.
        id -= attempt; // stays negative and below the root
    }
    // Script ids are negative, so 0 is free to mean that nothing was added.
    return 0;
}

void TRacionGlobalScripts::Rename(int systemID, int id, const QString& name)
{
    if (NameExists(systemID, name))
        throw Exception(Fmt(LC("Невозможно изменить имя т.к. группа с названием \"%s\" уже существует."), name));
    const auto tr = CreateGCReadCommittedTransaction(FDatabase);
    ExecFIBSQL(FDatabase, QStringLiteral("update racion_glob_script set gs_name=:p1 where bst_id=:p2 and rses_id=:p3"), {name, id, systemID},
               tr.get());
    tr->Commit();
}

void TRacionGlobalScripts::Delete(int systemID, int id)
{
    const auto tr = CreateGCReadCommittedTransaction(FDatabase);
    ExecFIBSQL(FDatabase, QStringLiteral("delete from RACION_SCRIPT_QLT where BST_ID=:p1 and RSES_ID=:p2"), {id, systemID}, tr.get());
    ExecFIBSQL(FDatabase, QStringLiteral("delete from RACION_GLOB_SCRIPT where BST_ID=:p1 and RSES_ID=:p2"), {id, systemID}, tr.get());
    // Makes the two deletions permanent while keeping the transaction usable, so a failure to
    // delete the BEAST row below does not undo them.
    tr->CommitRetaining();
    try {
        // Another system may still list the same id after a copy; the BEAST row goes when no
        // system names it.
        if (ExecFIBSQL(FDatabase, QStringLiteral("select BST_ID from RACION_GLOB_SCRIPT where BST_ID=:p"), {id}, tr.get())->Eof())
            ExecFIBSQL(FDatabase, QStringLiteral("delete from BEAST where BST_ID=:p1"), {id}, tr.get());
    } catch (const EFIBError&) {
        // The pseudo kind stays while something else still refers to it.
    }
    tr->Commit();
}

void TRacionGlobalScripts::CopyBookContents(int sourceID, int newID, TFbTransaction* tr)
{
    // There is no filter on the id, so the texts for ordinary animal kinds are copied along with
    // those of the global scripts.
    ExecFIBSQL(FDatabase,
               QStringLiteral("insert into RACION_SCRIPT_QLT (RSES_ID, BST_ID, SCRIPT) select :pNew, BST_ID, SCRIPT from RACION_SCRIPT_QLT where RSES_ID=:p1"),
               {newID, sourceID}, tr);
    // The copy lists the global scripts whose texts it got.
    ExecFIBSQL(FDatabase,
               QStringLiteral("insert into RACION_GLOB_SCRIPT (RSES_ID, BST_ID, GS_NAME) select :pNew, BST_ID, GS_NAME from RACION_GLOB_SCRIPT where RSES_ID=:p1"),
               {newID, sourceID}, tr);
}
