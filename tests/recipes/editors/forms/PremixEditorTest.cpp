// The premix editor's component commands, offscreen over a premix in
// memory, driven through the grids' menus as a user drives them: a
// component's active substance, the filler (with its question), the source
// of a nutrient replaced, the doses per mixer load and per dosing cycle
// through their dialogs, and what a premix does not offer.
#include "tests/recipes/editing/MultiBlendFixture.h"
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"
#include "tests/recipes/model/PremixRaws.h"
#include "tests/support/GridInput.h"

#include "core/Logger.h"
#include "platform/base/Format.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/PremixBlendDM.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editors/forms/PremixComponentMenus.h"
#include "recipes/editors/forms/PremixEditor.h"
#include "recipes/editors/forms/PrmxDoseDlgs.h"
#include "recipes/editors/forms/PrmxPrintActions.h"
#include "recipes/model/PremixRcpData.h"
#include "recipes/model/RcpQlt.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace {

using namespace PremixRaws;

// Each test gets a fresh premix: SetUp builds it in memory, puts it in Store, loads it through Dm
// and opens Editor on Dm. Tests act on the editor's menus and fields, then read the result back
// from Dm, so a command that changes the window but misses the document fails.
class PremixEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        PremixRaws::Add(Ctx);
        // The vitamin's carrier is its source in the dictionary (the premix
        // takes it with the vitamin); the second carrier becomes one later.
        Ctx.Raw.Raws.GetByID(Carrier)->SetIsPremixSource(true);
        Host.Rcp = &Ctx;
        Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
        auto rcp = Ctx.NewRecipe<TPremixRcpData>(22);
        rcp->PrmxAddIngredient(Filler, 100, 0, 0)->SetIsFiller(true, true);
        rcp->AddQltConstraint(Vitamin)->SetQltMin(1000);
        rcp->PrmxAddIngredient(Carrier, 100, 0, 0);
        rcp->AddQltConstraint(Mineral)->SetQltMin(2000);
        rcp->PrmxAddIngredient(Carrier2, 100, 0, 0);
        // Direct starts with a dose in the feed and no active substance; switching its mixer dose
        // off later must come back to this dose.
        rcp->PrmxAddIngredient(Direct, 100, 0, 0)->SetDozeInFeed(50);
        rcp->Doc().STRNUM = QStringLiteral("PM-1");
        // The ID is read before the recipe moves into the store; after std::move rcp is empty and
        // could not be asked.
        RcpID = rcp->RcpID();
        // Carrier3 has no line in the recipe; the flag makes it a second source of the vitamin,
        // which the replacement test picks in place of Carrier.
        Ctx.Raw.Raws.GetByID(Carrier3)->SetIsPremixSource(true);
        Store.Stored[RcpID] = std::move(rcp);
        Dm = std::make_unique<TPrmxDM>(Host, &Store, true);
        // A fatal failure here ends SetUp and the test body is skipped, so tests can use Editor
        // without checking it for null. TearDown still runs, and resetting an empty pointer does
        // nothing.
        ASSERT_EQ(Dm->Load(RcpID), 1);
        TMixEditorArgs args;
        args.MixDM = Dm.get();
        Editor = std::make_unique<TfmPremixEditor>(std::move(args), TMixEditorCommandsEnv{});
        Editor->Initialize();
        ShowEditor(*Editor, 1400, 900);
        // The hook is set last, so Boxes counts from the end of SetUp. Answer is read when a box
        // comes up, so a test can change it between two commands.
        SetMessageBoxHook([this](const TMessageBoxRequest& request) {
            Boxes << request.Text;
            return Answer;
        });
    }
    // The hook goes first because its lambda holds this fixture, then the editor, then the data
    // module the editor has a bare pointer to.
    void TearDown() override
    {
        SetMessageBoxHook({});
        Editor.reset();
        Dm.reset();
    }
    // Looks the line up again on each call, so a test sees the document after an undo or a
    // replacement, not an old pointer. The result is null when the premix has no such raw, which
    // the replacement test uses as proof that a line is gone.
    TPremixRaw* Line(int rawID) const { return dynamic_cast<TPremixRaw*>(Dm->ActivePremix()->GetRawByID(rawID)); }
    // Moves the raw grid to the component through its data set; the menu commands that follow act
    // on this row.
    void FocusRaw(int rawID)
    {
        FocusGridRow(*Editor, Editor->dgrDDB, Dm->Grids().mdsMultiBlendData, QStringLiteral("RAW_ID"), rawID);
    }
    // The item of a sub-menu of the raw grid's menu, clicked.
    void ChooseSubItem(QMenu* sub, const QString& text)
    {
        QMenu* menu = OpenGridMenu(*Editor, Editor->dgrDDB);
        ASSERT_NE(menu, nullptr);
        QAction* item = nullptr;
        for (QAction* a : sub->actions())
            if (a->text() == text)
                item = a;
        ASSERT_NE(item, nullptr) << text.toStdString();
        // QAction::trigger does nothing on a disabled action, so without this check a refused
        // choice would show up later as a puzzling wrong value.
        ASSERT_TRUE(item->isEnabled()) << text.toStdString();
        item->trigger();
        menu->close();
        QApplication::processEvents();
    }
    // Keeps the menu's order and counts a separator as an entry too, which matters where tests
    // compare sizes and positions.
    QStringList Texts(QMenu* menu) const
    {
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        return texts;
    }

    TMemoryRcpContext Ctx;
    multiblend_test::TMemoryStore Store;
    TMultiBlendHost Host;
    int RcpID = 0;
    std::unique_ptr<TPrmxDM> Dm;
    std::unique_ptr<TfmPremixEditor> Editor;
    QStringList Boxes;
    TMsgAnswer Answer = TMsgAnswer::Yes;
};

