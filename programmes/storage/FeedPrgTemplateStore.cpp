/*
 * Maps feed programme templates, their folders, phases and parameter values between Firebird
 * tables and plain row structs. A store object borrows a database and a transaction, and its
 * instance methods run one kind of statement each without committing, so several writes succeed or
 * fail together. Run supplies that transaction and settles it when it made it. Reads turn NULL
 * references into 0 and writes turn 0 back into NULL, so callers can treat 0 as "none". New keys
 * come from generators before any row is written.
 */
#include "programmes/storage/FeedPrgTemplateStore.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/RefDatabase.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QVariant>
#include <memory>

namespace {

// Counterpart of IntOrZero for writing: a reference of 0 is stored as NULL, since 0 stands for no
// linked row. Any other id, negative ones included, passes through, so -15 is written as -15.
QVariant IDOrNull(int id) { return id == 0 ? QVariant() : QVariant(id); }

// NULL and a stored 0 look the same to the caller after this.
int IntOrZero(const TFbField& field) { return field.IsNull() ? 0 : field.AsInteger(); }

} // namespace

void TFeedPrgTemplateStore::Run(TFbDatabase* db, TFbTransaction* tran, const std::function<void(TFeedPrgTemplateStore&)>& work)
{
    // Stays null when the caller brought a transaction; the tests of own below therefore decide
    // who ends it.
    std::unique_ptr<TFbTransaction> own;
    TFbTransaction* tr = tran;
    if (!tr) {
        own = CreateReadCommittedTransaction(db);
        tr = own.get();
    } else if (!tr->Active()) {
        // A caller's transaction started here is still the caller's to commit or roll back.
        tr->StartTransaction();
    }
    TFeedPrgTemplateStore store(db, tr);
    try {
        work(store);
        // The commit is inside the try block, so a failing commit is also caught, rolled back if
        // possible and passed on.
        if (own)
            own->Commit();
    } catch (...) {
        // A failed commit may have left the transaction inactive, hence the check before the
        // rollback.
        if (own && own->Active())
            own->Rollback();
        // Rethrown so that the caller doesn't go on as if the work were stored;
        // TFeedPrgTemplate::Save relies on this to keep its change flags.
        throw;
    }
}

// ---------------------------------------------------------------- reading

std::map<int, QString> TFeedPrgTemplateStore::CalcMethods() const
{
    // The map sorts by id, so the query needs no order of its own.
    std::map<int, QString> methods;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RSES_ID, RSES_NAME from V_RACION_SCRIPT_EQ_SYS where RSES_ID <> 2"),
                               {}, FTran);
    for (; !q->Eof(); q->Next())
        methods[q->Fields(0).AsInteger()] = TrimmedText(q->Fields(1));
    return methods;
}

std::vector<TFeedPrgTemplateRow> TFeedPrgTemplateStore::Templates() const
{
    // The braces fill TFeedPrgTemplateRow by position, so the order of the values must follow the
    // order of the struct's fields, not that of the select list.
    std::vector<TFeedPrgTemplateRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select FPT_ID, FPTG_ID, SEQUENCE_ID, BST_ID, FPCM_ID, FPT_NAME, FPT_NAME_RPT "
                                              "from V_FEED_PRG_TEMPLATE order by SEQUENCE_ID, FPT_ID"),
                               {}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back({IntOrZero(q->FieldByName(QStringLiteral("FPT_ID"))),
                        IntOrZero(q->FieldByName(QStringLiteral("FPTG_ID"))),
                        IntOrZero(q->FieldByName(QStringLiteral("SEQUENCE_ID"))),
                        IntOrZero(q->FieldByName(QStringLiteral("BST_ID"))),
                        IntOrZero(q->FieldByName(QStringLiteral("FPCM_ID"))),
                        TrimmedText(q->FieldByName(QStringLiteral("FPT_NAME"))),
                        TrimmedText(q->FieldByName(QStringLiteral("FPT_NAME_RPT")))});
    return rows;
}

// Walks down from rootID with a recursive query. The root itself is the first row, at level 0, and
// sorting by level puts a parent before its children: with 1 above 5 and 5 above 7, the rows come
// as 1, 5, 7. An unknown root gives an empty list.
std::vector<TFeedPrgTemplateFolderRow> TFeedPrgTemplateStore::Folders(int rootID) const
{
    std::vector<TFeedPrgTemplateFolderRow> rows;
    IGCFIBQuery g = ExecFIBSQL(
        FDb,
        QStringLiteral("with recursive TREE as (select G.FPTG_ID, G.FPTG_PARENT_ID, G.SEQUENCE_ID, G.FPTG_NAME, 0 LVL "
                       "from V_FEED_PRG_TPL_GROUPS G where G.FPTG_ID = :GROUP_ID union all "
                       "select G.FPTG_ID, G.FPTG_PARENT_ID, G.SEQUENCE_ID, G.FPTG_NAME, T.LVL + 1 "
                       "from V_FEED_PRG_TPL_GROUPS G join TREE T on G.FPTG_PARENT_ID = T.FPTG_ID) "
                       "select * from TREE order by LVL, SEQUENCE_ID"),
        {rootID}, FTran);
    for (; !g->Eof(); g->Next())
        rows.push_back({g->Fields(0).AsInteger(), IntOrZero(g->Fields(1)), IntOrZero(g->Fields(2)), TrimmedText(g->Fields(3))});
    return rows;
}

