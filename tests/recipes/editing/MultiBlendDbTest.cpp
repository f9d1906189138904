// The editing module on a database through the embedded engine: a stored
// recipe loaded with its row lock, a share changed, saved and committed;
// a save the database refuses keeps the edit and its undo history. The
// single-recipe module numbers, saves and saves as new; the number check
// and the economics template read the database. A recipe with an enzyme
// shows the enzyme rows of the nutrient it changes.
#include "tests/recipes/editing/MultiBlendDbFixture.h"
#include "tests/recipes/editing/MultiBlendFixture.h"
#include "tests/support/MemoryRcpContext.h"

#include "recipes/data/RcpStorage.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "dictionaries/raw/FmntAffection.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/editing/SingleRcpDM.h"

namespace {

using multiblend_test::Cell;
using multiblend_test::RowOfQlt;

// Every test starts from the same committed recipe: raw -1 at 60 %, raw -2 at 40 % and a
// constraint on nutrient 7, known to the tests by RcpID. The database copy lives in a temporary
// directory of the fixture object, and gtest makes a new object for each test, so nothing a test
// writes reaches the next one.
class MultiBlendDbTest : public TMultiBlendDbFixture {
protected:
    void SetUp() override
    {
        // Comes first because it opens the database and gives it to Ctx; the trigger, the
        // transaction and the saved recipe below need both.
        TMultiBlendDbFixture::SetUp();
        Ctx.Raw.AddQlt(7, 4);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}});
        Ctx.AddRaw(-2, {{18, 90}, {7, 40}});
        // Rows of recipe lines are refused while the connection says so.
        FailLineRowsOn(QStringLiteral("update"));
        Ctx.Tran.StartTransaction();
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        rcp->AddIngredient(-1, 0, 0)->SetRawPct(60);
        rcp->AddIngredient(-2, 0, 0)->SetRawPct(40);
        rcp->AddQltConstraint(7);
        // The trigger already stands on RCPREP, but FAIL has not been set in this session: the
        // context value is null, the comparison with '1' does not hold, and the rows go in.
        TRcpStorage::Save(*rcp);
        // The tests read and edit through transactions of their own, which see this recipe only
        // once it is committed.
        Ctx.Tran.Commit();
        RcpID = rcp->RcpID();
    }
    // Gives the share as other connections' users would find it: the query runs in a transaction
    // of its own, and Firebird shows a transaction no uncommitted rows of another. A share that
    // the module has only changed in memory, or written without a commit, still reads as its old
    // value here.
    double StoredPct(int rawID)
    {
        const QString sql = QStringLiteral("select raw_percent from rcprep where rcp_id = ?r and raw_id = ?w");
        // Opened anew for each call, so that a call after a save is not bound to a snapshot taken
        // before it.
        TFbTransaction tran(Db.get());
        tran.StartTransaction();
        const double pct = ExecFIBSQL(Db.get(), sql, {RcpID, rawID}, &tran)->Fields(0).AsDouble();
        tran.Rollback();
        return pct;
    }

    int RcpID = 0;
};

TEST_F(MultiBlendDbTest, AStoredRecipeIsEditedAndSavedInTheModulesTransaction)
{
    // The declaration order matters at the end of the test: locals are destroyed in reverse, so dm
    // goes before the store it points to, and the store before its transaction.
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TAbstMultiBlendDM dm(Host, &store, true);
    ASSERT_EQ(dm.Load(RcpID), 1);
    EXPECT_EQ(dm.Grids().mdsMultiBlendData.RecordCount(), 2);
    // This changes the recipe alone. The undo item is put into the history by hand on the next
    // line, with the new share 55 and the old 60, and the count of 1 after the refused save is
    // that item.
    dm.SetRcpRawPct(*dm.ActiveRcp(), -1, 55);
    dm.History().UndoRedoMgr().AddDataAction(QStringLiteral("share"), 1, 55.0, 60.0, nullptr, nullptr, nullptr);

    // The database refuses the rows: the edit and its history stay.
    RefuseLineRows(true);
    EXPECT_ANY_THROW(dm.Save());
    EXPECT_EQ(dm.History().UndoRedoMgr().UndoItemCount(), 1);
    EXPECT_DOUBLE_EQ(StoredPct(-1), 60);

    // The same module saves again with nothing entered anew; the stored 55 below therefore comes
    // from the edit that outlived the refusal. Only the save that succeeds empties the history.
    RefuseLineRows(false);
    dm.Save();
    EXPECT_EQ(dm.History().UndoRedoMgr().Count(), 0);
    EXPECT_TRUE(tran.Active()) << "committed keeping the transaction and its lock";
    EXPECT_DOUBLE_EQ(StoredPct(-1), 55);
    tran.Rollback();
}

