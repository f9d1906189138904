/*
 * Fills in the SQL of datasets that the dictionary windows open and post themselves, and runs a
 * few small reads directly. The static Prepare methods only set statement texts and options, so
 * the caller still has to give the named parameters (DGROUP_ID, pDozatorID, p1) their values
 * before opening a dataset. The const methods run a query at once on the database and transaction
 * given to the constructor and return plain values or vectors, keeping nothing between calls. The
 * two free functions at transaction level let a caller start or commit without checking the state
 * first.
 */
#include "technology/storage/TechDictStorage.h"

#include "core/database/QueryHelpers.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QVariant>

// The braces fill the struct by position: model table, model key, kind table, kind key. Reordering
// the fields in TEquipmentNames would therefore swap names without a compile error. A kind other
// than Dozator gets the mixer names.
TEquipmentNames TEquipmentNames::Of(TEquipmentKind kind)
{
    if (kind == TEquipmentKind::Dozator)
        return {QStringLiteral("LIB_TOOLS_DOZATOR"), QStringLiteral("DOZATOR_ID"), QStringLiteral("LIB_TYPE_DOZATOR"),
                QStringLiteral("DOZATOR_TYPE_ID")};
    return {QStringLiteral("LIB_TOOLS_MIXER"), QStringLiteral("MIXER_ID"), QStringLiteral("LIB_TYPE_MIXER"),
            QStringLiteral("MIXER_TYPE_ID")};
}

QString TEquipmentStorage::KindsSelectSQL(TEquipmentKind kind)
{
    return kind == TEquipmentKind::Dozator ? QStringLiteral("select * from LIB_TYPE_DOZATOR")
                                           : QStringLiteral("select * from LIB_TYPE_MIXER");
}

// Parameters are matched to fields by name, so the column order may differ between the select and
// the insert, as it does for mixers. A column added to one statement needs adding to the select,
// insert, update and refresh of that kind alike.
void TEquipmentStorage::PrepareModels(TpFIBDataSet& models, TEquipmentKind kind)
{
    if (kind == TEquipmentKind::Dozator) {
        // The procedure filters by kind through DGROUP_ID, while the writes below go to the base
        // table, so the dataset cannot derive them from this select.
        models.SetSelectSQL(QStringLiteral("select DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID "
                                           "from sp_tech_schema_sel_dozator_type(?DGROUP_ID)"));
        models.SetInsertSQL(QStringLiteral("insert into LIB_TOOLS_DOZATOR (DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, "
                                           "ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID) values(?DOZATOR_ID, ?NAME, ?DOZ_MIN, "
                                           "?DOZ_MAX, ?ERROR_PRODUCTIVITY, ?DOZATOR_TYPE_ID)"));
        models.SetUpdateSQL(QStringLiteral("update Lib_Tools_Dozator set Name =?Name, Doz_Min =?Doz_Min, Doz_Max =?Doz_Max, "
                                           "Error_Productivity =?Error_Productivity, Dozator_Type_Id =?Dozator_Type_Id  "
                                           "where Dozator_Id =?Dozator_Id"));
        models.SetDeleteSQL(QStringLiteral("delete from Lib_Tools_Dozator where Dozator_ID =?old_Dozator_ID"));
        // Rereads one row by its key from the table itself, with the select's columns. DGROUP_ID
        // plays no part here, so a model just moved to another kind is still found.
        models.SetRefreshSQL(QStringLiteral("select DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID "
                                            "from LIB_TOOLS_DOZATOR where DOZATOR_ID = ?DOZATOR_ID"));
        models.AutoUpdateOptions.KeyFields = QStringLiteral("DOZATOR_ID");
        return;
    }
    // Quoted names are case-sensitive in Firebird: this one has to stay in capitals to match a
    // procedure created without quotes.
    models.SetSelectSQL(QStringLiteral("select Mixer_Id, Name, Capacity, Uniformity_Mixing, MIXER_TYPE_ID "
                                       "from \"SP_TECH_SCHEMA_SEL_MIXER_TYPE\"(?DGROUP_ID)"));
    models.SetInsertSQL(QStringLiteral("insert into LIB_TOOLS_MIXER (MIXER_ID, NAME, UNIFORMITY_MIXING, CAPACITY, "
                                       "MIXER_TYPE_ID) values(?MIXER_ID, ?NAME, ?UNIFORMITY_MIXING, ?CAPACITY, ?MIXER_TYPE_ID)"));
    models.SetUpdateSQL(QStringLiteral("update Lib_Tools_Mixer set Name =?Name, Uniformity_Mixing =?Uniformity_Mixing, "
                                       "Capacity = ?Capacity, Mixer_Type_Id =?Mixer_Type_Id where Mixer_Id = ?old_Mixer_Id"));
    models.SetDeleteSQL(QStringLiteral("delete from Lib_Tools_Mixer where Mixer_Id =?old_Mixer_Id"));
    models.SetRefreshSQL(QStringLiteral("select MIXER_ID, NAME, CAPACITY, UNIFORMITY_MIXING, MIXER_TYPE_ID "
                                        "from LIB_TOOLS_MIXER where MIXER_ID = ?MIXER_ID"));
    models.AutoUpdateOptions.KeyFields = QStringLiteral("MIXER_ID");
}

