// The raw-material dictionary in the raw materials' context against a copy of
// the distribution database: the shipped and demo raw materials, loading
// alone and in a batch, saving a raw with everything it owns in one
// transaction, deleting it with its rows, copying it, and changes made on
// another workstation.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "tests/support/TestDb.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"

#include <QStringList>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace DemoRaw;

// Every table that holds rows of a raw material, with its raw column.
const std::vector<std::pair<const char*, const char*>> kRawTables = {
    {"RAW_DICT", "RAW_ID"},         {"RAW_DICT_LNG", "RAW_ID"},       {"RAW_DICT_RAW", "RAW_ID"},
    {"RAW_DICT_RAW_LNG", "RAW_ID"}, {"RAW_QLT", "RAW_ID"},            {"RAW_BEAST", "RAW_ID"},
    {"RAW_RAW_CATEGORIES", "RAW_ID"}, {"RAW_FERMENT_EXT", "RAW_ID"},  {"RAW_NESTED_INGRS", "RAW_ID"},
    {"RAW_FMNT_AFF_RAW", "FMNT_RAW_ID"}, {"RAW_QLT_TENSOR", "RAW_ID"}, {"RAW_USAGE_CONSTRAINTS", "RAW_ID"},
    {"EXCLUDE_RAW_FROM_VALIDATION", "RAW_ID"},
};

class RawDct : public RawFormsDbTest {
protected:
    // The rows of a raw in every table, "TABLE=n" for each table that has some.
    QStringList RowsOf(int rawID)
    {
        QStringList rows;
        // The result follows the order of kRawTables. Tests compare it with literal lists, so
        // adding or moving a table there changes every expected list that names it.
        for (const auto& [table, column] : kRawTables) {
            // A table or column name cannot be bound as a parameter, so both are put into the
            // text. Only the key goes through the question mark.
            const int n = Count(QStringLiteral("select count(*) from %1 where %2 = ?").arg(QLatin1String(table), QLatin1String(column)),
                                {rawID});
            // Tables without rows are left out, so an empty list means that no table in kRawTables
            // holds anything of the raw.
            if (n > 0)
                rows << QStringLiteral("%1=%2").arg(QLatin1String(table)).arg(n);
        }
        return rows;
    }
    // A raw with something in every sub-object, saved.
    int MakeFullRaw()
    {
        TRaw* raw = NewRaw(QStringLiteral("Фитаза опытная"), AdditivesGroup);
        raw->SetRawShortName(QStringLiteral("Фитаза оп."));
        raw->SetExternalID(QStringLiteral("PHY-1"));
        raw->SetComment(QStringLiteral("Опытная партия"));
        raw->SetFeedTypeID(1);
        raw->SetRoundDigits(3);
        raw->SetPrimaryQltID(111);
        // Humidity 10 also moves dry matter, nutrient 18, to 90. The three values set here
        // therefore become four rows of RAW_QLT.
        raw->RawQltList().GetByID(17)->SetValue(10);
        raw->RawQltList().GetByID(111)->SetValue(5000);
        raw->RawQltList().GetByID(50)->SetValue(0.2);
        raw->NestedIngredients().Add(std::make_unique<TNestedIngredient>(raw, &Raw(Limestone), 40.0));
        // The effect is given for the whole grains group and no single raw. Wheat and barley are
        // later expected to show 12.5 through their group, while soybean meal in another group
        // shows nothing.
        raw->FmntAffection().SetQltDiff(GrainsGroup, QVariant(), 50, 12.5);
        // Both doses belong to the same animal kind and nutrient, so they share one RAW_QLT_TENSOR
        // row and differ only in RAW_QLT_TENSOR_VALUES.
        raw->RawQltTensorList().SetCoefficient(2, 50, 100, 0.05);
        raw->RawQltTensorList().SetCoefficient(2, 50, 200, 0.08);
        raw->RawCategories().Add(AppRawCategoryDct(Context)->GetByID(1));
        raw->FermentCategories().Add(FermentCategoryDct()->GetByID(2));
        raw->BeastList().Add(&BeastDct()->Get(2));
        auto constraint = TRawUseConstraint::CreateNew(&raw->RawUseConstraints(), 2);
        constraint->SetInteractionsWithOther(QStringLiteral("Не сочетать с ионофорами"));
        // Add takes over the object, and constraint is empty after the move. Further changes have
        // to go through the pointer that Add returns.
        raw->RawUseConstraints().Add(std::move(constraint))->SetRestrictionOnUse(QStringLiteral("За 5 дней до убоя"), 1, 5, QVariant());
        raw->SetExcludeFromValidation(true);
        // Save returns true only when it wrote something. EXPECT is needed here because the ASSERT
        // macros return without a value and do not compile in a function that returns an int.
        EXPECT_TRUE(raw->Save(nullptr));
        return raw->RawID();
    }
};

