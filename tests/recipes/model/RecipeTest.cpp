// The recipe object: creation of every kind, the stub ids of nested
// recipes, adding and removing lines, and the constraints switched on and off.
#include "tests/support/MemoryRcpContext.h"
#include "recipes/model/RacionRcpData.h"

#include <gtest/gtest.h>

namespace {

// googletest builds a new fixture for each test, so recipes, generated ids and registered modules
// never pass from one test to the next. The tests hold their recipes in locals, which go before
// Ctx, the context they were made from.
class Recipe : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ctx.Raw.AddQlt(7, 4);
        // Each pair is a nutrient id and its value in the raw: raw -1 has 88 of nutrient 18, the
        // dry matter, and 10 of nutrient 7, the protein.
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}});
        Ctx.AddRaw(-2, {{18, 90}, {7, 20}});
        Ctx.AddProd(-50);
    }
    TMemoryRcpContext Ctx;
};

TEST_F(Recipe, AMissingTransactionIsRefused)
{
    // The message is compared as well as the type, hence try and catch instead of EXPECT_THROW.
    // FAIL() records the failure and leaves the test, so a recipe made without a transaction
    // cannot pass unnoticed.
    try {
        TAbstRcpData::Create<TMixedFeedRcpData>(Ctx, nullptr, 0, 21);
        FAIL() << "made";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Empty transaction in TAbstRcpData.Create!"));
    }
}

TEST_F(Recipe, EveryKindIsMadeThroughTheRegistryWithItsOwnRules)
{
    struct C {
        int DocType;
        TRcpType Kind;
        bool Racion, Premix;
        // Turns the number on a line into the factor for its values. In a compound feed 40 means
        // percent and gives 40 x 0.01 = 0.4; a ration's line is in kilograms, so 1 stays 1.
        double Coeff;
        const char* Name;
    };
    for (const C& c : {C{21, rtRcp, false, false, 0.01, "Рецепт"}, C{22, rtPrmx, false, true, 0.01, "Премикс"},
                       C{23, rtConc, false, false, 0.01, "Концентрат"}, C{24, rtRacion, true, false, 1.0, "Рацион"}}) {
        SCOPED_TRACE(c.DocType);
        std::unique_ptr<TAbstRcpData> rcp = Ctx.KindRegistry.CreateNewRecipe(Ctx, &Ctx.Tran, -50, c.DocType);
        // ASSERT, because the checks below dereference the recipe.
        ASSERT_TRUE(rcp);
        EXPECT_EQ(rcp->RcpType(), c.Kind);
        EXPECT_EQ(rcp->IsRacion(), c.Racion);
        EXPECT_EQ(rcp->IsPremix(), c.Premix);
        EXPECT_EQ(rcp->PctToAbsCoeff(), c.Coeff);
        EXPECT_EQ(rcp->Options().CalcNativeBAV(), c.Racion) << "rations count native trace elements";
        EXPECT_EQ(rcp->Header().GetDocTypeName(), QString::fromUtf8(c.Name));
        EXPECT_GT(rcp->RcpID(), 1000) << "a new id from the generator";
        EXPECT_EQ(rcp->Header().ProdTypeID(), 4) << "a product without a type gives type 4";
        EXPECT_EQ(rcp->Header().KPROD(), QStringLiteral("K-50"));
        // SetUp adds just nutrient 7 by hand, so the other two do not come from an AddQlt call
        // here. Another AddQlt in SetUp raises this count.
        EXPECT_EQ(rcp->QltList().Count(), 3) << "one constraint per nutrient";
        EXPECT_FALSE(rcp->Calc().IsLoading());
        EXPECT_NO_THROW(rcp->Print(QStringLiteral("test"))) << "no print module yet: prints nothing";
    }
    // No kind is registered for document type 25, and the registry answers with an empty result
    // instead of throwing.
    EXPECT_FALSE(Ctx.KindRegistry.Create(Ctx, &Ctx.Tran, 0, 25));
}

