#include "formulas/rations/RacionScript.h"

#include "core/QueryHelpers.h"
#include "formulas/rations/RcpParamsDct.h"
#include "formulas/scripts/ScriptMath.h"
#include "formulas/scripts/ScriptNames.h"
#include "platform/base/ScopeGuard.h"
#include "platform/firebird/FbQuery.h"
#include "platform/script/VarArray.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const kFunctionDeclarations[] = {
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
    return ok ? d : 0;
}

ERacionScriptError ScriptError(const TAbstScript& script, const QString& message)
{
    const auto [line, column] = script.UserErrorPosition();
    return ERacionScriptError(message, line, column);
}

} // namespace

// ---------------------------------------------------------------------------

ERacionScriptError::ERacionScriptError(const QString& engineMessage, int line, int column)
    : EScriptError(line > 0 ? QStringLiteral("Ошибка в скрипте рациона (строка %1, столбец %2): %3").arg(line).arg(column).arg(engineMessage)
                            : QStringLiteral("Ошибка в скрипте рациона: %1").arg(engineMessage)),
      FEngineMessage(engineMessage), FLine(line), FColumn(column)
{}

TRacionScript::TRacionScript(TAbstScriptListBase* owner) : TAbstScript(owner) {}

TRacionScriptList* TRacionScript::List() const
{
    return static_cast<TRacionScriptList*>(Owner());
}

void TRacionScript::MakeCurrent()
{
    List()->SetCurrentScript(this);
}

TRacionScript* TRacionScript::GetInheritedScript()
{
    if (!IsGroup)
        return nullptr;
    const std::optional<int> parent = List()->Context().ParentBeastOf(ItemID);
    if (!parent || *parent == 0 || !List()->Context().ParentBeastOf(*parent))
        return nullptr;
    return List()->GetScript(true, BookID, *parent);
}

void TRacionScript::Execute()
{
    TScriptEngine& fs = Engine();
    if (!fs.IsCompiled()) {
        if (ScriptText().trimmed().isEmpty())
            return; // an empty script sets nothing
        throw ScriptError(*this, fs.ErrorMsg());
    }
    try {
        fs.Execute();
    } catch (const ERacionScriptError&) {
        throw;
    } catch (const EScriptError& e) {
        // A fault a check reported keeps the position it put into the engine.
        if (List()->CurrentScript() == nullptr && fs.ErrorMsg() == e.Message())
            throw;
        throw ScriptError(*this, fs.ErrorMsg().isEmpty() ? e.Message() : fs.ErrorMsg());
    } catch (const Exception& e) {
        throw ScriptError(*this, fs.ErrorMsg().isEmpty() ? e.Message() : fs.ErrorMsg());
    }
}

// ---------------------------------------------------------------------------
// Names and declarations

TRacionScriptList::TRacionScriptList(IRacionScriptContext& context) : FContext(context) {}

TRacionScriptList::~TRacionScriptList() = default;

QString TRacionScriptList::GetPrefixID(TRacionScriptTagID kind)
{
    switch (kind) {
    case TRacionScriptTagID::idQlt:
        return QString();
    case TRacionScriptTagID::idRacionParam:
        return QStringLiteral("_");
    case TRacionScriptTagID::idBookID:
        return QStringLiteral("___");
    case TRacionScriptTagID::idGSID:
        return QStringLiteral("____");
    }
    return QString();
}

QString TRacionScriptList::ScriptParamToStr(int id, TRacionScriptTagID kind)
{
    return ScriptNames::Encode(GetPrefixID(kind), id);
}

int TRacionScriptList::ScriptParamToID(const QString& name, TRacionScriptTagID kind, bool safely)
{
    return ScriptNames::Decode(name, GetPrefixID(kind), safely);
}

