// Edits typed into the editing module's tables through the tables' own
// models (as a grid's editor writes them): the recipe changes, one undo
// item with its tag and description is recorded, undo brings the value
// back and redo the edit; refusals change nothing; the views hear of the
// edited rows only.
#include "tests/recipes/editing/MultiBlendFixture.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "recipes/editing/MultiBlendQltLists.h"
#include "recipes/model/RacionRcpData.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <set>

namespace {

using namespace multiblend_test;

// The recipe lives in the store in memory, and Type() puts a value through a table's model, so
// that validation, the change of the recipe and the undo item all take part as they do for a user.
// Tests that need a different recipe fill A and Dm themselves instead of calling Open().
class MultiBlendEdits : public TMultiBlendFixture {
protected:
    // Wheat -1 and soy -2 by hand, nutrients 7 (min 16) and 9, the ratio 7/9.
    void Open()
    {
        // Each line is raw, share in per cent and price. The ratio and the calculation mode are
        // set on the stored recipe before the load, so the module's tables are built with them.
        A = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
        Store.Stored[A]->AddQltRelConstraint(7, 9);
        Store.Stored[A]->Calc().SetCalcMode(rcmManually);
        Dm = NewDM();
        Dm->Load(A);
        // The cursor goes to wheat first: the refresh fills the nutrient table for the ingredient
        // on the current row.
        Dm->Grids().mdsMultiBlendData.Locate("RAW_ID", -1);
        Dm->RawQlt().RefreshCurrentRawQlt();
    }
    // Looks the recipe up by its key on each call. Usable only after A and Dm are set, since the
    // result of the lookup is dereferenced unchecked.
    TMixedFeedRcpData& Rcp() { return *Dm->GetRcpByID(A); }

    // Writes the text into the cell as the grid's editor does; false when
    // the edit was refused.
    bool Type(TDataSource& source, int row, const QString& field, const QVariant& value)
    {
        // The text of a refusal lands in LastError; an edit can also be refused with that text
        // empty, so the returned flag is what tells success.
        return TypeIntoCell(source, row, field, value, &LastError);
    }
    int RowOfRel(int qltID, int qltID2)
    {
        // Both nutrients must match in their order: 7/9 is a different ratio from 9/7. Gives -1
        // when no row shows the ratio, which callers check before they type.
        TMemTableEh& t = Dm->Grids().mdsRcpRelData;
        for (int r = 0; r < t.Rows().DisplayRowCount(); ++r)
            if (Cell(t, r, "QLT_ID").toInt() == qltID && Cell(t, r, "QLT_ID_2").toInt() == qltID2)
                return r;
        return -1;
    }

