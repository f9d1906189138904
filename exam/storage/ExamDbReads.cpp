/*
 * Answers the exams' named reads with SQL. A caller passes a TExamSql value and its parameters to
 * Rows, which takes the text from Statement, runs it and hands the result back as rows of plain
 * values. The parameters are positional, so their number and order must follow the question marks
 * of the chosen statement. RationStore is the other way in: it gives a ration's editing context a
 * store over the database's default transaction.
 */
#include "exam/storage/ExamDbReads.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "recipes/editing/MultiBlendHost.h"
#include "recipes/model/AbstRcpData.h"

namespace {

// Spliced into an IN list as text, because one SQL parameter holds a single value. WriteMixedFeed
// adds products under the same ids, so change both together.
const QString kLayerProducts = QStringLiteral("419464, 419465, 419466");
// Shared by the two pig programme reads, which compare the number of matching recipes with 7 and
// with 6.
const QString kPigProducts = QStringLiteral("431672, 431673, 431674, 431675, 431676, 431726, 431725");

// A programme's recipes, those the condition keeps, in the programme's order.
QString PrgRecipesSql(const QString& onlyWhere)
{
    // The left join keeps recipes whose product has no row in v_prod_dict, unless the condition
    // drops them. The brackets around the condition matter: without them an "or" inside it would
    // bind looser than the programme test and let in recipes of other programmes. Recipes sharing
    // a SEQUENCE_ID are ordered by RCP_ID.
    return QStringLiteral("select l.RCP_ID, l.FTL_ID, l.QNT, l.PROD_ID, l.CALC_STATE from FEED_PRG_RCP f "
                          "join RCPLIST l on l.RCP_ID = f.RCP_ID "
                          "left join v_prod_dict p on p.RAW_ID = l.PROD_ID where f.FEED_PRG_ID = ?")
           + (onlyWhere.isEmpty() ? QString() : QStringLiteral(" and (") + onlyWhere + QLatin1Char(')'))
           + QStringLiteral(" order by f.SEQUENCE_ID, f.RCP_ID");
}

// The text ends inside its where clause, so a caller can append a further "and". A programme
// without recipes counts 0 and is found by size 0.
QString ProgrammesOfSizeSql()
{
    return QStringLiteral("select p.FEED_PRG_ID from FEED_PRG_LIST p where (select count(*) from FEED_PRG_RCP f "
                          "where f.FEED_PRG_ID = p.FEED_PRG_ID) = ?");
}

// Where a column is wrapped in upper(), the caller must pass the name already in upper case, or
// nothing matches. "first 1" comes without an order, so which of several matching rows is returned
// is not fixed.
QString Statement(TExamSql sql)
{
    switch (sql) {
    case TExamSql::RawByShortName:
        return QStringLiteral("select first 1 RAW_ID from V_RAW_DICT_RAW where upper(RAW_SHORT_NAME) = ?");
    case TExamSql::RawByName:
        return QStringLiteral("select first 1 RAW_ID from V_RAW_DICT where upper(RAW_NAME) = ?");
    case TExamSql::ProductByName:
        return QStringLiteral("select first 1 p.RAW_ID from v_prod_dict p join V_RAW_DICT r on r.RAW_ID = "
                              "p.RAW_ID where upper(r.RAW_NAME) = ?");
    case TExamSql::ProductByCode:
        return QStringLiteral("select first 1 RAW_ID from v_prod_dict where upper(KPROD) = ?");
    case TExamSql::PriceListByName:
        return QStringLiteral("select first 1 HOT_RAW_LIST_ID from HOT_RAW_LISTS where upper(LIST_NAME) = ?");
    case TExamSql::PriceListName:
        return QStringLiteral("select upper(LIST_NAME) from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?");
    case TExamSql::PriceListGroupByName:
        return QStringLiteral("select first 1 HOT_RAW_LIST_ID from HOT_RAW_LISTS where IS_GROUP = 1 and "
                              "upper(LIST_NAME) = ?");
    case TExamSql::PriceListByNameInGroup:
        return QStringLiteral("select first 1 HOT_RAW_LIST_ID, PARENT, CLIENT_ID from HOT_RAW_LISTS "
                              "where IS_GROUP = 0 and upper(LIST_NAME) = ?");
    // Selects the constant 1, so the answer lies in whether a row comes back and not in its value.
    case TExamSql::ClientByName:
        return QStringLiteral("select first 1 1 from CLIENTS_DICT where upper(CLIENT_NAME) = ?");
    // Client 1 is the enterprise itself, the row the training databases write and the trainee
    // renames.
    case TExamSql::OtherClients:
        return QStringLiteral("select CLIENT_ID, CLIENT_NAME, CLIENT_FNAME from CLIENTS_DICT where "
                              "CLIENT_ID <> 1");
    // An aggregate without grouping returns one row even when nothing matches; the value is then
    // null, so testing for an empty result is not enough.
    case TExamSql::LastRecipeOutsideProgrammes:
        return QStringLiteral("select max(l.RCP_ID) from RCPLIST l where l.PROD_ID = ? and not exists "
                              "(select 1 from FEED_PRG_RCP f where f.RCP_ID = l.RCP_ID)");
    case TExamSql::RecipeHeader:
        return QStringLiteral("select HOT_RAW_LIST_ID, CALC_STATE, FTL_ID from RCPLIST where RCP_ID = ?");
    case TExamSql::FixedLines:
        return QStringLiteral("select count(*) from RCPREP where RCP_ID = ? and RAW_ID = ? and "
                              "RAW_MIN = 1 and RAW_MAX = 1");
    // One nonzero limit is enough here, while LimitedPremixLines wants both limits and the share
    // above 0. A null limit compares as unknown and does not count as nonzero.
    case TExamSql::PremixLinesWithLimits:
        return QStringLiteral("select count(*) from RCPREP r join V_RAW_DICT_RAW d on d.RAW_ID = r.RAW_ID "
                              "where r.RCP_ID = ? and d.IS_PREMIX = 1 and (r.RAW_MIN <> 0 or r.RAW_MAX <> 0)");
    case TExamSql::RecipeHasRawNamed:
        return QStringLiteral("select first 1 1 from RCPREP r join V_RAW_DICT d on d.RAW_ID = "
                              "r.RAW_ID where r.RCP_ID = ? and upper(d.RAW_NAME) = ?");
    case TExamSql::LimitedPremixLines:
        return QStringLiteral("select d.RAW_SHORT_NAME, n.RAW_NAME, r.RAW_PERCENT from RCPREP r "
                              "join V_RAW_DICT_RAW d on d.RAW_ID = r.RAW_ID "
                              "join V_RAW_DICT n on n.RAW_ID = r.RAW_ID "
                              "where r.RCP_ID = ? and d.IS_PREMIX = 1 and r.RAW_MIN > 0 and "
                              "r.RAW_MAX > 0 and r.RAW_PERCENT > 0");
    case TExamSql::PremixShares:
        return QStringLiteral("select n.RAW_NAME, r.RAW_PERCENT from RCPREP r join V_RAW_DICT_RAW d "
                              "on d.RAW_ID = r.RAW_ID join V_RAW_DICT n on n.RAW_ID = r.RAW_ID "
                              "where r.RCP_ID = ? and d.IS_PREMIX = 1 and r.RAW_PERCENT > 0");
    // Six rows are the ceiling, so a result of six means six or more.
    case TExamSql::Concentrates:
        return QStringLiteral("select first 6 DOC_ID from DOC_DCT where DOC_TYPE_ID = 23");
    // Counts distinct raws, so a raw on two lines counts once and the result runs from 0 to 6.
    case TExamSql::ConcentrateRawsUsed:
        return QStringLiteral("select count(distinct RAW_ID) from RCPREP where RCP_ID = ? and RAW_PERCENT > 0 "
                              "and RAW_ID in (111110, 111150, 111240, 429771, 115111, 214111)");
    // The comment is compared as written, without upper().
    case TExamSql::ConcentrateWithComment:
        return QStringLiteral("select first 1 1 from DOC_DCT where DOC_TYPE_ID = 23 and COMMENT = ?");
    case TExamSql::PrgRecipes:
        return PrgRecipesSql(QString());
    case TExamSql::PrgRecipesWithProduct:
        return PrgRecipesSql(QStringLiteral("p.RAW_ID is not null"));
    // The three ids match even when the product is missing from v_prod_dict; only the code
    // alternative needs that row.
    case TExamSql::PrgBroilerRecipes:
        return PrgRecipesSql(QStringLiteral("l.PROD_ID in (419506, 419507, 419508) or upper(p.KPROD) = 'ФИНИШ 2'"));
    case TExamSql::LayerProgrammes:
        return QStringLiteral("select distinct f.FEED_PRG_ID from FEED_PRG_RCP f join RCPLIST l on "
                              "l.RCP_ID = f.RCP_ID where l.PROD_ID in (%1)")
            .arg(kLayerProducts);
    case TExamSql::ProgrammeName:
        return QStringLiteral("select FEED_PRG_NAME from FEED_PRG_LIST where FEED_PRG_ID = ?");
    case TExamSql::ProgrammeUpperName:
        return QStringLiteral("select upper(FEED_PRG_NAME), HOT_RAW_LIST_ID from FEED_PRG_LIST where FEED_PRG_ID = ?");
    case TExamSql::ProgrammeByName:
        return QStringLiteral("select first 1 FEED_PRG_ID from FEED_PRG_LIST where upper(FEED_PRG_NAME) = ?");
    case TExamSql::ProgrammesOfSize:
        return ProgrammesOfSizeSql();
    // "is distinct from" treats null as an ordinary value, so a programme without a name stays in
    // the result; "<>" would drop it. The size is the first parameter and the name the second.
    case TExamSql::ProgrammesOfSizeNotNamed:
        return ProgrammesOfSizeSql() + QStringLiteral(" and upper(p.FEED_PRG_NAME) is distinct from ?");
    case TExamSql::ProgrammePriceList:
        return QStringLiteral("select HOT_RAW_LIST_ID from FEED_PRG_LIST where FEED_PRG_ID = ?");
    // Gives the lowest id among the matching programmes, or a single row holding null when there
    // is none.
    case TExamSql::SowProgramme:
        return QStringLiteral("select min(f.FEED_PRG_ID) from FEED_PRG_RCP f join RCPLIST l on l.RCP_ID = "
                              "f.RCP_ID where l.PROD_ID in (12261, 12262, 12264, 12265, 12266, 12267)");
    // Only recipes with a listed product are counted, so a programme of nine recipes with seven of
    // these still matches.
    case TExamSql::PigProgrammeOfSeven:
        return QStringLiteral("select first 1 p.FEED_PRG_ID, p.FEED_PRG_NAME, p.HOT_RAW_LIST_ID from "
                              "FEED_PRG_LIST p where (select count(*) from FEED_PRG_RCP f join RCPLIST l "
                              "on l.RCP_ID = f.RCP_ID where f.FEED_PRG_ID = p.FEED_PRG_ID and l.PROD_ID in "
                              "(%1)) = 7")
            .arg(kPigProducts);
    case TExamSql::PigProgrammeOfSixNamed:
        return QStringLiteral("select first 1 p.FEED_PRG_ID, p.FEED_PRG_NAME, p.HOT_RAW_LIST_ID from FEED_PRG_LIST p where "
                              "(select count(*) from FEED_PRG_RCP f join RCPLIST l on l.RCP_ID = f.RCP_ID where f.FEED_PRG_ID = "
                              "p.FEED_PRG_ID and l.PROD_ID in (%1)) = 6 and upper(p.FEED_PRG_NAME) = ? and not exists "
                              "(select 1 from FEED_PRG_RCP x where x.FEED_PRG_ID = p.FEED_PRG_ID and x.RCP_ID = 431670)")
            .arg(kPigProducts);
    // Returns one row in every case: a count of 0 with a null maximum means the programme has no
    // line for the raw.
    case TExamSql::ProgrammeRawLimits:
        return QStringLiteral("select count(*), max(RAW_MAX) from FEED_PRG_RAW_LIST where FEED_PRG_ID = ? and RAW_ID = 111110");
    // The inner join leaves out programmes without recipes. Grouping by id as well as name keeps
    // two programmes of the same name apart.
    case TExamSql::RationProgrammes:
        return QStringLiteral("select p.FEED_PRG_NAME, count(*) from FEED_PRG_LIST p join FEED_PRG_RCP f "
                              "on f.FEED_PRG_ID = p.FEED_PRG_ID where p.FEED_PRG_TYPE = 2 "
                              "group by p.FEED_PRG_ID, p.FEED_PRG_NAME");
    case TExamSql::RationGroupByName:
        return QStringLiteral("select first 1 DOC_GROUP_ID from V_DOC_GROUPS where DOC_GROUP_NAME = ? "
                              "and PARENT = 5");
    case TExamSql::RationOutsideProgrammes:
        return QStringLiteral("select first 1 d.DOC_ID, d.DOC_GROUP_ID from DOC_DCT d where "
                              "d.DOC_TYPE_ID = 24 and d.STRNUM = ? and not exists (select 1 from "
                              "FEED_PRG_RCP f where f.RCP_ID = d.DOC_ID)");
    // This read wants the number in lower case, unlike RationOutsideProgrammes, which compares it
    // as stored. Rations sharing a number come back mixed by SEQUENCE_ID, and RCP_ID tells their
    // lines apart.
    case TExamSql::RationLinesByNumber:
        return QStringLiteral("select r.RCP_ID, r.SEQUENCE_ID, upper(n.RAW_NAME) from RCPREP r join "
                              "DOC_DCT d on d.DOC_ID = r.RCP_ID join V_RAW_DICT n on n.RAW_ID = r.RAW_ID "
                              "where lower(d.STRNUM) = ? order by r.SEQUENCE_ID");
    case TExamSql::SectionHeads:
        return QStringLiteral("select HEAD_NUMBER from SECTIONS where RACION_ID = ?");
    case TExamSql::MixerVolume:
        return QStringLiteral("select VAL from RCP_PARAMS where RCP_ID = ? and RACION_PARAM_ID = 19");
    }
    // Reached only by a value that has no case above, since each case returns. A new TExamSql
    // value needs its statement here.
    throw Exception(QStringLiteral("No statement for the exam's read %1").arg(static_cast<int>(sql)));
}

class TExamDbReads : public IExamReads {
public:
    explicit TExamDbReads(TFbDatabase* db) : FDb(db) {}