const QStringList& TRacionScriptList::RacionScriptFuncNames()
{
    static const QStringList names{
        QStringLiteral("GetMin"),          QStringLiteral("GetMax"),    QStringLiteral("GetBalanced"),
        QStringLiteral("SetMin"),          QStringLiteral("SetMax"),    QStringLiteral("SetMinMax"),
        QStringLiteral("SetMinMaxAndBalanced"), QStringLiteral("SetBalanced"), QStringLiteral("GetRelMin"),
        QStringLiteral("GetRelMax"),       QStringLiteral("GetRelBalanced"), QStringLiteral("SetRelMin"),
        QStringLiteral("SetRelMax"),       QStringLiteral("SetRelMinMax"), QStringLiteral("SetRelMinMaxAndBalanced"),
        QStringLiteral("SetRelBalanced"),  QStringLiteral("CallLS"),    QStringLiteral("GetValue"),
        QStringLiteral("SetRawInputNorm")};
    return names;
}

void TRacionScriptList::BuildVarList(QStringList& varList, QStringList& varNames)
{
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
    FMilkVarNames.clear();
    for (const char* milk : {"MilkFromPP", "MilkFromNEL", "Qlt_DVE", "Qlt_nXP", "Qlt_VEM", "Qlt_NEL"}) {
        FMilkVarNames << QString::fromLatin1(milk);
        varList << QString::fromLatin1(milk) + QStringLiteral(": Variant = 0;");
    }
}

const QStringList& TRacionScriptList::GetVarInitList()
{
    if (FVarInitList.isEmpty()) {
        GetVarNames();
        FVarInitList << QString() << QStringLiteral("InitFinish := 0;");
        for (const QString& name : GetVarNames()) {
            const bool isQlt = ScriptParamToID(name, TRacionScriptTagID::idQlt, true) != 0;
            FVarInitList << name + (isQlt ? QStringLiteral(":= InitQltVar('") : QStringLiteral(":= InitRacionParamVar('")) + name
                                + QStringLiteral("');");
        }
        for (const QString& name : UserVarNames())
            FVarInitList << name + QStringLiteral(":= InitUserVar('") + name + QStringLiteral("');");
        for (const QString& name : FMilkVarNames)
            FVarInitList << name + QStringLiteral(":= InitMilkVar('") + name + QStringLiteral("');");
        FVarInitList << QStringLiteral("InitFinish := 1;");
    }
    return FVarInitList;
}

void TRacionScriptList::Clear()
{
    TAbstScriptList<TRacionScript>::Clear();
    FMilkVarNames.clear();
    FNutrients.clear();
    FCurrentScript = nullptr;
    FCallerEngine = nullptr;
    FData = nullptr;
    FChangedQltIDs.clear();
}

void TRacionScriptList::ClearGlobalScript()
{
    FCurrentScript = nullptr;
    FCallerEngine = nullptr;
}

// ---------------------------------------------------------------------------
// Finding scripts

TRacionScript* TRacionScriptList::LoadScript(bool isGroup, int bookID, int itemID)
{
    int rcqID = 0;
    QString text;
    if (!FContext.ReadScript(bookID, itemID, rcqID, text))
        return nullptr;
    return NewScript(isGroup, bookID, itemID, rcqID, text);
}

TRacionScript* TRacionScriptList::GetScript(bool isGroup, int bookID, int itemID)
{
    if (TRacionScript* cached = FindScript(bookID, itemID, isGroup))
        return cached;
    if (!isGroup) {
        if (TRacionScript* own = LoadScript(false, bookID, itemID))
            return own;
        if (!FContext.ParentBeastOf(itemID))
            return nullptr;
    }
    for (int kind = itemID; kind != 0;) {
        const std::optional<int> parent = FContext.ParentBeastOf(kind);
        if (!parent)
            return nullptr;
        if (TRacionScript* cached = FindScript(bookID, kind, true))
            return cached;
        if (TRacionScript* loaded = LoadScript(true, bookID, kind))
            return loaded;
        kind = *parent;
    }
    return nullptr;
}

void TRacionScriptList::InitBeforeExec(IRacionScriptData* data, int itemID, TRacionScript* script)
{
    FData = data;
    SetNativeItemID(itemID);
    FCurrentScript = script;
}

void TRacionScriptList::SetNativeItemID(int itemID)
{
    TAbstScriptListBase::SetNativeItemID(itemID);
    FLastPerformItemID = itemID;
}