TEST_F(RawDct, TheDistributionDatabaseShipsTheRawMaterialsAndTheDemoSet)
{
    EXPECT_TRUE(Raws().IsLoaded());
    // The total is 93. The 38 is the number of demo keys from 2001 to 2038, the range walked
    // further down, so a raw added to the demo data changes both places.
    EXPECT_EQ(Raws().Count(), 3 + 50 + 38 + 2) << "and the raw rows of the two demo premixes";
    for (int id : {100, 101, 110, 950, 999})
        EXPECT_TRUE(Raws().GetByID(id)) << id;
    EXPECT_TRUE(Raw(975).IsThisStubRawId());
    for (int group : {1, 16, 17, 18, 20, 28, 29, 265, 349, 350, 417, 420, 702, 2000})
        EXPECT_TRUE(Raws().GetGroup(group)) << group;
    EXPECT_EQ(Raws().DctTree()->GetNodeByID(2000)->Children().size(), 9u);
    EXPECT_EQ(Raws().DctTree()->Root()->Item()->ID(), 1);

    TRaw& maize = Raw(Maize);
    EXPECT_EQ(maize.RawName(), QStringLiteral("Кукуруза"));
    EXPECT_EQ(maize.RawShortName(), QStringLiteral("Кукуруза"));
    EXPECT_EQ(maize.ExternalID(), QStringLiteral("MAIZE"));
    EXPECT_EQ(maize.GroupID(), GrainsGroup);
    EXPECT_EQ(maize.GroupName(), QStringLiteral("Зерновые"));
    EXPECT_EQ(maize.FeedTypeID(), 1);
    EXPECT_EQ(Raw(Hay).FeedTypeID(), 2);
    EXPECT_EQ(maize.CurrencyID(), 1);
    EXPECT_EQ(maize.CurrencyShortName(), QStringLiteral("руб."));
    EXPECT_TRUE(maize.ManualQltCalc());
    EXPECT_DOUBLE_EQ(maize.PctLost(), 0);
    EXPECT_EQ(Raws().GetByExternalID(QStringLiteral("SBM46")), Sbm);
    // External codes are matched with their letter case, and 0 stands for no match.
    EXPECT_EQ(Raws().GetByExternalID(QStringLiteral("sbm46")), 0);

    // Values as fed in the base units of their nutrients.
    TAbstRawQltList& values = maize.RawQltList();
    struct C {
        int QltID;
        double Value;
    };
    // Two of the values are converted before they are compared: 3340 * 0.0041868 gives 13.983912
    // for nutrient 4, and 2640 * 0.0041868 gives 11.053152 for nutrient 307.
    for (const C& c : {C{18, 87}, C{17, 13}, C{7, 8}, C{123, 335}, C{4, 3340 * 0.0041868}, C{307, 2640 * 0.0041868},
                       C{102, 7.3}, C{20, 0.24}, C{232, 0.19}}) {
        SCOPED_TRACE(c.QltID);
        EXPECT_NEAR(values.ReadQlt(c.QltID), c.Value, 1e-9);
    }
    // The value in dry matter is the value as fed divided by the dry-matter share: 8 / 0.87 is
    // about 9.195, with 87 read for nutrient 18 above.
    EXPECT_NEAR(values.GetByID(7)->ValueInDM(), 8 / 0.87, 1e-6);
    EXPECT_NEAR(Raw(Chol60).RawQltList().ReadQlt(88), 448000, 1e-9);
    EXPECT_EQ(values.GetByID(123)->CurrentMeasure()->ID(), 2);

    // Every demo raw is plausible and its humidity and dry matter add up.
    MainDb()->SetDeveloperMode(true);
    for (int id = 2001; id <= 2038; ++id) {
        TRaw& raw = Raw(id);
        std::vector<int> errors;
        EXPECT_TRUE(raw.VerifyQlt(nullptr, &errors)) << raw.RawName().toStdString() << " " << errors.size();
        // Nutrient 17 is humidity and 18 is dry matter; for maize that is 13 + 87.
        EXPECT_DOUBLE_EQ(raw.RawQltList().ReadQlt(17) + raw.RawQltList().ReadQlt(18), 100) << id;
    }
    MainDb()->SetDeveloperMode(false);

    // In English.
    SetSessionContext(MainDb(), QStringLiteral("DATA_LANG_ID"), 2);
    // Names already read stay in the old language. A plain Load may reuse the cached names for
    // thirty seconds, so the reload has to be forced.
    Raws().ForceLoad(nullptr);
    EXPECT_EQ(Raw(Maize).RawName(), QStringLiteral("Maize grain"));
    EXPECT_EQ(Raw(Maize).GroupName(), QStringLiteral("Grains"));
    EXPECT_EQ(Raws().DctTree()->Root()->Item()->Name(), QStringLiteral("Raw materials"));
}

TEST_F(RawDct, ARawLoadedAloneEqualsTheOneOfTheBatch)
{
    // This object only takes its context from the dictionary and is not attached to it, so loading
    // it leaves the raw of the batch untouched for the comparison.
    TRaw alone(Raws().Raws());
    alone.Load(Sbm, nullptr);
    const TRaw& batch = Raw(Sbm);
    EXPECT_EQ(alone.RawID(), Sbm);
    EXPECT_EQ(alone.RawName(), batch.RawName());
    EXPECT_EQ(alone.RawShortName(), batch.RawShortName());
    EXPECT_EQ(alone.GUID(), batch.GUID());
    EXPECT_EQ(alone.GroupID(), batch.GroupID());
    EXPECT_EQ(alone.SequenceID(), batch.SequenceID());
    EXPECT_EQ(alone.FeedTypeID(), batch.FeedTypeID());
    // Filling an object from the database must not count as a change, or the next save would write
    // rows nobody edited.
    EXPECT_FALSE(alone.Modified());
    EXPECT_TRUE(alone.RawUseConstraints().Loaded()) << "a raw loaded alone reads its constraints";
    EXPECT_TRUE(alone.RawUseConstraints().IsEmpty());
    EXPECT_NEAR(alone.RawQltList().ReadQlt(7), 46, 1e-9);
}

