// What a raw material owns, against a real database: nested ingredients,
// enzyme effects (of dictionary raws and of recipe lines, copied under new
// keys), tensors of dictionary raws, recipe lines and programme lines,
// categories, use constraints; and the reference pieces they use: the id
// conversion, employees and packing types.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "dictionaries/framework/AppContext.h"

#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawCategory.h"
#include "dictionaries/raw/RawQltTensor.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/ConvertID.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/Employees.h"
#include "dictionaries/reference/PackingTypes.h"

#include <algorithm>
#include <set>

namespace {

using namespace DemoRaw;

// A recipe of the recipe model as a line's sub-objects see it.
class TTestRecipe : public IRawRecipe {
public:
    // The module may be null, as in the tests with programme 0; the tests of lines that share a
    // programme's tensors pass a set that lists its recipes.
    TTestRecipe(int rcpID, int feedPrgID, IRawRecipeSet* module) : FRcpID(rcpID), FFeedPrgID(feedPrgID), FModule(module) {}
    int RcpID() const override { return FRcpID; }
    int FeedPrgID() const override { return FFeedPrgID; }
    bool IsQltConstraintHidden(int qltID) const override { return Hidden.count(qltID) != 0; }
    // Only counts the calls, so that a test can tell how often a change in a line reached its
    // recipe.
    void ResetFermentAdditivity() override { ++Resets; }
    IRawRecipeSet* OwnerDataModule() const override { return FModule; }
    std::vector<TRaw*> LinesOfRaw(int rawID) const override
    {
        std::vector<TRaw*> found;
        for (TRaw* line : Lines)
            if (line->RawID() == rawID)
                found.push_back(line);
        return found;
    }

    // Not owned. A line adds itself in its constructor and is not taken out when it is destroyed,
    // so the list may be walked only while the lines in it are alive.
    std::vector<TRaw*> Lines;
    std::set<int> Hidden;
    int Resets = 0;

private:
    int FRcpID, FFeedPrgID;
    IRawRecipeSet* FModule;
};

class TTestRecipeSet : public IRawRecipeSet {
public:
    int GetRcpCount() const override { return static_cast<int>(Recipes.size()); }
    // at() throws for an index outside the set; a negative index becomes a huge size_t and is
    // refused the same way.
    IRawRecipe* GetRcp(int index) const override { return Recipes.at(static_cast<size_t>(index)); }
    std::vector<TTestRecipe*> Recipes;
};

// A raw-material line of a recipe: its recipe and its line key.
class TTestLine : public TRaw {
public:
    // Sets the two keys directly instead of loading a row: the raw's id says which material it is,
    // the storage id which row of the recipe or the programme the line's own data belong to.
    // Adding itself to the recipe lets LinesOfRaw find it.
    TTestLine(IRawContext& raws, TTestRecipe& rcp, int rawID, int storageID) : TRaw(raws), FRcp(rcp)
    {
        FID = rawID;
        FStorageID = storageID;
        rcp.Lines.push_back(this);
    }
    IRawRecipe* OwnerRecipe() const override { return &FRcp; }
    bool IsRecipeLine() const override { return true; }

private:
    TTestRecipe& FRcp;
};

// The enzyme effects of a recipe line, kept in the recipe tables.
class TTestRcpFmntAffection : public TFmntAffection {
public:
    using TFmntAffection::TFmntAffection;

protected:
    bool GetIsRcpFerment() const override { return true; }
    // Storage and OwnerKey have to change together: the recipe tables keep effects by the line's
    // key, such as 70, while the raw's id belongs with the dictionary tables.
    const TFmntAffStorage& Storage() const override { return TFmntAffStorage::Recipe(); }
    int OwnerKey() const override { return Raw()->StorageID(); }
};

class RawSubObjects : public RawFormsDbTest {
protected:
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID) values (9)"),
                QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID) values (7, 21)"),
                QStringLiteral("insert into RCPLIST (RCP_ID) values (7)"),
                QStringLiteral("insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID) values (70, 7, 2030)"),
                QStringLiteral("insert into FEED_PRG_RAW_LIST (FEED_PRG_RAW_LIST_ID, FEED_PRG_ID, RAW_ID) values (500, 9, 2030)")};
    }
};

