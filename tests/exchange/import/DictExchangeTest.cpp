// The reference dictionaries between two database files: units of measure,
// nutrients with their groups and units, animal kinds with their parents
// and economic templates. Each package is exported from the demo database,
// imported into a second database whose own rows are other objects (other
// GUIDs and names, the same ids), imported there again, and read back into
// the source; the rows are compared by GUID, with their references as GUIDs.
#include "platform/base/Values.h"
#include "tests/exchange/import/TwoDatabaseExchange.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace exchange_test;
using testing_support::ExecSql;
using testing_support::ScalarSql;

namespace {

// One dictionary: its root kind, the ids to export, and its rows as texts
// (GUID first, references as GUIDs, names in the data language).
struct TDictCase {
    // Shown in failure messages only. It may hold spaces and hyphens, which a test's name may not,
    // so those come from CaseName.
    const char* Name;
    // Chooses the exporter's root and also which of the extra checks in the round trip apply.
    TExportType Root;
    // A query, not a list; it is run on the source database when the test exports, so rows added
    // by the fixture are included.
    const char* IDs;
    // Each query gives one text column, and SortedRows takes all of them together. They run
    // unchanged on both databases, so they must not show an id that an import may renumber.
    std::vector<const char*> Rows;
};

// A column by its nutrients and groups, a row by its enzyme categories.
#define COL_SIGNATURE(famc) \
    "coalesce((select list(coalesce(upper(q.GUID), '-') || '/' || coalesce(upper(g.GUID), '-'), ',') from FERMENT_ADD_MX_COL_QLT_GRP x " \
    "left join QLT_DICT q on q.QLT_ID = x.QLT_ID left join QLT_GROUPS g on g.QLT_GROUP_ID = x.QLT_GROUP_ID where x.FAMC_ID = " #famc "), '')"
// The argument is turned into text and put into the SQL, so it must be a column of the surrounding
// query. A row without categories gives an empty text, not NULL, which would wipe out the whole
// joined line.
#define ROW_SIGNATURE(famr) \
    "coalesce((select list(y.FERMENT_CATEGORY_ID, ',') from FERMENT_ADD_MX_ROW_CTGS y where y.FAMR_ID = " #famr "), '')"

// The position in this list is the test parameter, and CaseName keeps its names in the same order.
// In the queries a column that can be NULL is wrapped in coalesce, since joining a NULL makes the
// whole text NULL; '-' stands for an absent reference. GUIDs are upper-cased so that letter case
// does not count as a difference. The second nutrient query leaves out groups that no nutrient or
// group uses, because exporting nutrients does not bring them.
const std::vector<TDictCase>& Cases()
{
    static const std::vector<TDictCase> cases = {
        {"units", etMeasureUnit, "select MEASURE_ID from MEA_DICT order by 1",
         {"select upper(m.GUID) || '|' || m.MEASURE_TYPE || '|' || m.ROUND_DIGITS || '|' || coalesce(l.MEASURE_NAME, '') from MEA_DICT m "
          "left join MEA_DICT_LNG l on l.MEASURE_ID = m.MEASURE_ID and l.LANG_ID = 1"}},
        {"nutrients", etQlt, "select QLT_ID from QLT_DICT order by 1",
         {"select upper(q.GUID) || '|' || coalesce(l.QLT_NAME, '') || '|' || coalesce(l.QLT_SHORT_NAME, '') || '|' || coalesce(upper(g.GUID), '-') || '|' "
          "|| coalesce(upper(m.GUID), '-') || '|' || coalesce(upper(r.GUID), '-') || '|' || coalesce(upper(p.GUID), '-') || '|' || q.ROUND_DIGITS_MF || '|' "
          "|| q.ROUND_DIGITS_RACION || '|' || q.ROUND_DIGITS_PRMX || '|' || coalesce(q.EXTERNAL_ID, '') || '|' || q.IS_TRACE_ELEMENT "
          "|| '|' || coalesce(q.SEQUENCE_ID, 0) from QLT_DICT q "
          "left join QLT_DICT_LNG l on l.QLT_ID = q.QLT_ID and l.LANG_ID = 1 left join QLT_GROUPS g on g.QLT_GROUP_ID = q.QLT_GROUP_ID "
          "left join MEA_DICT m on m.MEASURE_ID = q.MEASURE_ID left join MEA_DICT r on r.MEASURE_ID = q.RACION_MEASURE_ID "
          "left join MEA_DICT p on p.MEASURE_ID = q.PREMIX_MEASURE_ID",
          "select upper(g.GUID) || '|' || coalesce(upper(p.GUID), '-') || '|' || coalesce(g.SEQUENCE_ID, 0) || '|' || coalesce(l.QLT_GROUP_NAME, '') "
          "from QLT_GROUPS g left join QLT_GROUPS p on p.QLT_GROUP_ID = g.PARENT "
          "left join QLT_GROUPS_LNG l on l.QLT_GROUP_ID = g.QLT_GROUP_ID and l.LANG_ID = 1 "
          "where exists (select 1 from QLT_DICT q where q.QLT_GROUP_ID = g.QLT_GROUP_ID) "
          "or exists (select 1 from QLT_GROUPS c where c.PARENT = g.QLT_GROUP_ID)"}},
        {"animal kinds", etBst, "select BST_ID from BEAST order by 1",
         {"select upper(b.GUID) || '|' || coalesce(upper(p.GUID), '-') || '|' || coalesce(b.SEQUENCE_ID, 0) || '|' || coalesce(l.NAME, '') || '|' "
          "|| coalesce(octet_length(b.ECONOMIC_TPL), 0) || '|' || coalesce(hash(b.ECONOMIC_TPL), 0) from BEAST b "
          "left join BEAST p on p.BST_ID = b.PARENT left join BEAST_LNG l on l.BST_ID = b.BST_ID and l.LANG_ID = 1"}},
        // A point per row: the curve it lies on by its set, kind, nutrient and
        // unit. The tables read an empty coefficient as 0, as it travels.
        {"dose-response sets", etPhytaseTensor, "select FTL_ID from FTU_TENSOR_LIST order by 1",
         {"select upper(s.GUID) || '|' || s.FTL_NAME || '|' || coalesce(s.MAIN_QLT_ID, 0) || '|' || coalesce(upper(b.GUID), '-') || '|' "
          "|| coalesce(upper(q.GUID), '-') || '|' || coalesce(upper(m.GUID), '-') || '|' || v.DOSE || '|' || coalesce(v.COEFF, 0) "
          "from FTU_TENSOR_LIST s join FTU_TENSOR t on t.FTL_ID = s.FTL_ID left join BEAST b on b.BST_ID = t.BST_ID "
          "join FTU_TENSOR_QLT c on c.FT_ID = t.FT_ID left join QLT_DICT q on q.QLT_ID = c.QLT_ID "
          "left join MEA_DICT m on m.MEASURE_ID = c.MEASURE_ID join FTU_TENSOR_VALUES v on v.FTQ_ID = c.FTQ_ID"}},
        // Columns, rows and coefficients by what they hold, not by their ids.
        {"additivity matrices", etAddMatrix, "select FERMENT_ADD_MX_ID from FERMENT_ADD_MXS order by 1",
         {"select upper(m.GUID) || '|' || coalesce(l.FERMENT_ADD_MX_NAME, '') || '|col|' || " COL_SIGNATURE(c.FAMC_ID) " from FERMENT_ADD_MXS m "
          "left join FERMENT_ADD_MXS_LNG l on l.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID and l.LANG_ID = 1 "
          "join FERMENT_ADD_MX_COLUMNS c on c.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID",
          "select upper(m.GUID) || '|row|' || " ROW_SIGNATURE(r.FAMR_ID) " from FERMENT_ADD_MXS m "
          "join FERMENT_ADD_MX_ROWS r on r.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID",
          "select upper(m.GUID) || '|coeff|' || " COL_SIGNATURE(k.FAMC_ID) " || '|' || " ROW_SIGNATURE(k.FAMR_ID) " || '|' "
          "|| k.FERMENT_CATEGORY_ID || '|' || coalesce(k.COEFF, 0) from FERMENT_ADD_MXS m "
          "join FERMENT_ADD_MX_ROWS r on r.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID join FERMENT_ADD_MX_COEFF k on k.FAMR_ID = r.FAMR_ID"}},
    };
    return cases;
}

// Every table an import of these dictionaries could write.
const char* const kTables[] = {"MEA_DICT", "MEA_DICT_LNG", "QLT_GROUPS", "QLT_GROUPS_LNG", "QLT_DICT", "QLT_DICT_LNG", "BEAST", "BEAST_LNG",
                               "FTU_TENSOR_LIST", "FTU_TENSOR", "FTU_TENSOR_QLT", "FTU_TENSOR_VALUES",
                               "FERMENT_ADD_MXS", "FERMENT_ADD_MXS_LNG", "FERMENT_ADD_MX_COLUMNS", "FERMENT_ADD_MX_ROWS",
                               "FERMENT_ADD_MX_COL_QLT_GRP", "FERMENT_ADD_MX_ROW_CTGS", "FERMENT_ADD_MX_COEFF"};

// The namespace must be written out: this function hides the one of the same name that takes the
// tables.
QString Counts(TFbDatabase* db) { return exchange_test::Counts(db, kTables); }

// Prepares the two databases so that nothing in the four basic dictionaries matches by accident:
// the source gets rows of its own, and the second database's rows get other GUIDs and names under
// unchanged ids. An import must then add the incoming rows and translate their references.
class DictExchangeFixture : public TwoDatabaseExchange {
protected:
    void SetUp() override
    {
        TwoDatabaseExchange::SetUp();
        // A fatal failure in the base SetUp returns only from that call, so it has to be asked for
        // here before the databases are used.
        if (HasFatalFailure())
            return;
        AddSourceOnlyRows();
        MakeLocalRowsOtherObjects();
    }

