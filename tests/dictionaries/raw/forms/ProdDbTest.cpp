// The products in the raw materials' context against a copy of the
// distribution database: the shipped demo products and the ration product,
// the rules of requirements (ratios, the daily feed, premix values in the
// feed, units by kind), saving a premix with everything it owns, copies
// under new keys, product groups, and the raw input norms with the norm sets.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "dictionaries/raw/Prod.h"
#include "dictionaries/raw/RawInputNorms.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"

#include <set>

namespace {

using namespace DemoRaw;

namespace DemoProd {
// Keys as the database ships them. Racion, 101, is the one product the dictionary provides even
// when its row in PROD_DICT is gone.
constexpr int BrStart = 2101, LayerPeak = 2104, PigGrow = 2105, DairyConc = 2108, DairyRation = 2109, Racion = 101;
} // namespace DemoProd
using namespace DemoProd;

// The products live in memory in the context's dictionary. Changes made with SQL show up only
// after Reload, and the tests look a product up again through Prod after a Save or Reload instead
// of going on with an older reference.
class Products : public RawFormsDbTest {
protected:
    TProdDct& Prods() { return *AppProdDct(Context); }
    // Throws for an unknown key, so a missing product ends the test with its number in the message
    // and the reference returned is never null.
    TProd& Prod(int id)
    {
        TProd* prod = Prods().GetByID(id);
        if (!prod)
            throw Exception(QStringLiteral("no product %1").arg(id));
        return *prod;
    }
    // A new product of the dictionary in a group, named, of a kind.
    TProd* NewProd(const QString& name, int groupID = 31, int kindID = 1)
    {
        // The temporary TProd without a dictionary is there just to call CreateNew on; the new
        // product gets its dictionary and group from the arguments.
        std::unique_ptr<TAbstDctObject> made = TProd(nullptr).CreateNew(&Prods(), groupID);
        auto* prod = static_cast<TProd*>(made.get());
        prod->SetName(name);
        prod->SetProdKindID(kindID);
        // Ownership passes to the dictionary here. Callers get a plain pointer they must not
        // delete.
        return static_cast<TProd*>(Prods().Attach(std::move(made)));
    }
    // A second nutrient of 0 makes the requirement plain, any other key makes it a ratio. Add
    // returns null for a duplicate or an unknown nutrient and the result is used unchecked, so
    // pass only a known nutrient the product does not have yet.
    static TProdQlt* Plain(TProd& prod, int qltID, double minValue, double maxValue)
    {
        TProdQlt* requirement = prod.ProdQltList().Add(qltID, 0);
        requirement->SetQltMin(minValue);
        requirement->SetQltMax(maxValue);
        return requirement;
    }
};

TEST_F(Products, TheDatabaseShipsTheDemoProductsAndTheRationProduct)
{
    EXPECT_TRUE(Prods().IsLoaded());
    EXPECT_EQ(Prods().Count(), 12); // with the two demo premixes
    for (int id : {1, 31, 32, 33, 34, 35, 36, 37, 104, 300, 330, 332, 336, 490, 500})
        EXPECT_TRUE(Prods().GetGroup(id)) << id;
    EXPECT_EQ(Prods().DctTree()->Root()->Item()->ID(), 1);
    // The starter sits directly in group 31, so a match with 490 needs the climb through the
    // groups above it.
    EXPECT_TRUE(Prods().DctTree()->InheritsFrom(490, BrStart));
    EXPECT_TRUE(Prods().DctTree()->InheritsFrom(33, DairyConc));

    TProd& starter = Prod(BrStart);
    EXPECT_EQ(starter.Name(), QStringLiteral("Комбикорм для бройлеров: старт (1-10 дней)"));
    EXPECT_EQ(starter.ExternalID(), QStringLiteral("BR_START"));
    EXPECT_EQ(starter.KPROD(), QStringLiteral("КБ-1"));
    EXPECT_EQ(starter.ProdKindName(), QStringLiteral("Полнорационный комбикорм"));
    EXPECT_EQ(starter.AltProdKindName(), QStringLiteral("Комбикорм"));
    ASSERT_TRUE(starter.Beast());
    EXPECT_EQ(starter.Beast()->Name(), QStringLiteral("Бройлеры"));
    EXPECT_EQ(starter.GuarantedQltGroupID(), 1);
    EXPECT_EQ(starter.ProdQltList().Count(), 17);
    const TProdQlt* energy = starter.ProdQltList().Find(123, 0);
    ASSERT_TRUE(energy);
    EXPECT_DOUBLE_EQ(energy->QltMin(), 295);
    EXPECT_DOUBLE_EQ(energy->QltMax(), 305);
    EXPECT_EQ(energy->CurrentMeasure()->ID(), 2);
    const TProdQlt* choline = starter.ProdQltList().Find(88, 0);
    ASSERT_TRUE(choline);
    // A minimum of 1300 with a maximum of 0: zero means that no upper limit is set, not that
    // nothing is allowed.
    EXPECT_EQ(choline->QltMin(), 1300);
    EXPECT_EQ(choline->QltMax(), 0);

    // The raw materials of the product with their limits; a raw the demo
    // set allows without limit may take up to 100 %.
    TRawInputNorms& norms = starter.RawInputNorms();
    // Norm set 0 means that the product uses no shared set; its 25 rows are its own, kept in
    // PROD_INORM.
    EXPECT_EQ(norms.RawInputNormID(), 0);
    EXPECT_EQ(norms.Count(), 25);
    EXPECT_EQ(norms.GetByRawID(Maize)->RawMax(), 65);
    EXPECT_EQ(norms.GetByRawID(Sbm)->RawMin(), 0);
    EXPECT_EQ(norms.GetByRawID(Sbm)->RawMax(), 100);
    EXPECT_EQ(norms.GetByRawID(Premix)->RawMin(), 0.5);
    EXPECT_TRUE(norms.GetByRawID(Sbm)->IsRecomended());

    TProd& ration = Prod(DairyRation);
    EXPECT_TRUE(ration.IsRacionKind());
    EXPECT_EQ(ration.ProdParams().GetValue(1), 650);
    EXPECT_EQ(ration.ProdParams().GetValue(8), 30);
    // A parameter without a stored value reads as 0 and is no error.
    EXPECT_EQ(ration.ProdParams().GetValue(2), 0);
    EXPECT_EQ(ration.ProdQltList().Find(18, 0)->CurrentMeasure()->ID(), 14);
    EXPECT_DOUBLE_EQ(ration.ProdQltList().Find(18, 0)->QltMin(), 20.5);
    EXPECT_EQ(ration.RawInputNorms().GetByRawID(Hay)->RawMax(), 4);

    // The ration product always reads norm set 3.
    Exec(QStringLiteral("update PROD_DICT set RAW_INPUT_NORM_ID = null where RAW_ID = 101"));
    // The update went past the loaded dictionary, so it must be read again. The norm set comes out
    // as 3 although the column is now null.
    Prods().Reload(nullptr);
    TRawInputNorms& racionNorms = Prod(Racion).RawInputNorms();
    EXPECT_EQ(racionNorms.RawInputNormID(), 3);
    EXPECT_EQ(racionNorms.RawInputNormName(), QStringLiteral("Рационы для дойных коров"));
    EXPECT_EQ(racionNorms.Count(), 7);
    // A forage may be left out of a ration, and none weighs more than 30 kg.
    EXPECT_EQ(racionNorms.GetByRawGroupID(2009)->RawMin(), 0);
    EXPECT_EQ(racionNorms.GetByRawGroupID(2009)->RawMax(), 30);
}

TEST_F(Products, AProductWithoutKindIsLeftOutButTheRationProductIsAlwaysThere)
{
    // Two different losses: this product keeps its row but has no kind, while the ration product
    // loses its row altogether.
    Exec(QStringLiteral("update PROD_DICT set PROD_KIND_ID = null where RAW_ID = ?"), {BrStart});
    Exec(QStringLiteral("delete from PROD_DICT where RAW_ID = 101"));
    Prods().Reload(nullptr);
    EXPECT_FALSE(Prods().GetByID(BrStart));
    ASSERT_TRUE(Prods().GetByID(Racion));
    // With no row to read from, the ration product is created without a kind, hence 0.
    EXPECT_EQ(Prod(Racion).ProdKindID(), 0);
    // 12 shipped products less the starter make 11; the ration product still counts although its
    // row was deleted.
    EXPECT_EQ(Prods().Count(), 11);
}

TEST_F(Products, PlainAndRatioRequirementsCoexistAndRatiosTakeTheirBoundsFromThePlainOnes)
{
    TProd& prod = *NewProd(QStringLiteral("Опытный"));
    TProdQltList& list = prod.ProdQltList();
    // These bounds feed the ratio below, minimum by minimum and maximum by maximum: 2 / 4 = 0.5
    // and 3 / 5 = 0.6.
    Plain(prod, 49, 2, 3);
    Plain(prod, 50, 4, 5);
    const TProdQlt* ratio = list.Add(49, 50);
    ASSERT_TRUE(ratio);
    EXPECT_DOUBLE_EQ(ratio->QltMin(), 0.5);
    EXPECT_DOUBLE_EQ(ratio->QltMax(), 0.6);
    EXPECT_EQ(ratio->Name(), QStringLiteral("Ca/P"));
    EXPECT_EQ(ratio->Qlt2MeasureName(), QStringLiteral("%"));
    // A requirement is identified by the pair of nutrients, so 49 alone and 49 to 50 can stand
    // side by side, but neither can be there twice.
    EXPECT_EQ(list.Add(49, 0), nullptr) << "the same plain requirement twice";
    EXPECT_EQ(list.Add(49, 50), nullptr) << "the same ratio twice";
    EXPECT_EQ(list.Add(123456, 0), nullptr) << "a nutrient the dictionary lacks";
    // The three refused calls left nothing behind: two plain requirements and one ratio remain.
    EXPECT_EQ(list.Count(), 3);

    // A minimum quotient above the maximum one: the maximum is 10 % more.
    Plain(prod, 7, 6, 0);
    // The minimum is 6 / 4 = 1.5. Nutrient 7 has no maximum, so that quotient is 0 / 5 = 0, which
    // lies below the minimum; 1.5 * 1.1 = 1.65 takes its place.
    const TProdQlt* above = list.Add(7, 50);
    EXPECT_DOUBLE_EQ(above->QltMin(), 1.5);
    EXPECT_DOUBLE_EQ(above->QltMax(), 1.65);
    // Without a plain requirement of the second nutrient both stay 0.
    const TProdQlt* open = list.Add(7, 20);
    // Nutrient 20 has no plain requirement in this product, so there is nothing to divide by.
    EXPECT_EQ(open->QltMin(), 0);
    EXPECT_EQ(open->QltMax(), 0);
    // An unknown second nutrient is accepted, unlike an unknown first one. The name then shows a
    // question mark in its place and the unit is empty.
    EXPECT_EQ(list.Add(7, 123456)->Name(), QStringLiteral("СП/?"));
    EXPECT_EQ(list.Find(7, 123456)->Qlt2MeasureName(), QString());
    EXPECT_NE(ratio->QltID2(), 0);
}

// The daily feed: its maximum cannot be set, and a new minimum keeps the
// daily intake of everything else but trace elements and virtual nutrients.
TEST_F(Products, ANewDailyFeedRescalesTheOtherRequirements)
{
    TProd& prod = *NewProd(QStringLiteral("Несушка опытная"));
    // Nutrient 282 is the daily feed. The 9 passed as its maximum is dropped, as the next check
    // shows.
    TProdQlt* daily = Plain(prod, 282, 2, 9);
    EXPECT_EQ(daily->QltMax(), 0) << "no maximum";
    TProdQlt* protein = Plain(prod, 7, 20, 22);
    TProdQlt* iron = Plain(prod, 71, 30, 40);
    TProdQlt* energy = Plain(prod, 283, 300, 0);
    // Doubling the feed from 2 to 4 halves the content needed for the same intake: 20 * 2 / 4 = 10
    // and 22 * 2 / 4 = 11. Both bounds are rescaled.
    daily->SetQltMin(4);
    EXPECT_DOUBLE_EQ(protein->QltMin(), 10);
    EXPECT_DOUBLE_EQ(protein->QltMax(), 11);
    EXPECT_EQ(iron->QltMin(), 30) << "trace element";
    EXPECT_EQ(energy->QltMin(), 300) << "virtual";
    // Neither step may rescale: going to 0 would divide by zero, and coming from 0 would wipe out
    // every value. The protein therefore stays at 10 through both.
    daily->SetQltMin(0);
    daily->SetQltMin(8);
    EXPECT_DOUBLE_EQ(protein->QltMin(), 10) << "from 0 nothing is rescaled";
}

TEST_F(Products, APremixKeepsItsValuesInTheFeedWhenItsConcentrationChanges)
{
    TProd& premix = *NewProd(QStringLiteral("Премикс опытный"), 300, TProd::PremixKindID);
    premix.SetPremixConc(2);
    // 50 in a premix that makes up 2 % of the feed gives 50 * 2 / 100 = 1 in the feed.
    TProdQlt* phosphorus = Plain(premix, 50, 50, 0);
    EXPECT_DOUBLE_EQ(phosphorus->InFeed(), 1);
    // The value in the feed is what is kept, so the content of the premix gives way: 1 * 100 / 4 =
    // 25.
    premix.SetPremixConc(4);
    EXPECT_DOUBLE_EQ(phosphorus->QltMin(), 25);
    EXPECT_DOUBLE_EQ(phosphorus->InFeed(), 1);
    // A concentration of 0 is ignored without an error. The old 4 stays and the requirements are
    // not touched, since no content could be worked out from 0.
    premix.SetPremixConc(0);
    EXPECT_EQ(premix.PremixConc(), 4);
    EXPECT_DOUBLE_EQ(phosphorus->QltMin(), 25);
    // The same relation the other way round: 2 in the feed at 4 % needs 2 * 100 / 4 = 50 in the
    // premix.
    phosphorus->SetInFeed(2);
    EXPECT_DOUBLE_EQ(phosphorus->QltMin(), 50);
}

TEST_F(Products, ARequirementIsInItsOwnUnitElseInTheUnitOfTheProductsKind)
{
    // This is the shared dictionary item and not a copy, so every product's requirement for
    // nutrient 49 sees the units set on it below.
    TQltDctItem& calcium = *QltDct()->GetByID(49);
    struct C {
        bool KindUnits; // the nutrient names a ration and a premix unit
        int Kind;
        // The unit key set on the requirement itself; 0 means none, and the unit then depends on
        // the product's kind.
        int Stored;
        int Expected;
    };
    // Without a ration or premix unit of its own the nutrient's base unit (4) counts.
    for (const C& c : {C{true, 1, 0, 4}, C{true, TProd::PremixKindID, 0, 6}, C{true, TProd::RacionKindID, 0, 15},
                       C{true, TProd::RacionKindID, 12, 12}, C{false, TProd::PremixKindID, 0, 4},
                       C{false, TProd::RacionKindID, 0, 4}}) {
        // Both units are set anew in each round, because the item keeps what the round before left
        // on it. Null takes the unit away, which is what sends the last two cases back to base
        // unit 4.
        calcium.SetRacionMeasure(c.KindUnits ? MeasureDct()->GetByID(15) : nullptr);
        calcium.SetPremixMeasure(c.KindUnits ? MeasureDct()->GetByID(6) : nullptr);
        TProd& prod = *NewProd(QStringLiteral("Вид %1 единица %2 %3").arg(c.Kind).arg(c.Stored).arg(c.KindUnits), 31, c.Kind);
        TProdQlt* requirement = prod.ProdQltList().Add(49, 0);
        // A unit of the requirement's own wins over the kind's: with 12 set here, a ration shows
        // 12 and not 15.
        requirement->SetCurrentMeasureID(c.Stored);
        // Stops the test before the next line would dereference a null unit.
        ASSERT_NE(requirement->CurrentMeasure(), nullptr) << c.Kind << " " << c.Stored << " " << c.KindUnits;
        EXPECT_EQ(requirement->CurrentMeasure()->ID(), c.Expected) << c.Kind << " " << c.Stored << " " << c.KindUnits;
    }
}

TEST_F(Products, ARequirementWithoutAKindUnitIsSavedInTheBaseUnit)
{
    TQltDctItem& calcium = *QltDct()->GetByID(49);
    calcium.SetPremixMeasure(nullptr);
    TProd& premix = *NewProd(QStringLiteral("Премикс без единицы"), 300, TProd::PremixKindID);
    premix.SetKPROD(QStringLiteral("П-0"));
    premix.ProdQltList().Add(49, 0);
    // The key is taken before saving and used in the query after it, so Save must keep the key the
    // product was created with.
    const int id = premix.ProdID();
    ASSERT_TRUE(Prods().Save(nullptr));
    // The row holds the unit that was worked out, 4, although no unit was ever set on the
    // requirement.
    EXPECT_EQ(Scalar(QStringLiteral("select MEASURE_ID from PRODQREQ where PROD_ID = ? and QLT_ID = 49"), {id}).toInt(), 4);
}

TEST_F(Products, APremixIsSavedWithEverythingItOwnsAndAlsoAsARawMaterial)
{
    TProd& premix = *NewProd(QStringLiteral("Премикс П-1"), 300, TProd::PremixKindID);
    const int id = premix.ProdID();
    // New products get negative keys, which sets them apart from the shipped ones.
    EXPECT_LT(id, 0);
    premix.SetPremixConc(2);
    premix.SetKPROD(QStringLiteral("П-1"));
    premix.SetBstID(24);
    premix.BeastList().Add(&BeastDct()->Get(24));
    Plain(premix, 82, 500, 600)->SetBalanced(true);
    Plain(premix, 49, 10, 0);
    // The ratio's minimum follows from the two plain requirements above, 500 / 10 = 50, and is
    // checked after reading back. Both must exist before it is added.
    premix.ProdQltList().Add(82, 49);
    premix.ProdParams().SetValue(1, 1.8);
    // The last argument, 0, leaves the group out, so the row applies to this one raw material and
    // is found by GetByRawID.
    premix.RawInputNorms().Add(TRawInputNormValue::CreateNew(&premix.RawInputNorms(), Limestone, 0))->SetRawMax(40);
    // A step of 0 reads the generator without advancing it. Saving has to move it on, which the
    // check after Save compares.
    const qint64 version = GenID(MainDb(), QStringLiteral("VER_PROD_DICT_GEN"), 0);
    ASSERT_TRUE(Prods().Save(nullptr));
    EXPECT_GT(GenID(MainDb(), QStringLiteral("VER_PROD_DICT_GEN"), 0), version);

    // A second connection sees only committed data, so the queries through it prove that Save has
    // finished its transaction.
    auto other = OpenDb();
    const auto value = [&](const char* sql) { return Scalar(QString::fromUtf8(sql), {id}, other.get()); };
    // The premix has a raw material row under the product's own key, with a fixed group and with 3
    // digits and feed type 1 filled in, none of which the test set.
    EXPECT_EQ(value("select RAW_GROUP_ID from RAW_DICT_RAW where RAW_ID = ?").toInt(), TProd::PremixRawGroupID);
    EXPECT_EQ(value("select ROUND_DIGITS from RAW_DICT_RAW where RAW_ID = ?").toInt(), 3);
    EXPECT_EQ(value("select FEED_TYPE_ID from RAW_DICT_RAW where RAW_ID = ?").toInt(), 1);
    EXPECT_EQ(value("select PRMX_CONC from RAW_DICT_RAW where RAW_ID = ?").toDouble(), 2);
    // The short name is a fixed prefix followed by the key, so two premixes cannot get the same
    // one.
    EXPECT_EQ(value("select RAW_SHORT_NAME from V_RAW_DICT_RAW where RAW_ID = ?").toString(),
              QStringLiteral("#$%^&*") + QString::number(id));
    EXPECT_EQ(value("select RAW_NAME from V_RAW_DICT where RAW_ID = ?").toString(), QStringLiteral("Премикс П-1"));
    // Two plain requirements and the ratio; ratios are stored as rows of their own.
    EXPECT_EQ(value("select count(*) from PRODQREQ where PROD_ID = ?").toInt(), 3);
    EXPECT_EQ(value("select count(*) from RAW_BEAST where RAW_ID = ?").toInt(), 1);

    // Read back.
    TProd& read = Prod(id);
    EXPECT_EQ(read.ProdKindID(), TProd::PremixKindID);
    EXPECT_EQ(read.KPROD(), QStringLiteral("П-1"));
    EXPECT_EQ(read.GroupID(), 300);
    EXPECT_EQ(read.PremixConc(), 2);
    EXPECT_EQ(read.ProdQltList().Count(), 3);
    EXPECT_TRUE(read.ProdQltList().Find(82, 0)->Balanced());
    EXPECT_DOUBLE_EQ(read.ProdQltList().Find(82, 49)->QltMin(), 50);
    EXPECT_EQ(read.ProdParams().GetValue(1), 1.8);
    EXPECT_EQ(read.RawInputNorms().GetByRawID(Limestone)->RawMax(), 40);
    EXPECT_EQ(read.BeastList().Count(), 1);
    // Saving clears the changed mark.
    EXPECT_FALSE(read.Modified());

    // Later saves touch only the concentration and the short name of the raw row.
    Exec(QStringLiteral("update RAW_DICT_RAW set ROUND_DIGITS = 5 where RAW_ID = ?"), {id});
    read.SetPremixConc(4);
    ASSERT_TRUE(Prods().Save(nullptr));
    EXPECT_EQ(value("select PRMX_CONC from RAW_DICT_RAW where RAW_ID = ?").toDouble(), 4);
    // The 5 written by SQL survives. If the second save wrote the whole raw row again, this would
    // be back at 3.
    EXPECT_EQ(value("select ROUND_DIGITS from RAW_DICT_RAW where RAW_ID = ?").toInt(), 5);
    // Going from 2 % to 4 % halved the content, 10 * 2 / 4 = 5, and the halved value reached the
    // requirement too.
    EXPECT_DOUBLE_EQ(Prod(id).ProdQltList().Find(49, 0)->QltMin(), 5);
}

TEST_F(Products, DeletingOneRequirementLeavesTheOthersOfItsNutrient)
{
    TProd& prod = *NewProd(QStringLiteral("Опытный"));
    // The requirement's own row key, noted before saving and still valid after it. The nutrient
    // would not do as a key, since the plain requirement and the ratio share nutrient 49.
    const int plainKey = Plain(prod, 49, 1, 2)->PKGenID();
    Plain(prod, 50, 1, 2);
    const int ratioKey = prod.ProdQltList().Add(49, 50)->PKGenID();
    const int id = prod.ProdID();
    ASSERT_TRUE(Prods().Save(nullptr));

    // Takes effect in the database at once, without a Save. Only the ratio goes; the count of 1 is
    // the plain requirement of the same nutrient.
    Prod(id).ProdQltList().Delete(ratioKey, nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PRODQREQ where PROD_ID = ? and QLT_ID = 49"), {id}), 1);
    Prod(id).ProdQltList().Delete(plainKey, nullptr);
    // The row left over is the one for nutrient 50, which neither deletion may touch.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PRODQREQ where PROD_ID = ?"), {id}), 1);
    EXPECT_FALSE(Prod(id).ProdQltList().GetByID(plainKey));
}

TEST_F(Products, ACopyOfAProductHasItsOwnKeysForEverythingItOwns)
{
    TProd& source = Prod(DairyRation);
    std::unique_ptr<TAbstDctObject> made = TProd(nullptr).CreateNew(&Prods(), source.GroupID());
    auto* copy = static_cast<TProd*>(made.get());
    // Properties are copied into a product that already has its own key, so the source's key is
    // not taken over.
    copy->AssignProperties(source);
    copy->SetName(QStringLiteral("Рацион дойной коровы: 700 кг"));
    // The dictionary owns the product from here on; copy still points to the same object.
    Prods().Attach(std::move(made));
    const int copyID = copy->ProdID();
    ASSERT_TRUE(Prods().Save(nullptr));

    EXPECT_EQ(Count(QStringLiteral("select count(*) from PRODQREQ where PROD_ID = ?"), {copyID}), 12);
    // Joins the copy's requirements to the source's on the row key. Any hit would mean that the
    // two products share a key.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PRODQREQ c join PRODQREQ s on s.PKGEN_ID = c.PKGEN_ID "
                                   "where c.PROD_ID = ? and s.PROD_ID = ?"),
                    {copyID, DairyRation}),
              0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PROD_INORM where PROD_ID = ?"), {copyID}), 19);
    // The source must still have its 19 rows, which shows that the norms were duplicated and not
    // moved.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PROD_INORM where PROD_ID = ?"), {DairyRation}), 19);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PROD_PARAMS where RAW_ID = ?"), {copyID}), 2);
    TProd& read = Prod(copyID);
    EXPECT_EQ(read.ProdKindID(), TProd::RacionKindID);
    // Only the name was changed to 700 kg; the parameter is still the source's 650.
    EXPECT_EQ(read.ProdParams().GetValue(1), 650);
    EXPECT_DOUBLE_EQ(read.ProdQltList().Find(102, 0)->QltMax(), 150);
    EXPECT_EQ(read.ProdQltList().Find(102, 0)->CurrentMeasure()->ID(), 21);
    EXPECT_EQ(read.RawInputNorms().GetByRawID(Hay)->RawMin(), 1.5);
    EXPECT_EQ(Prod(DairyRation).ProdQltList().Count(), 12);

