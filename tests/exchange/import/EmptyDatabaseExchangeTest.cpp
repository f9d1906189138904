// The whole demo database, with rows added of the kinds the demo set has
// none of (enzyme effects on recipe lines and programme raws, nested
// ingredients, a dose-response tensor, an additivity matrix), sent in one package to a database made from the schema
// scripts alone, without a reference row: every table the package fills
// holds there what it holds in the source, object by object.
#include "exchange/export/Exporter.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbScript.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/exchange/import/ExchangeRows.h"
#include "tests/exchange/import/WholeExchange.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace exchange_test;
using testing_support::ExecSql;
using testing_support::ScalarSql;

namespace {

// The tables of the objects a package carries (their rows of every kind).
const char* const kExchangedTables[] = {"MEA_DICT", "MEA_CONV", "BEAST", "QLT_GROUPS", "QLT_DICT", "QLT_BEAST", "FERMENT_ADD_MX",
                                        "FTU_", "EMP_DCT", "EMP_RESP", "CLIENT_GROUPS", "CLIENTS_DICT", "RAW_GROUPS", "RAW_DICT",
                                        "RAW_BEAST", "RAW_BLOCKING", "RAW_QLT", "RAW_RAW_CATEGORIES", "RAW_FERMENT_EXT", "RAW_NESTED",
                                        "RAW_FMNT", "RAW_INPUT_NORM", "RAW_BASE_QLT", "PROD_GROUPS", "PROD_DICT", "PROD_PARAMS",
                                        "PROD_INORM", "HOT_RAW_", "DOC_DCT", "RCP", "FEED_PRG", "OVP_ALG_VAL_NAMING", "PRMX_",
                                        "BIRD_GROUPS"};

// Only the opening of the statement and the name of its target table are looked at, so table and
// trigger definitions, updates and deletes give false and run as they stand. An insert into
// QLT_DICT_LNG gives true through the entry QLT_DICT, while an insert into a table that matches no
// entry gives false and keeps its reference row.
bool WritesExchangedRows(const QString& stmt)
{
    // Anchored to the start of the statement, so an insert inside a procedure or trigger body does
    // not count as a row. The capture takes word characters only and so ends at a closing quote, a
    // space or a bracket. Being static, the pattern is built once and serves every later call.
    static const QRegularExpression insert(QStringLiteral(R"(^\s*(?:update\s+or\s+)?insert\s+into\s+"?(\w+))"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = insert.match(stmt);
    if (!m.hasMatch())
        return false;
    // The list is in upper case and startsWith compares case by default, so a table written in
    // lower case would slip past the filter without this.
    const QString table = m.captured(1).toUpper();
    // Entries are prefixes, so one covers a family: RCP takes in RCPLIST, RCPREP and
    // RCP_NESTED_INGRS. A reference table whose name happens to begin with an entry is left empty
    // as well, which matters when either the schema or the list grows.
    for (const char* t : kExchangedTables)
        if (table.startsWith(QLatin1String(t)))
            return true;
    return false;
}

// A database made by the schema scripts with the program's reference rows
// (currencies, document folders, packing types ...) but not one row
// of the objects a package carries: no unit, nutrient, group, animal kind,
// raw, product, client, price list, recipe or programme.
std::unique_ptr<TFbDatabase> SchemaOnlyDb(const QString& file)
{
    // The caller owns the result. Null means that a script could not be opened; a schema statement
    // that fails leaves as an EFIBError instead.
    auto db = std::make_unique<TFbDatabase>(testing_support::FbClient());
    db->SetDatabaseName(file);
    db->CreateDatabase();
    // PABULON_SOURCE_DIR is joined to the text at compile time, so it has to be a string literal.
    // The scripts are read from the source tree, not from a copy beside the test.
    const QDir dir(QStringLiteral(PABULON_SOURCE_DIR "/sql/create"));
    // The sort by name is the order of execution: a script may refer only to what scripts with
    // earlier names have created.
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return nullptr;
        for (const QString& stmt : SplitSqlScript(QString::fromUtf8(f.readAll()))) {
            // The scripts' own commits are dropped because each statement is committed by its own
            // transaction below.
            if (stmt.compare(QStringLiteral("commit"), Qt::CaseInsensitive) == 0 || WritesExchangedRows(stmt))
                continue;
            // One transaction per statement: Firebird makes a new table usable for rows only once
            // its definition is committed, and a refused insert can then be rolled back without
            // losing the statements before it.
            TFbTransaction tr(db.get());
            tr.StartTransaction();
            try {
                TFbQuery q(db.get(), &tr);
                q.SetSQL(stmt);
                q.ExecQuery();
                tr.Commit();
            } catch (const EFIBError&) {
                // A row of what refers to those objects (a unit's conversion) stays out with them.
                tr.Rollback();
                // Only a failed insert is forgiven. Any other statement, such as a create table,
                // is thrown on, since a database with part of its schema missing would make the
                // later comparison meaningless.
                if (!stmt.trimmed().startsWith(QLatin1String("insert"), Qt::CaseInsensitive)
                    && !stmt.trimmed().startsWith(QLatin1String("update or insert"), Qt::CaseInsensitive))
                    throw;
            }
        }
    }
    return db;
}

// The rows of the kinds the demo set lacks, on the demo programme's first recipe and its raws.
void AddMissingKinds(TFbDatabase* db)
{
    // Each lookup in this function takes the first row of a fixed order, so repeated runs on the
    // same demo data pick the same objects. The ids are pasted into the statements below as text,
    // so the demo data must have a row for every lookup.
    const QString rcp = ScalarSql(db, QStringLiteral("select first 1 RCP_ID from FEED_PRG_RCP order by SEQUENCE_ID")).toString();
    const QString group = ScalarSql(db, QStringLiteral("select first 1 RAW_GROUP_ID from RAW_DICT_RAW where RAW_GROUP_ID > 1 order by RAW_ID")).toString();
    const QString qlt = ScalarSql(db, QStringLiteral("select first 1 QLT_ID from QLT_DICT where QLT_ID > 1 order by QLT_ID")).toString();
    // A raw that is not also a product, taken from the high end of the ids. It serves as the
    // nested ingredient both for the recipe and for the programme raws.
    const QString nested = ScalarSql(db, QStringLiteral("select first 1 RAW_ID from RAW_DICT_RAW where RAW_ID not in (select RAW_ID from PROD_DICT) "
                                                        "order by RAW_ID desc")).toString();
    // Order matters: the QLT inserts select from the RAW tables that the statement before them has
    // just filled, and would add nothing if run first. Each insert makes one row per line
    // selected, so a recipe of 12 lines gets 12 enzyme rows and then 12 nutrient rows. The test on
    // RAW_ID in the nested inserts keeps a raw from becoming an ingredient of itself; lines
    // without a raw drop out there too, as a comparison with null is not true.
    const QStringList sql = {
        QStringLiteral("insert into RCP_FMNT_AFF_RAW (RCP_FMNT_AFF_RAW_ID, RCPREP_ID, RAW_GROUP_ID, EFFECTIVE_MIN, EFFECTIVE_MAX) "
                       "select gen_id(RCP_FMNT_AFF_RAW_GEN, 1), RCPREP_ID, %1, 0.5, 2 from RCPREP where RCP_ID = %2").arg(group, rcp),
        QStringLiteral("insert into RCP_FMNT_AFF_QLT (RCP_FMNT_AFF_QLT_ID, RCP_FMNT_AFF_RAW_ID, QLT_ID, QLT_GROUP_ID, QLT_DIFF) "
                       "select gen_id(RCP_FMNT_AFF_QLT_GEN, 1), RCP_FMNT_AFF_RAW_ID, %1, null, 3 from RCP_FMNT_AFF_RAW").arg(qlt),
        QStringLiteral("insert into FEED_PRG_FMNT_AFF_RAW (FEED_PRG_FMNT_AFF_RAW_ID, FEED_PRG_RAW_LIST_ID, RAW_GROUP_ID, EFFECTIVE_MIN, "
                       "EFFECTIVE_MAX) select gen_id(FP_FMNT_AFF_RAW_GEN, 1), FEED_PRG_RAW_LIST_ID, %1, 1, 4 from FEED_PRG_RAW_LIST").arg(group),
        QStringLiteral("insert into FEED_PRG_FMNT_AFF_QLT (FEED_PRG_FMNT_AFF_QLT_ID, FEED_PRG_FMNT_AFF_RAW_ID, QLT_ID, QLT_GROUP_ID, QLT_DIFF) "
                       "select gen_id(FP_FMNT_AFF_QLT_GEN, 1), FEED_PRG_FMNT_AFF_RAW_ID, %1, null, 5 from FEED_PRG_FMNT_AFF_RAW").arg(qlt),
        QStringLiteral("insert into RCP_NESTED_INGRS (RCPREP_ID, NESTED_ING_ID, PCT) select RCPREP_ID, %1, 10 from RCPREP where RCP_ID = %2 "
                       "and RAW_ID <> %1").arg(nested, rcp),
        QStringLiteral("insert into FEED_PRG_NESTED_INGRS (FEED_PRG_RAW_LIST_ID, NESTED_ING_ID, PCT) select FEED_PRG_RAW_LIST_ID, %1, 20 "
                       "from FEED_PRG_RAW_LIST where RAW_ID <> %1").arg(nested),
    };
    for (const QString& s : sql)
        ExecSql(db, s);
    // A dose-response tensor of one animal kind and nutrient, and an
    // additivity matrix of one row (phytases) and one column (the nutrient).
    const QString beast = ScalarSql(db, QStringLiteral("select first 1 BST_ID from BEAST where BST_ID > 1 order by BST_ID")).toString();
    // The ids are written as plain 1, not drawn from generators, so these tables must be empty
    // beforehand. The rows refer to one another by those ids and therefore go from parent to
    // child: list, tensor, nutrient, then the points (dose 0 gives 0, dose 500 gives 0.25);
    // likewise matrix, row, column, then the coefficient 0.5. The GUIDs are fixed because the
    // comparison recognises the two objects by them in both databases.
    const QStringList more = {
        QStringLiteral("insert into FTU_TENSOR_LIST (FTL_ID, FTL_NAME, MAIN_QLT_ID, GUID) values (1, 'Фитаза пакета', 111, "
                       "'5D0C3B8E-2A41-4F7C-9E6B-1A2B3C4D5E6F')"),
        QStringLiteral("insert into FTU_TENSOR (FT_ID, FTL_ID, BST_ID) values (1, 1, %1)").arg(beast),
        QStringLiteral("insert into FTU_TENSOR_QLT (FTQ_ID, FT_ID, QLT_ID, MEASURE_ID) values (1, 1, %1, null)").arg(qlt),
        QStringLiteral("insert into FTU_TENSOR_VALUES (FTQ_ID, DOSE, COEFF) values (1, 0, 0)"),
        QStringLiteral("insert into FTU_TENSOR_VALUES (FTQ_ID, DOSE, COEFF) values (1, 500, 0.25)"),
        QStringLiteral("insert into FERMENT_ADD_MXS (FERMENT_ADD_MX_ID, FERMENT_ADD_MX_NAME_RPT, GUID) values (1, 'Матрица пакета', "
                       "'6E1D4C9F-3B52-4081-AF7C-2B3C4D5E6F70')"),
        QStringLiteral("insert into FERMENT_ADD_MXS_LNG (FERMENT_ADD_MX_ID, LANG_ID, FERMENT_ADD_MX_NAME) values (1, 1, 'Матрица пакета')"),
        QStringLiteral("insert into FERMENT_ADD_MXS_LNG (FERMENT_ADD_MX_ID, LANG_ID, FERMENT_ADD_MX_NAME) values (1, 2, 'Package matrix')"),
        QStringLiteral("insert into FERMENT_ADD_MX_ROWS (FAMR_ID, FERMENT_ADD_MX_ID) values (1, 1)"),
        QStringLiteral("insert into FERMENT_ADD_MX_ROW_CTGS (FAMR_ID, FERMENT_CATEGORY_ID) values (1, 2)"),
        QStringLiteral("insert into FERMENT_ADD_MX_COLUMNS (FAMC_ID, FERMENT_ADD_MX_ID) values (1, 1)"),
        QStringLiteral("insert into FERMENT_ADD_MX_COL_QLT_GRP (FAMC_ID, QLT_ID, QLT_GROUP_ID) values (1, %1, null)").arg(qlt),
        QStringLiteral("insert into FERMENT_ADD_MX_COEFF (FAMR_ID, FAMC_ID, FERMENT_CATEGORY_ID, COEFF) values (1, 1, 2, 0.5)"),
    };
    for (const QString& s : more)
        ExecSql(db, s);
}

// Each table's rows as texts that name the objects by GUID (or by what
// names them where they have none), not by the ids of one database.
struct TTableRows {
    // Used only to label a failed comparison; the query itself does not depend on it.
    const char* Table;
    // Yields a single text column with the parts joined by a bar. In SQL, joining a null makes the
    // whole text null, so a part that may be null needs coalesce: a group without a parent ends in
    // a dash instead of vanishing from the comparison.
    const char* Sql;
};
// GUIDs are put in upper case so that their spelling does not count, and fractions are scaled or
// cast to a fixed number of places so that floating-point digits do not: the tensor point 500 with
// 0.25 reads as 500 and 25. A left join keeps a row whose reference is missing and shows a dash,
// whereas an inner join drops it, so a reference lost on the way shows up as a row absent from the
// target.
const TTableRows kTables[] = {
    {"MEA_DICT", "select upper(GUID) || '|' || MEASURE_TYPE || '|' || ROUND_DIGITS from MEA_DICT"},
    {"QLT_GROUPS", "select upper(g.GUID) || '|' || coalesce(upper(p.GUID), '-') from QLT_GROUPS g left join QLT_GROUPS p on p.QLT_GROUP_ID = g.PARENT"},
    {"QLT_DICT", "select upper(q.GUID) || '|' || coalesce(upper(g.GUID), '-') || '|' || coalesce(upper(m.GUID), '-') from QLT_DICT q "
                 "left join QLT_GROUPS g on g.QLT_GROUP_ID = q.QLT_GROUP_ID left join MEA_DICT m on m.MEASURE_ID = q.MEASURE_ID"},
    {"QLT_DICT_LNG", "select upper(q.GUID) || '|' || l.LANG_ID || '|' || coalesce(l.QLT_NAME, '') from QLT_DICT_LNG l join QLT_DICT q on q.QLT_ID = l.QLT_ID"},
    {"BEAST", "select upper(b.GUID) || '|' || coalesce(upper(p.GUID), '-') from BEAST b left join BEAST p on p.BST_ID = b.PARENT"},
    // The groups that hold raws, and their parents (empty groups do not
    // travel); the premixes' own group among them, as their raw rows travel.
    {"RAW_GROUPS", "with recursive used (id) as (select RAW_GROUP_ID from RAW_DICT_RAW union all select g.PARENT from RAW_GROUPS g "
                   "join used u on g.RAW_GROUP_ID = u.id where g.PARENT is not null) "
                   "select upper(g.GUID) || '|' || coalesce(upper(p.GUID), '-') from RAW_GROUPS g left join RAW_GROUPS p "
                   "on p.RAW_GROUP_ID = g.PARENT where g.RAW_GROUP_ID in (select id from used)"},
    {"RAW_DICT", "select upper(r.GUID) from RAW_DICT r"},
    {"RAW_DICT_RAW", "select upper(x.GUID) || '|' || upper(g.GUID) || '|' || cast(r.PRMX_CONC as numeric(18, 6)) || '|' || r.ROUND_DIGITS || '|' "
                     "|| r.IS_PREMIX from RAW_DICT_RAW r join RAW_DICT x on x.RAW_ID = r.RAW_ID join RAW_GROUPS g on g.RAW_GROUP_ID = r.RAW_GROUP_ID"},
    {"PROD_DICT", "select upper(r.GUID) from PROD_DICT p join RAW_DICT r on r.RAW_ID = p.RAW_ID"},
    {"CLIENTS_DICT", "select upper(GUID) || '|' || coalesce(CLIENT_NAME, '') from CLIENTS_DICT"},
    {"RCPLIST", "select upper(r.RCP_GUID) || '|' || d.DOC_TYPE_ID || '|' || d.STRNUM || '|' || r.QNT || '|' || coalesce(upper(p.GUID), '-') "
                "|| '|' || coalesce(r.CALC_MODE, 0) || '|' || coalesce(r.CALC_STATE, 0) from RCPLIST r join DOC_DCT d on d.DOC_ID = r.RCP_ID "
                "left join RAW_DICT p on p.RAW_ID = r.PROD_ID"},
    {"RCPREP", "select upper(r.RCP_GUID) || '|' || coalesce(l.SEQUENCE_ID, 0) || '|' || coalesce(upper(x.GUID), '-') || '|' || cast(l.RAW_PERCENT as numeric(18, 9)) "
               "from RCPREP l join RCPLIST r on r.RCP_ID = l.RCP_ID left join RAW_DICT x on x.RAW_ID = l.RAW_ID"},
    {"RCP_FMNT_AFF_RAW", "select upper(r.RCP_GUID) || '|' || coalesce(l.SEQUENCE_ID, 0) || '|' || upper(g.GUID) || '|' || a.EFFECTIVE_MIN "
                         "from RCP_FMNT_AFF_RAW a join RCPREP l on l.RCPREP_ID = a.RCPREP_ID join RCPLIST r on r.RCP_ID = l.RCP_ID "
                         "join RAW_GROUPS g on g.RAW_GROUP_ID = a.RAW_GROUP_ID"},
    {"RCP_FMNT_AFF_QLT", "select upper(r.RCP_GUID) || '|' || coalesce(l.SEQUENCE_ID, 0) || '|' || upper(q.GUID) || '|' || cast(x.QLT_DIFF as integer) "
                         "from RCP_FMNT_AFF_QLT x join RCP_FMNT_AFF_RAW a on a.RCP_FMNT_AFF_RAW_ID = x.RCP_FMNT_AFF_RAW_ID "
                         "join RCPREP l on l.RCPREP_ID = a.RCPREP_ID join RCPLIST r on r.RCP_ID = l.RCP_ID join QLT_DICT q on q.QLT_ID = x.QLT_ID"},
    {"RCP_NESTED_INGRS", "select upper(r.RCP_GUID) || '|' || coalesce(l.SEQUENCE_ID, 0) || '|' || upper(x.GUID) || '|' || n.PCT "
                         "from RCP_NESTED_INGRS n join RCPREP l on l.RCPREP_ID = n.RCPREP_ID join RCPLIST r on r.RCP_ID = l.RCP_ID "
                         "join RAW_DICT x on x.RAW_ID = n.NESTED_ING_ID"},
    {"FTU_TENSOR_VALUES", "select upper(l.GUID) || '|' || l.FTL_NAME || '|' || upper(b.GUID) || '|' || upper(q.GUID) || '|' "
                          "|| cast(v.DOSE as integer) || '|' || cast(v.COEFF * 100 as integer) from FTU_TENSOR_VALUES v "
                          "join FTU_TENSOR_QLT t on t.FTQ_ID = v.FTQ_ID join FTU_TENSOR f on f.FT_ID = t.FT_ID "
                          "join FTU_TENSOR_LIST l on l.FTL_ID = f.FTL_ID join BEAST b on b.BST_ID = f.BST_ID join QLT_DICT q on q.QLT_ID = t.QLT_ID"},
    {"FERMENT_ADD_MX_COEFF", "select upper(m.GUID) || '|' || c.FERMENT_CATEGORY_ID || '|' || upper(q.GUID) || '|' || cast(c.COEFF * 100 as integer) "
                             "from FERMENT_ADD_MX_COEFF c join FERMENT_ADD_MX_ROWS r on r.FAMR_ID = c.FAMR_ID "
                             "join FERMENT_ADD_MXS m on m.FERMENT_ADD_MX_ID = r.FERMENT_ADD_MX_ID "
                             "join FERMENT_ADD_MX_COL_QLT_GRP g on g.FAMC_ID = c.FAMC_ID join QLT_DICT q on q.QLT_ID = g.QLT_ID"},
    {"FEED_PRG_LIST", "select upper(GUID) || '|' || FEED_PRG_NAME from FEED_PRG_LIST"},
    {"FEED_PRG_RAW_LIST", "select upper(p.GUID) || '|' || upper(x.GUID) || '|' || coalesce(r.RAW_MIN, 0) || '|' || coalesce(r.RAW_MAX, 0) "
                          "from FEED_PRG_RAW_LIST r join FEED_PRG_LIST p on p.FEED_PRG_ID = r.FEED_PRG_ID join RAW_DICT x on x.RAW_ID = r.RAW_ID"},
    {"FEED_PRG_FMNT_AFF_RAW", "select upper(x.GUID) || '|' || upper(g.GUID) || '|' || a.EFFECTIVE_MAX from FEED_PRG_FMNT_AFF_RAW a "
                              "join FEED_PRG_RAW_LIST r on r.FEED_PRG_RAW_LIST_ID = a.FEED_PRG_RAW_LIST_ID join RAW_DICT x on x.RAW_ID = r.RAW_ID "
                              "join RAW_GROUPS g on g.RAW_GROUP_ID = a.RAW_GROUP_ID"},
    {"FEED_PRG_NESTED_INGRS", "select upper(x.GUID) || '|' || upper(y.GUID) || '|' || n.PCT from FEED_PRG_NESTED_INGRS n "
                              "join FEED_PRG_RAW_LIST r on r.FEED_PRG_RAW_LIST_ID = n.FEED_PRG_RAW_LIST_ID join RAW_DICT x on x.RAW_ID = r.RAW_ID "
                              "join RAW_DICT y on y.RAW_ID = n.NESTED_ING_ID"},
    {"FEED_PRG_RCP", "select upper(p.GUID) || '|' || upper(r.RCP_GUID) from FEED_PRG_RCP f join FEED_PRG_LIST p on p.FEED_PRG_ID = f.FEED_PRG_ID "
                     "join RCPLIST r on r.RCP_ID = f.RCP_ID"},
};

// The expected rows are read from the source database itself, after the extra rows went in, so the
// demo data may change without any edit here as long as each compared table still has rows.
TEST(EmptyDatabaseExchange, TheWholeDemoDatabaseArrivesTableByTableInADatabaseOfTheSchemaAlone)
{
    // Declared before the databases so that it is destroyed after them: both files are closed by
    // the time the folder is removed.
    QTemporaryDir dir;
    // Has to come first, as SchemaOnlyDb builds its database object on the loaded client library.
    ASSERT_TRUE(testing_support::LoadFbClient());
    // The test works on a copy because AddMissingKinds writes into the source.
    ASSERT_TRUE(testing_support::CopyDistributionDb(dir.filePath(QStringLiteral("src.fdb")), true, true));
    std::unique_ptr<TFbDatabase> src = testing_support::OpenDb(dir.filePath(QStringLiteral("src.fdb")));
    AddMissingKinds(src.get());
    std::unique_ptr<TFbDatabase> dst = SchemaOnlyDb(dir.filePath(QStringLiteral("empty.fdb")));
    ASSERT_TRUE(dst);
    // Proves that the filter on the scripts worked, probing the raws. Rows already present in the
    // target could make the comparison pass without having been imported.
    ASSERT_EQ(ScalarSql(dst.get(), QStringLiteral("select count(*) from RAW_DICT")).toInt(), 0);

    const QString package = dir.filePath(QStringLiteral("all.pbq"));
    {
        // The block ends the exporter's life before the package is read back. One exporter handles
        // objects of every kind: the type given here is just its starting one, and each AddObjID
        // call names its own.
        TExporter run(etFeedPrg, ContextOn(src.get()), EveryExporter());
        run.MakePkt(package);
        // EveryKind pairs an object type with a query for ids. Each id found becomes one request,
        // and a kind without rows in the source adds none.
        for (const auto& [type, sql] : EveryKind())
            for (const QString& id : Strings(src.get(), QString::fromLatin1(sql)))
                run.AddObjID(type, id.toInt());
        run.DoExport();
    }
    QStringList entries;
    for (const TZipEntry& e : ReadZip(package))
        entries << e.Name;
    // The package is imported one root document at a time into the same target, in the order of
    // EveryKind, so a later pass meets what the earlier ones have written.
    for (const auto& [root, sql] : EveryKind()) {
        // A kind that has no document in the package is passed over. The result of the lookup is
        // dereferenced directly, so every type listed in EveryKind needs an exchange document.
        if (!entries.contains(QString::fromLatin1(ExchangeDocumentOf(root)->FileName)))
            continue;
        // A new importer for each root, so nothing decided for one document carries over to the
        // next.
        TImporter imp(ContextOn(dst.get()), EveryImporter());
        imp.LoadFile(package, root);
        // Comes after loading, when there are objects to decide on, and before the check, which
        // should see them decided.
        imp.AddUndecidedAsNew();
        QString msg;
        // A refusal ends the test with the importer's own message, so MakeImport never runs on a
        // document that failed its check.
        ASSERT_TRUE(imp.CheckBeforeImporting(msg)) << msg.toStdString();
        imp.MakeImport();
    }

    // The same query runs on both sides and the rows are sorted, so neither the ids given by the
    // target nor the order of insertion affects the result. The checks are EXPECT, so one run
    // reports every table that differs.
    for (const TTableRows& t : kTables) {
        const QStringList expected = SortedRows(src.get(), {t.Sql});
        // Two empty lists would compare as equal, so a table with no source rows would pass
        // untested. This also fails when a query is added for a kind that neither the demo data
        // nor AddMissingKinds supplies.
        EXPECT_FALSE(expected.isEmpty()) << t.Table;
        EXPECT_ROWS(SortedRows(dst.get(), {t.Sql}), expected) << t.Table;
    }
}

} // namespace