TEST_F(PremixEditor, OffersNoOptimisationButThePremixAttributesAndItsPrintableNutrients)
{
    EXPECT_FALSE(Editor->acRcpOptimization->isVisible());
    EXPECT_FALSE(Editor->acCalcMixByManually->isVisible());
    EXPECT_FALSE(Editor->acOuterDoze->isVisible());
    EXPECT_TRUE(Editor->acPrintRcpPQlt->isVisible() && Editor->acPrintRcpPQlt->isEnabled());
    // This concentration of 1 % and the 500 kg load are the figures the dose tests calculate with.
    EXPECT_EQ(Editor->edtAttrPrmxConc->text(), QStringLiteral("1"));
    EXPECT_EQ(Editor->edtMixerVolume->text(), QStringLiteral("500"));
    EXPECT_TRUE(Editor->edtAttrMinPrice->isHidden()) << "no price limits";
    EXPECT_TRUE(Editor->edtAttrHotRawList->isVisibleTo(Editor->pnlMixAttributes)) << "the price list stays";
    EXPECT_TRUE(Editor->windowTitle().startsWith(QStringLiteral("ПРЕМИКС"))) << Editor->windowTitle().toStdString();
    // A text that is no number is refused in the program's words.
    Editor->edtMixerVolume->setFocus();
    Editor->edtMixerVolume->setText(QStringLiteral("1.2.3"));
    // setText clears the modified flag, so it is set by hand to make the text count as typed
    // before Tab leaves the field.
    Editor->edtMixerVolume->setModified(true);
    QTest::keyClick(Editor->edtMixerVolume, Qt::Key_Tab);
    EXPECT_TRUE(Boxes.isEmpty() || Boxes.last().contains(QStringLiteral("не является числом"))) << Boxes.join('\n').toStdString();
    EXPECT_DOUBLE_EQ(Dm->GetMixerVolume(), 500);
    SaveShot(*Editor, "premix-editor-memory.png");
}

