#include "formulas/scripts/RawScript.h"

#include "core/QueryHelpers.h"
#include "formulas/quality-systems/QltSysDM.h"
#include "formulas/scripts/RawScriptContext.h"
#include "formulas/scripts/ScriptMath.h"
#include "formulas/scripts/ScriptNames.h"
#include "platform/base/ScopeGuard.h"

#include <cmath>
#include <limits>

namespace {

// The functions of raw-material formulas, in the order they are registered.
const char* const kFunctionDeclarations[] = {
    "function IsConcentrate: Boolean",
    "function Digestibility(qlt_id, bst_id: string; QltSysID: string): double",
    "function K1(AQltID: string; AQltSysID: string): double",
    "function K2(AQltID: string; AQltSysID: string): double",
    "procedure SetLocal2(AQltID: integer; AValue: Variant)",
    "function GetLocal2(AQltID: integer): Variant",
    "procedure SetLocal(AQltName: string; AValue: Variant)",
    "function GetLocal(AQltName: string): Variant",
    "procedure Inherit",
    "procedure Inherited",
    "procedure CallGS(ABookName, AGSName: string)",
    "procedure CallLS(AGSName: string)",
    "function InitVar(AQltID: string): Variant",
    "function MJ2KCal(AValue: double): double",
    "function KCal2MJ(AValue: double): double",
    "function Pow(Base, Exponent: double): double",
};

constexpr double kJoulesPerCalorie = 4.1868;

// The position of the engine's error inside the user's text of the script.
ERawFormulaError FormulaError(const TAbstScript& script, const QString& message)
{
    const auto [line, column] = script.UserErrorPosition();
    return ERawFormulaError(message, line, column);
}

} // namespace

// ---------------------------------------------------------------------------
// ERawFormulaError

ERawFormulaError::ERawFormulaError(const QString& engineMessage, int line, int column)
    : EScriptError(line > 0 ? QStringLiteral("Ошибка в формуле (строка %1, столбец %2): %3").arg(line).arg(column).arg(engineMessage)
                            : QStringLiteral("Ошибка в формуле: %1").arg(engineMessage)),
      FEngineMessage(engineMessage), FLine(line), FColumn(column)
{}

// ---------------------------------------------------------------------------
// TRawScript

TRawScript::TRawScript(TAbstScriptListBase* owner) : TAbstScript(owner) {}

TRawScriptList* TRawScript::List() const
{
    return static_cast<TRawScriptList*>(Owner());
}

void TRawScript::MakeCurrent()
{
    List()->SetCurrentScript(this);
}

void TRawScript::Execute()
{
    TScriptEngine& fs = Engine();
    if (!fs.IsCompiled())
        throw FormulaError(*this, fs.ErrorMsg());
    try {
        fs.Execute();
    } catch (const ERawFormulaError&) {
        throw; // raised by a script this one called, with its own position
    } catch (const Exception& e) {
        throw FormulaError(*this, fs.ErrorMsg().isEmpty() ? e.Message() : fs.ErrorMsg());
    }
}

void TRawScript::Run(TAbstRawQltList& values, int rawID)
{
    TRawScriptList* list = List();
    list->InitBeforeExec(&values, rawID, this);
    // The values belong to the caller: no run after this one may reach them.
    const auto unbind = ScopeExit([list] { list->SetData(nullptr); });
    Execute();
}

QVariant TRawScript::QltValue(int qltID) const
{
    return Engine().Variable(TRawScriptList::ScriptParamToStr(qltID, TRawScriptTagID::idQlt));
}

// ---------------------------------------------------------------------------
// TRawScriptList: names

TRawScriptList::TRawScriptList(IRawScriptContext& context) : FContext(context) {}

TRawScriptList::~TRawScriptList() = default;

QString TRawScriptList::GetPrefixID(TRawScriptTagID kind)
{
    return QString(static_cast<int>(kind), QLatin1Char('_'));
}

QString TRawScriptList::ScriptParamToStr(int id, TRawScriptTagID kind)
{
    return ScriptNames::Encode(GetPrefixID(kind), id);
}