TEST_F(Recipe, ARegisteredPrintModuleIsTheKindsOwn)
{
    // The count lives in the test behind a pointer, because the factory gives the module away in a
    // unique_ptr and the test keeps no hold on it.
    struct TCounting : IRcpPrintModule {
        int* Calls;
        explicit TCounting(int* calls) : Calls(calls) {}
        void Print(const QString&) override { ++*Calls; }
    };
    int calls = 0;
    Ctx.KindRegistry.RegisterPrintModule(rtRcp, [&](TAbstRcpData&) { return std::make_unique<TCounting>(&calls); });
    Ctx.NewRecipe<TMixedFeedRcpData>(21)->Print(QStringLiteral("x"));
    Ctx.NewRecipe<TPremixRcpData>(22)->Print(QStringLiteral("x"));
    // Two recipes print but one call is counted: the premix does not fall back on the module
    // registered for rtRcp.
    EXPECT_EQ(calls, 1);
}

TEST_F(Recipe, StubIdsOfNestedRecipesAreTheSmallestFreeOnes)
{
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    // Three nested recipes with the same first argument -50 become three lines, since the document
    // id tells them apart. Each line gets a stub raw id of its own in place of a real raw.
    for (int doc : {501, 502, 503})
        rcp->AddIngredient(-50, 0, doc);
    EXPECT_EQ(rcp->RawList().GetByDocID(503)->RawID(), 952);
    // Removing 502 frees 951 between two ids in use. The next stub has to fill that gap, not go on
    // at 953 after the last one.
    rcp->RemoveIngredient(0, 502);
    EXPECT_EQ(rcp->GetFreeStubRawID(), 951);
    EXPECT_TRUE(rcp->RawList().GetByDocID(501)->IsPremix()) << "a nested recipe counts as premix";
    // The condition counts lines, not documents, as two lines are there already. It stops at 50
    // lines, when the stub ids are used up and the next add must throw.
    for (int doc = 600; rcp->RawList().Count() < 50; ++doc)
        rcp->AddIngredient(-50, 0, doc);
    const int lines = rcp->RawList().Count();
    try {
        rcp->AddIngredient(-50, 0, 700);
        FAIL() << "added";
    } catch (const ETooManyStubRawUsed& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Too many stub raw used"));
    }
    // The refused add must leave the list as it was, without a half-made line that has no id.
    EXPECT_EQ(rcp->RawList().Count(), lines);
}

TEST_F(Recipe, LinesAreAddedOnceAndRemovingOneWithAShareMakesTheRecipeStale)
{
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    TRcpRaw* a = rcp->AddIngredient(-1, 7, 0);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->HotRawListID(), 7);
    // A raw that is already a line gives null and not the existing line, unlike AddQltConstraint,
    // which returns the entry it finds. Callers have to test the result before using it.
    EXPECT_EQ(rcp->AddIngredient(-1, 0, 0), nullptr) << "already a line";
    EXPECT_EQ(rcp->AddIngredient(-99, 0, 0), nullptr) << "unknown raw";
    TRcpRaw* b = rcp->AddIngredient(-2, 0, 0);
    b->SetRawPct(40);
    // The state is set by hand after the last edit, so that only the removals below can change it.
    rcp->Calc().SetCalcState(rcsRcpOptimal);
    // This line never got a share, so taking it out changes no sum and the result stays valid. The
    // line of -2 holds 40 %, and its removal makes the result stale.
    rcp->RemoveIngredient(-1, 0);
    EXPECT_EQ(rcp->Calc().CalcState(), rcsRcpOptimal) << "no share, no dose";
    rcp->RemoveIngredient(-2, 0);
    EXPECT_EQ(rcp->Calc().CalcState(), rcsRcpNotCalc);
    rcp->RemoveIngredient(-3, 0); // none: nothing happens
}