TEST_F(PremixEditor, TheActiveSubstanceOfAComponentIsChosenFromThePremixsNutrients)
{
    FocusRaw(Direct);
    QMenu* menu = OpenGridMenu(*Editor, Editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    const QStringList texts = Texts(Editor->ComponentMenus->pmiRawActivity);
    // The entry for no substance comes first, followed by at least the two nutrients constrained
    // in SetUp.
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts[0], QStringLiteral("Не задано"));
    EXPECT_TRUE(Editor->ComponentMenus->pmiRawActivity->actions()[0]->isChecked()) << "the component carries none";
    menu->close();
    const QString vitamin = Dm->ActivePremix()->GetQltByID(Vitamin)->QltName();
    // The spies start after the first menu was opened, so they count what the choice itself
    // causes. A model reset could also lose the current row, which the RAW_ID check below guards.
    QSignalSpy rawResets(Editor->dgrDDB->model(), &QAbstractItemModel::modelReset);
    QSignalSpy qltResets(Editor->dgrRcpQM->model(), &QAbstractItemModel::modelReset);
    ChooseSubItem(Editor->ComponentMenus->pmiRawActivity, vitamin);
    EXPECT_EQ(Line(Direct)->PrimaryQltID(), Vitamin);
    EXPECT_EQ(rawResets.count() + qltResets.count(), 0) << "the changed cells are repainted, not the grids";
    EXPECT_EQ(Dm->Grids().mdsMultiBlendData.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), Direct);
    EXPECT_TRUE(Dm->History().CanUndo()) << "a step of the history";
    Dm->History().Undo();
    EXPECT_EQ(Line(Direct)->PrimaryQltID(), 0);
}

TEST_F(PremixEditor, AComponentWithAnActiveSubstanceBecomesTheFillerOnlyWhenTheUserAgrees)
{
    FocusRaw(Carrier2);
    // The answer is set before the command, because the box opens and is answered inside the call.
    Answer = TMsgAnswer::No;
    ChooseGridMenuItem(*Editor, Editor->dgrDDB, Editor->ComponentMenus->acIsRawFiller);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("Внимание!\nВы делаете наполнителем ингредиент с активным веществом.")))
        << Boxes[0].toStdString();
    EXPECT_FALSE(Line(Carrier2)->IsFiller());
    // A checkable action flips its mark before its handler runs, so a refusal has to take the mark
    // back.
    EXPECT_FALSE(Editor->ComponentMenus->acIsRawFiller->isChecked());

    Answer = TMsgAnswer::Yes;
    QSignalSpy rawResets(Editor->dgrDDB->model(), &QAbstractItemModel::modelReset);
    ChooseGridMenuItem(*Editor, Editor->dgrDDB, Editor->ComponentMenus->acIsRawFiller);
    EXPECT_TRUE(Line(Carrier2)->IsFiller());
    EXPECT_EQ(rawResets.count(), 0) << "the changed cells are repainted, not the grid";
    EXPECT_EQ(Line(Carrier2)->PrimaryQltID(), 0) << "a filler loses its active substance";
    // A filler's sub-menu: no substance to choose, none to clear.
    QMenu* menu = OpenGridMenu(*Editor, Editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    for (QAction* a : Editor->ComponentMenus->pmiRawActivity->actions())
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    menu->close();
}

