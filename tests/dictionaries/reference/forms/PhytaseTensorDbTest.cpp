// The phytase versions in the reference dictionaries' context against a copy of the
// distribution database: new versions, matrices saved and read back, values
// at any dose, copies and their names, the kind a matrix serves, Cancel,
// and saves that must write nothing.
#include "tests/dictionaries/reference/forms/ReferenceFormsDbFixture.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/Qlt.h"

#include <functional>

namespace {

// Keys of rows in the distribution database: the first two are nutrients, the others animal kinds.
// The raw SQL further down repeats 24, 25 and 50 as literals, so a change here has to be made
// there too.
constexpr int Ca = 49, P = 50, Layers = 24, Broilers = 25, Pigs = 3;

class PhytaseTensors : public ReferenceFormsDbTest {
protected:
    void SetUp() override
    {
        ReferenceFormsDbTest::SetUp();
    }
    void TearDown() override
    {
        ReferenceFormsDbTest::TearDown();
    }
    TPhytaseTensorListVersionDct& Versions() { return *PhytaseTensorDct(); }
    // Reads any single integer, not just a count; the tests also fetch a key with it. A null value
    // comes back as 0.
    int Count(const QString& sql, const QVariantList& params = {}) { return Scalar(sql, params).toInt(); }
    // A version with the layers' matrix: P at 250, 500 and 1000 units, Ca at 500.
    TPhytaseTensorListVersion* LayersVersion(const QString& name)
    {
        // The version belongs to the dictionary and is not saved yet; each test decides when to
        // save. SetCoefficient adds the matrix of the kind and the nutrient's table as needed. The
        // result is one matrix, two nutrient tables and four values, the figures on which the row
        // counts in the tests rest.
        TPhytaseTensorListVersion* version = Versions().NewPhytaseTensorListVersion(name);
        TPhytaseTensorList* list = version->PhytaseTensorList();
        list->SetCoefficient(Layers, P, 250, 0.08);
        list->SetCoefficient(Layers, P, 500, 0.12);
        list->SetCoefficient(Layers, P, 1000, 0.15);
        list->SetCoefficient(Layers, Ca, 500, 0.1);
        return version;
    }
};

TEST_F(PhytaseTensors, ANewVersionIsStoredEvenWithoutMatrices)
{
    ASSERT_TRUE(PhytaseTensorDct());
    EXPECT_EQ(Versions().Count(), 0);
    TPhytaseTensorListVersion* version = Versions().NewPhytaseTensorListVersion(QStringLiteral("Новый справочник"));
    const int id = version->ID();
    // Versions made outside developer mode get negative keys, which keeps them apart from shipped
    // data.
    EXPECT_LT(id, 0);
    EXPECT_FALSE(version->GUID().isNull());
    // A new version marks itself, its list and the dictionary as modified. Save relies on these
    // marks, so a version without a single matrix is still written, and the marks are cleared
    // afterwards.
    EXPECT_TRUE(version->Modified() && Versions().Modified() && version->PhytaseTensorList()->Modified());
    EXPECT_EQ(version->PhytaseTensorList()->GetMainQltID(), 111);
    EXPECT_EQ(version->PhytaseTensorList()->DoseMeasure()->ID(), 26);
    // The GUID is copied before saving and loading, and the version is then looked up by key again
    // instead of through the old pointer.
    const QUuid guid = version->GUID();
    Versions().Save(nullptr);
    EXPECT_FALSE(Versions().Modified() || version->Modified());
    EXPECT_EQ(Scalar(QStringLiteral("select FTL_NAME from FTU_TENSOR_LIST where FTL_ID = ?"), {id}).toString(),
              QStringLiteral("Новый справочник"));
    EXPECT_EQ(Count(QStringLiteral("select MAIN_QLT_ID from FTU_TENSOR_LIST where FTL_ID = ?"), {id}), 111);

    Versions().Load();
    ASSERT_TRUE(Versions().GetByID(id));
    EXPECT_EQ(Versions().GetByID(id)->GUID(), guid);
    EXPECT_EQ(Versions().GetByID(0), nullptr);
    EXPECT_EQ(Versions().GetByID(123456), nullptr);
    ASSERT_EQ(Versions().GetList().size(), 1u);
    EXPECT_EQ(Versions().GetList()[0].Name, QStringLiteral("Новый справочник"));

    // Shipped data is made in developer mode, under positive keys.
    MainDb()->SetDeveloperMode(true);
    EXPECT_GT(Versions().NewPhytaseTensorListVersion(QStringLiteral("Поставка"))->ID(), 0);
}

TEST_F(PhytaseTensors, OnlyVersionsOfThePhytaseNutrientAreRead)
{
    // The two rows differ in what matters only by MAIN_QLT_ID. The dictionary takes 111, the
    // nutrient it also gives to new versions, and leaves the row with 7 in the database unread.
    Exec(QStringLiteral("insert into FTU_TENSOR_LIST (FTL_ID, FTL_NAME, MAIN_QLT_ID) values (-50, 'Другое', 7)"));
    Exec(QStringLiteral("insert into FTU_TENSOR_LIST (FTL_ID, FTL_NAME, MAIN_QLT_ID) values (-51, 'Фитаза', 111)"));
    Versions().Load();
    EXPECT_EQ(Versions().Count(), 1);
    EXPECT_EQ(Versions().GetByID(-50), nullptr);
    // The row was inserted without a GUID. It loads with a null one instead of failing or getting
    // a new one.
    EXPECT_TRUE(Versions().GetByID(-51)->GUID().isNull());
}

TEST_F(PhytaseTensors, MatricesAreReadBackWithTheirValuesInsideAndOutsideTheTable)
{
    const int id = LayersVersion(QStringLiteral("Версия 1"))->ID();
    Versions().Save(nullptr);
    // Three doses of phosphorus and one of calcium.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR_VALUES")), 4);
    Versions().Load();
    TPhytaseTensorList* list = Versions().GetByID(id)->PhytaseTensorList();
    ASSERT_EQ(list->Count(), 1);
    TPhytaseTensor* tensor = list->FindByBeast(Layers);
    ASSERT_TRUE(tensor);
    EXPECT_FALSE(tensor->Modified() || list->Modified());
    EXPECT_EQ(tensor->GetQltTensorValues(P)->MeasureID(), 4) << "the nutrient's own unit";

    struct C {
        double Dose, Expected;
        const char* Where;
    };
    // With several points the table is exact at each of them, keeps the last value for larger
    // doses and gives 0 below the first. So 5000 reads 0.15, the value at 1000, while 100 lies
    // under 250 and reads 0.
    for (const C& c : {C{500, 0.12, "at a point"}, C{250, 0.08, "at the first point"}, C{1000, 0.15, "at the last point"},
                       C{5000, 0.15, "beyond the last: the value stays"}, C{100, 0, "below the first"}}) {
        SCOPED_TRACE(c.Where);
        EXPECT_NEAR(list->GetCoefficient(Layers, P, c.Dose).toDouble(), c.Expected, 1e-12);
    }
    // The dose 750 lies between the points 500 (0.12) and 1000 (0.15). Only the bounds are checked
    // here; a straight line would give 0.135.
    const double inside = list->GetCoefficient(Layers, P, 750).toDouble();
    EXPECT_GT(inside, 0.12);
    EXPECT_LT(inside, 0.15);
    // Calcium has its one point at 500, yet a dose of 10 reads the same 0.1. The rule that gives 0
    // below the first point therefore does not apply to a table with a single point.
    EXPECT_DOUBLE_EQ(list->GetCoefficient(Layers, Ca, 10).toDouble(), 0.1) << "a single point holds at every dose";
    EXPECT_TRUE(list->GetCoefficient(Layers, Ca, 750).isValid());
    // The result is a null variant, not 0, so a caller can tell a kind without a matrix from a
    // coefficient of zero.
    EXPECT_TRUE(list->GetCoefficient(Pigs, P, 500).isNull()) << "no matrix for the kind";
    // The limit is the matrix's smallest dose, 250 from the phosphorus table. It passes although
    // calcium's only point is at 500.
    EXPECT_TRUE(tensor->IsDoseCorrect(250));
    EXPECT_FALSE(tensor->IsDoseCorrect(249));
}

TEST_F(PhytaseTensors, RemovedDosesTablesMatricesAndVersionsLeaveNoRowsBehind)
{
    TPhytaseTensorListVersion* version = LayersVersion(QStringLiteral("Версия"));
    const int id = version->ID();
    // The copy puts a second matrix with the same two tables into the same list, so the stored
    // values double from 4 to 8.
    version->PhytaseTensorList()->GetByBeastID(Layers)->Copy(Broilers);
    Versions().Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR_VALUES")), 8);

    Versions().Load();
    TPhytaseTensorList* list = Versions().GetByID(id)->PhytaseTensorList();
    // The layers lose one phosphorus value and the broilers their whole calcium table. That leaves
    // 2 + 1 values for the layers and 3 for the broilers, 6 in all, in three nutrient tables.
    list->GetByBeastID(Layers)->DeleteDose(250);
    list->GetByBeastID(Broilers)->DeleteValuesByQltID(Ca);
    Versions().Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR_VALUES where DOSE = 250")), 1) << "the broilers' P";
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR_QLT")), 3);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR_VALUES")), 6);

    list->DeleteAbstQltTensorByBeastID(Broilers);
    Versions().Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR_VALUES")), 3);

    // Delete takes the version out of the model but keeps it on the deleted list until Save
    // removes its rows.
    Versions().GetByID(id)->Delete();
    EXPECT_EQ(Versions().DeletedCount(), 1);
    Versions().Save(nullptr);
    // All four tables are checked, because a row left behind in a lower one would not show in the
    // model after the next load.
    for (const char* table : {"FTU_TENSOR_LIST", "FTU_TENSOR", "FTU_TENSOR_QLT", "FTU_TENSOR_VALUES"})
        EXPECT_EQ(Count(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))), 0) << table;

    // A version removed before it was ever stored deletes nothing.
    Versions().NewPhytaseTensorListVersion(QStringLiteral("Временная"))->Delete();
    EXPECT_NO_THROW(Versions().Save(nullptr));
    EXPECT_EQ(Versions().Count(), 0);
}

