// The sample report of each laboratory applied to a raw material of the
// demo price list on a copy of the distribution database: the mapping as
// the tables hold it, the analysis and its values stored, the raw's values
// in their base units as received or on dry matter; a refused import
// leaves the tables and the raw as they were.
#include "tests/dictionaries/raw/RawDbFixture.h"

#include "core/database/QueryHelpers.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/PriceListRaw.h"
#include "platform/firebird/FbTransaction.h"
#include "quality/labimport/LabAnalysisApply.h"
#include "quality/labimport/LabAnalyzesImporter.h"
#include "quality/storage/LabImportStore.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Laboratory mappings are written to the tables first, then a sample report is parsed and its
// first analysis is applied to one price-list raw, and the outcome is checked both in the tables
// and in the raw held in memory. Map must run before Apply, because the importer finds nutrients
// and units through the stored mapping. Row, Answer and CalcSystem are read when Apply runs, so a
// test steers an import by setting them beforehand. Apply commits only after the import returns,
// so an exception leaves its transaction uncommitted.
constexpr int DemoList = 2;

// One report parameter as two table rows: its nutrient in LAB_QLT and its unit in LAB_MEASURE. A
// zero QltID or MeasureID leaves out the row concerned.
struct TMap {
    int LabID;
    const char* Param;
    int QltID;
    // Goes into QOT_ID. In the cases below the values mapped with 1 are checked as received and
    // those mapped with 2 on dry matter.
    int OnType;
    // The unit's key as the laboratory's report gives it. In the first two layouts it equals the
    // parameter's own name, so each parameter has its own unit row there.
    const char* UnitKey;
    int MeasureID;
};

// What the raw must hold after the import; OnDryMatter chooses whether ValueInDM or Value is
// compared.
struct TExpect {
    int QltID;
    bool OnDryMatter;
    double Value;
};

struct TLayoutCase {
    const char* File;
    std::vector<TMap> Mapping;
    std::vector<TExpect> Values;
    // Rows added to LAB_ANALYSE_VALUES by this one import. A skipped value counts here too: the
    // last layout stores 3, skips 1 and so has only 2 values to check in the raw.
    int StoredValues;
    int Skipped;
};

class LabImportApply : public RawDbTest {
protected:
    void SetUp() override
    {
        RawDbTest::SetUp();
        ASSERT_TRUE(AppPriceListDct(Context)->TryGetByRawID(DemoList, DemoRaw::Wheat, Row));
        ASSERT_TRUE(Row);
        Row->RawQltList();
    }
    // The unit is written with "update or insert", which in Firebird matches on the primary key
    // when no MATCHING is given, so a unit key that is already there takes the new measure. The
    // nutrient row is a plain insert, so a parameter is mapped once.
    void Map(const TMap& m)
    {
        if (m.QltID)
            Exec(QStringLiteral("insert into LAB_QLT (LAB_ID, EXTERNAL_QLT_ID, QLT_ID, QOT_ID) values (?, ?, ?, ?)"),
                 {m.LabID, QString::fromLatin1(m.Param), m.QltID, m.OnType});
        if (m.MeasureID)
            Exec(QStringLiteral("update or insert into LAB_MEASURE (LAB_ID, EXTERNAL_MEASURE_ID, MEASURE_ID) values (?, ?, ?)"),
                 {m.LabID, QString::fromLatin1(m.UnitKey), m.MeasureID});
    }
    TLabApplyOutcome Apply(const char* file, int choose = 1)
    {
        const auto tran = CreateReadCommittedTransaction(Db.get());
        TLabImportStore store(Db.get(), tran.get());
        TLabAnalyzesImporter importer(QStringLiteral(PABULON_LAB_EXAMPLES "/") + QString::fromLatin1(file), store);
        // The callback answers the importer's question about a list of strings: it sets the index
        // to choose, by default 1, the second entry when counting from 0, and returns true to go
        // on.
        importer.Parse([choose](const QStringList&, int& index) {
            index = choose;
            return true;
        });
        TLabApplyEnv env;
        env.Nutrients = QltDct();
        env.Measures = MeasureDct();
        env.CalcSystem = CalcSystem;
        // Questions are recorded as well as answered, so a test can check both that one was asked
        // and what it said.
        env.Confirm = [this](const QString& q) {
            Questions << q;
            return Answer;
        };
        env.RawShortName = [this](int rawID) { return Raw(rawID).RawShortName(); };
        const TLabApplyOutcome outcome = ApplyAnalysisTo(importer.Laboratory()->Analysis(0), *Row, env);
        // Reached also when the outcome is not applied; only an exception skips the commit.
        tran->Commit();
        return outcome;
    }
    int Rows(const char* table) { return Count(QStringLiteral("select count(*) from ") + QString::fromLatin1(table)); }

