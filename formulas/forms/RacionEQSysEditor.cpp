/*
 * Adapts the generic formula book list and book editor to the systems that assess ration
 * requirements. The base classes drive the work, and the overrides here redirect them to the
 * ration view, generator, script list and stores. Both windows take the active system from the
 * program settings, so they agree on it without referring to each other. Global script operations
 * go through a TRacionGlobalScripts built for each call, so no state of it is kept between them.
 * An accepted close of the editor reloads the shared dictionary of systems.
 */
#include "formulas/forms/RacionEQSysEditor.h"

#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "formulas/forms/RacionScriptQltEditor.h"
#include "formulas/rations/RacionGlobalScripts.h"
#include "formulas/rations/RacionScript.h"
#include "formulas/rations/RacionServices.h"
#include "formulas/storage/ScriptEditorStore.h"
#include "localisation/LCStrings.h"

#include <QCloseEvent>
#include <climits>

// ---------------------------------------------------------------------------
// The list

TfmRacionEQSystems::TfmRacionEQSystems(const TBrowserArgs& args)
    : TfmQMBooks(args, {QStringLiteral("V_RACION_SCRIPT_EQ_SYS"), QStringLiteral("RSES_ID"), QStringLiteral("RSES_NAME"),
                        QStringLiteral("RACION_SCRIPT_EQ_SYS_GEN")})
{
    setObjectName(QStringLiteral("fmRacionEQSystems"));
}

int TfmRacionEQSystems::GetActiveBookID() const
{
    const TAppContext& ctx = Context();
    // Without settings the result is 0, the same fallback the editor uses.
    return ctx.Settings ? ctx.Settings->CurrentRacionEQSystem() : 0;
}

QString TfmRacionEQSystems::GetWindowCaption() const { return LC("Справочник систем оценки требований к питательности рациона"); }

// ---------------------------------------------------------------------------
// The editor

TfmRacionEQSysEditor::TfmRacionEQSysEditor(const TAppContext& context, QWidget* parent) : TfmQMBookEditor(context, parent)
{
    setObjectName(QStringLiteral("fmRacionEQSysEditor"));
    setWindowTitle(LC("Системы оценки требований к питательности рациона"));
}

TfmRacionEQSysEditor* TfmRacionEQSysEditor::ShowEditor(const TAppContext& context, QWidget* owner)
{
    auto* w = new TfmRacionEQSysEditor(context, owner);
    // Initialize has to follow construction: a virtual call made while a base constructor runs
    // would not reach the overrides of this class.
    w->Initialize();
    ShowInWorkArea(context, w);
    return w;
}

int TfmRacionEQSysEditor::GetActiveBookID() const
{
    const TAppContext& ctx = FContext;
    return ctx.Settings ? ctx.Settings->CurrentRacionEQSystem() : 0;
}

void TfmRacionEQSysEditor::SetActiveBookID(int id)
{
    // Without settings the choice is dropped, and GetActiveBookID goes on returning 0.
    if (TProgramSettings* s = FContext.Settings)
        s->SetCurrentRacionEQSystem(id);
}

void TfmRacionEQSysEditor::ClearScriptList()
{
    if (TRacionScriptList* list = AppRacionScriptList(FContext))
        list->Clear();
}

TfmQMScriptEditor* TfmRacionEQSysEditor::CreateScriptEditor(QWidget* parent)
{
    return new TfmRacionScriptQltEditor(FContext, INT_MAX, -1, parent);
}

std::vector<TfmQMBookEditor::TTreeRow> TfmRacionEQSysEditor::ReadTree()
{
    std::vector<TTreeRow> rows;
    BookStore().VisitRacionTree(LC("Глобальные формулы"), CurrentBookID(), [&rows](const IStoredRow& stored) {
        const IStoredRow* q = &stored;
        TTreeRow row;
        // One id serves as both the tree key and the item id.
        row.ItemID = row.Key = q->FieldByName(QStringLiteral("BST_ID")).AsInteger();
        row.Name = q->FieldByName(QStringLiteral("NAME")).AsString();
        row.Parent = q->FieldByName(QStringLiteral("PARENT")).AsInteger();
        // Both flags are set only by exactly 1: IS_GS_GROUP = 1 with IS_ITEM = 0 gives IsGS true
        // and IsItem false.
        row.IsGS = q->FieldByName(QStringLiteral("IS_GS_GROUP")).AsInteger() == 1;
        row.IsItem = q->FieldByName(QStringLiteral("IS_ITEM")).AsInteger() == 1;
        rows.push_back(row);
    });
    return rows;
}

// The group flag is ignored: the book and item ids alone decide the lookup.
bool TfmRacionEQSysEditor::OwnScriptExists(bool, int bookID, int itemID) const
{
    return TScriptEditorStore(FDatabase).RacionScriptExists(bookID, itemID);
}

int TfmRacionEQSysEditor::GetGlobalScriptsRootID() const { return TRacionGlobalScripts::RootID; }

void TfmRacionEQSysEditor::CopyBookContents(int sourceBookID, int newBookID, TFbTransaction* tr)
{
    // The copy is handed the caller's transaction, unlike adding, renaming and deleting, which
    // pass none.
    TRacionGlobalScripts(FDatabase).CopyBookContents(sourceBookID, newBookID, tr);
}

int TfmRacionEQSysEditor::AddGlobalScript(int bookID, QString* name) { return TRacionGlobalScripts(FDatabase).Add(bookID, name); }

void TfmRacionEQSysEditor::RenameGlobalScript(int bookID, int id, const QString& name)
{
    TRacionGlobalScripts(FDatabase).Rename(bookID, id, name);
}

void TfmRacionEQSysEditor::DeleteGlobalScript(int bookID, int id) { TRacionGlobalScripts(FDatabase).Delete(bookID, id); }

bool TfmRacionEQSysEditor::ShowBooksBrowser()
{
    // The leading :: selects the free function, bypassing any member of that name. Every outcome
    // except cancelling counts as true.
    return !::ShowModalBrowser<TfmRacionEQSystems>(FContext, nullptr, bm4Browse).Canceled;
}

void TfmRacionEQSysEditor::closeEvent(QCloseEvent* e)
{
    // The base class goes first because it may refuse the close; the event's accepted state is
    // meaningful only afterwards, and a refused close skips the reload.
    TfmQMBookEditor::closeEvent(e);
    // The program's list of equation systems follows what was edited here.
    if (e->isAccepted() && FContext.Dictionaries)
        if (IOwnedDictionary* systems = FContext.Dictionaries->Get(TOwnedDctKey{"RacionScriptEQSysDct"}))
            systems->Load();
}