    // Rows whose ids the second database has free, with references the
    // demo rows lack: an empty ration and premix unit, a template.
    void AddSourceOnlyRows()
    {
        TFbDatabase* db = Src.get();
        // Ids from 500 up are free in the second database, which lets the tests check that a free
        // id is kept on import.
        ExecSql(db, QStringLiteral("insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (500, 1, 3, ?)"),
                {GUIDToStrNoBraces(NewGUID())});
        ExecSql(db, QStringLiteral("insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME) values (500, 1, 'мг/гол.')"));
        // Groups 1, 500 and 501 form a chain three deep, inserted from the parent down, so the
        // order of export can be checked on it.
        ExecSql(db, QStringLiteral("insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (500, 1, 9, ?)"),
                {GUIDToStrNoBraces(NewGUID())});
        ExecSql(db, QStringLiteral("insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (500, 1, 'Новые')"));
        ExecSql(db, QStringLiteral("insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID) values (501, 500, 1, ?)"),
                {GUIDToStrNoBraces(NewGUID())});
        ExecSql(db, QStringLiteral("insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME) values (501, 1, 'Новые вложенные')"));
        // The ration and premix units are not named in the insert and stay NULL. The rounding
        // digits 1, 2 and 4 differ, so a mix-up between the three uses would show.
        ExecSql(db, QStringLiteral("insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, "
                                   "ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, GUID) values (900, 500, 501, 3, 'X-900', 1, 1, 2, 4, ?)"),
                {GUIDToStrNoBraces(NewGUID())});
        ExecSql(db, QStringLiteral("insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME) values (900, 1, 'Фитаза новая', 'Фит.н')"));
        // The new kind hangs under an existing top kind, whose id is looked up because it depends
        // on the demo data.
        const int top = ScalarSql(db, QStringLiteral("select min(BST_ID) from BEAST where PARENT is null")).toInt();
        // The template is 2048 equal bytes; later tests check the length to see that it arrived
        // whole.
        ExecSql(db, QStringLiteral("insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, GUID, ECONOMIC_TPL) values (500, ?, 4, ?, ?)"),
                {top, GUIDToStrNoBraces(NewGUID()), QByteArray(2048, '\x5a')});
        ExecSql(db, QStringLiteral("insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (500, 1, 'Перепела')"));
        // These two come last because they refer to rows made above: the set to kind 500, the
        // matrix to group 501 and nutrient 900.
        AddSourceTensorSet();
        AddSourceMatrix();
    }