    // Reads the whole result into memory before returning, so callers work on copies and not on an
    // open query. No match gives an empty vector.
    std::vector<TExamRow> Rows(TExamSql sql, const QVariantList& params) const override
    {
        std::vector<TExamRow> rows;
        for (IGCFIBQuery q = ExecFIBSQL(FDb, Statement(sql), params); !q->Eof(); q->Next()) {
            QVariantList values;
            // A database null becomes an invalid QVariant, which lets callers tell a missing value
            // from 0 or an empty text.
            for (int i = 0; i < q->FieldCount(); ++i)
                values << (q->Fields(i).IsNull() ? QVariant() : q->Fields(i).AsVariant());
            rows.emplace_back(std::move(values));
        }
        return rows;
    }

    std::unique_ptr<IMultiBlendStore> RationStore(IRcpContext& rcp) const override
    {
        // The transaction belongs to the database, and nothing here commits it or rolls it back.
        TFbTransaction* tran = FDb->DefaultTransaction();
        // It may still be running from an earlier ration or read, so it is started only when idle.
        if (!tran->Active())
            tran->StartTransaction();
        return std::make_unique<TRcpDbStore>(rcp, *tran);
    }

private:
    // Not owned: the database must outlive this object.
    TFbDatabase* FDb;
};

} // namespace

// The class is local to this source, so callers reach it only through the interface returned here,
// which they own.
std::unique_ptr<IExamReads> ExamDbReads(TFbDatabase* db)
{
    return std::make_unique<TExamDbReads>(db);
}