TEST_F(RawSubObjects, NestedIngredientsSaveOnlyWhenChangedAndForgetRawsThatAreGone)
{
    TRaw& premix = Raw(Premix);
    TNestedIngredientsList& list = premix.NestedIngredients();
    EXPECT_EQ(list.Count(), 0);
    // The list takes the entry over; the tests reach it afterwards through the list.
    list.Add(std::make_unique<TNestedIngredient>(&premix, &Raw(Limestone), 30.0));
    list.Add(std::make_unique<TNestedIngredient>(&premix, &Raw(Chol60), 0.5));
    EXPECT_TRUE(list.Save(nullptr));
    EXPECT_FALSE(list.Save(nullptr)) << "nothing changed";
    // Both marks are cleared, the entry's and the list's, so that the check after SetPct answers
    // for that call alone: setting 0.5 over 0.5 must mark nothing.
    list.GetIngredientByRawID(Chol60)->SetModified(false);
    list.SetModified(false);
    list.GetIngredientByRawID(Chol60)->SetPct(0.5);
    EXPECT_FALSE(list.Modified()) << "the same share";

    // A raw deleted elsewhere is not read, and the next save drops its row.
    Exec(QStringLiteral("insert into V_RAW_DICT (RAW_ID, RAW_NAME) values (-77, 'Временное')"));
    // The host now has three rows in the table, yet Load must give two entries.
    Exec(QStringLiteral("insert into RAW_NESTED_INGRS values (?, -77, 1)"), {Premix});
    list.Load();
    EXPECT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.IngredientExists(-77));
    list.Delete(0);
    EXPECT_TRUE(list.Save(nullptr));
    // list() joins the ids of the matching rows, so a single id proves two things at once: one row
    // is left, and it is the one not deleted. The row of -77 went with the same save.
    EXPECT_EQ(Count(QStringLiteral("select list(NESTED_ING_ID) from RAW_NESTED_INGRS where RAW_ID = ?"), {Premix}), Chol60);
    // An empty list that changed takes every row with it.
    list.Clear();
    list.SetModified(true);
    EXPECT_TRUE(list.Save(nullptr));
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_NESTED_INGRS where RAW_ID = ?"), {Premix}), 0);

    // A copy keeps the shares; a share of 0 leaves its entry unchanged.
    TNestedIngredientsList source(&premix);
    source.Add(std::make_unique<TNestedIngredient>(&premix, &Raw(Limestone), 0.0));
    source.Add(std::make_unique<TNestedIngredient>(&premix, &Raw(Chol60), 5.0));
    TNestedIngredientsList copy(&Raw(Maize));
    copy.Assign(source);
    EXPECT_FALSE(copy.Items(0)->Modified());
    EXPECT_TRUE(copy.Items(1)->Modified());
    // The copied entry belongs to the host of the copy, maize, and not to the premix that the
    // source was built for.
    EXPECT_EQ(copy.Items(1)->Raw(), &Raw(Maize));
}

