// The nutrient rows of a demo raw material: what is shown, the edits of
// values with humidity and dry matter coupled, values on dry matter, units,
// nested ingredients, the refusals, and the log of every change.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/forms/RawQltDM.h"
#include "dictionaries/reference/AltQltGroup.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "platform/base/Values.h"
#include "platform/dataset/DataSetTableModel.h"

#include <QSignalSpy>
#include <set>

namespace {

using namespace DemoRaw;

// Drives the nutrient data module of a raw through its in-memory table, without any form, and
// checks the shown rows, the raw's own lists and the log messages. Each test binds a raw, moves
// the table cursor to a row and then edits, since edits, deletions and unit changes act on the
// current row. Going back to the raw after an edit proves that the change reached the dictionary
// object and not just the grid. Confirmation boxes are answered by a value set before the edit,
// and log messages collect in one list per test.
class RawQltDM : public RawFormsDbTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the module is built on its context.
        RawFormsDbTest::SetUp();
        DM = std::make_unique<TdmRawQlt>(Context);
        // Besides collecting messages, the callback checks that every entry comes with an empty
        // context and type 2, so any test that logs checks this too.
        DM->SetOnLog([this](QObject*, const QString& message, const QString& context, int type) {
            Logged.push_back(message);
            EXPECT_TRUE(context.isEmpty());
            EXPECT_EQ(type, 2);
        });
    }
    void Bind(int rawID, bool filterByBeast = false)
    {
        TRaw& raw = Raw(rawID);
        // Init gets the addresses of the raw's own lists, so edits land in the raw itself and the
        // tests can read them back through Raw().
        DM->Init(&raw.RawQltList(), &raw.NestedIngredients(), filterByBeast);
    }
    TMemTableEh& T() { return DM->mdsRawQlt; }
    TField& F(const char* name) { return T().FieldByName(QString::fromLatin1(name)); }
    bool Go(int qltID) { return T().Locate(QStringLiteral("QLT_ID"), qltID); }
    std::vector<int> ShownQlts()
    {
        std::vector<int> ids;
        // The walk leaves the cursor at the end of the table, so a caller that needs a certain row
        // must locate it again afterwards.
        for (T().First(); !T().Eof(); T().Next())
            ids.push_back(F("QLT_ID").AsInteger());
        return ids;
    }
    // Types a value into a column of the row of a nutrient, as the grid does.
    void Enter(int qltID, const char* column, const QString& text)
    {
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(Go(qltID));
        T().Edit();
        F(column).SetText(text);
        T().Post();
    }
    double Shown(int qltID, const char* column)
    {
        // Returns a value, so it cannot use a fatal assertion. It also leaves the row current,
        // which lets callers read its other columns through F() straight away.
        EXPECT_TRUE(Go(qltID));
        return F(column).AsFloat();
    }

    void TearDown() override
    {
        // The module goes before the base fixture is torn down, as it was built on that fixture's
        // context.
        DM.reset();
        RawFormsDbTest::TearDown();
    }

    std::unique_ptr<TdmRawQlt> DM;
    std::vector<QString> Logged;
};

TEST_F(RawQltDM, RowsShowTheNonZeroValuesWithHumidityAndDryMatterInNutrientOrder)
{
    Bind(Maize);
    const std::vector<int> ids = ShownQlts();
    ASSERT_GE(ids.size(), 10u);
    EXPECT_EQ(ids[0], 18); // sequence 100, then humidity 200, protein 300
    EXPECT_EQ(ids[1], 17);
    EXPECT_EQ(ids[2], 7);
    EXPECT_DOUBLE_EQ(Shown(7, "QLT_VAL"), 8);
    // 8 % as fed with dry matter at 87 % gives 8 / 0.87 = 9.195402299 on dry matter.
    EXPECT_NEAR(Shown(7, "VALUE_IN_DM"), 9.195402299, 1e-9);
    // No search is needed here or below: Shown() has left the protein row current.
    EXPECT_EQ(F("MEASURE_NAME").AsString(), QStringLiteral("%"));
    EXPECT_EQ(F("QLT_NAME").AsString(), QStringLiteral("Сырой протеин"));
    EXPECT_FALSE(F("IS_CALC_BY_FORMULA").AsBoolean()); // stored off
    // A raw with every value 0 shows humidity and dry matter only.
    TRaw* empty = NewRaw(QStringLiteral("Пустое"));
    DM->Init(&empty->RawQltList(), &empty->NestedIngredients(), false);
    std::vector<int> shown = ShownQlts();
    // Sorted because only the set of rows matters here; the order is checked above.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<int>{17, 18}));
}