void TRacionScriptList::PerformScriptMethods(bool isGroup, int itemID, int bookID, TScriptEngine& engine)
{
    FLastPerformIsGroup = isGroup;
    FLastPerformItemID = itemID;
    FLastPerformBookID = bookID;
    for (const char* declaration : kFunctionDeclarations)
        engine.AddMethod(QString::fromLatin1(declaration),
                         [this](const QString& upperName, QVariantList& args) { return CallMethod(upperName, args); });
}

// ---------------------------------------------------------------------------
// Milk

double TRacionScriptList::RunMilkScript(IRacionScriptData* racion, const QString& varName)
{
    if (!racion)
        return 0;
    const bool system3 = racion->RacionCalcMethod() == 3;
    const int bookID = system3 ? 3 : 1;
    const int itemID = system3 ? kMilkItemOfSystem3 : kMilkItemOfSystem1;
    TRacionScript* script = GetScript(false, bookID, itemID);
    if (!script)
        return 0;
    IRacionScriptData* const oldData = FData;
    const int oldItem = NativeItemID();
    TRacionScript* const oldScript = FCurrentScript;
    const auto restore = ScopeExit([&] { InitBeforeExec(oldData, oldItem, oldScript); });
    InitBeforeExec(racion, itemID, script);
    script->Execute();
    return ToDoubleOrZero(script->Engine().Variable(varName));
}

double TRacionScriptList::GetMilkFromPP(IRacionScriptData* racion)
{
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
    if (varName.compare(QLatin1String("InitFinish"), Qt::CaseInsensitive) == 0)
        return;
    int phase = 0;
    if (UnderCheck())
        phase = 1;
    else if (FCurrentScript)
        phase = static_cast<int>(ToDoubleOrZero(FCurrentScript->Engine().Variable(QStringLiteral("InitFinish"))));
    if (phase != 1)
        return;
    if (ScriptParamToID(varName, TRacionScriptTagID::idQlt, true) == 0 || newValue.canConvert<TVarArray>())
        return;
    accept = false;
    if (UnderCheck()) {
        const QStringList lines = FScriptUnderCheck->ProgramLines();
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines.at(i).contains(varName + QStringLiteral(" :=")) || lines.at(i).contains(varName + QStringLiteral(":="))) {
                FScriptUnderCheck->SetErrorMsg(QStringLiteral(
                    "Запрещено напрямую присваивать значение показателю питательности. Используйте функции из списка, вызываемый нажатием Ctrl+Alt+Пробел."));
                FScriptUnderCheck->SetErrorPos(QStringLiteral("%1:5").arg(i + 1));
                throw EScriptError(FScriptUnderCheck->ErrorMsg());
            }
    }
}

// ---------------------------------------------------------------------------
// Name checks

void TRacionScriptList::ReportCheckError(const QString& message, const QString& searchText, bool caseSensitive, int columnOffset)
{
    TScriptEngine& fs = *FScriptUnderCheck;
    fs.SetErrorMsg(message);
    fs.SetErrorPos(QString());
    const QStringList lines = fs.ProgramLines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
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
    if (!UnderCheck() || FCurrentScript)
        return;
    const bool bad = ScriptParamToID(name1, TRacionScriptTagID::idQlt, true) == 0
                     || (isRelation && ScriptParamToID(name2, TRacionScriptTagID::idQlt, true) == 0);
    if (!bad)
        return;
    const QString word = column == rqpMin ? QStringLiteral("min(") : column == rqpMax ? QStringLiteral("max(")
                         : column == rqpBalanced                     ? QStringLiteral("balanced(")
                                                                     : QString();
    ReportCheckError(QStringLiteral("Неверное имя параметра. Используйте имя параметра из списка показатей питательности, вызываемый нажатием Ctrl+Space."),
                     (word + QLatin1Char('\'') + name1).toLower(), false, static_cast<int>(word.size()));
}

void TRacionScriptList::CheckRacionParam(const QString& name)
{
    if (!UnderCheck() || FCurrentScript)
        return;
    if (ScriptParamToID(name, TRacionScriptTagID::idRacionParam, true) != 0)
        return;
    ReportCheckError(QStringLiteral("Неверное имя параметра. Используйте параметр рациона из списка, вызываемый нажатием Shift+Space."),
                     QLatin1Char('\'') + name, true, 0);
}