TEST_F(RawSubObjects, EnzymeEffectsAreReadAndWrittenInPlaceAndCopiedUnderNewKeys)
{
    TRaw& enzyme = Raw(Premix);
    TFmntAffection& effects = enzyme.FmntAffection();
    // The arguments are a raw group, a nutrient group or null, a nutrient or null, and the effect.
    // The first call names one nutrient, the second a whole nutrient group.
    effects.SetQltDiff(GrainsGroup, QVariant(), 50, 10.0);
    effects.SetQltDiff(GrainsGroup, 2, QVariant(), 4.0); // the basic nutrients
    effects.SetQltDiff(ProteinGroup, QVariant(), 7, 3.0);
    EXPECT_TRUE(effects.Save(nullptr));
    EXPECT_FALSE(effects.Save(nullptr));
    // Three effects give two rows here, because both effects on the grains share the row of their
    // raw group; the nutrients are kept in a table of their own.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_FMNT_AFF_RAW where FMNT_RAW_ID = ?"), {Premix}), 2);

    // A separate object loaded from the database, so the values checked below come from the stored
    // rows and not from the effects set above.
    TRaw reread(AppRawDct(Context)->Raws());
    reread.Load(Premix, nullptr);
    TFmntAffection& read = reread.FmntAffection();
    // The effects were set on raw groups and are asked for by single raws: wheat answers with the
    // effect of the grains, Sbm with that of the protein group.
    EXPECT_DOUBLE_EQ(read.GetQltDiff(Wheat, 50).toDouble(), 10.0);
    EXPECT_DOUBLE_EQ(read.GetQltDiff(Wheat, 9).toDouble(), 4.0) << "fat through its group";
    EXPECT_DOUBLE_EQ(read.GetQltDiff(Sbm, 7).toDouble(), 3.0);
    EXPECT_FALSE(read.Modified());
    std::vector<int> keys;
    for (const auto& entry : read.AffRawQltList())
        keys.push_back(entry->AffRaw->FmntAffRawID);

    // A group that is gone takes its effect with it at the next save.
    Exec(QStringLiteral("delete from RAW_FMNT_AFF_RAW where FMNT_RAW_ID = ? and RAW_GROUP_ID = ?"), {Premix, ProteinGroup});
    read.Load();
    EXPECT_TRUE(read.GetQltDiff(Sbm, 7).isNull());

    // A recipe line's copy: new keys from the recipe generators, the same
    // keys for a nutrient row and its group row, stored under the line.
    TTestRecipe rcp(7, 0, nullptr);
    TTestLine line(Raws().Raws(), rcp, Premix, 70);
    TTestRcpFmntAffection lineEffects(&line);
    // An increment of 0 reads the generator without moving it, so keys drawn later must be greater
    // than this value.
    const qint64 before = GenID(MainDb(), QStringLiteral("RCP_FMNT_AFF_RAW_GEN"), 0);
    // The source still holds all three effects in memory; the protein row deleted above was missed
    // only by the object that was loaded again.
    lineEffects.Assign(effects);
    EXPECT_TRUE(lineEffects.IsRcpFerment());
    EXPECT_TRUE(lineEffects.Modified());
    ASSERT_EQ(lineEffects.AffRawQltList().size(), 2u);
    for (const auto& entry : lineEffects.AffRawQltList()) {
        EXPECT_GT(entry->AffRaw->FmntAffRawID, before);
        for (const auto& qlt : entry->AffQltList)
            EXPECT_EQ(qlt->FmntAffRawID, entry->AffRaw->FmntAffRawID);
    }
    EXPECT_DOUBLE_EQ(lineEffects.GetQltDiff(Barley, 50).toDouble(), 10.0);
    EXPECT_TRUE(lineEffects.Save(nullptr));
    // The join gives one row for each nutrient entry: two under the grains and one under the
    // protein group, so 3. A nutrient row that kept its old key would find no partner, and the
    // count would fall short.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RCP_FMNT_AFF_RAW r join RCP_FMNT_AFF_QLT q "
                                   "on q.RCP_FMNT_AFF_RAW_ID = r.RCP_FMNT_AFF_RAW_ID where r.RCPREP_ID = 70")),
              3);
    TTestRcpFmntAffection lineRead(&line);
    lineRead.Load();
    EXPECT_DOUBLE_EQ(lineRead.GetQltDiff(Barley, 9).toDouble(), 4.0);
    // The line's rows go with the line.
    Exec(QStringLiteral("delete from RCPREP where RCPREP_ID = 70"));
    // Only the recipe line was deleted by the statement, and no program code ran in between: the
    // database itself has to carry the deletion down to the nutrient rows.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RCP_FMNT_AFF_QLT")), 0);
}