TEST_F(RawQltDM, HumidityMovesDryMatterAndTheValuesAsFedWhenConfirmed)
{
    Bind(Maize);
    // The answer must be set before the edit, since the question is asked while the value is being
    // entered.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    Enter(17, "QLT_VAL", QStringLiteral("12"));
    EXPECT_EQ(DM->GetCurrentQltID(), 17); // the row stays current after the refill
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(QStringLiteral("Влажность")));
    // The pair adds up to 100: humidity 12 gives dry matter 88.
    EXPECT_DOUBLE_EQ(Shown(18, "QLT_VAL"), 88);
    // The value on dry matter is what stays fixed, so the value as fed is worked out again:
    // 9.195402299 * 0.88 = about 8.092 instead of 8.
    EXPECT_NEAR(Shown(7, "QLT_VAL"), 9.195402299 * 0.88, 1e-6);
    EXPECT_NEAR(Raw(Maize).RawQltList().ReadQlt(7), 9.195402299 * 0.88, 1e-6);
    // One entry for the humidity that was typed in; the dry matter and the nutrients that moved
    // with it are not logged.
    ASSERT_EQ(Logged.size(), 1u);
    EXPECT_TRUE(Logged[0].startsWith(QStringLiteral("Изменено значение качественного показателя Влажность на 12")));
    EXPECT_TRUE(Logged[0].endsWith(QStringLiteral("(на НВ)")));

    // Declined: only the pair changes.
    Boxes.SetAnswer(TMsgAnswer::No);
    // Editing the other half of the pair works the same way: dry matter 90 gives humidity 10.
    // Protein stays at about 8.092; a confirmed change would have made it 9.195402299 * 0.9 =
    // about 8.276.
    Enter(18, "QLT_VAL", QStringLiteral("90"));
    EXPECT_DOUBLE_EQ(Shown(17, "QLT_VAL"), 10);
    EXPECT_NEAR(Shown(7, "QLT_VAL"), 9.195402299 * 0.88, 1e-6);
}

