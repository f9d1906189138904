// Another recipe as an ingredient of a compound feed, from a source in
// memory: the refusals that leave the recipe as it was, and the line it
// makes (stub id, product, values, nested ingredients, price, premix
// concentration, external id). Also what every added line goes through:
// the phytase constraint.
#include "tests/support/MemoryNestedSource.h"
#include "tests/support/MemoryRcpContext.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "recipes/data/RcpNestedSource.h"
#include "recipes/optimisation/RcpIngredients.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The locked case puts this same id into the source's Locked set, so the refusal is tied to the
// recipe that is asked for.
constexpr int Nested = 700;
constexpr int Prod = -50;

// One stored recipe as the source would read it.
TMemoryNestedSource StoredRecipe()
{
    TMemoryNestedSource source;
    // The concentration 5e-7 is below 1e-6, so the line is expected to take the 12.5 beside it. A
    // later step raises it to 2, and then 2 itself is expected.
    source.HeadRow = {true, Prod, 0.0000005, 12.5, QStringLiteral("EXT-7")};
    source.Values = {{7, 18.5, 0, 0, 21.02, 0}, {18, 88, 0, 0, 100, 0}, {17, 12, 0, 0, 0, 0}};
    // Raw -3 stands here and among the inner rows, so its share must add up: 0.5 + 0.25 = 0.75.
    // Raw -4 is only an inner row and keeps 1.5.
    source.AdditiveRows = {{-3, 0.5}};
    source.InnerRows = {{-3, 0.25}, {-4, 1.5}};
    source.Price = 31250.5;
    return source;
}

// The members are public because the refusal cases change the source through a NestedRecipe
// reference. A test class derived from the fixture could not reach protected members that way.
class NestedRecipe : public ::testing::Test {
public:
    void SetUp() override
    {
        Ctx.Raw.AddQlt(7, 4);
        Ctx.Raw.AddQlt(RcpIDs::Phytase, 26);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}});
        Ctx.AddRaw(-3, {{18, 95}});
        Ctx.AddRaw(-4, {{18, 95}});
        // The one raw here with phytase; -3 has none, and the phytase test needs both kinds.
        Ctx.AddRaw(-5, {{18, 90}, {RcpIDs::Phytase, 500}});
        Ctx.AddProd(Prod)->SetExternalID(QStringLiteral("PROD-EXT"));
        Fresh();
    }
    // A new recipe with one line, and a source of a recipe that may be nested.
    void Fresh()
    {
        // Both the source and the recipe are replaced, so a lock or zeroed values set by one
        // refusal case cannot leak into the next.
        Source = StoredRecipe();
        Rcp = Ctx.NewRecipe<TMixedFeedRcpData>(RcpIDs::DocRcp);
        // The 3 digits matter: this is the only other line, and the nested line is expected to
        // take its rounding from it.
        Rcp->AddIngredient(-1, 0, 0)->SetRoundDigits(3);
    }
    TRcpRaw* Add(int prodID = Prod) { return AddNestedRecipe(*Rcp, Source, prodID, Nested); }

    // Declared before the recipe, so it is destroyed after the recipe made from it.
    TMemoryRcpContext Ctx;
    TMemoryNestedSource Source;
    std::unique_ptr<TMixedFeedRcpData> Rcp;
};

TEST_F(NestedRecipe, IsRefusedWithoutChangingTheRecipe)
{
    struct C {
        const char* Name;
        std::function<void(NestedRecipe&)> Arrange;
        int NestedID;
        const char* Message;
        bool Locked;
    };
    // A NestedID of 0 stands for the recipe's own id, which is known only once Fresh() has made
    // that recipe.
    const C cases[] = {
        {"the recipe itself", [](NestedRecipe&) {}, 0, "Нельзя включить в рецепт ссылку на самого себя!", false},
        {"open elsewhere", [](NestedRecipe& t) { t.Source.Locked.insert(Nested); }, Nested,
         "Рецепт который вы пытаетесь добавить открыт другим пользователем!", true},
        {"stored without values",
         [](NestedRecipe& t) {
             // The rows stay and only their values become 0, so the refusal has to look at the
             // values and not at whether rows exist.
             for (auto& v : t.Source.Values)
                 v.Value = 0;
         },
         Nested, "сохранен в старой версии программы", false},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Name);
        Fresh();
        c.Arrange(*this);
        const int nestedID = c.NestedID ? c.NestedID : Rcp->RcpID();
        try {
            AddNestedRecipe(*Rcp, Source, Prod, nestedID);
            ADD_FAILURE() << "added";
        } catch (const ENestedRecipeLocked& e) {
            // Handlers are tried in order, so a locked refusal ends here and the Locked flag
            // checks which type was thrown. This text is compared whole, while the handler below
            // looks for a part of a longer message.
            EXPECT_TRUE(c.Locked);
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        } catch (const ENestedRecipeRefused& e) {
            EXPECT_FALSE(c.Locked);
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Message))) << e.Message().toStdString();
        }
        // The one line is the one Fresh() added; a half-made nested line would show up in the
        // count or under the first stub id.
        EXPECT_EQ(Rcp->RawList().Count(), 1);
        EXPECT_FALSE(Rcp->GetRawByID(RcpIDs::FirstStubRaw));
    }
}

