/*
 * Connects ration scripts to their host: it declares the names a script can use, supplies starting
 * values, answers its function calls and carries the results back to the ration.
 * PerformCalculation finds the script, sets the run state with InitBeforeExec and executes it; the
 * engine's calls arrive in CallMethod. Limits set by a script collect in table variables inside
 * its engine, one table per nutrient, and reach the ration when ApplyScriptResults reads them.
 * During a check there is no current script, so the same functions test parameter names and report
 * errors instead of changing values.
 */
#include "formulas/rations/RacionScript.h"

#include "formulas/rations/RcpParamsDct.h"
#include "formulas/scripts/ScriptMath.h"
#include "platform/base/ScopeGuard.h"
#include "platform/script/VarArray.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// These are the signatures scripts see. CallMethod needs a branch with the same name in upper
// case; a declaration without one would return an empty value.
constexpr const char* kFunctionDeclarations[] = {
    "procedure Inherit",
    "procedure Inherited",
    "procedure CallGS(ABookName, AGSName: string)",
    "procedure CallLS(AGSName: string)",
    "function InitQltVar(AQltID: string): Variant",
    "function InitRacionParamVar(AParamID: string): Variant",
    "function InitUserVar(AVarName: string): Variant",
    "function InitMilkVar(AVarName: string): Variant",
    "function Pow(Base, Exponent: double): double",
    "function SafeDivide(Quotent, Divisor: double): double",
    "function Log10(X: double): double",
    "function GetValue(AQltID: string): Variant",
    "function GetMin(AQltID: string): Variant",
    "function GetMax(AQltID: string): Variant",
    "function GetBalanced(AQltID: string): Variant",
    "procedure SetMin(AQltID: string; Value: Variant)",
    "procedure SetMax(AQltID: string; Value: Variant)",
    "procedure SetMinMax(AQltID: string; Value1, Value2: Variant)",
    "procedure SetMinMaxAndBalanced(AQltID: string; Value1, Value2: Variant)",
    "procedure SetBalanced(AQltID: string; Value: Variant)",
    "function GetRelMin(AQltID1, AQltID2: string): Variant",
    "function GetRelMax(AQltID1, AQltID2: string): Variant",
    "function GetRelBalanced(AQltID1, AQltID2: string): Variant",
    "procedure SetRelMin(AQltID1, AQltID2: string; Value: Variant)",
    "procedure SetRelMax(AQltID1, AQltID2: string; Value: Variant)",
    "procedure SetRelMinMax(AQltID1, AQltID2: string; Value1, Value2: Variant)",
    "procedure SetRelMinMaxAndBalanced(AQltID1, AQltID2: string; Value1, Value2: Variant)",
    "procedure SetRelBalanced(AQltID1, AQltID2: string; Value: Variant)",
    "function GetParam(AParamID: string): Variant",
    "procedure SetParam(AParamID: string; Value: Variant)",
    "procedure SetRawInputNorm(ARawInputNormID: integer)",
};

// Nutrients the milk variables and GetValue read, and the unit nXP and DVE
// are converted into for the scripts.
constexpr int kNEL = 102, kNXP = 113, kVEM = 176, kDVE = 177;
constexpr int kScriptProteinMeasure = 15;
// Both ids lie below the root of the global scripts, so the milk calculations are global scripts,
// one in system 1 and one in system 3.
constexpr int kMilkItemOfSystem1 = -10001, kMilkItemOfSystem3 = -10002;

