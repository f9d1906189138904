// The product windows in the raw materials' context on a copy of the
// distribution database with the demo products: the products a user's
// animal kinds let through, requirements and ratio requirements edited in
// the window and read back from the database, the rules that refuse an
// edit, the input norms, premix values in the feed, and a window (or a
// product) that may not be changed refusing every edit path.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"
#include "tests/support/Shots.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"

#include "dictionaries/raw/forms/ProdEntryEditor.h"
#include "core/database/QueryHelpers.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/model/ObjectTree.h"
#include "platform/base/ScopeGuard.h"
#include "dictionaries/raw/forms/ProdDict.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "platform/grid/DBGridEh.h"
#include "platform/grid/ColumnEh.h"
#include "core/forms/GridUtils.h"
#include "platform/report/ReportPreview.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace {

using namespace DemoRaw;

// Product keys, used as RAW_ID in PROD_DICT and as PROD_ID in PRODQREQ and PROD_INORM. The exact
// counts and values expected below belong to these two demo products, so another key would need
// new figures.
constexpr int BrStart = 2101, DairyRation = 2109;
// Nutrient keys as QLT_ID holds them. The ratio tests use choline as the first nutrient (QLT_ID)
// and energy as the second (QLT_ID_2), and the order decides which bound is divided by which.
constexpr int EnergyQlt = 123, CholineQlt = 88;

// Most tests follow one path: open a window with Open, move to a product with GoTo, edit through
// the data module's datasets or the window's actions, close with CloseWithOk and read the tables
// with plain SQL. Reading by SQL is what proves the edit reached the database and not just the
// objects in memory.
class ProdWindows : public RawFormsDbTest {
protected:
    // Every user sees every animal kind (kind 1 is the root of the tree).
    QStringList BeforeStart() const override
    {
        // The old rows go first, so that each user ends with exactly one row, for the root kind.
        // Narrower kinds left beside it would blur what the filter test measures.
        return {QStringLiteral("delete from USER_BEASTS"),
                QStringLiteral("insert into USER_BEASTS (USER_ID, BST_ID) select USER_ID, 1 from USERS")};
    }
    void TearDown() override
    {
        // The windows work on the base fixture's Context, so those still open are deleted before
        // the base class takes its own state down.
        testing_support::DeleteOpenBrowsers();
        RawFormsDbTest::TearDown();
    }
    template <class T>
    T* Open(TAbstDctBrowseMode mode = bm4Browse)
    {
        // The caller gets a plain pointer and need not delete it: CloseWithOk closes the window,
        // and TearDown deletes the ones still open.
        return testing_support::OpenBrowser<T>(Context, mode);
    }
    // Makes the product current and waits for its details.
    static void GoTo(TfmAbstProdDict* b, int prodID)
    {
        // The ASSERT macros return from the function they stand in, which is why this helper
        // returns void. A failure here is recorded and ends GoTo, while the calling test carries
        // on with its next statement.
        ASSERT_TRUE(b->ProdDM()->mdsDct.Locate(QStringLiteral("PROD_ID"), prodID)) << prodID;
        // The details follow the row after the navigation delays.
        testing_support::SettleNavigation(b);
        // Locating the row is not enough: CurrProd follows later, after the navigation timers. An
        // edit made before that could hit the product that was current earlier, so the helper
        // confirms the switch before the caller goes on.
        ASSERT_EQ(b->ProdDM()->CurrProd()->ID(), prodID);
    }
    static void CloseWithOk(TfmAbstDctBrowser* b)
    {
        // Qt delivers deferred deletions only from an event loop or when asked to, so they are
        // flushed here. Treat the pointer as dead after this call, and copy ids or names that are
        // still needed beforehand, as the new premix test does with its id.
        b->bbOk->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static bool LocateQlt(TdmAbstProdDict* dm, int qltID, int qltID2 = 0)
    {
        // A plain requirement has 0 as its second key in the dataset, while the table stores null
        // there. On success the found row also becomes the current one, and the callers rely on
        // that for SetQltField, CurrProdQlt and acDelete.
        return dm->mdsProdqreq.Locate(QStringLiteral("QLT_ID;QLT_ID_2"), QVariantList{qltID, qltID2});
    }
    // Sets a field of the current requirement row; the refusal's text, empty when taken.
    static QString SetQltField(TdmAbstProdDict* dm, const QString& field, double value)
    {
        // A rule may refuse in SetValue or in Post, so all three steps share one try block.
        // Nothing is cancelled here after a refusal; the tests check for themselves that the
        // dataset is back in dsBrowse.
        try {
            dm->mdsProdqreq.Edit();
            dm->mdsProdqreq.FieldByName(field).SetValue(value);
            dm->mdsProdqreq.Post();
            return {};
        } catch (const EProdDictRefusal& e) {
            return ExceptionMessage(e);
        } catch (const EAbort&) {
            // An abort carries no message to compare, so a fixed word stands for it. The result
            // stays non-empty, and checks that only ask whether the edit was refused count it as a
            // refusal.
            return QStringLiteral("abort");
        }
    }
    double StoredReq(int prodID, int qltID, const char* column, int qltID2 = 0)
    {
        // The column name is put into the text because SQL parameters can stand for values only.
        // The coalesce lets 0 find the rows whose QLT_ID_2 is null. A missing row reads as 0, so
        // an expected 0 would not prove that the row exists.
        return Scalar(QStringLiteral("select %1 from PRODQREQ where PROD_ID = ? and QLT_ID = ? and coalesce(QLT_ID_2, 0) = ?")
                          .arg(QString::fromLatin1(column)),
                      {prodID, qltID, qltID2})
            .toDouble();
    }
};

TEST_F(ProdWindows, AUserSeesTheProductsOfHisKindsAndNeverTheFixedOnes)
{
    // The data module is used without a window here, as the filter on animal kinds works on its
    // dataset alone.
    auto dm = TdmAbstDict::Create<TdmRcpProdDict>(Context, true);
    dm->BuildData(0);
    EXPECT_EQ(dm->mdsDct.RecordCount(), 11); // twelve products less the ration product 101
    EXPECT_FALSE(dm->mdsDct.Locate(QStringLiteral("PROD_ID"), 101));
    dm->SetFilterByBeast(false);
    // The count is 11 with the kind filter off as well, so product 101 is held back by something
    // other than the user's kinds.
    EXPECT_EQ(dm->mdsDct.RecordCount(), 11);

    // Broilers only: the products without kind and those of the broilers.
    Exec(QStringLiteral("delete from USER_BEASTS"));
    // The kind is read from the product itself, so the test does not depend on the number of the
    // broiler kind.
    Exec(QStringLiteral("insert into USER_BEASTS (USER_ID, BST_ID) select USER_ID, ? from USERS"),
         {AppProdDct(Context)->GetByID(BrStart)->BstID()});
    // The rows were changed by SQL behind the back of the cached dictionary. Without this forced
    // load the filter would go on using the kinds read earlier.
    Context.Dct<TUserBeastDct>(OwnedDct::UserBeastDct)->Load(true);
    dm->SetFilterByBeast(true);
    const int broilers = dm->mdsDct.RecordCount();
    EXPECT_GT(broilers, 0);
    EXPECT_LT(broilers, 9);
    EXPECT_TRUE(dm->mdsDct.Locate(QStringLiteral("PROD_ID"), BrStart));
    EXPECT_FALSE(dm->mdsDct.Locate(QStringLiteral("PROD_ID"), DairyRation));

    // A user without kinds sees no product.
    Exec(QStringLiteral("delete from USER_BEASTS"));
    Context.Dct<TUserBeastDct>(OwnedDct::UserBeastDct)->Load(true);
    // The filter is already on, so only the rows need rebuilding with the kinds just loaded, of
    // which there are none.
    dm->RefreshDctData(QString());
    EXPECT_EQ(dm->mdsDct.RecordCount(), 0);
}

TEST_F(ProdWindows, RequirementsEditedInTheWindowAreReadBackFromTheDatabase)
{
    // The demo products belong to the program, and outside developer mode their requirements
    // refuse every edit, as the read-only test shows. Tests that change a requirement or a norm
    // therefore switch this mode on before opening the window.
    MainDb()->SetDeveloperMode(true);
    auto* b = Open<TfmRcpProdDict>();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Нормативы кормления"));
    TdmAbstProdDict* dm = b->ProdDM();
    GoTo(b, BrStart);
    // The starting point for the counts below: 17 rows, 18 once the ratio is added, still 18 after
    // the two repeated additions, and 17 again when the plain choline row is deleted.
    EXPECT_EQ(dm->mdsProdqreq.RecordCount(), 17);
    EXPECT_FALSE(b->dgrProdQltReq->ReadOnly());

    // A plain requirement: a new minimum and maximum, the balance flag.
    ASSERT_TRUE(LocateQlt(dm, EnergyQlt));
    // This value feeds the ratio further down, whose minimum is computed from 296. The edit has to
    // be posted before the ratio is added.
    EXPECT_EQ(SetQltField(dm, QStringLiteral("QLT_MIN"), 296), QString());
    EXPECT_EQ(SetQltField(dm, QStringLiteral("QLT_MAX"), 304), QString());
    EXPECT_EQ(SetQltField(dm, QStringLiteral("BALANCED"), 1), QString());

    // A ratio of two requirements takes its bounds from theirs.
    ASSERT_TRUE(LocateQlt(dm, CholineQlt));
    std::vector<int> presets;
    // The hooks in Pickers stand in for the dialogs. The argument is the kind the dialog would
    // start on, and the returned number is the user's choice: 1 for a plain nutrient, 2 for a
    // ratio of two.
    dm->Pickers.ChooseRequirementKind = [&presets](int preset) {
        presets.push_back(preset);
        return 2;
    };
    // The hook fills the pair by reference, and true means the user confirmed it.
    dm->Pickers.ChooseRelation = [](TRcpQltDesc& relation) {
        relation.QltID = CholineQlt;
        relation.QltID_2 = EnergyQlt;
        return true;
    };
    // acAdd and acDelete are shared by the grids of the window and act on the active one. Without
    // this line the action could go to the product list instead of the requirements.
    b->SetActiveControl(b->dgrProdQltReq);
    b->acAdd->trigger();
    ASSERT_TRUE(LocateQlt(dm, CholineQlt, EnergyQlt));
    EXPECT_EQ(dm->mdsProdqreq.RecordCount(), 18);
    EXPECT_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("QLT_NAME")).AsString().count(QLatin1Char('/')), 1);
    // 1300 / 296; choline has no maximum, so the maximum is a tenth above.
    EXPECT_DOUBLE_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("QLT_MIN")).AsFloat(), 4.39);
    // The tolerance leaves the rounding order open: 4.39 x 1.1 is 4.829 and the unrounded 4.3919 x
    // 1.1 is 4.831, and both lie within 0.006 of 4.83.
    EXPECT_NEAR(dm->mdsProdqreq.FieldByName(QStringLiteral("QLT_MAX")).AsFloat(), 4.83, 0.006);
    // 5 differs from the computed 4.83, so the 5 read back later can only come from this edit and
    // not from the bound being derived again.
    EXPECT_EQ(SetQltField(dm, QStringLiteral("QLT_MAX"), 5), QString());
    // The same ratio again is only found.
    b->acAdd->trigger();
    EXPECT_EQ(dm->mdsProdqreq.RecordCount(), 18);
    EXPECT_EQ(presets, (std::vector<int>{1, 2})); // the dialog starts on a ratio on a ratio's row

    // A plain nutrient from the picker; one already there is only found.
    dm->Pickers.ChooseRequirementKind = [](int) { return 1; };
    dm->Pickers.ChooseNutrients = [](int, std::vector<int>& ids) {
        ids = {EnergyQlt};
        return true;
    };
    b->acAdd->trigger();
    EXPECT_EQ(dm->mdsProdqreq.RecordCount(), 18);
    // Choosing a nutrient that is already required moves the cursor to its row, away from the
    // ratio that was current before.
    EXPECT_EQ(dm->CurrQltID(), EnergyQlt);

    // Deleting the choline requirement keeps the ratio.
    ASSERT_TRUE(LocateQlt(dm, CholineQlt));
    // The answer has to be in place before the action runs, since the message box is answered
    // while acDelete is still executing.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    b->acDelete->trigger();
    EXPECT_EQ(dm->mdsProdqreq.RecordCount(), 17);
    EXPECT_FALSE(LocateQlt(dm, CholineQlt));
    EXPECT_TRUE(LocateQlt(dm, CholineQlt, EnergyQlt));

    CloseWithOk(b);
    // From here on b is closed and only the tables are asked.
    EXPECT_DOUBLE_EQ(StoredReq(BrStart, EnergyQlt, "QLT_MIN"), 296);
    EXPECT_DOUBLE_EQ(StoredReq(BrStart, EnergyQlt, "QLT_MAX"), 304);
    EXPECT_EQ(StoredReq(BrStart, EnergyQlt, "BALANCED"), 1);
    EXPECT_DOUBLE_EQ(StoredReq(BrStart, CholineQlt, "QLT_MIN", EnergyQlt), 4.39);
    EXPECT_DOUBLE_EQ(StoredReq(BrStart, CholineQlt, "QLT_MAX", EnergyQlt), 5);
    // The plain choline row is recognised by its null second key. A count on QLT_ID alone would
    // also find the choline to energy ratio, which has to survive.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PRODQREQ where PROD_ID = ? and QLT_ID = ? and QLT_ID_2 is null"),
                    {BrStart, CholineQlt}),
              0);

    // Opened again, the window shows what the database holds.
    AppProdDct(Context)->ForceLoad(nullptr);
    // The products were reloaded from the tables just before, so this window cannot simply show
    // the objects that the first one edited.
    auto* again = Open<TfmRcpProdDict>();
    GoTo(again, BrStart);
    ASSERT_TRUE(LocateQlt(again->ProdDM(), CholineQlt, EnergyQlt));
    EXPECT_DOUBLE_EQ(again->ProdDM()->mdsProdqreq.FieldByName(QStringLiteral("QLT_MAX")).AsFloat(), 5);
    ASSERT_TRUE(LocateQlt(again->ProdDM(), EnergyQlt));
    EXPECT_EQ(again->ProdDM()->mdsProdqreq.FieldByName(QStringLiteral("BALANCED")).AsInteger(), 1);
}

