// Ration requirement scripts in memory: the functions set nutrient and
// ratio limits that the calculation writes into a ration, global and
// inherited scripts share their variables, a check reports a wrong name at
// its position, a script that does not compile or runs away changes no
// limit, and computed parameters evaluate nested parameters with a guard
// against cycles; their scripts convert between parameter names and script
// names.
#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RcpParamScriptParser.h"
#include "formulas/rations/RcpParamScripts.h"
#include "formulas/rations/RcpParamsDct.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Kinds: 1 root, 4 cattle, 11 cows, 15 milking cows.
class TMemoryRacionContext : public IRacionScriptContext {
public:
    // The dictionary holds the definitions of parameters 1 and 8, while their values, 650 and 30,
    // come from TFakeRacion::ParamValues. The ids must agree in both places for ___1 and ___8 to
    // give numbers in a script.
    TMemoryRacionContext()
    {
        Params.Add(std::make_unique<TRcpParam>(1, QStringLiteral("Живая масса"), 10, rptSimpleParam, rpdtDouble));
        Params.Add(std::make_unique<TRcpParam>(8, QStringLiteral("Удой"), 80, rptSimpleParam, rpdtDouble));
    }
    bool ReadScript(int bookID, int bstID, int& rcqID, QString& text) override
    {
        // The key is the pair of book and kind. A miss returns false and leaves rcqID and text as
        // the caller passed them.
        const auto it = Scripts.find({bookID, bstID});
        if (it == Scripts.end())
            return false;
        // The number is raised before it is handed out, so the first script found gets 1 and
        // repeated reads of the same script get different ids.
        rcqID = ++Reads;
        text = it->second;
        return true;
    }
    std::vector<int> NutrientIDs() override { return {7, 18, 102}; }
    TRcpParamsDct& RcpParams() override { return Params; }
    // The walk upwards from kind 15 goes 11, 4, 1, 0. Kind 0 has no entry and gives nullopt, which
    // is where the chain ends.
    std::optional<int> ParentBeastOf(int bstID) override
    {
        const auto it = Parents.find(bstID);
        return it == Parents.end() ? std::nullopt : std::optional<int>(it->second);
    }

    TRcpParamsDct Params;
    // Global scripts live in the same map as the scripts of kinds, under negative ids such as
    // -20001.
    std::map<std::pair<int, int>, QString> Scripts;
    std::map<int, int> Parents{{1, 0}, {4, 1}, {11, 4}, {15, 11}};
    int Reads = 0;
};

struct TLimits {
    bool Balanced = false;
    double Min = 0, Max = 0;
};

class TFakeRacion : public IRacionScriptData {
public:
    QVariant RacionParamValue(int paramID) override
    {
        const auto it = ParamValues.find(paramID);
        // An unknown parameter gives an invalid QVariant and not 0, so a missing value can be told
        // from a real zero.
        return it == ParamValues.end() ? QVariant() : QVariant(it->second);
    }
    std::optional<double> RacionQltValue(int qltID, int measureID) override
    {
        const auto it = Values.find(qltID);
        if (it == Values.end())
            return std::nullopt;
        // Measure 15 scales the stored value by 1000: nutrient 102 gives 140000 in it and 140 in
        // another measure.
        return measureID == 15 ? it->second * 1000 : it->second;
    }
    void SetRacionRawInputNormID(int id) override { RawInputNormID = id; }
    int RacionCalcMethod() const override { return CalcMethod; }
    bool SetRacionQltLimits(int qltID, bool balanced, double qltMin, double qltMax) override
    {
        // Only nutrients already present in Constraints accept limits. Without this check the
        // operator[] below would insert the missing nutrient and the refusal would go unnoticed.
        if (!Constraints.count(qltID))
            return false;
        Constraints[qltID] = {balanced, qltMin, qltMax};
        return true;
    }
    void UnbalanceRacionRelations() override
    {
        // Only the flag is cleared. The minimum and maximum of a relation stay, and the relation
        // stays in the map.
        for (auto& [key, limits] : Relations)
            limits.Balanced = false;
    }
    void SetRacionRelLimits(int qltID, int qltID2, bool balanced, double qltMin, double qltMax) override
    {
        // The pair is ordered, so {7, 18} and {18, 7} would be two entries. A missing pair is
        // inserted here, unlike in SetRacionQltLimits.
        Relations[{qltID, qltID2}] = {balanced, qltMin, qltMax};
    }