    // A set with tables for two kinds, three nutrients each, in their base
    // units; one point without a coefficient.
    void AddSourceTensorSet()
    {
        TFbDatabase* db = Src.get();
        ExecSql(db, QStringLiteral("insert into FTU_TENSOR_LIST (FTL_ID, FTL_NAME, MAIN_QLT_ID, GUID) values (7, 'Фитаза 500 FTU', 111, ?)"),
                {GUIDToStrNoBraces(NewGUID())});
        // Nutrients without a unit are passed over, as each curve below takes its unit from its
        // nutrient.
        const QStringList nutrients = Strings(db, QStringLiteral("select first 3 QLT_ID from QLT_DICT where MEASURE_ID is not null order by QLT_ID"));
        // Raised before use, so table 70 gets curves 71 to 73 and table 71 gets 74 to 76.
        int curve = 70;
        for (int t = 0; t < 2; ++t) {
            // The first table belongs to kind 500, which the second database lacks, and the other
            // to kind 1.
            ExecSql(db, QStringLiteral("insert into FTU_TENSOR (FT_ID, FTL_ID, BST_ID) values (?, 7, ?)"), {70 + t, t == 0 ? 500 : 1});
            for (const QString& q : nutrients) {
                ++curve;
                // Inserting from a select copies the nutrient's own unit, so curve and nutrient
                // agree without a second query.
                ExecSql(db, QStringLiteral("insert into FTU_TENSOR_QLT (FTQ_ID, FT_ID, QLT_ID, MEASURE_ID) "
                                           "select ?, ?, QLT_ID, MEASURE_ID from QLT_DICT where QLT_ID = ?"),
                        {curve, 70 + t, q.toInt()});
                // The doses are 0, 250 and 500. The coefficient is an eighth of the curve number
                // plus half the point number: curve 72 at point 1 gives 9 + 0.5 = 9.5. Eighths are
                // exact in binary, so the texts compare equal. Curve 71 at point 1 gets NULL,
                // which the comparing query reads as 0.
                for (int p = 0; p < 3; ++p)
                    ExecSql(db, QStringLiteral("insert into FTU_TENSOR_VALUES (FTQ_ID, DOSE, COEFF) values (?, ?, ?)"),
                            {curve, 250.0 * p, p == 1 && curve == 71 ? QVariant() : QVariant(0.125 * curve + 0.5 * p)});
            }
        }
    }