    // A new product like a sample: its group, kind and animal kind.
    std::unique_ptr<TProd> like = TProd::CreateNewFrom(&Prods(), Prod(BrStart));
    EXPECT_EQ(like->GroupID(), 31);
    EXPECT_EQ(like->ProdKindID(), 1);
    EXPECT_EQ(like->BstID(), 25);
    // Counts as changed from the start, although nothing was edited after its creation. It is
    // never attached, so it goes away with the pointer.
    EXPECT_TRUE(like->Modified());
}

TEST_F(Products, NewProductGroupsGetNegativeKeysAndKeepTheirTexts)
{
    // Developer mode is on only while the group is added under 490. It is off again before Save,
    // so the save itself runs in normal mode.
    MainDb()->SetDeveloperMode(true);
    auto* node = Prods().DctTree()->GetNodeByID(490)->Add(QStringLiteral("Для перепелов"));
    MainDb()->SetDeveloperMode(false);
    const int id = node->Item()->ID();
    EXPECT_LT(id, 0);
    node->Item()->Assign(QStringLiteral("Для перепелов"), QStringLiteral("92 9200"), QStringLiteral("Скармливать вволю"));
    ASSERT_TRUE(Prods().Save(nullptr));
    // Looked up by the key from before the save: a new group keeps its negative key, as new
    // products do.
    const TProdGroup* read = Prods().GetGroup(id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name(), QStringLiteral("Для перепелов"));
    EXPECT_EQ(read->OKP(), QStringLiteral("92 9200"));
    EXPECT_EQ(read->DirectionToUse(), QStringLiteral("Скармливать вволю"));
    EXPECT_EQ(read->ParentID(), 490);
    // The constructor accepts a null dictionary, as NewProd relies on, but not a dictionary of
    // another type.
    EXPECT_THROW(TProd{&Raws()}, Exception) << "a product belongs to the product dictionary";
}