TEST_F(PhytaseTensors, ACopyIsNamedWithinTheColumnAndHoldsTheSameMatrices)
{
    struct C {
        QString Name, Copy;
    };
    const QString sixty = QString(60, QLatin1Char('a'));
    // The suffix " копия" takes 6 of the 48 characters, so 42 are left for the name. Names of 60
    // and 43 characters are cut to 42, one of exactly 42 is kept whole, and an empty name yields
    // the suffix alone.
    for (const C& c : {C{sixty, QString(42, QLatin1Char('a')) + QStringLiteral(" копия")},
                       C{QStringLiteral("Версия 2024"), QStringLiteral("Версия 2024 копия")},
                       C{QString(42, QLatin1Char('b')), QString(42, QLatin1Char('b')) + QStringLiteral(" копия")},
                       C{QString(43, QLatin1Char('c')), QString(42, QLatin1Char('c')) + QStringLiteral(" копия")},
                       C{QString(), QStringLiteral(" копия")}}) {
        EXPECT_EQ(TPhytaseTensorListVersionDct::CopyName(c.Name), c.Copy) << c.Name.size();
        EXPECT_LE(c.Copy.size(), TPhytaseTensorListVersionDct::NameWidth);
    }

    TPhytaseTensorListVersion* source = LayersVersion(QString(60, QLatin1Char('x')).left(48));
    TPhytaseTensorListVersion* copy = source->Copy();
    EXPECT_EQ(copy->Name(), QString(42, QLatin1Char('x')) + QStringLiteral(" копия"));
    EXPECT_NE(copy->ID(), source->ID());
    // The copy and its matrices get keys of their own, and the version a new GUID. Shared keys
    // would make the two collide when both are saved below.
    EXPECT_NE(copy->GUID(), source->GUID());
    const TAbstQltTensor* original = source->PhytaseTensorList()->GetByBeastID(Layers);
    const TAbstQltTensor* copied = copy->PhytaseTensorList()->GetByBeastID(Layers);
    ASSERT_TRUE(copied);
    EXPECT_NE(copied->ID(), original->ID());
    const int sourceID = source->ID(), copyID = copy->ID();
    Versions().Save(nullptr);
    Versions().Load();
    // The doses cover a first point, a place between points, the last point and one beyond it. The
    // copy is compared with its source, so no expected curve is needed.
    for (double dose : {250.0, 400.0, 1000.0, 2000.0})
        EXPECT_DOUBLE_EQ(Versions().GetByID(copyID)->PhytaseTensorList()->GetCoefficient(Layers, P, dose).toDouble(),
                         Versions().GetByID(sourceID)->PhytaseTensorList()->GetCoefficient(Layers, P, dose).toDouble())
            << dose;
    EXPECT_DOUBLE_EQ(Versions().GetByID(copyID)->PhytaseTensorList()->GetCoefficient(Layers, Ca, 500).toDouble(), 0.1);
}