bool IsEmptyValue(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

double ToDoubleOrZero(const QVariant& v)
{
    if (IsEmptyValue(v))
        return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Text that is not a number counts as 0, like an empty value.
    return ok ? d : 0;
}

// The underscores of each kind's prefix, by TRacionScriptTagID.
constexpr std::array kPrefixLengths{0, 1, 3, 4};

// A global script's name converts only as an argument of a global-script call.
constexpr TScriptFamily::TArgumentRule kArgumentRules[] = {{int(TRacionScriptTagID::idGSID), GlobalScriptCalls}};
// The 19 function names the display conversion never touches.
constexpr const char* kUnconvertedFunctions[] = {
    "GetMin", "GetMax", "GetBalanced", "SetMin", "SetMax", "SetMinMax", "SetMinMaxAndBalanced", "SetBalanced", "GetRelMin", "GetRelMax",
    "GetRelBalanced", "SetRelMin", "SetRelMax", "SetRelMinMax", "SetRelMinMaxAndBalanced", "SetRelBalanced", "CallLS", "GetValue",
    "SetRawInputNorm"};

} // namespace

const TScriptFamily RacionScriptFamily{.PrefixLengths = kPrefixLengths,
                                       .GlobalScriptKind = int(TRacionScriptTagID::idGSID),
                                       .Functions = kFunctionDeclarations,
                                       .EmptyTextSetsNothing = true,
                                       .ArgumentRules = kArgumentRules,
                                       .UnconvertedWords = kUnconvertedFunctions};

// ---------------------------------------------------------------------------

ERacionScriptError::ERacionScriptError(const QString& engineMessage, int line, int column)
    : EUserScriptError(QStringLiteral("Ошибка в скрипте рациона (строка %1, столбец %2): %3"), QStringLiteral("Ошибка в скрипте рациона: %1"),
                       engineMessage, line, column)
{}

TRacionScript* TRacionScript::GetInheritedScript()
{
    // Inheritance applies to scripts of animal kind groups; other scripts have nothing to inherit.
    if (!IsGroup)
        return nullptr;
    const std::optional<int> parent = List()->Context().ParentBeastOf(ItemID);
    // The climb stops at parent 0 and also at a parent for which ParentBeastOf has no answer.
    if (!parent || *parent == 0 || !List()->Context().ParentBeastOf(*parent))
        return nullptr;
    return List()->GetScript(true, BookID, *parent);
}

// ---------------------------------------------------------------------------
// Names and declarations

TRacionScriptList::TRacionScriptList(IRacionScriptContext& context) : FContext(context) {}

TRacionScriptList::~TRacionScriptList() = default;

void TRacionScriptList::BuildVarList(QStringList& varList, QStringList& varNames)
{
    // The order kept here fixes the row order of the tables that NewQltVar builds later.
    FNutrients = FContext.NutrientIDs();
    for (int qltID : FNutrients) {
        const QString name = ScriptParamToStr(qltID, TRacionScriptTagID::idQlt);
        varNames << name;
        varList << name + QStringLiteral(": array of Variant;");
    }
    for (const TRcpParam* param : FContext.RcpParams().Items()) {
        const QString name = ScriptParamToStr(param->ID(), TRacionScriptTagID::idRacionParam);
        varNames << name;
        varList << name + QStringLiteral(": Variant = 0;");
    }
    // Milk names are kept apart from varNames because BuildVarInitList gives them a different
    // initializer. The list is cleared first so that a rebuild does not double it.
    FMilkVarNames.clear();
    for (const char* milk : {"MilkFromPP", "MilkFromNEL", "Qlt_DVE", "Qlt_nXP", "Qlt_VEM", "Qlt_NEL"}) {
        FMilkVarNames << QString::fromLatin1(milk);
        varList << QString::fromLatin1(milk) + QStringLiteral(": Variant = 0;");
    }
}

void TRacionScriptList::BuildVarInitList(QStringList& lines)
{
    for (const QString& name : GetVarNames()) {
        // BuildVarList puts nutrients and ration parameters in the list of names, so a name that
        // gives no nutrient id is treated as a parameter.
        const bool isQlt = ScriptParamToID(name, TRacionScriptTagID::idQlt, true) != 0;
        lines << InitLine(name, isQlt ? QStringLiteral("InitQltVar") : QStringLiteral("InitRacionParamVar"));
    }
    for (const QString& name : UserVarNames())
        lines << InitLine(name, QStringLiteral("InitUserVar"));
    for (const QString& name : FMilkVarNames)
        lines << InitLine(name, QStringLiteral("InitMilkVar"));
}