    // Not owned here: it points at a row of the price list, and a test may turn it to another raw
    // before the next Apply.
    TPriceListRaw* Row = nullptr;
    QStringList Questions;
    bool Answer = true;
    int CalcSystem = 0;
};

TEST_F(LabImportApply, EachLayoutsSampleImportsIntoADemoRawWithTheExpectedValues)
{
    const std::vector<TLayoutCase> cases = {
        {"agro-sample.xml",
         {{50, "DS", 18, 1, "DS", 12}, {50, "RE", 7, 1, "RE", 12}, {50, "RAS", 15, 1, "RAS", 12}},
         {{18, false, 87.5}, {7, false, 35.25}, {15, false, 6.1}}, 3, 0},
        {"fendrill-sample.xml",
         {{51, "Protein", 7, 1, "Protein", 4}, {51, "Fat", 9, 1, "Fat", 4}},
         {{7, false, 12.5}, {9, false, 1.5}}, 2, 0},
        {"cvas-sample.xml",
         {{52, "CP", 7, 2, "%DM", 4}, {52, "Oil", 9, 2, "", 0}},
         {{7, true, 8.4}, {9, true, 3.1}}, 2, 0},
        // VEM in units has no conversion to the nutrient's unit: stored, not written.
        {"yarvet-sample.xml",
         {{53, "CP", 7, 2, "%DM", 4}, {53, "Lys", 20, 2, "%CP", 4}, {53, "VEM", 123, 1, "units", 13}},
         {{7, true, 40}, {20, true, 2}}, 3, 1},
    };
    // The cases run on one raw and one database, so each import overwrites values of the one
    // before: nutrient 7 goes from 35.25 to 12.5 as received, then to 8.4 and 40 on dry matter.
    // The checks therefore have to stand inside the loop.
    for (const TLayoutCase& c : cases) {
        SCOPED_TRACE(c.File);
        for (const TMap& m : c.Mapping)
            Map(m);
        // Rows of earlier cases stay in the table, so only the difference belongs to this import.
        const int before = Rows("LAB_ANALYSE_VALUES");
        const TLabApplyOutcome outcome = Apply(c.File);
        EXPECT_TRUE(outcome.Applied);
        EXPECT_EQ(outcome.Skipped.size(), c.Skipped) << outcome.Skipped.join(QLatin1Char('\n')).toStdString();
        for (const TExpect& e : c.Values) {
            SCOPED_TRACE(e.QltID);
            TRawQlt* v = Row->RawQltList().GetByID(e.QltID);
            ASSERT_TRUE(v);
            EXPECT_NEAR(e.OnDryMatter ? v->ValueInDM() : v->Value(), e.Value, 1e-9);
            // An imported value must not be left marked as calculated, or it would count as the
            // result of a formula.
            EXPECT_FALSE(v->IsCalcByFormula());
        }
        EXPECT_EQ(Rows("LAB_ANALYSE_VALUES") - before, c.StoredValues);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from LAB_ANALYSE where HOT_RAW_ID = ?"), {Row->ID()}) > 0, true);
    }
    // Each analysis is applied to a raw for the first time, so there is no reason to ask.
    EXPECT_TRUE(Questions.isEmpty());
}

// A formula of the book: starch from crude protein.
class TStarchFromProtein : public IRawQltScript {
public:
    // Run only keeps the protein; the result is worked out when QltValue is asked, so before a Run
    // it would be 0.
    void Run(TAbstRawQltList& values, int) override { FProtein = values.ReadQlt(7); }
    // Nutrients other than 303 give an invalid QVariant, meaning that this script has no value for
    // them.
    QVariant QltValue(int qltID) const override { return qltID == 303 ? QVariant(FProtein * 4) : QVariant(); }
    double FProtein = 0;
};

