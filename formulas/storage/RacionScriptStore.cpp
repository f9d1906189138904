/*
 * Reads the ration parameters and what a running ration script looks up. The parameters' store
 * queries the database at each call, while the script context keeps the nutrient list and the
 * animal kinds' parents once read, so a context in use does not notice later changes to those two
 * tables. Script texts are not kept.
 */
#include "formulas/storage/RacionScriptStore.h"

#include "core/database/QueryHelpers.h"
#include "formulas/rations/RacionScript.h"
#include "platform/firebird/FbQuery.h"

// The query has no order by, so a caller that needs an order must sort by SequenceID itself.
std::vector<TRcpParamRow> TRcpParamsStore::Params() const
{
    std::vector<TRcpParamRow> rows;
    const IGCFIBQuery q = ExecFIBSQL(
        FDb, QStringLiteral("select   RACION_PARAM_ID,   RCP_PARAM_TYPE_ID,   RPDT_ID,   SEQUENCE_ID,   NAME from v_racion_params"));
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(2).AsInteger(), q->Fields(3).AsInteger(),
                        q->Fields(4).AsString()});
    return rows;
}

std::vector<std::pair<int, QString>> TRcpParamsStore::EnumValues(int paramID) const
{
    std::vector<std::pair<int, QString>> values;
    const IGCFIBQuery q = ExecFIBSQL(
        FDb, QStringLiteral("select v2.val, v2.name from v_rcp_params_val_enum v2 where v2.racion_param_id=:p1 order by v2.val"),
        {paramID});
    for (; !q->Eof(); q->Next())
        values.emplace_back(q->Fields(0).AsInteger(), q->Fields(1).AsString());
    return values;
}

// An unknown parameter and a null script both come back as an empty string.
QString TRcpParamsStore::Script(int paramID) const
{
    const IGCFIBQuery s = ExecFIBSQL(FDb, QStringLiteral("select SCRIPT from racion_params where racion_param_id=:p1"), {paramID});
    return s->Eof() || s->Fields(0).IsNull() ? QString() : s->Fields(0).AsString();
}

// ---------------------------------------------------------------------------
// TDbRacionScriptContext: the context over the database

TDbRacionScriptContext::TDbRacionScriptContext(std::function<TFbDatabase*()> database, TRcpParamsDct& params)
    : FDatabase(std::move(database)), FParams(params)
{}

// With no row it returns false and leaves rcqID and text as they were; a row with a null script
// returns true with an empty text.
bool TDbRacionScriptContext::ReadScript(int bookID, int bstID, int& rcqID, QString& text)
{
    const IGCFIBQuery q = ExecFIBSQL(FDatabase(),
                                     QStringLiteral("select rcq_id, script from racion_script_qlt where rses_id=:p1 and bst_id=:p2"),
                                     {bookID, bstID});
    if (q->Eof())
        return false;
    rcqID = q->Fields(0).AsInteger();
    text = q->Fields(1).IsNull() ? QString() : q->Fields(1).AsString();
    return true;
}

// QLT_ID settles the order of nutrients that share a SEQUENCE_ID.
std::vector<int> TDbRacionScriptContext::NutrientIDs()
{
    if (FNutrients.empty()) {
        const IGCFIBQuery q = ExecFIBSQL(FDatabase(), QStringLiteral("select QLT_ID from QLT_DICT order by SEQUENCE_ID, QLT_ID"));
        for (; !q->Eof(); q->Next())
            FNutrients.push_back(q->Fields(0).AsInteger());
    }
    return FNutrients;
}

// A kind with a null parent gives 0, while a kind not in BEAST gives nullopt, so a walk up the
// tree can tell a top kind from an unknown one.
std::optional<int> TDbRacionScriptContext::ParentBeastOf(int bstID)
{
    if (!FBeastsRead) {
        const IGCFIBQuery q = ExecFIBSQL(FDatabase(), QStringLiteral("select BST_ID, PARENT from BEAST"));
        for (; !q->Eof(); q->Next())
            FBeastParents[q->Fields(0).AsInteger()] = q->Fields(1).IsNull() ? 0 : q->Fields(1).AsInteger();
        // Set only after the loop, so a read that throws is repeated at the next call.
        FBeastsRead = true;
    }
    const auto it = FBeastParents.find(bstID);
    if (it == FBeastParents.end())
        return std::nullopt;
    return it->second;
}