// Returns the phases of all templates in one list. TFeedPrgTemplateDct::Load appends them in this
// order, so the sort by SEQUENCE_ID is what puts the phases of a template in their places.
std::vector<TFeedPrgTemplatePhaseRow> TFeedPrgTemplateStore::Phases() const
{
    std::vector<TFeedPrgTemplatePhaseRow> rows;
    IGCFIBQuery p = ExecFIBSQL(FDb,
                               QStringLiteral("select FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME from "
                                              "V_FEED_PRG_TPL_ITEM order by SEQUENCE_ID, FPTI_ID"),
                               {}, FTran);
    for (; !p->Eof(); p->Next())
        rows.push_back({p->Fields(0).AsInteger(), p->Fields(1).AsInteger(), IntOrZero(p->Fields(2)), IntOrZero(p->Fields(3)),
                        IntOrZero(p->Fields(4)), TrimmedText(p->Fields(5))});
    return rows;
}

// The inner join drops values whose parameter is not in V_RACION_PARAMS. The sequence number comes
// from the parameter, not from the stored value, and a NULL value reads as 0.
std::vector<TFeedPrgTemplateValueRow> TFeedPrgTemplateStore::PhaseValues(int phaseID) const
{
    std::vector<TFeedPrgTemplateValueRow> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select ftr.RACION_PARAM_ID, ftr.VAL, rp.SEQUENCE_ID from FEED_PRG_TPL_ITM_ROW ftr "
                                              "join V_RACION_PARAMS rp on rp.RACION_PARAM_ID = ftr.RACION_PARAM_ID "
                                              "where ftr.FPTI_ID = ?p order by rp.SEQUENCE_ID, ftr.RACION_PARAM_ID"),
                               {phaseID}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).IsNull() ? 0 : q->Fields(1).AsDouble(), IntOrZero(q->Fields(2))});
    return rows;
}

// A parameter linked both to the kind and to one it inherits from comes back twice, as the query
// has no distinct; callers have to skip repeats.
std::vector<int> TFeedPrgTemplateStore::BeastParams(int beastID) const
{
    std::vector<int> params;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select PB.RACION_PARAM_ID from RACION_PARAMS_BEAST PB "
                                              "join V_RACION_PARAMS RP on RP.RACION_PARAM_ID = PB.RACION_PARAM_ID "
                                              "where IS_BEAST_INHERITED_FROM(PB.BST_ID, ?p) = 1 order by RP.SEQUENCE_ID"),
                               {beastID}, FTran);
    for (; !q->Eof(); q->Next())
        params.push_back(q->Fields(0).AsInteger());
    return params;
}

// Static because it needs no store: it opens a transaction, copies the rows out and ends it again.
std::vector<TRcpEnumValueRow> TFeedPrgTemplateStore::EnumValues(TFbDatabase* db)
{
    std::vector<TRcpEnumValueRow> rows;
    // Declared before the query, so that on an exception the query is released first and the
    // transaction after it.
    auto tr = CreateReadCommittedTransaction(db);
    IGCFIBQuery q = ExecFIBSQL(db,
                               QStringLiteral("select v1.RACION_PARAM_ID, v1.NAME RACION_PARAM_NAME, v2.VAL, v2.NAME from "
                                              "V_RACION_PARAMS v1, V_RCP_PARAMS_VAL_ENUM v2 where v1.RPDT_ID = :p1 and "
                                              "v2.RACION_PARAM_ID = v1.RACION_PARAM_ID order by abs(v1.RACION_PARAM_ID), v2.VAL"),
                               {10}, tr.get());
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), TrimmedText(q->Fields(1)), q->Fields(2).AsInteger(), TrimmedText(q->Fields(3))});
    // The query is closed before the transaction it reads in is committed.
    q->Close();
    tr->Commit();
    return rows;
}

// ---------------------------------------------------------------- keys

int TFeedPrgTemplateStore::NewTemplateKey(TFbDatabase* db)
{
    // A generator value of 1500 gives the key -1500. WriteTemplate passes the key on unchanged, so
    // phases can refer to it before the template is stored.
    return -static_cast<int>(GenID(db, QStringLiteral("FEED_PRG_TEMPLATE_GEN")));
}

int TFeedPrgTemplateStore::NewPhaseKey(TFbDatabase* db)
{
    return -static_cast<int>(GenID(db, QStringLiteral("FEED_PRG_TPL_ITEM_GEN")));
}

int TFeedPrgTemplateStore::NewFolderKey(TFbDatabase* db)
{
    return -static_cast<int>(GenID(db, QStringLiteral("FEED_PRG_TPL_GROUPS_GEN")));
}