// A minimum typed into the requirement grid as a user types it (the
// figures, Down) is taken once and the row moves down.
TEST_F(ProdWindows, AMinimumTypedIntoTheRequirementGridIsTakenAndTheRowMovesDown)
{
    MainDb()->SetDeveloperMode(true);
    auto* b = Open<TfmRcpProdDict>();
    b->resize(1280, 720);
    // The test sends real key events, which need a shown window and a focused grid. Setting the
    // field through the dataset would bypass the cell editor that is being tested.
    b->show();
    TdmAbstProdDict* dm = b->ProdDM();
    GoTo(b, BrStart);
    ASSERT_TRUE(LocateQlt(dm, EnergyQlt));
    // The display row is noted before typing, because the check that Down moved by one row
    // compares against it.
    const int row = dm->mdsProdqreq.Rows().CurrentDisplayRow();
    TDBGridEh* grid = b->dgrProdQltReq;
    TColumnEh* column = FindGridColumn(grid, QStringLiteral("QLT_MIN"));
    ASSERT_TRUE(column);
    grid->SetSelectedIndex(column->Index());
    b->SetActiveControl(grid);
    grid->setFocus();
    // F2 is the window's copy command here: the figures open the editor.
    QTest::keyClick(grid, Qt::Key_2);
    // The editor exists only after the first figure was typed, and it already holds that 2. The
    // remaining figures go to the editor and not to the grid, which makes 2 and 97 into 297.
    auto* editor = qobject_cast<QLineEdit*>(grid->InplaceEditor());
    ASSERT_TRUE(editor) << "a figure opens the cell's editor";
    QTest::keyClicks(editor, QStringLiteral("97"));
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_FALSE(grid->EditorMode());
    // Down has to close the editor, post the row and move on in a single step. A dataset still in
    // edit state would mean the value was shown but not yet taken.
    EXPECT_EQ(dm->mdsProdqreq.State(), dsBrowse);
    EXPECT_EQ(dm->mdsProdqreq.Rows().CurrentDisplayRow(), row + 1);
    // The cursor now stands on the next row, so the energy row must be found again before its
    // value is read.
    ASSERT_TRUE(LocateQlt(dm, EnergyQlt));
    EXPECT_DOUBLE_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("QLT_MIN")).AsFloat(), 297);
    CloseWithOk(b);
    EXPECT_DOUBLE_EQ(StoredReq(BrStart, EnergyQlt, "QLT_MIN"), 297);
}