    // A matrix of a column of two nutrients and a group, a column of one
    // nutrient, a row of categories 1 and 3 and a row of none.
    void AddSourceMatrix()
    {
        // The ids 9, 91, 92, 81 and 82 belong to the source; the round trip checks that the column
        // ids do not turn up in the second database.
        TFbDatabase* db = Src.get();
        ExecSql(db, QStringLiteral("insert into FERMENT_ADD_MXS (FERMENT_ADD_MX_ID, GUID) values (9, ?)"), {GUIDToStrNoBraces(NewGUID())});
        ExecSql(db, QStringLiteral("insert into FERMENT_ADD_MXS_LNG (FERMENT_ADD_MX_ID, LANG_ID, FERMENT_ADD_MX_NAME) values (9, 1, 'Фитаза + ксиланаза')"));
        for (int c : {91, 92})
            ExecSql(db, QStringLiteral("insert into FERMENT_ADD_MX_COLUMNS (FAMC_ID, FERMENT_ADD_MX_ID) values (?, 9)"), {c});
        // The highest ids come first, so q[0] is nutrient 900, added above. The short-name test
        // relies on a column of this matrix holding it.
        const QStringList q = Strings(db, QStringLiteral("select first 3 QLT_ID from QLT_DICT order by QLT_ID desc"));
        // An entry names either a nutrient or a group; the other column stays NULL and must still
        // be NULL after an import.
        const auto entry = [&](int col, const QVariant& qlt, const QVariant& group) {
            ExecSql(db, QStringLiteral("insert into FERMENT_ADD_MX_COL_QLT_GRP (FAMC_ID, QLT_ID, QLT_GROUP_ID) values (?, ?, ?)"), {col, qlt, group});
        };
        entry(91, q[0].toInt(), QVariant());
        entry(91, q[1].toInt(), QVariant());
        // Group 501 is one of the source's own, so the matrix can travel only if its groups come
        // along.
        entry(91, QVariant(), 501);
        entry(92, q[2].toInt(), QVariant());
        for (int r : {81, 82})
            ExecSql(db, QStringLiteral("insert into FERMENT_ADD_MX_ROWS (FAMR_ID, FERMENT_ADD_MX_ID) values (?, 9)"), {r});
        // Row 81 gets two categories and row 82 none, so the comparison also meets a row with an
        // empty signature.
        for (int cat : {1, 3})
            ExecSql(db, QStringLiteral("insert into FERMENT_ADD_MX_ROW_CTGS (FAMR_ID, FERMENT_CATEGORY_ID) values (81, ?)"), {cat});
        const auto coeff = [&](int row, int col, int cat, double v) {
            ExecSql(db, QStringLiteral("insert into FERMENT_ADD_MX_COEFF (FAMR_ID, FAMC_ID, FERMENT_CATEGORY_ID, COEFF) values (?, ?, ?, ?)"),
                    {row, col, cat, v});
        };
        // Not every combination of row, column and category has a coefficient. The values are all
        // different and exact in binary, so one put in the wrong place changes the compared texts.
        coeff(81, 91, 1, 0.75);
        coeff(81, 91, 3, 0.5);
        coeff(81, 92, 1, 1.25);
        coeff(82, 92, 2, 0.875);
    }

    // The second database's rows keep their ids but are other objects.
    void MakeLocalRowsOtherObjects()
    {
        TFbDatabase* db = Dst.get();
        // The function is evaluated for each row, so each one gets its own GUID. Dose-response
        // sets and matrices are not in the list and keep theirs.
        for (const char* t : {"MEA_DICT", "QLT_GROUPS", "QLT_DICT", "BEAST"})
            ExecSql(db, QStringLiteral("update %1 set GUID = uuid_to_char(gen_uuid())").arg(QLatin1String(t)));
        // A new GUID alone is not enough, because an incoming object can also be matched by name.
        // The prefix makes the names differ; a NULL name stays NULL.
        ExecSql(db, QStringLiteral("update MEA_DICT_LNG set MEASURE_NAME = 'L' || MEASURE_NAME"));
        ExecSql(db, QStringLiteral("update QLT_GROUPS_LNG set QLT_GROUP_NAME = 'L' || QLT_GROUP_NAME"));
        ExecSql(db, QStringLiteral("update QLT_DICT_LNG set QLT_NAME = 'L' || QLT_NAME, QLT_SHORT_NAME = 'L' || QLT_SHORT_NAME"));
        ExecSql(db, QStringLiteral("update BEAST_LNG set NAME = 'L' || NAME"));
    }

};

class DictExchangeTest : public DictExchangeFixture, public ::testing::WithParamInterface<int> {
protected:
    // The parameter is an index into Cases(), not the case itself.
    const TDictCase& Case() const { return Cases()[size_t(GetParam())]; }

    // Exports all ids the case's query finds in the source, the fixture's additions included.
    void Export()
    {
        std::vector<int> ids;
        for (const QString& id : Strings(Src.get(), QString::fromLatin1(Case().IDs)))
            ids.push_back(id.toInt());
        // The qualified name is needed, since this Export without parameters hides the inherited
        // one.
        DictExchangeFixture::Export(Case().Root, ids);
    }