TEST_F(LabImportApply, TheRawsCalculatedNutrientsFollowTheImportedValuesByTheirFormulas)
{
    TStarchFromProtein script;
    std::vector<int> books;
    // The provider notes which book it was asked for and hands out the test's script in place of a
    // stored one.
    Context.Service<TRawQltScripts>().Provider = [&](IRawContext&, int bookID, int) -> IRawQltScript* {
        books.push_back(bookID);
        return &script;
    };
    Row->SetManualQltCalc(false);
    Row->RawQltList().GetByID(303)->SetIsCalcByFormula(true);
    Map({51, "Protein", 7, 1, "Protein", 4});
    // This number must arrive as the book's number, and the single 3 expected in books also shows
    // that the script was asked for once.
    CalcSystem = 3;
    EXPECT_TRUE(Apply("fendrill-sample.xml").Applied);
    EXPECT_EQ(books, std::vector<int>{3});
    EXPECT_DOUBLE_EQ(Row->RawQltList().ReadQlt(7), 12.5);
    // 12.5 of protein times 4 gives 50, so the formula ran after the imported protein was in the
    // list.
    EXPECT_DOUBLE_EQ(Row->RawQltList().ReadQlt(303), 50);
}

TEST_F(LabImportApply, AnAnalysisAppliedToAnotherRawAsksAndNoKeepsItThere)
{
    Map({52, "CP", 7, 2, "%DM", 4});
    Apply("cvas-sample.xml");
    // Row is about to point at barley, and the wheat row is still needed for the last check.
    TPriceListRaw* wheat = Row;
    ASSERT_TRUE(AppPriceListDct(Context)->TryGetByRawID(DemoList, DemoRaw::Barley, Row));
    const double before = Row->RawQltList().GetByID(7)->ValueInDM();
    Answer = false;
    EXPECT_FALSE(Apply("cvas-sample.xml").Applied);
    // The first import must not have asked anything, or there would be two questions. The check
    // also guards the index below.
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_TRUE(Questions[0].contains(Raw(DemoRaw::Wheat).RawShortName()));
    EXPECT_DOUBLE_EQ(Row->RawQltList().GetByID(7)->ValueInDM(), before);
    // HOT_RAW_ID holds the id of the price-list row, so it is compared with ID() and not with the
    // raw's dictionary number.
    EXPECT_EQ(Count(QStringLiteral("select HOT_RAW_ID from LAB_ANALYSE where ANALYSE_ID = 'C-7781'")), wheat->ID());
}

TEST_F(LabImportApply, ARefusedImportLeavesTheTablesAndTheRawAsTheyWere)
{
    // The second parameter has a nutrient but its unit was never mapped.
    Map({52, "CP", 7, 2, "%DM", 4});
    Map({52, "Ash", 15, 1, "", 0});
    // This also removes the "%DM" row that Map has just written, so CP is refused for its unit
    // before Ash matters.
    Exec(QStringLiteral("delete from LAB_MEASURE"));
    const int analyses = Rows("LAB_ANALYSE"), values = Rows("LAB_ANALYSE_VALUES");
    const double cp = Row->RawQltList().GetByID(7)->Value();
    try {
        Apply("cvas-sample.xml");
        // FAIL leaves the test at once, so the checks below run only after the expected exception.
        FAIL() << "refused";
    } catch (const ELaboratoryError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Параметру CP не сопоставлена единица измерения"));
        // The exception carries the item it is about; the pointer is checked before its SourceID
        // is read.
        ASSERT_TRUE(e.AnalysisItem());
        EXPECT_EQ(e.AnalysisItem()->SourceID(), QStringLiteral("CP"));
    }
    EXPECT_EQ(Rows("LAB_ANALYSE"), analyses);
    EXPECT_EQ(Rows("LAB_ANALYSE_VALUES"), values);
    // The raw in memory is not covered by a rollback, so it needs its own check beside the row
    // counts.
    EXPECT_DOUBLE_EQ(Row->RawQltList().GetByID(7)->Value(), cp);
}

} // namespace
