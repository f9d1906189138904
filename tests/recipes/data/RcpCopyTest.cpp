// Copies of recipes: exact ones for undo, new documents from a recipe in
// memory or from the database, with the economic sheet renamed for the copy.
#include "tests/recipes/data/RcpDump.h"
#include "tests/support/MemoryRcpContext.h"

#include "core/database/QueryHelpers.h"
#include "recipes/data/RcpDbQueries.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/economics/EconomicTemplates.h"
#include "recipes/model/economics/MixSheetEconomy.h"
#include "recipes/model/economics/SheetXlsx.h"
#include "recipes/model/RcpCopy.h"
#include "tests/support/TestDb.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks the ways a recipe is duplicated. Duplicate gives an exact copy with the same identity and
// row keys, which undo later puts back. Assign on a freshly created recipe gives a new document
// that takes the content but has its own ID, GUID, number and keys; CopyRecipe makes such a copy
// of a recipe in the database and also records its source. The fixture's Source carries values and
// keys set by hand, so a test can tell what was carried over from what was generated anew.
class RcpCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.Raw.AddQlt(7, 4);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}});
        Ctx.AddRaw(-2, {{18, 90}, {7, 40}});
        Source = Ctx.NewRecipe<TPremixRcpData>(22);
        Source->SetConcentration(0.5);
        Source->Header().SetDOC_NUM(4);
        Source->Doc().STRNUM = QStringLiteral("P-4");
        Source->Header().SetRcpStatusID(30);
        Source->Prices().SetCurrencyRate(2, 90);
        TRcpRaw* a = Source->AddIngredient(-1, 0, 0);
        // Keys 501, 502, 601 and 602 are set by hand so that a copied key can be told from a new
        // one.
        a->SetRcpRepID(501);
        a->SetRawPct(70);
        a->SetRawMin(5);
        a->SetCurrencyPrice(2);
        TRcpRaw* b = Source->AddIngredient(-2, 0, 0);
        b->SetRcpRepID(502);
        b->SetRawPct(30);
        Source->GetQltByID(7)->Setpkgen_id(601);
        Source->GetQltByID(7)->SetQltMin(14);
        Source->AddQltRelConstraint(7, 18)->Setpkgen_id(602);
    }

    TMemoryRcpContext Ctx;
    std::unique_ptr<TPremixRcpData> Source;
};

TEST_F(RcpCopyTest, AnExactCopyKeepsIdentityAndRowKeys)
{
    std::unique_ptr<TAbstRcpData> copy = Source->Duplicate();
    // typeid of a reference to a polymorphic object gives its real class, so this checks that
    // Duplicate made a TPremixRcpData and not just some recipe.
    const TAbstRcpData& copied = *copy;
    EXPECT_EQ(typeid(copied), typeid(TPremixRcpData));
    EXPECT_FALSE(copy->Header().StrongCopy());
    const QStringList before = DumpRecipe(*Source), after = DumpRecipe(*copy);
    // Must stop here on a difference, since the loop indexes both lists by the size of the first.
    ASSERT_EQ(before.size(), after.size());
    // Compared line by line as std::string, so a failure prints the differing text readably.
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(before[i].toStdString(), after[i].toStdString());
}

