// The coefficient tables of a quality system on a copy of the distribution
// database, edited as the grids edit them: own and inherited values, cells
// written straight to the database, push-up to the parent group and revert.
// System 6 ships lysine (20), methionine (22) and threonine (31) for
// poultry (2): digestibility 85/89/82 at the demonstration root, 80/88/78
// for grains; K1 of lysine 0.03 for grains.
#include "tests/formulas/FormulaDbFixture.h"

#include "formulas/FormulaServices.h"
#include "dictionaries/reference/Qlt.h"
#include "formulas/quality-systems/QltSysCoeffGrids.h"
#include "formulas/quality-systems/QltSysDM.h"
#include "platform/dataset/MemTable.h"

namespace {

using namespace DemoRaw;

// The tests request the grids' in-memory tables, edit them by locate, edit and post, and then
// check both sides: SQL counts show what reached the database, table cells and the coefficient
// objects of DM show what is displayed. Every request names a system, a raw material and a group,
// with 0 for whichever of the last two is not meant. A table reference stays in use across
// refills, so a later request changes what an earlier reference shows. Values come from the
// nearest level that has a row, and push-up and revert move or delete own rows and leave the open
// table up to date.
constexpr int System = 6, Lys = 20, Met = 22, Thr = 31, Poultry = 2;
constexpr int DemoRoot = 2000, Grains = DemoRaw::GrainsGroup, RawRoot = 1;

class QltSysGrids : public FormulaDbTest {
protected:
    void SetUp() override
    {
        // The base set-up goes first because DM is obtained from the fixture's Context. A failed
        // assertion on DM here keeps the test body from running, so the tests use DM without
        // checking it.
        FormulaDbTest::SetUp();
        DM = AppQltSystems(Context);
        ASSERT_TRUE(DM);
    }
    // The nutrients of the table's rows, in order.
    static std::vector<int> Rows(TMemTableEh& t)
    {
        std::vector<int> ids;
        // The walk moves the table's own cursor and leaves it at the end, so a test that depends
        // on the current row has to locate it after calling this.
        for (t.First(); !t.Eof(); t.Next())
            ids.push_back(t.FieldByName(QStringLiteral("QLT_ID")).AsInteger());
        return ids;
    }
    static QVariant Cell(TMemTableEh& t, int qltID, const QString& field)
    {
        return t.Lookup(QStringLiteral("QLT_ID"), qltID, field);
    }
    // Types a value into a cell as the grid does.
    static void Type(TMemTableEh& t, int qltID, const QString& field, const QVariant& value)
    {
        // A failed ASSERT returns from this helper only; the calling test carries on and its later
        // checks report the missing value. The helper returns void because ASSERT macros need
        // that.
        ASSERT_TRUE(t.Locate(QStringLiteral("QLT_ID"), qltID));
        t.Edit();
        t.FieldByName(field).SetValue(value);
        // Post is the last step the helper takes: the tests query the database straight
        // afterwards, so the row must already be written by the time it returns.
        t.Post();
    }
    int OwnDigest(int rawOrGroup, bool group, int qltID)
    {
        // The flag chooses which owner column is matched. The system is fixed at 6 in the SQL, so
        // System has to stay 6 as well, and no animal kind is named, so rows for all kinds are
        // counted.
        return Count(group ? QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where RAW_GROUP_ID = ? and QLT_ID = ? and QLT_SYS_ID = 6")
                           : QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where RAW_ID = ? and QLT_ID = ? and QLT_SYS_ID = 6"),
                     {rawOrGroup, qltID});
    }
    TQltSysCoeffGrids& Grids() { return DM->Grids(); }
    TQltSysDM* DM = nullptr;
};

TEST_F(QltSysGrids, TheDigestibilityTableShowsInheritedValuesAndACellWritesAnOwnRow)
{
    TMemTableEh& t = Grids().DigestibilityDataSet(System, Maize, 0);
    EXPECT_EQ(Rows(t), (std::vector<int>{Lys, Met, Thr})) << "the system's nutrients in the dictionary's order";
    // The column name carries the animal kind's id: BST_ followed by 2 is poultry, and the same
    // number is expected in the field's Tag.
    TField* poultry = t.FindField(QStringLiteral("BST_2"));
    ASSERT_TRUE(poultry);
    EXPECT_EQ(poultry->Tag(), Poultry);
    EXPECT_FALSE(poultry->DisplayLabel().isEmpty());
    EXPECT_NE(poultry->DisplayLabel(), QStringLiteral("BST_2")) << "labelled with the animal kind's name";
    EXPECT_EQ(t.FieldByName(QStringLiteral("QLT_NAME")).DisplayLabel(), QStringLiteral("Показатель питательности"));
    for (const char* hidden : {"ID", "SYSTEM_ID", "QLT_ID", "RAW_ID", "GROUP_ID"})
        EXPECT_FALSE(t.FieldByName(QString::fromLatin1(hidden)).Visible()) << hidden;
    EXPECT_EQ(Cell(t, Lys, QStringLiteral("QLT_NAME")).toString(), QltDct()->GetByID(Lys)->QltName());
    // Maize has no row of its own, as the zero count below confirms, so the lookup climbs. It
    // stops at the grains group with 80 and does not go on to the 85 of the demonstration root.
    EXPECT_DOUBLE_EQ(Cell(t, Lys, QStringLiteral("BST_2")).toDouble(), 80) << "the grains group's value";
    EXPECT_DOUBLE_EQ(Cell(t, Met, QStringLiteral("BST_2")).toDouble(), 88);
    EXPECT_EQ(OwnDigest(Maize, false, Lys), 0);
    EXPECT_EQ(Grids().FillingCount(), 0);

    Type(t, Lys, QStringLiteral("BST_2"), 93.5);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where RAW_ID = ? and QLT_ID = ? and BST_ID = 2 and COEFF = 93.5 "
                                   "and RAW_GROUP_ID is null"),
                    {Maize, Lys}),
              1);
    EXPECT_FALSE(DM->Digestibility(System, Poultry, Lys, Maize, 0)->IsInherited());
    Type(t, Lys, QStringLiteral("BST_2"), QVariant());
    // Emptying a cell does not bring the inherited 80 back: the own row stays with 0 and goes on
    // hiding the group's value. Returning to inheritance takes removal of the row.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where RAW_ID = ? and QLT_ID = ? and COEFF = 0"), {Maize, Lys}), 1)
        << "an emptied cell writes 0";

    // This refills the table that t refers to, so from here on t shows the group's rows too.
    TMemTableEh& group = Grids().DigestibilityDataSet(System, 0, Grains);
    EXPECT_DOUBLE_EQ(Cell(group, Lys, QStringLiteral("BST_2")).toDouble(), 80) << "the group's own value";
    EXPECT_EQ(Cell(group, Lys, QStringLiteral("GROUP_ID")).toInt(), Grains);
    EXPECT_TRUE(Cell(group, Lys, QStringLiteral("RAW_ID")).isNull());
}

