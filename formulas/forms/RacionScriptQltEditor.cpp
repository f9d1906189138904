/*
 * Fills in what the base script editor leaves to its subclasses for ration requirement scripts:
 * where a script is found, who owns it, and how it is parsed, stored, completed and hinted. Lookup
 * and the update of an edited text go to the application's script list, while names, owners and
 * inherited texts are read from the database through a short-lived TScriptEditorStore. The script
 * list and the parameter dictionary are optional, so the methods that use them directly test for
 * null. A new function needs an entry in both FillScriptFuncList and FillFunctionParams.
 */
#include "formulas/forms/RacionScriptQltEditor.h"

#include "core/Logger.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "formulas/rations/RacionGlobalScripts.h"
#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RacionScriptParser.h"
#include "formulas/rations/RacionServices.h"
#include "formulas/rations/RcpParamsDct.h"
#include "formulas/storage/ScriptEditorStore.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/script/ScriptEngine.h"

#include <QAction>
#include <QLineEdit>
#include <algorithm>
#include <climits>

TfmRacionScriptQltEditor::TfmRacionScriptQltEditor(const TAppContext& context, int systemID, int kindID, QWidget* parent)
    : TfmQMScriptEditor(context, systemID, kindID, true, parent)
{
    setObjectName(QStringLiteral("fmRacionScriptQltEditor"));
    setWindowTitle(LC("Редактор формул требований к показателям питательности рациона"));
    acWPParamList->setText(LC("Показать параметры рациона"));
    // The action comes from the base editor, so whatever was connected to its trigger is dropped
    // first; otherwise one trigger would run the earlier handler as well as open the ration
    // parameters.
    disconnect(acWPParamList, &QAction::triggered, nullptr, nullptr);
    connect(acWPParamList, &QAction::triggered, this, [this] { sedtScript->ShowCompletionList(TScriptEdit::clParams); });
    // A quote opens the ration parameters: names are written quoted.
    connect(sedtScript, &QsciScintillaBase::SCN_CHARADDED, this, [this](int ch) {
        if (ch != '\'' || sedtScript->isListActive())
            return;
        // The typed quote already stands left of the caret, so an odd count means it opened a
        // string. In GetMin(' the count is 1 and the list opens; in GetMin('A' it is 2, the quote
        // closed the name and nothing opens.
        const auto [line, column] = sedtScript->Caret();
        if (sedtScript->text(line).left(column).count(QLatin1Char('\'')) % 2 == 1)
            sedtScript->ShowCompletionList(TScriptEdit::clParams);
    });
}

std::optional<TfmQMScriptEditor::TFoundScript> TfmRacionScriptQltEditor::FindScript(bool isGroup, int bookID, int itemID, bool& modifyItemID)
{
    TRacionScriptList* list = AppRacionScriptList(Context());
    TRacionScript* script = list ? list->GetScript(isGroup, bookID, itemID) : nullptr;
    if (!script)
        return std::nullopt;
    // The list may answer with the script of another kind; the flag tells the caller that the item
    // found is not the one asked for. Asked for kind 12 and given the script of kind 4, it becomes
    // true.
    modifyItemID = script->ItemID != itemID;
    return TFoundScript{script->ScriptText(), script->ScriptID, script->ItemID, script->IsGroup};
}

TAbstScriptListBase* TfmRacionScriptQltEditor::ScriptList() { return AppRacionScriptList(Context()); }

std::unique_ptr<TAbstScriptParser> TfmRacionScriptQltEditor::MakeParser()
{
    // The fallback for a context without a parameter dictionary. Being static, it outlives this
    // call, so a parser that keeps a reference to it stays valid.
    static const TRcpParamsDct none;
    TRacionScriptParser::TNames systems;
    for (auto& [id, name] : TScriptEditorStore(FDatabase).RacionSystems())
        systems.emplace_back(id, std::move(name));
    const TRcpParamsDct* params = AppRcpParamsDct(Context());
    return std::make_unique<TRacionScriptParser>(FDatabase, Nutrients(), params ? *params : none, systems);
}

void TfmRacionScriptQltEditor::UpdateCachedScript(const QString& script)
{
    if (TRacionScriptList* list = AppRacionScriptList(Context()))
        list->ChangeScript(FBookID, FCurrItemID, SelForGroup(), script);
}

int TfmRacionScriptQltEditor::GetActiveBookID()
{
    const TAppContext& ctx = Context();
    return ctx.Settings ? ctx.Settings->CurrentRacionEQSystem() : 0;
}

QString TfmRacionScriptQltEditor::KindName(int kindID) const
{
    return TScriptEditorStore(FDatabase).BeastName(kindID).value_or(QString());
}

QString TfmRacionScriptQltEditor::GetItemName() { return KindName(FCurrItemID); }