int TRawScriptList::ScriptParamToID(const QString& name, TRawScriptTagID kind, bool safely)
{
    return ScriptNames::Decode(name, GetPrefixID(kind), safely);
}

int TRawScriptList::QltIDOf(const QString& name, bool safely) const
{
    const auto found = FQltByName.constFind(name);
    if (found != FQltByName.constEnd())
        return found.value();
    return ScriptParamToID(name, TRawScriptTagID::idQlt, safely);
}

void TRawScriptList::BuildVarList(QStringList& varList, QStringList& varNames)
{
    FQltByName.clear();
    FNameByQlt.clear();
    for (int qltID : FContext.NutrientIDs()) {
        const QString name = ScriptParamToStr(qltID, TRawScriptTagID::idQlt);
        varList << name + QStringLiteral(": Variant = 0;");
        varNames << name;
        FQltByName.insert(name, qltID);
        FNameByQlt.insert(qltID, name);
    }
}

const QStringList& TRawScriptList::GetVarInitList()
{
    if (FVarInitList.isEmpty()) {
        FVarInitList << QString() << QStringLiteral("InitFinish := 0;");
        for (const QString& name : GetVarNames())
            FVarInitList << name + QStringLiteral(":= InitVar('") + name + QStringLiteral("');");
        FVarInitList << QStringLiteral("InitFinish := 1;");
    }
    return FVarInitList;
}

void TRawScriptList::Clear()
{
    TAbstScriptList<TRawScript>::Clear();
    FCurrentScript = nullptr;
    FCallingEngine = nullptr;
    FData = nullptr;
    FStoredFormulas.clear();
    FQltByName.clear();
    FNameByQlt.clear();
}

// ---------------------------------------------------------------------------
// TRawScriptList: finding scripts

const TRawScriptList::TBookFormulas& TRawScriptList::StoredFormulas(int bookID)
{
    const auto found = FStoredFormulas.constFind(bookID);
    if (found != FStoredFormulas.constEnd())
        return found.value();
    TBookFormulas book;
    const IGCFIBQuery q = ExecFIBSQL(FContext.Database(),
                                     QStringLiteral("select formula_id, raw_id, raw_group_id, script from lib_qm_formuls where book_id=:p1"), {bookID});
    for (; !q->Eof(); q->Next()) {
        const bool isGroup = q->Fields(1).IsNull();
        QHash<int, TStoredFormula>& rows = isGroup ? book.Groups : book.Raws;
        const int itemID = q->Fields(isGroup ? 2 : 1).AsInteger();
        if (!rows.contains(itemID)) // the first row of an item counts
            rows.insert(itemID, {q->Fields(0).AsInteger(), q->Fields(3).IsNull() ? QString() : q->Fields(3).AsString()});
    }
    return FStoredFormulas.insert(bookID, std::move(book)).value();
}

TRawScript* TRawScriptList::LoadScript(bool isGroup, int bookID, int itemID)
{
    const TBookFormulas& book = StoredFormulas(bookID);
    const QHash<int, TStoredFormula>& rows = isGroup ? book.Groups : book.Raws;
    const auto row = rows.constFind(itemID);
    if (row == rows.constEnd())
        return nullptr;
    return NewScript(isGroup, bookID, itemID, row->FormulaID, row->Text);
}

bool TRawScriptList::ChangeScript(int bookID, int itemID, bool isGroup, const QString& text)
{
    FStoredFormulas.remove(bookID);
    return TAbstScriptList<TRawScript>::ChangeScript(bookID, itemID, isGroup, text);
}

TRawScript* TRawScriptList::GetScript(bool isGroup, int bookID, int itemID)
{
    if (TRawScript* cached = FindScript(bookID, itemID, isGroup))
        return cached;
    int groupID = itemID;
    if (!isGroup) {
        if (TRawScript* own = LoadScript(false, bookID, itemID))
            return own;
        groupID = FContext.RawGroupOf(itemID);
    }
    while (groupID != 0) {
        if (TRawScript* cached = FindScript(bookID, groupID, true))
            return cached;
        if (TRawScript* loaded = LoadScript(true, bookID, groupID))
            return loaded;
        groupID = FContext.ParentGroupOf(groupID);
    }
    return nullptr;
}

