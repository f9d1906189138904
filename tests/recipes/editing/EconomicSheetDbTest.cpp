// The economic worksheet with the database: the delivered templates in
// their animal kinds, a sheet stored in its recipe's row and read back (by
// the program and by orcus's own reader; workbooks that broke the reader
// refused), copied under a new recipe, and a
// recipe of the editing module started from the broiler template, its
// values following the recipe, the user's formula recalculating, saved
// with the recipe and reopened equal.
#include "tests/recipes/model/economics/OrcusReader.h"
#include "tests/recipes/editing/MultiBlendDbFixture.h"
#include "tests/recipes/optimisation/DemoRcpContext.h"

#include "recipes/data/MixSheetEconomyStore.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/economics/EconomicTemplates.h"
#include "recipes/model/economics/MixSheetEconomy.h"
#include "recipes/model/economics/SheetXlsx.h"
#include "recipes/editing/MultiBlendEconomicMix.h"
#include "recipes/editing/SingleRcpDM.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/optimisation/SOptimizer.h"

#include <QFile>

namespace {

using E = TMixSheetEconomy;
using Store = TMixSheetEconomyStore;

// What the sheet shows, cell by cell, as orcus's reader prints it.
std::map<std::pair<int, int>, QString> Shown(const TSheetDocument& sheet)
{
    // Keyed by row and column, so two sheets compare equal whatever order their items are kept in.
    std::map<std::pair<int, int>, QString> cells;
    for (const auto& item : sheet.Content().Items) {
        // The value is asked for by position, so a formula cell counts with its result and not
        // with its text.
        const TSheetValue v = sheet.Value(item.Pos.Row, item.Pos.Col);
        // Twelve significant digits hide noise in the last bits of a double: 0.1 + 0.2 prints as
        // 0.3. An empty cell gets no entry, so it compares equal to a cell that is not there at
        // all.
        if (v.Kind == TSheetValue::vkNumber)
            cells[{item.Pos.Row, item.Pos.Col}] = QString::number(v.Number, 'g', 12);
        else if (v.Kind != TSheetValue::vkEmpty)
            cells[{item.Pos.Row, item.Pos.Col}] = v.Text;
    }
    return cells;
}

QByteArray Fixture(const char* name)
{
    // The path is joined at compile time from a macro. A file that can't be opened records a
    // failure but still returns an empty array, since an ASSERT can't be used in a function that
    // returns a value.
    QFile file(QStringLiteral(PABULON_ECONOMICS_FIXTURES "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Gives each test two raws and one stored recipe whose ECONOMIC column has not been written yet.
// The helpers reach that column with plain SQL, past the store under test, so a fault in saving
// can't be hidden by the same fault in loading.
class EconomicSheetDbTest : public TMultiBlendDbFixture {
protected:
    void SetUp() override
    {
        // The base goes first, because the raws and the recipe below are put into its context.
        TMultiBlendDbFixture::SetUp();
        Ctx.Raw.AddQlt(7, 4);
        Ctx.AddRaw(-1, {{18, 88}, {7, 10}});
        Ctx.AddRaw(-2, {{18, 90}, {7, 40}});
        RcpID = StoreRecipe();
    }
    // Commits before it returns, so the sheet helpers and the store can find the row from other
    // transactions. Each call stores one more recipe and returns its id; the copy test uses a
    // second call to get its destination.
    int StoreRecipe()
    {
        Ctx.Tran.StartTransaction();
        auto rcp = Ctx.NewRecipe<TMixedFeedRcpData>(21);
        TRcpRaw* wheat = rcp->AddIngredient(-1, 0, 0);
        wheat->SetRawPct(60);
        wheat->SetRawPrice(10000);
        TRcpRaw* soy = rcp->AddIngredient(-2, 0, 0);
        soy->SetRawPct(40);
        soy->SetRawPrice(30000);
        rcp->AddQltConstraint(7);
        rcp->CalcIntegrals();
        TRcpStorage::Save(*rcp);
        Ctx.Tran.Commit();
        return rcp->RcpID();
    }
    QByteArray StoredSheet(int rcpID) const
    {
        return testing_support::ScalarSql(Db.get(), QStringLiteral("select ECONOMIC from RCPLIST where RCP_ID = ?"), {rcpID})
            .toByteArray();
    }
    // Puts arbitrary bytes into the column, which is how a test gets content there that the store
    // itself would not produce.
    void WriteStored(int rcpID, const QByteArray& bytes) const
    {
        testing_support::ExecSql(Db.get(), QStringLiteral("update RCPLIST set ECONOMIC = ? where RCP_ID = ?"), {bytes, rcpID});
    }
    // Built in memory from the program's own code; the templates delivered in the database are not
    // read here.
    static QByteArray Template(TEconomicType type)
    {
        TSheetDocument sheet;
        BuildEconomicTemplate(sheet, type);
        return SaveSheetXlsx(sheet);
    }
    int RcpID = 0;
};

TEST_F(EconomicSheetDbTest, TheDeliveredTemplatesAreInTheirAnimalKinds)
{
    for (const TEconomicType type : {etLayer, etBroiler, etPig, etCow}) {
        SCOPED_TRACE(type);
        const QByteArray stored = testing_support::ScalarSql(Db.get(), QStringLiteral("select ECONOMIC_TPL from BEAST where BST_ID = ?"),
                                                             {EconomicTypeToBeastType(type)})
                                      .toByteArray();
        // Fatal, as the comparisons below mean nothing without a workbook. It ends the whole test
        // and not just this animal kind.
        ASSERT_FALSE(stored.isEmpty());
        TSheetDocument sheet, built;
        LoadSheetXlsx(sheet, stored);
        BuildEconomicTemplate(built, type);
        EXPECT_TRUE(E::CheckTemplate(sheet).isEmpty()) << E::CheckTemplate(sheet).toStdString();
        // Shown cells are compared and not the bytes, so a workbook that is merely packed
        // differently still passes.
        EXPECT_EQ(Shown(sheet), Shown(built));
    }
}

TEST_F(EconomicSheetDbTest, TheStoredSheetOfARecipeIsReadAsItWasWritten)
{
    // Each row gives the bytes put into the column and the result Load must report for them.
    const struct {
        const char* name;
        QByteArray stored;
        int result;
    } cases[] = {
        {"nothing stored", QByteArray(), Store::slNothingStored},
        {"not a workbook", QByteArray("PK\x03\x04 not really"), Store::slUnreadable},
        {"a sheet", Template(etPig), Store::slLoaded},
        // Workbooks that broke the reader: unreadable, and the program goes on.
        {"orcus's own exception", Fixture("hostile/sheet-foreign-exception.xlsx"), Store::slUnreadable},
        {"3.6 GB stated", Fixture("hostile/sheet-orcus-3.6gb-alloc.xlsx"), Store::slUnreadable},
        {"a crash under format detection", Fixture("hostile/sheet-orcus-detect-segv.xlsx"), Store::slUnreadable},
        {"an assertion on a character reference", Fixture("hostile/sheet-orcus-charref-assert.xlsx"), Store::slUnreadable},
        {"an assertion on hidden columns", Fixture("hostile/sheet-orcus-colhidden-assert.xlsx"), Store::slUnreadable},
        {"two far corners", Fixture("hostile/sheet-corners.xlsx"), Store::slLoaded},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteStored(RcpID, c.stored);
        TSheetDocument sheet;
        // A marker in the first cell: a load that fails must leave it there, and one that succeeds
        // must replace it.
        sheet.SetText(0, 0, QStringLiteral("before"));
        TFbTransaction tran(Db.get());
        tran.StartTransaction();
        EXPECT_EQ(Store::Load(&sheet, RcpID, emRcp, tran), c.result);
        tran.Rollback();
        if (c.result != Store::slLoaded)
            EXPECT_EQ(sheet.DisplayText(0, 0), QStringLiteral("before")) << "the sheet stays as it was";
        else
            EXPECT_NE(sheet.DisplayText(0, 0), QStringLiteral("before"));
    }

    // Written on a transaction of its own, or on the caller's.
    TSheetDocument sheet;
    LoadSheetXlsx(sheet, Template(etCow));
    // Indexes count from zero, so row 10, column 3 is D11, and the D5 it refers to is row 4,
    // column 3, which is set to 35 further down.
    sheet.SetCellText(10, 3, QStringLiteral("=D5*2"));
    ASSERT_TRUE(Store::Save(&sheet, RcpID, emRcp, Db.get()));
    EXPECT_EQ(OrcusCells(StoredSheet(RcpID), true), Shown(sheet)) << "orcus recalculates the stored sheet to what it showed";
    // Changes the input of the formula after the first save, so the reload below can only match if
    // the second save replaced the first.
    sheet.SetNumber(4, 3, 35);
    TFbTransaction tran(Db.get());
    tran.StartTransaction();
    ASSERT_TRUE(Store::Save(&sheet, RcpID, emRcp, nullptr, &tran));
    // On the caller's transaction the commit is left to the caller. The same object is then
    // started again for the reading.
    tran.Commit();
    TSheetDocument again;
    tran.StartTransaction();
    ASSERT_EQ(Store::Load(&again, RcpID, emRcp, tran), Store::slLoaded);
    tran.Rollback();
    EXPECT_EQ(Shown(again), Shown(sheet));
    // The formula must survive as a formula, not only as its last result; with D5 at 35 it gives
    // 70.
    EXPECT_EQ(again.EditText(10, 3), QStringLiteral("=D5*2"));
    EXPECT_EQ(again.Value(10, 3).Number, 70);
    EXPECT_FALSE(Store::Save(nullptr, RcpID, emRcp, Db.get()));
    EXPECT_FALSE(Store::Save(&sheet, RcpID, emRcp, nullptr)) << "neither a database nor a transaction";
}

TEST_F(EconomicSheetDbTest, ACopiedSheetNamesItsNewRecipe)
{
    const int copyID = StoreRecipe();
    // Nothing stored: nothing to copy, the destination untouched.
    const QByteArray layer = Template(etLayer);
    // The destination gets a sheet of its own first. The source column is still unwritten, so this
    // shows that copying nothing counts as success and leaves the destination byte for byte as it
    // was.
    WriteStored(copyID, layer);
    EXPECT_TRUE(Store::Copy(RcpID, copyID, emRcp, Db.get()));
    EXPECT_EQ(StoredSheet(copyID), layer);

    // The source's sheet, its recipe columns relabelled.
    WriteStored(RcpID, Template(etBroiler));
    EXPECT_TRUE(Store::Copy(RcpID, copyID, emRcp, Db.get()));
    TSheetDocument copied;
    LoadSheetXlsx(copied, StoredSheet(copyID));
    // Row 1 holds the column labels. The template's first recipe column takes the label of the new
    // id, while the next one keeps its placeholder.
    EXPECT_EQ(copied.DisplayText(1, 3), E::RcpLabel(copyID));
    EXPECT_EQ(copied.DisplayText(1, 4), QStringLiteral("RCP_0")) << "a recipe's one id renames one column";

    // An unreadable source fails and writes nothing.
    const QByteArray before = StoredSheet(copyID);
    WriteStored(RcpID, QByteArray("garbage"));
    EXPECT_FALSE(Store::Copy(RcpID, copyID, emRcp, Db.get()));
    EXPECT_EQ(StoredSheet(copyID), before);
}

// The demo broiler starter, stored and opened in the single-recipe module
// with the delivered selling-price sheets (its selling price is the cost
// the sheet shows).
class EconomicSheetDemoTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the test can rely on an optimised,
    // committed recipe behind RcpID.
    void SetUp() override
    {
        ASSERT_TRUE(Ctx.Open(QStringLiteral("economic-demo.fdb")));
        Ctx.LoadSellingPriceSheets();
        Host.Rcp = &Ctx;
        TFbTransaction tran(Ctx.Copy.Db.get());
        tran.StartTransaction();
        auto rcp = ComposeDemoFeed(Ctx, &tran, Ctx.ProductID(QStringLiteral("BR_START")));
        // Set before the save, because the test later looks for this number in the sheet.
        rcp->Doc().STRNUM = QStringLiteral("BR-1");
        TSOptimizer opt(*rcp, {});
        ASSERT_TRUE(PerformOptimize(opt));
        TRcpStorage::Save(*rcp);
        tran.Commit();
        RcpID = rcp->RcpID();
    }
    QByteArray StoredSheet() const
    {
        return testing_support::ScalarSql(Ctx.Copy.Db.get(), QStringLiteral("select ECONOMIC from RCPLIST where RCP_ID = ?"), {RcpID})
            .toByteArray();
    }

    // Declared before Host, which keeps a pointer to it: members are destroyed in reverse order,
    // so the context outlives the host.
    TDemoDbKeysContext Ctx;
    TMultiBlendHost Host;
    int RcpID = 0;
};

TEST_F(EconomicSheetDemoTest, ARecipeStartsFromTheBroilerTemplateFollowsItsOptimisationAndIsSavedWithIt)
{
    TFbTransaction tran(Ctx.Copy.Db.get());
    TRcpDbStore store(Ctx, tran);
    auto dm = std::make_unique<TSingleRcpDM>(Host, &store, true);
    ASSERT_EQ(dm->Load(RcpID), 1);
    TMixedFeedRcpData& rcp = *dm->ActiveRcp();
    // Mode and type are set before the sheet is loaded. The recipe has no stored sheet yet, so the
    // load falls back to a template, and the type decides which one.
    dm->SetIsEconomics(true);
    dm->SetEconomicType(etBroiler);
    TMultiBlendEconomicMix mix(*dm);
    TSheetDocument sheet;
    const TEconomicSheetLoad load = E::Load(&sheet, &mix);
    ASSERT_TRUE(load.Loaded);
    EXPECT_TRUE(load.FromTemplate);
    EXPECT_TRUE(load.Problem.isEmpty()) << load.Problem.toStdString();
    // Finds a cell by its column and row keys instead of a fixed address, so the test survives a
    // template whose rows move. The result is empty when a key is not found.
    const auto cell = [&](const char* key) { return E::GetKeyedCell(&sheet, QStringLiteral("RCP_1"), QString::fromLatin1(key)); };
    const std::optional<TSheetPos> cost = cell("INPUT_SENA_KORMA");
    const std::optional<TSheetPos> number = cell("MARKA_KORMA");
    ASSERT_TRUE(cost && number);
    EXPECT_EQ(sheet.DisplayText(1, cost->Col), E::RcpLabel(RcpID));
    EXPECT_EQ(sheet.DisplayText(number->Row, number->Col), QStringLiteral("BR-1"));
    // The sheet holds the cost to two decimals, so the recipe's cost is rounded alike before
    // comparing: 123.456 becomes 123.46.
    const auto rounded = [](double v) { return std::round(v * 100) / 100; };
    ASSERT_GT(rcp.OutCost(), 0);
    EXPECT_DOUBLE_EQ(sheet.Value(cost->Row, cost->Col).Number, rounded(rcp.OutCost()));
    if (const TRcpQlt* energy = rcp.Sums().EnergyEntry()) {
        const std::optional<TSheetPos> oe = cell("INPUT_KORM_OE");
        ASSERT_TRUE(oe);
        EXPECT_DOUBLE_EQ(sheet.Value(oe->Row, oe->Col).Number, energy->Value());
    }

    // The user's own formula on the cost; a dearer raw and an optimisation
    // later the sheet follows the recipe.
    sheet.SetCellText(40, cost->Col, QStringLiteral("=%1/1000").arg(SheetCellName(cost->Row, cost->Col)));
    const double before = rcp.OutCost();
    TRcpRaw* used = nullptr;
    // Takes the first raw with more than 10 percent of the recipe, so that raising its price has a
    // visible effect on the cost.
    for (int i = 0; i < rcp.RawList().Count() && !used; ++i)
        if (rcp.RawList().Items(i)->RawPct() > 10)
            used = rcp.RawList().Items(i);
    ASSERT_NE(used, nullptr);
    dm->SetRawPriceInAllRcps(used->RawID(), used->RawPrice() * 1.5);
    dm->PerformOptimization(rcp);
    // Without a changed cost the checks below would also pass on a sheet that was never refreshed.
    ASSERT_NE(rcp.OutCost(), before);
    ASSERT_TRUE(E::BuildExcelData(&sheet, &mix));
    EXPECT_DOUBLE_EQ(sheet.Value(cost->Row, cost->Col).Number, rounded(rcp.OutCost()));
    // The formula works on the cost cell, which is already rounded, so the rounding comes before
    // the division here too.
    EXPECT_DOUBLE_EQ(sheet.Value(40, cost->Col).Number, rounded(rcp.OutCost()) / 1000);

    // Saved with the recipe and reopened equal; orcus reads the same values.
    E::Save(&sheet, &mix);
    // The sheet is handed over through the mix first, then the module saves the recipe, and only
    // the commit lets StoredSheet read the result.
    dm->Save();
    tran.Commit();
    dm.reset();
    const QByteArray stored = StoredSheet();
    // Read twice: once with the values as they were stored, once with orcus recalculating the
    // formulas. Both must give what the program showed.
    EXPECT_EQ(OrcusCells(stored, false), Shown(sheet));
    EXPECT_EQ(OrcusCells(stored, true), Shown(sheet));
    tran.StartTransaction();
    TSingleRcpDM reopened(Host, &store, false);
    ASSERT_EQ(reopened.Load(RcpID), 1);
    EXPECT_TRUE(reopened.ActiveRcp()->Header().IsEconomics());
    EXPECT_EQ(reopened.ActiveRcp()->Header().EconomicType(), etBroiler);
    TMultiBlendEconomicMix again(reopened);
    TSheetDocument sheet2;
    const TEconomicSheetLoad load2 = E::Load(&sheet2, &again);
    ASSERT_TRUE(load2.Loaded);
    // Now that a sheet is stored with the recipe, it must win over the template.
    EXPECT_FALSE(load2.FromTemplate);
    EXPECT_EQ(Shown(sheet2), Shown(sheet));
    EXPECT_EQ(sheet2.EditText(40, cost->Col), sheet.EditText(40, cost->Col));
    tran.Rollback();
}

} // namespace