// ---------------------------------------------------------------------------
// Nutrient variables

QVariant TRacionScriptList::NewQltVar(int qltID) const
{
    const int n = static_cast<int>(FNutrients.size());
    TVarArray table = TVarArray::Create({0, std::max(n - 1, 0), 0, 3});
    table.Put({0, rqpQltID}, qltID);
    int row = 1;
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
    const QVariant cell = var.value<TVarArray>().Get({0, column});
    return IsEmptyValue(cell) ? QVariant() : cell;
}

void TRacionScriptList::SetQltValue(const QString& name, TRacionQltCalcParam column, const QVariant& value)
{
    CheckQltParam(name, column, false, QString());
    if (!FCurrentScript)
        return;
    const int qltID = ScriptParamToID(name, TRacionScriptTagID::idQlt);
    if (std::find(FChangedQltIDs.begin(), FChangedQltIDs.end(), qltID) == FChangedQltIDs.end())
        FChangedQltIDs.push_back(qltID);
    TScriptEngine& fs = FCurrentScript->Engine();
    const QVariant var = fs.Variable(name);
    if (!var.canConvert<TVarArray>())
        throw EVariantError(QStringLiteral("Variant is not an array"));
    TVarArray table = var.value<TVarArray>();
    table.Put({0, column}, value);
    fs.SetVariable(name, QVariant::fromValue(table));
}

QVariant TRacionScriptList::GetQltRelValue(const QString& name1, const QString& name2, TRacionQltCalcParam column)
{
    CheckQltParam(name1, column, true, name2);
    if (!FCurrentScript)
        return QVariant();
    const int other = ScriptParamToID(name2, TRacionScriptTagID::idQlt);
    const QVariant var = FCurrentScript->Engine().Variable(name1);
    if (!var.canConvert<TVarArray>())
        return QVariant();
    const TVarArray table = var.value<TVarArray>();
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
    if (!FCurrentScript)
        return;
    const int other = ScriptParamToID(name2, TRacionScriptTagID::idQlt);
    TScriptEngine& fs = FCurrentScript->Engine();
    const QVariant var = fs.Variable(name1);
    if (!var.canConvert<TVarArray>())
        throw EVariantError(QStringLiteral("Variant is not an array"));
    TVarArray table = var.value<TVarArray>();
    for (int row = 1; row <= table.HighBound(1); ++row)
        if (table.Get({row, rqpQltID}).toInt() == other) {
            table.Put({row, column}, value);
            fs.SetVariable(name1, QVariant::fromValue(table));
            return;
        }
}

QVariant TRacionScriptList::InitMilkVar(const QString& name)
{
    if (FCallerEngine)
        return FCallerEngine->Variable(name);
    if (!FData)
        return 0;
    std::optional<double> value;
    if (name == QLatin1String("Qlt_DVE"))
        value = FData->RacionQltValue(kDVE, kScriptProteinMeasure);
    else if (name == QLatin1String("Qlt_nXP"))
        value = FData->RacionQltValue(kNXP, kScriptProteinMeasure);
    else if (name == QLatin1String("Qlt_VEM"))
        value = FData->RacionQltValue(kVEM, 0);
    else if (name == QLatin1String("Qlt_NEL"))
        value = FData->RacionQltValue(kNEL, 0);
    return value.value_or(0);
}

// ---------------------------------------------------------------------------
// Nested scripts

TRacionScript* TRacionScriptList::Caller()
{
    return StackScript().empty() ? FCurrentScript : StackScript().back();
}