TEST_F(RawDct, NutrientValuesOfEveryRawLoadInOnePassAsTheyLoadOneByOne)
{
    Raws().LoadAllRawQlt(nullptr);
    for (const auto& [id, object] : Raws().Items()) {
        auto* raw = static_cast<TRaw*>(object);
        // The list is looked at through RawQltListIfMade, which may give null, so the check sees
        // what the single pass produced and not a list made by asking for it.
        ASSERT_TRUE(raw->RawQltListIfMade() && raw->RawQltListIfMade()->Loaded()) << id;
        TRaw alone(Raws().Raws());
        alone.Load(id, nullptr);
        const TAbstRawQltList& expected = alone.RawQltList();
        const TAbstRawQltList& batch = *raw->RawQltListIfMade();
        // The loop below walks only the expected values. Equal sizes are checked first so that an
        // extra value in the batch cannot go unnoticed.
        ASSERT_EQ(batch.Items().size(), expected.Items().size()) << id;
        for (const auto& [qltID, value] : expected.Items()) {
            EXPECT_DOUBLE_EQ(batch.ReadQlt(qltID), value->Value()) << id << "/" << qltID;
            EXPECT_DOUBLE_EQ(batch.GetByID(qltID)->ValueInDM(), value->ValueInDM());
            EXPECT_FALSE(batch.GetByID(qltID)->Modified());
        }
    }
}

TEST_F(RawDct, ANewRawIsSavedWithEverythingItOwnsAndDeletedWithIt)
{
    const int id = MakeFullRaw();
    // A raw created by the program has a negative key, which keeps it apart from the positive keys
    // of the shipped and demo raws.
    EXPECT_LT(id, 0);
    EXPECT_EQ(RowsOf(id), (QStringList{"RAW_DICT=1", "RAW_DICT_LNG=1", "RAW_DICT_RAW=1", "RAW_DICT_RAW_LNG=1", "RAW_QLT=4",
                                       "RAW_BEAST=1", "RAW_RAW_CATEGORIES=1", "RAW_FERMENT_EXT=1", "RAW_NESTED_INGRS=1",
                                       "RAW_FMNT_AFF_RAW=1", "RAW_QLT_TENSOR=1", "RAW_USAGE_CONSTRAINTS=1",
                                       "EXCLUDE_RAW_FROM_VALIDATION=1"}));
    // The test never sets this flag itself; saving derives it from the categories of the raw.
    EXPECT_EQ(Count(QStringLiteral("select IS_FERMENT from RAW_DICT_RAW where RAW_ID = ?"), {id}), 1) << "category 1 is an enzyme";

    // Read back after a full reload.
    Raws().ForceLoad(nullptr);
    // A reload replaces the objects of the dictionary, so the raw is looked up again by its key
    // and no earlier pointer is used.
    TRaw& raw = Raw(id);
    EXPECT_EQ(raw.RawName(), QStringLiteral("Фитаза опытная"));
    EXPECT_EQ(raw.RawShortName(), QStringLiteral("Фитаза оп."));
    EXPECT_EQ(raw.Comment(), QStringLiteral("Опытная партия"));
    EXPECT_EQ(raw.GroupID(), AdditivesGroup);
    EXPECT_EQ(raw.RoundDigits(), 3);
    EXPECT_EQ(raw.PrimaryQltID(), 111);
    // Dry matter was never set directly: it is 100 - 10, and the next values in dry matter divide
    // by this 0.9, giving 0.2 / 0.9 or about 0.222 for nutrient 50.
    EXPECT_DOUBLE_EQ(raw.RawQltList().ReadQlt(18), 90);
    EXPECT_DOUBLE_EQ(raw.RawQltList().ReadQlt(111), 5000);
    EXPECT_NEAR(raw.RawQltList().GetByID(50)->ValueInDM(), 0.2 / 0.9, 1e-9);
    ASSERT_EQ(raw.NestedIngredients().Count(), 1);
    // The addresses are compared, not the keys: after a reload the ingredient must refer to the
    // dictionary's own limestone and not to a second object with the same key.
    EXPECT_EQ(raw.NestedIngredients().Items(0)->Ingredient(), &Raw(Limestone));
    EXPECT_DOUBLE_EQ(raw.NestedIngredients().Items(0)->Pct(), 40);
    EXPECT_DOUBLE_EQ(raw.FmntAffection().GetQltDiff(Wheat, 50).toDouble(), 12.5);
    EXPECT_TRUE(raw.FmntAffection().GetQltDiff(Sbm, 50).isNull());
    // Dose 150 lies halfway between 100 and 200, so the coefficient is (0.05 + 0.08) / 2 = 0.065.
    EXPECT_NEAR(raw.RawQltTensorList().GetCoefficient(2, 50, 150).toDouble(), 0.065, 1e-12) << "two points: a straight line";
    // Animal kind 24 has no tensor of its own and takes the one of kind 2. Past the last dose the
    // product of dose and coefficient stays constant: 0.08 * 200 = 16, and 16 / 400 = 0.04.
    EXPECT_DOUBLE_EQ(raw.RawQltTensorList().GetCoefficient(24, 50, 400).toDouble(), 0.04) << "layers below birds; beyond the largest dose";
    EXPECT_TRUE(raw.IsFerment());
    EXPECT_EQ(raw.FermentCategories().Categories().IDs(), std::vector<int>{2});
    ASSERT_EQ(raw.BeastList().Count(), 1);
    EXPECT_EQ(raw.BeastList().Items()[0]->ID(), 2);
    EXPECT_TRUE(raw.ExcludeFromValidation());
    EXPECT_EQ(raw.RawUseConstraints().GetInteractionsWithOther(&BeastDct()->Get(1)),
              QStringLiteral("Не сочетать с ионофорами"));

    // Nothing changed, nothing written.
    EXPECT_FALSE(raw.Save(nullptr));
    // Deleting writes to the database at once and takes the raw out of the dictionary. From here
    // on only the saved id is used, not the reference.
    raw.Delete(nullptr);
    EXPECT_EQ(Raws().GetByID(id), nullptr);
    EXPECT_TRUE(RowsOf(id).isEmpty()) << RowsOf(id).join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(Raws().IsExcludedFromValidation(id));
}