TEST_F(PhytaseTensors, AMatrixServesTheKindsBelowItsKind)
{
    // Cattle 4, cows 11 below it, milking cows 15 below those.
    constexpr int Cattle = 4, Cows = 11, Milking = 15;
    TPhytaseTensorList* list = Versions().NewPhytaseTensorListVersion(QStringLiteral("КРС"))->PhytaseTensorList();
    list->SetCoefficient(Cows, P, 100, 1.0);
    // This search goes down the tree: asked for cattle, it finds the matrix of the cows because
    // that one holds phosphorus. It gives 0 when no narrower kind has the nutrient.
    EXPECT_EQ(list->FindBeastIDByParentAndQlt(Cattle, P), Cows) << "a narrower kind's matrix that holds the nutrient";
    EXPECT_EQ(list->FindBeastIDByParentAndQlt(Cattle, Ca), 0);
    EXPECT_EQ(list->FindByBeast(Cattle), nullptr) << "a broader kind is not served by a narrower one";
    // FindByBeast goes the other way, from the kind up to its ancestors. Milking cows have no
    // matrix and get that of the cows above them, while cattle find nothing.
    EXPECT_EQ(list->FindByBeast(Milking), list->GetByBeastID(Cows));
    EXPECT_DOUBLE_EQ(list->GetCoefficient(Milking, P, 100).toDouble(), 1.0);

    // The cattle now have a matrix with calcium only. Asked about phosphorus, the downward search
    // still stops at cattle, since a kind's own matrix comes before any narrower one.
    list->SetCoefficient(Cattle, Ca, 100, 2.0);
    EXPECT_EQ(list->FindBeastIDByParentAndQlt(Cattle, P), Cattle) << "the kind's own matrix, whatever it holds";
    // Milking cows now have two ancestors with a matrix, cows and cattle. The test accepts either,
    // so which one is found is deliberately left open.
    const TAbstQltTensor* found = list->FindByBeast(Milking);
    EXPECT_TRUE(found == list->GetByBeastID(Cows) || found == list->GetByBeastID(Cattle));
    EXPECT_TRUE(list->GetCoefficient(Pigs, P, 100).isNull());
    EXPECT_EQ(list->FindByBeast(987), nullptr) << "an unknown kind";
}