void TRacionScriptList::RunNested(TRacionScript* caller, TRacionScript* callee, bool copyUserAndMilk)
{
    TScriptEngine* const previousCaller = FCallerEngine;
    const auto restore = ScopeExit([this, caller, previousCaller] {
        FCallerEngine = previousCaller;
        if (!StackScript().empty())
            StackScript().pop_back();
        FCurrentScript = caller;
    });
    FCurrentScript = callee;
    StackScript().push_back(callee);
    FCallerEngine = &caller->Engine();
    callee->Execute();
    TScriptEngine& to = caller->Engine();
    const TScriptEngine& from = callee->Engine();
    for (const QString& name : GetVarNames())
        to.SetVariable(name, from.Variable(name));
    if (!copyUserAndMilk)
        return;
    const QStringList callerNames = to.VariableNames();
    const QStringList calleeNames = from.VariableNames();
    auto copyShared = [&](const QStringList& names) {
        for (const QString& name : names)
            if (callerNames.contains(name, Qt::CaseInsensitive) && calleeNames.contains(name, Qt::CaseInsensitive)) {
                try {
                    to.SetVariable(name, from.Variable(name));
                } catch (const Exception&) {
                }
            }
    };
    copyShared(UserVarNames());
    copyShared(FMilkVarNames);
}

void TRacionScriptList::CallGlobalScript(const QString& gsName)
{
    if (UnderCheck())
        return;
    TRacionScript* caller = Caller();
    if (!caller)
        return;
    TRacionScript* global = GetScript(false, caller->BookID, ScriptParamToID(gsName, TRacionScriptTagID::idGSID));
    // Loading the script compiled it, which made it current: the caller stays.
    FCurrentScript = caller;
    if (global)
        RunNested(caller, global, true);
}

void TRacionScriptList::CallInherited()
{
    if (UnderCheck())
        return;
    TRacionScript* caller = Caller();
    if (!caller)
        caller = GetScript(FLastPerformIsGroup, FLastPerformBookID, FLastPerformItemID);
    if (!caller)
        return;
    TRacionScript* inherited = caller->GetInheritedScript();
    FCurrentScript = caller;
    if (inherited)
        RunNested(caller, inherited, false);
}

// ---------------------------------------------------------------------------
// The dispatcher