    // Key of the recipe under test in the store; 0 until a recipe is stored.
    int A = 0;
    std::unique_ptr<TAbstMultiBlendDM> Dm;
    QString LastError;
};

// The cases run one after another on the same recipe. Each is typed, undone and redone, and so
// leaves its edit in force; the history grows by one item per case, and the loop at the end takes
// the whole stack down again.
TEST_F(MultiBlendEdits, EveryEditChangesTheRecipeAndUndoesAndRedoes)
{
    Open();
    enum TGrid { gRaw, gQlt, gRel, gRawQlt };
    // One edit: where it is typed, how the recipe is read back, and what the undo item must look
    // like. Read turns flags into 0 or 1 so that all the cases compare as numbers. A null
    // Description means that the text is not checked.
    struct TCase {
        const char* Name;
        TGrid Grid;
        int Key;           // raw, nutrient, or first nutrient of a ratio
        const char* Field; // a recipe's column suffix, or a common column
        QVariant Typed;
        std::function<double(TMixedFeedRcpData&)> Read;
        double After;
        int Tag;
        const char* Description;
    };
    // Gives a function that finds the raw again at each reading, so the cases hold no pointers
    // into the recipe.
    const auto rawOf = [](int id) { return [id](TMixedFeedRcpData& r) { return r.GetRawByID(id); }; };
    const auto wheat = rawOf(-1), soy = rawOf(-2);
    const std::vector<TCase> cases{
        {"share", gRaw, -1, "PERCENT", "55", [&](auto& r) { return wheat(r)->RawPct(); }, 55, 30, "Изменение % ввода R-1"},
        // The maximum first: a minimum above the maximum is refused.
        {"max share", gRaw, -2, "MAX", "45", [&](auto& r) { return soy(r)->RawMax(); }, 45, 27, "Изменение max % ввода R-2"},
        {"min share", gRaw, -2, "MIN", "5", [&](auto& r) { return soy(r)->RawMin(); }, 5, 26, "Изменение min % ввода R-2"},
        {"price", gRaw, -1, "RAW_PRICE", "250", [&](auto& r) { return wheat(r)->RawPrice(); }, 250, 31, "Изменение цены R-1"},
        {"nutrient min", gQlt, 7, "MIN", "17", [](auto& r) { return r.GetQltByID(7)->QltMin(); }, 17, 28,
         "Изменение min ограничений Q7"},
        {"nutrient max", gQlt, 9, "MAX", "4", [](auto& r) { return r.GetQltByID(9)->QltMax(); }, 4, 29,
         "Изменение max ограничений Q9"},
        {"balance", gQlt, 9, "BALANCE", false, [](auto& r) { return double(r.GetQltByID(9)->Balanced()); }, 0, 43,
         "Изменение признака балансировки Q9"},
        {"print", gQlt, 9, "PRINT", true, [](auto& r) { return double(r.GetQltByID(9)->Printable()); }, 1, 42,
         "Изменение признака печати Q9"},
        {"ratio min", gRel, 7, "MIN", "2", [](auto& r) { return r.GetQltByID(7, 9)->QltMin(); }, 2, 28, nullptr},
        {"ratio balance", gRel, 7, "BALANCE", false, [](auto& r) { return double(r.GetQltByID(7, 9)->Balanced()); }, 0,
         43, nullptr},
        {"raw value", gRawQlt, 7, "QLT_VAL", "11", [&](auto& r) { return wheat(r)->RawQltByID(7)->Value(); }, 11, 33,
         "Изменение содержания Q7 в R-1"},
    };
    // The value each case found on its start, kept under the case's index for the way back.
    std::vector<double> before;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const double old = c.Read(Rcp());
        before.push_back(old);
        const int items = Dm->History().UndoRedoMgr().Count();
        TDataSource* source = nullptr;
        int row = -1;
        QString field = QLatin1String(c.Field);
        // Most columns exist once per recipe and get their full name from Col(): "PERCENT" becomes
        // the share column of recipe A. RAW_PRICE, PRINT and the columns of the raw's nutrient
        // table are shared, and their names are used as they stand.
        if (!field.startsWith(QLatin1String("RAW_")) && field != QLatin1String("PRINT") && c.Grid != gRawQlt)
            field = Col(A, c.Field);
        switch (c.Grid) {
        case gRaw:
            source = &Dm->Grids().dsMultiBlendData;
            row = RowOfRaw(*Dm, c.Key);
            break;
        case gQlt:
            source = &Dm->Grids().dsRcpQltData;
            row = RowOfQlt(Dm->Grids().mdsRcpQltData, c.Key);
            break;
        case gRel:
            source = &Dm->Grids().dsRcpRelData;
            // The second nutrient is fixed at 9 because the recipe's only ratio is 7/9.
            row = RowOfRel(c.Key, 9);
            break;
        case gRawQlt:
            source = &Dm->RawQlt().dsRawQltData;
            row = RowOfQlt(Dm->RawQlt().mdsRawQltData, c.Key);
            break;
        }
        ASSERT_GE(row, 0);
        EXPECT_TRUE(Type(*source, row, field, c.Typed)) << LastError.toStdString();
        EXPECT_DOUBLE_EQ(c.Read(Rcp()), c.After);
        // Has to stop the test on failure: the item taken next is dereferenced.
        ASSERT_EQ(Dm->History().UndoRedoMgr().Count(), items + 1) << "one item";
        TAbstUndoRedoItem* item = Dm->History().UndoRedoMgr().CurrentItem();
        EXPECT_EQ(item->PropertyTag(), c.Tag);
        if (c.Description) {
            EXPECT_EQ(item->Description(), QString::fromUtf8(c.Description));
        }

        Dm->History().Undo();
        EXPECT_DOUBLE_EQ(c.Read(Rcp()), old) << "undone";
        Dm->History().Redo();
        EXPECT_DOUBLE_EQ(c.Read(Rcp()), c.After) << "redone";
        // Count() covers undone items as well as those in force, so one undo and one redo leave it
        // where the edit put it.
        EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), items + 1) << "undo and redo record nothing";
    }
    // Back to the start, the last edit first.
    for (size_t i = cases.size(); i-- > 0;) {
        // The index is tested before it is lowered, so with eleven cases it runs from 10 down to 0
        // and the unsigned value does not wrap inside the body. Undoing in any other order would
        // compare a value with the wrong case's start.
        Dm->History().Undo();
        EXPECT_DOUBLE_EQ(cases[i].Read(Rcp()), before[i]) << cases[i].Name;
    }
    EXPECT_FALSE(Dm->History().CanUndo());
    EXPECT_TRUE(Dm->History().CanRedo());
    EXPECT_NEAR(Cell(Dm->Grids().mdsMultiBlendData, RowOfRaw(*Dm, -1), Col(A, "PERCENT")).toDouble(), 60, 1e-9)
        << "the tables show the recipe after undo";
    EXPECT_NEAR(Cell(Dm->Grids().mdsMultiBlendData, RowOfRaw(*Dm, -1), "RAW_PRICE").toDouble(), 200, 1e-9);
}

