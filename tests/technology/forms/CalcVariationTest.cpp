// The variation window and the uncertainty window over a demo compound feed
// laid onto the demo line, driven offscreen as a user drives them.
#include "TechFormsDb.h"

#include "core/forms/ResFormat.h"
#include "platform/dataset/Field.h"
#include "platform/firebird/FbTransaction.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpRaw.h"
#include "technology/forms/CalcVariation.h"
#include "technology/forms/SetUncertaintyQM.h"
#include "technology/storage/VariationStore.h"
#include "tests/recipes/optimisation/DemoRcpContext.h"
#include "tests/support/Shots.h"
#include "tests/technology/storage/DemoLoading.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace tech_forms_test {
namespace {

// Keeps a database of its own, Ctx.Copy.Db, and points the Database hooks of Context and Host at
// it, so the windows and the SQL of the tests work on the same data. The usual path is Feed(),
// which lays a demo recipe onto the line and loads it, then Create() on the window, then clicks
// sent as mouse events.
class CalcVariationTest : public TechFormsDb {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the two Database hooks assigned below are what the
        // windows find.
        TechFormsDb::SetUp();
        ASSERT_TRUE(Ctx.Open(QStringLiteral("variation.fdb"), true));
        // The hooks look the database up through the fixture when they are called instead of
        // holding a pointer to it, so they are valid for as long as the fixture lives.
        Context.Database = [this] { return Ctx.Copy.Db.get(); };
        Host.Database = [this] { return Ctx.Copy.Db.get(); };
        // Read committed matters here: Feed() commits the loading in a second transaction and then
        // loads the recipe through Tran, which has to see that commit.
        Tran = CreateReadCommittedTransaction(Ctx.Copy.Db.get());
    }
    void TearDown() override
    {
        // The recipe was loaded from the fixture's database, so it is released before the base
        // takes its own things down.
        Loaded.reset();
        TechFormsDb::TearDown();
    }
    // A demo feed the line doses (no dosing unit below its minimum).
    TMixedFeedRcpData& Feed(bool laid = true)
    {
        // The order by makes this the same recipe on each run: the lowest RCP_ID among the
        // documents of type 21.
        IGCFIBQuery q = ExecFIBSQL(Ctx.Copy.Db.get(),
                                   QStringLiteral("select first 1 r.RCP_ID from RCPLIST r join DOC_DCT d on d.DOC_ID = r.RCP_ID "
                                                  "where d.DOC_TYPE_ID = 21 order by r.RCP_ID"),
                                   {}, Tran.get());
        const int rcpID = q->Fields(0).AsInteger();
        if (laid) {
            // As the loading window stores it: in its own transaction.
            TFbTransaction loading(Ctx.Copy.Db.get());
            // LayOnDemoLine gives its complaint back as text, and an empty string means that the
            // recipe lies on the line. The commit below makes the loading visible to Tran.
            loading.StartTransaction();
            // EXPECT and not ASSERT: a fatal assertion returns from its function without a value,
            // which a function returning a reference can't do.
            EXPECT_EQ(tech_test::LayOnDemoLine(Ctx.Copy.Db.get(), &loading, rcpID), QString());
            loading.Commit();
        }
        // Loaded owns the recipe and the caller gets a reference into it. A second Feed() replaces
        // the recipe and leaves the earlier reference dangling.
        Loaded = TRcpStorage::LoadReadOnly(Ctx, Tran.get(), rcpID);
        return *dynamic_cast<TMixedFeedRcpData*>(Loaded.get());
    }
    // Goes through the button on the toolbar and not through action->trigger(), so an action
    // missing from the toolbar fails here. The assertion leaves this helper alone; the calling
    // test goes on.
    static void Click(QToolBar* bar, QAction* action)
    {
        auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
        ASSERT_NE(button, nullptr) << action->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Row and column are indexes of the grid's model. visualRect gives viewport coordinates, which
    // is why the click goes to the viewport, and the cell has to be scrolled into view for it to
    // land.
    static void ClickCell(TDBGridEh* grid, int row, int column)
    {
        const QModelIndex index = grid->model()->index(row, column);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QApplication::processEvents();
    }
    // The percentages in the order of RawList(), so two calls can be compared element by element
    // with plain equality.
    std::vector<double> Shares(TMixedFeedRcpData& rcp)
    {
        std::vector<double> s;
        for (const auto& raw : rcp.RawList())
            s.push_back(raw->RawPct());
        return s;
    }

    // Declaration order counts: members are destroyed in reverse, so the recipe goes first, then
    // the transaction, then the context with the database that both use.
    TDemoDbContext Ctx;
    std::unique_ptr<TFbTransaction> Tran;
    std::unique_ptr<TAbstRcpData> Loaded;
};

// Opens the window on a loaded recipe, checks rows, titles and commands, then changes the accuracy
// and calculates again. The shares are taken before the window exists and compared at the end.
TEST_F(CalcVariationTest, TheUserReadsTheVariationOfEveryBalancedNutrient)
{
    TMixedFeedRcpData& rcp = Feed();
    const std::vector<double> before = Shares(rcp);
    // Create returns null when it refuses to open and tells why in a message box, so the last box
    // is put into the failure text.
    std::unique_ptr<TfmCalcVariation> w(TfmCalcVariation::Create(Context, rcp, {}, nullptr, false));
    ASSERT_NE(w, nullptr) << (BoxTexts().empty() ? std::string() : BoxTexts().back().toStdString());
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Расчет вариаций"));
    EXPECT_TRUE(w->pnlPrice->text().startsWith(QStringLiteral("Стоимость, "))) << w->pnlPrice->text().toStdString();
    EXPECT_TRUE(w->pnlPrice->text().contains(QStringLiteral(" 1 т. сырья: ")));
    EXPECT_TRUE(BoxTexts().empty()) << BoxTexts().front().toStdString();

    // One row a balanced nutrient, each figure shown.
    TMemTableEh& rows = w->mdsVariation;
    // A relation between nutrients gets no row. The negated bool adds 1 for a plain nutrient and 0
    // for a relation: five entries with one relation among them make 4.
    int balanced = 0;
    for (const TRcpQlt* q : rcp.BalancedQltList())
        balanced += !q->isRelation();
    ASSERT_EQ(rows.RecordCount(), balanced);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        SCOPED_TRACE(rows.FieldByName(QStringLiteral("QLT_NAME")).AsString().toStdString());
        for (const char* f : {"DataRealKv", "DataRealDelta", "DataAnalysisKv", "DataAnalysisDelta", "DataSupplierKv",
                              "DataSupplierDelta", "DataTableKv", "DataTableDelta"})
            EXPECT_FALSE(rows.FieldByName(QLatin1String(f)).AsString().isEmpty()) << f;
        // One limit is enough: the check fails for a row where the minimum and the maximum are
        // both empty.
        EXPECT_FALSE(rows.FieldByName(QStringLiteral("QLT_IN_REAL_MIN")).AsString().isEmpty() &&
                     rows.FieldByName(QStringLiteral("QLT_IN_REAL_MAX")).AsString().isEmpty());
    }
    // The grid's titles, in their order.
    const QStringList titles = {QStringLiteral("Показатель питательности"), QStringLiteral("Реальные данные|Kv"),
                                QStringLiteral("Реальные данные|Δ"), QStringLiteral("Реальные данные|Мин"),
                                QStringLiteral("Реальные данные|Макс"), QStringLiteral("Реальные данные|Разница в цене"),
                                QStringLiteral("Аналитические данные|Kv"), QStringLiteral("Аналитические данные|Δ"),
                                QStringLiteral("Данные поставщика|Kv"), QStringLiteral("Данные поставщика|Δ"),
                                QStringLiteral("Табличные данные|Kv"), QStringLiteral("Табличные данные|Δ")};
    // A two-level title comes from the model with a line break between its levels, which is turned
    // into the bar used in the list above. Columns beyond the list are not looked at.
    for (int c = 0; c < titles.size(); ++c)
        EXPECT_EQ(w->dgrDDB->model()->headerData(c, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char('|')),
                  titles[c]);
    // The commands on the toolbar; the break only while calculating.
    EXPECT_EQ(w->acCalcExecute->text(), QStringLiteral("Расчет"));
    EXPECT_EQ(w->acCalcExecute->toolTip(), QStringLiteral("Произвести расчет"));
    EXPECT_EQ(w->acAccuracy->text(), QStringLiteral("Точность вычислений"));
    EXPECT_EQ(w->acAccuracy->toolTip(), QStringLiteral("Задать точность вычислений"));
    EXPECT_EQ(w->acCalcBreak->toolTip(), QStringLiteral("Прервать вычисления"));
    EXPECT_FALSE(w->acCalcBreak->isEnabled());
    EXPECT_FALSE(w->acAdd->isVisible());
    // The loop above left the table at its end; the picture is taken with the first row current.
    rows.First();
    testing_support::SaveShot(w.get(), "CalcVariation");