    std::map<int, double> ParamValues{{1, 650}, {8, 30}};
    // Nutrient 102 is the only one with a value. Nutrients 7 and 18 have constraints but give
    // nullopt when their value is read.
    std::map<int, double> Values{{102, 140}};
    // Nutrient 18 starts balanced with limits 5 and 6, so a change to it shows in the numbers and
    // not in the flag.
    std::map<int, TLimits> Constraints{{7, {}}, {102, {}}, {18, {true, 5, 6}}};
    std::map<std::pair<int, int>, TLimits> Relations;
    int RawInputNormID = 0;
    // The method selects the system whose milk scripts run; it matches the first half of the keys
    // in Ctx.Scripts.
    int CalcMethod = 1;
};

class RacionScripts : public ::testing::Test {
protected:
    // Members are constructed in the order of declaration, and List takes Ctx in its constructor,
    // so Ctx has to stay above it.
    TMemoryRacionContext Ctx;
    TRacionScriptList List{Ctx};
    TFakeRacion Racion;
};

TEST_F(RacionScripts, TheKindsScriptSetsLimitsAndRatiosOfTheRation)
{
    // The second SetMin replaces the first: 650 / 100 = 6.5. The maximum of 102 is 140 + 30 = 170.
    // The last line reads back the pending 6.5, finds it equal and skips its SetMin; had it read
    // the ration's stored 0 instead, the minimum of 102 would become -1.
    Ctx.Scripts[{1, 11}] = QStringLiteral(
        "SetMin('__7', 12.3456);\n"
        "SetMin('__7', ___1 / 100);\n"
        "SetMax('__102', GetValue('__102') + ___8);\n"
        "SetMinMaxAndBalanced('__18', 1, 2);\n"
        "SetRelMinMax('__7', '__18', 0.1, 0.2);\n"
        "SetRelMax('__7', '__7', 9);\n"
        "SetRawInputNorm(5);\n"
        "if GetMin('__7') <> 6.5 then SetMin('__102', -1);");
    // Kind 15 has no script of its own: the cows' script applies.
    // Run only: the results are written by the second step.
    EXPECT_FALSE(TRacionQltCalc::PerformCalculation(List, 1, 15, &Racion, false));
    // Ids stand in the order of their first change, and 7 appears once although the script sets
    // its minimum twice.
    EXPECT_EQ(List.ChangedQltIDs(), (std::vector<int>{7, 102, 18}));
    // This step writes the collected limits into the ration and empties the list of changed ids,
    // as the last check of the test shows. Until then the ration is untouched by the run above.
    ASSERT_TRUE(TRacionQltCalc::UpdateRacionData(List, &Racion, 1, 15));

    EXPECT_DOUBLE_EQ(Racion.Constraints[7].Min, 6.5);
    EXPECT_FALSE(Racion.Constraints[7].Balanced);
    EXPECT_DOUBLE_EQ(Racion.Constraints[102].Min, 0) << "a maximum alone gives the minimum 0";
    EXPECT_DOUBLE_EQ(Racion.Constraints[102].Max, 170);
    EXPECT_TRUE(Racion.Constraints[18].Balanced);
    // The old maximum was 6, so 2 proves the write; the flag alone would not, as it was set from
    // the start.
    EXPECT_DOUBLE_EQ(Racion.Constraints[18].Max, 2);
    ASSERT_EQ(Racion.Relations.size(), 1u) << "a ratio of a nutrient to itself is never set";
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_DOUBLE_EQ((Racion.Relations[{7, 18}].Max), 0.2);
    EXPECT_EQ(Racion.RawInputNormID, 5);
    EXPECT_TRUE(List.ChangedQltIDs().empty());
}