// A typed share must signal only the row it changes and the recipe's header row. The build counter
// and the spies on the views tell a rewritten row from a table built again.
TEST_F(MultiBlendEdits, AShareEditRewritesItsRowsWithoutARebuild)
{
    Open();
    TViewSpy raws(Dm->Grids().dsMultiBlendData), header(Dm->Grids().dsRcpQntGridData);
    // Moved before the spies are cleared, so that signals of the cursor's move are not counted as
    // signals of the edit.
    Dm->Grids().mdsMultiBlendData.Locate("RAW_ID", -2); // the grid's cursor on the row to edit
    raws.Clear();
    header.Clear();
    const int builds = Dm->Grids().BuildCount();
    const int row = RowOfRaw(*Dm, -2);
    ASSERT_TRUE(Type(Dm->Grids().dsMultiBlendData, row, Col(A, "PERCENT"), "35"));
    EXPECT_EQ(Dm->Grids().BuildCount(), builds);
    EXPECT_EQ(raws.Resets.count(), 0);
    const std::vector<int> changed = raws.ChangedRows();
    // Compared as a set because the row may be signalled more than once, for several of its
    // columns; what matters is that no other row is.
    EXPECT_EQ(std::set<int>(changed.begin(), changed.end()), std::set<int>{row});
    EXPECT_EQ(header.ChangedRows(), std::vector<int>{0}) << "the recipe's price";
    // 0.6 × 200 + 0.35 × 500 = 120 + 175 = 295, down from 320. The shares now add up to 95 %, and
    // the price is not scaled up to a full hundred.
    EXPECT_DOUBLE_EQ(Cell(Dm->Grids().mdsRcpQntGridData, 0, "RCP_COST_W_LOST").toDouble(), 0.6 * 200 + 0.35 * 500);

    // The same share again: an item, and nothing else.
    raws.Clear();
    const int items = Dm->History().UndoRedoMgr().Count();
    ASSERT_TRUE(Type(Dm->Grids().dsMultiBlendData, row, Col(A, "PERCENT"), "35"));
    EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), items + 1);
    EXPECT_EQ(Dm->Grids().BuildCount(), builds);

    // A raw that no recipe used before comes into use: the tables are built again.
    Rcp().AddIngredient(-3, 0, 0);
    // The ingredient was added behind the tables' back, so they are built once here to get its
    // row. The counter is read after that, which leaves the edit alone to account for the one
    // further build.
    Dm->Grids().BuildData(false);
    const int builtAgain = Dm->Grids().BuildCount();
    ASSERT_TRUE(Type(Dm->Grids().dsMultiBlendData, RowOfRaw(*Dm, -3), Col(A, "PERCENT"), "5"));
    EXPECT_EQ(Dm->Grids().BuildCount(), builtAgain + 1);
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(-3)->RawPct(), 5);
}

// For such an ingredient the recipe keeps per cent while the cell and the undo item hold grams per
// tonne, 10000 times as much. The test follows one edit through both units.
TEST_F(MultiBlendEdits, AShareDosedOverAHundredPercentIsTypedInGramsPerTonne)
{
    Open();
    Rcp().AddIngredient(-3, 0, 0)->SetIsOuterDoze(true);
    Rcp().GetRawByID(-3)->SetRawPct(0.02);
    Dm->Grids().BuildData(false);
    ASSERT_TRUE(Type(Dm->Grids().dsMultiBlendData, RowOfRaw(*Dm, -3), Col(A, "PERCENT"), "250"));
    // 250 g per tonne is 250 / 10000 = 0.025 %; the 0.02 % set above shows as 200.
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(-3)->RawPct(), 0.025);
    auto* item = dynamic_cast<TDoubleUndoRedoItem*>(Dm->History().UndoRedoMgr().CurrentItem());
    ASSERT_NE(item, nullptr);
    // The item stores what the user saw and typed. Undo and redo therefore have to convert again,
    // or 200 would be taken for per cent.
    EXPECT_DOUBLE_EQ(item->Value(), 250);
    EXPECT_DOUBLE_EQ(item->OldValue(), 200);
    Dm->History().Undo();
    EXPECT_DOUBLE_EQ(Cell(Dm->Grids().mdsMultiBlendData, RowOfRaw(*Dm, -3), Col(A, "PERCENT")).toDouble(), 200);
    Dm->History().Redo();
    EXPECT_DOUBLE_EQ(Cell(Dm->Grids().mdsMultiBlendData, RowOfRaw(*Dm, -3), Col(A, "PERCENT")).toDouble(), 250);
}

TEST_F(MultiBlendEdits, RefusedEditsChangeNothing)
{
    Open();
    const int b = StoreRecipe({{-1, 100, 200}});
    // The store hands out a pointer to the base type, which does not convert to the derived one by
    // itself; release() gives up ownership and the new pointer takes it at once.
    std::unique_ptr<TMixedFeedRcpData> second(static_cast<TMixedFeedRcpData*>(Store.Load(b, false).release()));
    Dm->AttachRcp(std::move(second));
    Dm->GetRcpByID(b)->RemoveIngredient(-2, 0);
    // The module gave the attached recipe the ratio too; it leaves again.
    if (const TRcpQlt* ratio = Dm->GetRcpByID(b)->GetQltByID(7, 9))
        Dm->GetRcpByID(b)->RemoveQltConstraint(ratio->pkgen_id());
    ASSERT_EQ(Dm->GetRcpByID(b)->GetQltByID(7, 9), nullptr) << "the ratio is the first recipe's";
    const int items = Dm->History().UndoRedoMgr().Count();

    // A ratio the recipe does not hold cannot be balanced.
    EXPECT_FALSE(Type(Dm->Grids().dsRcpRelData, RowOfRel(7, 9), Col(b, "BALANCE"), true));
    EXPECT_EQ(LastError, QStringLiteral("Не удалось включить данное отношение."));
    EXPECT_FALSE(Cell(Dm->Grids().mdsRcpRelData, RowOfRel(7, 9), Col(b, "BALANCE")).toBool());
    EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), items);

    // The price of a price list the user may only read.
    Rcp().GetRawByID(-1)->SetHotRawListID(7);
    ListAccess = atReadOnly;
    EXPECT_FALSE(Type(Dm->Grids().dsMultiBlendData, RowOfRaw(*Dm, -1), "RAW_PRICE", "999"));
    // The refusal before this one left a text in LastError, so an empty string also shows that a
    // new edit does not carry the old message along.
    EXPECT_TRUE(LastError.isEmpty()) << "refused without a word";
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(-1)->RawPrice(), 200);
    EXPECT_DOUBLE_EQ(Cell(Dm->Grids().mdsMultiBlendData, RowOfRaw(*Dm, -1), "RAW_PRICE").toDouble(), 200);
    EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), items);
    // The table must leave the edit state after a refusal too, with the cell back at its stored
    // value.
    EXPECT_FALSE(Dm->Grids().mdsMultiBlendData.IsEditing());
}

