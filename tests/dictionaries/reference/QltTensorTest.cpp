// The dose-response model in memory: values at any dose, the edits of dose
// columns and nutrients, copies, the checks before a save and the order in
// which a save writes, through a family of classes that records its
// statements instead of running them.
#include "dictionaries/reference/QltTensor.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/RawContext.h"

#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

// What the test family "writes", in order.
QStringList gLog;

class TTestValue : public TAbstQltTensorValue {
protected:
    void DoSave(TFbTransaction*) override
    {
        gLog << QStringLiteral("point %1 %2=%3").arg(Owner()->ID()).arg(Dose()).arg(Coefficient().toDouble());
    }
};

class TTestValues : public TAbstQltTensorValues {
public:
    TTestValues(TAbstQltTensor* owner, int qltID, bool keepsLastValue)
        : TAbstQltTensorValues(owner, qltID), FKeepsLastValue(keepsLastValue)
    {}
    // Points as storage would give them, unchecked.
    void AddStored(double dose, double coefficient)
    {
        AddLoadedPoint(dose, coefficient);
        Load();
    }

protected:
    std::unique_ptr<TAbstQltTensorValue> NewValue() const override { return std::make_unique<TTestValue>(); }
    double AdjustCoefficient(double value, double dose) const override
    {
        return FKeepsLastValue ? value : TAbstQltTensorValues::AdjustCoefficient(value, dose);
    }
    void DoSave(TFbTransaction*) override { gLog << QStringLiteral("table %1").arg(ID()); }
    void DoDeletePoint(const TAbstQltTensorValue& point, TFbTransaction*) override
    {
        gLog << QStringLiteral("delete point %1 %2").arg(ID()).arg(point.Dose());
    }

private:
    bool FKeepsLastValue;
};

class TTestTensor : public TAbstQltTensor {
public:
    TTestTensor(TAbstQltTensorList* owner, int beastID, bool keepsLastValue)
        : TAbstQltTensor(owner, beastID), FKeepsLastValue(keepsLastValue)
    {}
    static int NextValuesID;

protected:
    std::unique_ptr<TAbstQltTensorValues> NewValues(int qltID) override
    {
        return std::make_unique<TTestValues>(this, qltID, FKeepsLastValue);
    }
    int NewValuesID(TAbstQltTensorValues&) override
    {
        if (NextValuesID < 0)
            throw Exception(QStringLiteral("no more keys"));
        return NextValuesID++;
    }
    void DoSave(TFbTransaction*) override { gLog << QStringLiteral("tensor %1").arg(ID()); }
    void DoDeleteValues(const TAbstQltTensorValues& values, TFbTransaction*) override
    {
        gLog << QStringLiteral("delete table %1").arg(values.ID());
    }

private:
    bool FKeepsLastValue;
};
int TTestTensor::NextValuesID = 200;

// A list of "raw-material" tensors (value x dose kept beyond the last dose)
// or of "phytase" ones (the value kept).
class TTestList : public TAbstQltTensorList {
public:
    explicit TTestList(bool keepsLastValue = false) : FKeepsLastValue(keepsLastValue) { Load(); }
    TFbDatabase* Database() const override { return nullptr; }
    // No units, nutrients or kinds: the tensors name none.
    IRawContext& Raws() const override { return FRaws; }
    QString Caption() const override { return QStringLiteral("Тест"); }

protected:
    std::unique_ptr<TAbstQltTensor> NewTensor(int beastID) override
    {
        return std::make_unique<TTestTensor>(this, beastID, FKeepsLastValue);
    }
    int NewTensorID(TAbstQltTensor&) override { return FNextTensorID++; }
    void DoDeleteTensor(const TAbstQltTensor& tensor, TFbTransaction*) override
    {
        gLog << QStringLiteral("delete tensor %1").arg(tensor.ID());
    }

private:
    // The list's own empty context.
    const TAppContext FApp{};
    mutable TAppRawContext FRaws{FApp};
    bool FKeepsLastValue;
    int FNextTensorID = 100;
};

class QltTensorModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        gLog.clear();
        TTestTensor::NextValuesID = 200;
    }
    // A tensor of kind 24 with the points of nutrient 50.
    TAbstQltTensor* TensorWith(TTestList& list, const std::vector<std::pair<double, double>>& points)
    {
        TAbstQltTensor* tensor = list.NewAbstQltTensor(24);
        tensor->NewAbstQltTensorValues(50);
        for (const auto& [dose, value] : points)
            tensor->SetCoefficient(50, dose, value);
        return tensor;
    }
    static QVariant Value(const TAbstQltTensor* t, double dose) { return t->GetCoefficient(50, dose); }
};

