// The batch analyses on a copy of the distribution database: the demo
// laboratory's year, a new analysis filled from the recipe, a copy, edits
// and their refusals, the safety-control templates, two workstations
// adding at once, and a recipe removed with its analyses.
#include "core/database/QueryHelpers.h"
#include "platform/base/Exceptions.h"
#include "quality/storage/QltAnalysesStore.h"
#include "tests/quality/storage/QualityDbFixture.h"
#include "tests/support/TestDb.h"

#include <QDate>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

using QltAnalysesStoreTest = QualityDbTest;

// The store works on a transaction handed to it by the caller, and these tests take it through the
// life of an analysis: add, fill, edit, copy, commit and read again. Filling and editing need the
// key that adding returns, and refused input must leave the stored analysis unchanged. Direct
// queries check the store against the tables it writes, and they need the store's own transaction
// wherever its work is not yet committed. The first and last tests look at the database alone: the
// demo data that the others build on, and what goes when a recipe is deleted.
TEST_F(QltAnalysesStoreTest, DemoRecipesHaveAYearOfAnalysesSomeOutsideTheirLimits)
{
    for (const char* key : {"BR_START", "DAIRY_CONC", "DAIRY_RATION"}) {
        SCOPED_TRACE(key);
        const int rcp = RecipeOf(key);
        ASSERT_NE(rcp, 0);
        EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCP_ANALYSES where RCP_ID = ?"), {rcp}).toInt(), 24);
        // Twenty-four analyses set 15 days apart span 23 times 15, or 345 days, so 330 leaves a
        // little room.
        EXPECT_GE(Scalar(QStringLiteral("select datediff(day, min(MAKE_DATE), max(MAKE_DATE)) from RCP_ANALYSES "
                                        "where RCP_ID = ?"),
                         {rcp})
                      .toInt(),
                  330);
        const int rows = Scalar(QStringLiteral("select count(*) from RCP_ANALYSES_QLT q join RCP_ANALYSES a on "
                                               "a.PKGEN_ID = q.PKGEN_ID where a.RCP_ID = ?"),
                                {rcp})
                             .toInt();
        // More rows than the 24 analyses means that at least some analyses hold several nutrients.
        EXPECT_GT(rows, 24);
        // A QLT_MAX of 0 is taken as no upper limit; without that condition every positive value
        // of such a nutrient would count as outside. Values below a minimum are not counted here.
        const int outside = Scalar(QStringLiteral("select count(*) from RCP_ANALYSES_QLT q join RCP_ANALYSES a on "
                                                  "a.PKGEN_ID = q.PKGEN_ID where a.RCP_ID = ? and q.QLT_MAX > 0 "
                                                  "and q.QLT_VAL > q.QLT_MAX"),
                                   {rcp})
                                .toInt();
        EXPECT_GT(outside, 0);
        // Some values must break their limit but fewer than half, so that the demo shows
        // exceptions and not a rule.
        EXPECT_LT(outside, rows / 2);
    }
    // The generator stands above every key the demo took.
    EXPECT_GE(Scalar(QStringLiteral("select gen_id(RCP_ANALYSES_GEN, 0) from RDB$DATABASE")).toInt(),
              Scalar(QStringLiteral("select max(PKGEN_ID) from RCP_ANALYSES")).toInt());
}