// Each case types a value that breaks one rule and expects the exact message, the old value, no
// undo item and a table out of the edit state.
TEST_F(MultiBlendEdits, SharesAndLimitsOutOfRangeAreRefusedWithTheProgramsWords)
{
    Open();
    Rcp().Calc().SetCalcMode(rcmManually);
    Dm->Grids().SetFieldsReadOnly(true);
    // The bounds the cases run into: soy at most 40 %, nutrient 7 between 16 and 20. They are set
    // on the recipe directly, so they leave no undo items.
    Rcp().GetRawByID(-2)->SetRawMax(40);
    Rcp().GetQltByID(7)->SetQltMin(16);
    Rcp().GetQltByID(7)->SetQltMax(20);
    const QString share = QStringLiteral("Ввод сырья \"%1\" задаётся числом от 0 до 100.");
    struct TCase {
        const char* Name;
        bool RawGrid;
        int Key;
        const char* Column;
        const char* Typed;
        QString Error;
        std::function<double()> Read;
    };
    // A function, not a pointer, so that each use finds the raw again.
    const auto soy = [this] { return Rcp().GetRawByID(-2); };
    const QString soyName = soy()->RawName();
    const QString q7 = Rcp().GetQltByID(7)->QltName();
    const std::vector<TCase> cases{
        {"negative share", true, -2, "PERCENT", "-5", share.arg(soyName), [&] { return soy()->RawPct(); }},
        {"huge share", true, -2, "PERCENT", "1e300", share.arg(soyName), [&] { return soy()->RawPct(); }},
        {"share above the whole", true, -2, "PERCENT", "100.5", share.arg(soyName), [&] { return soy()->RawPct(); }},
        {"negative minimum", true, -2, "MIN", "-1", share.arg(soyName), [&] { return soy()->RawMin(); }},
        {"minimum above the maximum", true, -2, "MIN", "41",
         QStringLiteral("Минимальный ввод сырья \"%1\" (41) не может быть больше максимального (40).").arg(soyName),
         [&] { return soy()->RawMin(); }},
        {"maximum below the minimum", true, -2, "MAX", "0",
         QStringLiteral("Минимальный ввод сырья \"%1\" (0.5) не может быть больше максимального (0).").arg(soyName),
         [&] { return soy()->RawMax(); }},
        {"nutrient minimum above its maximum", false, 7, "MIN", "21",
         QStringLiteral("Минимум показателя питательности \"%1\" (21) не может быть больше максимума (20).").arg(q7),
         [&] { return Rcp().GetQltByID(7)->QltMin(); }},
        {"nutrient maximum below its minimum", false, 7, "MAX", "15",
         QStringLiteral("Минимум показателя питательности \"%1\" (16) не может быть больше максимума (15).").arg(q7),
         [&] { return Rcp().GetQltByID(7)->QltMax(); }},
    };
    // Gives the case "maximum below the minimum" something to fail against: the typed 0 lies under
    // 0.5. The reading functions run only in the loop below, so it does not matter that this
    // follows the list.
    Rcp().GetRawByID(-2)->SetRawMin(0.5);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const double before = c.Read();
        const int items = Dm->History().UndoRedoMgr().Count();
        TDataSource& source = c.RawGrid ? Dm->Grids().dsMultiBlendData : Dm->Grids().dsRcpQltData;
        const int row = c.RawGrid ? RowOfRaw(*Dm, c.Key) : RowOfQlt(Dm->Grids().mdsRcpQltData, c.Key);
        ASSERT_GE(row, 0);
        // Cleared for each case, so a message left by the one before cannot pass for this one's.
        LastError.clear();
        EXPECT_FALSE(Type(source, row, Col(A, c.Column), QString::fromLatin1(c.Typed)));
        EXPECT_EQ(LastError, c.Error);
        // Compared exactly: a refused edit must not write the value back even with a rounding
        // difference.
        EXPECT_EQ(c.Read(), before) << "nothing changed";
        EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), items) << "nothing recorded";
        EXPECT_FALSE(source.DataSet()->IsEditing());
    }
    // A nutrient limit of 0 is no limit, and a share within the whole is taken.
    EXPECT_TRUE(Type(Dm->Grids().dsRcpQltData, RowOfQlt(Dm->Grids().mdsRcpQltData, 7), Col(A, "MAX"), "0"))
        << LastError.toStdString();
    // The upper end of 0 to 100 belongs to the range. The share also passes although the raw's own
    // maximum is 40: typing a share by hand checks it against the whole, not against the line's
    // limits.
    EXPECT_TRUE(Type(Dm->Grids().dsMultiBlendData, RowOfRaw(*Dm, -2), Col(A, "PERCENT"), "100"))
        << LastError.toStdString();
    EXPECT_DOUBLE_EQ(soy()->RawPct(), 100);
}

// For raw 100 the minimum and the maximum are one value: typing either bound has to move the
// other, in the recipe and in the cell beside it.
TEST_F(MultiBlendEdits, TheConcentrateLinesBoundsStayEqual)
{
    Ctx.AddRaw(100, {});
    A = StoreRecipe({{-1, 60, 200}, {-2, 40, 500}});
    // Starts with equal bounds of 30, so that after the edit to 25 any difference between them
    // comes from the edit itself.
    Store.Stored[A]->AddIngredient(100, 0, 0)->SetRawMin(30);
    Store.Stored[A]->GetRawByID(100)->SetRawMax(30);
    Dm = NewDM();
    Dm->Load(A);
    const int row = RowOfRaw(*Dm, 100, A);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(Type(Dm->Grids().dsMultiBlendData, row, Col(A, "MIN"), "25"));
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(100)->RawMin(), 25);
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(100)->RawMax(), 25);
    EXPECT_DOUBLE_EQ(Cell(Dm->Grids().mdsMultiBlendData, row, Col(A, "MAX")).toDouble(), 25);
    // Undone twice, once for each bound, although only the minimum was typed.
    Dm->History().Undo();
    Dm->History().Undo();
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(100)->RawMin(), 30);
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(100)->RawMax(), 30);
}