TEST_F(RcpCopyTest, ANewCopyIsAnotherDocument)
{
    auto copy = Ctx.KindRegistry.Create(Ctx, &Ctx.Tran, 0, 22);
    copy->Assign(*Source);
    EXPECT_NE(copy->RcpID(), Source->RcpID());
    EXPECT_FALSE(copy->Header().RcpGuid().isNull());
    EXPECT_NE(copy->Header().RcpGuid(), Source->Header().RcpGuid());
    EXPECT_NE(copy->Header().DOC_NUM(), 0) << "a number of its own";
    EXPECT_NE(copy->Header().DOC_NUM(), Source->Header().DOC_NUM());
    // The source has status 30; a new document starts over at 0.
    EXPECT_EQ(copy->Header().RcpStatusID(), 0);
    EXPECT_FALSE(copy->Header().ReadOnly()) << "a copy of a read-only recipe is editable";
    EXPECT_DOUBLE_EQ(static_cast<TPremixRcpData&>(*copy).Concentration(), 0.5);
    ASSERT_EQ(copy->RawList().Count(), 2);
    EXPECT_DOUBLE_EQ(copy->RawList().Items(0)->RawPct(), 70);
    EXPECT_DOUBLE_EQ(copy->RawList().Items(0)->RawMin(), 5);
    EXPECT_NE(copy->RawList().Items(0)->RcpRepID(), 501) << "new row keys";
    EXPECT_NE(copy->GetQltByID(7)->pkgen_id(), 601);
    EXPECT_DOUBLE_EQ(copy->GetQltByID(7)->QltMin(), 14);
    EXPECT_EQ(copy->QltRelList().Count(), 1);
    EXPECT_DOUBLE_EQ(copy->CurrencyRate(2), 90);

    const QUuid own = QUuid::createUuid();
    auto withGuid = Ctx.KindRegistry.Create(Ctx, &Ctx.Tran, 0, 22);
    // Set before Assign, which makes a GUID and a number only where the target has none. The 9
    // also differs from the source's 4, so taking that over would show.
    withGuid->Header().SetRcpGuid(own);
    withGuid->Header().SetDOC_NUM(9);
    withGuid->Assign(*Source);
    EXPECT_EQ(withGuid->Header().RcpGuid(), own) << "a GUID it has stays";
    EXPECT_EQ(withGuid->Header().DOC_NUM(), 9) << "so does a number";
}