// The bindings dataset is a detail of one dosing-unit model: pDozatorID limits the select and is
// also written into or matched by each change. It must hold the same model when posting as when
// opening, or the change lands on another model.
void TEquipmentStorage::PrepareAllowedRawGroups(TpFIBDataSet& bindings, TpFIBDataSet& rawGroups)
{
    bindings.SetSelectSQL(QStringLiteral("select ROW_ID, RAW_GROUP_ID, DOZATOR_ID from lib_tools_dozator_allowed_raw "
                                         "where Dozator_ID = ?pDozatorID"));
    // DOZATOR_ID comes from the parameter and not from the row, so a new row needs only its raw
    // group filled in.
    bindings.SetInsertSQL(QStringLiteral("insert into lib_tools_dozator_allowed_raw\n"
                                         "(RAW_GROUP_ID, DOZATOR_ID)\n"
                                         "values(?RAW_GROUP_ID, ?pDozatorID)"));
    // The raw group is both the edited value and part of the row's identity, so the old value
    // finds the row. Changing group 5 to 8 for model 3 sets raw_group_id = 8 where it was 5 and
    // Dozator_ID is 3.
    bindings.SetUpdateSQL(QStringLiteral("update lib_tools_dozator_allowed_raw set raw_group_id = ?RAW_GROUP_ID "
                                         "where raw_group_id = ?OLD_RAW_GROUP_ID and Dozator_ID = ?pDozatorID"));
    bindings.SetDeleteSQL(QStringLiteral("delete from lib_tools_dozator_allowed_raw "
                                         "where Raw_Group_Id = ?OLD_RAW_GROUP_ID and Dozator_ID = ?pDozatorID"));
    // The raw group alone is enough as a key because the select holds the rows of a single model.
    bindings.AutoUpdateOptions.KeyFields = QStringLiteral("RAW_GROUP_ID");
    // No refresh statement is set for this dataset, so a posted row keeps the values it was posted
    // with.
    bindings.RefreshAfterPost = false;
    rawGroups.SetSelectSQL(QStringLiteral("select rg.Raw_Group_Id, rg.raw_group_name \n"
                                          "from v_raw_groups rg\n"
                                          "order by(2)"));
}

// The single value is bound to ?p by position. DESCRIPTION is the text shown for a kind; the kind
// tables are keyed by the same column that the models carry.
QString TEquipmentStorage::KindDescription(TEquipmentKind kind, int kindID) const
{
    const QString sql = kind == TEquipmentKind::Dozator
                            ? QStringLiteral("select DESCRIPTION from LIB_TYPE_DOZATOR where DOZATOR_TYPE_ID = ?p")
                            : QStringLiteral("select DESCRIPTION from LIB_TYPE_MIXER where MIXER_TYPE_ID = ?p");
    IGCFIBQuery q = ExecFIBSQL(FDb, sql, {kindID}, FTran);
    return q->Eof() ? QString() : q->Fields(0).AsString();
}

void TLibMethodsStorage::PrepareMethods(TpFIBDataSet& methods)
{
    // The inner join drops a method whose nutrient is not in V_QLT_DICT. METHOD_ID settles the
    // order among methods of one nutrient, so the list does not shuffle between openings.
    methods.SetSelectSQL(QStringLiteral(
        "select m.METHOD_ID, m.QLT_ID, m.NORM_DOC, m.METHOD_NAME, m.CONVERGENCE_K1, m.CONVERGENCE_K2,\n"
        "  m.REPRODUCIBILITY_K1, m.REPRODUCIBILITY_K2, m.KCER, m.UKCER,\n"
        "  q.QLT_NAME, q.SEQUENCE_ID\n"
        "from LIB_METHODS m join V_QLT_DICT q on q.QLT_ID = m.QLT_ID\n"
        "order by q.SEQUENCE_ID, m.METHOD_ID"));
}

void TRcpPercentStorage::PrepareRcpPercents(TpFIBDataSet& lines)
{
    // There is no condition on raw_percent, unlike TDbVariationSource::ComponentCount, which
    // counts only lines above zero. The two can therefore differ for one recipe: percents 60, 40
    // and 0 give three rows here and a count of 2 there.
    lines.SetSelectSQL(QStringLiteral("select rd.raw_name, rr.raw_percent\n"
                                      "from V_RAW_DICT rd join RCPREP rr on rd.RAW_ID = rr.raw_id\n"
                                      "where rr.RCP_ID = ?p1\n"
                                      "order by rr.raw_percent desc"));
}