// A change of humidity raises the question whether the raw's other nutrients are to be corrected
// with it. The history must repeat the answer given then, without asking again, or undo would
// alter values that the edit had left alone.
TEST_F(MultiBlendEdits, HumidityIsUndoneAsItWasEntered)
{
    Open();
    std::vector<QString> asked;
    bool answer = false;
    Dm->OnConfirm = [&](const QString& question) {
        asked.push_back(question);
        return answer;
    };
    TRcpRaw* wheat = Rcp().GetRawByID(-1);
    const double protein = wheat->RawQltByID(7)->Value();
    // Nutrient 17 may be absent from the raw, in which case 0 stands for the value before the
    // edit.
    const double humidity = wheat->RawQltByID(17) ? wheat->RawQltByID(17)->Value() : 0;
    ASSERT_TRUE(Dm->RawQlt().SetRawQltValue(wheat, 17, 14));
    ASSERT_EQ(asked.size(), 1u);
    // Only the first line of the question is compared.
    EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Изменение значения показателя питательности\r\n")));
    EXPECT_NEAR(wheat->RawQltByID(17)->Value(), 14, 1e-9);
    EXPECT_DOUBLE_EQ(wheat->RawQltByID(7)->Value(), protein) << "No keeps the other values";
    Dm->History().Undo();
    EXPECT_NEAR(wheat->RawQltByID(17)->Value(), humidity, 1e-9) << "the humidity comes back";
    EXPECT_DOUBLE_EQ(wheat->RawQltByID(7)->Value(), protein) << "still without a correction";
    EXPECT_EQ(asked.size(), 1u) << "undo asks nothing";
    Dm->History().Redo();
    EXPECT_NEAR(wheat->RawQltByID(17)->Value(), 14, 1e-9);
}

// The history is bounded: when it is full, a new item pushes out the oldest one.
TEST_F(MultiBlendEdits, TheHistoryKeepsTheLastThirtyEdits)
{
    Open();
    // The soy's maximum goes through 1, 2 and on to 35, each step an item of its own. Thirty
    // remain, so the first five are dropped and the oldest kept is the step from 5 to 6. Undoing
    // all of them therefore ends at 5, not at the value the recipe was loaded with.
    for (int i = 1; i <= 35; ++i)
        Dm->Edits().SetRcpRawLimit(&Rcp(), -2, i, true);
    EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), TUndoRedoMgr::MaxItemCount);
    while (Dm->History().CanUndo())
        Dm->History().Undo();
    EXPECT_DOUBLE_EQ(Rcp().GetRawByID(-2)->RawMax(), 5) << "the oldest kept edit undone";
}

TEST_F(MultiBlendEdits, SettersRecordAndUndo)
{
    Open();
    // Recorded is false where the setter gets the value already in force and must leave the
    // history alone.
    struct TCase {
        const char* Name;
        std::function<void()> Set;
        std::function<double()> Read;
        int Tag;
        bool Recorded;
    };
    // The order counts: "same heads" and "same mixer" repeat the value of a case before them,
    // which redo has left in force. The enterprise is different: setting it to its present key
    // still records an item.
    const std::vector<TCase> cases{
        {"heads", [&] { Dm->SetHeadNumber(12); }, [&] { return double(Dm->HeadNumber()); }, 57, true},
        {"same heads", [&] { Dm->SetHeadNumber(12); }, [&] { return double(Dm->HeadNumber()); }, 57, false},
        {"days", [&] { Dm->SetDaysOfFeeding(30); }, [&] { return double(Dm->DaysOfFeeding()); }, 58, true},
        {"mixer", [&] { Dm->SetMixerVolume(2.5); }, [&] { return Dm->MixerVolume(); }, 52, true},
        {"same mixer", [&] { Dm->SetMixerVolume(2.5); }, [&] { return Dm->MixerVolume(); }, 52, false},
        {"enterprise", [&] { Dm->SetEnterpriseID(Dm->EnterpriseID()); }, [&] { return double(Dm->EnterpriseID()); }, 25,
         true},
        {"outer dose", [&] { Dm->Raws().SetIsOuterDoze(-2, true); },
         [&] { return double(Rcp().GetRawByID(-2)->IsOuterDoze()); }, 45, true},
        {"by dry matter", [&] { Dm->Raws().SetQltByDMSate(-2, true); },
         [&] { return double(Rcp().GetRawByID(-2)->QltByDM()); }, 39, true},
        {"by hand", [&] { Dm->Raws().SetManualQltCalc(-2, true); },
         [&] { return double(Rcp().GetRawByID(-2)->ManualQltCalc()); }, 37, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const double old = c.Read();
        const int items = Dm->History().UndoRedoMgr().Count();
        c.Set();
        const double now = c.Read();
        ASSERT_EQ(Dm->History().UndoRedoMgr().Count(), items + (c.Recorded ? 1 : 0));
        // Nothing was recorded, so an undo here would take back the item of an earlier case.
        if (!c.Recorded)
            continue;
        EXPECT_EQ(Dm->History().UndoRedoMgr().CurrentItem()->PropertyTag(), c.Tag);
        Dm->History().Undo();
        EXPECT_DOUBLE_EQ(c.Read(), old);
        Dm->History().Redo();
        EXPECT_DOUBLE_EQ(c.Read(), now);
    }
}

} // namespace