QVariant TRacionScriptList::CallMethod(const QString& upperName, QVariantList& args)
{
    const QString& n = upperName;
    auto is = [&n](const char* name) { return n == QLatin1String(name); };
    auto text = [&args](int i) { return args.value(i).toString(); };

    if (is("INITQLTVAR")) {
        if (FCallerEngine)
            return FCallerEngine->Variable(text(0));
        if (FNutrients.empty())
            GetVarNames();
        return NewQltVar(ScriptParamToID(text(0), TRacionScriptTagID::idQlt));
    }
    if (is("INITRACIONPARAMVAR")) {
        if (FCallerEngine)
            return FCallerEngine->Variable(text(0));
        if (!FData)
            return 0;
        const QVariant value = FData->RacionParamValue(ScriptParamToID(text(0), TRacionScriptTagID::idRacionParam));
        return IsEmptyValue(value) ? QVariant(0) : value;
    }
    if (is("INITUSERVAR")) {
        if (!FCallerEngine)
            return 0;
        try {
            return FCallerEngine->Variable(text(0));
        } catch (const Exception&) {
            return 0;
        }
    }
    if (is("INITMILKVAR"))
        return InitMilkVar(text(0));
    if (is("GETVALUE")) {
        if (!FData)
            return 0;
        const int qltID = ScriptParamToID(text(0), TRacionScriptTagID::idQlt, true);
        const bool converted = qltID == kNXP || qltID == kDVE;
        const std::optional<double> value = FData->RacionQltValue(qltID, converted ? kScriptProteinMeasure : 0);
        return value ? QVariant(*value) : QVariant(0);
    }
    if (is("GETMIN") || is("GETMAX") || is("GETBALANCED")) {
        const TRacionQltCalcParam column = is("GETMIN") ? rqpMin : is("GETMAX") ? rqpMax : rqpBalanced;
        CheckQltParam(text(0), column, false, QString());
        if (!FCurrentScript)
            return QVariant();
        const QVariant var = FCurrentScript->Engine().Variable(text(0));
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
        if (!FCurrentScript)
            return 0;
        const QVariant value = FCurrentScript->Engine().Variable(text(0));
        return IsEmptyValue(value) ? QVariant(0) : value;
    }
    if (is("SETPARAM")) {
        CheckRacionParam(text(0));
        if (FCurrentScript && ScriptParamToID(text(0), TRacionScriptTagID::idRacionParam) != 0)
            FCurrentScript->Engine().SetVariable(text(0), args.value(1));
        return QVariant();
    }
    if (is("CALLLS")) {
        CallGlobalScript(text(0));
        return QVariant();
    }
    if (is("CALLGS")) {
        CallGlobalScript(text(1));
        return QVariant();
    }
    if (is("SETRAWINPUTNORM")) {
        if (!UnderCheck() && FData)
            FData->SetRacionRawInputNormID(args.value(0).toInt());
        return QVariant();
    }
    if (is("INHERIT") || is("INHERITED")) {
        CallInherited();
        return QVariant();
    }
    if (is("SAFEDIVIDE")) {
        const double divisor = args.value(1).toDouble();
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
    list.InitBeforeExec(data, itemID, script);
    script->Execute();
    return updateData && data ? ApplyScriptResults(list, data, script) : false;
}

bool TRacionQltCalc::UpdateRacionData(TRacionScriptList& list, IRacionScriptData* data, int bookID, int itemID)
{
    TRacionScript* script = list.GetScript(true, bookID, itemID);
    return script && data && ApplyScriptResults(list, data, script);
}

bool TRacionQltCalc::ApplyScriptResults(TRacionScriptList& list, IRacionScriptData* data, TRacionScript* script)
{
    if (!data || !script)
        return false;
    for (int qltID : list.ChangedQltIDs()) {
        const QVariant balanced = list.GetQltVal(qltID, rqpBalanced, script);
        data->SetRacionQltLimits(qltID, IsEmptyValue(balanced) ? false : balanced.toBool(),
                                 ToDoubleOrZero(list.GetQltVal(qltID, rqpMin, script)),
                                 ToDoubleOrZero(list.GetQltVal(qltID, rqpMax, script)));
    }
    list.ChangedQltIDs().clear();
    data->UnbalanceRacionRelations();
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
            if (IsEmptyValue(other) || (IsEmptyValue(balanced) && IsEmptyValue(qltMin) && IsEmptyValue(qltMax)))
                continue;
            data->SetRacionRelLimits(qltID, other.toInt(), IsEmptyValue(balanced) ? false : balanced.toBool(),
                                     ToDoubleOrZero(qltMin), ToDoubleOrZero(qltMax));
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// TDbRacionScriptContext

TDbRacionScriptContext::TDbRacionScriptContext(std::function<TFbDatabase*()> database, TRcpParamsDct& params)
    : FDatabase(std::move(database)), FParams(params)
{}

bool TDbRacionScriptContext::ReadScript(int bookID, int bstID, int& rcqID, QString& text)
{
    const IGCFIBQuery q = ExecFIBSQL(FDatabase(),
                                     QStringLiteral("select rcq_id, script from racion_script_qlt where rses_id=:p1 and bst_id=:p2"),
                                     {bookID, bstID});
    if (q->Eof())
        return false;
    rcqID = q->Fields(0).AsInteger();
    text = q->Fields(1).IsNull() ? QString() : q->Fields(1).AsString();
    return true;
}

std::vector<int> TDbRacionScriptContext::NutrientIDs()
{
    if (FNutrients.empty()) {
        const IGCFIBQuery q = ExecFIBSQL(FDatabase(), QStringLiteral("select QLT_ID from QLT_DICT order by SEQUENCE_ID, QLT_ID"));
        for (; !q->Eof(); q->Next())
            FNutrients.push_back(q->Fields(0).AsInteger());
    }
    return FNutrients;
}

std::optional<int> TDbRacionScriptContext::ParentBeastOf(int bstID)
{
    if (!FBeastsRead) {
        const IGCFIBQuery q = ExecFIBSQL(FDatabase(), QStringLiteral("select BST_ID, PARENT from BEAST"));
        for (; !q->Eof(); q->Next())
            FBeastParents[q->Fields(0).AsInteger()] = q->Fields(1).IsNull() ? 0 : q->Fields(1).AsInteger();
        FBeastsRead = true;
    }
    const auto it = FBeastParents.find(bstID);
    if (it == FBeastParents.end())
        return std::nullopt;
    return it->second;
}