    // Five decimals from the next calculation on.
    rows.First();
    // Kept as text, because the number of characters is what gets compared after the second
    // calculation.
    const QString kv3 = rows.FieldByName(QStringLiteral("DataTableKv")).AsString();
    // Queued before the click, so that it runs from the event loop that follows it, when the
    // accuracy window is open. It captures by reference and therefore has to fire while w is
    // alive.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(w->ResFormat(), nullptr);
        EXPECT_EQ(w->ResFormat()->spnEdtFormat->value(), 3);
        w->ResFormat()->spnEdtFormat->setValue(5);
        w->ResFormat()->btnOk->click();
    });
    Click(w->tbrMain, w->acAccuracy);
    // The new format is applied by a calculation, so the accuracy click alone would leave the old
    // texts in the rows.
    Click(w->tbrMain, w->acCalcExecute);
    rows.First();
    const QString kv5 = rows.FieldByName(QStringLiteral("DataTableKv")).AsString();
    // Two more decimals make a longer text: 1,234 has 5 characters, 1,23412 has 7.
    EXPECT_GT(kv5.size(), kv3.size()) << kv3.toStdString() << " " << kv5.toStdString();
    EXPECT_EQ(rows.RecordCount(), balanced);
    // The recipe the user has open keeps its solution.
    EXPECT_EQ(Shares(rcp), before);
}

