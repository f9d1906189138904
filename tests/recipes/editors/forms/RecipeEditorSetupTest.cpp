// The recipe editor's set-up commands over the demo broiler starter composed
// from the demo price list, chosen from their menus with the mouse: the
// loss window of the current raw ("Процент потерь", offered only while
// losses are kept per raw and the program lends the recipes their windows),
// and the option that counts the native vitamins of every raw.
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"
#include "tests/support/TestSupport.h"

#include "core/forms/FormSupport.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/forms/MixEditorTools.h"
#include "recipes/editing/forms/RcpSetupWindows.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "recipes/model/RcpRaw.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class RecipeEditorSetup : public TViewsDbSuite<RecipeEditorSetup> {
public:
    static constexpr const char* kDbFile = "demo-editor-setup.fdb";

protected:
    void SetUp() override
    {
        TViewsDbSuite::SetUp();
        if (!Ctx)
            return;
        Views = std::make_unique<TRcpViews>(Ctx->App);
        Ctx->ViewsGiven = Views.get();
        Ctx->RcpSettings.PctLostByRaw = true;
        Host.Rcp = Ctx;
        Host.App = &Ctx->App;
        Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
    }
    void TearDown() override
    {
        Editor.reset();
        Dm.reset();
        if (Ctx)
            Ctx->ViewsGiven = nullptr;
    }
    void Open(bool readOnly = false)
    {
        auto rcp = ComposeDemoFeed(*Ctx, Ctx->DbTran.get(), Ctx->ProductID(QStringLiteral("BR_START")));
        rcp->Options().SetCalcNativeBAV(false);
        Dm = ModuleOfRecipe(Host, nullptr, std::move(rcp));
        TMixEditorArgs args;
        args.MixDM = Dm.get();
        Editor = std::make_unique<TfmRecipeEditor>(std::move(args), TMixEditorCommandsEnv{}, readOnly);
        ShowEditor(*Editor, 1200, 800);
    }
    TMixedFeedRcpData& Rcp() const { return *Dm->ActiveRcp(); }

    std::unique_ptr<TRcpViews> Views;
    TMultiBlendHost Host;
    std::unique_ptr<TAbstMultiBlendDM> Dm;
    std::unique_ptr<TfmRecipeEditor> Editor;
    testing_support::TMessageBoxRecorder Boxes{TMsgAnswer::Ok};
};

TEST_F(RecipeEditorSetup, TheLossOfTheCurrentRawIsSetFromTheRawMenu)
{
    Open();
    TMixEditorCommands& commands = Editor->Commands();
    ASSERT_NE(commands.acRawCoeffLoss, nullptr);
    EXPECT_EQ(commands.acRawCoeffLoss->text(), QStringLiteral("Процент потерь"));
    // The third raw line of the main grid is the current one.
    Editor->dgrDDB->setFocus();
    Dm->Grids().mdsMultiBlendData.First();
    Dm->Grids().mdsMultiBlendData.Next();
    Dm->Grids().mdsMultiBlendData.Next();
    const TRcpRaw* current = Dm->Grids().GetCurrentRaw();
    ASSERT_NE(current, nullptr);
    int opened = 0;
    TDialogDriver<TfmCoeffLossSetup> driver([&](TfmCoeffLossSetup& w) {
        opened = w.mdsCoeffLoss.FieldByName(QStringLiteral("ID")).AsInteger();
        TypeNumber(w.edtCoeffLoss, QStringLiteral("3"));
        QTest::mouseClick(w.btnCoeffLoss, Qt::LeftButton);
        QTest::mouseClick(w.bbOk, Qt::LeftButton);
    });
    ClickMenuItem(commands.mnuRaws, commands.acRawCoeffLoss);
    ASSERT_EQ(driver.Count, 1);
    EXPECT_EQ(opened, current->RawID()) << "the window opens on the current raw";
    for (const auto& line : Rcp().RawList())
        EXPECT_DOUBLE_EQ(line->CoeffLost(), 1.03) << line->RawName().toStdString();

    // Without the program's windows, or with losses by the price sheet, the
    // command is not offered.
    Ctx->ViewsGiven = nullptr;
    emit commands.mnuRaws->aboutToShow();
    EXPECT_FALSE(commands.acRawCoeffLoss->isVisible());
    Ctx->ViewsGiven = Views.get();
    Ctx->RcpSettings.PctLostByRaw = false;
    emit commands.mnuRaws->aboutToShow();
    EXPECT_FALSE(commands.acRawCoeffLoss->isVisible());
    Ctx->RcpSettings.PctLostByRaw = true;
    emit commands.mnuRaws->aboutToShow();
    EXPECT_TRUE(commands.acRawCoeffLoss->isVisible());
}

TEST_F(RecipeEditorSetup, TheOptionCountsTheNativeVitaminsOfEveryRaw)
{
    Open();
    ASSERT_NE(Editor->acCalcNativeBAV, nullptr);
    EXPECT_EQ(Editor->dxbOptions->title(), QStringLiteral("Опции"));
    EXPECT_EQ(Editor->acCalcNativeBAV->text(), QStringLiteral("Учитывать нативное содержание БАВ"));
    EXPECT_FALSE(Editor->acCalcNativeBAV->isChecked()) << "as the recipe was stored";
    ClickMenuItem(Editor->dxbOptions, Editor->acCalcNativeBAV);
    EXPECT_TRUE(Editor->acCalcNativeBAV->isChecked());
    EXPECT_TRUE(Rcp().Options().CalcNativeBAV());
    ClickMenuItem(Editor->dxbOptions, Editor->acCalcNativeBAV);
    EXPECT_FALSE(Rcp().Options().CalcNativeBAV());
}

TEST_F(RecipeEditorSetup, AReadOnlyEditorOffersNoOptions)
{
    Open(true);
    EXPECT_FALSE(Editor->dxbOptions->menuAction()->isVisible());
}

} // namespace