void TRacionScriptList::Clear()
{
    TScriptFamilyList::Clear();
    FMilkVarNames.clear();
    // An empty list makes the next InitQltVar call without a calling engine request the names
    // again before it builds a table.
    FNutrients.clear();
    FChangedQltIDs.clear();
}

// ---------------------------------------------------------------------------
// Finding scripts

TRacionScript* TRacionScriptList::LoadScript(bool isGroup, int bookID, int itemID)
{
    int rcqID = 0;
    QString text;
    // Without a stored script the result is null, which callers such as RunMilkScript test for.
    if (!FContext.ReadScript(bookID, itemID, rcqID, text))
        return nullptr;
    return NewScript(isGroup, bookID, itemID, rcqID, text);
}

int TRacionScriptList::GroupOf(int bstID)
{
    // Tests whether there is an answer, not its value, so a kind whose parent is 0 still counts as
    // its own group.
    return FContext.ParentBeastOf(bstID) ? bstID : 0;
}

std::optional<int> TRacionScriptList::ParentOf(int bstID)
{
    return FContext.ParentBeastOf(bstID);
}

// ---------------------------------------------------------------------------
// Milk

double TRacionScriptList::RunMilkScript(IRacionScriptData* racion, const QString& varName)
{
    if (!racion)
        return 0;
    // Calculation method 3 runs item -10002 of system 3; other methods run item -10001 of system
    // 1.
    const bool system3 = racion->RacionCalcMethod() == 3;
    const int bookID = system3 ? 3 : 1;
    const int itemID = system3 ? kMilkItemOfSystem3 : kMilkItemOfSystem1;
    TRacionScript* script = GetScript(false, bookID, itemID);
    if (!script)
        return 0;
    // This can be called while another script is running, so the ration, item and script in effect
    // are saved. The scope guard puts them back even when Execute throws.
    IRacionScriptData* const oldData = Data();
    const int oldItem = NativeItemID();
    TRacionScript* const oldScript = CurrentScript();
    const auto restore = ScopeExit([&] { InitBeforeExec(oldData, oldItem, oldScript); });
    InitBeforeExec(racion, itemID, script);
    script->Execute();
    // The script leaves its result in a variable of its engine, which is read before the guard
    // restores the earlier state.
    return ToDoubleOrZero(script->Engine().Variable(varName));
}

double TRacionScriptList::GetMilkFromPP(IRacionScriptData* racion)
{
    // Runs the whole milk script again; GetMilkFromNEL runs the same script and reads a different
    // variable.
    return RunMilkScript(racion, QStringLiteral("MilkFromPP"));
}

double TRacionScriptList::GetMilkFromNEL(IRacionScriptData* racion)
{
    return RunMilkScript(racion, QStringLiteral("MilkFromNEL"));
}

// ---------------------------------------------------------------------------
// The assignment guard

void TRacionScriptList::SetFSVarValue(const QString& varName, const QVariant&, const QVariant& newValue, bool& accept)
{
    // Assigning InitFinish is let through before the phase is looked at.
    if (varName.compare(QLatin1String("InitFinish"), Qt::CaseInsensitive) == 0)
        return;
    if (GuardPhase() != 1)
        return;
    // Nutrient variables must stay tables, because the Get and Set functions read cells from them.
    // Assigning another table passes, while a plain number or text is refused.
    if (ScriptParamToID(varName, TRacionScriptTagID::idQlt, true) == 0 || newValue.canConvert<TVarArray>())
        return;
    // During a normal run the assignment is just dropped. In a check the program text is searched
    // for the assignment so that the user is shown its line.
    accept = false;
    if (UnderCheck()) {
        TScriptEngine& checked = *ScriptUnderCheck();
        const QStringList lines = checked.ProgramLines();
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines.at(i).contains(varName + QStringLiteral(" :=")) || lines.at(i).contains(varName + QStringLiteral(":="))) {
                checked.SetErrorMsg(QStringLiteral(
                    "Запрещено напрямую присваивать значение показателю питательности. Используйте функции из списка, вызываемый нажатием Ctrl+Alt+Пробел."));
                checked.SetErrorPos(QStringLiteral("%1:5").arg(i + 1));
                throw EScriptError(checked.ErrorMsg());
            }
    }
}