TEST_F(MultiBlendDbTest, AnEnzymeInTheRecipeGivesItsNutrientAnEnzymeRow)
{
    // Raws of group 10 (grains) and an enzyme of group 30 that raises the
    // fat of grains by 10 %.
    Ctx.Raw.Raws.LoadGroupRows({{1, 0, 1, QStringLiteral("root"), {}},
                                {10, 1, 1, QStringLiteral("grains"), {}},
                                {30, 1, 2, QStringLiteral("additives"), {}}});
    // Nutrient 9 is the one the enzyme acts on; nutrient 7 stays without an effect and so is not
    // looked for among the doubled rows.
    Ctx.Raw.AddQlt(9, 4, 2, 2);
    Ctx.AddRaw(-21, {{18, 88}, {7, 10}, {9, 3}}, 10);
    TRaw* enzyme = Ctx.AddRaw(-22, {{18, 90}}, 30);
    enzyme->SetIsFerment(true);
    // The two tens differ in meaning: the first is the group of the raws affected, the last the
    // rise in per cent. Raw -21 was added to group 10, so its 3 of nutrient 9 falls under the
    // effect.
    enzyme->FmntAffection().SetQltDiff(10, QVariant(), 9, 10);
    Ctx.Raw.Raws.FileLoadedObjects();
    enzyme->FmntAffection().RefreshAffValue();
    auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    rcp->Calc().SetCalcMode(rcmManually);
    rcp->AddIngredient(-21, 0, 0)->SetRawPct(99);
    rcp->AddIngredient(-22, 0, 0)->SetRawPct(1);
    rcp->AddQltConstraint(7);
    rcp->AddQltConstraint(9);
    auto dm = std::make_unique<TAbstMultiBlendDM>(Host, nullptr, false);
    // The module has no store here, so the recipe is handed to it directly; after the move it is
    // reached through dm, not through rcp.
    dm->AttachRcp(std::move(rcp));

    TMemTableEh& q = dm->Grids().mdsRcpQltData;
    std::vector<std::pair<QString, bool>> fatRows;
    // Collects the name and the edit right of each row of nutrient 9 in display order, which is
    // what makes front() the row shown first.
    for (int r = 0; r < q.Rows().DisplayRowCount(); ++r)
        if (Cell(q, r, "QLT_ID").toInt() == 9)
            fatRows.emplace_back(Cell(q, r, "QLT_NAME").toString(), Cell(q, r, "CAN_EDIT").toBool());
    ASSERT_FALSE(fatRows.empty());
    // An assertion rather than an expectation, since the checks below read both elements.
    ASSERT_EQ(fatRows.size(), 2u) << "the enzyme row and the plain row";
    EXPECT_TRUE(fatRows.front().first.endsWith(QStringLiteral("+Ф"))) << fatRows.front().first.toStdString();
    EXPECT_TRUE(fatRows.front().second) << "the enzyme row takes the limits";
    EXPECT_FALSE(fatRows[1].second) << "the plain row does not";

    // The nutrient table of a raw follows the current row of the ingredient table, so the cursor
    // has to stand on -21 before the refresh.
    ASSERT_TRUE(dm->Grids().mdsMultiBlendData.Locate("RAW_ID", -21));
    dm->RawQlt().RefreshCurrentRawQlt();
    TMemTableEh& t = dm->RawQlt().mdsRawQltData;
    const int enzymeRow = RowOfQlt(t, 9);
    ASSERT_GE(enzymeRow, 0);
    EXPECT_EQ(Cell(t, enzymeRow, "FMNT_AFFECTED").toInt(), 1) << "the row with the effect comes first";
    // The stored 3 raised by 10 % is 3 × 1.1 = 3.3, compared with a tolerance because the product
    // is not exact in binary.
    EXPECT_NEAR(Cell(t, enzymeRow, "QLT_VAL").toDouble(), 3.3, 1e-9);
    // The rights are the reverse of those in the recipe's constraint table: there the enzyme row
    // takes the limits, here the value with the effect is derived and only the plain row below it
    // can be typed into.
    EXPECT_FALSE(Cell(t, enzymeRow, "CAN_EDIT").toBool());
    EXPECT_EQ(Cell(t, enzymeRow + 1, "QLT_ID").toInt(), 9);
    EXPECT_EQ(Cell(t, enzymeRow + 1, "FMNT_AFFECTED").toInt(), 0);
    EXPECT_DOUBLE_EQ(Cell(t, enzymeRow + 1, "QLT_VAL").toDouble(), 3) << "the stored value";
    EXPECT_TRUE(Cell(t, enzymeRow + 1, "CAN_EDIT").toBool());
}