// Which norm applies to a raw material: its group's row, else the nearest
// group's above it, else its own row; none when its group is unknown.
TEST_F(Products, TheNormOfARawComesFromItsGroupBeforeItsOwnRow)
{
    // The new subgroup has no norm row of its own, so the search for its raw material has to climb
    // to the grains group.
    auto* subgroup = Raws().DctTree()->GetNodeByID(GrainsGroup)->Add(QStringLiteral("Кукуруза сортовая"));
    const int subgroupID = subgroup->Item()->ID();
    const int specialID = NewRaw(QStringLiteral("Кукуруза сорт 1"), subgroupID)->RawID();
    ASSERT_TRUE(Raws().Save(nullptr));
    TRaw* special = Raws().GetByID(specialID);
    ASSERT_TRUE(special);

    TRawInputNorms& norms = Prod(Racion).RawInputNorms();
    // An own row for maize beside the group row that covers it, so that the check below shows
    // which of the two wins.
    norms.Add(TRawInputNormValue::CreateNew(&norms, Maize, 0))->SetRawMax(2);
    norms.Add(TRawInputNormValue::CreateNew(&norms, Limestone, 0))->SetRawMax(0.3);
    EXPECT_EQ(norms.GetNormsForRawMaterial(Raw(Maize)), norms.GetByRawGroupID(GrainsGroup)) << "the group row wins";
    EXPECT_EQ(norms.GetNormsForRawMaterial(*special), norms.GetByRawGroupID(GrainsGroup)) << "the nearest group above";
    EXPECT_EQ(norms.GetNormsForRawMaterial(Raw(Premix)), norms.GetByRawGroupID(AdditivesGroup));
    // The set has no row for group 2004, and the lookup returns null instead of an empty row.
    EXPECT_EQ(norms.GetByRawGroupID(2004), nullptr);
    TRaw stray(nullptr);
    stray.SetRawID(123456);
    stray.SetGroupID(99999);
    // Even with an own row for exactly this raw material the answer is null, because its group
    // cannot be found in the tree.
    norms.Add(TRawInputNormValue::CreateNew(&norms, 123456, 0))->SetRawMax(1);
    EXPECT_EQ(norms.GetNormsForRawMaterial(stray), nullptr) << "a group outside the raw tree";

    // Without a norm set the product's own row applies.
    TRawInputNorms& starter = Prod(BrStart).RawInputNorms();
    EXPECT_EQ(starter.GetNormsForRawMaterial(Raw(Maize)), starter.GetByRawID(Maize));
    // No group row and no own row for hay in the starter, so no norm applies; callers must expect
    // null.
    EXPECT_EQ(starter.GetNormsForRawMaterial(Raw(Hay)), nullptr);
    // The added row belongs to the product itself and not to norm set 3, although both are reached
    // through the same list.
    EXPECT_EQ(Prod(Racion).RawInputNorms().GetByRawID(Maize)->RowID(), Racion);
}