TEST_F(RawDct, AFailedSaveWritesNothingAndCanBeRepeated)
{
    TRaw* raw = NewRaw(QStringLiteral("Отруби новые"));
    const int id = raw->RawID();
    raw->RawQltList().GetByID(7)->SetValue(15);
    // An ingredient that is not stored makes the last statements fail.
    TRaw ghost(Raws().Raws());
    // No row has this key, and the ghost is never attached to the dictionary. The ingredient keeps
    // a pointer to this local object, so it has to be removed from the raw before the test ends.
    ghost.SetRawID(-999999);
    raw->NestedIngredients().Add(std::make_unique<TNestedIngredient>(raw, &ghost, 1.0));
    EXPECT_THROW(raw->Save(nullptr), EFIBError);
    EXPECT_TRUE(RowsOf(id).isEmpty()) << RowsOf(id).join(QLatin1Char(' ')).toStdString();
    // The flags of the raw and of its values must survive the failure. If they were cleared, a
    // repeated save would find nothing to write and the values would be lost.
    EXPECT_TRUE(raw->Modified());
    EXPECT_TRUE(raw->RawQltList().GetByID(7)->Modified());

    // In the caller's transaction the failure takes back what the save wrote.
    std::unique_ptr<TFbTransaction> tran = CreateReadCommittedTransaction(MainDb());
    EXPECT_THROW(raw->Save(tran.get()), EFIBError);
    // The commit is deliberate. Rolling back would remove the rows in either case, while after a
    // commit an empty list proves that the failed save had already undone its own statements and
    // left the caller's transaction usable.
    tran->Commit();
    EXPECT_TRUE(RowsOf(id).isEmpty());

    raw->NestedIngredients().Delete(0);
    EXPECT_TRUE(raw->Save(nullptr));
    // Only nutrient 7 was given a value, yet there are three rows: a new raw brings two values of
    // its own.
    EXPECT_EQ(RowsOf(id), (QStringList{"RAW_DICT=1", "RAW_DICT_LNG=1", "RAW_DICT_RAW=1", "RAW_DICT_RAW_LNG=1", "RAW_QLT=3"}));
    EXPECT_FALSE(raw->Modified());
}

