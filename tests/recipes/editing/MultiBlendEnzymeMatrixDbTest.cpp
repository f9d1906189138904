// An enzyme line whose nutrient values the raw check refuses, turned into a
// dose-response matrix through the program's dialog, on a copy of the
// distribution database (the matrix tables take their keys from its
// generators): the dialog is offered the recipe's animal kind and the line's
// maximum share in g/t; on OK the values move into a tensor per kind at the
// dose the user confirmed and the line's own values become 0.
#include "tests/recipes/editing/MultiBlendDbFixture.h"

#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Beast.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"

namespace {

constexpr int kEnzyme = -4;
constexpr int kProtein = 7;
constexpr int kFibre = 9;
constexpr int kDryMatter = 18;
constexpr int kBroilers = 3;

class MultiBlendEnzymeMatrixDbTest : public TMultiBlendDbFixture {
protected:
    void SetUp() override
    {
        TMultiBlendDbFixture::SetUp();
        // Percent into g/t in one step, as the distribution's unit table has it.
        std::vector<TMeasureRow> units;
        for (int id : {4, 6, 20})
            units.push_back({id, QStringLiteral("u%1").arg(id), QString(), 2, 2, QUuid()});
        Ctx.Raw.Units.Build(units, {{4, 6, 10000}, {6, 20, 1}, {4, 20, 10000}}, {});
        Ctx.Raw.AddQlt(kProtein, 4);
        Ctx.Raw.AddQlt(kFibre, 4);
        Ctx.AddRaw(-1, {{kDryMatter, 88}, {kProtein, 10}});
        // Values per unit of enzyme: 250 % is more than any feed can hold.
        Ctx.AddRaw(kEnzyme, {{kDryMatter, 95}, {kProtein, 250}, {kFibre, 120}});
        Ctx.AddProd(100, kBroilers);
        Host.ConvertRawQltToTensor = [this](TRaw& raw, int beastID, double& dose) {
            ++Asked;
            OfferedKind = beastID;
            OfferedDose = dose;
            if (!Accept)
                return false;
            // The dialog gives the line the kinds the user confirmed and may change the dose.
            raw.BeastList().Add(&Broilers);
            dose = ConfirmedDose;
            return true;
        };
        Ctx.Tran.StartTransaction();
        DM = std::make_unique<TAbstMultiBlendDM>(Host, nullptr, false);
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21, 100);
        rcp->AddIngredient(-1, 0, 0)->SetRawPct(99.95);
        TRcpRaw* enzyme = rcp->AddIngredient(kEnzyme, 0, 0);
        enzyme->SetRawPct(0.05);
        enzyme->SetRawMax(0.06);
        // The check looks at the nutrients the recipe shows.
        rcp->AddQltConstraint(kProtein);
        rcp->AddQltConstraint(kFibre);
        DM->AttachRcp(std::move(rcp));
        DM->SetActiveRcp(DM->GetRcp(0));
        DM->Grids().BuildData(true);
    }
    void TearDown() override
    {
        DM.reset();
        TMultiBlendDbFixture::TearDown();
    }
    TRcpRaw& Line() const { return *DM->ActiveRcp()->GetRawByID(kEnzyme); }
    // The line's own value, without what enzymes add.
    double Value(int qltID) const { return Line().RcpRawQltList().Find(qltID)->ValueWOFerment(); }

    std::unique_ptr<TAbstMultiBlendDM> DM;
    TBeast Broilers{nullptr, kBroilers, 0};
    bool Accept = true;
    double ConfirmedDose = 500;
    int Asked = 0;
    int OfferedKind = -1;
    double OfferedDose = -1;
};

TEST_F(MultiBlendEnzymeMatrixDbTest, TheValuesBecomeATensorOfTheRecipesKindAtTheConfirmedDose)
{
    ASSERT_FALSE(Line().VerifyQlt(DM->ActiveRcp(), nullptr)) << "the raw check refuses 250 %";

    EXPECT_TRUE(DM->Raws().ConvertRawQltToTensor(kEnzyme));

    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(OfferedKind, kBroilers) << "the line lists no kinds: the recipe's is offered";
    EXPECT_NEAR(OfferedDose, 600, 1e-9) << "0.06 % = 0.06 * 10,000 g/t";
    const TAbstQltTensor* tensor = Line().RawQltTensorList().GetByBeastID(kBroilers);
    ASSERT_NE(tensor, nullptr);
    EXPECT_DOUBLE_EQ(tensor->GetCoefficient(kProtein, 500).toDouble(), 250);
    EXPECT_DOUBLE_EQ(tensor->GetCoefficient(kFibre, 500).toDouble(), 120);
    EXPECT_TRUE(tensor->GetCoefficient(kDryMatter, 500).isNull()) << "dry matter stays a value of the line";
    EXPECT_DOUBLE_EQ(Value(kProtein), 0);
    EXPECT_DOUBLE_EQ(Value(kFibre), 0);
    EXPECT_DOUBLE_EQ(Value(kDryMatter), 95);
    EXPECT_TRUE(Line().VerifyQlt(DM->ActiveRcp(), nullptr)) << "the line passes the check now";

    // A line with a matrix is not converted twice.
    Line().RawQltList().GetByID(kProtein)->SetValue(250);
    try {
        DM->Raws().ConvertRawQltToTensor(kEnzyme);
        ADD_FAILURE() << "a second matrix was made";
    } catch (const EMultiBlendError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Матрица ферментов не пуста, продолжение невозможно!"));
    }
    EXPECT_EQ(Asked, 1) << "the dialog is not shown";
}

TEST_F(MultiBlendEnzymeMatrixDbTest, ALineWithItsOwnKindsIsOfferedNoKindAndACancelChangesNothing)
{
    Line().BeastList().Add(&Broilers);
    Accept = false;

    EXPECT_FALSE(DM->Raws().ConvertRawQltToTensor(kEnzyme));

    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(OfferedKind, 0);
    EXPECT_TRUE(Line().RawQltTensorList().IsEmpty());
    EXPECT_DOUBLE_EQ(Value(kProtein), 250);
    EXPECT_FALSE(DM->Raws().ConvertRawQltToTensor(-1)) << "a line whose values pass";
    EXPECT_FALSE(DM->Raws().ConvertRawQltToTensor(-77)) << "a raw the recipe lacks";
    EXPECT_EQ(Asked, 1);
}

} // namespace