TEST_F(RawSubObjects, IdConversionGivesEachOldKeyOneNewKey)
{
    // The generator is named here, and the database comes from a function that the converter can
    // call when it needs a key.
    TConvertID ids(QStringLiteral("RAW_FMNT_AFF_RAW_GEN"), [this] { return MainDb(); });
    const qint64 before = GenID(MainDb(), QStringLiteral("RAW_FMNT_AFF_RAW_GEN"), 0);
    EXPECT_FALSE(ids.Exists(-5));
    // The first request for an old key draws from the generator, later ones repeat the answer. If
    // the generator stands at 100, -5 gets 101 here and again below, and 8 gets 102.
    const int first = ids.GetNewID(-5);
    EXPECT_EQ(first, before + 1);
    EXPECT_TRUE(ids.Exists(-5));
    EXPECT_EQ(ids.GetNewID(-5), first);
    const int second = ids.GetNewID(8);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(ids.Add(-5), first + 2) << "Add always draws";
    EXPECT_EQ(ids.GetNewID(-5), first) << "the first pair answers";
    // Add stored a second pair for -5 instead of replacing the first. From 100 the pairs are -5 to
    // 101, 8 to 102 and -5 to 103, in the order they were made, and a lookup of -5 still gives
    // 101.
    ASSERT_EQ(ids.Pairs().size(), 3u);
    EXPECT_EQ(ids.Pairs()[1].OldID, 8);
}

TEST_F(RawSubObjects, TensorsOfDictionaryRawsRecipeLinesAndProgrammeLinesKeepToTheirTables)
{
    // The dictionary raw's tensor.
    Raw(Premix).RawQltTensorList().SetCoefficient(24, 50, 500, 0.1);
    Raw(Premix).Save(nullptr);
    // Kept for later: after the line has saved its tensor, this count must be the same.
    const int dictionaryRows = Count(QStringLiteral("select count(*) from RAW_QLT_TENSOR where RAW_ID = ?"), {Premix});
    EXPECT_EQ(dictionaryRows, 1);

    // A recipe line reads and writes only its own rows.
    TTestRecipe rcp(7, 0, nullptr);
    TTestLine line(Raws().Raws(), rcp, Premix, 70);
    EXPECT_EQ(line.RawQltTensorList().Count(), 0);
    // The copy is the line's own: the point added next at dose 1000 goes into the line's tensor
    // and must not add rows to the dictionary's table.
    line.RawQltTensorList().Assign(Raw(Premix).RawQltTensorList());
    line.RawQltTensorList().SetCoefficient(24, 50, 1000, 0.15);
    EXPECT_TRUE(line.Modified()) << "a tensor change makes the line need saving";
    line.RawQltTensorList().Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RCP_RAW_QLT_TENSOR where RCPREP_ID = 70")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_QLT_TENSOR where RAW_ID = ?"), {Premix}), dictionaryRows);
    TTestLine reread(Raws().Raws(), rcp, Premix, 70);
    EXPECT_DOUBLE_EQ(reread.RawQltTensorList().GetCoefficient(24, 50, 1000).toDouble(), 0.15);
    // Dose 2000 lies past the last point, 1000 with 0.15. The product 0.15 x 1000 = 150 is held,
    // and 150 / 2000 gives 0.075.
    EXPECT_DOUBLE_EQ(reread.RawQltTensorList().GetCoefficient(24, 50, 2000).toDouble(), 0.075) << "value x dose stays";

    // A second copy for the same line and kind replaces the row; an edit of
    // one point keeps the other tables of the tensor.
    TTestLine again(Raws().Raws(), rcp, Premix, 70);
    again.RawQltTensorList().Assign(Raw(Premix).RawQltTensorList());
    again.RawQltTensorList().SetCoefficient(24, 49, 500, 0.3);
    again.RawQltTensorList().Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RCP_RAW_QLT_TENSOR where RCPREP_ID = 70")), 1);
    TTestLine edited(Raws().Raws(), rcp, Premix, 70);
    // Only nutrient 49 is changed, from 0.3 to 0.35. Nutrient 50 must still give 0.1 after the
    // save, though this object never set it.
    edited.RawQltTensorList().SetCoefficient(24, 49, 500, 0.35);
    edited.RawQltTensorList().Save(nullptr);
    TTestLine last(Raws().Raws(), rcp, Premix, 70);
    EXPECT_DOUBLE_EQ(last.RawQltTensorList().GetCoefficient(24, 50, 500).toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(last.RawQltTensorList().GetCoefficient(24, 49, 500).toDouble(), 0.35);
}