TEST_F(ProdWindows, TheRulesRefuseContradictoryAndOutOfRangeBounds)
{
    MainDb()->SetDeveloperMode(true);
    auto* b = Open<TfmRcpProdDict>();
    TdmAbstProdDict* dm = b->ProdDM();
    GoTo(b, BrStart);
    // A percent requirement of a compound feed (crude protein, 22-23 %).
    const int protein = Scalar(QStringLiteral("select QLT_ID from PRODQREQ where PROD_ID = ? and MEASURE_ID = 4 and "
                                              "QLT_MIN = 22"),
                               {BrStart})
                            .toInt();
    ASSERT_TRUE(LocateQlt(dm, protein));
    // The cases run in order on one row, and each starts from what the earlier ones left. From
    // bounds of 22 and 23, a minimum of 24 is above the maximum and a maximum of 21 is below the
    // minimum. Once the maximum is cleared with 0, the same 24 is accepted. Reordering the table
    // changes the expected results.
    const struct {
        const char* field;
        double value;
        const char* refusal; // the start of the text, empty when taken
    } cases[] = {
        {"QLT_MIN", 150, "Значение требования к питательности"},
        {"QLT_MIN", -1, "Значение требования к питательности"},
        {"QLT_MIN", 24, "Противоречивое требование к питательности"},
        {"QLT_MAX", 21, "Противоречивое требование к питательности"},
        {"QLT_MAX", 0, ""}, // no maximum
        {"QLT_MIN", 24, ""},
    };
    for (const auto& c : cases) {
        const QString refusal = SetQltField(dm, QString::fromLatin1(c.field), c.value);
        // Only the start of the message is compared, so the rest of the text may vary. An empty
        // expectation demands that the edit was taken without any refusal.
        EXPECT_TRUE(*c.refusal == 0 ? refusal.isEmpty() : refusal.startsWith(QString::fromUtf8(c.refusal)))
            << c.field << " " << c.value << " " << refusal.toStdString();
        // A refused edit must also leave the edit state. Otherwise the next case would start
        // inside the unfinished edit of the previous one.
        EXPECT_EQ(dm->mdsProdqreq.State(), dsBrowse);
    }
    // The product object and the dataset row hold the value separately, so both are checked: a
    // refusal or an accepted edit must leave them in agreement.
    EXPECT_DOUBLE_EQ(dm->CurrProdQlt()->QltMin(), 24);
    EXPECT_DOUBLE_EQ(dm->CurrProdQlt()->QltMax(), 0);
    EXPECT_DOUBLE_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("QLT_MIN")).AsFloat(), 24);

    // Moving down past the last row adds no row of its own.
    const int rows = dm->mdsProdqreq.RecordCount();
    // Down on the last row is the key with which an editable grid may append an empty record, so
    // the count and the state are compared before and after.
    dm->mdsProdqreq.Last();
    b->dgrProdQltReq->setFocus();
    QTest::keyClick(b->dgrProdQltReq, Qt::Key_Down);
    EXPECT_EQ(dm->mdsProdqreq.RecordCount(), rows);
    EXPECT_EQ(dm->mdsProdqreq.State(), dsBrowse);
    ASSERT_TRUE(LocateQlt(dm, protein));

    // A ratio of two percent requirements has no unit and no percent range.
    const int other = Scalar(QStringLiteral("select first 1 QLT_ID from PRODQREQ where PROD_ID = ? and MEASURE_ID = 4 and "
                                            "QLT_ID <> ? order by QLT_ID"),
                             {BrStart, protein})
                          .toInt();
    ASSERT_TRUE(dm->AddProdQltPair(protein, other));
    EXPECT_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("MEASURE_NAME")).AsString(), QString());
    // The maximum is cleared first, because a minimum of 150 above a remaining maximum would be
    // refused as contradictory and would say nothing about the percent range.
    EXPECT_EQ(SetQltField(dm, QStringLiteral("QLT_MAX"), 0), QString());
    // The same 150 was refused above for a plain percent requirement. For a ratio it is just a
    // number, so the upper limit of 100 does not apply.
    EXPECT_EQ(SetQltField(dm, QStringLiteral("QLT_MIN"), 150), QString());
    // A ratio of two units shows both.
    ASSERT_TRUE(dm->AddProdQltPair(CholineQlt, EnergyQlt));
    // The unit of a ratio is built from the unit of the first nutrient, a slash and the unit of
    // the second, here choline over energy.
    EXPECT_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("MEASURE_NAME")).AsString(),
              QStringLiteral("мг/кг/") + dm->CurrProd()->ProdQltList().Find(EnergyQlt, 0)->CurrentMeasure()->Name());

    // A ration may hold more than 100 % of a nutrient.
    GoTo(b, DairyRation);
    ASSERT_TRUE(LocateQlt(dm, 49));
    // Changing the unit replaces only the unit: the minimum stays 120 and now reads as a
    // percentage. That is possible because the product is a ration; in the compound feed above 150
    // % was out of range.
    dm->ChangeCurrQltMeasure(Context.Dct<TMeasureDct>(OwnedDct::MeasureDct)->GetByID(4));
    ASSERT_TRUE(LocateQlt(dm, 49));
    EXPECT_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("MEASURE_ID")).AsInteger(), 4);
    EXPECT_EQ(dm->CurrProdQlt()->CurrentMeasure()->ID(), 4);
    EXPECT_DOUBLE_EQ(dm->CurrProdQlt()->QltMin(), 120); // the numbers stay
    EXPECT_EQ(SetQltField(dm, QStringLiteral("QLT_MAX"), 0), QString());
    EXPECT_EQ(SetQltField(dm, QStringLiteral("QLT_MIN"), 150), QString());
}

TEST_F(ProdWindows, TheDailyFeedHasNoMaximumAndItsMinimumRescalesTheOthers)
{
    MainDb()->SetDeveloperMode(true);
    auto* b = Open<TfmRacionProdDict>();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Нормативы кормления")) << "the rations window in the Russian interface";
    TdmAbstProdDict* dm = b->ProdDM();
    GoTo(b, DairyRation);
    TProd& prod = *dm->CurrProd();
    // Taken before the daily feed requirement exists, so that the later comparison covers both
    // changes made to it.
    const double fibre = prod.ProdQltList().Find(49, 0)->QltMin();
    ASSERT_TRUE(dm->AddProdQltPair(282, 0));
    // The first minimum has no earlier value to scale from and leaves the other requirements
    // alone. The step from 20 to 40 then multiplies them by 20 / 40, which is why the result is
    // exactly half of the value noted at the start.
    EXPECT_EQ(SetQltField(dm, QStringLiteral("QLT_MIN"), 20), QString());
    EXPECT_EQ(SetQltField(dm, QStringLiteral("QLT_MAX"), 30),
              QStringLiteral("У данного показателя питательности ограничения максимума не существует!"));
    // The refused 30 must not stay visible in the row: the field shows 0 again, which stands for
    // no maximum.
    EXPECT_DOUBLE_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("QLT_MAX")).AsFloat(), 0);
    // Twice the feed: half of every other requirement.
    EXPECT_EQ(SetQltField(dm, QStringLiteral("QLT_MIN"), 40), QString());
    QApplication::processEvents(); // the table shows the rescaled values once the edit is over
    EXPECT_EQ(dm->CurrQltID(), 282);
    EXPECT_DOUBLE_EQ(prod.ProdQltList().Find(49, 0)->QltMin(), fibre / 2);
    ASSERT_TRUE(LocateQlt(dm, 49));
    EXPECT_DOUBLE_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("QLT_MIN")).AsFloat(), fibre / 2);
}