TEST_F(NestedRecipe, IsALineOfItsProductWithItsValuesAndPrice)
{
    TRcpRaw* line = Add();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->RawID(), RcpIDs::FirstStubRaw);
    EXPECT_EQ(line->DocID(), Nested);
    EXPECT_EQ(line->RawProdID(), Prod);
    EXPECT_TRUE(line->IsNestedRecipe());
    EXPECT_EQ(line->FeedTypeID(), 1);
    EXPECT_TRUE(line->ManualQltCalc());
    EXPECT_EQ(line->RoundDigits(), 3) << "the largest digits of the other lines";
    EXPECT_EQ(line->CurrencyID(), 1);
    EXPECT_DOUBLE_EQ(line->RawPrice(), 31250.5);
    EXPECT_DOUBLE_EQ(line->PremixConc(), 12.5) << "a premix concentration below 1e-6 gives way to the concentrate's";
    EXPECT_EQ(line->ExternalID(), QStringLiteral("EXT-7"));
    EXPECT_DOUBLE_EQ(line->RcpRawQltList().GetByID(7)->ValueWOFerment(), 18.5);
    EXPECT_DOUBLE_EQ(line->RcpRawQltList().GetByID(18)->ValueWOFerment(), 88);
    TNestedIngredientsList& ingredients = line->NestedIngredients();
    ASSERT_EQ(ingredients.Count(), 2);
    EXPECT_DOUBLE_EQ(ingredients.GetIngredientByRawID(-3)->Pct(), 0.75) << "an additive plus its share inside the lines";
    EXPECT_DOUBLE_EQ(ingredients.GetIngredientByRawID(-4)->Pct(), 1.5);
    EXPECT_FALSE(line->Modified());

    // The first line already exists, so the change reaches only the line added next.
    Source.HeadRow.PrmxConc = 2;
    TRcpRaw* again = Add();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->RawID(), RcpIDs::FirstStubRaw + 1) << "the same recipe twice: two lines";
    EXPECT_DOUBLE_EQ(again->PremixConc(), 2);
}

TEST_F(NestedRecipe, TakesTheProductOfItsRowWhenGivenNone)
{
    // With -1 for the product, the line must get Prod from the source's head row.
    TRcpRaw* line = Add(-1);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->RawProdID(), Prod);
    // Switched on after the first line was added, so the setting has to be read at each addition.
    // The source still offers EXT-7, which the product's own id must now displace.
    Ctx.RcpSettings.TakeNestedRcpExternalIDFromProd = true;
    line = Add();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->ExternalID(), QStringLiteral("PROD-EXT")) << "the product's external id where the installation asks";
}

TEST_F(NestedRecipe, ALineWithPhytaseGivesTheRecipeAPhytaseConstraint)
{
    // A new recipe already holds the phytase entry, only hidden, so the test has to watch its
    // visibility and not its existence.
    ASSERT_TRUE(Rcp->GetQltByID(RcpIDs::Phytase));
    ASSERT_FALSE(Rcp->GetQltByID(RcpIDs::Phytase)->Visible());
    ASSERT_TRUE(AddPricedIngredient(*Rcp, nullptr, -3, 0));
    EXPECT_FALSE(Rcp->GetQltByID(RcpIDs::Phytase)->Visible()) << "no phytase in the line";
    ASSERT_TRUE(AddPricedIngredient(*Rcp, nullptr, -5, 0));
    // Looked up again, so the checks do not rely on the entry being the same object as before the
    // line was added.
    TRcpQlt* phytase = Rcp->GetQltByID(RcpIDs::Phytase);
    ASSERT_TRUE(phytase);
    EXPECT_TRUE(phytase->Visible());
    EXPECT_TRUE(phytase->Balanced());
    // 26 is the measure SetUp gave phytase in the dictionary.
    EXPECT_EQ(phytase->CurrentMeasureID(), 26);
}

} // namespace
