// The requirement window over a ration in memory, offscreen and clicked as a
// user does: the group-specific inputs of each tab, the ration's animal kind
// following the tab, the dry-cow state with its phases, the window's own
// loading of the engine's state, and showing it (free stall).
#include "tests/support/MemoryRcpContext.h"

#include "recipes/editors/forms/RacionCalcRequirement.h"
#include "recipes/model/RacionRcpData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RacionCalcRequirement : public ::testing::Test {
protected:
    void SetUp() override
    {
        Rcp = Ctx.NewRecipe<TRacionRcpData>(24);
        Engine().SetBeastType(rbtKorova);
        Engine().SetUdoi(30);
        Engine().SetStelDay(100);
    }
    TRacionFactorialEngine& Engine() { return Rcp->FactorialEngine(); }
    std::unique_ptr<TfmRacionCalcRequirement> Window()
    {
        auto w = std::make_unique<TfmRacionCalcRequirement>(
            Rcp.get(), std::vector<TIDName>{{1, QStringLiteral("Нормы по ЧЭЛ")}, {3, QStringLiteral("Нормы по VEM")}}, false);
        w->show();
        QApplication::processEvents();
        return w;
    }
    static void ClickTab(QTabBar* bar, int index)
    {
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        QApplication::processEvents();
    }

    TMemoryRcpContext Ctx;
    std::unique_ptr<TRacionRcpData> Rcp;
};

TEST_F(RacionCalcRequirement, EachTabShowsItsOwnInputsAndSetsTheRationsAnimal)
{
    auto w = Window();
    const struct {
        int Tab;
        bool Productivity, BullType;
        int BeastID;
    } cases[] = {{0, false, false, 16}, {1, false, true, 17}, {2, false, false, 18}, {4, false, false, 29}, {3, true, false, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tab);
        ClickTab(w->tcBeastType, c.Tab);
        EXPECT_EQ(w->gbProductivity->isVisible(), c.Productivity);
        EXPECT_EQ(w->chkDryCows->isVisible(), c.Productivity);
        EXPECT_EQ(w->rgBullType->isVisible(), c.BullType);
        EXPECT_EQ(Rcp->Header().BeastType(), c.BeastID);
        EXPECT_EQ(Engine().BeastType(), c.Tab);
    }
    // A bull type chosen by its button.
    ClickTab(w->tcBeastType, 1);
    QTest::mouseClick(w->BullTypes[2], Qt::LeftButton);
    EXPECT_EQ(Engine().BullType(), 3);
}

TEST_F(RacionCalcRequirement, DryCowsGiveNoMilkAndThePhaseSetsTheDayOfPregnancy)
{
    auto w = Window();
    EXPECT_FALSE(w->rb1Phase->isEnabled());
    QTest::mouseClick(w->chkDryCows, Qt::LeftButton);
    EXPECT_TRUE(Engine().IsDryCow());
    EXPECT_DOUBLE_EQ(Engine().Udoi(), 0);
    EXPECT_DOUBLE_EQ(Engine().StelDay(), 210) << "phase 1 checked";
    EXPECT_FALSE(w->edUdoi->isEnabled());
    EXPECT_FALSE(w->edMilkFat->isEnabled());
    EXPECT_TRUE(w->rb2Phase->isEnabled());
    QTest::mouseClick(w->rb2Phase, Qt::LeftButton);
    EXPECT_EQ(Engine().DryCowPhase(), 2);
    EXPECT_DOUBLE_EQ(Engine().StelDay(), 252);
    EXPECT_EQ(w->edStelDay->value(), 252);

    // Handed to a new window, the engine keeps its phase and its day.
    auto again = Window();
    EXPECT_TRUE(again->chkDryCows->isChecked());
    EXPECT_TRUE(again->rb2Phase->isChecked());
    EXPECT_EQ(Engine().DryCowPhase(), 2);
    EXPECT_DOUBLE_EQ(Engine().StelDay(), 252);
}

TEST_F(RacionCalcRequirement, TheWindowShowsTheEnginesStateAndCountsAFreeStall)
{
    Engine().SetBodyWeight(610);
    Engine().SetCalcMethod(3);
    Engine().SetBeastMaintenanceType(rbmtLeash);
    auto w = Window();
    EXPECT_EQ(w->tcBeastType->currentIndex(), 3);
    EXPECT_DOUBLE_EQ(w->edBodyWeight->value(), 610);
    EXPECT_EQ(w->cbEquation->currentText(), QStringLiteral("Нормы по VEM"));
    EXPECT_EQ(Engine().BeastMaintenanceType(), rbmtFree) << "showing the window";
    EXPECT_EQ(w->bbOK->text(), QStringLiteral("Рассчитать"));
    EXPECT_FALSE(w->bbCancel->isVisible());
    // Typed values go into the engine; nothing is calculated.
    w->edBodyWeight->setFocus();
    w->edBodyWeight->selectAll();
    QTest::keyClicks(w->edBodyWeight, QStringLiteral("700"));
    EXPECT_DOUBLE_EQ(Engine().BodyWeight(), 700);
    // The ration's own copy keeps the window's values with its engine.
    auto copy = Ctx.NewRecipe<TRacionRcpData>(24);
    copy->Assign(*Rcp);
    w->SetRacion(copy.get());
    EXPECT_DOUBLE_EQ(w->edBodyWeight->value(), 700);
    EXPECT_EQ(w->Racion(), copy.get());
}

} // namespace