namespace {

// --------------------------------------------------------------- header grid

TEST_F(MultiBlendEdits, HeaderEditsChangeTheirRecipeAndRecordTheirTags)
{
    Open();
    struct TCase {
        const char* Field;
        QVariant Typed;
        std::function<QVariant(TMixedFeedRcpData&)> Read;
        int Tag; // 0: nothing recorded
    };
    // The comment comes twice on purpose: the second time it is the text already there, and an
    // unchanged header value records no item.
    const std::vector<TCase> cases{
        {"RCP_COMMENT", "summer", [](auto& r) { return QVariant(r.Header().COMMENT()); }, 24},
        {"RCP_COMMENT", "summer", [](auto& r) { return QVariant(r.Header().COMMENT()); }, 0},
        {"RCP_SUPP_NUMBER", "B-7", [](auto& r) { return QVariant(r.Doc().SuppNumber); }, 7},
        {"RCP_MIN_PRICE", "100", [](auto& r) { return QVariant(r.MinPrice()); }, 10},
        {"RCP_MAX_PRICE", "900", [](auto& r) { return QVariant(r.MaxPrice()); }, 11},
        {"RCP_QNT", "25", [](auto& r) { return QVariant(r.Header().ProdQnt()); }, 13},
        {"RCP_NUM", "31", [](auto& r) { return QVariant(r.Header().DOC_NUM()); }, 5},
        {"RCP_HEAD_NUMBER", "40", [](auto& r) { return QVariant(r.Header().HeadNumber()); }, 59},
        {"RCP_NAME", "Winter", [](auto& r) { return QVariant(r.Doc().STRNUM); }, TMultiBlendHistory::mutHeaderName},
    };
    std::vector<TMixedFeedRcpData*> renamed;
    Dm->Edits().OnRcpStrnumChange = [&](TMixedFeedRcpData* rcp) { renamed.push_back(rcp); };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Field);
        const int items = Dm->History().UndoRedoMgr().Count();
        // Values are compared as text, because the typed ones are strings while the recipe gives
        // numbers for some of the fields; 25 and "25" then agree.
        const QString before = c.Read(Rcp()).toString();
        ASSERT_TRUE(Type(Dm->Grids().dsRcpQntGridData, 0, QLatin1String(c.Field), c.Typed)) << LastError.toStdString();
        EXPECT_EQ(c.Read(Rcp()).toString(), c.Typed.toString());
        EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), items + (c.Tag ? 1 : 0));
        if (!c.Tag)
            continue;
        EXPECT_EQ(Dm->History().UndoRedoMgr().CurrentItem()->PropertyTag(), c.Tag);
        Dm->History().Undo();
        EXPECT_EQ(c.Read(Rcp()).toString(), before) << "undone";
        EXPECT_EQ(Cell(Dm->Grids().mdsRcpQntGridData, 0, c.Field).toString(), before) << "the header row shows it";
        Dm->History().Redo();
        EXPECT_EQ(c.Read(Rcp()).toString(), c.Typed.toString()) << "redone";
        EXPECT_EQ(Cell(Dm->Grids().mdsRcpQntGridData, 0, c.Field).toString(), c.Typed.toString());
    }
    // The name typed, undone and redone.
    EXPECT_EQ(renamed, std::vector<TMixedFeedRcpData*>(3, &Rcp()));
    // The quantity case ended with a redo, so its 25 is still in force; with a single recipe
    // loaded it is also the whole quantity.
    EXPECT_DOUBLE_EQ(Dm->Costs().GetProdQnt(), 25);
    EXPECT_FALSE(Dm->Grids().mdsRcpQntGridData.IsEditing());
}

// The same header comment can be reached in two ways with different tags: 23 through the
// description attribute here, 24 when it is typed into the header row.
TEST_F(MultiBlendEdits, TheDescriptionIsTheActiveRecipesCommentAndUndoes)
{
    Open();
    std::vector<QVariant> fired;
    // Other attributes are left out, so the final comparison covers the description's events
    // exactly: one for the change, one for undo and one for redo.
    Dm->Attributes().OnAttributeChange = [&](TParamAttribute a, const QVariant& v) {
        if (a == paDescription)
            fired.push_back(v);
    };
    const QString before = Rcp().Header().COMMENT();
    Dm->AttributeChange(paDescription, QStringLiteral("spring"));
    EXPECT_EQ(Rcp().Header().COMMENT(), QStringLiteral("spring"));
    EXPECT_EQ(Dm->GetDescription(), QStringLiteral("spring"));
    ASSERT_EQ(Dm->History().UndoRedoMgr().CurrentItem()->PropertyTag(), 23);
    Dm->History().Undo();
    EXPECT_EQ(Rcp().Header().COMMENT(), before);
    Dm->History().Redo();
    EXPECT_EQ(Rcp().Header().COMMENT(), QStringLiteral("spring"));
    EXPECT_EQ(fired, (std::vector<QVariant>{QStringLiteral("spring"), before, QStringLiteral("spring")}));
}