TEST_F(RcpCopyTest, ANewCopyTakesTheEconomicSheetUnderItsOwnRecipeLabels)
{
    TSheetDocument sheet;
    BuildEconomicTemplate(sheet, etBroiler);
    // One ID for each of the two label cells checked below, row 1, columns 3 and 4. The sheet thus
    // starts with the source's labels, which the copy has to replace.
    TMixSheetEconomy::RelabelRcpIDs(sheet, {Source->RcpID(), Source->RcpID()});
    // A cell away from the labels: relabelling must leave its formula as typed.
    sheet.SetCellText(40, 3, QStringLiteral("=D4*2"));
    Source->Header().SetEconomicData(SaveSheetXlsx(sheet));
    // The sheet's bytes are taken here, before the loop overwrites EconomicData on the source.
    const struct {
        const char* name;
        QByteArray stored;
        bool relabelled;
    } cases[] = {
        {"a sheet", Source->Header().EconomicData(), true},
        {"bytes that are no workbook go along as they are", QByteArray("not a workbook"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Source->Header().SetEconomicData(c.stored);
        auto copy = Ctx.KindRegistry.Create(Ctx, &Ctx.Tran, 0, 22);
        copy->Assign(*Source);
        // The flag is set even when the bytes equal the source's, as in the second case, because
        // they are still a change for the new document.
        EXPECT_TRUE(copy->Header().EconomicDataChanged());
        if (!c.relabelled) {
            EXPECT_EQ(copy->Header().EconomicData(), c.stored);
            continue;
        }
        TSheetDocument copied;
        LoadSheetXlsx(copied, copy->Header().EconomicData());
        EXPECT_EQ(copied.DisplayText(1, 3), TMixSheetEconomy::RcpLabel(copy->RcpID()));
        EXPECT_EQ(copied.DisplayText(1, 4), TMixSheetEconomy::RcpLabel(copy->RcpID()));
        EXPECT_EQ(copied.EditText(40, 3), QStringLiteral("=D4*2")) << "the user's cells come along";
        // An exact copy (undo) keeps the bytes.
        EXPECT_EQ(Source->Duplicate()->Header().EconomicData(), c.stored);
    }
}

TEST(RcpCopyOptions, ANewCopyCalculatesAsItsSource)
{
    TMemoryRcpContext ctx;
    // Nutrient 60 is a trace element that the raw material itself contains, so its value in the
    // recipe can be compared between source and copy.
    ctx.Raw.AddQlt(60, 6)->SetIsTraceElement(true);
    ctx.AddRaw(-1, {{18, 88}, {60, 30}});
    // Each switch that changes how a recipe calculates, set away from its default.
    struct C {
        const char* Name;
        // Set changes one setting on the source and Kept asks the copy for the same one. A new
        // switch is covered only once it has a row in the table below.
        std::function<void(TMixedFeedRcpData&)> Set;
        std::function<bool(const TMixedFeedRcpData&)> Kept;
    };
    const C cases[] = {
        {"native trace elements", [](TMixedFeedRcpData& r) { r.Options().SetCalcNativeBAV(true); },
         [](const TMixedFeedRcpData& r) { return r.Options().CalcNativeBAV(); }},
        {"enzyme effects", [](TMixedFeedRcpData& r) { r.Options().SetCalcFmntAffection(false); },
         [](const TMixedFeedRcpData& r) { return !r.Options().CalcFmntAffection(); }},
        {"concentrates", [](TMixedFeedRcpData& r) { r.Options().SetCalcConcentrates(true); },
         [](const TMixedFeedRcpData& r) { return r.Options().CalcConcentrates(); }},
        {"humidity normalisation", [](TMixedFeedRcpData& r) { r.Options().SetHumidityNormalisation(hnDrying); },
         [](const TMixedFeedRcpData& r) { return r.Options().HumidityNormalisation() == hnDrying; }},
        {"price limits",
         [](TMixedFeedRcpData& r) {
             // Two different numbers, so swapped limits would show.
             r.SetMinPrice(100);
             r.SetMaxPrice(900);
         },
         [](const TMixedFeedRcpData& r) { return r.MinPrice() == 100 && r.MaxPrice() == 900; }},
        {"ration volume",
         [](TMixedFeedRcpData& r) {
             r.SetRacionMin(1.5);
             r.SetRacionMax(2.5);
         },
         [](const TMixedFeedRcpData& r) { return r.RacionMin() == 1.5 && r.RacionMax() == 2.5; }},
        {"dry matter share", [](TMixedFeedRcpData& r) { r.Options().SetDryMatterPercentConstraintEnabled(true); },
         [](const TMixedFeedRcpData& r) { return r.Options().DryMatterPercentConstraintEnabled(); }},
        {"ration structure", [](TMixedFeedRcpData& r) { r.Options().SetRacionStructureEnabled(true); },
         [](const TMixedFeedRcpData& r) { return r.Options().RacionStructureEnabled(); }},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new source for each case keeps the switches from adding up.
        auto source = ctx.NewRecipe<TMixedFeedRcpData>(21);
        source->AddIngredient(-1, 0, 0)->SetRawPct(100);
        source->AddQltConstraint(60);
        c.Set(*source);
        auto copy = ctx.KindRegistry.Create(ctx, &ctx.Tran, 0, 21);
        copy->Assign(*source);
        // Throws std::bad_cast if the registry made an unrelated class for kind 21, which ends the
        // test.
        auto& mixed = dynamic_cast<TMixedFeedRcpData&>(*copy);
        EXPECT_TRUE(c.Kept(mixed));
        EXPECT_DOUBLE_EQ(mixed.GetQltByID(60)->Value(), source->GetQltByID(60)->Value()) << "the same values";
    }
}

TEST_F(RcpCopyTest, UndoPutsBackTheWholeRecipeAndTheCalculationMode)
{
    // Taken before any edit, since it holds the whole recipe as it must look after Undo.
    auto before = std::make_shared<TRcpUndoCopy>(Source->Duplicate());
    const QStringList stored = DumpRecipe(*Source);
    // The edits change a share, a limit and the number of rows, so putting back single values
    // would not be enough.
    Source->RawList().Items(0)->SetRawPct(10);
    Source->GetQltByID(7)->SetQltMin(3);
    Source->RemoveIngredient(-2, 0);
    int refreshed = 0;
    Source->Events().OnRefreshRequired = [&](const void*) { ++refreshed; };
    TUndoRedoMgr mgr;
    // The new state comes first and the old one second, as the mode action below shows:
    // rcmManually is first, and Undo returns to rcmOptimization. The new state is empty here, and
    // no redo is made.
    mgr.AddDataAction(QStringLiteral("optimisation"), rutWholeRecipe, std::shared_ptr<TUndoObject>(),
                      std::static_pointer_cast<TUndoObject>(before),
                      [&](TAbstUndoRedoItem& item) { Source->UndoRedoProc(item); },
                      [&](TAbstUndoRedoItem& item) { Source->UndoRedoProc(item); }, nullptr);
    mgr.Undo();
    EXPECT_EQ(DumpRecipe(*Source), stored);
    EXPECT_GT(refreshed, 0) << "the editors rebuild";

    mgr.AddDataAction(QStringLiteral("mode"), rutCalcMode, static_cast<int>(rcmManually), static_cast<int>(rcmOptimization),
                      [&](TAbstUndoRedoItem& item) { Source->UndoRedoProc(item); },
                      [&](TAbstUndoRedoItem& item) { Source->UndoRedoProc(item); }, nullptr);
    // The mode is switched to the action's new value, so that Undo has something to reverse.
    Source->Calc().SetCalcMode(rcmManually);
    mgr.Undo();
    EXPECT_EQ(Source->Calc().CalcMode(), rcmOptimization);
}

TEST(RcpCopyDb, ACopyFromTheDatabaseIsBasedOnItsSource)
{
    ASSERT_TRUE(testing_support::LoadFbClient());
    // Declared before db, so the folder is removed only after the connection is closed.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("copy.fdb"));
    ASSERT_TRUE(testing_support::CopyDistributionDb(file));
    auto db = testing_support::OpenDb(file);
    TMemoryRcpContext ctx;
    TRcpDbQueries queries;
    ctx.RcpQueries = &queries;
    ctx.Raw.Db = db.get();
    ctx.Tran.SetDefaultDatabase(db.get());
    ctx.AddRaw(-1, {{18, 88}});
    TRcpNumberingSettings settings;
    settings.RcpCodeFormatStr = QStringLiteral("N$DOC_NUM$");
    const TRcpNumbering numbering(settings);
    // For DOC_NUM 5 the format above gives N5. The first source's number is therefore the
    // automatic one and stays empty in the copy, while HAND differs from it, counts as set by hand
    // and is copied.
    for (const char* strnum : {"N5", "HAND"}) {
        ctx.Tran.StartTransaction();
        auto source = ctx.NewRecipe<TMixedFeedRcpData>(21);
        source->Header().SetDOC_NUM(5);
        source->Doc().STRNUM = QString::fromLatin1(strnum);
        source->AddIngredient(-1, 0, 0)->SetRawPct(100);
        // Two rows, the second holding 12, are enough to check the count, the argument and the new
        // row key in the copy.
        source->Prices().OVPCalculator().AddItem(oatValue);
        source->Prices().OVPCalculator().AddItem(oatValue)->SetArgument(12);
        TRcpStorage::Save(*source);
        // CopyRecipe reads through another transaction, which sees the source only once it is
        // committed.
        ctx.Tran.Commit();
        TFbTransaction tran(db.get());
        auto copy = TRcpStorage::CopyRecipe(ctx, &tran, source->RcpID(), 7, numbering);
        EXPECT_EQ(copy->Doc().BasedOn, source->RcpID());
        EXPECT_EQ(copy->Header().DocGroupID(), 7);
        EXPECT_NE(copy->RcpID(), source->RcpID());
        EXPECT_EQ(copy->RawList().Count(), 1);
        ASSERT_EQ(copy->Prices().OVPCalculator().Count(), 2) << "the sheet is copied";
        EXPECT_NE(copy->Prices().OVPCalculator().Items(1)->RowID(), source->Prices().OVPCalculator().Items(1)->RowID());
        EXPECT_DOUBLE_EQ(copy->Prices().OVPCalculator().Items(1)->Argument(), 12);
        EXPECT_EQ(copy->Doc().STRNUM, QString::fromLatin1(strnum) == QLatin1String("HAND") ? QStringLiteral("HAND") : QString())
            << "only a number set by hand is copied";
        // Calling back() on an empty log is undefined, so the test has to stop here.
        ASSERT_FALSE(ctx.EventLog.empty());
        const QString from = QStringLiteral("Рецепт \"%1\" (ID=%2)").arg(QString::fromLatin1(strnum)).arg(source->RcpID());
        EXPECT_EQ(ctx.EventLog.back().Context, from);
        // GetSTRNUM is asked because the copy's own STRNUM is empty in the first round, and the
        // log must still show a number.
        EXPECT_EQ(ctx.EventLog.back().Message,
                  from + QStringLiteral(" -> \"%1\" (ID=%2)").arg(numbering.GetSTRNUM(*copy)).arg(copy->RcpID()));
        EXPECT_EQ(ctx.EventLog.back().Type, 4);
        TRcpStorage::Save(*copy);
        tran.Commit();
    }
    ctx.Raw.Db = nullptr;
}

} // namespace