TEST_F(QltSysGrids, ChangingOnlyK2OfAnInheritedRowStoresBothValues)
{
    TMemTableEh& t = Grids().RegressionDataSet(System, Maize, 0);
    EXPECT_EQ(Rows(t), (std::vector<int>{Lys, Met, Thr}));
    EXPECT_DOUBLE_EQ(Cell(t, Lys, QStringLiteral("COEFF")).toDouble(), 0.03);
    // An ID of 0 marks a row that has no database record at this level; once a value is written
    // the ID becomes positive, as checked at the end.
    EXPECT_EQ(Cell(t, Lys, QStringLiteral("ID")).toInt(), 0) << "inherited";
    EXPECT_EQ(t.FieldByName(QStringLiteral("COEFF")).DisplayLabel(), QStringLiteral("К1"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("COEFF2")).DisplayLabel(), QStringLiteral("К2"));
    // Only K2 is typed, yet the new row must also carry the inherited K1 of 0.03. Otherwise the
    // own row would hide the group's row and K1 would be lost for maize.
    Type(t, Lys, QStringLiteral("COEFF2"), 0.7);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from REGRESSION_COEFFS where RAW_ID = ? and QLT_ID = ? and COEFF = 0.03 and COEFF2 = 0.7"),
                    {Maize, Lys}),
              1);
    TMemTableEh& again = Grids().RegressionDataSet(System, Maize, 0);
    EXPECT_GT(Cell(again, Lys, QStringLiteral("ID")).toInt(), 0) << "now an own row";
    EXPECT_DOUBLE_EQ(Cell(again, Lys, QStringLiteral("COEFF2")).toDouble(), 0.7);
}