TEST_F(PremixEditor, TheSourceOfANutrientIsReplacedByAnotherSourceOfIt)
{
    FocusRaw(Carrier);
    // Focusing the carrier moves the nutrient data set to the vitamin, and the source menu opened
    // next is about that nutrient.
    ASSERT_EQ(Dm->Grids().mdsRcpQltData.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), Vitamin)
        << "the nutrient grid follows the component";
    Editor->dgrRcpQM->setFocus();
    QMenu* menu = OpenGridMenu(*Editor, Editor->dgrRcpQM);
    ASSERT_NE(menu, nullptr);
    const QStringList texts = Texts(Editor->ComponentMenus->pmiSourceNutrients);
    EXPECT_EQ(texts.size(), 2) << texts.join(';').toStdString();
    QAction* other = nullptr;
    for (QAction* a : Editor->ComponentMenus->pmiSourceNutrients->actions()) {
        // The entries carry the raw's ID as data: the mark sits on the source in use and on no
        // other, and the replacement is found by ID, not by name.
        EXPECT_EQ(a->isChecked(), a->data().toInt() == Carrier);
        if (a->data().toInt() == Carrier3)
            other = a;
    }
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isEnabled()) << "one source of the vitamin in the premix";
    other->trigger();
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(Line(Carrier), nullptr) << Boxes.join('\n').toStdString();
    ASSERT_NE(Line(Carrier3), nullptr);
    EXPECT_EQ(Line(Carrier3)->PrimaryQltID(), Vitamin);
    // 1,000 mg/kg is 0.1 % of the premix; a source that is half vitamin has to make up 0.1 / 0.5 =
    // 0.2 %.
    EXPECT_NEAR(Line(Carrier3)->RawPct(), 0.2, 1e-9) << "1,000 mg/kg at 0.5";
    EXPECT_NEAR(Dm->ActivePremix()->RawPctSum(), 100, 1e-9);

    // The mineral has no source in the dictionary.
    ASSERT_TRUE(Dm->Grids().mdsRcpQltData.Locate(QStringLiteral("QLT_ID"), Mineral));
    // Moving the nutrient data set with Locate is enough to turn the menu to the mineral, with no
    // component focused for it. The single entry stands in for an empty list.
    menu = OpenGridMenu(*Editor, Editor->dgrRcpQM);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Texts(Editor->ComponentMenus->pmiSourceNutrients), QStringList{QStringLiteral("отсутствует")});
    menu->close();
}

TEST_F(PremixEditor, DosesPerMixerLoadAndPerCycleAreSetThroughTheirDialogsAndSwitchedOff)
{
    FocusRaw(Direct);
    // Switched on, the dialog opens; cancelled, nothing is dosed.
    WhenShown<TfmPrmxDosePerQuantumDlg>([](TfmPrmxDosePerQuantumDlg& dlg) { QTest::mouseClick(dlg.bbCancel, Qt::LeftButton); });
    // The dialog runs inside this call, so the reaction to it had to be registered first;
    // otherwise the call would wait for a user.
    ChooseGridMenuItem(*Editor, Editor->dgrDDB, Editor->ComponentMenus->acSwitchOnDosePerQuantum);
    EXPECT_DOUBLE_EQ(Line(Direct)->DosePerQuantum(), 0);
    QMenu* menu = OpenGridMenu(*Editor, Editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(Editor->ComponentMenus->acSwitchOnDosePerQuantum->isChecked());
    // An action that has a menu opens it on a click instead of triggering, so while the dose is
    // off there must be none attached.
    EXPECT_EQ(Editor->ComponentMenus->acSwitchOnDosePerQuantum->menu(), nullptr) << "a click runs the switch";
    menu->close();

    // 12.5 g per mixer load (500 kg): 25 g/t.
    WhenShown<TfmPrmxDosePerMixerDlg>([](TfmPrmxDosePerMixerDlg& dlg) {
        TypeNumber(dlg.edtDosePerMixer, QStringLiteral("12.5"));
        QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
    });
    ChooseGridMenuItem(*Editor, Editor->dgrDDB, Editor->ComponentMenus->acSwitchOnDosePerMixer);
    EXPECT_DOUBLE_EQ(Line(Direct)->DosePerMixer(), 12.5);
    // 12.5 g in 500,000 g is 0.000025, that is 0.0025 %.
    EXPECT_NEAR(Line(Direct)->RawPct(), 0.0025, 1e-12);
    menu = OpenGridMenu(*Editor, Editor->dgrDDB);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Editor->ComponentMenus->acSwitchOnDosePerMixer->isChecked());
    // Building the expected text with Fmt avoids fixing the decimal sign in the test.
    EXPECT_EQ(Editor->ComponentMenus->acEditDosePerMixer->text(), Fmt(QStringLiteral("Изменить (текущ. знач. %4.1f г на порцию)"), 12.5));
    menu->close();
    EXPECT_TRUE(Editor->lblDoses->text().contains(QStringLiteral("25"))) << Editor->lblDoses->text().toStdString();
    SaveShot(*Editor, "premix-editor-dosed-per-load.png");

    // "Выключить": back to its dose in the feed, 50 g/t at 1 %.
    Editor->ComponentMenus->acSwitchOffDosePerMixer->trigger();
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Line(Direct)->DosePerMixer(), 0);
    // 50 g per tonne of feed, with the premix entering at 1 %, is 5,000 g per tonne of premix, so
    // 0.5 %.
    EXPECT_NEAR(Line(Direct)->RawPct(), 0.5, 1e-12);
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join('\n').toStdString();
}