TEST_F(QltAnalysesStoreTest, NewAnalysisIsFilledFromTheRecipeAndCopiesWithItsRows)
{
    const int rcp = RecipeOf("BR_GROW");
    ASSERT_NE(rcp, 0);
    // The highest number over all recipes, not just this one, because analysis numbers run on
    // through the whole table. It is read before anything is added.
    const int lastNumber = Scalar(QStringLiteral("select max(ANALYZE_ID) from RCP_ANALYSES")).toInt();
    auto tran = CreateReadCommittedTransaction(Db.get());
    TQltAnalysesStore store(Db.get(), tran.get());
    const QDate today(2026, 3, 14);
    // No client is passed, which must come back as an empty ClientID below.
    const int key = store.AddNewAnalysis(rcp, std::nullopt, today);
    // Adding creates only the head of the analysis; its nutrient rows come with FillFromRcp.
    EXPECT_TRUE(store.Rows(key, false).empty());
    store.FillFromRcp(key, rcp);
    std::optional<TQltAnalysis> a = store.Analysis(key);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->AnalyzeID, lastNumber + 1);
    // The day is passed without a time, so it is stored as midnight.
    EXPECT_EQ(a->MakeDate, QDateTime(today, QTime(0, 0)));
    EXPECT_EQ(a->WCycle, 1);
    EXPECT_FALSE(a->ClientID);
    EXPECT_NE(a->ProdTypeID, 0);

    const std::vector<TQltAnalysisRow> rows = store.Rows(key, false);
    // Only printable nutrients go into an analysis, and the recipe's rows that have a second
    // nutrient in QLT_ID_2 are left out.
    const int printable = Scalar(QStringLiteral("select count(*) from RCPCORRQ where RCP_ID = ? and QLT_ID_2 is null "
                                                "and PRINTABLE = 1"),
                                 {rcp})
                              .toInt();
    // Guards against an empty recipe, for which the comparison and the loop below would pass
    // without checking a row.
    ASSERT_GT(printable, 0);
    ASSERT_EQ(static_cast<int>(rows.size()), printable);
    for (const TQltAnalysisRow& r : rows) {
        // Looks up the recipe's own row for each nutrient: the calculated content must have become
        // the analysis value, and the minimum must have been taken over.
        IGCFIBQuery c = ExecFIBSQL(Db.get(),
                                   QStringLiteral("select QLT_IN_CALC, QLT_MIN, QLT_MAX from RCPCORRQ where RCP_ID = ? "
                                                  "and QLT_ID = ? and QLT_ID_2 is null"),
                                   {rcp, r.QltID}, tran.get());
        EXPECT_DOUBLE_EQ(r.Value, c->Fields(0).AsDouble()) << r.QltID;
        EXPECT_DOUBLE_EQ(r.Min, c->Fields(1).AsDouble());
    }
    // Adding a nutrient that is there already adds nothing.
    EXPECT_EQ(store.AddAnalysisQlts(key, rcp, {rows.front().QltID, rows.front().QltID}, true), 0);

    // Changed before copying, so that the copy can be told from a fresh fill: it must hold 1.25
    // and not the recipe's value.
    store.SetValue(key, rows.front().QltID, 1.25);
    const int copy = store.CopyAnalysis(key);
    EXPECT_NE(copy, key);
    // The new analysis took lastNumber + 1, so the copy gets a number of its own, the next one,
    // and does not repeat the number it was copied from.
    EXPECT_EQ(store.Analysis(copy)->AnalyzeID, lastNumber + 2);
    const std::vector<TQltAnalysisRow> copied = store.Rows(copy, false);
    ASSERT_EQ(copied.size(), rows.size());
    EXPECT_DOUBLE_EQ(copied.front().Value, 1.25);
    // The store does not commit by itself here; the second transaction below can see the analyses
    // only after this.
    tran->Commit();

    // Reopened: both analyses are the recipe's, after the demo ones if any.
    auto again = CreateReadCommittedTransaction(Db.get());
    TQltAnalysesStore reread(Db.get(), again.get());
    const std::vector<TQltAnalysis> list = reread.Analyses(rcp);
    // Exactly two, so this recipe came without demo analyses. They are listed in the order in
    // which they were added.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].PkgenID, key);
    EXPECT_EQ(list[1].PkgenID, copy);
}