    // The same queries serve both sides, which is what makes the two lists comparable.
    QStringList Rows(TFbDatabase* db) const { return SortedRows(db, Case().Rows); }
};

// One package is read three times: into the second database, there again, and into its own source.
// The first time must add what is new without touching local rows, the other two must match
// everything and add nothing.
TEST_P(DictExchangeTest, RoundTripsIntoASecondDatabaseAndBackWithoutDuplicates)
{
    Export();
    const QStringList source = Rows(Src.get());
    ASSERT_FALSE(source.isEmpty());
    const QString sourceCounts = Counts(Src.get());
    // Must be read before the import; afterwards local and incoming rows could not be told apart.
    const QStringList local = Rows(Dst.get());

    Import(Dst.get());
    // The second database should hold its own rows and the source's. Rows equal on both sides are
    // one object and count once: A, B from the source and B, C from the target give A, B, C.
    QStringList expected = source + local;
    expected.removeDuplicates();
    expected.sort();
    EXPECT_ROWS(Rows(Dst.get()), expected) << Case().Name << ": every row arrives with its values, names and references";
    if (Case().Root == etQlt) {
        // One query checks two ids: nutrient 900 is found under its own id, and the unit it refers
        // to is still 500.
        EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select MEASURE_ID from QLT_DICT where QLT_ID = 900")).toInt(), 500)
            << "a free source id is kept";
        EXPECT_FALSE(ScalarSql(Dst.get(), QStringLiteral("select RACION_MEASURE_ID from QLT_DICT where QLT_ID = 900")).isValid())
            << "an empty unit stays empty";
        // Id 1 belongs to a local group here, and it must still be a top group after a source
        // group with the same id has come in.
        EXPECT_FALSE(ScalarSql(Dst.get(), QStringLiteral("select PARENT from QLT_GROUPS where QLT_GROUP_ID = 1")).isValid());
    }
    if (Case().Root == etPhytaseTensor) {
        // Strictly below zero also fails when the set did not arrive, because an absent row reads
        // as 0.
        EXPECT_LT(ScalarSql(Dst.get(), QStringLiteral("select max(FTL_ID) from FTU_TENSOR_LIST where FTL_NAME = 'Фитаза 500 FTU'")).toInt(), 0)
            << "a set added as new gets a new negative id";
    }
    if (Case().Root == etAddMatrix) {
        EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from FERMENT_ADD_MX_COLUMNS where FAMC_ID in (91, 92)")).toInt(), 0)
            << "the document's column ids never reach the database";
        // The count is compared with the source's, so it holds for demo matrices as well as for
        // the one added by the fixture.
        EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from FERMENT_ADD_MX_COL_QLT_GRP where QLT_ID is null")).toInt(),
                  ScalarSql(Src.get(), QStringLiteral("select count(*) from FERMENT_ADD_MX_COL_QLT_GRP where QLT_ID is null")).toInt())
            << "a group entry keeps an empty nutrient";
    }
    if (Case().Root == etBst) {
        EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select octet_length(ECONOMIC_TPL) from BEAST where BST_ID = 500")).toInt(), 2048);
    }

    // Counts would reveal a duplicate even where the compared texts of two rows are the same.
    const QString once = Counts(Dst.get());
    Import(Dst.get());
    EXPECT_EQ(Counts(Dst.get()), once) << "the second import matches everything";
    EXPECT_ROWS(Rows(Dst.get()), expected);

    // The source still has the objects the package was made from, so their GUIDs match and neither
    // counts nor values may change.
    Import(Src.get());
    EXPECT_EQ(Counts(Src.get()), sourceCounts) << "read back into its own database, everything is matched";
    EXPECT_ROWS(Rows(Src.get()), source);
}

// Gives the ids as texts in document order, so a test can check the order as well as the content.
// Siblings with another name are skipped, and a list without such items gives an empty result.
std::vector<QString> Ids(pugi::xml_node list, const char* item)
{
    std::vector<QString> ids;
    for (pugi::xml_node n = list.child(item); n; n = n.next_sibling(item))
        ids.push_back(QString::fromUtf8(n.child("Header").attribute("ID").value()));
    return ids;
}

TEST_F(DictExchangeFixture, ANutrientBringsItsGroupsRootFirstAndItsUnitsOnce)
{
    // Only the nutrient is asked for; its groups and unit must be brought by the export itself.
    Export(etQlt, {900});
    // A reader going from top to bottom has met a group's parent before the group, so the order 1,
    // 500, 501 is part of what is checked.
    EXPECT_EQ(Ids(Entry("Qlt.xml").child("QltGroups"), "QltGroup"), (std::vector<QString>{"1", "500", "501"}));
    const pugi::xml_node qlt = Entry("Qlt.xml").child("QltList").child("Qlt");
    EXPECT_STREQ(qlt.child("MeasureIDs").attribute("MixedFeed").value(), "500");
    EXPECT_STREQ(qlt.child("MeasureIDs").attribute("Racion").value(), "0") << "an empty unit travels as none";
    EXPECT_EQ(Ids(Entry("MeasureUnits.xml").child("MeasureUnits"), "Unit"), (std::vector<QString>{"500"}))
        << "no unit 0 is carried";
    // A node that is not there converts to false, so this says that the document has no
    // conversions at all.
    EXPECT_FALSE(Entry("MeasureUnits.xml").child("Conversions"));
}

TEST_F(DictExchangeFixture, AKindFollowsItsParentAndCarriesItsTemplateAsAnEntry)
{
    // Read before the export, because the parent's id was chosen from the demo data and is not
    // fixed.
    const int top = ScalarSql(Src.get(), QStringLiteral("select PARENT from BEAST where BST_ID = 500")).toInt();
    Export(etBst, {500});
    const pugi::xml_node beasts = Entry("Beasts.xml").child("Beasts");
    // Only kind 500 was asked for; its parent comes too, and ahead of it.
    EXPECT_EQ(Ids(beasts, "Beast"), (std::vector<QString>{QString::number(top), "500"}));
    EXPECT_STREQ(beasts.first_child().attribute("EconomicTemplateFile").value(), "");
    // The document carries just the name of the entry, made from the kind's id; the bytes travel
    // as an entry of their own, checked below.
    EXPECT_STREQ(beasts.last_child().attribute("EconomicTemplateFile").value(), "beast_economic_id_500.blob");
    // Starts at -1 so that an entry that is not in the package is told from an empty one.
    int size = -1;
    for (const TZipEntry& e : ReadZip(Package))
        if (e.Name == QLatin1String("beast_economic_id_500.blob"))
            size = int(e.Bytes.size());
    EXPECT_EQ(size, 2048);
}