TEST_F(MultiBlendDbTest, TheSingleRecipeModuleNumbersSavesAndSavesAsNew)
{
    // Another recipe of the kind holds number 55 this year.
    {
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        rcp->AddIngredient(-1, 0, 0)->SetRawPct(100);
        rcp->Header().SetDOC_NUM(55);
        TRcpStorage::Save(*rcp);
        Ctx.Tran.Commit();
    }
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    std::vector<std::tuple<int, int, int>> broadcast;
    Host.BroadcastMessage = [&](int message, int w, int l) { broadcast.emplace_back(message, w, l); };
    TSingleRcpDM dm(Host, &store, true);
    try {
        // A try block instead of EXPECT_THROW, because the text of the message is checked too; the
        // failure line is reached only if the load did not throw.
        dm.Load(987654);
        ADD_FAILURE() << "loaded";
    } catch (const EMultiBlendError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Recipe ID=987654 not found"));
    }
    // A failed load leaves the module empty but usable: its getters throw instead of giving a
    // default number, and the load of an existing recipe below works on the same object.
    EXPECT_EQ(dm.RcpCount(), 0);
    EXPECT_THROW(dm.MixNum(), EMultiBlendError) << "Recipe is not loaded";

    ASSERT_EQ(dm.Load(RcpID), 1);
    dm.SetMixNum(77);
    dm.SetDescription(QStringLiteral("winter"));
    dm.SetMixSuppNum(QStringLiteral("S-1"));
    EXPECT_EQ(dm.History().UndoRedoMgr().Count(), 3);
    dm.Save();
    EXPECT_EQ(dm.History().UndoRedoMgr().Count(), 0);
    // Reads a document's number and comment in a separate transaction, so it proves a commit and
    // not just a write. A missing document comes back as -1 with an empty comment. The values are
    // copied into the pair before the rollback ends the query's transaction.
    const auto stored = [&](int id) {
        TFbTransaction reader(Db.get());
        reader.StartTransaction();
        const auto q = ExecFIBSQL(Db.get(), QStringLiteral("select doc_num, comment from doc_dct where doc_id = ?d"), {id},
                                  &reader);
        const std::pair<int, QString> row{q->Eof() ? -1 : q->Fields(0).AsInteger(), q->Eof() ? QString() : q->Fields(1).AsString()};
        reader.Rollback();
        return row;
    };
    EXPECT_EQ(stored(RcpID), (std::pair<int, QString>{77, QStringLiteral("winter")}));

    std::vector<QString> asked;
    bool answer = false;
    // The handler reads `answer` by reference, so the test changes the user's reply later without
    // installing another handler.
    dm.OnConfirm = [&](const QString& question) {
        asked.push_back(question);
        return answer;
    };
    // A free number passes without a question. For the taken 55 the reply decides: No gives false,
    // Yes gives true.
    EXPECT_TRUE(dm.CheckDocNumIsUnique(56));
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(dm.CheckDocNumIsUnique(55));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral(" Номер рецепта 55 уже был назначен. Продолжать?"));
    answer = true;
    EXPECT_TRUE(dm.CheckDocNumIsUnique(55));
    EXPECT_TRUE(dm.CheckDocNumIsUnique(77)) << "its own number";

    // Saved as new: a second document with the same lines.
    TParamStore params = dm.SaveAsNew({});
    // The returned parameters carry the key and the number of the new document; both are compared
    // with what the database holds.
    const int newID = params.GetVar(QStringLiteral("ID")).toInt();
    ASSERT_NE(newID, 0);
    EXPECT_NE(newID, RcpID);
    EXPECT_EQ(stored(newID).second, QStringLiteral("winter"));
    EXPECT_EQ(stored(newID).first, params.GetVar(QStringLiteral("DOC_NUM")).toInt());
    {
        TFbTransaction reader(Db.get());
        reader.StartTransaction();
        // The reader is a transaction apart from the module's, so finding the two lines, -1 and
        // -2, shows that saving as new has committed them.
        EXPECT_EQ(ExecFIBSQL(Db.get(), QStringLiteral("select count(*) from rcprep where rcp_id = ?r"), {newID}, &reader)
                      ->Fields(0)
                      .AsInteger(),
                  2);
        reader.Rollback();
    }
    // The list has been filled since before the first load, so a single entry also shows that the
    // plain save above broadcasts nothing.
    ASSERT_EQ(broadcast.size(), 1u);
    EXPECT_EQ(std::get<0>(broadcast[0]), TSingleRcpDM::SavedAsNewMessage);
    EXPECT_EQ(dm.ActiveRcp()->RcpID(), newID) << "the module goes on with the copy";
    EXPECT_FALSE(dm.History().CanUndo());
    tran.Rollback();
}