// Asks the table for a script of exactly this kind in the current system; one inherited from a
// group does not count.
bool TfmRacionScriptQltEditor::KindHasOwnScript(int kindID) const
{
    return TScriptEditorStore(FDatabase).RacionScriptExists(FBookID, kindID);
}

// Compares FItemIDGroup, the owner of the formulas in use, with FCurrItemID, the kind being
// edited. isInherited becomes true only when the two differ and the edited kind has a name; every
// other path leaves it false.
QString TfmRacionScriptQltEditor::GetScriptOwnerInfo(bool& isInherited)
{
    isInherited = false;
    if (FBookID == INT_MAX)
        return LC("Не установлена система оценки питательности по умолчанию.");
    const TScriptEditorStore store(FDatabase);
    const std::optional<QString> owner = store.BeastName(FItemIDGroup);
    if (!owner) {
        // A global script is a pseudo kind with a name of its system.
        const std::optional<QString> gs = store.RacionGlobalScriptName(FItemIDGroup, FBookID);
        if (!gs)
            return LC("Отсутствует информация о принадлежности скрипта");
        return FScriptExists ? Fmt(LC("Текущий набор формул принадлежит объекту \"%s\" с кодом %d"), *gs, FItemIDGroup)
                             : Fmt(LC("У объекта, \"%s с кодом %d, отсутствует набор формул"), *gs, FItemIDGroup);
    }
    const QString ownerName = *owner;
    const QString itemName = GetItemName().trimmed();
    if (FItemIDGroup != FCurrItemID && !itemName.isEmpty()) {
        isInherited = true;
        return Fmt(LC("Объект \"%s\" с кодом %d не имеет собственного набора формул, а наследует его у группы \"%s\" с кодом %d"), itemName,
                   FCurrItemID, ownerName, FItemIDGroup);
    }
    // Here both ids are the same, or the edited kind has no name; the table decides whether a set
    // of formulas really exists.
    if (KindHasOwnScript(FCurrItemID))
        return Fmt(LC("Текущий набор формул принадлежит объекту \"%s\" с кодом %d"), ownerName, FItemIDGroup);
    return Fmt(LC("У объекта, \"%s с кодом %d, отсутствует набор формул"), ownerName, FItemIDGroup);
}

// One step of the climb: the level is not used, and a kind without an owner ends it with nullopt.
// The halves of the store's pair are handed over swapped, as TScriptOwner takes them in the other
// order.
std::optional<TfmQMScriptEditor::TScriptOwner> TfmRacionScriptQltEditor::InheritedCodeOwner(int id, int)
{
    // Up the animal-kind tree.
    const auto owner = TScriptEditorStore(FDatabase).BeastOwner(id);
    if (!owner)
        return std::nullopt;
    return TScriptOwner{owner->second, owner->first};
}

// Reads the text stored for this very kind and does not climb; InheritedCodeOwner gives the next
// kind to ask.
std::optional<QString> TfmRacionScriptQltEditor::InheritedCodeScript(int id)
{
    return TScriptEditorStore(FDatabase).RacionScript(FBookID, id);
}

void TfmRacionScriptQltEditor::PrepareScriptEngine(TScriptEngine& engine)
{
    // A test run refuses direct assignments to nutrient variables as a real run does.
    engine.SetOnSetVarValue([this](const QString& name, const QString&, const QVariant& oldValue, const QVariant& newValue, bool& accept) {
        // The list is looked up at each assignment, not once at setup; without one, accept keeps
        // the value it came with. The handler holds this editor, so the engine must not run it
        // after the editor is gone.
        if (TRacionScriptList* list = AppRacionScriptList(Context()))
            list->SetFSVarValue(name, oldValue, newValue, accept);
    });
}

QStringList TfmRacionScriptQltEditor::FillScriptFuncList()
{
    return {QStringLiteral("GetMin"),      QStringLiteral("GetMax"),        QStringLiteral("GetBalanced"),
            QStringLiteral("SetMin"),      QStringLiteral("SetMax"),        QStringLiteral("SetMinMax"),
            QStringLiteral("SetMinMaxAndBalanced"), QStringLiteral("SetBalanced"), QStringLiteral("GetRelMin"),
            QStringLiteral("GetRelMax"),   QStringLiteral("GetRelBalanced"), QStringLiteral("SetRelMin"),
            QStringLiteral("SetRelMax"),   QStringLiteral("SetRelMinMax"),  QStringLiteral("SetRelMinMaxAndBalanced"),
            QStringLiteral("SetRelBalanced"), QStringLiteral("GetParam"),   QStringLiteral("SetParam"),
            QStringLiteral("GetValue"),    QStringLiteral("CallLS"),        QStringLiteral("SetRawInputNorm")};
}