TEST_F(Products, DeletingOneOwnNormLeavesTheOthers)
{
    TRawInputNorms& norms = Prod(BrStart).RawInputNorms();
    // Removes the row from the list and from the database together, without a Save: 25 rows become
    // 24 in both.
    norms.GetByRawID(Wheat)->Delete(nullptr);
    EXPECT_EQ(norms.Count(), 24);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PROD_INORM where PROD_ID = ?"), {BrStart}), 24);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from PROD_INORM where PROD_ID = ? and RAW_ID = ?"), {BrStart, Maize}), 1);

    // A group row without limits recommends nothing, whatever its optimal range.
    Exec(QStringLiteral("insert into RAW_INPUT_NORM_VALUES (RAW_INPUT_NORM_ID, RAW_GROUP_ID, RAW_MIN, RAW_MAX, OPTIMAL_MIN, "
                        "OPTIMAL_MAX) values (3, 2004, 0, 0, 1, 2)"));
    Prods().Reload(nullptr);
    const TRawInputNormValue* animal = Prod(Racion).RawInputNorms().GetByRawGroupID(2004);
    ASSERT_TRUE(animal);
    EXPECT_EQ(animal->OptimalMax(), 2);
    // The limits of 0 and 0 decide here; an optimal maximum of 2 does not make up for them.
    EXPECT_FALSE(animal->IsRecomended());
    // A row for a group shows the group's name where a row for a raw material would show the
    // material's.
    EXPECT_EQ(animal->RawName(), QStringLiteral("Корма животного происхождения"));
}