TEST_F(QltSysGrids, PushingUpMovesTheOwnValuesToTheGroupAndTheItemInheritsThem)
{
    TMemTableEh& digest = Grids().DigestibilityDataSet(System, Maize, 0);
    Type(digest, Met, QStringLiteral("BST_2"), 95);
    // The two kinds of coefficient have separate tables, so the digest reference remains usable
    // while this one is open.
    TMemTableEh& regression = Grids().RegressionDataSet(System, Maize, 0);
    Type(regression, Thr, QStringLiteral("COEFF"), 0.05);

    // The methionine value 95 typed for maize replaces the 88 of the grains group: the row filed
    // under RAW_ID disappears and one filed under RAW_GROUP_ID holds it.
    EXPECT_TRUE(Grids().PushDigestibilityUp(System, Maize, 0));
    EXPECT_EQ(OwnDigest(Maize, false, Met), 0) << "the raw material's row is gone";
    EXPECT_EQ(Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS where RAW_GROUP_ID = ? and QLT_ID = ? and COEFF = 95"), {Grains, Met}), 1);
    // The table is read without being requested again, so the push itself has to refresh it.
    EXPECT_DOUBLE_EQ(Cell(digest, Met, QStringLiteral("BST_2")).toDouble(), 95) << "the same value, now inherited";
    EXPECT_TRUE(DM->Digestibility(System, Poultry, Met, Maize, 0)->IsInherited());
    EXPECT_DOUBLE_EQ(DM->Digestibility(System, Poultry, Met, Wheat, 0)->Coeff(), 95) << "and every raw material of the group with it";
    EXPECT_DOUBLE_EQ(Cell(digest, Lys, QStringLiteral("BST_2")).toDouble(), 80) << "inherited values are not moved";

    EXPECT_TRUE(Grids().PushRegressionUp(System, Maize, 0));
    // No nutrient is named, so maize must be left without any regression row; threonine was the
    // only one typed.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from REGRESSION_COEFFS where RAW_ID = ?"), {Maize}), 0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from REGRESSION_COEFFS where RAW_GROUP_ID = ? and QLT_ID = ? and COEFF = 0.05"), {Grains, Thr}), 1);
    EXPECT_DOUBLE_EQ(Cell(regression, Thr, QStringLiteral("COEFF")).toDouble(), 0.05);
    EXPECT_EQ(Cell(regression, Thr, QStringLiteral("ID")).toInt(), 0);
}

TEST_F(QltSysGrids, RevertingDropsTheOwnValuesAndShowsTheParentsAgain)
{
    TMemTableEh& t = Grids().DigestibilityDataSet(System, 0, Grains);
    EXPECT_TRUE(Grids().RevertDigestibilityToParent(System, 0, Grains));
    // Counts cannot be negative, so a sum of 0 proves that all three nutrients lost their row at
    // the group.
    EXPECT_EQ(OwnDigest(Grains, true, Lys) + OwnDigest(Grains, true, Met) + OwnDigest(Grains, true, Thr), 0);
    EXPECT_EQ(OwnDigest(DemoRoot, true, Lys), 1) << "the parent keeps its own";
    // With its own rows gone the group climbs one level: lysine goes from 80 to 85 and threonine
    // from 78 to 82, again without a new request for the table.
    EXPECT_DOUBLE_EQ(Cell(t, Lys, QStringLiteral("BST_2")).toDouble(), 85) << "the demonstration root's value";
    EXPECT_DOUBLE_EQ(Cell(t, Thr, QStringLiteral("BST_2")).toDouble(), 82);

    TMemTableEh& r = Grids().RegressionDataSet(System, 0, Grains);
    EXPECT_TRUE(Grids().RevertRegressionToParent(System, 0, Grains));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from REGRESSION_COEFFS where RAW_GROUP_ID = ?"), {Grains}), 0);
    EXPECT_DOUBLE_EQ(Cell(r, Lys, QStringLiteral("COEFF")).toDouble(), 0) << "no level above has a regression row";
}

TEST_F(QltSysGrids, AnItemWithoutAParentGroupIsRefused)
{
    // The row totals are taken before the refused calls and compared afterwards, which shows that
    // a refusal writes and deletes nothing.
    const int digestRows = Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS"));
    const int regressionRows = Count(QStringLiteral("select count(*) from REGRESSION_COEFFS"));
    EXPECT_FALSE(Grids().PushDigestibilityUp(System, 0, RawRoot)) << "a group at the root";
    EXPECT_FALSE(Grids().PushRegressionUp(System, 0, RawRoot));
    EXPECT_FALSE(Grids().RevertDigestibilityToParent(System, 999999, 0)) << "a raw material outside the dictionary";
    EXPECT_FALSE(Grids().RevertRegressionToParent(System, 999999, 0));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from QLT_DIGEST_COEFFS")), digestRows);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from REGRESSION_COEFFS")), regressionRows);
}

TEST_F(QltSysGrids, RefillingKeepsTheCurrentNutrientAndAnUnknownSystemGivesAnEmptyTable)
{
    TMemTableEh& t = Grids().DigestibilityDataSet(System, Maize, 0);
    // The cursor is put on the last of the three rows, so a refill that simply went back to the
    // first row would be noticed.
    ASSERT_TRUE(t.Locate(QStringLiteral("QLT_ID"), Thr));
    Grids().DigestibilityDataSet(System, Wheat, 0);
    EXPECT_EQ(t.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), Thr);
    TMemTableEh& r = Grids().RegressionDataSet(System, Maize, 0);
    ASSERT_TRUE(r.Locate(QStringLiteral("QLT_ID"), Met));
    Grids().RegressionDataSet(System, 0, Grains);
    EXPECT_EQ(r.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), Met);

    Grids().DigestibilityDataSet(424242, Maize, 0);
    EXPECT_TRUE(t.IsEmpty());
    // An unknown system loses its animal columns as well as its rows. The six left match the five
    // hidden fields and QLT_NAME checked in the first test; BST_2 is gone.
    EXPECT_EQ(t.FieldCount(), 6) << "only the fixed fields";
    EXPECT_TRUE(Grids().RegressionDataSet(424242, Maize, 0).IsEmpty());
    EXPECT_EQ(Grids().FillingCount(), 0);
}

} // namespace