TEST_F(RawDct, ACopyTakesEverythingUnderNewRowKeys)
{
    const int sourceID = MakeFullRaw();
    TRaw& source = Raw(sourceID);
    TRaw* copy = NewRaw(QStringLiteral("Копия"), AdditivesGroup);
    const int copyID = copy->RawID();
    copy->AssignProperties(source);
    // The name is set after the properties are assigned, so the copy ends up with this name
    // whatever the assignment brought along.
    copy->SetName(QStringLiteral("Фитаза опытная, копия"));
    EXPECT_TRUE(copy->Save(nullptr));
    // The source has rows in 13 tables and the copy in 12.
    EXPECT_EQ(RowsOf(copyID).size(), RowsOf(sourceID).size() - 1) << "constraints are not copied";
    // The enzyme effects and tensors of the copy are rows of their own.
    const QString effects = QStringLiteral(
        "select count(*) from RAW_FMNT_AFF_RAW r join RAW_FMNT_AFF_QLT q on q.RAW_FMNT_AFF_RAW_ID = r.RAW_FMNT_AFF_RAW_ID "
        "where r.FMNT_RAW_ID = ? and q.QLT_ID = 50 and q.QLT_DIFF = 12.5 and r.RAW_GROUP_ID = ?");
    // Exactly one row for each raw shows that the copy got its own key. Had it kept the key of the
    // source, the effect would have moved to the copy or the insert would have failed.
    EXPECT_EQ(Count(effects, {copyID, GrainsGroup}), 1);
    EXPECT_EQ(Count(effects, {sourceID, GrainsGroup}), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(distinct RQT_ID) from RAW_QLT_TENSOR where RAW_ID in (?, ?)"), {copyID, sourceID}), 2);
    // The two rows are the coefficients for doses 100 and 200, reached through the nutrient row of
    // the copied tensor.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_QLT_TENSOR t join RAW_QLT_TENSOR_QLT q on q.RQT_ID = t.RQT_ID "
                                   "join RAW_QLT_TENSOR_VALUES v on v.RQTQ_ID = q.RQTQ_ID where t.RAW_ID = ?"),
                    {copyID}),
              2);
    Raws().ForceLoad(nullptr);
    TRaw& reread = Raw(copyID);
    EXPECT_DOUBLE_EQ(reread.RawQltList().ReadQlt(111), 5000);
    EXPECT_DOUBLE_EQ(reread.FmntAffection().GetQltDiff(Barley, 50).toDouble(), 12.5);
    EXPECT_EQ(reread.NestedIngredients().Count(), 1);
    EXPECT_EQ(reread.BeastList().Count(), 1);
    EXPECT_TRUE(reread.IsFerment());
}

// A raw of another kind (a product, a price-list row) writes its own rows.
class TOtherKindOfRaw : public TRaw {
public:
    using TRaw::TRaw;
};

TEST_F(RawDct, ARawOfAnotherClassSavedAsARawWritesOnlyItsCommonPart)
{
    TOtherKindOfRaw other(Raws().Raws());
    other.SetRawID(-4242);
    other.SetName(QStringLiteral("Продукт"));
    // The key has no rows to read. Marking the list as loaded lets the value below be set on it as
    // it stands.
    other.RawQltListForBatch().SetLoaded(true);
    other.RawQltList().GetByID(7)->SetValue(12);
    EXPECT_TRUE(other.Save(nullptr));
    // The save succeeds, but the protein value of 12 does not reach RAW_QLT, nor does the raw get
    // a RAW_DICT_RAW row. The class of the object decides this, even though it adds nothing to
    // TRaw.
    EXPECT_EQ(RowsOf(-4242), (QStringList{"RAW_DICT=1", "RAW_DICT_LNG=1"}));
}