TEST_F(QltTensorModel, ValuesAtAnyDoseFollowTheSplineAndTheRuleOfEachFamilyBeyondTheLastDose)
{
    struct C {
        const char* Case;
        std::vector<std::pair<double, double>> Points;
        double Dose;
        double Raw;     // value x dose kept beyond the last dose
        double Phytase; // value kept
    };
    const C cases[] = {
        {"two points: the line between them", {{1, 10}, {3, 30}}, 2, 20, 20},
        {"at a point: the stored value", {{1, 10}, {3, 30}}, 3, 30, 30},
        {"beyond the last point", {{1, 10}, {3, 30}}, 6, 15, 30},
        {"below the first point", {{1, 10}, {3, 30}}, 0.5, 0, 0},
        {"a single point below it", {{10, 5}}, 4, 5, 5},
        {"a single point at it", {{10, 5}}, 10, 5, 5},
        {"a single point beyond it", {{10, 5}}, 20, 2.5, 5},
        {"three points: the natural spline", {{0, 0}, {1, 1}, {2, 0}}, 0.5, 0.6875, 0.6875},
        {"three points beyond the last", {{0, 0}, {1, 1}, {2, 4}}, 8, 1, 4},
        {"beyond a last dose of 0", {{0, 7}}, 10, 0, 7},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Case);
        TTestList raw(false), phytase(true);
        EXPECT_NEAR(Value(TensorWith(raw, c.Points), c.Dose).toDouble(), c.Raw, 1e-12);
        EXPECT_NEAR(Value(TensorWith(phytase, c.Points), c.Dose).toDouble(), c.Phytase, 1e-12);
    }
}

TEST_F(QltTensorModel, NullPointsAndMissingTablesAnswerNullOnlyWhereTheyStand)
{
    TTestList list;
    TAbstQltTensor* tensor = list.NewAbstQltTensor(24);
    tensor->NewAbstQltTensorValues(50);
    tensor->AddDoses({10, 20});
    EXPECT_TRUE(Value(tensor, 10).isNull()) << "a null point";
    EXPECT_EQ(Value(tensor, 15), QVariant(0.0)) << "between null points: 0, never Null";
    EXPECT_TRUE(tensor->GetCoefficient(51, 10).isNull()) << "no table for the nutrient";
    EXPECT_TRUE(list.GetCoefficient(25, 50, 10).isNull()) << "no tensor for the kind";

    // Setting 0 on a null point makes it a real point.
    tensor->SetCoefficient(50, 10, 0.0);
    EXPECT_EQ(Value(tensor, 10), QVariant(0.0));
    EXPECT_FALSE(tensor->GetQltTensorValues(50)->GetByDose(10)->IsNull());
}

TEST_F(QltTensorModel, EditingAPointRecomputesTheValuesAndMarksEveryLevel)
{
    TTestList list;
    TAbstQltTensor* tensor = TensorWith(list, {{1, 10}, {3, 30}});
    list.MarkSaved();
    ASSERT_FALSE(list.Modified());
    TAbstQltTensorValues* table = tensor->GetQltTensorValues(50);
    table->GetByDose(3)->SetCoefficient(50.0);
    EXPECT_DOUBLE_EQ(Value(tensor, 2).toDouble(), 30);
    EXPECT_TRUE(table->GetByDose(3)->Modified() && table->Modified() && tensor->Modified() && list.Modified());

    list.MarkSaved();
    table->GetByDose(3)->SetCoefficient(50.0);
    EXPECT_FALSE(list.Modified()) << "the same value changes nothing";

    // Emptying a cell deletes the point, which waits for the save.
    tensor->SetCoefficient(50, 3, QVariant());
    EXPECT_EQ(table->GetByDose(3), nullptr);
    EXPECT_EQ(table->DeletedCoefficients().size(), 1u);
    EXPECT_DOUBLE_EQ(Value(tensor, 7).toDouble(), 10 * 1 / 7.0) << "one point left";
    EXPECT_THROW(tensor->SetCoefficient(50, 4, QStringLiteral("abc")), EConvertError);
}