TEST_F(MultiBlendDbTest, TheEconomicsTemplateOfTheRecipesAnimalKind)
{
    // Written with "update or insert", so the test does not depend on whether the distribution
    // database already has these rows. Kind 24 gets a text and kind 25 an explicit null, which
    // counts as having no template.
    testing_support::ExecSql(Db.get(), QStringLiteral("update or insert into beast (bst_id, economic_tpl) "
                                                      "values (24, 'layer template')"));
    testing_support::ExecSql(Db.get(), QStringLiteral("update or insert into beast (bst_id, economic_tpl) values (25, null)"));
    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TSingleRcpDM dm(Host, &store, true);
    dm.Load(RcpID);
    QByteArray stream;
    EXPECT_FALSE(dm.Document().EconomicTemplate(stream)) << "economics off";
    // These header changes stay in memory: the template is looked up by the loaded recipe's
    // current settings, and the test saves nothing.
    dm.ActiveRcp()->Header().SetIsEconomics(true);
    dm.ActiveRcp()->Header().SetEconomicType(etLayer);
    ASSERT_TRUE(dm.Document().EconomicTemplate(stream));
    EXPECT_EQ(stream, QByteArray("layer template"));
    dm.ActiveRcp()->Header().SetEconomicType(etBroiler);
    EXPECT_FALSE(dm.Document().EconomicTemplate(stream)) << "no template";
    tran.Rollback();
}

} // namespace