// Where a ration is fed in sections, the number of heads is the sum over the sections. It cannot
// be typed; it is brought up to date from them.
TEST_F(MultiBlendEdits, AHeadNumberOfARationFedInSectionsIsRefused)
{
    // Answers the virtual question for sections with two fixed ones of 30 and 40 heads, so the
    // test needs no stored sections.
    class TSectionsDM : public TAbstMultiBlendDM {
    public:
        using TAbstMultiBlendDM::TAbstMultiBlendDM;

    protected:
        std::vector<TRcpSection> RcpSections(const TMixedFeedRcpData&) const override
        {
            return {{1, QStringLiteral("A"), 30}, {2, QStringLiteral("B"), 40}};
        }
    };
    auto ration = Ctx.NewRecipe<TRacionRcpData>(24);
    ration->AddIngredient(-1, 0, 0)->SetRawPct(5);
    // Read before the move on the next line, after which ration no longer holds the recipe.
    const int id = ration->RcpID();
    Store.Stored[id] = std::move(ration);
    TSectionsDM dm(Host, &Store, false);
    dm.Load(id);
    std::vector<std::pair<TParamAttribute, QVariant>> fired;
    dm.Attributes().OnAttributeChange = [&](TParamAttribute a, const QVariant& v) { fired.emplace_back(a, v); };
    Dm.reset();
    const int heads = dm.GetRcp(0)->Header().HeadNumber();
    TDataSetTableModel model(&dm.Grids().dsRcpQntGridData);
    // Makes setData() post the row at once, so the refusal is known when the call returns.
    model.AutoPost = true;
    QString error;
    model.OnEditError = [&error](const std::exception& e) { error = static_cast<const Exception&>(e).Message(); };
    EXPECT_FALSE(model.setData(model.index(0, model.ColumnOfField(QStringLiteral("RCP_HEAD_NUMBER"))), "12", Qt::EditRole));
    EXPECT_EQ(error, QStringLiteral("Для данного рациона число голов задано в секциях раздачи кормов"));
    EXPECT_EQ(dm.GetRcp(0)->Header().HeadNumber(), heads);
    EXPECT_EQ(Cell(dm.Grids().mdsRcpQntGridData, 0, "RCP_HEAD_NUMBER").toInt(), heads);
    EXPECT_EQ(dm.History().UndoRedoMgr().Count(), 0);

    // 30 + 40 = 70 goes into the header, to the listeners of the attribute and into the header
    // row.
    dm.Edits().UpdateHeadNumberFromSections(*dm.GetRcp(0));
    EXPECT_EQ(dm.GetRcp(0)->Header().HeadNumber(), 70);
    ASSERT_FALSE(fired.empty());
    EXPECT_EQ(fired.back(), (std::pair<TParamAttribute, QVariant>{paNumberOfHeads, 70}));
    EXPECT_EQ(Cell(dm.Grids().mdsRcpQntGridData, 0, "RCP_HEAD_NUMBER").toInt(), 70);
}

// Writing the mode into a row that is being edited would disturb the user's input, so the change
// waits for a timer, which then posts the row and shows the mode.
TEST_F(MultiBlendEdits, ACalculationModeChangedWhileItsHeaderRowIsEditedIsTakenAfterThePause)
{
    Open();
    int modeEvents = 0;
    Dm->OnCalcModeChange = [&] { ++modeEvents; };
    // Puts the header row into the edit state, the condition that makes the change wait.
    Dm->Grids().mdsRcpQntGridData.Edit();
    Rcp().Calc().SetCalcMode(rcmOptimization);
    EXPECT_EQ(modeEvents, 0) << "not while the row is edited";
    EXPECT_TRUE(Dm->Grids().mdsRcpQntGridData.IsEditing());
    QEventLoop pause;
    // Timers fire only while an event loop runs, hence the local one. Three times the delay leaves
    // room for a late timer.
    QTimer::singleShot(TMultiBlendEdits::CalcModePostDelay * 3, &pause, &QEventLoop::quit);
    pause.exec();
    EXPECT_FALSE(Dm->Grids().mdsRcpQntGridData.IsEditing()) << "posted";
    EXPECT_EQ(Cell(Dm->Grids().mdsRcpQntGridData, 0, "RCP_CALC_MODE").toInt(), static_cast<int>(rcmOptimization));
}

// -------------------------------------------------- nutrient values of a raw