TEST_F(CalcVariationTest, ARecipeNotLaidOntoTheLineIsNamedAndTheWindowDoesNotOpen)
{
    TMixedFeedRcpData& rcp = Feed(false);
    // Feed(false) adds no loading but doesn't remove one the demo data may hold, so the rows of
    // this recipe are deleted here.
    ExecFIBSQL(Ctx.Copy.Db.get(), QStringLiteral("delete from RCP_TECH_SCHEMA where RCP_ID = ?"), {rcp.RcpID()}, Tran.get());
    EXPECT_EQ(TfmCalcVariation::Create(Context, rcp, {}, nullptr, false), nullptr);
    // Fatal, because the next line reads the first box and needs one to be there.
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(BoxTexts().front(), QStringLiteral("Не осуществлена загрузка компонентов данного\r\nрецепта в бункеры активной "
                                                 "технологической схемы."));
}

// Order is the whole point: the editor's transaction starts and reads the recipe, the loading is
// committed beside it, and then the window opens on the recipe read earlier.
TEST_F(CalcVariationTest, ALoadingSavedWhileTheEditorHoldsItsRecipeIsSeen)
{
    // The editor's transaction is a snapshot taken before the loading window
    // stored the loading in its own.
    TFbTransaction editor(Ctx.Copy.Db.get());
    editor.StartTransaction();
    IGCFIBQuery q = ExecFIBSQL(Ctx.Copy.Db.get(),
                               QStringLiteral("select first 1 r.RCP_ID from RCPLIST r join DOC_DCT d on d.DOC_ID = r.RCP_ID "
                                              "where d.DOC_TYPE_ID = 21 order by r.RCP_ID"),
                               {}, &editor);
    const int rcpID = q->Fields(0).AsInteger();
    Loaded = TRcpStorage::LoadReadOnly(Ctx, &editor, rcpID);
    auto& rcp = *dynamic_cast<TMixedFeedRcpData*>(Loaded.get());
    {
        // The block ends the loading transaction before the window is opened.
        TFbTransaction loading(Ctx.Copy.Db.get());
        loading.StartTransaction();
        ASSERT_EQ(tech_test::LayOnDemoLine(Ctx.Copy.Db.get(), &loading, rcpID), QString());
        loading.Commit();
    }
    std::unique_ptr<TfmCalcVariation> w(TfmCalcVariation::Create(Context, rcp, {}, nullptr, false));
    ASSERT_NE(w, nullptr) << (BoxTexts().empty() ? std::string() : BoxTexts().back().toStdString());
    // Rows in the table show that the window found the loading, although the recipe it was given
    // was read before the loading existed.
    EXPECT_GT(w->mdsVariation.RecordCount(), 0);
    // The window refers to the recipe and the recipe was read through the local editor
    // transaction, so they are released in that order. Left to TearDown, Loaded would outlive
    // editor.
    w.reset();
    Loaded.reset();
}