TEST_F(DictExchangeFixture, AnIgnoredGroupLeavesItsNewNutrientsWithoutGroup)
{
    Export(etQlt, {900});
    // The action is changed on the loaded importer, before the rows are written.
    Import(Dst.get(), [](TImporter& imp) {
        TImportingObjectHolder* group = imp.GetImportingObjectsList(iotQltGroup).GetByID(501);
        // A failed assertion leaves only this lambda, not the test around it.
        ASSERT_TRUE(group);
        group->SetAction(oaIgnore);
    });
    // The nutrient is still written, with its reference to the ignored group left empty instead of
    // pointing at a local group.
    EXPECT_FALSE(ScalarSql(Dst.get(), QStringLiteral("select QLT_GROUP_ID from QLT_DICT where QLT_ID = 900")).isValid());
    // Group 500 was not ignored, but only 501 led to it, so it is not written either.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from QLT_GROUPS where QLT_GROUP_ID in (500, 501)")).toInt(), 0)
        << "a group no written object uses is not written";
}

TEST_F(DictExchangeFixture, AReferenceThePackageDoesNotCarryIsRefused)
{
    Export(etQlt, {900});
    std::vector<TZipEntry> entries = ReadZip(Package);
    // The bytes are changed in place: the nutrient now names unit 777 while the package still
    // carries only the unit it was exported with.
    for (TZipEntry& e : entries)
        if (e.Name == QLatin1String("Qlt.xml"))
            e.Bytes.replace("MixedFeed=\"500\"", "MixedFeed=\"777\"");
    WriteZip(Package, entries);
    TImporter imp(ContextOn(Dst.get()), ImporterCatalogue());
    try {
        // The refusal is expected from the load itself, so no decision or write follows.
        imp.LoadFile(Package, etPktHeader);
        // Reached only if the load accepts the package. FAIL returns from the test and throws
        // nothing, so the handler below does not see it.
        FAIL() << "loaded";
    } catch (const EPackageRefused& e) {
        // The nutrient that names the unit is named, and what it names.
        const QString name = ScalarSql(Src.get(), QStringLiteral("select QLT_SHORT_NAME from QLT_DICT_LNG where QLT_ID = 900 and LANG_ID = 1")).toString();
        // The message calls the nutrient by its short name, which is why the short name is what is
        // read from the source.
        EXPECT_EQ(e.Message(), QStringLiteral("Пакет обмена неполон: объект \"%1\" (Показатели питательности) ссылается на объект вида "
                                              "\"Единицы измерения\" с ID=777, которого в пакете нет.")
                                   .arg(name));
    }
}

TEST_F(DictExchangeFixture, AUnitWhoseNameIsLongerThanItsColumnIsRefusedByNameAndNothingIsWritten)
{
    Export(etMeasureUnit, {500});
    // Eighty characters, 160 bytes in UTF-8; the column's limit is counted in characters.
    const QString longName = QString(80, QChar(0x0436)); // "жжж…", beyond the 64 characters of a unit's name
    std::vector<TZipEntry> entries = ReadZip(Package);
    // The name is exchanged in the raw bytes, so unit 500 keeps its GUID and differs from the
    // exported one in its name alone.
    for (TZipEntry& e : entries)
        if (e.Name == QLatin1String("MeasureUnits.xml"))
            e.Bytes.replace("мг/гол.", longName.toUtf8());
    WriteZip(Package, entries);
    const QString before = ScalarSql(Dst.get(), QStringLiteral("select count(*) from MEA_DICT")).toString();
    TImporter imp(ContextOn(Dst.get()), ImporterCatalogue());
    // The load accepts the long name; the length is met only when the row is written.
    imp.LoadFile(Package, etPktHeader);
    // The unit is unknown to the second database and needs the decision to be added, or the write
    // would not get to its name.
    imp.AddUndecidedAsNew();
    try {
        imp.MakeImport();
        FAIL() << "written";
    } catch (const EImportObjectRefused& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Объект \"%1\" (Единицы измерения) не может быть импортирован: один из его текстов длиннее, "
                                              "чем допускает база данных.")
                                   .arg(longName));
    }
    // The failed write must leave no unit behind, not even one whose name was refused after its
    // own row went in.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from MEA_DICT")).toString(), before);
}

// The per-language rows of the objects the source gave names in three
// languages, as GUID|language|names.
QStringList LanguageRows(TFbDatabase* db, const QStringList& guids)
{
    // One query for each kind of object with names per language; each begins with the GUID,
    // because ids may differ between the databases.
    const char* const sql[] = {
        "select upper(m.GUID) || '|' || l.LANG_ID || '|' || l.MEASURE_NAME from MEA_DICT m join MEA_DICT_LNG l on l.MEASURE_ID = m.MEASURE_ID",
        "select upper(q.GUID) || '|' || l.LANG_ID || '|' || l.QLT_NAME || '|' || coalesce(l.QLT_SHORT_NAME, '') from QLT_DICT q "
        "join QLT_DICT_LNG l on l.QLT_ID = q.QLT_ID",
        "select upper(g.GUID) || '|' || l.LANG_ID || '|' || l.QLT_GROUP_NAME from QLT_GROUPS g join QLT_GROUPS_LNG l on l.QLT_GROUP_ID = g.QLT_GROUP_ID",
        "select upper(b.GUID) || '|' || l.LANG_ID || '|' || l.NAME from BEAST b join BEAST_LNG l on l.BST_ID = b.BST_ID",
        "select upper(m.GUID) || '|' || l.LANG_ID || '|' || l.FERMENT_ADD_MX_NAME from FERMENT_ADD_MXS m "
        "join FERMENT_ADD_MXS_LNG l on l.FERMENT_ADD_MX_ID = m.FERMENT_ADD_MX_ID",
    };
    QStringList rows;
    for (const char* q : sql)
        for (const QString& r : Strings(db, QString::fromLatin1(q)))
            if (guids.contains(r.section(QLatin1Char('|'), 0, 0)))
                rows << r;
    // The queries set no order, so the rows are sorted to make the two databases comparable.
    rows.sort();
    return rows;
}