// ---------------------------------------------------------------------------
// Name checks

void TRacionScriptList::ReportCheckError(const QString& message, const QString& searchText, bool caseSensitive, int columnOffset)
{
    // Does not return: it throws EScriptError with a position when the text is found, otherwise a
    // plain Exception. The first matching line is the one reported.
    TScriptEngine& fs = *ScriptUnderCheck();
    fs.SetErrorMsg(message);
    fs.SetErrorPos(QString());
    const QStringList lines = fs.ProgramLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Without case sensitivity just the program line is lowered here, so the caller has to
        // pass the search text in lower case.
        const QString line = caseSensitive ? lines.at(i) : lines.at(i).toLower();
        const qsizetype at = line.indexOf(searchText);
        if (at >= 0) {
            // Columns count from 1: the quote before the name.
            fs.SetErrorPos(QStringLiteral("%1:%2").arg(i + 1).arg(at + 1 + columnOffset));
            throw EScriptError(message);
        }
    }
    throw Exception(message);
}

void TRacionScriptList::CheckQltParam(const QString& name1, TRacionQltCalcParam column, bool isRelation, const QString& name2)
{
    // Names are tested here during a check, when no script is current. In a run the callers go
    // straight on to use the name.
    if (!UnderCheck() || CurrentScript())
        return;
    const bool bad = ScriptParamToID(name1, TRacionScriptTagID::idQlt, true) == 0
                     || (isRelation && ScriptParamToID(name2, TRacionScriptTagID::idQlt, true) == 0);
    if (!bad)
        return;
    // The end of the function name is searched together with the quote and the parameter. For
    // GetMin('abc') the text is min('abc, which also fits SetMin and SetRelMin. The length of the
    // word moves the reported column to the quote: a match at index 10 with min( gives column 10 +
    // 1 + 4 = 15.
    const QString word = column == rqpMin ? QStringLiteral("min(") : column == rqpMax ? QStringLiteral("max(")
                         : column == rqpBalanced                     ? QStringLiteral("balanced(")
                                                                     : QString();
    ReportCheckError(QStringLiteral("Неверное имя параметра. Используйте имя параметра из списка показатей питательности, вызываемый нажатием Ctrl+Space."),
                     (word + QLatin1Char('\'') + name1).toLower(), false, static_cast<int>(word.size()));
}

void TRacionScriptList::CheckRacionParam(const QString& name)
{
    if (!UnderCheck() || CurrentScript())
        return;
    if (ScriptParamToID(name, TRacionScriptTagID::idRacionParam, true) != 0)
        return;
    // The search text starts with the quote itself, so no column offset is needed.
    ReportCheckError(QStringLiteral("Неверное имя параметра. Используйте параметр рациона из списка, вызываемый нажатием Shift+Space."),
                     QLatin1Char('\'') + name, true, 0);
}

// ---------------------------------------------------------------------------
// Nutrient variables

QVariant TRacionScriptList::NewQltVar(int qltID) const
{
    const int n = static_cast<int>(FNutrients.size());
    // The bounds are rows 0 to n - 1 and columns 0 to 3. Row 0 belongs to the nutrient itself and
    // the later rows to its relations with the other nutrients. With nutrients 5, 7, 9 and qltID
    // 7, the rows hold 7, 5, 9. The lower limit of 0 keeps row 0 even when there are no nutrients.
    TVarArray table = TVarArray::Create({0, std::max(n - 1, 0), 0, 3});
    table.Put({0, rqpQltID}, qltID);
    int row = 1;
    // The test row < n matters when qltID is not in the list: there are then n others but room for
    // n - 1.
    for (int other : FNutrients)
        if (other != qltID && row < n)
            table.Put({row++, rqpQltID}, other);
    return QVariant::fromValue(table);
}