TEST_F(ProdWindows, AddInTheRequirementGridAddsARequirementThroughTheNutrientPicker)
{
    MainDb()->SetDeveloperMode(true);
    auto* b = Open<TfmRcpProdDict>();
    b->resize(1280, 720);
    b->show();
    QApplication::setActiveWindow(b);
    TdmAbstProdDict* dm = b->ProdDM();
    GoTo(b, BrStart);
    const int before = dm->mdsProdqreq.RecordCount();
    // A nutrient the product does not require yet.
    int added = 0;
    // Takes the first candidate the product lacks. Once one is found, the test on added comes
    // first in the condition and stops further searches.
    for (int id : {20, 7, 18, 9, 5, 49, 82, 102, 282})
        if (!added && !LocateQlt(dm, id))
            added = id;
    ASSERT_NE(added, 0);
    int kinds = 0, pickers = 0, others = 0;
    // The driver answers the modal dialogs that open while it is in scope, so it has to be created
    // before the clicks. The counters show which dialogs appeared and how often.
    TModalDriverScope driver([&](QDialog& dialog) {
        if (auto* kind = dynamic_cast<TfmChooseVariantDlg*>(&dialog)) {
            ++kinds;
            kind->bbOK->click(); // a nutrient, the first variant
        } else if (auto* picker = dynamic_cast<TfmQltDict*>(&dialog)) {
            ++pickers;
            picker->Selection().Manager()->SelectRecord(added, false);
            picker->bbOk->click();
        } else {
            // An unexpected dialog is counted and rejected. Left open it would hold the test in
            // its modal loop, and the failure would not be reported.
            ++others;
            dialog.reject();
        }
    });
    // A click into the requirement grid, then "Добавить" from its popup menu.
    b->pgcProdProperties->setCurrentWidget(b->tsProdQltReq);
    QTest::mouseClick(b->dgrProdQltReq->viewport(), Qt::LeftButton, Qt::NoModifier,
                      b->dgrProdQltReq->visualRect(b->dgrProdQltReq->Model()->index(0, 2)).center());
    {
        // The right button: the press the platform turns into a context-menu request.
        const QPoint at = b->dgrProdQltReq->visualRect(b->dgrProdQltReq->Model()->index(0, 2)).center();
        QTest::mousePress(b->dgrProdQltReq->viewport(), Qt::RightButton, Qt::NoModifier, at);
        // QTest sends only the bare mouse events, so the context-menu request that normally
        // follows the right button is sent by hand, with the global position a popup needs.
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, b->dgrProdQltReq->viewport()->mapToGlobal(at));
        QApplication::sendEvent(b->dgrProdQltReq->viewport(), &menuEvent);
        QTest::mouseRelease(b->dgrProdQltReq->viewport(), Qt::RightButton, Qt::NoModifier, at);
    }
    QApplication::processEvents();
    ASSERT_TRUE(b->pmProdProperties->isVisible());
    ASSERT_TRUE(b->acAdd->isEnabled());
    // A popup menu has no button per entry, so the click goes to the centre of the area in which
    // the menu draws this action.
    QTest::mouseClick(b->pmProdProperties, Qt::LeftButton, Qt::NoModifier, b->pmProdProperties->actionGeometry(b->acAdd).center());
    QApplication::processEvents();
    EXPECT_EQ(kinds, 1);
    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(others, 0) << "no product dialog";
    EXPECT_EQ(dm->mdsProdqreq.RecordCount(), before + 1);
    EXPECT_TRUE(LocateQlt(dm, added));
    // The product list has an add action too. An unchanged count of 12 shows that the command went
    // to the requirement grid.
    EXPECT_EQ(AppProdDct(Context)->Count(), 12) << "no new product";
    const QString folder = qEnvironmentVariable("PABULON_SHOTS");
    if (!folder.isEmpty()) {
        QTest::qWait(300);
        QDir().mkpath(folder);
        EXPECT_TRUE(b->grab().save(folder + QStringLiteral("/product-dictionary-requirement-added.png")));
    }

    // The tool bar's "Добавить" after a click into the grid does the same.
    QTest::mouseClick(b->dgrProdQltReq->viewport(), Qt::LeftButton, Qt::NoModifier,
                      b->dgrProdQltReq->visualRect(b->dgrProdQltReq->Model()->index(0, 2)).center());
    // The tool bar makes its own widget for the action, and clicking it may move the focus. The
    // action must still remember that the requirement grid was the one in use.
    QWidget* addButton = b->tbrMain->widgetForAction(b->acAdd);
    ASSERT_TRUE(addButton);
    QTest::mouseClick(addButton, Qt::LeftButton);
    EXPECT_EQ(kinds, 2);
    EXPECT_EQ(pickers, 2);
    EXPECT_EQ(others, 0);
    CloseWithOk(b);
    // The second pass chose the same nutrient again, so a count of 1 shows both that the row was
    // written and that it was not doubled.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PRODQREQ where PROD_ID = ? and QLT_ID = ?"), {BrStart, added}), 1);
}

TEST_F(ProdWindows, TheProductsOwnNormRowsAreEditedOneByOne)
{
    MainDb()->SetDeveloperMode(true);
    auto* b = Open<TfmRcpProdDict>();
    auto* dm = b->RcpDM();
    GoTo(b, BrStart);
    b->pgcProdProperties->setCurrentWidget(b->tsRawInputNorms);
    QApplication::processEvents();
    EXPECT_GT(b->cbxProdNorms->count(), 0);
    // Without a norm set the product shows no set and no norms...
    EXPECT_EQ(b->cbxProdNorms->currentIndex(), -1);
    EXPECT_EQ(dm->CurrProdNorm(), nullptr);
    EXPECT_EQ(dm->mdsProdNormValues.RecordCount(), 0);
    // ...with one chosen, the set's group rows and the product's own rows.
    b->cbxProdNorms->setCurrentIndex(b->cbxProdNorms->findData(3));
    // Before a set is chosen there is no current norm holder. Afterwards it is the product itself,
    // because its own rows are edited here together with the rows of the set.
    ASSERT_EQ(dm->CurrProdNorm(), dm->CurrProd());
    const int shown = dm->mdsProdNormValues.RecordCount();
    // Seven rows come from the norm set, for groups of raw materials, and 25 are the product's own
    // rows in PROD_INORM.
    EXPECT_EQ(shown, 7 + 25);
    // The second of two raw-material rows: only it changes.
    ASSERT_TRUE(dm->mdsProdNormValues.Locate(QStringLiteral("RAW_ID"), Wheat));
    dm->mdsProdNormValues.Edit();
    dm->mdsProdNormValues.FieldByName(QStringLiteral("RAW_MAX")).SetValue(30.0);
    dm->mdsProdNormValues.Post();
    TProd& prod = *dm->CurrProd();
    EXPECT_EQ(prod.RawInputNorms().GetByRawID(Wheat)->RawMax(), 30);
    // Maize keeps its 65, which shows that the edit followed the raw material of the current row
    // and did not land on another one of the product's rows.
    EXPECT_EQ(prod.RawInputNorms().GetByRawID(Maize)->RawMax(), 65);
    // A maximum of 0 while a minimum is set is refused for a norm.
    ASSERT_TRUE(dm->mdsProdNormValues.Locate(QStringLiteral("RAW_ID"), Premix));
    dm->mdsProdNormValues.Edit();
    // The refusal comes from setting the field, before any Post, and it takes the dataset out of
    // edit state by itself. This differs from requirements, where a maximum of 0 is allowed beside
    // a minimum and means there is none.
    EXPECT_THROW(dm->mdsProdNormValues.FieldByName(QStringLiteral("RAW_MAX")).SetValue(0.0), EProdDictRefusal);
    EXPECT_EQ(dm->mdsProdNormValues.State(), dsBrowse);

    // A raw material added from the picker; one the product has is only found.
    dm->Pickers.ChooseRaw = [](int& rawID) {
        rawID = Hay;
        return true;
    };
    b->SetActiveControl(b->dgrRawInputNorms);
    b->acAdd->trigger();
    b->acAdd->trigger();
    EXPECT_EQ(dm->mdsProdNormValues.RecordCount(), shown + 1);
    // The second addition found the hay row and left the cursor on it, so this edit sets the
    // maximum of the new row.
    dm->mdsProdNormValues.Edit();
    dm->mdsProdNormValues.FieldByName(QStringLiteral("RAW_MAX")).SetValue(2.0);
    dm->mdsProdNormValues.Post();
    // Deleting the maize row deletes only it.
    ASSERT_TRUE(dm->mdsProdNormValues.Locate(QStringLiteral("RAW_ID"), Maize));
    b->acDelete->trigger();
    EXPECT_EQ(dm->mdsProdNormValues.RecordCount(), shown);
    CloseWithOk(b);
    const QString sql = QStringLiteral("select RAW_MAX from PROD_INORM where PROD_ID = ? and RAW_ID = ?");
    EXPECT_DOUBLE_EQ(Scalar(sql, {BrStart, Wheat}).toDouble(), 30);
    EXPECT_DOUBLE_EQ(Scalar(sql, {BrStart, Hay}).toDouble(), 2);
    // Null is checked before any conversion to a number: a deleted row gives null, while a row
    // that is still there with a maximum of 0 would not.
    EXPECT_TRUE(Scalar(sql, {BrStart, Maize}).isNull());
    EXPECT_DOUBLE_EQ(Scalar(sql, {BrStart, Sbm}).toDouble(), 100);
}