TEST_F(PhytaseTensors, CancelThrowsEveryUnsavedChangeAway)
{
    const int id = LayersVersion(QStringLiteral("Сохранённая"))->ID();
    Versions().Save(nullptr);
    Versions().Load();
    TPhytaseTensorListVersion* stored = Versions().GetByID(id);
    // One change of each sort is made before the cancel: a renamed version, a changed value, a
    // matrix for a new kind and a whole new version. Each is checked to be gone afterwards.
    stored->SetName(QStringLiteral("Переименованная"));
    stored->PhytaseTensorList()->SetCoefficient(Layers, P, 500, 9.0);
    stored->PhytaseTensorList()->SetCoefficient(Broilers, P, 500, 1.0);
    Versions().NewPhytaseTensorListVersion(QStringLiteral("Новая"));
    Versions().Cancel();
    EXPECT_FALSE(Versions().Modified());
    ASSERT_EQ(Versions().Count(), 1);
    // The version is fetched again by key, because the pointer from before the cancel may no
    // longer be valid.
    TPhytaseTensorListVersion* back = Versions().GetByID(id);
    EXPECT_EQ(back->Name(), QStringLiteral("Сохранённая"));
    EXPECT_DOUBLE_EQ(back->PhytaseTensorList()->GetCoefficient(Layers, P, 500).toDouble(), 0.12);
    EXPECT_EQ(back->PhytaseTensorList()->GetByBeastID(Broilers), nullptr);

    // A removed version comes back, and the list's own Cancel works alike.
    back->Delete();
    Versions().Cancel();
    ASSERT_TRUE(Versions().GetByID(id));
    TPhytaseTensorList* list = Versions().GetByID(id)->PhytaseTensorList();
    list->DeleteAbstQltTensorByBeastID(Layers);
    // The list can be cancelled on its own. The removed matrix returns and the list's mark is
    // cleared without going through the dictionary.
    list->Cancel();
    EXPECT_TRUE(list->GetByBeastID(Layers));
    EXPECT_FALSE(list->Modified());
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR_VALUES")), 4) << "nothing reached the database";
}

