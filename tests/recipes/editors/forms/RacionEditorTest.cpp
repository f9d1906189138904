// The ration editor over the demo dairy ration of a copy of the distribution
// database, offscreen, driven by its commands, edits and dialogs: the days
// of feeding typed on the attribute panel, the feeding sections numbered on,
// a feed-mass change refused where it would turn amounts negative (the
// dialog reopening with the last choice), the feed distribution list of a
// ration without mixer volume leading to that field, and a ration opened
// for reading without its "Рацион" menu.
#include "tests/recipes/optimisation/DemoRcpContext.h"
#include "tests/support/MemorySettings.h"
#include "tests/support/Shots.h"
#include "tests/support/TestSupport.h"

#include "core/forms/FormSupport.h"
#include "platform/system/SettingsStore.h"
#include "recipes/editing/RacionDM.h"
#include "recipes/editors/forms/RacionCalcRequirement.h"
#include "recipes/editing/forms/MixEditorCommands.h"
#include "recipes/editors/forms/RacionEditor.h"
#include "recipes/editors/forms/RacionVolumeChangeDlg.h"
#include "recipes/editors/forms/RcpPrintActions.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/print/RacionRcpDM.h"
#include "recipes/print/RcpPrintEnv.h"
#include "tests/support/PrivateHome.h"

#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The tests run on a copy of a database, not on a recipe built by hand. SetUp prepares the
// surroundings and finds a ration; a test then calls Open itself, because one needs the read-only
// form and others have to change the printing or the locale before the editor exists.
class RacionEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ::testing::AssertionResult opened = Ctx.Open(QStringLiteral("racion-editor.fdb"), true);
        if (!opened)
            FAIL() << opened.message();
        ASSERT_TRUE(Settings.isValid());
        Stores = std::make_unique<TStoreFoldersScope>(Settings.path());
        Scripts = std::make_unique<TDemoRacionScripts>(Ctx);
        Host.Rcp = &Ctx;
        Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
        Store = std::make_unique<TRcpDbStore>(Ctx, *Ctx.DbTran);
        // Takes whichever ration the query returns first, without an order; an empty result
        // converts to 0, which the next check turns into a failure.
        RacionID = testing_support::ScalarSql(Ctx.Copy.Db.get(),
                                              QStringLiteral("select first 1 DOC_ID from DOC_DCT where DOC_TYPE_ID = 24"))
                       .toInt();
        ASSERT_NE(RacionID, 0);
    }
    // The editor goes before the data module it points to, and the folder scope goes last of the
    // three, so anything saved on closing still lands in the temporary directory.
    void TearDown() override
    {
        Editor.reset();
        Dm.reset();
        Stores.reset();
    }
    // Loads the ration and shows the editor on it. The read-only choice is passed on twice:
    // inverted to the data module, and as it stands to the editor.
    void Open(bool readOnly)
    {
        Dm = std::make_unique<TRacionDM>(Host, Store.get(), !readOnly);
        ASSERT_EQ(Dm->Load(RacionID), 1);
        TMixEditorArgs args;
        args.MixDM = Dm.get();
        Editor = std::make_unique<TfmRacionEditor>(std::move(args), TMixEditorCommandsEnv{}, readOnly,
                                                   std::vector<TIDName>{{1, QStringLiteral("Нормы по ЧЭЛ")}});
        Editor->Initialize();
        Editor->resize(1400, 900);
        Editor->show();
        QApplication::processEvents();
    }
    // Usable once Open has loaded the ration. Asking the data module anew keeps tests off a
    // reference taken before an undo.
    TRacionRcpData& Racion() const { return *Dm->ActiveRacion(); }
    // A snapshot of the amounts by raw ID, for comparing before and after. Two lines of one raw
    // would share a key, and the later would win.
    std::map<int, double> Amounts() const
    {
        std::map<int, double> amounts;
        for (const auto& line : Racion().RawList())
            amounts[line->RawID()] = line->RawPct();
        return amounts;
    }

    QTemporaryDir Settings;

    std::unique_ptr<TStoreFoldersScope> Stores;
    TDemoDbKeysContext Ctx;
    std::unique_ptr<TDemoRacionScripts> Scripts;
    TMultiBlendHost Host;
    // The prints of the ration, for the tests that print.
    TMemorySettings PrintSettings;
    TRcpPrintEnv PrintEnv;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TRacionDM> Dm;
    std::unique_ptr<TfmRacionEditor> Editor;
    testing_support::TMessageBoxRecorder Boxes;
    int RacionID = 0;
};