// Without an input norm, a premix starts between 0.02 and 0.5 % in a
// ration only; other raws and other kinds start without limits.
TEST_F(Recipe, APremixInARationStartsBetweenItsUsualDoses)
{
    // The flag goes on the raw before any line is made from it, because the starting limits are
    // read when the line is added.
    Ctx.AddRaw(-3, {{18, 95}})->SetIsPremix(true);
    struct C {
        int DocType, RawID;
        double Min, Max;
    };
    // The second and third rows each change one condition of the first, the raw or the kind of
    // recipe, to show that both are needed for the limits.
    for (const C& c : {C{24, -3, 0.02, 0.5}, C{24, -1, 0, 0}, C{21, -3, 0, 0}}) {
        std::unique_ptr<TAbstRcpData> rcp;
        if (c.DocType == 24)
            rcp = Ctx.NewRecipe<TRacionRcpData>(24);
        else
            rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        const TRcpRaw* line = rcp->AddIngredient(c.RawID, 0, 0);
        ASSERT_TRUE(line);
        EXPECT_DOUBLE_EQ(line->RawMin(), c.Min) << c.DocType << " " << c.RawID;
        EXPECT_DOUBLE_EQ(line->RawMax(), c.Max) << c.DocType << " " << c.RawID;
    }
}

TEST_F(Recipe, RemovingTheVirtualConcentrateClearsEveryConcentratedFlag)
{
    // Raw 100 must be known to the context before it can become a line, as AddIngredient returns
    // null for an unknown raw. It needs no nutrient values of its own.
    Ctx.AddRaw(100, {});
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    rcp->AddIngredient(100, 0, 0);
    TRcpRaw* a = rcp->AddIngredient(-1, 0, 0);
    a->SetConcentrated(true);
    a->SetRawPct(30);
    EXPECT_DOUBLE_EQ(rcp->GetRawByID(100)->RawPct(), 30) << "the concentrate line reads the concentrate share";
    // The 30 % shows up on two lines, on raw -1 and again on the concentrate that contains it.
    // Counting both would give 60.
    EXPECT_DOUBLE_EQ(rcp->RawPctSum(), 30) << "raw 100 is not counted";
    // Without the concentrate line a raw can no longer be part of it, so the removal also has to
    // reset the flag on the other lines.
    rcp->RemoveIngredient(100, 0);
    EXPECT_FALSE(a->Concentrated());
}

TEST_F(Recipe, SwitchingConstraintsOnAndOffRebuildsTheDerivedLists)
{
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    EXPECT_EQ(rcp->AddQltConstraint(999), nullptr);
    // The entry for nutrient 7 exists since the recipe was made; adding the constraint switches it
    // on and returns it.
    TRcpQlt* protein = rcp->AddQltConstraint(7);
    ASSERT_TRUE(protein);
    EXPECT_TRUE(protein->Visible() && protein->Balanced() && protein->Printable());
    EXPECT_EQ(rcp->BalancedQltList().size(), 1u);
    // The result is a position in the whole QltList, not in BalancedQltList, and must not be used
    // to index the latter.
    EXPECT_EQ(rcp->FindBalancedQltByID(7), rcp->QltList().IndexOf(protein));
    EXPECT_EQ(rcp->FindBalancedQltByID(0), -1);
    protein->SetBalanced(false);
    EXPECT_EQ(rcp->AddQltConstraint(7), protein) << "visible already: flags stay";
    EXPECT_FALSE(protein->Balanced());
    // The displayed list follows Visible alone, so the entry is still in it after Balanced was
    // switched off.
    EXPECT_EQ(rcp->DisplayedQltList().size(), 1u);

    TRcpQltRelation* ratio = rcp->AddQltRelConstraint(7, 18);
    EXPECT_EQ(rcp->AddQltRelConstraint(7, 18), ratio) << "the pair exists";
    EXPECT_EQ(rcp->QltRelList().Count(), 1);
    // A key of 0 finds nothing, as the last check of this test shows, so a new relation needs its
    // key at once.
    EXPECT_NE(ratio->pkgen_id(), 0);
    EXPECT_EQ(rcp->GetQltByPKGenID(ratio->pkgen_id()), ratio);
    // A relation is really taken out of its list, hence the null result. The pointer in ratio must
    // not be used from here on.
    EXPECT_EQ(rcp->RemoveQltConstraint(ratio->pkgen_id()), nullptr);
    EXPECT_EQ(rcp->QltRelList().Count(), 0);

    // CheckKey comes before the key is read, since a removal by key 0 would find no entry.
    protein->CheckKey();
    EXPECT_EQ(rcp->RemoveQltConstraint(protein->pkgen_id()), protein) << "a nutrient stays in the list";
    EXPECT_FALSE(protein->Visible());
    EXPECT_TRUE(rcp->DisplayedQltList().empty());
    EXPECT_EQ(rcp->RemoveQltConstraint(0), nullptr);
}