TEST_F(ProdWindows, ANormRowOfTheNormSetIsNotChangedHere)
{
    MainDb()->SetDeveloperMode(true);
    auto* b = Open<TfmRacionProdDict>();
    auto* dm = b->RcpDM();
    GoTo(b, DairyRation);
    // The ration takes the shipped set 3 for cows.
    b->pgcProdProperties->setCurrentWidget(b->tsRawInputNorms);
    QApplication::processEvents();
    const int set = b->cbxProdNorms->findData(3);
    // findData gives -1 when the set is not in the list, and setting that index would merely clear
    // the selection, so the test stops here instead.
    ASSERT_GE(set, 0);
    b->cbxProdNorms->setCurrentIndex(set);
    ASSERT_EQ(dm->CurrProd()->RawInputNorms().RawInputNormID(), 3);
    // This row belongs to the norm set and is keyed by a raw material group. The product may use
    // it but not change it, even in developer mode.
    ASSERT_TRUE(dm->mdsProdNormValues.Locate(QStringLiteral("RAW_GROUP_ID"), 2009));
    EXPECT_FALSE(dm->CanModifyCurrProdNormValues());
    dm->mdsProdNormValues.Edit();
    try {
        dm->mdsProdNormValues.FieldByName(QStringLiteral("RAW_MIN")).SetValue(9.0);
        // Reached only when the value was accepted. The try block is used in place of EXPECT_THROW
        // because the text of the refusal is checked as well.
        ADD_FAILURE() << "taken";
    } catch (const EProdDictRefusal& e) {
        EXPECT_EQ(ExceptionMessage(e), QStringLiteral("Изменять нормы ввода данного объекта запрещено."));
    }
    EXPECT_EQ(dm->CurrProdNormValue()->RawMin(), 0) << "as delivered";
    // Clears the messages gathered so far, so that the single box expected below is the one from
    // the delete action.
    Boxes.Clear();
    b->SetActiveControl(b->dgrRawInputNorms);
    b->acDelete->trigger();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Запрещено удалять нормы ввода для группы ингредиентов."));
    EXPECT_TRUE(dm->mdsProdNormValues.Locate(QStringLiteral("RAW_GROUP_ID"), 2009));

    // The ration parameters: a new milk yield is written with the product.
    b->pgcProdProperties->setCurrentWidget(b->tsRacionParams);
    EXPECT_EQ(b->edtLiveWeight->Value(), 650);
    EXPECT_EQ(b->edtYieldMilk->Value(), 30);
    b->edtYieldMilk->setText(QStringLiteral("32"));
    // Setting the text alone does not reach the product; Commit hands it over, as finishing the
    // entry does.
    b->edtYieldMilk->Commit();
    CloseWithOk(b);
    EXPECT_DOUBLE_EQ(
        Scalar(QStringLiteral("select VAL from PROD_PARAMS where RAW_ID = ? and RACION_PARAM_ID = 8"), {DairyRation}).toDouble(),
        32);
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_INPUT_NORM_ID from PROD_DICT where RAW_ID = ?"), {DairyRation}).toInt(), 3);
}

TEST_F(ProdWindows, APremixKeepsItsValuesInTheFeed)
{
    MainDb()->SetDeveloperMode(true);
    // A premix in the premix tree.
    Exec(QStringLiteral("update PROD_DICT set PROD_KIND_ID = 5, PROD_GROUP_ID = 300 where RAW_ID = ?"), {BrStart});
    AppProdDct(Context)->ForceLoad(nullptr);
    auto* b = Open<TfmPrmxProdDict>();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Нормативы премиксов"));
    auto* dm = b->PrmxDM();
    GoTo(b, BrStart);
    dm->SetPremixConc(2);
    EXPECT_EQ(b->edtPrmxConc->isEnabled(), true);
    ASSERT_TRUE(LocateQlt(dm, CholineQlt));
    // IN_FEED is the amount in the finished feed and QLT_MIN the amount in the premix, linked by
    // the concentration in percent: 1 x 100 / 2 = 50. At 4 % the same feed value needs 25, and at
    // 5 % it needs 20.
    EXPECT_EQ(SetQltField(dm, QStringLiteral("IN_FEED"), 1), QString());
    EXPECT_DOUBLE_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("QLT_MIN")).AsFloat(), 50);
    EXPECT_DOUBLE_EQ(dm->CurrProdQlt()->QltMin(), 50);
    // Twice the concentration: half the value in the premix, the same in the feed.
    dm->SetPremixConc(4);
    // The requirement is located again because changing the concentration recalculates the rows,
    // and the cursor should not be assumed to have stayed.
    ASSERT_TRUE(LocateQlt(dm, CholineQlt));
    EXPECT_DOUBLE_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("QLT_MIN")).AsFloat(), 25);
    EXPECT_DOUBLE_EQ(dm->mdsProdqreq.FieldByName(QStringLiteral("IN_FEED")).AsFloat(), 1);
    // Left at 0, the edit shows the stored concentration again and nothing changes.
    testing_support::SettleNavigation(b);
    b->edtPrmxConc->setText(QStringLiteral("0"));
    b->edtPrmxConc->Commit();
    b->edtPrmxConc->OnLeave();
    EXPECT_EQ(b->edtPrmxConc->Value(), 4);
    EXPECT_EQ(dm->PremixConc(), 4);
    EXPECT_DOUBLE_EQ(dm->CurrProd()->ProdQltList().Find(CholineQlt, 0)->QltMin(), 25);
    // A concentration typed in the edit.
    b->edtPrmxConc->setText(QStringLiteral("5"));
    b->edtPrmxConc->Commit();
    EXPECT_EQ(dm->PremixConc(), 5);
    EXPECT_DOUBLE_EQ(dm->CurrProd()->ProdQltList().Find(CholineQlt, 0)->QltMin(), 20);
}

// A window or a product that may not be changed takes no edit by any path.
TEST_F(ProdWindows, ReadOnlyRefusesEveryEditPath)
{
    // One routine serves windows that are read-only for different reasons. It tries the actions,
    // the data module's methods and the datasets in turn, because a check in the window alone
    // would leave the other two paths open.
    const auto tryEverything = [this](TfmAbstProdDict* b, int prodID) {
        TdmAbstProdDict* dm = b->ProdDM();
        GoTo(b, prodID);
        TProd* prod = dm->CurrProd();
        EXPECT_TRUE(b->dgrProdQltReq->ReadOnly());
        int asked = 0;
        dm->Pickers.ChooseRequirementKind = [&asked](int) { return ++asked, 1; };
        dm->Pickers.ChooseNutrients = [&asked](int, std::vector<int>& ids) { return ++asked, ids = {5}, true; };
        dm->Pickers.ChooseRaw = [&asked](int& id) { return ++asked, id = Hay, true; };
        Boxes.SetAnswer(TMsgAnswer::Yes);
        const int rows = dm->mdsProdqreq.RecordCount();
        b->SetActiveControl(b->dgrProdQltReq);
        b->acAdd->trigger();
        b->acDelete->trigger();
        EXPECT_EQ(dm->AddProdQlt(), nullptr);
        EXPECT_EQ(dm->AddProdQltPair(5, 0), nullptr);
        dm->DelProdQlt(0, 0);
        EXPECT_EQ(dm->mdsProdqreq.RecordCount(), rows);
        ASSERT_TRUE(LocateQlt(dm, EnergyQlt));
        const double oldMin = dm->CurrProdQlt()->QltMin();
        // One more than the old value, so an edit that slipped through could not be mistaken for
        // an unchanged number.
        EXPECT_FALSE(SetQltField(dm, QStringLiteral("QLT_MIN"), oldMin + 1).isEmpty());
        EXPECT_FALSE(SetQltField(dm, QStringLiteral("BALANCED"), 1).isEmpty());
        dm->ChangeCurrQltMeasure(Context.Dct<TMeasureDct>(OwnedDct::MeasureDct)->GetByID(4));
        EXPECT_EQ(dm->CurrProdQlt()->QltMin(), oldMin);

        auto* rcp = dynamic_cast<TfmRcpProdDict*>(b);
        b->pgcProdProperties->setCurrentWidget(rcp->tsRawInputNorms);
        QApplication::processEvents();
        EXPECT_FALSE(rcp->cbxProdNorms->isEnabled());
        EXPECT_TRUE(rcp->dgrRawInputNorms->ReadOnly());
        const int norms = rcp->RcpDM()->mdsProdNormValues.RecordCount();
        b->SetActiveControl(rcp->dgrRawInputNorms);
        b->acAdd->trigger();
        b->acDelete->trigger();
        EXPECT_EQ(rcp->RcpDM()->AddProdNormValue(), nullptr);
        rcp->RcpDM()->DelProdNormValue(0, 0);
        rcp->RcpDM()->ChangeProdNormSet(3);
        EXPECT_EQ(rcp->RcpDM()->mdsProdNormValues.RecordCount(), norms);
        // A product without a chosen norm set may show no norm rows, and then there is no row on
        // which to try the edit.
        if (norms > 0) {
            rcp->RcpDM()->mdsProdNormValues.Edit();
            EXPECT_THROW(rcp->RcpDM()->mdsProdNormValues.FieldByName(QStringLiteral("RAW_MAX")).SetValue(1.0),
                         EProdDictRefusal);
        }
        if (auto* premix = dynamic_cast<TdmPrmxProdDict*>(dm)) {
            premix->SetPremixConc(7);
            EXPECT_NE(prod->PremixConc(), 7);
        }
        EXPECT_EQ(asked, 0);
        // The product must not even be marked as changed, since closing with OK could otherwise
        // write it although its values look the same.
        EXPECT_FALSE(prod->Modified());
        EXPECT_EQ(prod->RawInputNorms().RawInputNormID(), 0);
    };

    // Products of the program outside developer mode.
    auto* rcp = Open<TfmRcpProdDict>();
    tryEverything(rcp, BrStart);
    CloseWithOk(rcp);

    // Any product in a read-only window, developer mode or not.
    MainDb()->SetDeveloperMode(true);
    // Group 300 is the root of the premix tree, so this move makes the product visible in the
    // premix window. The reload that follows brings the changed group into memory.
    Exec(QStringLiteral("update PROD_DICT set PROD_GROUP_ID = 300 where RAW_ID = ?"), {BrStart});
    AppProdDct(Context)->ForceLoad(nullptr);
    auto* prmx = Open<TfmPrmxProdDict>(bm4ReadOnly);
    EXPECT_FALSE(prmx->edtPrmxConc->isEnabled());
    tryEverything(prmx, BrStart);
    auto* racion = Open<TfmRacionProdDict>(bm4ReadOnly);
    GoTo(racion, DairyRation);
    racion->pgcProdProperties->setCurrentWidget(racion->tsRacionParams);
    EXPECT_FALSE(racion->edtYieldMilk->isEnabled());
    // setText works on a disabled edit as well, so the attempt gets past the control's state, and
    // the stored yield of 30 shows that Commit is refused too.
    racion->edtYieldMilk->setText(QStringLiteral("99"));
    racion->edtYieldMilk->Commit();
    EXPECT_EQ(racion->RcpDM()->CurrProd()->ProdParams().GetValue(8), 30);
    CloseWithOk(prmx);
    CloseWithOk(racion);

    // After all the windows were closed with OK the tables still hold the delivered state: a
    // minimum of 295, 17 requirements and 25 norms.
    EXPECT_DOUBLE_EQ(StoredReq(BrStart, EnergyQlt, "QLT_MIN"), 295);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PRODQREQ where PROD_ID = ?"), {BrStart}), 17);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PROD_INORM where PROD_ID = ?"), {BrStart}), 25);
}