TEST_F(RawSubObjects, RecipesOfOneProgrammeShareTheTensorsOfAProgrammeLine)
{
    TTestRecipeSet module;
    TTestRecipe first(7, 9, &module), second(8, 9, &module);
    // The set has to list both recipes before the lines are given tensors: it is the way from a
    // line of one recipe to the tensors held in the other.
    module.Recipes = {&first, &second};
    // Both lines stand for the same programme row, 500, but are separate objects in different
    // recipes.
    TTestLine a(Raws().Raws(), first, Premix, 500), b(Raws().Raws(), second, Premix, 500);
    a.RawQltTensorList().SetCoefficient(24, 50, 500, 0.1);
    TAbstQltTensor* ownA = a.RawQltTensorList().GetByBeastID(24);
    // The line of the first recipe already has its tensor for kind 24, so the one made here takes
    // over its id. With the two calls swapped there would be no tensor in the first recipe to take
    // an id from.
    b.RawQltTensorList().SetCoefficient(24, 50, 700, 0.12);
    TAbstQltTensor* ownB = b.RawQltTensorList().GetByBeastID(24);
    EXPECT_EQ(ownB->ID(), ownA->ID()) << "the tensor of the kind in the first recipe";
    EXPECT_EQ(ownB->GetQltTensorValues(50)->ID(), ownA->GetQltTensorValues(50)->ID());
    b.RawQltTensorList().SetCoefficient(3, 50, 700, 0.2);
    EXPECT_NE(b.RawQltTensorList().GetByBeastID(3)->ID(), ownA->ID()) << "a kind no other recipe holds";
    a.RawQltTensorList().Save(nullptr);
    b.RawQltTensorList().Save(nullptr);
    // Kind 24 has one row although both lines saved it, because they share its key; kind 3 adds
    // the second.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FP_RAW_QLT_TENSOR where FEED_PRG_RAW_LIST_ID = 500")), 2);
    // Three points were set in all: doses 500 and 700 for kind 24, and 700 for kind 3. Saving the
    // second line must not remove the point at 500, which only the first line set.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FP_RAW_QLT_TENSOR_VALUES")), 3);
    TTestLine c(Raws().Raws(), first, Premix, 500);
    // A new line in the first recipe reads both kinds, including kind 3, which was set only
    // through the second recipe.
    EXPECT_EQ(c.RawQltTensorList().Count(), 2);
}