QVariant TRacionScriptList::GetQltVal(int qltID, TRacionQltCalcParam column, TRacionScript* script) const
{
    if (!script)
        return QVariant();
    const QVariant var = script->Engine().Variable(ScriptParamToStr(qltID, TRacionScriptTagID::idQlt));
    if (!var.canConvert<TVarArray>())
        return QVariant();
    // Row 0 holds the nutrient's own limits. An unset cell is returned as an invalid variant, so
    // callers can tell it from a stored 0.
    const QVariant cell = var.value<TVarArray>().Get({0, column});
    return IsEmptyValue(cell) ? QVariant() : cell;
}

void TRacionScriptList::SetQltValue(const QString& name, TRacionQltCalcParam column, const QVariant& value)
{
    CheckQltParam(name, column, false, QString());
    // In a check the work ends with the name test, since there is no engine to write to.
    if (!CurrentScript())
        return;
    const int qltID = ScriptParamToID(name, TRacionScriptTagID::idQlt);
    // Remembers each changed nutrient once. ApplyScriptResults writes own limits for the ids in
    // this list, so a change not recorded here would not reach the ration.
    if (std::find(FChangedQltIDs.begin(), FChangedQltIDs.end(), qltID) == FChangedQltIDs.end())
        FChangedQltIDs.push_back(qltID);
    TScriptEngine& fs = CurrentScript()->Engine();
    const QVariant var = fs.Variable(name);
    if (!var.canConvert<TVarArray>())
        throw EVariantError(QStringLiteral("Variant is not an array"));
    TVarArray table = var.value<TVarArray>();
    table.Put({0, column}, value);
    // The changed table is stored back whole; a table is the kind of value that SetFSVarValue
    // accepts for a nutrient variable.
    fs.SetVariable(name, QVariant::fromValue(table));
}

QVariant TRacionScriptList::GetQltRelValue(const QString& name1, const QString& name2, TRacionQltCalcParam column)
{
    CheckQltParam(name1, column, true, name2);
    if (!CurrentScript())
        return QVariant();
    const int other = ScriptParamToID(name2, TRacionScriptTagID::idQlt);
    const QVariant var = CurrentScript()->Engine().Variable(name1);
    if (!var.canConvert<TVarArray>())
        return QVariant();
    const TVarArray table = var.value<TVarArray>();
    // Starts at row 1 because row 0 is the nutrient itself. The row is found by the id in it,
    // since its place depends on which nutrient owns the table.
    for (int row = 1; row <= table.HighBound(1); ++row)
        if (table.Get({row, rqpQltID}).toInt() == other) {
            const QVariant cell = table.Get({row, column});
            return IsEmptyValue(cell) ? QVariant() : cell;
        }
    return QVariant();
}

void TRacionScriptList::SetQltRelValue(const QString& name1, const QString& name2, TRacionQltCalcParam column, const QVariant& value)
{
    CheckQltParam(name1, column, true, name2);
    if (!CurrentScript())
        return;
    const int other = ScriptParamToID(name2, TRacionScriptTagID::idQlt);
    TScriptEngine& fs = CurrentScript()->Engine();
    const QVariant var = fs.Variable(name1);
    if (!var.canConvert<TVarArray>())
        throw EVariantError(QStringLiteral("Variant is not an array"));
    TVarArray table = var.value<TVarArray>();
    // The relation is written to the table of the first nutrient alone, and without a matching row
    // nothing changes. FChangedQltIDs is not touched, because ApplyScriptResults goes through the
    // tables of all listed nutrients for relations.
    for (int row = 1; row <= table.HighBound(1); ++row)
        if (table.Get({row, rqpQltID}).toInt() == other) {
            table.Put({row, column}, value);
            fs.SetVariable(name1, QVariant::fromValue(table));
            return;
        }
}