// The three check columns act as one choice for a component and a nutrient. Clicks go to the first
// nutrient row, and the stored choice is read back after them.
TEST_F(CalcVariationTest, TheUserChoosesTheSourceOfAComponentsNutrient)
{
    TMixedFeedRcpData& rcp = Feed();
    std::unique_ptr<TfmSetUncertaintyQM> w(TfmSetUncertaintyQM::Create(Context, rcp, nullptr, false));
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Установка степени неопределенности показателей питательности"));
    EXPECT_EQ(w->lbQM->text(), QStringLiteral("Показатели питательности"));
    EXPECT_TRUE(w->acFilterQltID->isChecked());
    // The component current when the window opens; the choices made below are stored for it.
    const int rawID = w->mdsComponents.FieldByName(QStringLiteral("RAW_ID")).AsInteger();
    TMemTableEh& qm = w->fdsDctQM;
    int balanced = 0;
    for (const TRcpQlt* q : rcp.BalancedQltList())
        balanced += !q->isRelation();
    // With the filter on, the table lists the balanced nutrients, relations left out, as in the
    // variation window.
    ASSERT_EQ(qm.RecordCount(), balanced);
    qm.First();
    const int qlt = qm.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
    // Table data at start; a click on "Данные поставщика" chooses it alone.
    EXPECT_EQ(qm.FieldByName(QStringLiteral("CHECKTABLE")).AsInteger(), 1);
    ClickCell(w->dgrQM, 0, 2);
    // A chosen source holds its own number, 2 for the supplier and 1 for the table data, while a
    // source not chosen holds 0.
    EXPECT_EQ(qm.FieldByName(QStringLiteral("CHECKSUPPLIER")).AsInteger(), 2);
    EXPECT_EQ(qm.FieldByName(QStringLiteral("CHECKTABLE")).AsInteger(), 0);
    EXPECT_EQ(qm.FieldByName(QStringLiteral("CHECKANALYSIS")).AsInteger(), 0);
    // Reads the choice from the database and not from the window. No button is pressed in between,
    // so the click itself has to store it.
    TRcpQltDispersionStore store(Ctx.Copy.Db.get(), Tran.get());
    EXPECT_EQ(store.Read(rcp.RcpID(), rawID, qlt), vcSupplier);
    // Its box clicked again stays checked.
    ClickCell(w->dgrQM, 0, 2);
    EXPECT_EQ(qm.FieldByName(QStringLiteral("CHECKSUPPLIER")).AsInteger(), 2);
    EXPECT_EQ(store.Read(rcp.RcpID(), rawID, qlt), vcSupplier);
    // "Аналитические данные".
    ClickCell(w->dgrQM, 0, 1);
    EXPECT_EQ(store.Read(rcp.RcpID(), rawID, qlt), vcAnalysis);
    testing_support::SaveShot(w.get(), "SetUncertaintyQM");
    // Every nutrient of the recipe once the filter is off.
    Click(w->tbrMain, w->acFilterQltID);
    EXPECT_FALSE(w->acFilterQltID->isChecked());
    // The table is filled anew under the same reference. This needs a nutrient outside the
    // recipe's balanced ones.
    EXPECT_GT(qm.RecordCount(), balanced);
}

} // namespace
} // namespace tech_forms_test