TEST_F(RawQltDM, AValueEditAnnouncesTheRowsWhoseCellsChangedEachOnItsOwnAndNeverResets)
{
    struct Case {
        int QltID;
        const char* Text;
        size_t LeastRowsChanged; // humidity moves every value as fed
        bool SomeRowsStay;
    };
    // Protein touches its own row and must leave others alone. Humidity must change at least three
    // rows: itself, dry matter and one or more nutrients.
    for (const Case& c : {Case{7, "8,5", 1, true}, Case{17, "12", 3, false}}) {
        SCOPED_TRACE(c.QltID);
        Bind(Maize);
        Boxes.SetAnswer(TMsgAnswer::Yes);
        TDataSetTableModel model(&DM->dsRawQlt);
        ASSERT_TRUE(Go(c.QltID));
        // Taken before the edit; display rows are what the model's indexes are compared with
        // below.
        const int edited = T().Rows().CurrentDisplayRow();
        const std::vector<QVariantList> before = RowValues(T());
        // The spies are attached after binding, so they count only what the edit itself causes.
        QSignalSpy resets(&model, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy layouts(&model, &QAbstractItemModel::layoutAboutToBeChanged);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        Enter(c.QltID, "QLT_VAL", QString::fromLatin1(c.Text));
        EXPECT_EQ(resets.count() + layouts.count() + inserted.count() + removed.count(), 0);
        EXPECT_EQ(DM->GetCurrentQltID(), c.QltID);
        const std::vector<QVariantList> after = RowValues(T());
        ASSERT_EQ(after.size(), before.size());
        // Starts with the edited row, so that row must be announced in any case; the others join
        // only if a cell differs.
        std::set<int> differing{edited};
        for (size_t r = 0; r < after.size(); ++r)
            if (after[r] != before[r])
                differing.insert(int(r));
        std::set<int> announced;
        for (const QList<QVariant>& signal : changed) {
            const auto from = signal[0].value<QModelIndex>();
            const auto to = signal[1].value<QModelIndex>();
            EXPECT_EQ(from.row(), to.row()); // one row at a time
            announced.insert(from.row());
        }
        // Equality works both ways: a changed row without a signal fails, and so does a signal for
        // a row that did not change.
        EXPECT_EQ(announced, differing);
        EXPECT_GE(differing.size(), c.LeastRowsChanged);
        if (c.SomeRowsStay) {
            EXPECT_LT(differing.size(), after.size());
        }
    }
}

TEST_F(RawQltDM, OnDryMatterOnlyTheValueOnDryMatterIsEditableExceptTheHumidityPair)
{
    Bind(Maize);
    DM->SetValueOnASV(true);
    // The switch is kept in the raw as well, not only in the module.
    EXPECT_TRUE(Raw(Maize).QltByDM());
    ASSERT_TRUE(Go(7));
    EXPECT_TRUE(F("QLT_VAL").ReadOnly());
    EXPECT_FALSE(F("VALUE_IN_DM").ReadOnly());
    // The humidity pair defines the dry matter, so it is still entered as fed in this mode.
    ASSERT_TRUE(Go(17));
    EXPECT_FALSE(F("QLT_VAL").ReadOnly());
    EXPECT_TRUE(F("VALUE_IN_DM").ReadOnly());

    Enter(7, "VALUE_IN_DM", QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(Raw(Maize).RawQltList().GetByID(7)->ValueInDM(), 10);
    // Converted the other way: 10 * 0.87 = 8.7 as fed.
    EXPECT_NEAR(Shown(7, "QLT_VAL"), 8.7, 1e-9);
    ASSERT_EQ(Logged.size(), 1u);
    // The suffix tells which basis the value was typed in; an edit as fed ends with the other one.
    EXPECT_TRUE(Logged[0].endsWith(QStringLiteral("(на СВ)")));

    DM->SetValueOnASV(false);
    ASSERT_TRUE(Go(7));
    EXPECT_FALSE(F("QLT_VAL").ReadOnly());
    EXPECT_TRUE(F("VALUE_IN_DM").ReadOnly());
}

TEST_F(RawQltDM, AnImplausibleValueIsRefusedAndChangesNothing)
{
    // Shipped raws are not verified outside developer mode: one of the user's.
    TRaw* own = NewRaw(QStringLiteral("Своё"));
    // With dry matter at 100 the values as fed and on dry matter are equal, so 8 is 8 on both.
    own->RawQltList().GetByID(18)->SetValueInDM(100);
    own->RawQltList().GetByID(7)->SetValue(8);
    DM->Init(&own->RawQltList(), &own->NestedIngredients(), false);
    ASSERT_TRUE(Go(7));
    T().Edit();
    // Caught by hand rather than with EXPECT_THROW so that the message can be checked. The refusal
    // comes from SetText, before any Post.
    try {
        F("QLT_VAL").SetText(QStringLiteral("100.5"));
        ADD_FAILURE() << "accepted";
    } catch (const ERawQltValueError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("100.5 - недопустимое значение показателя питательности"));
    }
    // The row is still in edit state after the refusal and has to be cancelled.
    T().Cancel();
    EXPECT_DOUBLE_EQ(own->RawQltList().ReadQlt(7), 8);
    EXPECT_TRUE(Logged.empty());
}

TEST_F(RawQltDM, AUnitChangeShowsTheValueInTheNewUnitAndEntriesAreTakenInIt)
{
    Bind(Maize);
    ASSERT_TRUE(Go(7));
    // Applies to the current row, hence the search just before. 8 % becomes 80 in the new unit.
    DM->ChangeCurrQltMeasure(DM->Raws().MeasureDct()->GetByID(12));
    EXPECT_EQ(F("MEASURE_ID").AsInteger(), 12);
    EXPECT_DOUBLE_EQ(F("QLT_VAL").AsFloat(), 80);
    Enter(7, "QLT_VAL", QStringLiteral("85"));
    // The raw keeps the value in its base unit: 85 typed in is stored as 8.5, and only the display
    // uses the chosen unit.
    EXPECT_DOUBLE_EQ(Raw(Maize).RawQltList().ReadQlt(7), 8.5);
    EXPECT_DOUBLE_EQ(Shown(7, "QLT_VAL"), 85);
    EXPECT_EQ(Raw(Maize).RawQltList().GetByID(7)->CurrentMeasureID(), 12);
}

TEST_F(RawQltDM, NestedIngredientsComeFirstAndTheirShareIsInGramsPerTonne)
{
    Bind(Premix);
    // The module only creates the entry. The caller owns it until it is moved into the raw's list.
    std::unique_ptr<TNestedIngredient> entry = DM->AddNestedIngredient(Limestone);
    ASSERT_TRUE(entry);
    Raw(Premix).NestedIngredients().Add(std::move(entry));
    EXPECT_FALSE(DM->AddNestedIngredient(Limestone)); // already there
    EXPECT_EQ(F("NESTED_ING_ID").AsInteger(), Limestone);
    T().Edit();
    F("QLT_VAL").SetText(QStringLiteral("0.5"));
    T().Post();
    // 0.5 g in a tonne of 1,000,000 g is 0.0000005 of the whole, or 0.00005 %.
    EXPECT_DOUBLE_EQ(Raw(Premix).NestedIngredients().GetIngredientByRawID(Limestone)->Pct(), 0.00005);
    ASSERT_EQ(Logged.size(), 1u);
    EXPECT_TRUE(Logged[0].startsWith(QStringLiteral("Изменено количество вложенного ингредиента")));
    T().First();
    // A nested ingredient has no nutrient, so its QLT_ID is 0 and it is recognised by
    // NESTED_ING_ID.
    EXPECT_EQ(F("QLT_ID").AsInteger(), 0);
    EXPECT_EQ(F("MEASURE_NAME").AsString(), QStringLiteral("г/т"));
    // Its formula flag cannot be switched.
    T().Edit();
    EXPECT_THROW(F("IS_CALC_BY_FORMULA").SetValue(true), ERawQltEditRefused);
    T().Cancel();
    // The nested row is still current after the cancelled edit, so this removes the ingredient and
    // not a nutrient.
    DM->DeleteCurrentObject();
    EXPECT_FALSE(Raw(Premix).NestedIngredients().IngredientExists(Limestone));
    EXPECT_TRUE(Raw(Premix).NestedIngredients().Modified());
}

TEST_F(RawQltDM, ADeletedValueIsZeroAndStaysShownUntilSavedHumidityCannotBeDeleted)
{
    Bind(Maize);
    ASSERT_TRUE(Go(17));
    // Deleting humidity raises no error; the row simply stays.
    DM->DeleteCurrentObject();
    EXPECT_TRUE(Go(17));
    ASSERT_TRUE(Go(7));
    DM->DeleteCurrentObject();
    EXPECT_FALSE(Go(7));
    EXPECT_DOUBLE_EQ(Raw(Maize).RawQltList().ReadQlt(7), 0);
    // After the rebuild the row is back with 0, although a zero value is normally not shown.
    DM->RebuildData();
    EXPECT_TRUE(Go(7));
    EXPECT_DOUBLE_EQ(F("QLT_VAL").AsFloat(), 0);
}

TEST_F(RawQltDM, AddedNutrientIsShownAndTheSortingGroupPutsItsNutrientsFirst)
{
    Bind(Maize);
    EXPECT_FALSE(Go(19));
    ASSERT_TRUE(DM->AddQlt(19));
    EXPECT_EQ(DM->GetCurrentQltID(), 19);
    EXPECT_DOUBLE_EQ(F("QLT_VAL").AsFloat(), 0);
    // Without a group every nutrient row is in sequence order.
    const std::vector<int> before = ShownQlts();
    EXPECT_EQ(before.front(), 18);
    // A group (in memory) holding protein but not dry matter puts protein first.
    auto* groups = AltQltGroupDct();
    ASSERT_TRUE(groups && !groups->Items().empty());
    // Any group will do, because its contents are adjusted below to what the test needs.
    auto* item = static_cast<TAltQltGroupItem*>(groups->Items().begin()->second);
    const int group = item->ID();
    for (int qlt : {17, 18})
        if (TQltGroupAssociation* a = item->GetQltGroupAssociationByID(qlt))
            item->RemoveQlt(a);
    if (!item->GetQltGroupAssociationByID(7))
        item->AddQlt(7);
    // Kept so that the sorting setting can be put back at the end of the test.
    const int saved = DM->SortingQltGroupID();
    DM->SetSortingQltGroupID(group);
    DM->RebuildData();
    const std::vector<int> sorted = ShownQlts();
    EXPECT_EQ(F("SORTING_FLAG").AsInteger(), 0); // the last row is outside the group
    T().First();
    // Rows of the group carry -1 and the others 0, so ascending order puts the group on top.
    EXPECT_EQ(F("SORTING_FLAG").AsInteger(), -1);
    EXPECT_EQ(std::find(sorted.begin(), sorted.end(), 7) < std::find(sorted.begin(), sorted.end(), 18), true);
    // If the altered group was itself the saved choice, the setting goes back to 0, no group.
    DM->SetSortingQltGroupID(saved == group ? 0 : saved);
}

TEST_F(RawQltDM, TheFormulaColumnFollowsTheSwitch)
{
    Bind(Maize);
    Raw(Maize).RawQltList().GetByID(7)->SetIsCalcByFormula(true);
    DM->SyncStateCalcByFormulas(false);
    EXPECT_TRUE(Go(7) && F("IS_CALC_BY_FORMULA").AsBoolean());
    // With true the column shows the flag as off even though it was set in the raw above.
    // SetCalcByFormulas has the opposite sense: false there makes the calculation manual.
    DM->SyncStateCalcByFormulas(true);
    EXPECT_FALSE(Go(7) && F("IS_CALC_BY_FORMULA").AsBoolean());
    DM->SetCalcByFormulas(false);
    EXPECT_TRUE(Raw(Maize).ManualQltCalc());
}

} // namespace