QVariant TRacionScriptList::InitMilkVar(const QString& name)
{
    // A script called from another one starts with the caller's current value instead of asking
    // the ration.
    if (CallingEngine())
        return CallingEngine()->Variable(name);
    if (!Data())
        return 0;
    std::optional<double> value;
    if (name == QLatin1String("Qlt_DVE"))
        value = Data()->RacionQltValue(kDVE, kScriptProteinMeasure);
    else if (name == QLatin1String("Qlt_nXP"))
        value = Data()->RacionQltValue(kNXP, kScriptProteinMeasure);
    else if (name == QLatin1String("Qlt_VEM"))
        value = Data()->RacionQltValue(kVEM, 0);
    else if (name == QLatin1String("Qlt_NEL"))
        value = Data()->RacionQltValue(kNEL, 0);
    // MilkFromPP and MilkFromNEL match no branch above and start at 0; they are results that the
    // script fills in. A value missing in the ration also gives 0.
    return value.value_or(0);
}

// ---------------------------------------------------------------------------
// Inherit

void TRacionScriptList::CallInherited()
{
    // A check covers the script's own text and does not run the inherited one.
    if (UnderCheck())
        return;
    // When no calling script is recorded, the script of the item held in FItem takes its place.
    TRacionScript* caller = Caller();
    if (!caller)
        caller = GetScript(FItem.IsGroup, FItem.BookID, FItem.ItemID);
    // The second argument is null when there is nothing to inherit, so RunCalled has to accept
    // that.
    if (caller)
        RunCalled(caller, caller->GetInheritedScript());
}

// ---------------------------------------------------------------------------
// The dispatcher