// Premix raw materials of the demo set flagged as premixes of 2 %.
class ProductsWithPremixRaws : public Products {
protected:
    // The tests of this class do not call Reload, so these statements must have run before the
    // dictionaries are read. The second one gives product 2105 a range above the concentration of
    // 2.
    QStringList BeforeStart() const override
    {
        return {QStringLiteral("update RAW_DICT_RAW set IS_PREMIX = 1, PRMX_CONC = 2 where RAW_ID in (2030, 2031, 2032)"),
                QStringLiteral("update PROD_INORM set RAW_MIN = 3, RAW_MAX = 4 where PROD_ID = 2105 and RAW_ID = 2032")};
    }
};

TEST_F(ProductsWithPremixRaws, APremixGoesInAtItsConcentrationAtLeast)
{
    const TRawInputNormValue* broiler = Prod(BrStart).RawInputNorms().GetByRawID(2030);
    // The concentration is the lower bound for a premix. Here the maximum is 2 as well, so exactly
    // 2 % is allowed.
    EXPECT_EQ(broiler->RawMin(), 2);
    EXPECT_EQ(broiler->RawMax(), 2);
    const TRawInputNormValue* layer = Prod(LayerPeak).RawInputNorms().GetByRawID(2031);
    EXPECT_EQ(layer->RawMin(), 2);
    const TRawInputNormValue* pig = Prod(PigGrow).RawInputNorms().GetByRawID(2032);
    // A range of 3 to 4 already lies above the concentration and is left as it is.
    EXPECT_EQ(pig->RawMin(), 3);
    EXPECT_EQ(pig->RawMax(), 4);
}

