/*
 * Runs raw-material formulas and answers the functions they call. A run binds the caller's values
 * and the script to the list, then executes the program. Its initialisation lines call InitVar
 * through CallMethod to fill one variable per nutrient, SetFSVarValue judges assignments, and the
 * results stay in the engine's variables until QltValue reads them. The list reads a book's
 * formula texts once and keeps them, and it maps variable names to nutrient ids while it builds
 * the declarations.
 */
#include "formulas/scripts/RawScript.h"

#include "formulas/quality-systems/QltSysDM.h"
#include "formulas/scripts/RawScriptContext.h"
#include "formulas/scripts/ScriptMath.h"
#include "formulas/storage/FormulaBookStore.h"
#include "platform/base/ScopeGuard.h"

#include <array>

#include <cmath>
#include <limits>

namespace {

// The functions of raw-material formulas, in the order they are registered.
constexpr const char* kFunctionDeclarations[] = {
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

// The underscores of each kind's prefix, by TRawScriptTagID.
constexpr std::array kPrefixLengths{0, 1, 2, 3, 4};

// A quality system's name converts only as an argument of a coefficient
// function, a global script's only as one of a global-script call.
constexpr const char* kCoefficientCalls[] = {"K1", "K2", "DIGESTIBILITY"};
constexpr TScriptFamily::TArgumentRule kArgumentRules[] = {{int(TRawScriptTagID::idQltSysID), kCoefficientCalls},
                                                           {int(TRawScriptTagID::idGSID), GlobalScriptCalls}};

constexpr double kJoulesPerCalorie = 4.1868;

} // namespace

const TScriptFamily RawScriptFamily{.PrefixLengths = kPrefixLengths,
                                    .GlobalScriptKind = int(TRawScriptTagID::idGSID),
                                    .Functions = kFunctionDeclarations,
                                    .EmptyTextSetsNothing = false,
                                    .ArgumentRules = kArgumentRules};

// ---------------------------------------------------------------------------
// ERawFormulaError

ERawFormulaError::ERawFormulaError(const QString& engineMessage, int line, int column)
    : EUserScriptError(QStringLiteral("Ошибка в формуле (строка %1, столбец %2): %3"), QStringLiteral("Ошибка в формуле: %1"), engineMessage, line,
                       column)
{}

// ---------------------------------------------------------------------------
// TRawScript

void TRawScript::Run(TAbstRawQltList& values, int rawID)
{
    // Binding has to come before Execute, because the initialisation lines already read the bound
    // values through InitVar.
    TRawScriptList* list = List();
    list->InitBeforeExec(&values, rawID, this);
    // The values belong to the caller: no run after this one may reach them.
    const auto unbind = ScopeExit([list] { list->SetData(nullptr); });
    // When this raises, the guard above still unbinds the values on the way out.
    Execute();
}

QVariant TRawScript::QltValue(int qltID) const
{
    // This works after Run has unbound the values, since it reads the engine's variable and not
    // the list's data. The variable name is built the same way as in BuildVarList, and the two
    // must stay in step.
    return Engine().Variable(TRawScriptList::ScriptParamToStr(qltID, TRawScriptTagID::idQlt));
}

// ---------------------------------------------------------------------------
// TRawScriptList: names

TRawScriptList::TRawScriptList(IRawScriptContext& context) : FContext(context) {}

TRawScriptList::~TRawScriptList() = default;

int TRawScriptList::QltIDOf(const QString& name, bool safely) const
{
    // The lookup compares exact text, so a name in another letter case or outside the dictionary
    // goes on to be parsed. Only that path uses `safely`.
    const auto found = FQltByName.constFind(name);
    if (found != FQltByName.constEnd())
        return found.value();
    return ScriptParamToID(name, TRawScriptTagID::idQlt, safely);
}

void TRawScriptList::BuildVarList(QStringList& varList, QStringList& varNames)
{
    // Both maps are refilled together with the declarations, so they describe the same nutrients
    // as the generated program.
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

void TRawScriptList::BuildVarInitList(QStringList& lines)
{
    // Each variable passes its own name as text, so a variable X gets "X:= InitVar('X');".
    for (const QString& name : GetVarNames())
        lines << InitLine(name, QStringLiteral("InitVar"));
}

void TRawScriptList::Clear()
{
    TScriptFamilyList::Clear();
    // The stored texts go too, otherwise scripts loaded after a Clear would be built from the rows
    // read before it.
    FStoredFormulas.clear();
    FQltByName.clear();
    FNameByQlt.clear();
}

// ---------------------------------------------------------------------------
// TRawScriptList: finding scripts

const TRawScriptList::TBookFormulas& TRawScriptList::StoredFormulas(int bookID)
{
    // The first request reads the whole book. A book without formulas is kept as an empty entry,
    // so it is not queried again for every raw material.
    const auto found = FStoredFormulas.constFind(bookID);
    if (found != FStoredFormulas.constEnd())
        return found.value();
    TBookFormulas book;
    for (const TStoredFormulaRow& row : TFormulaBookStore(FContext.Database()).Formulas(bookID)) {
        // Groups and raw materials are kept apart, so a group and a raw material with the same id
        // do not hide each other's formula.
        QHash<int, TStoredFormula>& rows = row.IsGroup ? book.Groups : book.Raws;
        if (!rows.contains(row.ItemID)) // the first row of an item counts
            rows.insert(row.ItemID, {row.FormulaID, row.Script});
    }
    // The reference points into the hash, so use it before another book is read or dropped.
    return FStoredFormulas.insert(bookID, std::move(book)).value();
}

TRawScript* TRawScriptList::LoadScript(bool isGroup, int bookID, int itemID)
{
    const TBookFormulas& book = StoredFormulas(bookID);
    const QHash<int, TStoredFormula>& rows = isGroup ? book.Groups : book.Raws;
    const auto row = rows.constFind(itemID);
    // Only a missing row means no script; a row with an empty text still makes an item.
    if (row == rows.constEnd())
        return nullptr;
    return NewScript(isGroup, bookID, itemID, row->FormulaID, row->Text);
}

int TRawScriptList::GroupOf(int rawID)
{
    return FContext.RawGroupOf(rawID);
}

std::optional<int> TRawScriptList::ParentOf(int groupID)
{
    return FContext.ParentGroupOf(groupID);
}

bool TRawScriptList::ChangeScript(int bookID, int itemID, bool isGroup, const QString& text)
{
    // The book's kept rows are dropped whether or not the script is cached, so the next load reads
    // the texts from the database again.
    FStoredFormulas.remove(bookID);
    return TScriptFamilyList::ChangeScript(bookID, itemID, isGroup, text);
}

void TRawScriptList::InitBeforeExec(TAbstRawQltList* data, int itemID, TRawScript* script)
{
    TScriptFamilyList::InitBeforeExec(data, itemID, script);
    // A run is always for a raw material, even when the script found is a group's. Set after the
    // base call, this makes Coefficient pass the item's id as the raw material and 0 as the group.
    FItem.IsGroup = false;
}

// ---------------------------------------------------------------------------
// TRawScriptList: what the engine asks while a script runs

QVariant TRawScriptList::GetQltValue(const QString& qltName)
{
    const int qltID = QltIDOf(qltName, false);
    // Without bound values the answer is a null variant, not 0.
    if (!Data())
        return QVariant();
    return Data()->ReadQlt(qltID);
}

QVariant TRawScriptList::GetScriptValue(const QVariantList& params)
{
    // QVariantList::value gives a null variant for a missing argument, so a call without one asks
    // for an empty name instead of indexing past the end.
    return GetQltValue(params.value(0).toString());
}

void TRawScriptList::SetFSVarValue(const QString& varName, const QVariant&, const QVariant&, bool& accept)
{
    // Every early return leaves `accept` as the caller set it; only a nutrient that the bound
    // values hold is judged here.
    if (!Data())
        return;
    // InitFinish is the generated program's own flag, not a nutrient, and is passed over before
    // the phase is asked for.
    if (varName.compare(QLatin1String("InitFinish"), Qt::CaseInsensitive) == 0)
        return;
    const int phase = GuardPhase();
    // A user variable whose name looks like a nutrient's is no nutrient.
    const int qltID = QltIDOf(varName, true);
    if (qltID == 0)
        return;
    // For a value not marked as calculated by formula, phase 1 gives false and phase 0 gives true.
    // A marked value is accepted in both.
    if (const TRawQlt* value = Data()->GetByID(qltID))
        accept = value->IsCalcByFormula() || phase != 1;
}

void TRawScriptList::RunInherited()
{
    if (UnderCheck())
        return;
    TRawScript* caller = Caller();
    if (!caller)
        return;
    // The search starts one level above the calling script, so a group's script does not find
    // itself again. With raw material 5 in group 7 under group 3, Inherit in the formula of 5
    // starts at 7, and in the formula of 7 it starts at 3.
    const int firstGroup = caller->IsGroup ? FContext.ParentGroupOf(caller->ItemID) : FContext.RawGroupOf(caller->ItemID);
    if (firstGroup == 0)
        return;
    RunCalled(caller, GetScript(true, caller->BookID, firstGroup));
}

double TRawScriptList::Coefficient(const QString& upperName, const QVariantList& args)
{
    const bool digestibility = upperName == QLatin1String("DIGESTIBILITY");
    const int qltID = ScriptParamToID(args.value(0).toString(), TRawScriptTagID::idQlt);
    const int bstID = digestibility ? ScriptParamToID(args.value(1).toString(), TRawScriptTagID::idBst) : 0;
    // The quality system is the last argument: the third of Digestibility, the second of K1 and
    // K2.
    const int systemID = ScriptParamToID(args.value(digestibility ? 2 : 1).toString(), TRawScriptTagID::idQltSysID);
    TQltSysDM* systems = QltSystems();
    // An id of 0 or a missing quality-system module gives a coefficient of 0 and raises nothing
    // here.
    if (!systems || qltID == 0 || systemID == 0 || (digestibility && bstID == 0))
        return 0;
    // One of the two ids is always 0: item 25 is looked up as (25, 0) when it is a raw material
    // and as (0, 25) when it is a group.
    const int rawID = FItem.IsGroup ? 0 : FItem.ItemID;
    const int groupID = FItem.IsGroup ? FItem.ItemID : 0;
    if (digestibility) {
        const TDigestibilityCoeff* coeff = systems->Digestibility(systemID, bstID, qltID, rawID, groupID);
        return coeff ? coeff->Coeff() : 0;
    }
    const TRegressionCoeff* coeff = systems->Regression(systemID, qltID, rawID, groupID);
    if (!coeff)
        return 0;
    // One regression record holds both coefficients. CallMethod lets only K1, K2 and Digestibility
    // through, so what is not K1 here is K2.
    return upperName == QLatin1String("K1") ? coeff->Coeff() : coeff->Coeff2();
}

QVariant TRawScriptList::CallMethod(const QString& upperName, QVariantList& args)
{
    // The literals below are in upper case because the name arrives that way; a new function has
    // to be compared in the same form.
    const QString& n = upperName;
    if (n == QLatin1String("INITVAR")) {
        const QString name = args.value(0).toString();
        // A script called by another one starts from the caller's current variables, including
        // what the caller has already changed. Only a script without a calling engine starts from
        // the bound values.
        if (CallingEngine())
            return CallingEngine()->Variable(name);
        return CurrentScript() ? GetQltValue(name) : QVariant();
    }
    if (n == QLatin1String("DIGESTIBILITY") || n == QLatin1String("K1") || n == QLatin1String("K2"))
        return Coefficient(n, args);
    if (n == QLatin1String("SETLOCAL2") || n == QLatin1String("SETLOCAL")) {
        // SetLocal2 takes the nutrient's id and SetLocal its variable name; both end in the same
        // variable of the current script's engine. Without a current script the call does nothing.
        const int qltID = n == QLatin1String("SETLOCAL2") ? args.value(0).toInt()
                                                          : ScriptParamToID(args.value(0).toString(), TRawScriptTagID::idQlt);
        if (CurrentScript())
            CurrentScript()->Engine().SetVariable(ScriptParamToStr(qltID, TRawScriptTagID::idQlt), args.value(1));
        return QVariant();
    }
    if (n == QLatin1String("GETLOCAL2") || n == QLatin1String("GETLOCAL")) {
        const int qltID = n == QLatin1String("GETLOCAL2") ? args.value(0).toInt()
                                                          : ScriptParamToID(args.value(0).toString(), TRawScriptTagID::idQlt);
        // This reads the engine's variable, so it sees what the script has assigned during the
        // run, whereas Get reads the bound values.
        return CurrentScript() ? CurrentScript()->Engine().Variable(ScriptParamToStr(qltID, TRawScriptTagID::idQlt)) : QVariant();
    }
    if (n == QLatin1String("INHERIT") || n == QLatin1String("INHERITED")) {
        RunInherited();
        return QVariant();
    }
    if (n == QLatin1String("CALLLS")) {
        CallGlobalScript(args.value(0).toString());
        return QVariant();
    }
    if (n == QLatin1String("CALLGS")) {
        // The book named is not looked at: only the calling script's book is searched.
        CallGlobalScript(args.value(1).toString());
        return QVariant();
    }
    // For example, 8.3736 / 4.1868 * 1000 gives 2000.
    if (n == QLatin1String("MJ2KCAL"))
        return args.value(0).toDouble() / kJoulesPerCalorie * 1000;
    if (n == QLatin1String("KCAL2MJ"))
        // Stored formulas rely on this result: it multiplies by 4.1868 and
        // does not divide by 1000, so KCal2MJ(MJ2KCal(x)) is x * 1000.
        return args.value(0).toDouble() * kJoulesPerCalorie;
    if (n == QLatin1String("POW"))
        return ScriptMath::Power(args.value(0).toDouble(), args.value(1).toDouble());
    // The order of the tests matters: a group's script gets false before its ItemID, which is a
    // group's id, could be looked up as a raw material's.
    if (n == QLatin1String("ISCONCENTRATE"))
        return !UnderCheck() && CurrentScript() && !CurrentScript()->IsGroup && FContext.FeedTypeOf(CurrentScript()->ItemID) == 1;
    // A name that matches no branch gives a null variant and raises nothing, so a function
    // declared above without a branch here would fail silently.
    return QVariant();
}