// ---------------------------------------------------------------- writing

void TFeedPrgTemplateStore::WriteTemplate(const TFeedPrgTemplateRow& r) const
{
    // One statement serves new and changed templates: matching on FPT_ID updates the row if it
    // exists and inserts it otherwise. The sequence number is written as it is, since 0 is a valid
    // position.
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into V_FEED_PRG_TEMPLATE (FPT_ID, FPTG_ID, SEQUENCE_ID, BST_ID, FPCM_ID, "
                              "FPT_NAME, FPT_NAME_RPT) values (:p1, :p2, :p3, :p4, :p5, :p6, :p7) matching (FPT_ID)"),
               {r.ID, IDOrNull(r.GroupID), r.SequenceID, IDOrNull(r.BeastID), IDOrNull(r.CalcMethod), r.Name, r.NameForReport},
               FTran);
}

void TFeedPrgTemplateStore::DeleteTemplate(int templateID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from V_FEED_PRG_TEMPLATE where FPT_ID = :p"), {templateID}, FTran);
}

// An id without a stored row deletes nothing, so the list may hold phases that were dropped before
// their first save.
void TFeedPrgTemplateStore::DeletePhases(const std::vector<int>& phaseIDs) const
{
    if (phaseIDs.empty())
        return;
    // Prepared once and run for each id; the early return above spares the prepare when there is
    // nothing to delete.
    IGCFIBQuery del = PrepareFIBSQLQuery(FDb, QStringLiteral("delete from V_FEED_PRG_TPL_ITEM where FPTI_ID = ?p"), FTran);
    for (const int id : phaseIDs)
        ExecPreparedFIBSQL(del, {id});
}

// The template's key goes in without the 0 to NULL conversion, as a phase belongs to a template;
// the animal kind and the product may be missing.
void TFeedPrgTemplateStore::WritePhase(const TFeedPrgTemplatePhaseRow& r) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into V_FEED_PRG_TPL_ITEM (FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, "
                              "FPTI_NAME, FPTI_NAME_RPT) values (?p1, ?p2, ?p3, ?p4, ?p5, ?p6, ?p7) matching (FPTI_ID)"),
               {r.ID, r.TemplateID, IDOrNull(r.BeastID), IDOrNull(r.ProdID), r.SequenceID, r.Name, r.Name}, FTran);
}

// Removes single parameters of one phase; the phase row and its other values stay.
void TFeedPrgTemplateStore::DeletePhaseValues(int phaseID, const std::vector<int>& paramIDs) const
{
    if (paramIDs.empty())
        return;
    IGCFIBQuery del = PrepareFIBSQLQuery(
        FDb, QStringLiteral("delete from FEED_PRG_TPL_ITM_ROW where FPTI_ID = ?p1 and RACION_PARAM_ID = ?p2"), FTran);
    for (const int paramID : paramIDs)
        ExecPreparedFIBSQL(del, {phaseID, paramID});
}

// Inserts or overwrites by phase and parameter. If a parameter occurs twice in the list, the later
// value stands.
void TFeedPrgTemplateStore::WritePhaseValues(int phaseID, const std::vector<std::pair<int, double>>& values) const
{
    if (values.empty())
        return;
    IGCFIBQuery upsert = PrepareFIBSQLQuery(FDb,
                                            QStringLiteral("update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) "
                                                           "values (?p1, ?p2, ?p3) matching (FPTI_ID, RACION_PARAM_ID)"),
                                            FTran);
    for (const auto& [paramID, value] : values)
        ExecPreparedFIBSQL(upsert, {phaseID, paramID, value});
}

// Folders have separate insert and update statements because the folder tree reports which of the
// two it needs, see TFeedPrgTemplateDct::WriteGroup.
void TFeedPrgTemplateStore::InsertFolder(const TFeedPrgTemplateFolderRow& r) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("insert into V_FEED_PRG_TPL_GROUPS (FPTG_ID, FPTG_PARENT_ID, SEQUENCE_ID, FPTG_NAME) "
                              "values (:p1, :p2, :p3, :p4)"),
               {r.ID, IDOrNull(r.ParentID), r.SequenceID, r.Name}, FTran);
}

// The values are bound by position, so the key comes last here, unlike in InsertFolder. A folder
// that isn't stored is not created.
void TFeedPrgTemplateStore::UpdateFolder(const TFeedPrgTemplateFolderRow& r) const
{
    ExecFIBSQL(FDb,
               QStringLiteral("update V_FEED_PRG_TPL_GROUPS set FPTG_PARENT_ID = :p1, SEQUENCE_ID = :p2, FPTG_NAME = :p3 "
                              "where FPTG_ID = :p4"),
               {IDOrNull(r.ParentID), r.SequenceID, r.Name, r.ID}, FTran);
}

void TFeedPrgTemplateStore::DeleteFolder(int folderID) const
{
    ExecFIBSQL(FDb, QStringLiteral("delete from V_FEED_PRG_TPL_GROUPS where FPTG_ID = :p"), {folderID}, FTran);
}