TEST_F(DictExchangeFixture, NamesInEveryLanguageTravelAndAreWrittenBackAll)
{
    // The source's own objects get English and German names beside the Russian.
    TFbDatabase* db = Src.get();
    // The rows already have their Russian names from the fixture. Where Columns holds two names,
    // two values are inserted.
    const struct {
        const char* Table;
        const char* Key;
        int ID;
        const char* Columns;
    } named[] = {
        {"MEA_DICT_LNG", "MEASURE_ID", 500, "MEASURE_NAME"},       {"QLT_GROUPS_LNG", "QLT_GROUP_ID", 500, "QLT_GROUP_NAME"},
        {"QLT_GROUPS_LNG", "QLT_GROUP_ID", 501, "QLT_GROUP_NAME"}, {"QLT_DICT_LNG", "QLT_ID", 900, "QLT_NAME, QLT_SHORT_NAME"},
        {"BEAST_LNG", "BST_ID", 500, "NAME"},                      {"FERMENT_ADD_MXS_LNG", "FERMENT_ADD_MX_ID", 9, "FERMENT_ADD_MX_NAME"},
    };
    for (const auto& n : named)
        for (const auto& [lang, suffix] : {std::pair{2, "en"}, std::pair{3, "de"}}) {
            const QString columns = QLatin1String(n.Columns);
            // A comma in Columns means a full and a short name. For nutrient 900 in English the
            // values become 'name 900 en' and 'sh 900 en'.
            const QString values = columns.contains(QLatin1Char(',')) ? QStringLiteral("'name %1 %2', 'sh %1 %2'") : QStringLiteral("'name %1 %2'");
            // The id and suffix are filled into the values first, and the finished text then takes
            // the place of the last marker.
            ExecSql(db, QStringLiteral("insert into %1 (%2, LANG_ID, %3) values (?, ?, %4)")
                            .arg(QLatin1String(n.Table), QLatin1String(n.Key), columns, values.arg(n.ID).arg(QLatin1String(suffix))),
                    {n.ID, lang});
        }
    QStringList guids;
    for (const char* sql : {"select upper(GUID) from MEA_DICT where MEASURE_ID = 500", "select upper(GUID) from QLT_GROUPS where QLT_GROUP_ID in (500, 501)",
                            "select upper(GUID) from QLT_DICT where QLT_ID = 900", "select upper(GUID) from BEAST where BST_ID = 500",
                            "select upper(GUID) from FERMENT_ADD_MXS where FERMENT_ADD_MX_ID = 9"})
        guids << Strings(db, QString::fromLatin1(sql));
    // Six objects with three languages each make the 18 rows expected below, so a name that was
    // not inserted stops the test here.
    ASSERT_EQ(guids.size(), 6);
    const QStringList source = LanguageRows(db, guids);
    ASSERT_EQ(source.size(), 18);

    // The unit and the groups are not exported on their own; they come with nutrient 900. The
    // matrix is last because the checks below read its document from the package exported last.
    for (const auto& [root, id] : {std::pair{etQlt, 900}, std::pair{etBst, 500}, std::pair{etAddMatrix, 9}}) {
        Export(root, {id});
        Import(Dst.get());
    }
    // The rows hold the names of all three languages, so a language lost or mixed up on the way
    // shows as a difference.
    EXPECT_ROWS(LanguageRows(Dst.get(), guids), source);
    // The data language's name comes first: the reader's name and its match.
    const pugi::xml_node names = Entry("AddMatrix.xml").child("AdditivityMatrixList").first_child().child("Header").child("Names");
    ASSERT_TRUE(names);
    EXPECT_STREQ(names.first_child().attribute("Lng").value(), "RU");
    // Being first must not cost the others their place: all three names are in the document.
    EXPECT_EQ(std::distance(names.children("Name").begin(), names.children("Name").end()), 3);
}