TEST_F(QltTensorModel, DoseColumnsAreAddedOnceAndDeletedInEveryTable)
{
    TTestList list;
    TAbstQltTensor* tensor = TensorWith(list, {{50, 1}, {100, 2}});
    tensor->NewAbstQltTensorValues(51);
    tensor->SetCoefficient(51, 100, 3.0);
    list.MarkSaved();

    tensor->AddDoses({25, 50, 25, 75});
    std::vector<double> doses;
    EXPECT_EQ(tensor->GetDoseList(doses, true), 4);
    EXPECT_EQ(doses, (std::vector<double>{25, 50, 75, 100}));
    EXPECT_EQ(tensor->GetQltTensorValues(50)->Count(), 4) << "every table got the new columns";
    EXPECT_EQ(tensor->GetQltTensorValues(51)->Count(), 3);
    EXPECT_FALSE(list.Modified()) << "null points change no value";
    EXPECT_DOUBLE_EQ(tensor->GetMinDose(), 25);
    EXPECT_DOUBLE_EQ(tensor->GetMaxDose(), 100);
    EXPECT_FALSE(tensor->IsDoseCorrect(20));
    EXPECT_TRUE(tensor->IsDoseCorrect(25));
    EXPECT_TRUE(tensor->IsDoseCorrect(1e6));

    tensor->DeleteDose(100);
    EXPECT_EQ(tensor->GetDoseList(doses, false), 3);
    EXPECT_EQ(tensor->GetQltTensorValues(50)->DeletedCoefficients().size(), 1u);
    EXPECT_EQ(tensor->GetQltTensorValues(51)->DeletedCoefficients().size(), 1u);

    TAbstQltTensor* empty = list.NewAbstQltTensor(25);
    empty->AddDoses({10});
    EXPECT_EQ(empty->DoseCount(), 0) << "a tensor without nutrients takes no doses";
    EXPECT_FALSE(empty->IsDoseCorrect(10));
}

TEST_F(QltTensorModel, TheNutrientListIsSynchronisedWithTheChoice)
{
    TTestList list;
    TAbstQltTensor* tensor = TensorWith(list, {{1, 1}});
    tensor->NewAbstQltTensorValues(51);
    tensor->SynchronizeQltList({51, 50});
    EXPECT_EQ(tensor->QltIDs(), (std::vector<int>{50, 51})) << "the current nutrients change nothing";
    tensor->SynchronizeQltList({52, 50});
    EXPECT_EQ(tensor->QltIDs(), (std::vector<int>{50, 52}));
    EXPECT_EQ(tensor->DeletedValues().size(), 1u);
    tensor->SynchronizeQltList({});
    EXPECT_TRUE(tensor->QltIDs().empty());
}

TEST_F(QltTensorModel, CopiesTakeNewKeysAndRefuseAKindThatHasATensor)
{
    TTestList list;
    TAbstQltTensor* tensor = TensorWith(list, {{1, 10}, {3, 30}});
    tensor->AddDoses({5});
    TAbstQltTensor* copy = tensor->Copy(25);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->ID(), tensor->ID());
    EXPECT_NE(copy->GetQltTensorValues(50)->ID(), tensor->GetQltTensorValues(50)->ID());
    EXPECT_DOUBLE_EQ(Value(copy, 2).toDouble(), 20);
    EXPECT_EQ(copy->GetQltTensorValues(50)->Count(), 3);
    EXPECT_TRUE(copy->GetQltTensorValues(50)->GetByDose(5)->IsNull());
    EXPECT_FALSE(copy->GetQltTensorValues(50)->GetByDose(5)->Modified());

    EXPECT_THROW(tensor->Copy(25), EListError);
    EXPECT_EQ(list.Count(), 2);
    // A copy that fails half way is not left behind.
    TTestTensor::NextValuesID = -1;
    EXPECT_THROW(tensor->Copy(3), Exception);
    EXPECT_EQ(list.GetByBeastID(3), nullptr);
    TTestTensor::NextValuesID = 300;

    TAbstQltTensorValues* other = copy->NewAbstQltTensorValues(51);
    try {
        other->Assign(*tensor->GetQltTensorValues(50));
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Changing QltID not Allowed"));
    }
}

TEST_F(QltTensorModel, AListAssignedOverStoredTensorsDeletesThem)
{
    TTestList source, target;
    TensorWith(source, {{1, 10}});
    TAbstQltTensor* stored = TensorWith(target, {{2, 20}});
    const int storedID = stored->ID();
    target.MarkSaved();
    target.Assign(source);
    ASSERT_EQ(target.Count(), 1);
    EXPECT_NE(target.GetByBeastID(24)->ID(), storedID);
    ASSERT_EQ(target.DeletedList().size(), 1u);
    gLog.clear();
    target.WriteChanges(nullptr);
    EXPECT_EQ(gLog.first(), QStringLiteral("delete tensor %1").arg(storedID)) << "the old row goes before the new one is written";
}