TEST_F(RawSubObjects, CategoriesAreRewrittenOnlyWhenChanged)
{
    ASSERT_TRUE(AppRawCategoryDct(Context));
    EXPECT_EQ(AppRawCategoryDct(Context)->Count(), 4);
    EXPECT_EQ(AppRawCategoryDct(Context)->GetByID(1)->Name(), QStringLiteral("Ферменты"));
    TRaw& raw = Raw(Barley);
    EXPECT_FALSE(raw.IsFerment());
    raw.RawCategories().Add(AppRawCategoryDct(Context)->GetByID(3));
    raw.RawCategories().Add(AppRawCategoryDct(Context)->GetByID(1));
    raw.FermentCategories().Add(FermentCategoryDct()->GetByID(1));
    EXPECT_TRUE(raw.IsFerment());
    raw.Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_RAW_CATEGORIES where RAW_ID = ?"), {Barley}), 2);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_FERMENT_EXT where RAW_ID = ?"), {Barley}), 1);
    Exec(QStringLiteral("insert into RAW_RAW_CATEGORIES values (?, 4)"), {Barley}); // another workstation
    // The raw in memory knows categories 3 and 1 but not the 4 just inserted. Removing 3 makes the
    // save rewrite the whole set from memory, so 4 goes too and only 1 is left.
    raw.RawCategories().Remove(3);
    raw.Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select list(RAW_CATEGORY_ID) from RAW_RAW_CATEGORIES where RAW_ID = ?"), {Barley}), 1);
}

TEST_F(RawSubObjects, UseConstraintsKeepOneRestrictionPerTriggerAndBoundsOfItsKind)
{
    TRestrictionTriggerList* triggers = AppRestrictionTriggerList(RawContext());
    ASSERT_TRUE(triggers);
    EXPECT_EQ(triggers->Count(), 7);
    // The trigger decides which bound a restriction may have: trigger 1 takes a minimum and
    // trigger 4 a maximum. Trigger 5, used below, is given neither.
    EXPECT_EQ(triggers->GetByID(1)->RestrictionValueType(), rvMin);
    EXPECT_EQ(triggers->GetByID(4)->RestrictionValueType(), rvMax);

    TRaw& raw = Raw(Premix);
    TRawUseConstraints& constraints = raw.RawUseConstraints();
    EXPECT_TRUE(constraints.IsEmpty());
    // The list takes over the new constraint and returns a pointer to it for further changes.
    TRawUseConstraint* pigs = constraints.Add(TRawUseConstraint::CreateNew(&constraints, 3));
    TRawUseConstraint* layers = constraints.Add(TRawUseConstraint::CreateNew(&constraints, 24));
    EXPECT_LT(pigs->ID(), 0);
    pigs->SetInteractionsWithOther(QStringLiteral("Не сочетать с тиамулином"));
    layers->SetInteractionsWithOther(QStringLiteral("Не давать несушкам"));
    // The arguments are the text, the trigger, the minimum and the maximum: here at least 7 and no
    // upper bound.
    TRestrictionOnUse* withdrawal = pigs->SetRestrictionOnUse(QStringLiteral("Отмена до убоя"), 1, 7, QVariant());
    EXPECT_EQ(withdrawal->TriggerName(), QStringLiteral("Отмена до убоя, дней"));
    EXPECT_THROW(withdrawal->SetMax(10), ERestrictionValueError);
    EXPECT_NO_THROW(withdrawal->SetMax(QVariant())) << "an empty bound is always accepted";
    pigs->SetRestrictionOnUse(QStringLiteral("Не более 500 г/т"), 4, QVariant(), 500);
    layers->SetRestrictionOnUse(QStringLiteral("В период яйцекладки"), 5, QVariant(), QVariant());
    // Trigger 5 refuses a minimum of 1 with the same exception, and the restriction made just
    // before must survive the refused call.
    EXPECT_THROW(layers->SetRestrictionOnUse(QString(), 5, 1, QVariant()), ERestrictionValueError);
    EXPECT_TRUE(constraints.Modified());
    constraints.Save(nullptr);
    EXPECT_FALSE(constraints.Modified());
    // Triggers 1 and 4 for kind 3 and trigger 5 for kind 24 make three rows; the refused calls
    // added none.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_USAGE_CONSTR_TRG_VALS")), 3);

    // Read back; texts of a kind and of the kinds below it.
    TRaw reread(AppRawDct(Context)->Raws());
    reread.Load(Premix, nullptr);
    TRawUseConstraints& read = reread.RawUseConstraints();
    EXPECT_FALSE(read.Modified()) << "reading marks nothing";
    ASSERT_TRUE(read.GetByBeastID(3));
    // at() takes the id of the trigger and not a position: 1 is the withdrawal restriction with
    // its minimum of 7.
    EXPECT_DOUBLE_EQ(read.GetByBeastID(3)->RestrictionsOnUse().at(1)->Min().toDouble(), 7);
    EXPECT_TRUE(read.GetByBeastID(3)->RestrictionsOnUse().at(1)->Max().isNull());
    // Kind 1 stands above both 3 and 24, so their texts are joined with a semicolon; kind 2 stands
    // above 24 only and gives one text.
    EXPECT_EQ(read.GetInteractionsWithOther(&BeastDct()->Get(1)),
              QStringLiteral("Не сочетать с тиамулином; Не давать несушкам"));
    EXPECT_EQ(read.GetInteractionsWithOther(&BeastDct()->Get(2)), QStringLiteral("Не давать несушкам"));
    EXPECT_EQ(read.GetRestrictionsOnUse(&BeastDct()->Get(24))->size(), 1u);
    // A kind without restrictions gives a null pointer and not an empty collection, so a caller
    // has to test the result before using it.
    EXPECT_EQ(read.GetRestrictionsOnUse(&BeastDct()->Get(4)), nullptr);

    // A removed restriction and a deleted constraint leave no rows.
    read.GetByBeastID(3)->DeleteRestrictionOnUse(4);
    read.GetByBeastID(24)->Delete();
    read.Save(nullptr);
    // Of three restrictions one is removed by its trigger and one goes with the constraint of kind
    // 24, which leaves trigger 1 of kind 3.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_USAGE_CONSTR_TRG_VALS")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_USAGE_CONSTRAINTS")), 1);
    // Unsaved changes go with Cancel.
    read.GetByBeastID(3)->SetInteractionsWithOther(QString());
    read.Cancel();
    EXPECT_EQ(reread.RawUseConstraints().GetByBeastID(3)->InteractionsWithOther(), QStringLiteral("Не сочетать с тиамулином"));
}