QVariant TRacionScriptList::CallMethod(const QString& upperName, QVariantList& args)
{
    const QString& n = upperName;
    auto is = [&n](const char* name) { return n == QLatin1String(name); };
    // QVariantList::value returns an invalid variant for a missing argument, so that reads as
    // empty text here and as 0 in the numeric branches.
    auto text = [&args](int i) { return args.value(i).toString(); };

    if (is("INITQLTVAR")) {
        // In a called script the variable takes over the caller's table, with the limits set so
        // far.
        if (CallingEngine())
            return CallingEngine()->Variable(text(0));
        // NewQltVar needs the nutrient list to size and fill the table; GetVarNames is called to
        // have it built.
        if (FNutrients.empty())
            GetVarNames();
        return NewQltVar(ScriptParamToID(text(0), TRacionScriptTagID::idQlt));
    }
    if (is("INITRACIONPARAMVAR")) {
        if (CallingEngine())
            return CallingEngine()->Variable(text(0));
        if (!Data())
            return 0;
        const QVariant value = Data()->RacionParamValue(ScriptParamToID(text(0), TRacionScriptTagID::idRacionParam));
        return IsEmptyValue(value) ? QVariant(0) : value;
    }
    if (is("INITUSERVAR")) {
        if (!CallingEngine())
            return 0;
        // The calling script need not declare the same user variable. A failed lookup therefore
        // gives 0 instead of ending the run.
        try {
            return CallingEngine()->Variable(text(0));
        } catch (const Exception&) {
            return 0;
        }
    }
    if (is("INITMILKVAR"))
        return InitMilkVar(text(0));
    if (is("GETVALUE")) {
        if (!Data())
            return 0;
        const int qltID = ScriptParamToID(text(0), TRacionScriptTagID::idQlt, true);
        // These two nutrients are requested in the measure fixed for scripts, and the others with
        // measure 0, the same as InitMilkVar does.
        const bool converted = qltID == kNXP || qltID == kDVE;
        const std::optional<double> value = Data()->RacionQltValue(qltID, converted ? kScriptProteinMeasure : 0);
        return value ? QVariant(*value) : QVariant(0);
    }
    if (is("GETMIN") || is("GETMAX") || is("GETBALANCED")) {
        const TRacionQltCalcParam column = is("GETMIN") ? rqpMin : is("GETMAX") ? rqpMax : rqpBalanced;
        CheckQltParam(text(0), column, false, QString());
        if (!CurrentScript())
            return QVariant();
        // Reads the script's live table, not the ration, so a limit set earlier in the same run is
        // what comes back. Before one is set the result is empty.
        const QVariant var = CurrentScript()->Engine().Variable(text(0));
        if (!var.canConvert<TVarArray>())
            return QVariant();
        const QVariant cell = var.value<TVarArray>().Get({0, column});
        return IsEmptyValue(cell) ? QVariant() : cell;
    }
    if (is("SETMIN")) {
        SetQltValue(text(0), rqpMin, args.value(1));
        return QVariant();
    }
    if (is("SETMAX")) {
        SetQltValue(text(0), rqpMax, args.value(1));
        return QVariant();
    }
    if (is("SETMINMAX") || is("SETMINMAXANDBALANCED")) {
        // Works as two separate writes, and the balanced form adds a third with true. The nutrient
        // is still recorded once as changed.
        SetQltValue(text(0), rqpMin, args.value(1));
        SetQltValue(text(0), rqpMax, args.value(2));
        if (is("SETMINMAXANDBALANCED"))
            SetQltValue(text(0), rqpBalanced, true);
        return QVariant();
    }
    if (is("SETBALANCED")) {
        SetQltValue(text(0), rqpBalanced, args.value(1));
        return QVariant();
    }
    if (is("GETRELMIN"))
        return GetQltRelValue(text(0), text(1), rqpMin);
    if (is("GETRELMAX"))
        return GetQltRelValue(text(0), text(1), rqpMax);
    if (is("GETRELBALANCED"))
        return GetQltRelValue(text(0), text(1), rqpBalanced);
    if (is("SETRELMIN")) {
        SetQltRelValue(text(0), text(1), rqpMin, args.value(2));
        return QVariant();
    }
    if (is("SETRELMAX")) {
        SetQltRelValue(text(0), text(1), rqpMax, args.value(2));
        return QVariant();
    }
    if (is("SETRELMINMAX") || is("SETRELMINMAXANDBALANCED")) {
        SetQltRelValue(text(0), text(1), rqpMin, args.value(2));
        SetQltRelValue(text(0), text(1), rqpMax, args.value(3));
        if (is("SETRELMINMAXANDBALANCED"))
            SetQltRelValue(text(0), text(1), rqpBalanced, true);
        return QVariant();
    }
    if (is("SETRELBALANCED")) {
        SetQltRelValue(text(0), text(1), rqpBalanced, args.value(2));
        return QVariant();
    }
    if (is("GETPARAM")) {
        CheckRacionParam(text(0));
        if (!CurrentScript())
            return 0;
        // Reads the script variable, so a value given by an earlier SetParam is returned and not
        // the one in the ration.
        const QVariant value = CurrentScript()->Engine().Variable(text(0));
        return IsEmptyValue(value) ? QVariant(0) : value;
    }
    if (is("SETPARAM")) {
        CheckRacionParam(text(0));
        // Changes the variable in the running script; the ration's own parameter is not written
        // here.
        if (CurrentScript() && ScriptParamToID(text(0), TRacionScriptTagID::idRacionParam) != 0)
            CurrentScript()->Engine().SetVariable(text(0), args.value(1));
        return QVariant();
    }
    // The script name is the first argument of CallLS but the second of CallGS, after the book
    // name.
    if (is("CALLLS") || is("CALLGS")) {
        // A global script also gives back the user and milk variables both declare.
        CallGlobalScript(text(is("CALLLS") ? 0 : 1), UserVarNames() + FMilkVarNames);
        return QVariant();
    }
    if (is("SETRAWINPUTNORM")) {
        // Acts on the ration at once, not through ApplyScriptResults, so it is skipped during a
        // check.
        if (!UnderCheck() && Data())
            Data()->SetRacionRawInputNormID(args.value(0).toInt());
        return QVariant();
    }
    if (is("INHERIT") || is("INHERITED")) {
        CallInherited();
        return QVariant();
    }
    if (is("SAFEDIVIDE")) {
        const double divisor = args.value(1).toDouble();
        // SafeDivide(6, 3) gives 2, and a divisor of exactly 0 gives 0 instead of an infinite or
        // undefined result.
        return divisor == 0 ? 0.0 : args.value(0).toDouble() / divisor;
    }
    if (is("POW"))
        return ScriptMath::Power(args.value(0).toDouble(), args.value(1).toDouble());
    if (is("LOG10"))
        return std::log10(args.value(0).toDouble());
    return QVariant();
}