TEST_F(ProdWindows, Screenshot)
{
    const QString folder = qEnvironmentVariable("PABULON_SHOTS");
    // Pictures are made only on request, so an ordinary run reports this test as skipped and not
    // as passed.
    if (folder.isEmpty())
        GTEST_SKIP() << "PABULON_SHOTS not set";
    MainDb()->SetDeveloperMode(true);
    auto* b = Open<TfmRcpProdDict>();
    b->resize(1200, 640);
    GoTo(b, BrStart);
    ASSERT_TRUE(LocateQlt(b->ProdDM(), EnergyQlt));
    QApplication::processEvents();
    QDir().mkpath(folder);
    EXPECT_TRUE(b->grab().save(folder + QStringLiteral("/rcp-prod-dict.png")));
    b->pgcProdProperties->setCurrentWidget(b->tsRawInputNorms);
    QApplication::processEvents();
    EXPECT_TRUE(b->grab().save(folder + QStringLiteral("/rcp-prod-norms.png")));
    auto* racion = Open<TfmRacionProdDict>();
    racion->resize(1200, 640);
    GoTo(racion, DairyRation);
    racion->pgcProdProperties->setCurrentWidget(racion->tsRacionParams);
    QApplication::processEvents();
    EXPECT_TRUE(racion->grab().save(folder + QStringLiteral("/racion-prod-params.png")));
}

} // namespace

namespace {

int TreeRoot(const TfmGroupObjectBrowser& b)
{
    // Gives 0 for an empty tree, which matches none of the group numbers expected below.
    const QTreeWidgetItem* root = b.frmGroups->dbtGroups->topLevelItem(0);
    return root ? root->data(0, GroupIDRole).toInt() : 0;
}

TEST_F(ProdWindows, TheTreeStartsAtTheGroupOfTheRecipeKind)
{
    EXPECT_EQ(TreeRoot(*Open<TfmRcpProdDict>()), 1);
    EXPECT_EQ(TreeRoot(*Open<TfmPrmxProdDict>()), 300);
    EXPECT_EQ(TreeRoot(*Open<TfmRacionProdDict>()), 500);
    int root = 0;
    // The callback runs while SelectProd is still inside its modal window. The root has to be read
    // here, as the caller does not get the window back.
    TDialogDriver<TfmRcpProdDict> picker([&root](TfmRcpProdDict& b) {
        root = TreeRoot(b);
        b.bbCancel->click();
    });
    // The recipe kind decides where the tree starts: kind 21 opens the same window class at group
    // 490 and not at its usual root 1.
    const TAbstDctBrowserParams chosen = TfmRcpProdDict::SelectProd(Context, 21, BrStart);
    EXPECT_EQ(picker.Count, 1);
    EXPECT_EQ(root, 490);
    EXPECT_TRUE(chosen.Canceled);

    // Chosen with OK: the product it was opened on.
    int current = 0;
    TDialogDriver<TfmRacionProdDict> racion([&current](TfmRacionProdDict& b) {
        current = b.ProdDM()->CurrDctObjID();
        b.bbOk->click();
    });
    // The call goes through TfmRcpProdDict, but for recipe kind 24 the rations window opens, which
    // is why the driver waits for TfmRacionProdDict.
    const TAbstDctBrowserParams ration = TfmRcpProdDict::SelectProd(Context, 24, DairyRation);
    EXPECT_EQ(current, DairyRation);
    EXPECT_FALSE(ration.Canceled);
    EXPECT_EQ(ration.SelKey, DairyRation);
}

TEST_F(ProdWindows, TheProductRowsTakeTheColourOfTheirAnimalKind)
{
    auto* b = Open<TfmRcpProdDict>();
    TDataSet& products = b->ProdDM()->mdsDct;
    // Calls the grid's cell event directly for the row just located, so the colour is checked
    // without painting anything.
    const auto colourOf = [&](int prodID, unsigned state) {
        EXPECT_TRUE(products.Locate(QStringLiteral("PROD_ID"), prodID));
        TColCellParamsEh params;
        params.State = state;
        b->dgrDDB->Events().OnGetCellParams(b->dgrDDB, b->dgrDDB->Columns()[0], params);
        return params.Background;
    };
    // Pigs are kind 3.
    const int pigs = Scalar(QStringLiteral("select RAW_ID from PROD_DICT where BST_ID = 3")).toInt();
    ASSERT_NE(pigs, 0);
    EXPECT_EQ(colourOf(pigs, 0), QColor(254, 187, 175));
    // For a selected row no colour of its own is set. An invalid QColor leaves the grid's
    // selection colour in place, so the selection stays visible.
    EXPECT_FALSE(colourOf(pigs, gdSelected).isValid());
}

TEST_F(ProdWindows, ThePropertyDialogRefusesATakenNameAndKeepsTheLosses)
{
    MainDb()->SetDeveloperMode(true);
    // This hook decides whether losses are kept by raw material. With true the loss edit is shown
    // in the dialog, which the test needs in order to prove that the value survives.
    TfmAbstProdEntryEditor::HooksOf(Context).LossesByRawMaterial = [](const TAppContext&) { return true; };
    auto* b = Open<TfmRcpProdDict>();
    GoTo(b, BrStart);
    TProd* prod = b->ProdDM()->CurrProd();
    // The value has more digits than an edit is likely to show. If OK wrote the displayed text
    // back, the loss would come out rounded, and the exact comparison at the end would fail.
    prod->SetPctLost(1.23456789);
    const double coefficient = prod->CoeffLost();
    const QString taken = AppProdDct(Context)->GetByID(2102)->Name();
    b->SetActiveControl(b->dgrDDB);
    Boxes.Clear();
    {
        TDialogDriver<TfmRcpProdEntryEditor> editor([&](TfmRcpProdEntryEditor& d) {
            EXPECT_FALSE(d.DlgReadOnly());
            EXPECT_EQ(d.windowTitle().contains(prod->Name()), true);
            EXPECT_TRUE(d.edtCoeffLost->isVisibleTo(&d));
            d.edtName->setText(taken);
            d.bbOK->click(); // refused: the dialog stays
            EXPECT_TRUE(d.isVisible());
            d.edtName->setText(prod->Name());
            d.bbOK->click();
        });
        b->RunAction(oaEdit);
        EXPECT_EQ(editor.Count, 1);
    }
    // One message for two clicks on OK: the taken name was refused, while the product's own
    // unchanged name did not count as a duplicate of itself.
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Наименование \"%1\" повторяет уже существующее!").arg(taken));
    EXPECT_EQ(prod->Name(), AppProdDct(Context)->GetByID(BrStart)->Name());
    EXPECT_EQ(prod->CoeffLost(), coefficient);
}