TEST_F(Recipe, ClearLimitsSwitchesEveryConstraintOff)
{
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    rcp->AddQltConstraint(7)->SetQltMin(16);
    rcp->AddQltRelConstraint(7, 18);
    rcp->ClearLimits();
    EXPECT_EQ(rcp->QltRelList().Count(), 0);
    EXPECT_TRUE(rcp->BalancedQltList().empty());
    // The entry itself survives ClearLimits, so it can still be looked up; its limit is back to 0,
    // which means no limit.
    EXPECT_EQ(rcp->GetQltByID(7)->QltMin(), 0);
    EXPECT_FALSE(rcp->GetQltByID(7)->Visible());
}

TEST_F(Recipe, KindTestsFollowTheAnimalKindOrTheProductGroup)
{
    // The second argument of AddProd arrives in the header as the animal kind, here 3. Product -50
    // was added without one.
    Ctx.AddProd(-51, 3);
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21, -51);
    EXPECT_EQ(rcp->Header().BeastType(), 3);
    EXPECT_TRUE(rcp->Header().IsPigRecept());
    EXPECT_FALSE(rcp->Header().IsBirdRecept());
    // The kind set in the header decides, even though the product is still -51 with its own kind
    // 3.
    rcp->Header().SetBeastType(4);
    EXPECT_TRUE(rcp->Header().IsCowRecept());
    rcp->Header().SetProdID(-50);
    rcp->Header().SetBeastType(0);
    EXPECT_FALSE(rcp->Header().IsBirdRecept()) << "no animal kind: never a bird recipe";
}

TEST_F(Recipe, StatusThirtyMakesTheRecipeReadOnlyAndFortyTransacted)
{
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    struct C {
        int Status;
        bool ReadOnly;
        int Transacted;
    };
    // 29 and 30 are the two sides of the read-only limit. Status 40 is read-only as well as
    // transacted.
    for (const C& c : {C{0, false, 0}, C{29, false, 0}, C{30, true, 0}, C{40, true, 1}}) {
        // The status must stay changeable on a read-only recipe: the last row goes from 30 to 40.
        rcp->Header().SetRcpStatusID(c.Status);
        EXPECT_EQ(rcp->Header().ReadOnly(), c.ReadOnly);
        EXPECT_EQ(rcp->Header().TRANSACTED(), c.Transacted);
    }
}

TEST_F(Recipe, ACalculationErrorIsRecordedAnnouncedAndRaised)
{
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    rcp->Calc().SetCalcState(rcsRcpOptimal);
    int events = 0;
    // The handler adds up codes instead of counting calls, so 4 proves a single call with code 4;
    // two calls would give 8.
    rcp->Events().OnRcpCalcError = [&](const TRcpCalcError& error) { events += error.ErrorCode; };
    // The exception has to come last. The event, the stored error, the state and the status
    // message checked below must all be done before it leaves the method.
    EXPECT_THROW(rcp->Calc().RaiseRcpCalcError(4, QStringLiteral("bad")), ERcpCalcError);
    EXPECT_EQ(events, 4);
    EXPECT_EQ(rcp->Calc().CalcError().Msg, QStringLiteral("bad"));
    EXPECT_EQ(rcp->Calc().CalcState(), rcsRcpNotCalc);
    EXPECT_EQ(rcp->Calc().StatusMsg(), QStringList{QStringLiteral("bad")});
}

} // namespace

namespace {

TEST(RecipeHelpers, AbsoluteRawValuesByUnit)
{
    struct C {
        int Measure;
        double Expected;
    };
    // For a share of 50, measure 1 divides by 100, measures 2 and 4 multiply by 10, and 6 returns
    // the number unchanged.
    for (const C& c : {C{1, 0.5}, C{2, 500}, C{4, 500}, C{6, 50}})
        EXPECT_DOUBLE_EQ(TAbstRcpData::CalcAbsRawQlt(50, c.Measure), c.Expected);
}

} // namespace