TEST_F(RawSubObjects, EmployeesOfAClientWithTheirResponsibilities)
{
    TEmployeeList staff(1, [this] { return MainDb(); });
    staff.Load(nullptr);
    EXPECT_TRUE(staff.Items().empty());
    // Held by value, so its key and fields stay usable while the list is reordered and the
    // employee is finally deleted.
    const TEmployeeRow first = staff.AddNew(nullptr);
    EXPECT_EQ(first.EmpName, QStringLiteral("Новая подпись"));
    EXPECT_EQ(first.SequenceID, 1);
    EXPECT_FALSE(first.GUID.isNull());
    const TEmployeeRow second = staff.AddNew(nullptr);
    EXPECT_EQ(second.SequenceID, 2);
    std::vector<TEmpResponsibility> resp = staff.Responsibilities(first.EmpID, nullptr);
    ASSERT_EQ(resp.size(), 10u);
    // Positions start at 0 and responsibility numbers at 1: resp[4] is number 5, taken away below,
    // and resp[6] is number 7, given below.
    EXPECT_TRUE(resp[4].Held) << "every new employee signs recipes";
    EXPECT_EQ(resp[6].Name, QStringLiteral("Заведующий лабораторией"));
    staff.SetResponsibility(first.EmpID, 7, true, nullptr);
    staff.SetResponsibility(first.EmpID, 7, true, nullptr); // again: nothing more
    staff.SetResponsibility(first.EmpID, 5, false, nullptr);
    // The employee began with 5, was given 7 twice and lost 5. A second row for 7 would show up
    // here, since list() would join both.
    EXPECT_EQ(Count(QStringLiteral("select list(EMP_TYPE_FLAG) from EMP_RESP where EMP_ID = ?"), {first.EmpID}), 7);

    TEmployeeRow named = first;
    named.EmpName = QStringLiteral("Иванова А. П.");
    named.EmpTypeName = QStringLiteral("Заведующая лабораторией");
    staff.Update(named, nullptr);
    // With true the employee moves towards the end: of two, the first becomes the last, and a
    // second move has nowhere to go and returns false.
    EXPECT_TRUE(staff.Move(first.EmpID, true, nullptr));
    EXPECT_EQ(staff.Items().front().EmpID, second.EmpID);
    EXPECT_EQ(staff.Items().back().EmpName, QStringLiteral("Иванова А. П."));
    EXPECT_FALSE(staff.Move(first.EmpID, true, nullptr)) << "already the last";
    staff.Delete(first.EmpID, nullptr);
    // Responsibility 7 was still held, so deleting the employee has to remove that row as well.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from EMP_RESP where EMP_ID = ?"), {first.EmpID}), 0);
    EXPECT_EQ(staff.Items().size(), 1u);
}