TEST_F(RacionScripts, GlobalAndInheritedScriptsShareTheVariables)
{
    // The global script sets a minimum and a user variable both declare.
    Ctx.Scripts[{1, -20001}] = QStringLiteral("(*BeginDefVars\nk: Variant;\nEndDefVars*)\nSetMin('__102', 100);\nk := 3;");
    Ctx.Scripts[{1, 4}] = QStringLiteral("SetMax('__18', 22);");
    // The variable k starts at 1 here and is set to 3 by the global script that CallLS runs. In a
    // name the letter m stands for the minus sign, so ______m20001 is the script -20001. There is
    // no script -999, and the run still goes on to the SetMin after that call.
    Ctx.Scripts[{1, 11}] = QStringLiteral(
        "(*BeginDefVars\nk: Variant;\nEndDefVars*)\n"
        "k := 1;\nInherit;\nCallLS('______m20001');\nCallGS('', '______m999');\nSetMin('__7', k);");
    // With true as the last argument the calculation also writes its limits, so no separate
    // UpdateRacionData call follows.
    ASSERT_TRUE(TRacionQltCalc::PerformCalculation(List, 1, 11, &Racion, true));
    EXPECT_DOUBLE_EQ(Racion.Constraints[102].Min, 100);
    EXPECT_DOUBLE_EQ(Racion.Constraints[18].Max, 22) << "the parent kind's script ran on the same variables";
    EXPECT_DOUBLE_EQ(Racion.Constraints[7].Min, 3) << "the global script's user variable came back";
    // Nested calls have to leave the stack as they found it, or a later calculation would start
    // below a leftover script.
    EXPECT_TRUE(List.StackScript().empty());
}

TEST_F(RacionScripts, MilkScriptsUseTheirSystemAndRestoreTheState)
{
    // With the fake's 140 for Qlt_NEL the result is (140 - 40) / 3.2 = 31.25. Pow(0, 0) gives 1
    // and raises no error.
    Ctx.Scripts[{1, -10001}] = QStringLiteral("MilkFromNEL := SafeDivide(Qlt_NEL - 40, 3.2);\nMilkFromPP := Pow(0, 0);");
    Ctx.Scripts[{3, -10002}] = QStringLiteral("MilkFromNEL := 7;");
    EXPECT_DOUBLE_EQ(List.GetMilkFromNEL(&Racion), 31.25);
    EXPECT_DOUBLE_EQ(List.GetMilkFromPP(&Racion), 1);
    Racion.CalcMethod = 3;
    EXPECT_DOUBLE_EQ(List.GetMilkFromNEL(&Racion), 7);
    // The script of system 3 does not assign MilkFromPP. The 0 shows that the 1 computed for
    // system 1 is not carried over.
    EXPECT_DOUBLE_EQ(List.GetMilkFromPP(&Racion), 0);
    // The list must not keep a pointer to the ration after the call, because the caller owns the
    // ration.
    EXPECT_EQ(List.Data(), nullptr);
}

TEST_F(RacionScripts, ADirectAssignmentToANutrientIsRefused)
{
    Ctx.Scripts[{1, 11}] = QStringLiteral("__7 := 5;\nSetMin('__102', 1);");
    // The refused assignment raises no error: the calculation returns true and the SetMin on the
    // following line still takes effect.
    ASSERT_TRUE(TRacionQltCalc::PerformCalculation(List, 1, 11, &Racion, true));
    EXPECT_DOUBLE_EQ(Racion.Constraints[7].Min, 0);
    EXPECT_DOUBLE_EQ(Racion.Constraints[102].Min, 1);
}

TEST_F(RacionScripts, ACheckReportsAWrongNutrientNameAtItsPosition)
{
    TScriptEngine fs;
    // The text goes straight into an engine, so it has to be a whole program with its own var
    // section, begin and end.
    fs.Lines() << "var x: Variant;" << "begin" << "  x := 1;" << "  x := GetMin('__7') + GetMin('oops');" << "end.";
    List.PerformScriptMethods(false, 11, 1, fs);
    // A name in quotes is an ordinary string to the compiler, so 'oops' compiles and is found only
    // when GetMin runs.
    ASSERT_TRUE(fs.Compile());
    // The engine is made known to the list before Execute, so that a wrong name is reported at a
    // position in it. It is a local object, so the pointer is reset to nullptr before it goes out
    // of scope.
    List.SetScriptUnderCheck(&fs);
    EXPECT_THROW(fs.Execute(), EScriptError);
    List.SetScriptUnderCheck(nullptr);
    EXPECT_EQ(fs.ErrorMsg(), QStringLiteral("Неверное имя параметра. Используйте имя параметра из списка показатей питательности, вызываемый нажатием Ctrl+Space."));
    // Line 4, the quote before the name after "min(".
    EXPECT_EQ(fs.ErrorPos(), QStringLiteral("4:31"));
}