TEST_F(QltTensorModel, ASaveWritesEachLevelInOrderAndOnlyWhatChanged)
{
    TTestList list;
    TAbstQltTensor* tensor = TensorWith(list, {{1, 10}, {3, 30}, {5, 50}});
    tensor->NewAbstQltTensorValues(51)->SetCoefficient(1, 7.0);
    TAbstQltTensor* gone = list.NewAbstQltTensor(25);
    list.MarkSaved();

    gone->Delete();
    tensor->DeleteDose(3);
    tensor->SetCoefficient(50, 5, 55.0);
    tensor->DeleteValuesByQltID(51);
    gLog.clear();
    list.WriteChanges(nullptr);
    const int t = tensor->ID(), v = tensor->GetQltTensorValues(50)->ID();
    EXPECT_EQ(gLog, (QStringList{QStringLiteral("delete tensor %1").arg(gone->ID()), QStringLiteral("tensor %1").arg(t),
                                 QStringLiteral("delete table %1").arg(v + 1), QStringLiteral("table %1").arg(v),
                                 QStringLiteral("delete point %1 3").arg(v), QStringLiteral("point %1 5=55").arg(v)}));
    list.MarkSaved();
    EXPECT_FALSE(list.Modified() || tensor->Modified());
    EXPECT_TRUE(list.DeletedList().empty());
    gLog.clear();
    list.WriteChanges(nullptr);
    EXPECT_TRUE(gLog.isEmpty());
}

TEST_F(QltTensorModel, TablesThatCannotBeStoredAreRefusedWithTheirReason)
{
    struct C {
        const char* Case;
        std::vector<std::pair<double, double>> Points;
        std::vector<double> NullDoses;
        QString Message;
    };
    const QString head = QStringLiteral("Тест: для показателя \"50\" (вид животного \"24\") ");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const C cases[] = {
        {"no point", {}, {}, head + QStringLiteral("не введено ни одного значения.")},
        {"null points only", {}, {10, 20}, head + QStringLiteral("не введено ни одного значения.")},
        {"a negative dose", {{-5, 1}, {10, 2}}, {}, head + QStringLiteral("указана отрицательная дозировка -5.")},
        {"a value that is no number", {{5, nan}}, {}, head + QStringLiteral("указано нечисловое значение.")},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.Case);
        TTestList list;
        TAbstQltTensor* tensor = TensorWith(list, c.Points);
        tensor->AddDoses(c.NullDoses);
        try {
            list.CheckBeforeSave();
            ADD_FAILURE() << "accepted";
        } catch (const EQltTensorError& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    // A good table passes; an unchanged bad one is not checked (it is not written).
    TTestList list;
    TAbstQltTensor* tensor = TensorWith(list, {{0, 1}, {10, 2}});
    EXPECT_NO_THROW(list.CheckBeforeSave());
    tensor->NewAbstQltTensorValues(51);
    tensor->GetQltTensorValues(51)->MarkSaved();
    EXPECT_NO_THROW(list.CheckBeforeSave());
}

TEST_F(QltTensorModel, ADamagedTableRaisesItsReasonAndTheOthersStillAnswer)
{
    TTestList list;
    TAbstQltTensor* tensor = TensorWith(list, {{1, 10}, {3, 30}});
    auto* damaged = static_cast<TTestValues*>(tensor->NewAbstQltTensorValues(51));
    damaged->AddStored(5, 1);
    damaged->AddStored(5, 2);
    damaged->AddStored(8, 3);
    EXPECT_FALSE(damaged->CanCompute());
    for (double dose : {5.0, 6.0, 1.0}) {
        try {
            tensor->GetCoefficient(51, dose);
            ADD_FAILURE() << dose;
        } catch (const EQltTensorError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Тест: для показателя \"51\" (вид животного \"24\") дозировка 5 указана дважды."));
        }
    }
    EXPECT_DOUBLE_EQ(Value(tensor, 2).toDouble(), 20);
    EXPECT_THROW(list.CheckBeforeSave(), EQltTensorError);
    // Deleting one of the two points mends the table.
    damaged->Points().front()->Delete();
    EXPECT_TRUE(damaged->CanCompute());
    EXPECT_DOUBLE_EQ(tensor->GetCoefficient(51, 8).toDouble(), 3);
}

TEST_F(QltTensorModel, UnitsAndKindsNeedTheirDictionaries)
{
    TTestList list;
    TAbstQltTensor* tensor = list.NewAbstQltTensor(24);
    TAbstQltTensorValues* table = tensor->NewAbstQltTensorValues(50);
    EXPECT_EQ(table->MeasureID(), 0) << "a nutrient nobody knows";
    try {
        table->SetMeasure(nullptr);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TAbstQltTensorValues.Measure must be assigned"));
    }
    EXPECT_EQ(list.FindByBeast(0), nullptr);
    EXPECT_EQ(list.FindByBeast(24), tensor);
    EXPECT_EQ(list.FindBeastIDByParentAndQlt(24, 99), 24) << "the kind's own tensor, whatever its nutrients";
    EXPECT_EQ(list.FindBeastIDByParentAndQlt(0, 50), 0);
    EXPECT_THROW(list.NewAbstQltTensor(24), EListError);
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