TEST_F(RawSubObjects, PackingTypesAreKeptByKey)
{
    TPackingTypeList types([this] { return MainDb(); });
    types.Load(nullptr);
    EXPECT_TRUE(types.Items().empty());
    TPackingType bag = types.AddNew(nullptr);
    EXPECT_EQ(bag.Name, QStringLiteral("Новый вид упаковки"));
    // The negative key is not a temporary one: after the save, a second list finds the stored row
    // by this same id.
    EXPECT_LT(bag.ID, 0);
    bag.Name = QStringLiteral("Мешок 40 кг");
    bag.Size = 40;
    bag.Price = 35.5;
    types.Save(bag, nullptr);
    TPackingTypeList read([this] { return MainDb(); });
    read.Load(nullptr);
    ASSERT_EQ(read.Items().size(), 1u);
    EXPECT_EQ(read.GetByID(bag.ID)->Name, QStringLiteral("Мешок 40 кг"));
    EXPECT_DOUBLE_EQ(read.GetByID(bag.ID)->Price, 35.5);
    EXPECT_EQ(TPackingTypeList::PriceCaption(CurrencyDct()->GetByID(1)->CurrencyShortName()),
              QStringLiteral("Стоимость упаковки, руб."));
    // Deleted through the list that read the row, not the one that created it; the key is all it
    // needs.
    read.Delete(bag.ID, nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PACKING_TYPES")), 0);
}

TEST_F(RawSubObjects, AHiddenRecipeConstraintIsNotChecked)
{
    TTestRecipe rcp(7, 0, nullptr);
    TTestLine line(Raws().Raws(), rcp, -500, 70);
    line.RawQltListForBatch().SetLoaded(true);
    // 150 is a value that nutrient 7 does not accept, so the check has to fail and report exactly
    // that nutrient.
    line.RawQltList().GetByID(7)->SetValue(150);
    std::vector<int> errors;
    EXPECT_FALSE(line.VerifyQlt(nullptr, &errors));
    EXPECT_EQ(errors, std::vector<int>{7});
    rcp.Hidden.insert(7);
    // With no recipe given, the line asks its owner, where nutrient 7 has just been hidden; the
    // value itself is still 150.
    EXPECT_TRUE(line.VerifyQlt(nullptr, &errors)) << "the line's own recipe";
    TTestRecipe other(8, 0, nullptr);
    // The other recipe hides nothing, so the same value fails again: a recipe passed in takes the
    // place of the line's own. The error list may be null when only the answer is wanted.
    EXPECT_FALSE(line.VerifyQlt(&other, nullptr)) << "a recipe given instead";
    // A share of a line's nested ingredient discards the recipe's enzyme sums.
    TNestedIngredientsList list(&line);
    TNestedIngredient* entry = list.Add(std::make_unique<TNestedIngredient>(&line, &Raw(Limestone), 1.0));
    entry->SetPct(2.0);
    // The counter is read after both the Add and the change from 1.0 to 2.0, so together they must
    // reset the recipe once, not twice.
    EXPECT_EQ(rcp.Resets, 1);
}

} // namespace