TEST_F(RacionScripts, ABrokenOrRunawayScriptRaisesAndSetsNothing)
{
    struct TCase {
        const char* Text;
        // Zero means that the line is not compared. It is used for the endless loop, where just a
        // column above 0 is required.
        int Line;
    };
    const TCase cases[] = {{"SetMin('__7', 1);\nSetMin('__7' 2);", 2}, {"SetMin('__7', 1);\nwhile True do tmp1 := 1;", 0}};
    int book = 10;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        // A new book number gives the second case a key of its own, so it cannot meet the script
        // that was loaded for the first.
        ++book;
        Ctx.Scripts[{book, 11}] = QString::fromLatin1(c.Text);
        TRacionScript* script = List.GetScript(true, book, 11);
        // A script object exists even for a text that does not compile; the error comes with the
        // calculation.
        ASSERT_NE(script, nullptr);
        // The limit is set on the script's own engine before the run. It belongs to that engine,
        // so the other scripts of the list keep theirs.
        script->Engine().SetStepLimit(10000);
        try {
            TRacionQltCalc::PerformCalculation(List, book, 11, &Racion, true);
            // ADD_FAILURE records the failure and goes on, so the remaining case still runs; FAIL
            // would leave the test here.
            ADD_FAILURE() << "no error";
        } catch (const ERacionScriptError& e) {
            if (c.Line) {
                EXPECT_EQ(e.Line(), c.Line) << e.Message().toStdString();
            }
            EXPECT_GT(e.Column(), 0);
        }
        EXPECT_DOUBLE_EQ(Racion.Constraints[7].Min, 0);
        // A failed run does not reach the step that empties this list, so it is cleared by hand
        // before the next case.
        List.ChangedQltIDs().clear();
    }
}

// ---------------------------------------------------------------------------
// Computed parameters

class TParamObject : public IParamValueSource {
public:
    explicit TParamObject(TRcpParamScriptList& list) : List(list) {}
    // Ids from 30 up are computed, which makes the evaluation recursive: CalcScriptValue runs a
    // script, its Get comes here, and this calls CalcScriptValue again for the nested id. Below 30
    // only parameter 1 has a value; the others, negative ids included, give 0.
    double GetParamValue(int paramID) override
    {
        if (paramID >= 30)
            return List.CalcScriptValue(*this, paramID);
        return paramID == 1 ? 650 : 0;
    }
    TRcpParamScriptList& List;
};

TEST(RcpParamScripts, NestedParametersAreEvaluatedAndACycleIsRefused)
{
    TRcpParamsDct params;
    params.Add(std::make_unique<TRcpParam>(1, QStringLiteral("Живая масса"), 1, rptSimpleParam, rpdtDouble));
    auto add = [&](int id, const char* script) {
        // The script is set through the result of Add, after the dictionary has taken over the
        // unique_ptr.
        params.Add(std::make_unique<TRcpParam>(id, QStringLiteral("P%1").arg(id), id, rptScriptParam, rpdtDouble))
            ->SetScript(QString::fromLatin1(script));
    };
    add(30, "__30 := Get('__1') / 10;");
    add(31, "__31 := Get('__30') + 1;");
    // Parameters 32 and 33 read each other. Without a guard the two would call each other until
    // the stack overflows.
    add(32, "__32 := Get('__33');");
    add(33, "__33 := Get('__32');");
    add(34, "__34 := Get('__999');");
    add(35, "__35 := ;");
    TRcpParamScriptList list(params);
    TParamObject object(list);
    EXPECT_DOUBLE_EQ(list.CalcScriptValue(object, 30), 65);
    // The nested run gives 650 / 10 = 65 and the outer one adds 1.
    EXPECT_DOUBLE_EQ(list.CalcScriptValue(object, 31), 66) << "the outer evaluation reads its object after the nested one";
    EXPECT_DOUBLE_EQ(list.CalcScriptValue(object, 34), 0) << "an unknown parameter is Null, which gives 0";
    EXPECT_DOUBLE_EQ(list.CalcScriptValue(object, 35), 0) << "a script that does not compile gives 0";
    EXPECT_DOUBLE_EQ(list.CalcScriptValue(object, 1), 0) << "a parameter without script gives 0";
    try {
        list.CalcScriptValue(object, 32);
        ADD_FAILURE() << "a cycle ran";
    } catch (const ERcpParamScriptCycle& e) {
        // The message has to name the parameter by its display name, so that a user can find the
        // script that closes the circle.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("P32"))) << e.Message().toStdString();
    }
    // The depth is back at 0 although the evaluation left through an exception; a leftover count
    // would distort the next guard.
    EXPECT_EQ(list.Depth(), 0);
    EXPECT_EQ(TRcpParamScriptParser::IDToScriptName(-7), QStringLiteral("__m7"));
}

