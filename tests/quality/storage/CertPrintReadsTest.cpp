// What a certificate prints of demo batches, read from a copy of the
// distribution database: a broiler compound feed and a premix, each with a
// first analysis filled from its recipe, through the tables and variables
// the templates are given.
#include "quality/certificates/CertReport.h"
#include "quality/storage/CertPrintReads.h"
#include "quality/storage/QltAnalysesStore.h"
#include "tests/quality/storage/QualityDbFixture.h"
#include "tests/support/DemoRcpContext.h"

#include <QDate>
#include <QString>
#include <gtest/gtest.h>

namespace {

// Each test adds one batch inside its own transaction, fills it from the recipe, and follows it
// through the whole print chain: the source is read, the tables are built from the source and a
// print mode, and the variables are built from the source, tables and mode. The read gets the same
// transaction as the store, so it sees the batch although the test never commits it. SetUp opens
// the database copy before the context loads from it, and TearDown unloads the context while that
// database is still open.
class CertPrintReadsTest : public QualityDbTest {
protected:
    void SetUp() override
    {
        QualityDbTest::SetUp();
        Context.Load(Db.get());
    }
    void TearDown() override { Context.Unload(); }

    // A name that is not in the list gives an empty string, the same as a variable whose value is
    // empty. If a name occurs twice, the later value wins.
    QString Var(const std::vector<TCertVariable>& vars, const char* name)
    {
        QString value;
        for (const TCertVariable& v : vars)
            if (v.Name == QLatin1String(name))
                value = v.Value.toString();
        return value;
    }

    TDemoRcpContext Context;
};

TEST_F(CertPrintReadsTest, BroilerBatchPrintsItsRecipeNutrientsAndComposition)
{
    const int rcp = RecipeOf("BR_START");
    ASSERT_NE(rcp, 0);
    TQltEditTransaction tran(Db.get());
    TQltAnalysesStore store(Db.get(), tran.Get());
    const int batch = store.AddNewAnalysis(rcp, std::nullopt, QDate(2026, 5, 4));
    store.FillFromRcp(batch, rcp);
    const TCertPrintSource s = ReadCertPrintSource(Context, Db.get(), tran.Get(), rcp, batch, {});
    EXPECT_FALSE(s.IsPremix);
    EXPECT_TRUE(s.IsBird);
    EXPECT_TRUE(s.HasProduct);
    EXPECT_FALSE(s.StrNum.isEmpty());
    ASSERT_TRUE(CertHasNutrientRows(s));
    EXPECT_FALSE(s.Nutrients.empty());
    EXPECT_GT(s.Lines.size(), 3u);

    const TCertPrintMode mode = CertPrintModeOf(TCertPrintAction::QNew, false);
    const TCertTables t = BuildCertTables(s, mode);
    EXPECT_FALSE(t.Raw.empty());
    EXPECT_FALSE(t.GuarantedQlt.empty());
    // Neighbours are compared in pairs from index 1, so the raws must run from the largest share
    // down; equal shares are allowed.
    for (size_t i = 1; i < t.Raw.size(); ++i)
        EXPECT_GE(t.Raw[i - 1].Pct, t.Raw[i].Pct);
    const auto vars = CertReportVariables(s, t, mode);
    const QString composition = Var(vars, "RcpComposition");
    EXPECT_TRUE(composition.endsWith(QLatin1Char('.'))) << composition.toStdString();
    // The composition must open with the raw of the largest share, which ties the printed text to
    // the order of the table.
    EXPECT_TRUE(composition.startsWith(t.Raw[0].RawName.trimmed())) << composition.toStdString();
    EXPECT_TRUE(Var(vars, "RcpDescr").startsWith(QStringLiteral("РЕЦЕПТ "))) << Var(vars, "RcpDescr").toStdString();
    // The description puts RcpNum straight after the sign, while RcpNumber below puts a space
    // there and uses StrNum.
    EXPECT_TRUE(Var(vars, "RcpDescr").endsWith(QStringLiteral("№") + s.RcpNum));
    EXPECT_EQ(Var(vars, "RcpNumber"), QStringLiteral("№ ") + s.StrNum);
    EXPECT_FALSE(Var(vars, "Protein").trimmed().isEmpty());
}

TEST_F(CertPrintReadsTest, PremixBatchPrintsItsFillerAndInclusionRate)
{
    const int rcp = RecipeOf("PMX_BR_AA");
    ASSERT_NE(rcp, 0);
    TQltEditTransaction tran(Db.get());
    TQltAnalysesStore store(Db.get(), tran.Get());
    const int batch = store.AddNewAnalysis(rcp, std::nullopt, QDate(2026, 5, 4));
    // A premix is filled by its own method, and the mode below is built with true, in step with
    // IsPremix.
    store.FillPremixFromRcp(batch, rcp);
    const TCertPrintSource s = ReadCertPrintSource(Context, Db.get(), tran.Get(), rcp, batch, {});
    EXPECT_TRUE(s.IsPremix);
    const TCertPrintMode mode = CertPrintModeOf(TCertPrintAction::Label, true);
    const TCertTables t = BuildCertTables(s, mode);
    EXPECT_FALSE(t.Filler.empty());
    const auto vars = CertReportVariables(s, t, mode);
    EXPECT_TRUE(Var(vars, "PremixInclusionRateStr").startsWith(QStringLiteral("Норма ввода: ")))
        << Var(vars, "PremixInclusionRateStr").toStdString();
    EXPECT_TRUE(Var(vars, "Filler").startsWith(QStringLiteral("Наполнитель: ")));
    EXPECT_TRUE(Var(vars, "RcpDescr").startsWith(QStringLiteral("ПРЕМИКС"))) << Var(vars, "RcpDescr").toStdString();
    EXPECT_EQ(Var(vars, "ContainsAdditives"), QString());
}

TEST_F(CertPrintReadsTest, ABatchOfAnotherRecipeIsRefused)
{
    const int rcp = RecipeOf("BR_START");
    TQltEditTransaction tran(Db.get());
    // The recipe is real but has no batch under this key, so the read must throw instead of
    // returning an empty source.
    EXPECT_THROW(ReadCertPrintSource(Context, Db.get(), tran.Get(), rcp, -12345, {}), ECertPrintRefused);
}

} // namespace
