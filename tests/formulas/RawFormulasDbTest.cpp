// The shipped formula book run in the formulas' context on a copy of
// the distribution database: scripts found along the raw-group tree,
// inheritance and global scripts, the assignment guard, a raw material's
// own script, and the faults of single raw materials in a
// recalculation of many.
#include "tests/formulas/FormulaDbFixture.h"

#include "dictionaries/reference/Qlt.h"
#include "formulas/FormulaServices.h"
#include "formulas/scripts/RawFormulaRecipe.h"
#include "formulas/scripts/RawQltCalc.h"
#include "formulas/scripts/RawScript.h"
#include "formulas/scripts/RawScriptParser.h"

#include <cmath>

namespace {

using namespace DemoRaw;

constexpr int Book = 1;
// These names hide the ones that the using directive brings in and have the same values.
constexpr int Sbm = DemoRaw::Sbm, Hay = DemoRaw::Hay;
// Nutrients of the book's formulas.
constexpr int CP = 7, Fat = 9, Fibre = 10, Ash = 15, DM = 18, MEPoultry = 123, MESwine = 4, NESwine = 307, NEL = 102;

class RawFormulas : public FormulaDbTest {
protected:
    // The nutrient has to be in the raw material's list, because the result of GetByID is
    // dereferenced at once.
    double V(int rawID, int qltID) { return Raw(rawID).RawQltList().GetByID(qltID)->Value(); }
    // The demonstration raw materials keep their values by hand: these
    // values follow the formulas from now on.
    void ByFormula(int rawID, std::initializer_list<int> qltIDs)
    {
        // Two switches have to agree: the raw material must not be on manual values, and the
        // nutrient must be marked as computed. With an empty list only the first is changed, so a
        // script runs but has no nutrient it may write.
        Raw(rawID).SetManualQltCalc(false);
        for (int q : qltIDs)
            Raw(rawID).RawQltList().GetByID(q)->SetIsCalcByFormula(true);
    }
    // The book's energy of the proximate analysis, as its scripts compute it.
    double Nfe(int r) { return std::max(0.0, V(r, DM) - V(r, CP) - V(r, Fat) - V(r, Fibre) - V(r, Ash)); }
    // With protein 10, fat 4, fibre 2, ash 2 and dry matter 88, Nfe is 70 and the result is 35 +
    // 32.8 + 262.5 = 330.3. Nfe is cut off at 0, so its term cannot lower the energy.
    double PoultryME(int r) { return 3.5 * V(r, CP) + 8.2 * V(r, Fat) + 3.75 * Nfe(r); }
    // With the same numbers the bracket is 36 + 32 + 262.5 - 3 = 327.5, and the result is about
    // 13.712.
    double SwineME(int r) { return (3.6 * V(r, CP) + 8.0 * V(r, Fat) + 3.75 * Nfe(r) - 1.5 * V(r, Fibre)) / 100 * 4.1868; }
    void AddOwnScript(int rawID, const QString& text)
    {
        // The row goes straight into the table and the script list is not told. A script that was
        // loaded earlier for this raw material has to be dropped with Clear before the new text
        // can count.
        Exec(QStringLiteral("insert into LIB_QM_FORMULS (BOOK_ID, RAW_ID, SCRIPT) values (?, ?, ?)"), {Book, rawID, text});
    }
};

TEST_F(RawFormulas, TheBookComputesTheEnergyOfAGrainThroughItsGroupsAndAGlobalScript)
{
    ByFormula(Maize, {MEPoultry, MESwine, NESwine});
    // The expected energies and the stored value are taken before the run, since the calculation
    // overwrites values in the same raw material.
    const double poultry = PoultryME(Maize), swine = SwineME(Maize), stored = V(Maize, NEL);
    const double fibre = V(Maize, Fibre);
    EXPECT_TRUE(Raw(Maize).RawQltList().PerformCalculation(Book));
    // The tolerances 0.006 and 0.0006 are just over half a unit of the second and the third
    // decimal, so a result rounded to that many places still passes.
    EXPECT_NEAR(V(Maize, MEPoultry), poultry, 0.006) << "the demonstration root group's script";
    EXPECT_NEAR(V(Maize, MESwine), swine, 0.0006) << "the global script it calls";
    // This formula builds on the swine energy computed in the same run. With 13.712 and fibre 2 it
    // gives 0.79 * 13.712 - 0.05 * 2 = 10.732.
    EXPECT_NEAR(V(Maize, NESwine), 0.79 * swine - 0.05 * fibre, 0.0006);
    EXPECT_DOUBLE_EQ(V(Maize, NEL), stored) << "a value not computed by formula keeps its stored value";
    // The last argument tells a group's script from a raw material's, so the same number can serve
    // as a key for both.
    EXPECT_EQ(AppRawScriptList(Context)->FindScript(Book, 2000, true)->ScriptID, 1) << "the group script is cached under its group";
}

TEST_F(RawFormulas, TheGuardKeepsValuesThatAreNotComputedByFormula)
{
    ByFormula(Wheat, {});
    const double stored = V(Wheat, MEPoultry);
    // The result is true because a script was found and run; it does not say that a value changed.
    EXPECT_TRUE(Raw(Wheat).RawQltList().PerformCalculation(Book));
    EXPECT_DOUBLE_EQ(V(Wheat, MEPoultry), stored);
}

TEST_F(RawFormulas, AGroupScriptInheritsTheScriptAboveIt)
{
    ByFormula(Sbm, {MEPoultry});
    // The inherited script computes the common energy first, and the group's own line then takes
    // off twice the fibre.
    const double expected = PoultryME(Sbm) - 2 * V(Sbm, Fibre);
    EXPECT_TRUE(Raw(Sbm).RawQltList().PerformCalculation(Book));
    EXPECT_NEAR(V(Sbm, MEPoultry), expected, 0.006);
    ByFormula(Hay, {NEL});
    const double fibreInDM = V(Hay, Fibre) / V(Hay, DM) * 100;
    EXPECT_TRUE(Raw(Hay).RawQltList().PerformCalculation(Book));
    // With fibre 25.5 and dry matter 85, the fibre in dry matter is 30 and the result is 0.85 *
    // (7.9 - 2.4) = 4.675.
    EXPECT_NEAR(V(Hay, NEL), V(Hay, DM) / 100 * (7.9 - 0.08 * fibreInDM), 0.0006);
    ByFormula(Limestone, {MEPoultry});
    const double limestone = V(Limestone, MEPoultry);
    // An empty script counts as found, so the result is true, but the root's script does not run
    // and the energy stays as it was.
    EXPECT_TRUE(Raw(Limestone).RawQltList().PerformCalculation(Book)) << "an empty group script stops the walk";
    EXPECT_DOUBLE_EQ(V(Limestone, MEPoultry), limestone);
    // False is the answer when no script is found for the book on the whole way up.
    EXPECT_FALSE(Raw(Maize).RawQltList().PerformCalculation(-77)) << "a book without scripts";
    EXPECT_FALSE(Raw(Maize).RawQltList().PerformCalculation(0));
}

TEST_F(RawFormulas, ARawMaterialsOwnScriptWinsUntilItIsRemoved)
{
    AddOwnScript(Wheat, QStringLiteral("__123 := 100;"));
    ByFormula(Wheat, {MEPoultry});
    EXPECT_TRUE(Raw(Wheat).RawQltList().PerformCalculation(Book));
    EXPECT_DOUBLE_EQ(V(Wheat, MEPoultry), 100);
    // The flag starts as true, so the false checked below must have been written by the call.
    bool modified = true;
    EXPECT_FALSE(TRawQltCalc::GetScript(RawContext(), false, Book, Wheat, modified)->IsGroup);
    EXPECT_FALSE(modified);
    Exec(QStringLiteral("delete from LIB_QM_FORMULS where RAW_ID = ?"), {Wheat});
    // Deleting the row does not touch the script already loaded. Without Clear the list would go
    // on giving the raw material's own script.
    AppRawScriptList(Context)->Clear();
    EXPECT_TRUE(TRawQltCalc::GetScript(RawContext(), false, Book, Wheat, modified)->IsGroup);
    EXPECT_TRUE(modified) << "a group's script for a raw material";
    EXPECT_TRUE(Raw(Wheat).RawQltList().PerformCalculation(Book));
    EXPECT_NEAR(V(Wheat, MEPoultry), PoultryME(Wheat), 0.006);
}

TEST_F(RawFormulas, AfterACallTheCallingFormulaIsCurrentAgainAlsoWhereTheCallCompiledTheCallee)
{
    // Neither the global script nor the group script above is compiled
    // before the first call: the call compiles it.
    const QString setAfter = QStringLiteral("SetLocal('__123', GetLocal('__123') + 7);");
    struct TCase {
        int RawID;
        const char* Call;
    };
    for (const TCase& c : {TCase{Wheat, "CallLS('______m2100000001');"}, TCase{Barley, "Inherit;"}}) {
        SCOPED_TRACE(c.Call);
        // Clear also drops the callee's compiled script, so that the first call has to compile it
        // in the middle of the caller's run.
        AppRawScriptList(Context)->Clear();
        // Whatever the call leaves in __123 is overwritten by 2, and the last line adds 7, which
        // gives 9. Passing both texts to one arg call replaces the two markers in a single pass,
        // so the inserted text is not searched again.
        AddOwnScript(c.RawID, QStringLiteral("__123 := 1;\n%1\n__123 := 2;\n%2").arg(QString::fromUtf8(c.Call), setAfter));
        ByFormula(c.RawID, {MEPoultry});
        EXPECT_TRUE(Raw(c.RawID).RawQltList().PerformCalculation(Book));
        EXPECT_DOUBLE_EQ(V(c.RawID, MEPoultry), 9) << "SetLocal and GetLocal after the call reach the calling formula";
        EXPECT_TRUE(AppRawScriptList(Context)->StackScript().empty());
        // After the run the stack is empty, but the raw material's own script remains the current
        // one, not the callee.
        EXPECT_EQ(AppRawScriptList(Context)->CurrentScript(), AppRawScriptList(Context)->FindScript(Book, c.RawID, false));
    }
}

TEST_F(RawFormulas, ManualValuesAreLeftAlone)
{
    ByFormula(Maize, {MEPoultry});
    // This has to follow ByFormula, which switches manual values off. The nutrient is still marked
    // as computed, and the switch of the whole raw material wins over that mark.
    Raw(Maize).SetManualQltCalc(true);
    const double stored = V(Maize, MEPoultry);
    EXPECT_FALSE(Raw(Maize).RawQltList().PerformCalculation(Book));
    EXPECT_DOUBLE_EQ(V(Maize, MEPoultry), stored);
}

TEST_F(RawFormulas, CoefficientFunctionsReadTheQualitySystemOfTheItem)
{
    // Quality system 6: lysine (20) digestibility for poultry (2) is 80 for
    // grains and 85 for the demonstration root; K1 of lysine is 0.03 for grains.
    AddOwnScript(Maize, QStringLiteral("tmp1 := Digestibility('__20', '___2', '____6');\ntmp2 := K1('__20', '____6');\n"
                                       "tmp3 := K2('__20', '____6');\ntmp4 := Digestibility('__20', '___2', '');"));
    AddOwnScript(Sbm, QStringLiteral("tmp1 := Digestibility('__31', '___2', '____6');"));
    // No nutrient is marked, because the scripts write only to tmp variables. The call is still
    // needed to end the manual state, which would keep them from running.
    ByFormula(Maize, {});
    ByFormula(Sbm, {});
    EXPECT_TRUE(Raw(Maize).RawQltList().PerformCalculation(Book));
    TRawScript* maize = AppRawScriptList(Context)->FindScript(Book, Maize, false);
    ASSERT_TRUE(maize);
    // The variables stay in the engine after the run, so results that go into no nutrient can be
    // read here.
    EXPECT_DOUBLE_EQ(maize->Engine().Variable(QStringLiteral("tmp1")).toDouble(), 80);
    EXPECT_DOUBLE_EQ(maize->Engine().Variable(QStringLiteral("tmp2")).toDouble(), 0.03);
    // A coefficient without a stored value gives 0 and does not stop the script.
    EXPECT_DOUBLE_EQ(maize->Engine().Variable(QStringLiteral("tmp3")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(maize->Engine().Variable(QStringLiteral("tmp4")).toDouble(), 0) << "an empty quality system";
    EXPECT_TRUE(Raw(Sbm).RawQltList().PerformCalculation(Book));
    ASSERT_TRUE(AppRawScriptList(Context)->FindScript(Book, Sbm, false));
    EXPECT_DOUBLE_EQ(AppRawScriptList(Context)->FindScript(Book, Sbm, false)->Engine().Variable(QStringLiteral("tmp1")).toDouble(), 85);
}

TEST_F(RawFormulas, OneFailingFormulaIsReportedOnceAndTheOthersAreCalculated)
{
    AppRawScriptList(Context)->Clear();
    // Four kinds of failure follow: a loop without end, a syntax error, a wrong name found at run
    // time, and a call with too few arguments. Three of the scripts assign __123 first, to show
    // that this assignment is taken back or not made.
    AddOwnScript(Wheat, QStringLiteral("__123 := 1;\nwhile True do tmp1 := tmp1;"));
    AddOwnScript(Barley, QStringLiteral("__123 := 2;\n__123 := ;"));
    AddOwnScript(Sbm, QStringLiteral("__123 := 3;\ntmp1 := GetLocal('__x');"));
    AddOwnScript(Limestone, QStringLiteral("__123 := Pow(2);"));
    for (int r : {Wheat, Barley, Sbm, Limestone, Maize})
        ByFormula(r, {MEPoultry});
    std::map<int, double> stored;
    // Maize is left out, as it is the one raw material that is meant to change.
    for (int r : {Wheat, Barley, Sbm, Limestone})
        stored[r] = V(r, MEPoultry);
    // The endless loop ends by a small budget of its own engine.
    TRawScript* endless = AppRawScriptList(Context)->GetScript(false, Book, Wheat);
    // The script is loaded ahead of the run so that the limit can be set on the engine that the
    // calculation then uses.
    ASSERT_TRUE(endless);
    endless->Engine().SetStepLimit(50000);
    std::vector<int> calculated;
    // Maize stands between failing raw materials, so its result shows that a failure neither ends
    // the run nor spoils the next calculation. The callback is called for calculated raw materials
    // only.
    const std::vector<TRawFormulaFault> faults = PerformCalculations({&Raw(Wheat), &Raw(Barley), &Raw(Maize), &Raw(Sbm), &Raw(Limestone)},
                                                                     Book, [&](TRaw* raw) { calculated.push_back(raw->RawID()); });
    ASSERT_EQ(faults.size(), 4u);
    EXPECT_EQ(calculated, std::vector<int>{Maize});
    EXPECT_NEAR(V(Maize, MEPoultry), PoultryME(Maize), 0.006);
    for (const auto& [r, value] : stored)
        EXPECT_DOUBLE_EQ(V(r, MEPoultry), value) << r << ": the raw material keeps its stored values";
    // Faults keep the order of the raw materials handed in, without Maize: 0 is Wheat, 1 Barley, 2
    // Sbm and 3 Limestone.
    EXPECT_EQ(faults[0].Raw, &Raw(Wheat));
    EXPECT_TRUE(faults[0].Message.contains(QStringLiteral("50000"))) << faults[0].Message.toStdString();
    // Line and column count from 1. In the second line of Barley's script the semicolon that
    // stands where a value is expected is at column 10.
    EXPECT_TRUE(faults[1].Message.startsWith(QStringLiteral("Ошибка в формуле (строка 2, столбец 10)"))) << faults[1].Message.toStdString();
    EXPECT_TRUE(faults[2].Message.startsWith(QStringLiteral("Ошибка в формуле (строка 2,"))) << faults[2].Message.toStdString();
    EXPECT_TRUE(faults[3].Message.startsWith(QStringLiteral("Ошибка в формуле (строка 1,"))) << faults[3].Message.toStdString();
    const QString text = FormulaFaultsText(faults);
    EXPECT_EQ(text.count(Raw(Wheat).RawName()), 1);
}


TEST_F(RawFormulas, TextsConvertBetweenNamesAndScriptNames)
{
    std::vector<std::pair<int, QString>> nutrients;
    // The parser gets the nutrients as pairs of id and name; the other names it shows, such as
    // those of books, systems and global scripts, are not in this list.
    for (const auto& [id, qlt] : QltDct()->Items())
        nutrients.emplace_back(id, static_cast<TQltDctItem*>(qlt)->QltName());
    TRawScriptParser parser(MainDb(), nutrients);
    // The names are trimmed because the parser shows them without outer spaces.
    const QString protein = QltDct()->GetByID(CP)->QltName().trimmed();
    const QString poultry = QltDct()->GetByID(MEPoultry)->QltName().trimmed();
    // The number of underscores tells what an id belongs to: two a nutrient, four a quality
    // system, five a book, six a global script. The m stands for a minus sign.
    const QString stored = QStringLiteral("__123 := 3.5 * __7 + K1('__20', '____6');\nCallLS('______m2100000001');\nCallGS('_____1', '______m2100000001');");
    QString text = stored;
    ASSERT_TRUE(parser.Parser(TScriptDisplayMode::sdmName, Book, text));
    EXPECT_TRUE(text.startsWith(poultry + QStringLiteral(" := 3.5 * ") + protein)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CallLS('Энергия для свиней')"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CallGS('Энергия по химическому составу', 'Энергия для свиней')"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("'Усвояемость аминокислот для птицы'"))) << text.toStdString();
    EXPECT_EQ(parser.ScriptText(), text);
    // The text holds names by now, so this checks that each of them leads back to the id it came
    // from.
    ASSERT_TRUE(parser.Parser(TScriptDisplayMode::sdmID, Book, text));
    EXPECT_EQ(text, stored) << "and back";

    QString other = QStringLiteral("tmp1 := 'Усвояемость аминокислот для птицы';");
    ASSERT_TRUE(parser.Parser(TScriptDisplayMode::sdmID, Book, other));
    // The quotes and the words are the same as in the K1 call above; the function before the
    // bracket decides whether the name is converted.
    EXPECT_EQ(other, QStringLiteral("tmp1 := 'Усвояемость аминокислот для птицы';")) << "a system's name converts only after K1, K2 or Digestibility";
    QString none;
    EXPECT_FALSE(parser.Parser(TScriptDisplayMode::sdmID, Book, none));
    QString kept = stored;
    // False goes with an unchanged text here, so a caller can go on using the string it passed.
    EXPECT_FALSE(parser.Parser(TScriptDisplayMode::sdmNone, Book, kept));
    EXPECT_EQ(kept, stored);
}

} // namespace