TEST_F(DictExchangeFixture, ANegativeSourceIDTakesANewIDAndAnAbsentDataLanguageNameStandsInFromAnother)
{
    // A unit made in the program (a negative id) with an English name only.
    ExecSql(Src.get(), QStringLiteral("insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (-4, 1, 2, ?)"),
            {GUIDToStrNoBraces(NewGUID())});
    ExecSql(Src.get(), QStringLiteral("insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME) values (-4, 2, 'mg/head')"));
    ExecSql(Dst.get(), QStringLiteral("insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (-4, 1, 2, ?)"),
            {GUIDToStrNoBraces(NewGUID())});
    // Both databases now have a unit -4, but with different GUIDs, so the incoming one is another
    // object and cannot keep its id.
    Export(etMeasureUnit, {-4});
    Import(Dst.get());
    const QString guid = ScalarSql(Src.get(), QStringLiteral("select upper(GUID) from MEA_DICT where MEASURE_ID = -4")).toString();
    // Looked up by GUID, the one thing known to survive the change of id.
    const int id = ScalarSql(Dst.get(), QStringLiteral("select MEASURE_ID from MEA_DICT where upper(GUID) = ?"), {guid}).toInt();
    EXPECT_NE(id, -4) << "the id is taken in the target";
    // A unit that was not found reads as 0, so this also proves that it arrived.
    EXPECT_NE(id, 0);
    // Its name in the reader's data language is the English one, kept under both.
    EXPECT_EQ(Strings(Dst.get(), QStringLiteral("select LANG_ID || '|' || MEASURE_NAME from MEA_DICT_LNG where MEASURE_ID = %1 order by 1").arg(id)),
              (QStringList{QStringLiteral("1|mg/head"), QStringLiteral("2|mg/head")}));
}

TEST_F(DictExchangeFixture, ConversionsFromAnotherWriterAreReadPastAndAddNothing)
{
    Export(etMeasureUnit, {500});
    std::vector<TZipEntry> entries = ReadZip(Package);
    bool edited = false;
    for (TZipEntry& e : entries)
        if (e.Name == QLatin1String("MeasureUnits.xml")) {
            // The addition goes just before the closing tag of the root, which keeps the document
            // well formed.
            const int at = e.Bytes.lastIndexOf("</MeasureDict>");
            // The search gives -1 when the tag is not there, and inserting at that place would
            // make no sense.
            ASSERT_GT(at, 0);
            e.Bytes.insert(at, "<Conversions><SameType><Coeff ID_From=\"500\" ID_To=\"4\" Coeff=\"0.001\"/></SameType>"
                               "<DiffType><Coeff ID_From=\"500\" ID_To=\"2\" Coeff=\"7\"/></DiffType></Conversions>");
            edited = true;
        }
    // Without the edit the import would succeed for a package that has no conversions, and the
    // test would show nothing.
    ASSERT_TRUE(edited);
    WriteZip(Package, entries);
    const QString before = Counts(Dst.get());
    Import(Dst.get());
    const QString guid = ScalarSql(Src.get(), QStringLiteral("select upper(GUID) from MEA_DICT where MEASURE_ID = 500")).toString();
    // The unit itself must come in once, in spite of the part that is read past.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from MEA_DICT where upper(GUID) = ?"), {guid}).toInt(), 1);
    // The unit and its name, nothing of the conversions.
    EXPECT_EQ(ScalarSql(Dst.get(), QStringLiteral("select count(*) from MEA_DICT")).toInt(),
              ScalarSql(Src.get(), QStringLiteral("select count(*) from MEA_DICT")).toInt());
    // The counts do change, by the unit and its name; the checks above limit what the change may
    // be.
    EXPECT_NE(Counts(Dst.get()), before);
}

TEST_F(DictExchangeFixture, ANutrientAMatrixNamesIsMatchedByItsShortNameWhenGuidAndNameDiffer)
{
    // The matrix took the three highest nutrient ids, so this must hold for the package below to
    // carry nutrient 900.
    ASSERT_EQ(ScalarSql(Src.get(), QStringLiteral("select max(QLT_ID) from QLT_DICT")).toInt(), 900) << "a column of matrix 9 holds it";
    // The target has its own nutrient with the incoming one's short name.
    ExecSql(Dst.get(), QStringLiteral("insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, GUID) values (901, 1, 1, 1, ?)"),
            {GUIDToStrNoBraces(NewGUID())});
    // The full name differs from the incoming one and the GUID is new, so the short name is all
    // the two nutrients share.
    ExecSql(Dst.get(), QStringLiteral("insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME) values (901, 1, 'Фитаза местная', 'Фит.н')"));
    // Nutrient 900 comes as something the matrix refers to, not as an object asked for.
    Export(etAddMatrix, {9});
    TImporter imp(ContextOn(Dst.get()), ImporterCatalogue());
    // The match is made by the load, so the holder can be looked at straight away; nothing is
    // written in this test.
    imp.LoadFile(Package, etPktHeader);
    TImportingObjectList& nutrients = imp.GetImportingObjectsList(iotQlt);
    // The holder is found by the id in the package; DstID below is the id in the second database.
    TImportingObjectHolder* holder = nutrients.GetByID(900);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->DstID(), 901);
    // The holder is to use the local nutrient instead of adding another beside it.
    EXPECT_EQ(holder->Action(), oaMapOnExisting);
}

// The names follow the order of Cases() and are picked by index, so a new case needs its name here
// at the same place.
std::string CaseName(const ::testing::TestParamInfo<int>& info)
{
    static const char* const names[] = {"Units", "Nutrients", "AnimalKinds", "DoseResponseSets", "AdditivityMatrices"};
    return names[info.param];
}

// The range leaves out its end: five cases give the parameters 0 to 4.
INSTANTIATE_TEST_SUITE_P(Dictionaries, DictExchangeTest, ::testing::Range(0, int(Cases().size())), CaseName);

} // namespace