TEST_F(QltAnalysesStoreTest, RefusedInputLeavesTheAnalysisAsItWas)
{
    const int rcp = RecipeOf("BR_START");
    auto tran = CreateReadCommittedTransaction(Db.get());
    TQltAnalysesStore store(Db.get(), tran.get());
    // A copy of the stored analysis: changing it has no effect on the database until
    // UpdateAnalysis is called.
    TQltAnalysis a = store.Analyses(rcp).front();
    const double weight = a.Qnt;
    const int qlt = store.Rows(a.PkgenID, false).front().QltID;
    const double value = store.Rows(a.PkgenID, false).front().Value;

    // Each case breaks one field of a valid analysis, so a refusal can only come from that field.
    struct Case {
        const char* What;
        std::function<void(TQltAnalysis&)> Change;
    };
    const Case cases[] = {
        {"negative weight", [](TQltAnalysis& x) { x.Qnt = -1; }},
        {"negative bag", [](TQltAnalysis& x) { x.PackUnitWeight = -25; }},
        {"weight not finite", [](TQltAnalysis& x) { x.Qnt = std::numeric_limits<double>::infinity(); }},
        {"date too early", [](TQltAnalysis& x) { x.MakeDate = QDateTime(QDate(1800, 1, 1), QTime(0, 0)); }},
        {"date too late", [](TQltAnalysis& x) { x.VyboiDate = QDateTime(QDate(2200, 1, 1), QTime(0, 0)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Taken afresh for each case, otherwise the faulty field of one case would carry over into
        // the next.
        TQltAnalysis changed = a;
        // This change is valid in itself. Finding the old PartNo afterwards shows that the update
        // is refused as a whole and not written up to the bad field.
        changed.PartNo = QStringLiteral("changed");
        c.Change(changed);
        EXPECT_THROW(store.UpdateAnalysis(changed), EInputRefused);
        EXPECT_EQ(store.Analysis(a.PkgenID)->PartNo, a.PartNo);
        EXPECT_DOUBLE_EQ(store.Analysis(a.PkgenID)->Qnt, weight);
    }
    // NaN compares false with every number, so plain range comparisons do not catch it; the store
    // has to refuse it as not finite.
    EXPECT_THROW(store.SetValue(a.PkgenID, qlt, std::nan("")), EInputRefused);
    EXPECT_DOUBLE_EQ(store.Rows(a.PkgenID, false).front().Value, value);
    EXPECT_THROW(store.AddNewAnalysis(rcp, 1, QDate(1500, 1, 1)), EInputRefused);

    // The same object with valid changes goes through, so the refusals above have not blocked the
    // analysis or the transaction.
    a.Qnt = 31500;
    a.PartNo = QStringLiteral("П-7");
    store.UpdateAnalysis(a);
    EXPECT_DOUBLE_EQ(store.Analysis(a.PkgenID)->Qnt, 31500);
    EXPECT_EQ(store.Analysis(a.PkgenID)->PartNo, QStringLiteral("П-7"));
}

TEST_F(QltAnalysesStoreTest, TemplatesAreSharedAndOneInUseElsewhereIsKept)
{
    const int rcp = RecipeOf("BR_START");
    auto tran = CreateReadCommittedTransaction(Db.get());
    TQltAnalysesStore store(Db.get(), tran.get());
    const std::vector<TQltAnalysis> list = store.Analyses(rcp);
    ASSERT_GE(list.size(), 2u);
    // Two analyses of one recipe stand for two users of a shared template.
    const int first = list[0].PkgenID, second = list[1].PkgenID;

    // A protocol belongs to a template, and 0 stands for none.
    EXPECT_THROW(store.AddProtocol(0), EInputRefused);
    const int stt = store.AddTemplate(QStringLiteral("Новый шаблон"));
    ASSERT_GT(stt, 0);
    store.SetAnalysisTemplate(first, stt);
    store.SetAnalysisTemplate(second, stt);
    const int st = store.AddProtocol(stt);
    // The fields are given by position: the protocol's key, its template, name, number and date.
    store.UpdateProtocol({st, stt, QStringLiteral("Протокол испытаний"), QStringLiteral("17/3"), QDate(2026, 2, 1)});
    ASSERT_EQ(store.Protocols(stt).size(), 1u);
    EXPECT_EQ(store.Protocols(stt).front().Num, QStringLiteral("17/3"));
    EXPECT_EQ(store.Protocols(stt).front().Date, QDate(2026, 2, 1));

    // The second analysis still uses it: refused, and the first keeps it.
    EXPECT_THROW(store.RemoveTemplate(stt, first), ESafetyTemplateInUse);
    EXPECT_EQ(store.Analysis(first)->SttID, stt);
    // The database starts without templates, so the one made here is the only one.
    ASSERT_EQ(store.Templates().size(), 1u);

    // Setting 0 detaches the second analysis, which leaves the first as the only user and allows
    // the removal.
    store.SetAnalysisTemplate(second, 0);
    store.RemoveTemplate(stt, first);
    // Removal also clears the reference in the analysis that was passed, so the caller need not
    // detach it first.
    EXPECT_FALSE(store.Analysis(first)->SttID);
    EXPECT_TRUE(store.Templates().empty());
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from safety_template")).toInt(), 0);
    // Removing "none" does nothing.
    EXPECT_NO_THROW(store.RemoveTemplate(0, first));
}

TEST_F(QltAnalysesStoreTest, TwoWorkstationsAddingAtOnceGetDistinctKeys)
{
    const int rcp = RecipeOf("DAIRY_CONC");
    // A second connection to the same file plays the other workstation.
    std::unique_ptr<TFbDatabase> other = testing_support::OpenDb(File);
    ASSERT_TRUE(other);
    // Both transactions stay open through the whole loop, so neither side can see the other's new
    // rows. Keys taken from the highest visible one could therefore collide.
    auto tranA = CreateReadCommittedTransaction(Db.get());
    auto tranB = CreateReadCommittedTransaction(other.get());
    TQltAnalysesStore a(Db.get(), tranA.get());
    TQltAnalysesStore b(other.get(), tranB.get());
    QSet<int> keys;
    for (int i = 0; i < 5; ++i) {
        keys.insert(a.AddNewAnalysis(rcp, std::nullopt, QDate(2026, 1, 10)));
        keys.insert(b.AddNewAnalysis(rcp, 1, QDate(2026, 1, 10)));
    }
    // A set drops duplicates, so ten entries from five rounds of two mean that no key was given
    // twice.
    EXPECT_EQ(keys.size(), 10);
    for (int k : keys)
        EXPECT_GT(k, 0);
    // A clash of keys or a lock between the two would show here at the latest, when both sides
    // make their rows final.
    EXPECT_NO_THROW(tranA->Commit());
    EXPECT_NO_THROW(tranB->Commit());
    // Counted after both commits: the 24 demo analyses plus five from each side.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCP_ANALYSES where RCP_ID = ?"), {rcp}).toInt(), 24 + 10);
}

TEST_F(QltAnalysesStoreTest, RemovingARecipeRemovesItsAnalysesAndTheirRows)
{
    const int rcp = RecipeOf("BR_START");
    // Without analyses to begin with, the zero counts after the deletion would prove nothing.
    ASSERT_GT(Scalar(QStringLiteral("select count(*) from RCP_ANALYSES where RCP_ID = ?"), {rcp}).toInt(), 0);
    // Only the document row is deleted, under the recipe's own id; the recipe's analyses and their
    // rows have to go with it inside the database, without the store.
    testing_support::ExecSql(Db.get(), QStringLiteral("delete from DOC_DCT where DOC_ID = ?"), {rcp});
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCP_ANALYSES where RCP_ID = ?"), {rcp}).toInt(), 0);
    // Once the analyses are gone their rows can no longer be found through the recipe, so this
    // looks in the whole table for rows without an analysis.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from RCP_ANALYSES_QLT q where not exists (select 1 from "
                                    "RCP_ANALYSES a where a.PKGEN_ID = q.PKGEN_ID)"))
                  .toInt(),
              0);
}

} // namespace