// ---------------------------------------------------------------------------
// TRacionQltCalc

bool TRacionQltCalc::PerformCalculation(TRacionScriptList& list, int bookID, int itemID, IRacionScriptData* data, bool updateData)
{
    TRacionScript* script = list.GetScript(true, bookID, itemID);
    if (!script)
        return false;
    // Must come before Execute, because CallMethod works with the ration, item and script set
    // here.
    list.InitBeforeExec(data, itemID, script);
    script->Execute();
    // False is also returned when the script ran but updateData is off. The results then stay in
    // the engine and can be applied later with UpdateRacionData.
    return updateData && data ? ApplyScriptResults(list, data, script) : false;
}

bool TRacionQltCalc::UpdateRacionData(TRacionScriptList& list, IRacionScriptData* data, int bookID, int itemID)
{
    // Applies results without executing, so it expects an earlier run whose values are still in
    // the script's engine and whose changed ids are still in the list.
    TRacionScript* script = list.GetScript(true, bookID, itemID);
    return script && data && ApplyScriptResults(list, data, script);
}

bool TRacionQltCalc::ApplyScriptResults(TRacionScriptList& list, IRacionScriptData* data, TRacionScript* script)
{
    if (!data || !script)
        return false;
    // Nutrients the script did not touch keep the limits they have in the ration. Unset cells
    // become false or 0: SetMin with 5 and nothing else writes not balanced, minimum 5, maximum 0.
    for (int qltID : list.ChangedQltIDs()) {
        const QVariant balanced = list.GetQltVal(qltID, rqpBalanced, script);
        data->SetRacionQltLimits(qltID, IsEmptyValue(balanced) ? false : balanced.toBool(),
                                 ToDoubleOrZero(list.GetQltVal(qltID, rqpMin, script)),
                                 ToDoubleOrZero(list.GetQltVal(qltID, rqpMax, script)));
    }
    // Emptied so that these ids are not applied again after the next run. A second call without a
    // new run would write no own limits.
    list.ChangedQltIDs().clear();
    // Called before the loop so that it does not act on the relations the script sets below.
    data->UnbalanceRacionRelations();
    // Relation changes are not recorded in the changed ids, so the table of each listed nutrient
    // is examined.
    for (int qltID : list.Context().NutrientIDs()) {
        const QVariant var = script->Engine().Variable(TRacionScriptList::ScriptParamToStr(qltID, TRacionScriptTagID::idQlt));
        if (!var.canConvert<TVarArray>())
            continue;
        const TVarArray table = var.value<TVarArray>();
        for (int row = 1; row <= table.HighBound(1); ++row) {
            const QVariant other = table.Get({row, rqpQltID});
            const QVariant balanced = table.Get({row, rqpBalanced});
            const QVariant qltMin = table.Get({row, rqpMin});
            const QVariant qltMax = table.Get({row, rqpMax});
            // A new table has ids but no limits in its relation rows, and such rows are skipped.
            // One filled cell is enough to write the relation: a minimum of 2 alone is passed on
            // as not balanced, 2 and 0.
            if (IsEmptyValue(other) || (IsEmptyValue(balanced) && IsEmptyValue(qltMin) && IsEmptyValue(qltMax)))
                continue;
            data->SetRacionRelLimits(qltID, other.toInt(), IsEmptyValue(balanced) ? false : balanced.toBool(),
                                     ToDoubleOrZero(qltMin), ToDoubleOrZero(qltMax));
        }
    }
    return true;
}