TEST_F(RacionEditor, TheDaysTypedOnThePanelSetTheProductionQuantity)
{
    Open(false);
    EXPECT_EQ(Editor->edtAttrDaysOfFeeding->text(), QStringLiteral("1"));
    Editor->edtAttrDaysOfFeeding->setFocus();
    // Selecting the old 1 lets the typed digits replace it; the x is dropped, so 3x0 leaves 30.
    Editor->edtAttrDaysOfFeeding->selectAll();
    QTest::keyClicks(Editor->edtAttrDaysOfFeeding, QStringLiteral("3x0"));
    EXPECT_EQ(Editor->edtAttrDaysOfFeeding->text(), QStringLiteral("30")) << "digits only";
    // Return hands the number to the recipe header as one step, so a single undo brings back 1 in
    // both the header and the field.
    QTest::keyClick(Editor->edtAttrDaysOfFeeding, Qt::Key_Return);
    EXPECT_EQ(Racion().Header().DaysOfFeeding(), 30);
    EXPECT_TRUE(Editor->acUndo->isEnabled());
    Editor->acUndo->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Racion().Header().DaysOfFeeding(), 1);
    EXPECT_EQ(Editor->edtAttrDaysOfFeeding->text(), QStringLiteral("1"));
}

TEST_F(RacionEditor, SectionsAreNumberedOnFromTheirCount)
{
    Open(false);
    for (int i = 0; i < 3; ++i)
        Editor->acAddRacionSection->trigger();
    // Three sections after three additions also shows that the ration began with none, which makes
    // the last one, at index 2, number 3.
    ASSERT_EQ(Racion().Sections().Count(), 3);
    EXPECT_EQ(Racion().Sections().Items(2)->Name(), QStringLiteral("Секция №3"));
    EXPECT_TRUE(Editor->acDelRacionSection->isEnabled());
    Editor->acDelRacionSection->trigger();
    EXPECT_EQ(Racion().Sections().Count(), 2);
}

TEST_F(RacionEditor, AFeedMassChangeThatWouldTurnAmountsNegativeIsRefused)
{
    Open(false);
    // Manual calculation is switched on before the snapshot and the step count are taken, so
    // whatever it changes is not blamed on the dialog.
    Editor->acCalcMixByManually->trigger();
    ASSERT_TRUE(Editor->acCalcMixByManually->isChecked());
    const std::map<int, double> before = Amounts();
    const int steps = Dm->History().UndoRedoMgr().UndoItemCount();
    int shown = 0;
    // The driver answers both openings, told apart by the counter: the first types -150 and
    // confirms, the second checks what the dialog kept and cancels. It is created before the
    // command because the dialog runs inside the trigger.
    TDialogDriver<TfmRacionVolumeChangeDlg> dialog([&](TfmRacionVolumeChangeDlg& dlg) {
        if (++shown == 1) {
            dlg.edtRacionVolume[0]->setFocus();
            dlg.edtRacionVolume[0]->selectAll();
            QTest::keyClicks(dlg.edtRacionVolume[0], QStringLiteral("-150"));
            QTest::mouseClick(dlg.bbOK, Qt::LeftButton);
            return;
        }
        // The last choice again.
        EXPECT_TRUE(dlg.rgRacionVolume[0]->isChecked());
        EXPECT_DOUBLE_EQ(dlg.edtRacionVolume[0]->value(), -150);
        EXPECT_FALSE(dlg.edtRacionVolume[1]->isEnabled());
        QTest::mouseClick(dlg.bbCancel, Qt::LeftButton);
    });
    Editor->acRacionVolumeChange->trigger();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Масса корма не может стать отрицательной."));
    // The doubles are compared exactly: a refused change must not touch the amounts, not even by
    // rounding there and back.
    EXPECT_EQ(Amounts(), before);
    EXPECT_EQ(Dm->History().UndoRedoMgr().UndoItemCount(), steps);
    Editor->acRacionVolumeChange->trigger();
    EXPECT_EQ(dialog.Count, 2);
    EXPECT_EQ(Amounts(), before) << "cancelled";
}

TEST_F(RacionEditor, AFeedDistributionListWithoutMixerVolumeLeadsToTheField)
{
    PrintEnv.Settings = &PrintSettings;
    PrintEnv.Reads = &RcpPrintQueriesOver;
    // The factory is registered before Open and reads PrintEnv through the fixture, so the
    // environment must be filled in before a print module is asked for.
    Ctx.KindRegistry.RegisterPrintModule(rtRacion, [this](TAbstRcpData& rcp) -> std::unique_ptr<IRcpPrintModule> {
        return std::make_unique<TRacionRcpDM>(rcp, PrintEnv);
    });
    Open(false);
    // With the panel hidden first, the test can tell whether the command brings it back; otherwise
    // the field would be visible anyway.
    QAction* hidePanel = Editor->Commands().acHidePanelInfo;
    hidePanel->trigger();
    ASSERT_TRUE(hidePanel->isChecked());
    EXPECT_FALSE(Editor->edtMixerVolume->isVisible());
    Editor->acPrintRacionSection->trigger();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes().back().Text, QStringLiteral("Укажите верное значение объема миксера."));
    EXPECT_FALSE(hidePanel->isChecked()) << "the panel is back";
    EXPECT_TRUE(Editor->edtMixerVolume->isVisible());
}