TEST_F(ProdWindows, ThePropertyDialogRefusesImpossibleLossesAndAsksAboutACodeAnotherProductHas)
{
    MainDb()->SetDeveloperMode(true);
    TfmAbstProdEntryEditor::HooksOf(Context).LossesByRawMaterial = [](const TAppContext&) { return true; };
    TProd* other = AppProdDct(Context)->GetByID(2102);
    // The code is set on the object in memory only, which is enough for the duplicate check the
    // dialog makes.
    other->SetKPROD(QStringLiteral("К-7"));
    auto* b = Open<TfmRcpProdDict>();
    GoTo(b, BrStart);
    TProd* prod = b->ProdDM()->CurrProd();
    const double loss = prod->PctLost();
    const QString code = prod->KPROD();
    b->SetActiveControl(b->dgrDDB);
    Boxes.Clear();
    // The loss messages only inform, so No matters just for the question about the code, where it
    // must keep the dialog open.
    Boxes.SetAnswer(TMsgAnswer::No);
    {
        TDialogDriver<TfmRcpProdEntryEditor> editor([&](TfmRcpProdEntryEditor& d) {
            for (const char* typed : {"150", "-1"}) {
                d.edtCoeffLost->setText(QString::fromLatin1(typed));
                d.bbOK->click(); // refused: the dialog stays
                EXPECT_TRUE(d.isVisible()) << typed;
            }
            d.edtCoeffLost->setText(QStringLiteral("2,5"));
            d.edtKProd->setText(QStringLiteral("К-7"));
            d.bbOK->click(); // answered No: the dialog stays
            EXPECT_TRUE(d.isVisible());
            Boxes.SetAnswer(TMsgAnswer::Yes);
            d.bbOK->click();
        });
        b->RunAction(oaEdit);
        EXPECT_EQ(editor.Count, 1);
    }
    // Two range messages for 150 and -1, then the question about the code twice, first answered No
    // and then Yes.
    ASSERT_EQ(Boxes.Boxes().size(), 4u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Потери должны быть в диапазоне 0-100%"));
    EXPECT_EQ(Boxes.Boxes()[1].Text, QStringLiteral("Потери должны быть в диапазоне 0-100%"));
    const QString question = QStringLiteral("Код \"К-7\" уже есть у продукта \"%1\".\r\nСохранить продукт с этим кодом?")
                                 .arg(other->Name().trimmed());
    EXPECT_EQ(Boxes.Boxes()[2].Text, question);
    EXPECT_EQ(Boxes.Boxes()[3].Text, question);
    // The old loss and the old code are shown to differ from the new ones, so the checks beside
    // them prove a change and not a coincidence.
    EXPECT_NE(loss, 2.5);
    EXPECT_NEAR(prod->PctLost(), 2.5, 1e-9);
    EXPECT_NE(code, QStringLiteral("К-7"));
    EXPECT_EQ(prod->KPROD(), QStringLiteral("К-7"));
}

TEST_F(ProdWindows, ANegativePremixConcentrationIsRefusedWithItsRange)
{
    MainDb()->SetDeveloperMode(true);
    Exec(QStringLiteral("update PROD_DICT set PROD_KIND_ID = 5, PROD_GROUP_ID = 300 where RAW_ID = ?"), {BrStart});
    AppProdDct(Context)->ForceLoad(nullptr);
    auto* b = Open<TfmPrmxProdDict>();
    auto* dm = b->PrmxDM();
    GoTo(b, BrStart);
    dm->SetPremixConc(2);
    // The navigation timer has to run out first, since a late refresh of the details could
    // overwrite the text typed below. The wait gives up after five seconds and then fails the
    // check.
    EXPECT_TRUE(QTest::qWaitFor([b] { return !b->ProdDM()->tmNavi.isActive(); }, 5000));
    Boxes.Clear();
    for (const char* typed : {"-5", "150", "abc"}) {
        b->edtPrmxConc->setText(QString::fromLatin1(typed));
        b->edtPrmxConc->Commit();
        b->edtPrmxConc->OnLeave();
        EXPECT_EQ(dm->PremixConc(), 2) << typed;
    }
    // Each wrong entry goes through both Commit and OnLeave but gives a single message, so the
    // user is not told the same thing twice.
    ASSERT_EQ(Boxes.Boxes().size(), 3u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Концентрация премикса должна быть в диапазоне 0-100%"));
    EXPECT_EQ(Boxes.Boxes()[1].Text, QStringLiteral("Концентрация премикса должна быть в диапазоне 0-100%"));
    EXPECT_EQ(Boxes.Boxes()[2].Text, QStringLiteral("\"abc\" - не число."));
    // The comma is the decimal separator here, and a fraction of a percent is a valid
    // concentration.
    b->edtPrmxConc->setText(QStringLiteral("2,5"));
    b->edtPrmxConc->Commit();
    EXPECT_EQ(dm->PremixConc(), 2.5);
}

TEST_F(ProdWindows, AProductOfTheProgramStillTakesItsTextsForOtherPrograms)
{
    auto* b = Open<TfmRcpProdDict>();
    GoTo(b, BrStart);
    const QString name = b->ProdDM()->CurrProd()->Name();
    b->SetActiveControl(b->dgrDDB);
    {
        TDialogDriver<TfmRcpProdEntryEditor> editor([](TfmRcpProdEntryEditor& d) {
            EXPECT_TRUE(d.DlgReadOnly());
            EXPECT_TRUE(d.edtName->isReadOnly());
            EXPECT_FALSE(d.edtOKP->isReadOnly());
            // A read-only line edit still accepts setText from code, so the name does change on
            // the screen. The check at the end shows that OK nevertheless leaves it out and writes
            // only the fields open to the user.
            d.edtName->setText(QStringLiteral("Другое"));
            d.edtOKP->setText(QStringLiteral("10.91.10"));
            d.edtCertif->setText(QStringLiteral("ЕАЭС N RU Д-RU.1"));
            d.edtExternalID->setText(QStringLiteral("BR-1"));
            d.bbOK->click();
        });
        b->RunAction(oaEdit);
        EXPECT_EQ(editor.Count, 1);
    }
    CloseWithOk(b);
    EXPECT_EQ(Scalar(QStringLiteral("select OKP from PROD_DICT where RAW_ID = ?"), {BrStart}).toString().trimmed(),
              QStringLiteral("10.91.10"));
    EXPECT_EQ(Scalar(QStringLiteral("select CERTIFICATE from PROD_DICT where RAW_ID = ?"), {BrStart}).toString().trimmed(),
              QStringLiteral("ЕАЭС N RU Д-RU.1"));
    AppProdDct(Context)->ForceLoad(nullptr);
    EXPECT_EQ(AppProdDct(Context)->GetByID(BrStart)->ExternalID(), QStringLiteral("BR-1"));
    EXPECT_EQ(AppProdDct(Context)->GetByID(BrStart)->Name(), name);

    // A read-only window takes nothing.
    auto* readOnly = Open<TfmRcpProdDict>(bm4ReadOnly);
    GoTo(readOnly, BrStart);
    readOnly->SetActiveControl(readOnly->dgrDDB);
    {
        TDialogDriver<TfmRcpProdEntryEditor> editor([](TfmRcpProdEntryEditor& d) {
            d.edtOKP->setText(QStringLiteral("0"));
            d.bbOK->click();
        });
        readOnly->RunAction(oaEdit);
    }
    EXPECT_EQ(AppProdDct(Context)->GetByID(BrStart)->OKP(), QStringLiteral("10.91.10"));
}

TEST_F(ProdWindows, AGroupKeepsItsDirectionsWhichItsProductsInherit)
{
    TProdDct& prods = *AppProdDct(Context);
    TProd* prod = prods.GetByID(BrStart);
    TProdGroup* group = prods.GetGroup(prod->GroupID());
    ASSERT_TRUE(group);
    // The directions are given to the parent group and not to the product's own group, so the test
    // depends on there being a level above.
    TProdGroup* parent = prods.GetGroup(group->ParentID());
    ASSERT_TRUE(parent);
    {
        TDialogDriver<TfmProdGrpEntryEditor> dialog([](TfmProdGrpEntryEditor& d) {
            d.mDirectionToUse->setPlainText(QStringLiteral("Скармливать вволю"));
            d.edtOKP->setText(QStringLiteral("10.91"));
            d.bbOK->click();
        });
        // ShowDlg blocks until the dialog closes, so the driver that fills it in and presses OK
        // has to exist already.
        TfmProdGrpEntryEditor editor(nullptr);
        EXPECT_EQ(editor.ShowDlg(parent, nullptr), mrOk);
    }
    EXPECT_EQ(parent->OKP(), QStringLiteral("10.91"));
    EXPECT_EQ(parent->DirectionToUse(), QStringLiteral("Скармливать вволю"));
    // The group object already holds the text, yet nothing is found: the lookup sees the
    // directions only once the tree has been saved.
    EXPECT_EQ(TdmAbstProdDict::GetDirectionToUse(Context, BrStart), QString());
    prods.DctTree()->Save(nullptr);
    // The product's own group has none: the one above gives its directions.
    EXPECT_EQ(TdmAbstProdDict::GetDirectionToUse(Context, BrStart), QStringLiteral("Скармливать вволю"));
    // An unknown product gives an empty text and no error.
    EXPECT_EQ(TdmAbstProdDict::GetDirectionToUse(Context, -12345), QString());
}

TEST_F(ProdWindows, TheRequirementsArePrintedWithTheProductsName)
{
    // The template the program ships, in the program folder of the test.
    const QString relative = QStringLiteral("Dcts/ProdDictNutrReq.fr3");
    QDir().mkpath(ReportsDir + QStringLiteral("Dcts"));
    // Without the template the print would fail later for a less obvious reason, so the copy is
    // asserted.
    ASSERT_TRUE(QFile::copy(testing_support::ProgramDir() + QStringLiteral("/reports/") + relative, ReportsDir + relative));
    QFile::copy(testing_support::ProgramDir() + QStringLiteral("/languages/FR3_RU.lng"),
                Dir.filePath(QStringLiteral("languages/FR3_RU.lng")));
    auto* b = Open<TfmRcpProdDict>();
    GoTo(b, BrStart);
    ASSERT_TRUE(LocateQlt(b->ProdDM(), CholineQlt));
    const QString product = b->ProdDM()->CurrProd()->Name();
    const QString choline = b->ProdDM()->mdsProdqreq.FieldByName(QStringLiteral("QLT_NAME")).AsString();
    int pages = 0;
    QString page;
    {
        // The preview as the user sees it; its picture when PABULON_SHOTS names a folder.
        TDialogDriver<TfrxPreviewForm> preview([&pages, &page](TfrxPreviewForm& p) {
            // The preview is modal and belongs to the print action, so its pages are read while it
            // is open, and the reject at the end lets RunAction return.
            pages = p.PageCount();
            page = p.PageTexts(0).join(QLatin1Char('\n'));
            const QString folder = qEnvironmentVariable("PABULON_SHOTS");
            if (!folder.isEmpty()) {
                p.resize(900, 1000);
                QApplication::processEvents();
                QDir().mkpath(folder);
                EXPECT_TRUE(p.grab().save(folder + QStringLiteral("/rcp-prod-print.png")));
            }
            p.reject();
        });
        b->RunAction(oaPrint);
        EXPECT_EQ(preview.Count, 1);
    }
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(page.contains(QStringLiteral("Требования к питательности"))) << page.toStdString();
    EXPECT_TRUE(page.contains(product)) << page.toStdString();
    EXPECT_TRUE(page.contains(choline)) << "the product's requirements";
    // Printing may walk through the requirement rows, but the user must find the cursor where it
    // was.
    EXPECT_EQ(b->ProdDM()->CurrQltID(), CholineQlt);
    // The message part is evaluated only when the check fails, so element 0 is read only if there
    // is a box to show.
    EXPECT_TRUE(Boxes.Boxes().empty()) << Boxes.Boxes()[0].Text.toStdString();
}


TEST_F(ProdWindows, ANewPremixIsMadeInThePremixTreeAndWrittenOnClose)
{
    // The two demo premixes are the system's own: only a developer adds
    // beside them without copying one.
    MainDb()->SetDeveloperMode(true);
    auto* b = Open<TfmPrmxProdDict>();
    EXPECT_EQ(b->ProdDM()->mdsDct.RecordCount(), 2);
    b->SetActiveControl(b->dgrDDB);
    {
        TDialogDriver<TfmPrmxProdEntryEditor> editor([](TfmPrmxProdEntryEditor& d) {
            EXPECT_FALSE(d.DlgReadOnly());
            EXPECT_FALSE(d.cbxGroup->text().isEmpty());
            // The kind is preset by the premix window, so a new product is a premix without the
            // user choosing anything.
            EXPECT_EQ(d.cbxProdKind->currentData().toInt(), TProd::PremixKindID);
            d.edtName->setText(QStringLiteral("Премикс для бройлеров 1 %"));
            d.edtKProd->setText(QStringLiteral("П-1"));
            d.edtProdDestination->setText(QStringLiteral("Для бройлеров"));
            d.bbOK->click();
        });
        b->RunAction(oaAdd);
        EXPECT_EQ(editor.Count, 1);
    }
    TProd* made = b->ProdDM()->CurrProd();
    ASSERT_TRUE(made);
    // The new key lies above 2111, so it does not collide with the numbers of the demo products.
    EXPECT_GT(made->ID(), 2111) << "a developer's product is one of the system's own";
    EXPECT_TRUE(AppProdDct(Context)->DctTree()->InheritsFrom(300, made->ID()));
    // The key is copied now because the window is gone after CloseWithOk, and the SQL checks below
    // still need it.
    const int id = made->ID();
    CloseWithOk(b);
    EXPECT_EQ(Scalar(QStringLiteral("select KPROD from PROD_DICT where RAW_ID = ?"), {id}).toString().trimmed(), QStringLiteral("П-1"));
    EXPECT_EQ(Scalar(QStringLiteral("select PROD_KIND_ID from PROD_DICT where RAW_ID = ?"), {id}).toInt(), TProd::PremixKindID);
}

TEST_F(ProdWindows, ANormsRawMaterialIsChosenInTheRawMaterialWindow)
{
    MainDb()->SetDeveloperMode(true);
    auto* b = Open<TfmRcpProdDict>();
    GoTo(b, BrStart);
    b->pgcProdProperties->setCurrentWidget(b->tsRawInputNorms);
    QApplication::processEvents();
    b->SetActiveControl(b->dgrRawInputNorms);
    {
        // No hook is set in this test, so the real raw material window opens, in selection mode,
        // and has to be answered by a driver.
        TDialogDriver<TfmRawDict> picker([](TfmRawDict& raws) {
            EXPECT_TRUE(raws.BrowserIsSelectionMode());
            raws.DctDM()->SetCurrDctObjID(Hay);
            raws.bbOk->click();
        });
        b->RunAction(oaAdd);
        EXPECT_EQ(picker.Count, 1);
    }
    EXPECT_EQ(b->RcpDM()->mdsProdNormValues.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), Hay);
    // The 25 rows of the product and the new one for hay. No norm set is chosen here, so the seven
    // group rows seen in the other norm test are not among them.
    EXPECT_EQ(b->RcpDM()->mdsProdNormValues.RecordCount(), 26);
}

TEST_F(ProdWindows, NutrientsAreChosenInTheNutrientWindowWithTheProductsOnesMarked)
{
    MainDb()->SetDeveloperMode(true);
    auto* b = Open<TfmRcpProdDict>();
    TdmAbstProdDict* dm = b->ProdDM();
    GoTo(b, BrStart);
    // The test adds nutrient 18, so it must be missing at the start. Otherwise the addition would
    // only find it and the count would not grow.
    ASSERT_FALSE(dm->CurrProd()->ProdQltList().Find(18, 0));
    // Only the question about the kind is answered by a hook. The choice of nutrients stays with
    // the real window, whose initial marks are what this test looks at.
    dm->Pickers.ChooseRequirementKind = [](int) { return 1; };
    b->SetActiveControl(b->dgrProdQltReq);
    std::vector<int> premarked;
    {
        TDialogDriver<TfmQltDict> picker([&premarked](TfmQltDict& nutrients) {
            // The marks are copied before the new nutrient is selected, so the 17 expected below
            // are those the window set from the product's requirements.
            premarked = nutrients.Selection().Manager()->SelRecords;
            nutrients.Selection().Manager()->SelectRecord(18, false);
            nutrients.bbOk->click();
        });
        b->RunAction(oaAdd);
        EXPECT_EQ(picker.Count, 1);
    }
    EXPECT_EQ(premarked.size(), 17u);
    // The 17 marked nutrients came back from the window together with the new one, but only the
    // new one adds a row: 17 + 1 = 18.
    EXPECT_EQ(dm->mdsProdqreq.RecordCount(), 18);
    EXPECT_EQ(dm->CurrQltID(), 18);
}

} // namespace