TEST_F(MultiBlendEdits, FormulaFlagsAndNestedSharesOfTheCurrentRaw)
{
    Open();
    const int row = RowOfQlt(Dm->RawQlt().mdsRawQltData, 9);
    ASSERT_GE(row, 0);
    // Points at the value in the recipe, so the flag is read from there and not from the table's
    // cell.
    TRcpRawQlt* value = Rcp().GetRawByID(-1)->RawQltByID(9);
    const bool before = value->IsCalcByFormula();
    ASSERT_TRUE(Type(Dm->RawQlt().dsRawQltData, row, QStringLiteral("IS_CALC_BY_FORMULA"), !before));
    EXPECT_EQ(value->IsCalcByFormula(), !before);
    EXPECT_EQ(Dm->History().UndoRedoMgr().CurrentItem()->PropertyTag(), 38);
    EXPECT_EQ(Dm->History().UndoRedoMgr().CurrentItem()->Description(),
              QStringLiteral("Изменение режима задания значение Q9 (ручной/по формулам) для R-1"));
    Dm->History().Undo();
    EXPECT_EQ(value->IsCalcByFormula(), before);

    Ctx.AddRaw(-4, {{18, 90}, {7, 20}});
    Rcp().GetRawByID(-1)->AddNestedIngredient(-4);
    Rcp().GetRawByID(-1)->SetNestedIngredientPct(-4, 0.2);
    // The nested ingredient was added to the raw directly; the table has no row for it until it is
    // refreshed.
    Dm->RawQlt().RefreshCurrentRawQlt();
    int nested = -1;
    // A row of a nested ingredient has 0 as its nutrient and the ingredient's key in RAW_ID; both
    // are tested to tell it from the nutrient rows.
    for (int r = 0; r < Dm->RawQlt().mdsRawQltData.Rows().DisplayRowCount(); ++r)
        if (Cell(Dm->RawQlt().mdsRawQltData, r, "QLT_ID").toInt() == 0
            && Cell(Dm->RawQlt().mdsRawQltData, r, "RAW_ID").toInt() == -4)
            nested = r;
    ASSERT_GE(nested, 0);
    ASSERT_TRUE(Type(Dm->RawQlt().dsRawQltData, nested, QStringLiteral("QLT_VAL"), "5000"));
    const auto pct = [&] {
        return Rcp().GetRawByID(-1)->NestedIngredientsIfMade()->GetIngredientByRawID(-4)->Pct();
    };
    // The cell is in grams per tonne of the raw: 5000 / 10000 = 0.5 %, and the former 0.2 % is the
    // 2000 kept in the item. The wheat's share of 60 % in the recipe does not enter into it.
    EXPECT_DOUBLE_EQ(pct(), 0.5);
    auto* item = dynamic_cast<TDoubleUndoRedoItem*>(Dm->History().UndoRedoMgr().CurrentItem());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->PropertyTag(), 32);
    EXPECT_DOUBLE_EQ(item->OldValue(), 2000);
    Dm->History().Undo();
    EXPECT_DOUBLE_EQ(pct(), 0.2);
}

// The flag a value carries and the flag the column shows are separate things: switching to input
// by hand blanks the column and leaves the recipe as it was.
TEST_F(MultiBlendEdits, TheFormulaColumnShowsNoFlagWhileTheValuesAreTypedByHand)
{
    Open();
    TRcpRaw& wheat = *Rcp().GetRawByID(-1);
    wheat.RawQltByID(7)->SetIsCalcByFormula(true);
    wheat.RawQltByID(9)->SetIsCalcByFormula(false);
    Dm->RawQlt().RefreshCurrentRawQlt();
    TMemTableEh& t = Dm->RawQlt().mdsRawQltData;
    // Nutrient 9 is the current row while the row of nutrient 7 changes, so the check of the
    // cursor means something.
    ASSERT_TRUE(t.Locate(QStringLiteral("QLT_ID"), 9));
    // The column is written even while the field takes no input.
    t.FieldByName(QStringLiteral("IS_CALC_BY_FORMULA")).SetReadOnly(true);
    const auto flagOf = [&](int qltID) { return Cell(t, RowOfQlt(t, qltID), "IS_CALC_BY_FORMULA").toBool(); };
    const TAbstUndoRedoItem* lastStep = Dm->History().UndoRedoMgr().CurrentItem();
    struct TCase {
        bool SwitchOff;
        bool Flag7;
    };
    // With true the column is blank for both nutrients. With false it shows each value's own flag
    // again: 7 gets its mark back and 9, which had none, stays unmarked.
    for (const TCase c : {TCase{true, false}, TCase{false, true}}) {
        Dm->RawQlt().SyncStateCalcByFormulas(c.SwitchOff);
        EXPECT_EQ(flagOf(7), c.Flag7) << c.SwitchOff;
        EXPECT_FALSE(flagOf(9)) << c.SwitchOff;
        EXPECT_EQ(t.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), 9) << "the cursor stays";
        EXPECT_FALSE(t.IsEditing());
    }
    // The values keep their own flags, and nothing is recorded.
    EXPECT_TRUE(wheat.RawQltByID(7)->IsCalcByFormula());
    // Comparing the current item's address with the one noted before is enough, since a recorded
    // step would have become the current item.
    EXPECT_EQ(Dm->History().UndoRedoMgr().CurrentItem(), lastStep);
    // The column was written in spite of the lock, and the lock must still be there afterwards.
    EXPECT_TRUE(t.FieldByName(QStringLiteral("IS_CALC_BY_FORMULA")).ReadOnly());
}

} // namespace

// Without norms to load, the reload must report so and stop before it hides a constraint, resets a
// limit, drops the ratio or records a step.
TEST_F(MultiBlendEdits, NormsReloadedFromAProductWithoutNormsLeaveTheRecipesOwn)
{
    Open();
    ASSERT_EQ(Rcp().Header().CurrProd(), nullptr) << "the stored recipe names no product";
    const TRcpQlt* protein = Rcp().GetQltByID(7);
    ASSERT_NE(protein, nullptr);
    ASSERT_TRUE(protein->Visible());
    const double min = protein->QltMin();
    const int steps = Dm->History().UndoRedoMgr().Count();
    EXPECT_EQ(Dm->Qlts().ReloadRcpQltConstraints(), TMultiBlendQltLists::TNormsReload::NoNorms);
    // Looked up again after the reload instead of through the pointer taken before it, so the
    // check covers the constraint the recipe holds now.
    EXPECT_TRUE(Rcp().GetQltByID(7)->Visible());
    EXPECT_EQ(Rcp().GetQltByID(7)->QltMin(), min);
    EXPECT_NE(Rcp().QltRelList().GetByID(7, 9), nullptr) << "the ratio stays";
    EXPECT_EQ(Dm->History().UndoRedoMgr().Count(), steps);
}