// The print menu of a ration offers the ration's documents: the feed
// distribution list, not the compound feed's industry form or its recipe
// with additives.
TEST_F(RacionEditor, ThePrintMenuOffersNoCompoundFeedForms)
{
    Open(false);
    QMenu* print = Editor->mmMain->findChild<QMenu*>(QStringLiteral("mnuPrint"));
    ASSERT_NE(print, nullptr);
    QStringList offered;
    for (QAction* action : print->actions())
        if (action->isVisible() && !action->isSeparator())
            offered << action->text();
    // The list is searched, not compared whole, so further ration prints may be added without
    // changing this test.
    EXPECT_TRUE(offered.contains(QStringLiteral("Лист раздачи кормов"))) << offered.join(u'|').toStdString();
    EXPECT_TRUE(offered.contains(QStringLiteral("Печать")));
    for (const char* form : {"Отраслевая форма ЗПП-118", "Рецепт + содержание БАВ"})
        EXPECT_FALSE(offered.contains(QString::fromUtf8(form))) << form;
    EXPECT_FALSE(Editor->Prints->acPrintWPremix->isEnabled()) << "nor by its key Ctrl+F9";
    // popup returns at once, unlike exec, so the open menu can be captured and then closed by the
    // test.
    print->popup(Editor->mapToGlobal(QPoint(40, 40)));
    QApplication::processEvents();
    testing_support::SaveShot(print, "ration-editor-print-menu");
    print->hide();
}

// In English the panel's date reads as the archive pages and the grids
// write dates, not in the language's own form.
TEST_F(RacionEditor, ThePanelsDateHasTheProgramsFormInEnglishToo)
{
    // A default-constructed QLocale copies the current default, so saved can put it back.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Open(false);
    // Restored right after Open and before the assertions, since a failed one would leave the test
    // early with English still set for later tests.
    QLocale::setDefault(saved);
    const QDate date = Editor->edtAttrDate->date();
    ASSERT_TRUE(date.isValid());
    // The pattern is numbers and dots, so the expected text does not follow the locale; British
    // English would write slashes.
    EXPECT_EQ(Editor->edtAttrDate->text(), date.toString(QStringLiteral("dd.MM.yyyy")));
    testing_support::SaveShot(Editor.get(), "ration-editor-date-en-locale");
}

TEST_F(RacionEditor, ARationOpenedForReadingHasNoRationMenu)
{
    Open(true);
    EXPECT_FALSE(Editor->dxbRacion->menuAction()->isVisible());
    EXPECT_TRUE(Editor->edtAttrNumberOfHeads->isReadOnly());
    EXPECT_FALSE(Editor->fmRacionCalcRequirement->isEnabled());
    // Called directly, past the hidden menu: the method itself has to refuse on a read-only
    // ration.
    Editor->AddRacionSection();
    EXPECT_EQ(Racion().Sections().Count(), 0);
}

} // namespace

namespace {

// The widths are chosen while the editor is being built: a ration gets the
// ration's (its share column holds the day's kilograms and their total), not
// the compound feed's of the class it is built on.
TEST_F(RacionEditor, TheShareColumnGetsTheRationsWidth)
{
    Open(false);
    const int screen = QGuiApplication::primaryScreen()->geometry().width();
    TMixColumnWidths compound;
    // Both sets are calculated with the editor's font and the same screen width, so the recipe
    // kind is the one thing that differs.
    TMixEditorCommands::InitColWidths(compound, mixRcp, screen, {}, {}, &Editor->font());
    TMixColumnWidths racion;
    TMixEditorCommands::InitColWidths(racion, mixRacion, screen, {}, {}, &Editor->font());
    // If both kinds had equal widths, the next check would pass for either one, so the difference
    // is established first.
    ASSERT_GT(racion.WidthPct, compound.WidthPct);
    EXPECT_EQ(Editor->Settings().Widths.WidthPct, racion.WidthPct);
    EXPECT_EQ(Editor->Settings().Widths.WidthMinMax, racion.WidthMinMax);
}

} // namespace

TEST_F(RacionEditor, ThePanelTellsTheCostOfAHeadAndDayWithoutTonnes)
{
    Open(false);
    auto* form = Editor->pnlMixAttributes->findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    // The caption is found through the form layout's pairing with the field; labelForField gives
    // null when the field has no label there.
    auto* cost = qobject_cast<QLabel*>(form->labelForField(Editor->edtAttrCost1T));
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->text(), QStringLiteral("Стоимость:"));
    EXPECT_TRUE(Editor->edtAttrCost1T->isVisible());
    // No row of the panel speaks of a tonne.
    EXPECT_FALSE(Editor->edtAttrRawCost1T->isVisible());
    // A hidden row may keep its caption, so labels out of sight are passed over.
    for (QLabel* label : Editor->pnlMixAttributes->findChildren<QLabel*>())
        if (label->isVisible())
            EXPECT_FALSE(label->text().contains(QStringLiteral("1 т"))) << label->text().toStdString();
    testing_support::SaveShot(Editor.get(), "racion-editor-panel");
}