TEST_F(PhytaseTensors, TablesThatCannotBeStoredStopTheSaveBeforeAnythingIsWritten)
{
    // Spoil damages a freshly made version that is otherwise sound, and Message is the exact text
    // the save must fail with.
    struct C {
        const char* Case;
        std::function<void(TPhytaseTensorList&)> Spoil;
        QString Message;
    };
    // The text names the version, the nutrient and the animal kind, so the cases must keep to
    // phosphorus and broilers under a version called "Проверка".
    const QString head =
        QStringLiteral("Матричные значения \"Проверка\": для показателя \"Фосфор общий\" (вид животного \"Бройлеры\") ");
    // Each case damages the broilers' matrix alone, so that removing it mends the version. Three
    // of them end with a nutrient that has no values, reached in different ways: never filled,
    // given dose columns without values, or emptied by DeleteDose. The last has a value but at a
    // dose below zero.
    const C cases[] = {
        {"a nutrient without values",
         [](TPhytaseTensorList& l) { l.NewAbstQltTensor(Broilers)->SynchronizeQltList({P}); },
         head + QStringLiteral("не введено ни одного значения.")},
        {"only empty dose columns",
         [](TPhytaseTensorList& l) {
             TAbstQltTensor* t = l.NewAbstQltTensor(Broilers);
             t->SynchronizeQltList({P});
             t->AddDoses({100, 200});
         },
         head + QStringLiteral("не введено ни одного значения.")},
        {"every value of the nutrient removed",
         [](TPhytaseTensorList& l) {
             l.SetCoefficient(Broilers, P, 100, 1.0);
             l.GetByBeastID(Broilers)->DeleteDose(100);
         },
         head + QStringLiteral("не введено ни одного значения.")},
        {"a negative dose", [](TPhytaseTensorList& l) { l.SetCoefficient(Broilers, P, -100, 1.0); },
         head + QStringLiteral("указана отрицательная дозировка -100.")},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Case);
        // The previous round deleted its rows with SQL, which the dictionary does not notice.
        // Loading again drops the version it still holds from that round.
        Versions().Load();
        TPhytaseTensorListVersion* version = LayersVersion(QStringLiteral("Проверка"));
        c.Spoil(*version->PhytaseTensorList());
        try {
            Versions().Save(nullptr);
            // Reached only when Save does not throw, so a table accepted by mistake fails the
            // test.
            ADD_FAILURE() << "saved";
        } catch (const EQltTensorError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        // The layers' matrix in the same version is sound, yet not even the version's own row may
        // be there: the check covers the whole model before the first write.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR_LIST")), 0);
        EXPECT_TRUE(Versions().Modified() && version->Modified());
        // Mended, it is saved whole.
        version->PhytaseTensorList()->DeleteAbstQltTensorByBeastID(Broilers);
        Versions().Save(nullptr);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR_VALUES")), 4);
        // The next round expects exactly four values again, so this relies on the rows of the
        // lower tables going together with the version's row.
        Exec(QStringLiteral("delete from FTU_TENSOR_LIST"));
    }

    Versions().Load();
    // One character over the limit of 48, and again the error must come from the save.
    Versions().NewPhytaseTensorListVersion(QString(49, QLatin1Char('n')));
    try {
        Versions().Save(nullptr);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Название \"%1\" длиннее 48 символов.").arg(QString(49, QLatin1Char('n'))));
    }
}