void TRawVariationStorage::PrepareVariations(TpFIBDataSet& variations)
{
    variations.SetSelectSQL(QStringLiteral("select * from sp_raw_qlt_variation_get_values(?DGROUP_ID)"));
    // The list holds nutrients without a stored row too: writing one stores it.
    const QString write = QStringLiteral(
        "update or insert into raw_qlt_variations (raw_group_id, qlt_id, AVG_VALUE, VN_MIN, VN_MAX, AVG_QUADRATIC)\n"
        "values (?RAW_GROUP_ID, ?QLT_ID, ?AVG_VALUE, ?VN_MIN, ?VN_MAX, ?AVG_QUADRATIC) matching (raw_group_id, qlt_id)");
    // One text serves both operations because a listed nutrient without a stored row is edited as
    // an existing row of the dataset. A plain update would match nothing in the table and lose the
    // figures. The matching clause picks the stored row by group and nutrient, and all four
    // figures are overwritten together.
    variations.SetInsertSQL(write);
    variations.SetUpdateSQL(write);
    // Only the stored figures go. A nutrient that the group's raws carry can be listed again at
    // the next opening.
    variations.SetDeleteSQL(
        QStringLiteral("delete from raw_qlt_variations where raw_group_id = ?OLD_RAW_GROUP_ID and qlt_id = ?OLD_QLT_ID"));
    // QLT_ID identifies a row only within one group, which holds because the select takes a single
    // DGROUP_ID.
    variations.AutoUpdateOptions.KeyFields = QStringLiteral("QLT_ID");
    variations.RefreshAfterPost = false;
}

// The first argument is the group to start from, the same place where GroupAndSubgroups passes its
// groupID; here it is fixed at 1.
QString TRawVariationStorage::GroupsSelectSQL() { return QStringLiteral("select * from sp_sel_raw_groups(1, 0)"); }

QString TRawVariationStorage::GroupsAndRawsSelectSQL()
{
    // Raw 25 gets the key 25000 while group 25 keeps 25. To get the raw's id back, check IS_RAW
    // and divide by 1000. PARENT is passed through unscaled, so it still refers to group keys.
    return QStringLiteral(
        "select iif(IS_RAW = 1, RAW_GROUP_ID * 1000, RAW_GROUP_ID) RAW_GROUP_ID, PARENT, SEQUENCE_ID, RAW_GROUP_NAME, IS_RAW\n"
        "from SP_SEL_RAW_GROUPS_AND_RAW(1)");
}

// Calls do not nest: after two starts a single CommitTransaction ends the transaction for everyone
// using it.
void StartTransactionIfIdle(TFbTransaction& tran)
{
    if (!tran.Active())
        tran.StartTransaction();
}

void CommitTransaction(TFbTransaction& tran)
{
    if (tran.Active())
        tran.Commit();
}

// Nutrients without a value are left out in the query, so a missing key means no value and a
// stored 0 stays a real 0. Look values up with find, as a default of 0 would blur the two.
std::map<int, double> TAACoeffReads::RawValues(int rawID) const
{
    std::map<int, double> values;
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select QLT_ID, QLT_VAL from RAW_QLT where RAW_ID = ? and QLT_VAL is not null"),
                               {rawID}, FTran);
    for (; !q->Eof(); q->Next())
        values[q->Fields(0).AsInteger()] = q->Fields(1).AsDouble();
    return values;
}

int TAACoeffReads::GroupOfRaw(int rawID) const
{
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select RAW_GROUP_ID from RAW_DICT_RAW where RAW_ID = ?"), {rawID}, FTran);
    return q->Eof() ? 0 : q->Fields(0).AsInteger();
}

// QLT_ID breaks ties between equal sequence numbers, which keeps the printed order stable. The
// rows are built by position, so the select's columns must follow the fields of TNutrient.
std::vector<TAACoeffReads::TNutrient> TAACoeffReads::AminoAcids() const
{
    std::vector<TNutrient> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select QLT_ID, QLT_NAME, SEQUENCE_ID from V_QLT_DICT where QLT_GROUP_ID = 11 "
                                              "order by SEQUENCE_ID, QLT_ID"),
                               {}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsString(), q->Fields(2).AsInteger()});
    return rows;
}

// The query has no order of its own; rows are kept in the order the procedure returns them.
std::vector<TAACoeffReads::TGroup> TAACoeffReads::GroupAndSubgroups(int groupID) const
{
    std::vector<TGroup> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select rg.raw_group_id, rg.sequence_id, rg.raw_group_name  from sp_sel_raw_groups(?p,0) rg"),
                               {groupID}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(2).AsString()});
    return rows;
}

// Raws of subgroups are not included. For a whole branch, take GroupAndSubgroups first and call
// this for each group it returns.
std::vector<TAACoeffReads::TRaw> TAACoeffReads::RawsOfGroup(int groupID) const
{
    std::vector<TRaw> rows;
    IGCFIBQuery q = ExecFIBSQL(FDb,
                               QStringLiteral("select RAW_ID, RAW_SEQUENCE_ID, RAW_SHORT_NAME from V_RAW_DICT_RAW "
                                              "where RAW_GROUP_ID = ? order by RAW_SEQUENCE_ID, RAW_ID"),
                               {groupID}, FTran);
    for (; !q->Eof(); q->Next())
        rows.push_back({q->Fields(0).AsInteger(), q->Fields(1).AsInteger(), q->Fields(2).AsString()});
    return rows;
}