void TRawScriptList::InitBeforeExec(TAbstRawQltList* data, int itemID, TRawScript* script)
{
    FData = data;
    SetNativeItemID(itemID);
    FCurrentScript = script;
    FItemIsGroup = false;
    FItemID = itemID;
}

void TRawScriptList::SetNativeItemID(int itemID)
{
    TAbstScriptListBase::SetNativeItemID(itemID);
    FItemID = itemID;
}

void TRawScriptList::ClearGlobalScript()
{
    FCurrentScript = nullptr;
    FCallingEngine = nullptr;
}

// ---------------------------------------------------------------------------
// TRawScriptList: what the engine asks while a script runs

QVariant TRawScriptList::GetQltValue(const QString& qltName)
{
    const int qltID = QltIDOf(qltName, false);
    if (!FData)
        return QVariant();
    return FData->ReadQlt(qltID);
}

QVariant TRawScriptList::GetScriptValue(const QVariantList& params)
{
    return GetQltValue(params.value(0).toString());
}

void TRawScriptList::SetFSVarValue(const QString& varName, const QVariant&, const QVariant&, bool& accept)
{
    if (!FData)
        return;
    if (varName.compare(QLatin1String("InitFinish"), Qt::CaseInsensitive) == 0)
        return;
    int phase = 0;
    if (FEditorRun)
        phase = 1;
    else if (FCurrentScript)
        phase = FCurrentScript->Engine().Variable(QStringLiteral("InitFinish")).toInt();
    // A user variable whose name looks like a nutrient's is no nutrient.
    const int qltID = QltIDOf(varName, true);
    if (qltID == 0)
        return;
    if (const TRawQlt* value = FData->GetByID(qltID))
        accept = value->IsCalcByFormula() || phase != 1;
}

void TRawScriptList::PerformScriptMethods(bool isGroup, int itemID, int, TScriptEngine& engine)
{
    FItemIsGroup = isGroup;
    FItemID = itemID;
    for (const char* declaration : kFunctionDeclarations)
        engine.AddMethod(QString::fromLatin1(declaration),
                         [this](const QString& upperName, QVariantList& args) { return CallMethod(upperName, args); });
}

TRawScript* TRawScriptList::Caller()
{
    return StackScript().empty() ? FCurrentScript : StackScript().back();
}

void TRawScriptList::RunNested(TRawScript* caller, TRawScript* callee)
{
    TRawScript* const previousCurrent = FCurrentScript;
    TScriptEngine* const previousCalling = FCallingEngine;
    const auto restore = ScopeExit([this, previousCurrent, previousCalling] {
        FCallingEngine = previousCalling;
        if (!StackScript().empty())
            StackScript().pop_back();
        FCurrentScript = previousCurrent;
    });
    FCurrentScript = callee;
    StackScript().push_back(callee);
    FCallingEngine = &caller->Engine();
    callee->Execute();
    for (const QString& name : GetVarNames())
        caller->Engine().SetVariable(name, callee->Engine().Variable(name));
}

void TRawScriptList::RunInherited()
{
    if (FEditorRun)
        return;
    TRawScript* caller = Caller();
    if (!caller)
        return;
    const int firstGroup = caller->IsGroup ? FContext.ParentGroupOf(caller->ItemID) : FContext.RawGroupOf(caller->ItemID);
    if (firstGroup == 0)
        return;
    if (TRawScript* inherited = GetScript(true, caller->BookID, firstGroup))
        RunNested(caller, inherited);
}

void TRawScriptList::RunGlobalScript(const QString& gsName)
{
    if (FEditorRun)
        return;
    TRawScript* caller = Caller();
    if (!caller)
        return;
    const int gsID = ScriptParamToID(gsName, TRawScriptTagID::idGSID);
    if (gsID == 0)
        return;
    if (TRawScript* global = GetScript(false, caller->BookID, gsID))
        RunNested(caller, global);
}