TEST_F(Products, NormSetsAreReadCopiedAndProtected)
{
    TRawInputNormsDct sets;
    sets.Load(MainDb(), nullptr);
    ASSERT_TRUE(sets.GetByID(3));
    EXPECT_EQ(sets.GetByID(3)->RawInputNormName, QStringLiteral("Рационы для дойных коров"));
    EXPECT_EQ(sets.GetByID(3)->BstID, 11);

    struct C {
        QString Source, Copy;
    };
    // The two lengths around the limit of 252 characters: a name of 251 still has room for the
    // plus sign, one of 252 loses its last character to it. The second case above them shows that
    // outer spaces are trimmed first.
    const QString long252(252, QLatin1Char('a')), long251(251, QLatin1Char('b'));
    for (const C& c : {C{QStringLiteral("Бройлеры"), QStringLiteral("Бройлеры+")}, C{QStringLiteral("  Куры "), QStringLiteral("Куры+")},
                       C{long252, QString(251, QLatin1Char('a')) + QLatin1Char('+')}, C{long251, long251 + QLatin1Char('+')}})
        EXPECT_EQ(RawInputNormSets::CopyName(c.Source), c.Copy) << c.Source.length();

    auto db = OpenDb();
    // The caller supplies both the transaction and the key of the new set. The checks after it
    // read through the fixture's connection, so the copy must be committed by then.
    RunInTransaction(db.get(), nullptr, [&](TFbTransaction* tran) { RawInputNormSets::Copy(db.get(), tran, 3, -5); });
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_INPUT_NORM_NAME from V_RAW_INPUT_NORMS where RAW_INPUT_NORM_ID = -5")).toString(),
              QStringLiteral("Рационы для дойных коров+"));
    EXPECT_EQ(Scalar(QStringLiteral("select BST_ID from V_RAW_INPUT_NORMS where RAW_INPUT_NORM_ID = -5")).toInt(), 11);
    // All 7 rows of set 3 come along, not just the heading.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_INPUT_NORM_VALUES where RAW_INPUT_NORM_ID = -5")), 7);
    // 36 characters is the length of a GUID as text with hyphens and without braces.
    EXPECT_EQ(Scalar(QStringLiteral("select GUID from RAW_INPUT_NORMS where RAW_INPUT_NORM_ID = -5")).toString().length(), 36);

    EXPECT_TRUE(RawInputNormSets::CanEdit(-5, false));
    // A set with a positive key can be edited only when the second argument is true; a negative
    // key needs no such permission.
    EXPECT_FALSE(RawInputNormSets::CanEdit(3, false));
    EXPECT_TRUE(RawInputNormSets::CanEdit(3, true));
    EXPECT_TRUE(RawInputNormSets::CanDelete(-5));
    // 0 is the value for having no norm set, so there is nothing to delete.
    EXPECT_FALSE(RawInputNormSets::CanDelete(0));
    EXPECT_EQ(RawInputNormSets::NewSetName(), QStringLiteral("Новые рекомендации"));
}

} // namespace