void TfmRacionScriptQltEditor::FillCompletionLists()
{
    QStringList nutrients;
    for (const auto& [id, name] : Nutrients())
        nutrients << name.trimmed();
    nutrients.sort(Qt::CaseInsensitive);
    // In the combined list an entry shows its category after the name, while the bare name is kept
    // apart as the text to insert.
    auto entry = [](const QString& name, const QString& category) {
        return TScriptEdit::TCompletionItem{name, name + QStringLiteral("  \u2014 ") + category, category};
    };
    std::vector<TScriptEdit::TCompletionItem> qlt, params, funcs, all;
    for (const QString& n : nutrients) {
        qlt.push_back({n, {}, {}});
        all.push_back(entry(n, LC("Нутриент")));
    }
    if (const TRcpParamsDct* dct = AppRcpParamsDct(Context()))
        for (const TRcpParam* p : dct->Items()) {
            params.push_back({p->Name(), {}, {}});
            all.push_back(entry(p->Name(), LC("Параметры")));
        }
    for (const QString& f : ScriptFuncList) {
        funcs.push_back({f, {}, {}});
        all.push_back(entry(f, LC("Функция")));
    }
    sedtScript->SetCompletionList(TScriptEdit::clNutrients, std::move(qlt));
    sedtScript->SetCompletionList(TScriptEdit::clParams, std::move(params));
    sedtScript->SetCompletionList(TScriptEdit::clFunctions, std::move(funcs));
    sedtScript->SetCompletionList(TScriptEdit::clAllValues, std::move(all));
}

// Matching is done in upper case, so any spelling of a function finds its parameters: setrelmin
// gives numerator, denominator and value. Parameters shown in single quotes are those the script
// writes as strings. An unknown function gives an empty list.
QStringList TfmRacionScriptQltEditor::FillFunctionParams(const QString& function)
{
    const QString f = function.toUpper();
    const QString qlt = QStringLiteral("'%1'").arg(LC("Нутриент")), value = LC("Значение");
    const QString num = QStringLiteral("'%1'").arg(LC("Нутриент числитель")), den = QStringLiteral("'%1'").arg(LC("Нутриент знаменатель"));
    const QString param = QStringLiteral("'%1'").arg(LC("Имя параметра рациона"));
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (f == QLatin1String(n))
                return true;
        return false;
    };
    if (is({"GETMIN", "GETMAX", "GETBALANCED", "GETVALUE"}))
        return {qlt};
    if (is({"CALLLS"}))
        return {QStringLiteral("'%1'").arg(LC("Название системы глобальных формул"))};
    if (is({"SETMIN", "SETMAX", "SETBALANCED"}))
        return {qlt, value};
    if (is({"SETMINMAX", "SETMINMAXANDBALANCED"}))
        return {qlt, value + QLatin1Char('1'), value + QLatin1Char('2')};
    if (is({"GETRELMIN", "GETRELMAX", "GETRELBALANCED"}))
        return {num, den};
    if (is({"SETRELMIN", "SETRELMAX", "SETRELBALANCED"}))
        return {num, den, value};
    if (is({"SETRELMINMAX", "SETRELMINMAXANDBALANCED"}))
        return {num, den, value + QLatin1Char('1'), value + QLatin1Char('2')};
    if (is({"GETPARAM"}))
        return {param};
    if (is({"SETPARAM"}))
        return {param, value};
    if (is({"SETRAWINPUTNORM"}))
        return {QStringLiteral("'%1'").arg(LC("Идентификатор рекомендации ввода компонентов"))};
    return {};
}

// Functions are tried before nutrients and nutrients before parameters, so a name found in two
// groups is reported as the first. Names are trimmed so that blanks around a stored name do not
// prevent a match. An empty result means there is nothing to show.
QString TfmRacionScriptQltEditor::ShowWordHint(const QString& word)
{
    // What the word under the mouse names: no raw material's value means
    // anything in a ration's requirements.
    for (const QString& f : ScriptFuncList)
        if (f.compare(word, Qt::CaseInsensitive) == 0) {
            const QStringList params = FillFunctionParams(f);
            return LC("Функция") + QLatin1Char(' ') + f + QLatin1Char('(') + params.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
    for (const auto& [id, name] : Nutrients())
        if (name.trimmed().compare(word, Qt::CaseInsensitive) == 0)
            return LC("Нутриент") + QStringLiteral(": ") + name.trimmed();
    if (const TRcpParamsDct* dct = AppRcpParamsDct(Context()))
        for (const TRcpParam* p : dct->Items())
            if (p->Name().trimmed().compare(word, Qt::CaseInsensitive) == 0)
                return LC("Параметр рациона") + QStringLiteral(": ") + p->Name().trimmed();
    return {};
}

// The text is filed under the edited kind, FCurrItemID, and not under FItemIDGroup, which may be
// the group it was inherited from.
bool TfmRacionScriptQltEditor::WriteScript(const QString& text, bool emptyText)
{
    return TScriptEditorStore(FDatabase).WriteRacionScript(FBookID, FCurrItemID, text, emptyText);
}