TEST_F(PhytaseTensors, AStorageErrorLeavesEveryMarkForTheNextSave)
{
    TPhytaseTensorListVersion* version = LayersVersion(QStringLiteral("Ошибка"));
    version->PhytaseTensorList()->SetCoefficient(987, P, 100, 1.0); // no such animal kind
    // The model accepts the unknown kind, so unlike the tables refused in the previous test this
    // error is raised by the database, after writing has begun. The version's row must be taken
    // back with the rest.
    EXPECT_THROW(Versions().Save(nullptr), EFIBError);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR_LIST")), 0);
    EXPECT_TRUE(version->Modified() && version->PhytaseTensorList()->Modified());
    // The layers' matrix keeps its mark although nothing is wrong with it. If the failed save had
    // cleared it, the next save would skip the matrix and the four values would be missing.
    EXPECT_TRUE(version->PhytaseTensorList()->GetByBeastID(Layers)->Modified());
    version->PhytaseTensorList()->DeleteAbstQltTensorByBeastID(987);
    Versions().Save(nullptr);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from FTU_TENSOR_VALUES")), 4);
}

TEST_F(PhytaseTensors, StoredDataTheModelCannotUseStaysOutOrLoadsHarmlessly)
{
    // The rows are written past the model: the layers' table gets a NULL at dose 100 and a 3 at
    // dose 300, and the broilers' table gets no points at all.
    Exec(QStringLiteral("insert into FTU_TENSOR_LIST (FTL_ID, FTL_NAME, MAIN_QLT_ID) values (-1, 'Старая', 111)"));
    Exec(QStringLiteral("insert into FTU_TENSOR (FT_ID, FTL_ID, BST_ID) values (-1, -1, 24)"));
    Exec(QStringLiteral("insert into FTU_TENSOR (FT_ID, FTL_ID, BST_ID) values (-2, -1, 25)"));
    Exec(QStringLiteral("insert into FTU_TENSOR_QLT (FTQ_ID, FT_ID, QLT_ID, MEASURE_ID) values (-1, -1, 50, 4)"));
    Exec(QStringLiteral("insert into FTU_TENSOR_QLT (FTQ_ID, FT_ID, QLT_ID, MEASURE_ID) values (-2, -2, 50, 4)"));
    Exec(QStringLiteral("insert into FTU_TENSOR_VALUES (FTQ_ID, DOSE, COEFF) values (-1, 100, null)"));
    Exec(QStringLiteral("insert into FTU_TENSOR_VALUES (FTQ_ID, DOSE, COEFF) values (-1, 300, 3)"));
    // The database keeps out what the model could not compute or store.
    for (const char* sql : {"insert into FTU_TENSOR_VALUES (FTQ_ID, DOSE, COEFF) values (-1, 100, 5)",
                            "insert into FTU_TENSOR_VALUES (FTQ_ID, DOSE, COEFF) values (-1, -5, 5)",
                            "insert into FTU_TENSOR (FT_ID, FTL_ID, BST_ID) values (-3, -1, 24)",
                            "insert into FTU_TENSOR_QLT (FTQ_ID, FT_ID, QLT_ID, MEASURE_ID) values (-3, -1, 50, 4)"}) {
        SCOPED_TRACE(sql);
        // In turn: a second value for the same dose, a negative dose, a second matrix for the same
        // kind in one version, and a second table for the same nutrient in one matrix.
        EXPECT_THROW(Exec(QString::fromLatin1(sql)), EFIBError);
    }
    ASSERT_NO_THROW(Versions().Load());
    TPhytaseTensorList* list = Versions().GetByID(-1)->PhytaseTensorList();
    EXPECT_DOUBLE_EQ(list->GetCoefficient(Layers, P, 100).toDouble(), 0) << "a NULL value reads 0";
    // Halfway between 0 at dose 100 and 3 at dose 300, the NULL counting as a real point with the
    // value 0.
    EXPECT_DOUBLE_EQ(list->GetCoefficient(Layers, P, 200).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(list->GetCoefficient(Broilers, P, 200).toDouble(), 0) << "a table without points";
    // An edit elsewhere saves; the stored table without points is not rewritten.
    list->SetCoefficient(Layers, P, 300, 4.0);
    // A new table without values stops a save, as the test of refused tables shows. The broilers'
    // stored one does not, because it was not changed.
    EXPECT_NO_THROW(Versions().Save(nullptr));
}

} // namespace