TEST(RcpParamScripts, AGetOfATextThatIsNoScriptNameRaisesTheConversionError)
{
    TRcpParamsDct params;
    params.Add(std::make_unique<TRcpParam>(1, QStringLiteral("Живая масса"), 1, rptSimpleParam, rpdtDouble));
    // The value is 650 * 2 = 1300. Parameter -7 is evaluated directly because TParamObject treats
    // ids below 30 as plain values.
    params.Add(std::make_unique<TRcpParam>(-7, QStringLiteral("Своя"), 2, rptScriptParam, rpdtDouble))->SetScript(QStringLiteral("__m7 := Get('__1') * 2;"));
    params.Add(std::make_unique<TRcpParam>(30, QStringLiteral("P30"), 3, rptScriptParam, rpdtDouble))->SetScript(QStringLiteral("__30 := Get('Живая масса');"));
    // Three underscores name a ration parameter in the ration scripts above. Here the prefix has
    // two, so the rest is _1, which is no integer.
    params.Add(std::make_unique<TRcpParam>(31, QStringLiteral("P31"), 4, rptScriptParam, rpdtDouble))->SetScript(QStringLiteral("__31 := Get('___1');"));
    TRcpParamScriptList list(params);
    TParamObject object(list);
    EXPECT_DOUBLE_EQ(list.CalcScriptValue(object, -7), 1300) << "a negative id is declared and read as __m7";
    for (const int id : {30, 31}) {
        SCOPED_TRACE(id);
        try {
            list.CalcScriptValue(object, id);
            ADD_FAILURE() << "a name that is no script name was read";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().endsWith(QStringLiteral("is not a valid integer value"))) << e.Message().toStdString();
        }
        // Both failures pass through the same list, so a depth left by the first would be carried
        // into the second.
        EXPECT_EQ(list.Depth(), 0) << "the evaluation is over";
    }

    struct TNameCase {
        const char* Name;
        int ID;
    };
    // Zero is a valid id, so a conversion error cannot be told by a result of 0 and is raised as
    // an exception.
    for (const TNameCase& c : {TNameCase{"__12", 12}, TNameCase{"__m12", -12}, TNameCase{"__0", 0}})
        EXPECT_EQ(TRcpParamScriptParser::ScriptNameToID(QString::fromLatin1(c.Name)), c.ID) << c.Name;
    // Digits without the prefix, a prefix without digits and a display name are refused alike.
    // fromUtf8 is needed for the Cyrillic entry.
    for (const char* name : {"", "__", "__x", "___1", "12", "Живая масса"})
        EXPECT_THROW(TRcpParamScriptParser::ScriptNameToID(QString::fromUtf8(name)), EConvertError) << name;
}