TEST_F(RawDct, AValueDeletedGoesWithItsRow)
{
    TRaw& raw = Raw(Maize);
    ASSERT_TRUE(raw.RawQltList().GetByID(306));
    // Deleting a value acts on the database directly; no save of the raw follows before the count.
    raw.RawQltList().GetByID(306)->Delete(nullptr);
    EXPECT_EQ(raw.RawQltList().GetByID(306), nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_QLT where RAW_ID = ? and QLT_ID = 306"), {Maize}), 0);
    EXPECT_EQ(Raws().GetPremixFiller(), 2007) << "wheat bran fills the demo premixes";
}

TEST_F(RawDct, TheNameCacheIsReadOnceWithinThirtySecondsUnlessASaveMadeItStale)
{
    // Starting the application has already read the cache, so the checks below compare with this
    // count instead of a fixed number.
    const int reads = RawCachesOf(Raws().Raws()).Names.LoadCount();
    Raws().Load(nullptr);
    Raws().Load(nullptr);
    EXPECT_EQ(RawCachesOf(Raws().Raws()).Names.LoadCount(), reads);
    Raw(Maize).SetComment(QStringLiteral("Урожай этого года"));
    // The save marks the names as stale, so the plain Load after it reads them once more although
    // the thirty seconds have not passed. ForceLoad further down reads them regardless of age,
    // which makes the second extra read.
    Raw(Maize).Save(nullptr);
    Raws().Load(nullptr);
    EXPECT_EQ(RawCachesOf(Raws().Raws()).Names.LoadCount(), reads + 1);
    EXPECT_EQ(Raw(Maize).Comment(), QStringLiteral("Урожай этого года"));
    Raws().ForceLoad(nullptr);
    EXPECT_EQ(RawCachesOf(Raws().Raws()).Names.LoadCount(), reads + 2);
}

TEST_F(RawDct, AnotherWorkstationsSaveReloadsTheRawsButOurOwnDoesNot)
{
    std::unique_ptr<TFbDatabase> other = OpenDb();
    Exec(QStringLiteral("update V_RAW_DICT set RAW_NAME = 'Кукуруза фуражная' where RAW_ID = ?"), {Maize}, other.get());
    // Changing the row is not enough to be noticed. Raising this generator by 1 is what tells
    // other workstations that the dictionary has a newer version.
    GenID(other.get(), QStringLiteral("VER_RAW_DICT_GEN"), 1);
    TRaw* before = &Raw(Maize);
    Dictionaries->CheckAndReloadDictionaries(OwnedDct::RawDct, *Versions);
    EXPECT_EQ(Raw(Maize).RawName(), QStringLiteral("Кукуруза фуражная"));
    EXPECT_NE(&Raw(Maize), before) << "a reload makes new objects";

    Raw(Wheat).SetComment(QStringLiteral("3 класс"));
    EXPECT_TRUE(Raws().Save(nullptr));
    // The pointer is taken after the save and must stay the same over the check. A reload would
    // replace the object, so an equal address means that none took place.
    TRaw* current = &Raw(Wheat);
    Dictionaries->CheckAndReloadDictionaries(OwnedDct::RawDct, *Versions);
    EXPECT_EQ(&Raw(Wheat), current) << "our own save is a version seen";
    EXPECT_EQ(Raw(Wheat).Comment(), QStringLiteral("3 класс"));
}

TEST_F(RawDct, TwoContextsOnTwoDatabasesKeepTwoSetsOfTheRawRowCaches)
{
    // A second copy where the maize has another name and the barley an animal kind.
    const QString otherFile = Dir.filePath(QStringLiteral("other.fdb"));
    ASSERT_TRUE(testing_support::CopyDistributionDb(otherFile));
    const std::unique_ptr<TFbDatabase> otherDb = testing_support::OpenDb(otherFile);
    testing_support::ExecSql(otherDb.get(), QStringLiteral("update V_RAW_DICT set RAW_NAME = 'Кукуруза второй базы' where RAW_ID = ?"),
                             {Maize});
    testing_support::ExecSql(otherDb.get(), QStringLiteral("insert into RAW_BEAST (RAW_ID, BST_ID) values (?, 5)"), {Barley});
    // The program's context on the second database, with caches of its own.
    TAppContext other = Context;
    // The copied context still refers to the store of the first one. Without a new store both
    // would find the same caches, and names of one database would appear in the other.
    other.Store = std::make_shared<TContextStore>();
    // The lambda refers to otherDb, which is declared earlier and so outlives both the context and
    // the dictionary built on it.
    other.Database = [&otherDb] { return otherDb.get(); };
    TRawDct otherRaws(&other, nullptr);
    otherRaws.Load(nullptr);
    // The first dictionary is reloaded after the second one has been filled. With shared caches
    // this would overwrite the names of the second database and the checks below would fail.
    Raws().ForceLoad(nullptr);

    ASSERT_NE(&RawCachesOf(other), &RawCachesOf(Context));
    const TVRawDictRec* there = RawCachesOf(other).Names.Find(Maize);
    const TVRawDictRec* here = RawCachesOf(Context).Names.Find(Maize);
    ASSERT_TRUE(there && here);
    EXPECT_EQ(there->RawName(), QStringLiteral("Кукуруза второй базы"));
    EXPECT_NE(here->RawName(), there->RawName());
    EXPECT_EQ(otherRaws.GetByID(Maize)->RawName(), QStringLiteral("Кукуруза второй базы"));
    EXPECT_EQ(Raw(Maize).RawName(), here->RawName());

    const std::vector<int>* kindsThere = RawCachesOf(other).Beasts.Find(Barley);
    ASSERT_TRUE(kindsThere);
    EXPECT_EQ(*kindsThere, std::vector<int>{5});
    const std::vector<int>* kindsHere = RawCachesOf(Context).Beasts.Find(Barley);
    // No entry at all is accepted as well as a list without kind 5, because a raw without animal
    // kinds need not be in the map.
    EXPECT_TRUE(!kindsHere || std::find(kindsHere->begin(), kindsHere->end(), 5) == kindsHere->end())
        << "the first database gives the barley no such kind";
}

TEST_F(RawDct, AnimalKindsOfEveryRawComeFromOneMap)
{
    Exec(QStringLiteral("insert into RAW_BEAST (RAW_ID, BST_ID) values (?, 3)"), {Barley});
    Exec(QStringLiteral("insert into RAW_BEAST (RAW_ID, BST_ID) values (?, 5)"), {Barley});
    Exec(QStringLiteral("insert into RAW_BEAST (RAW_ID, BST_ID) values (?, 12)"), {Barley});
    Raws().Load(nullptr);
    const std::vector<int>* kinds = RawCachesOf(Raws().Raws()).Beasts.Find(Barley);
    ASSERT_TRUE(kinds);
    // The order of the kinds in the map is not part of the test, so a copy is sorted and the
    // cached vector is left alone.
    std::vector<int> sorted = *kinds;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{3, 5, 12}));
    EXPECT_EQ(Raw(Barley).BeastList().Count(), 3);
    EXPECT_FALSE(Raw(Barley).BeastList().Modified());

    // The same kinds in another order change nothing; others replace them.
    TBeastList same;
    // The same three kinds are added as 12, 3, 5 to show that the comparison ignores order.
    for (int id : {12, 3, 5})
        same.Add(&BeastDct()->Get(id));
    // The flag is cleared first, so that what it shows next can come only from SetBeastList.
    Raw(Barley).SetModified(false);
    Raw(Barley).SetBeastList(same);
    EXPECT_FALSE(Raw(Barley).Modified());
    TBeastList pigs;
    pigs.Add(&BeastDct()->Get(3));
    Raw(Barley).SetBeastList(pigs);
    EXPECT_TRUE(Raw(Barley).Modified());
    Raw(Barley).Save(nullptr);
    // Of the kinds 3, 5 and 12 only 3 remains, so the save also has to remove the rows of the
    // kinds that were dropped.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_BEAST where RAW_ID = ?"), {Barley}), 1);
}