TEST_F(MultiBlendDbTest, AnArchivedRecipeUnderThePickerShowsItsIngredientsAndCalculatedNutrients)
{
    // A raw moved under the group of other additives counts with its own share.
    const int additive =
        testing_support::ScalarSql(Db.get(), QStringLiteral("select max(RAW_ID) from RAW_DICT_RAW")).toInt();
    ASSERT_NE(additive, 0);
    testing_support::ExecSql(Db.get(), QStringLiteral("update RAW_DICT_RAW set RAW_GROUP_ID = 28 where RAW_ID = ?r"),
                             {additive});
    Ctx.AddRaw(additive, {{18, 99}});
    Ctx.AddRaw(-3, {{18, 90}});
    Ctx.Tran.StartTransaction();
    auto archived = Ctx.NewRecipe<TMixedFeedRcpData>(21);
    archived->AddIngredient(-1, 0, 0)->SetRawPct(99.5);
    archived->AddIngredient(additive, 0, 0)->SetRawPct(0.5);
    archived->AddQltConstraint(7);
    TRcpStorage::Save(*archived);
    Ctx.Tran.Commit();
    const int id = archived->RcpID();
    // 2 % of the first line is a nested ingredient; the recipe calculated 22 of
    // nutrient 7, and a ratio of 7 to 18 came out 99.
    testing_support::ExecSql(Db.get(), QStringLiteral("insert into RCP_NESTED_INGRS (RCPREP_ID, NESTED_ING_ID, PCT) "
                                                      "select RCPREP_ID, -3, 2 from RCPREP where RCP_ID = ?r and RAW_ID = -1"),
                             {id});
    // No calculation runs in this test; the result is written straight into the stored constraint,
    // as a finished recipe would hold it.
    testing_support::ExecSql(Db.get(), QStringLiteral("update RCPCORRQ set QLT_IN_CALC = 22 where RCP_ID = ?r and QLT_ID = 7"), {id});
    // The row has 7 as its first nutrient as well. A query that looked at QLT_ID alone would list
    // nutrient 7 twice, once with 22 and once with 99.
    testing_support::ExecSql(Db.get(), QStringLiteral("insert into RCPCORRQ (PKGEN_ID, RCP_ID, QLT_ID, QLT_ID_2, QLT_IN_CALC) "
                                                      "values (gen_id(RCPCORRQ_GEN, 1), ?r, 7, 18, 99)"),
                             {id});

    TFbTransaction tran(Db.get());
    TRcpDbStore store(Ctx, tran);
    TAbstMultiBlendDM dm(Host, &store, false);
    ASSERT_EQ(dm.Load(RcpID), 1);
    // The module keeps the fixture's recipe loaded; the archived one is only read by its key to
    // fill the table.
    dm.RawQlt().FillRawQltTableFromArchiveRcp(id);

    TMemTableEh& t = dm.RawQlt().mdsRawQltData;
    std::vector<QString> rows;
    for (int i = 0; i < t.Rows().DisplayRowCount(); ++i) {
        const TDataSet::TRecordScope scope(t, i);
        rows.push_back(QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(t.FieldByName("RAW_ID").AsInteger())
                           .arg(t.FieldByName("QLT_ID").AsInteger())
                           .arg(t.FieldByName("MEASURE_NAME").AsString())
                           .arg(t.FieldByName("QLT_VAL").AsFloat())
                           .arg(t.FieldByName("CAN_EDIT").AsBoolean()));
    }
    // The order of the two ingredient rows is left open, so they are sorted as text, where "-3"
    // precedes a digit. The nutrient row is kept out of the sort, which leaves its place after the
    // ingredients under test. The minimum keeps the range valid when there are fewer than two
    // rows.
    std::sort(rows.begin(), rows.begin() + std::min<std::ptrdiff_t>(2, rows.size()));
    // One per cent is 10000 g per tonne. The nested raw makes 2 % of a line of 99.5 %, that is
    // 1.99 % or 19900 g; the additive's own 0.5 % is 5000 g. The last number of a row is its edit
    // right: 1 for the ingredients, 0 for the calculated nutrient.
    EXPECT_EQ(rows, (std::vector<QString>{"-3 0 г/т 19900 1", QStringLiteral("%1 0 г/т 5000 1").arg(additive),
                                          "0 7 u4 22 0"}))
        << "the ingredients in grams per tonne, then the calculated nutrient; the ratio's row is no nutrient";
    if (tran.Active())
        tran.Rollback();
}
