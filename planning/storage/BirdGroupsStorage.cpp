/*
 * Supplies the SQL of the bird-groups window and its requirement reports, and answers two
 * questions about the tree of buildings. The static methods only put statement texts into datasets
 * the caller owns, so they need no connection. The other methods work on the database and
 * transaction given to the constructor and neither start nor commit that transaction, so the
 * caller must keep it usable while they run and while the report datasets are open.
 */
#include "planning/storage/BirdGroupsStorage.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbQuery.h"

void TBirdGroupsStorage::PrepareGroups(TpFIBDataSet& groups)
{
    // The left join to BUILDINGS serves the sort order and keeps groups whose house is not found.
    // DOC_ID comes from the procedure and is shown only: the insert and update statements below do
    // not write it.
    groups.SetSelectSQL(QStringLiteral(
        "select b.BIRD_ID, b.BLD_ID, b.RAW_ID, b.RCP_ID, b.HEAD_COUNT, b.EAT_VALUE, b.PARTY, s.DOC_ID\n"
        "from sp_sel_birds s join BIRD_GROUPS b on b.BIRD_ID = s.BIRD_ID\n"
        "left join BUILDINGS h on h.BLD_ID = b.BLD_ID\n"
        "order by h.SEQUENCE_ID, h.NAME, b.PARTY, b.BIRD_ID"));
    groups.SetInsertSQL(QStringLiteral(
        "insert into BIRD_GROUPS (BIRD_ID, BLD_ID, RCP_ID, RAW_ID, HEAD_COUNT, EAT_VALUE, PARTY)\n"
        "values (:BIRD_ID, :BLD_ID, :RCP_ID, :RAW_ID, :HEAD_COUNT, :EAT_VALUE, :PARTY)"));
    // The OLD_ parameter carries the key as it was before the edit, so the row is still found if
    // BIRD_ID itself was changed.
    groups.SetUpdateSQL(QStringLiteral(
        "update BIRD_GROUPS set BLD_ID = :BLD_ID, RCP_ID = :RCP_ID, RAW_ID = :RAW_ID, HEAD_COUNT = :HEAD_COUNT,\n"
        "  EAT_VALUE = :EAT_VALUE, PARTY = :PARTY\nwhere BIRD_ID = :OLD_BIRD_ID"));
    groups.SetDeleteSQL(QStringLiteral("delete from BIRD_GROUPS where BIRD_ID = :OLD_BIRD_ID"));
}

void TBirdGroupsStorage::PrepareLookups(TpFIBDataSet& houses, TpFIBDataSet& products, TpFIBDataSet& recipes)
{
    houses.SetSelectSQL(QStringLiteral("select distinct BLD_ID, NAME from BUILDINGS where BLD_TYPE_R = 3"));
    products.SetSelectSQL(QStringLiteral(
        "select distinct r.RAW_ID, cast(coalesce(rr.RAW_SHORT_NAME, r.RAW_NAME) as varchar(128)) RAW_SHORT_NAME\n"
        "from V_RAW_DICT r left join V_RAW_DICT_RAW rr on rr.RAW_ID = r.RAW_ID\n"
        "where r.RAW_ID in (select l.PROD_ID from RCPLIST l join DOC_DCT d on d.DOC_ID = l.RCP_ID where d.DOC_TYPE_ID = 21)"));
    // A designation of blanks counts as none: '  ' is trimmed to '', turned into null and replaced
    // by the number, so recipe 57 is listed as '57'.
    recipes.SetSelectSQL(QStringLiteral(
        "select distinct d.DOC_ID, cast(coalesce(nullif(trim(d.STRNUM), ''), cast(d.DOC_NUM as varchar(20))) as varchar(32)) STRNUM, d.DOC_NUM\n"
        "from DOC_DCT d where d.DOC_TYPE_ID = 21"));
}

QString TBirdGroupsStorage::BuildingsSelectSQL()
{
    return QStringLiteral("select * from sp_sel_bird_groups(1, 0)");
}

int TBirdGroupsStorage::BuildingType(int key) const
{
    // No row gives 0, so callers can compare the result with a level without first checking that
    // the building exists.
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select BLD_TYPE_R from BUILDINGS where BLD_ID = ?"), {key}, FTran);
    return q->Eof() ? 0 : q->Fields(0).AsInteger();
}

bool TBirdGroupsStorage::HasChildren(int key) const
{
    // The second condition leaves out a building entered as its own parent, which would otherwise
    // count as its own child.
    IGCFIBQuery children = ExecFIBSQL(FDb, QStringLiteral("select first 1 1 from BUILDINGS where PARENT = ? and BLD_ID <> ?"),
                                      {key, key}, FTran);
    return !children->Eof();
}

TBirdReportSets TBirdGroupsStorage::ReportSets() const
{
    // Binds a new dataset to the storage's connection without opening it; parameters such as
    // :BLD_ID must have values before the caller opens it.
    auto dataSet = [this](const QString& name, const QString& sql) {
        auto ds = std::make_unique<TpFIBDataSet>(name);
        ds->SetDatabase(FDb);
        ds->SetTransaction(FTran);
        ds->SetSelectSQL(sql);
        return ds;
    };
    TBirdReportSets sets;
    sets.MainBirds = dataSet(QStringLiteral("fdsMainBirds"), QStringLiteral("select * from sp_Report_Bird_FeedReq_Bld(:BLD_ID)"));
    sets.Brigades = dataSet(QStringLiteral("fdsChildBrigade"), QStringLiteral("select * from sp_report_bird_Feed_Req_Bld(:BLD_ID)"));
    // DAY_KG is heads times EAT_VALUE times 0.001: 5000 heads at 120 give 600. The left joins keep
    // a group that has no recipe or product, with those columns null.
    sets.Birds = dataSet(QStringLiteral("fdsChildBirds"),
                         QStringLiteral("select h.NAME, b.*, cast('не используется' as varchar(20)) SUMMA,\n"
                                        "  cast(coalesce(nullif(trim(d.STRNUM), ''), cast(d.DOC_NUM as varchar(20))) as varchar(32)) STRNUM,\n"
                                        "  p.RAW_NAME PROD_NAME, b.HEAD_COUNT * 0.001 * b.EAT_VALUE DAY_KG\n"
                                        "from BIRD_GROUPS b join BUILDINGS h on h.BLD_ID = b.BLD_ID\n"
                                        "left join DOC_DCT d on d.DOC_ID = b.RCP_ID\n"
                                        "left join V_RAW_DICT p on p.RAW_ID = b.RAW_ID\n"
                                        "where h.PARENT = :BLD_ID\norder by h.SEQUENCE_ID, h.NAME, b.PARTY"));
    sets.RawByBirds = dataSet(QStringLiteral("fdsRawByBirds"), QStringLiteral("select * from sp_Report_Bird_FeedReq(:BLD_ID, :PARTY, null)"));
    sets.Raws = dataSet(QStringLiteral("fdsRaws"), QStringLiteral("select * from sp_Report_Bird_Feed_Req_Raws"));
    sets.Rcps = dataSet(QStringLiteral("fdsRcps"), QStringLiteral("select * from sp_Report_Bird_Feed_Req_Rcps"));
    return sets;
}
