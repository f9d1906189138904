// A recipe's lines calculated by the formula books on a copy of the
// distribution database: only the recipe's nutrients, by the recipe's own
// book, also for a line added with its price.
#include "tests/formulas/FormulaDbFixture.h"

#include "formulas/scripts/RawFormulaRecipe.h"
#include "formulas/scripts/RawQltCalc.h"
#include "recipes/data/AppRcpContext.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawFormulas.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/optimisation/RcpIngredients.h"
#include "core/database/QueryHelpers.h"

#include <algorithm>
#include <memory>

namespace {

using namespace DemoRaw;

constexpr int Book = 1;
// Nutrients of the book's formulas.
constexpr int CP = 7, Fat = 9, Fibre = 10, Ash = 15, DM = 18, MEPoultry = 123, MESwine = 4;

class RecipeLineFormulas : public FormulaDbTest {
protected:
    double V(int rawID, int qltID) { return Raw(rawID).RawQltList().GetByID(qltID)->Value(); }
    // The demonstration raw materials keep their values by hand: these
    // values follow the formulas from now on.
    void ByFormula(int rawID, std::initializer_list<int> qltIDs)
    {
        Raw(rawID).SetManualQltCalc(false);
        for (int q : qltIDs)
            Raw(rawID).RawQltList().GetByID(q)->SetIsCalcByFormula(true);
    }
    // The book's energy of the proximate analysis, as its scripts compute it.
    double Nfe(int r) { return std::max(0.0, V(r, DM) - V(r, CP) - V(r, Fat) - V(r, Fibre) - V(r, Ash)); }
    double PoultryME(int r) { return 3.5 * V(r, CP) + 8.2 * V(r, Fat) + 3.75 * Nfe(r); }
    double SwineME(int r) { return (3.6 * V(r, CP) + 8.0 * V(r, Fat) + 3.75 * Nfe(r) - 1.5 * V(r, Fibre)) / 100 * 4.1868; }
    // A new compound feed of a kind, on a transaction of the test.
    template <class T>
    std::unique_ptr<T> NewFeed()
    {
        FeedTran = CreateGCReadCommittedTransaction(MainDb());
        FeedContext = std::make_unique<TContext>(Context);
        return TAbstRcpData::CreateNewRecipe<T>(*FeedContext, FeedTran.get(), 0, 21);
    }
    // Keys of the recipe's rows without the recipe tables' generators.
    class TContext : public TAppRcpContext {
    public:
        using TAppRcpContext::TAppRcpContext;
        int GenID(const QString&, int step) override { return Next += step; }
        int Next = 0;
    };
    // The recipes' context over the test's context.
    std::unique_ptr<TContext> FeedContext;
    IGCFIBTransaction FeedTran;
};

TEST_F(RecipeLineFormulas, ARecipeLineTakesOnlyItsRecipesNutrients)
{
    ByFormula(Maize, {MEPoultry, MESwine});
    const double stored = V(Maize, MEPoultry);
    auto rcp = NewFeed<TMixedFeedRcpData>();
    TRcpRaw* line = rcp->AddIngredient(Maize, 0, 0);
    ASSERT_TRUE(line);
    const bool swineConstrained = rcp->QltList().GetByID(MESwine) != nullptr;
    line->RcpRawQltList().GetByID(MEPoultry)->SetIsCalcByFormula(true);
    line->RcpRawQltList().GetByID(MESwine)->SetIsCalcByFormula(true);
    const double lineSwine = line->RcpRawQltList().GetByID(MESwine)->ValueWOFerment();
    EXPECT_TRUE(RecalcRawQltByFormulas(*line, Book));
    EXPECT_NEAR(line->RcpRawQltList().GetByID(MEPoultry)->ValueWOFerment(), PoultryME(Maize), 0.06);
    EXPECT_DOUBLE_EQ(V(Maize, MEPoultry), stored) << "the dictionary's raw material is not touched";
    if (swineConstrained)
        EXPECT_NEAR(line->RcpRawQltList().GetByID(MESwine)->ValueWOFerment(), SwineME(Maize), 0.006);
    else
        EXPECT_DOUBLE_EQ(line->RcpRawQltList().GetByID(MESwine)->ValueWOFerment(), lineSwine);
    EXPECT_FALSE(RecalcRawQltByFormulas(*line, 0));
    line->SetManualQltCalc(true);
    EXPECT_FALSE(RecalcRawQltByFormulas(*line, Book));
}

TEST_F(RecipeLineFormulas, ARecipeLineIsCalculatedWithItsRecipesOwnBook)
{
    ByFormula(Maize, {MEPoultry});
    auto rcp = NewFeed<TMixedFeedRcpData>();
    TRcpRaw* line = rcp->AddIngredient(Maize, 0, 0);
    ASSERT_TRUE(line);
    if (!rcp->QltList().GetByID(MEPoultry))
        rcp->AddQltConstraint(MEPoultry);
    ASSERT_EQ(FormulaRecipeOf(line->RcpRawQltList()), rcp.get());
    EXPECT_EQ(FormulaRecipeOf(Raw(Maize).RawQltList()), nullptr) << "a raw material of the dictionary belongs to no recipe";
    line->RcpRawQltList().GetByID(MEPoultry)->SetIsCalcByFormula(true);
    line->RcpRawQltList().GetByID(MEPoultry)->SetValueWOFerment(1);

    rcp->SetCurrentQltCalcSystem(0);
    EXPECT_FALSE(RecalcRawQltByFormulas(*line, rcp->CurrentQltCalcSystem())) << "a recipe without a book";
    EXPECT_DOUBLE_EQ(line->RcpRawQltList().GetByID(MEPoultry)->ValueWOFerment(), 1);
    rcp->SetCurrentQltCalcSystem(-77);
    EXPECT_FALSE(RecalcRawQltByFormulas(*line, rcp->CurrentQltCalcSystem())) << "a book without formulas";
    rcp->SetCurrentQltCalcSystem(Book);
    EXPECT_TRUE(RecalcRawQltByFormulas(*line, rcp->CurrentQltCalcSystem()));
    EXPECT_NEAR(line->RcpRawQltList().GetByID(MEPoultry)->ValueWOFerment(), PoultryME(Maize), 0.06);

    // The four-argument form writes back the owning recipe's nutrients.
    line->RcpRawQltList().GetByID(MEPoultry)->SetValueWOFerment(1);
    EXPECT_TRUE(TRawQltCalc::PerformCalculation(Book, Maize, &line->RcpRawQltList(), false));
    EXPECT_DOUBLE_EQ(line->RcpRawQltList().GetByID(MEPoultry)->ValueWOFerment(), 1) << "without update nothing is written";
    EXPECT_TRUE(TRawQltCalc::PerformCalculation(Book, Maize, &line->RcpRawQltList(), true));
    EXPECT_NEAR(line->RcpRawQltList().GetByID(MEPoultry)->ValueWOFerment(), PoultryME(Maize), 0.06);
}

TEST_F(RecipeLineFormulas, ALineAddedToARecipeIsCalculatedByTheRecipesBook)
{
    ByFormula(Maize, {MEPoultry});
    // The dictionary's value is not what the formula gives.
    Raw(Maize).RawQltList().GetByID(MEPoultry)->SetValue(1);
    for (int book : {0, Book}) {
        SCOPED_TRACE(book);
        auto rcp = NewFeed<TMixedFeedRcpData>();
        rcp->AddQltConstraint(MEPoultry);
        rcp->SetCurrentQltCalcSystem(book);
        TRcpRaw* line = AddPricedIngredient(*rcp, nullptr, Maize, 0);
        ASSERT_TRUE(line);
        const double value = line->RcpRawQltList().GetByID(MEPoultry)->ValueWOFerment();
        if (book == 0)
            EXPECT_DOUBLE_EQ(value, 1) << "without a book the line keeps the raw material's value";
        else
            EXPECT_NEAR(value, PoultryME(Maize), 0.06);
    }
}
} // namespace