TEST_F(RawDct, ExclusionFromValidationIsWrittenForEveryRawButAStub)
{
    TRaw& raw = Raw(Barley);
    raw.SetExcludeFromValidation(true);
    raw.Save(nullptr);
    TRaw& stub = Raw(960);
    stub.SetExcludeFromValidation(true);
    stub.Save(nullptr);
    // The query joins all keys into one text, and Count turns it into a number. With a second raw
    // the text would hold a comma, the conversion would give 0 and the comparison would fail, so
    // this proves that barley is the only row.
    EXPECT_EQ(Count(QStringLiteral("select list(RAW_ID) from EXCLUDE_RAW_FROM_VALIDATION")), Barley);
    EXPECT_TRUE(Raws().IsExcludedFromValidation(Barley));
    raw.SetExcludeFromValidation(false);
    raw.Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from EXCLUDE_RAW_FROM_VALIDATION")), 0);
    EXPECT_FALSE(Raws().IsExcludedFromValidation(Barley));
}

TEST_F(RawDct, ConvertingValuesIntoTensorsNeedsAnimalKindsAndNoTensors)
{
    TRaw& raw = Raw(Chol60);
    // Manual calculation is switched off and the modified flag cleared, so that both show whether
    // a conversion took place.
    raw.SetManualQltCalc(false);
    raw.SetModified(false);
    try {
        raw.ConvertRawQltListToTensor(nullptr, 1000, true);
        ADD_FAILURE();
    } catch (const ERawConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Не указаны виды животных, для которых строится матрица ферментов. "
                                              "Преобразование невозможно!"));
    }
    EXPECT_DOUBLE_EQ(raw.RawQltList().ReadQlt(88), 448000) << "nothing changed";
    EXPECT_FALSE(raw.ManualQltCalc());
    EXPECT_FALSE(raw.Modified());

    raw.BeastList().Add(&BeastDct()->Get(2));
    raw.BeastList().Add(&BeastDct()->Get(3));
    raw.ConvertRawQltListToTensor(nullptr, 1000, true);
    EXPECT_TRUE(raw.ManualQltCalc());
    // The value has moved into the tensors and is zero in the list, so it is not counted twice. At
    // dose 1000 the tensor gives back the former 448000.
    EXPECT_DOUBLE_EQ(raw.RawQltList().ReadQlt(88), 0);
    EXPECT_DOUBLE_EQ(raw.RawQltList().ReadQlt(18), 98) << "dry matter stays";
    EXPECT_DOUBLE_EQ(raw.RawQltTensorList().GetCoefficient(3, 88, 1000).toDouble(), 448000);
    // There is one tensor for each of the two animal kinds, and it is stored by the conversion
    // itself without a call to Save.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_QLT_TENSOR where RAW_ID = ?"), {Chol60}), 2);
    // The animal kinds are still there; this time the tensors made by the first conversion are
    // what prevents another.
    EXPECT_THROW(raw.ConvertRawQltListToTensor(nullptr, 1000, true), ERawConvertError);
}

TEST_F(RawDct, TheActivityOfAnEnzymeIsItsPrimaryNutrientAsAFraction)
{
    TRaw& raw = Raw(Chol60);
    raw.SetPrimaryQltID(0);
    EXPECT_DOUBLE_EQ(raw.Activity(), 1) << "no primary nutrient";
    raw.SetPrimaryQltID(88);
    // The fraction is taken per million: 448000 / 1000000 = 0.448. Setting the activity goes the
    // other way, so 0.5 writes 500000 to the primary nutrient.
    EXPECT_NEAR(raw.Activity(), 0.448, 1e-12);
    raw.SetActivity(0.5);
    EXPECT_DOUBLE_EQ(raw.RawQltList().ReadQlt(88), 500000);
    EXPECT_NEAR(raw.Activity(), 0.5, 1e-12);
}

TEST_F(RawDct, EnzymesUsedByRecipesWithAMatrixAreListed)
{
    for (const char* sql : {"insert into RAW_FERMENT_EXT values (2030, 1)"})
        Exec(QString::fromUtf8(sql));
    // Eight recipes numbered 101 to 108 are made, each with a matrix and one line that uses the
    // premix, which is more than the list shows in full.
    for (int n = 1; n <= 8; ++n) {
        Exec(QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM) values (?, 21, ?)"), {n, 100 + n});
        Exec(QStringLiteral("insert into RCPLIST (RCP_ID, FERMENT_ADD_MX_ID) values (?, 1)"), {n});
        Exec(QStringLiteral("insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID) values (?, ?, 2030)"), {n * 10, n});
    }
    QString list;
    EXPECT_TRUE(Raw(Premix).IsUsedInFmntAddMX(list, true, nullptr));
    // The text begins with a line break, so eight full entries would need at least eight breaks.
    // Seven show that the list is cut short.
    EXPECT_EQ(list.count(QStringLiteral("\r\n")), 7);
    EXPECT_TRUE(list.startsWith(QStringLiteral("\r\nрецепт №101"))) << list.toStdString();
    EXPECT_FALSE(Raw(Maize).IsUsedInFmntAddMX(nullptr)) << "no enzyme categories";
}