double TRawScriptList::Coefficient(const QString& upperName, const QVariantList& args)
{
    const bool digestibility = upperName == QLatin1String("DIGESTIBILITY");
    const int qltID = ScriptParamToID(args.value(0).toString(), TRawScriptTagID::idQlt);
    const int bstID = digestibility ? ScriptParamToID(args.value(1).toString(), TRawScriptTagID::idBst) : 0;
    const int systemID = ScriptParamToID(args.value(digestibility ? 2 : 1).toString(), TRawScriptTagID::idQltSysID);
    TQltSysDM* systems = QltSystems();
    if (!systems || qltID == 0 || systemID == 0 || (digestibility && bstID == 0))
        return 0;
    const int rawID = FItemIsGroup ? 0 : FItemID;
    const int groupID = FItemIsGroup ? FItemID : 0;
    if (digestibility) {
        const TDigestibilityCoeff* coeff = systems->Digestibility(systemID, bstID, qltID, rawID, groupID);
        return coeff ? coeff->Coeff() : 0;
    }
    const TRegressionCoeff* coeff = systems->Regression(systemID, qltID, rawID, groupID);
    if (!coeff)
        return 0;
    return upperName == QLatin1String("K1") ? coeff->Coeff() : coeff->Coeff2();
}

QVariant TRawScriptList::CallMethod(const QString& upperName, QVariantList& args)
{
    const QString& n = upperName;
    if (n == QLatin1String("INITVAR")) {
        const QString name = args.value(0).toString();
        if (FCallingEngine)
            return FCallingEngine->Variable(name);
        return FCurrentScript ? GetQltValue(name) : QVariant();
    }
    if (n == QLatin1String("DIGESTIBILITY") || n == QLatin1String("K1") || n == QLatin1String("K2"))
        return Coefficient(n, args);
    if (n == QLatin1String("SETLOCAL2") || n == QLatin1String("SETLOCAL")) {
        const int qltID = n == QLatin1String("SETLOCAL2") ? args.value(0).toInt()
                                                          : ScriptParamToID(args.value(0).toString(), TRawScriptTagID::idQlt);
        if (FCurrentScript)
            FCurrentScript->Engine().SetVariable(ScriptParamToStr(qltID, TRawScriptTagID::idQlt), args.value(1));
        return QVariant();
    }
    if (n == QLatin1String("GETLOCAL2") || n == QLatin1String("GETLOCAL")) {
        const int qltID = n == QLatin1String("GETLOCAL2") ? args.value(0).toInt()
                                                          : ScriptParamToID(args.value(0).toString(), TRawScriptTagID::idQlt);
        return FCurrentScript ? FCurrentScript->Engine().Variable(ScriptParamToStr(qltID, TRawScriptTagID::idQlt)) : QVariant();
    }
    if (n == QLatin1String("INHERIT") || n == QLatin1String("INHERITED")) {
        RunInherited();
        return QVariant();
    }
    if (n == QLatin1String("CALLLS")) {
        RunGlobalScript(args.value(0).toString());
        return QVariant();
    }
    if (n == QLatin1String("CALLGS")) {
        // The book named is not looked at: only the calling script's book is searched.
        RunGlobalScript(args.value(1).toString());
        return QVariant();
    }
    if (n == QLatin1String("MJ2KCAL"))
        return args.value(0).toDouble() / kJoulesPerCalorie * 1000;
    if (n == QLatin1String("KCAL2MJ"))
        // Stored formulas rely on this result: it multiplies by 4.1868 and
        // does not divide by 1000, so KCal2MJ(MJ2KCal(x)) is x * 1000.
        return args.value(0).toDouble() * kJoulesPerCalorie;
    if (n == QLatin1String("POW"))
        return ScriptMath::Power(args.value(0).toDouble(), args.value(1).toDouble());
    if (n == QLatin1String("ISCONCENTRATE"))
        return !FEditorRun && FCurrentScript && !FCurrentScript->IsGroup && FContext.FeedTypeOf(FCurrentScript->ItemID) == 1;
    return QVariant();
}