// A component's dose typed into the grid: the info line's dose follows at
// once (and the panel's costs are shown again), as the footers do.
TEST_F(PremixEditor, TheCostsAndTheDoseLineFollowAShareAsItIsTyped)
{
    FocusRaw(Direct);
    const QString cost = Editor->edtAttrRawCost1T->text();
    const QString price = Editor->edtAttrCost1T->text();
    const QString doses = Editor->lblDoses->text();
    // The column is found by data set and mark, so the test does not depend on where it stands in
    // the grid.
    TColumnEh* pct = Editor->ColumnsCache().RcpColumn(0, mdstMultiblendData, mbctPercent);
    ASSERT_NE(pct, nullptr);
    const int row = Editor->dgrDDB->currentIndex().row();
    testing_support::TypeIntoGridCell(*Editor->dgrDDB, row, pct->Index(), QStringLiteral("2"));
    // The typed value may still sit in the grid's edit; posting brings it into the document before
    // the checks.
    Editor->PostGridEdits();
    QApplication::processEvents();
    // The cell takes grams per tonne of premix.
    ASSERT_NEAR(Line(Direct)->RawPct(), 2e-4, 1e-12) << Boxes.join('\n').toStdString();
    // The premix's components cost nothing here: the costs are shown again, the same.
    EXPECT_EQ(Editor->edtAttrRawCost1T->text(), cost);
    EXPECT_EQ(Editor->edtAttrCost1T->text(), price);
    EXPECT_NE(Editor->lblDoses->text(), doses);
    // 2 g in 1,000,000 g is 0.0002 %, the 2e-4 checked above. The leading colon and space keep a
    // dose such as 12 from matching.
    EXPECT_TRUE(Editor->lblDoses->text().contains(QStringLiteral(": 2 г/т премикса"))) << Editor->lblDoses->text().toStdString();
    SaveShot(*Editor, "i90a-premix-share-typed.png");
}

TEST_F(PremixEditor, ThePrintMenuOffersThePremixPrintsInTheirOrder)
{
    QMenu* print = Editor->findChild<QMenu*>(QStringLiteral("mnuPrint"));
    ASSERT_NE(print, nullptr);
    QStringList shown;
    for (QAction* a : print->actions())
        if (a->isVisible() && !a->isSeparator())
            shown << a->text();
    // Comparing whole lists checks the order as well, and fails on an extra visible print.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Рецепт премикса"), QStringLiteral("Качественное удостоверение"),
                                  QStringLiteral("Качественное удостоверение 2"), QStringLiteral("Согласование по качеству"),
                                  QStringLiteral("Техкарта"), QStringLiteral("Техкарта №2"),
                                  QStringLiteral("Техкарта (форма 14-9)"), QStringLiteral("Печать техкарты с %  ввода"),
                                  QStringLiteral("Заявка"), QStringLiteral("Коммерческое предложение"),
                                  QStringLiteral("Все качественные показатели"),
                                  QStringLiteral("Показатели качества для вывода на печать")}));
    EXPECT_EQ(Editor->PremixPrints->acPrintRcp->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(Editor->PremixPrints->acPrintTech->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F11));
    EXPECT_EQ(Editor->PremixPrints->acPrintAllQlt->shortcut(), QKeySequence(Qt::Key_F12));
    // The compound feed's prints are not there, not even by their keys.
    for (const char* name : {"acPrintWPremix", "acPrintQHS", "acPrintTechCard", "acPrintBAS", "acPrintRcpAnalyze"}) {
        QAction* a = Editor->findChild<QAction*>(QLatin1String(name));
        // A renamed action stops the test here instead of crashing on the null pointer below.
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->isVisible() || a->isEnabled()) << name;
    }
}

} // namespace