// A formula that gives crude fat as a tenth of the protein.
class TFatFromProtein : public IRawQltScript {
public:
    // Run has to come before QltValue, because it only stores the protein that the fat is later
    // calculated from.
    void Run(TAbstRawQltList& values, int) override { FProtein = values.ReadQlt(7); }
    // An empty variant means that the formula gives nothing for that nutrient.
    QVariant QltValue(int qltID) const override { return qltID == 9 ? QVariant(FProtein / 10) : QVariant(); }

private:
    double FProtein = 0;
};

TEST_F(RawDct, AnUpgradeCanAskForEveryRawToBeCalculatedAgain)
{
    // Wheat is switched to calculated values and saved, while barley keeps its manual ones. Both
    // get the same script below, so this setting alone explains the different results.
    Raw(Wheat).SetManualQltCalc(false);
    Raw(Wheat).Save(nullptr);
    TFatFromProtein script;
    TRawQltScriptProvider& provider = Context.Service<TRawQltScripts>().Provider;
    // The provider holds a reference to the local script, so the previous one is kept and put back
    // before the test ends.
    const TRawQltScriptProvider previous = std::exchange(
        provider, [&script](IRawContext&, int, int rawID) -> IRawQltScript* { return rawID == Wheat || rawID == Barley ? &script : nullptr; });
    RecalculateAllRawQuality(Context);
    provider = previous;
    // Wheat has 12.5 of protein, and a tenth of it is 1.25. The value is read by SQL, so the
    // recalculation must have stored it.
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select QLT_VAL from RAW_QLT where RAW_ID = ? and QLT_ID = 9"), {Wheat}).toDouble(), 1.25)
        << "protein 12.5";
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select QLT_VAL from RAW_QLT where RAW_ID = ? and QLT_ID = 9"), {Barley}).toDouble(), 2.0)
        << "values kept by hand stay";
}

class RawDctBlocking : public RawDct {
protected:
    // The fixture runs this statement before it starts the application, so the program already
    // finds the changed client at sign-in.
    QStringList BeforeStart() const override { return {QStringLiteral("update APP$VERSION set CLIENT = 'SOLVANE'")}; }
};

TEST_F(RawDctBlocking, BlockingIsWrittenOnlyWhenTheStateChanged)
{
    TRaw& raw = Raw(Barley);
    EXPECT_FALSE(raw.Blocked());
    raw.SetBlocked(true);
    // Blocking and unblocking before the save leaves the state as it was read, so no row may
    // appear in the blocking list.
    raw.SetBlocked(false);
    raw.Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_BLOCKING_LIST")), 0);
    raw.SetBlocked(true);
    raw.Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_BLOCKING_LIST where RAW_ID = ?"), {Barley}), 1);

    // A blocked premix source is not offered.
    for (int id : {Barley, Wheat}) {
        Raw(id).SetIsPremixSource(true);
        Raw(id).SetPrimaryQltID(88);
        Raw(id).Save(nullptr);
    }
    Raws().ForceLoad(nullptr);
    EXPECT_TRUE(Raw(Barley).Blocked());
    // Barley and wheat are both premix sources for nutrient 88, and barley is passed over because
    // it is blocked.
    EXPECT_EQ(Raws().GetPremixRawByPrimaryQltID(88), Wheat);
    // Blocking counts for the search at once, without a save. With barley and wheat both blocked,
    // the next source is 2029, the same raw as Chol60.
    Raw(Wheat).SetBlocked(true);
    EXPECT_EQ(Raws().GetPremixRawByPrimaryQltID(88), 2029) << "the demo choline carrier";
}

TEST_F(RawDct, WithoutBlockingNothingIsBlocked)
{
    TRaw& raw = Raw(Barley);
    raw.SetBlocked(true);
    // Under the default client the setter has no effect, so the same calls as in the blocking
    // tests neither change the state nor write a row.
    EXPECT_FALSE(raw.Blocked());
    raw.Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_BLOCKING_LIST")), 0);
}

TEST_F(RawDct, GroupsAreWrittenThroughTheTree)
{
    auto* node = Raws().DctTree()->GetNodeByID(2000)->Add(QStringLiteral("Жмыхи"));
    const int groupID = node->Item()->ID();
    EXPECT_LT(groupID, 0);
    // The raw is put into a group that so far exists only in the tree; the single save below has
    // to store both.
    TRaw* raw = NewRaw(QStringLiteral("Жмых льняной"), groupID);
    const int rawID = raw->RawID();
    EXPECT_TRUE(Raws().Save(nullptr));
    EXPECT_EQ(Raw(rawID).GroupName(), QStringLiteral("Жмыхи"));
    EXPECT_EQ(Raws().DctTree()->GetNodeByID(groupID)->Parent()->NodeObject()->ID(), 2000);
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_GROUP_NAME from RAW_GROUPS_LNG where RAW_GROUP_ID = ?"), {groupID}).toString(),
              QStringLiteral("Жмыхи"));
}

} // namespace