TEST(RcpParamScriptParser, QuotedNamesTurnIntoScriptNamesAndBack)
{
    TRcpParamsDct params;
    // The name ends with a space and contains a comma. It is shown without the space, and the
    // comma must not be taken for the end of an argument.
    params.Add(std::make_unique<TRcpParam>(1, QStringLiteral("Живая масса, кг "), 1, rptSimpleParam, rpdtDouble));
    params.Add(std::make_unique<TRcpParam>(-12, QStringLiteral("Суточный удой"), 2, rptSimpleParam, rpdtDouble));
    params.Add(std::make_unique<TRcpParam>(30, QStringLiteral("Обменная энергия"), 3, rptScriptParam, rpdtDouble));
    TRcpParamScriptParser parser(params);
    struct TCase {
        const char* Stored;
        const char* Shown;
    };
    // The name on the left of an assignment converts without quotes. Spaces inside the brackets
    // are kept, a quoted name converts outside Get too, and the unknown id 99 stays as it is in
    // both directions.
    const TCase cases[] = {
        {"__30 := Get('__1') / 10;", "Обменная энергия := Get('Живая масса, кг') / 10;"},
        {"__30 := Get('__m12')*Get( '__1' );", "Обменная энергия := Get('Суточный удой')*Get( 'Живая масса, кг' );"},
        {"tmp1 := '__m12'", "tmp1 := 'Суточный удой'"},
        {"__30 := Get('__99');", "Обменная энергия := Get('__99');"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Stored);
        QString text = QString::fromUtf8(c.Stored);
        ASSERT_TRUE(parser.Parser(TScriptDisplayMode::sdmName, text));
        EXPECT_EQ(text, QString::fromUtf8(c.Shown));
        EXPECT_EQ(parser.ScriptText(), text);
        EXPECT_EQ(parser.ScriptDisplayMode(), TScriptDisplayMode::sdmName);
        // The way back starts from the text just produced and must restore the stored form
        // character by character, since that is the form the scripts are kept in.
        ASSERT_TRUE(parser.Parser(TScriptDisplayMode::sdmID, text));
        EXPECT_EQ(text, QString::fromUtf8(c.Stored)) << "and back";
    }
    QString other = QStringLiteral("Get('живая масса, кг')");
    parser.Parser(TScriptDisplayMode::sdmID, other);
    EXPECT_EQ(other, QStringLiteral("Get('живая масса, кг')")) << "names match in their own letter case only";

    QString text = QStringLiteral("__30 := Get('__1');");
    // A return of false means that nothing was converted; the text passed by reference is left
    // alone.
    EXPECT_FALSE(parser.Parser(TScriptDisplayMode::sdmNone, text));
    EXPECT_EQ(text, QStringLiteral("__30 := Get('__1');"));
    QString empty;
    EXPECT_FALSE(parser.Parser(TScriptDisplayMode::sdmID, empty));
    EXPECT_TRUE(parser.ScriptText().isEmpty());
}

TEST(RcpParamScriptParser, ParametersAddedRenamedAndDeletedBeforeTheyAreStoredConvert)
{
    TRcpParamsDct params;
    params.Add(std::make_unique<TRcpParam>(1, QStringLiteral("Живая масса"), 1, rptSimpleParam, rpdtDouble));
    TRcpParamScriptParser parser(params);
    // ParamExists ignores letter case and outer spaces, which is looser than the conversion, where
    // the case has to match.
    EXPECT_TRUE(parser.ParamExists(QStringLiteral("живая масса ")));
    EXPECT_FALSE(parser.ParamExists(QStringLiteral("Удой")));

    // The leading space is dropped on adding, so the lookup and the conversion below find the name
    // without it.
    parser.AddParam(-3, QStringLiteral(" Удой, кг"));
    EXPECT_TRUE(parser.ParamExists(QStringLiteral("Удой, кг")));
    QString text = QStringLiteral("Get('Удой, кг') + Get('Живая масса')");
    parser.Parser(TScriptDisplayMode::sdmID, text);
    EXPECT_EQ(text, QStringLiteral("Get('__m3') + Get('__1')"));

    // The parameter is found by its old name and keeps its id -3, so the stored __m3 now shows the
    // new name.
    parser.ChangeParam(QStringLiteral("Удой, кг"), QStringLiteral("Суточный удой"));
    EXPECT_FALSE(parser.ParamExists(QStringLiteral("Удой, кг")));
    parser.Parser(TScriptDisplayMode::sdmName, text);
    EXPECT_EQ(text, QStringLiteral("Get('Суточный удой') + Get('Живая масса')"));

    parser.DelParam(-3);
    parser.DelParam(77); // not listed: nothing
    EXPECT_FALSE(parser.ParamExists(QStringLiteral("Суточный удой")));
    // The id of a deleted parameter is no longer known and stays in the text as a script name,
    // while __1 still converts.
    text = QStringLiteral("Get('__m3') + Get('__1')");
    parser.Parser(TScriptDisplayMode::sdmName, text);
    EXPECT_EQ(text, QStringLiteral("Get('__m3') + Get('Живая масса')"));
    // Names and ids are two parallel lists, so adding, renaming and deleting must keep them
    // equally long.
    EXPECT_EQ(parser.ParamNameList().size(), parser.ParamIDList().size());

    params.Add(std::make_unique<TRcpParam>(2, QStringLiteral("Жир молока"), 2, rptSimpleParam, rpdtDouble));
    parser.Refresh();
    EXPECT_TRUE(parser.ParamExists(QStringLiteral("Жир молока")));
    // After the refresh the parser lists the dictionary's parameters 1 and 2; the deleted -3 does
    // not come back.
    EXPECT_EQ(parser.ParamNameList().size(), 2u);
}

} // namespace
