/*
 * Joins an object browser to a dictionary's data module: the grid shows the module's table, while
 * the dialogs, moves and regrouping change the objects behind it. TDctWindowOf holds what the flat
 * and the group window share. InitBrowser makes and wires FDctDM before the base initialises, and
 * the later methods go through that pointer. Adding and editing pass through EditInDialog and then
 * ObjectAccepted. On closing, ConfirmDiscard asks about unsaved changes and FinishDictionary saves
 * or cancels them.
 */
#include "dictionaries/framework/browsers/DictWindows.h"

#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/ControlUtils.h"
#include "core/forms/EditsSnapshot.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/DctObjEditor.h"
#include "dictionaries/framework/model/DctObject.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "platform/base/ScreenCursor.h"

#include <QAction>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>

// ================================================================ both windows

template <class Base>
TDctWindowOf<Base>::TDctWindowOf(const TBrowserArgs& args) : Base(args)
{
    // The grid selects cells; the save-to-file commands are offered.
    this->dgrDDB->SetOption(dgRowSelect, false);
    this->acSaveObjToXML->setVisible(true);
    this->acSaveObjListToXML->setVisible(true);
    this->SetSaveToXMLVisible(true);
}

template <class Base>
TDctWindowOf<Base>::~TDctWindowOf()
{
    // The grid and the selection let go of the module's table before it goes.
    this->Selection().Reset();
    this->dgrDDB->SetDataSource(nullptr);
    FDctDM.reset();
}

template <class Base>
void TDctWindowOf<Base>::InitBrowser()
{
    // The module has to exist before the base initialises: GetDct(), GetKeyField(),
    // GetTransaction() and the other hooks answer null, empty or 0 while FDctDM is unset.
    SetupDctDM();
    Base::InitBrowser();
}

template <class Base>
void TDctWindowOf<Base>::CreateDctDM()
{
    // GetDctDMClass() is pure virtual, so this must run after construction; in the constructor the
    // concrete window's override cannot be reached.
    FDctDM = GetDctDMClass()(this->Context());
    // The unique_ptr is the owner; a Qt parent would delete the module a second time.
    FDctDM->setParent(nullptr);
    FDctDM->Init();
}

template <class Base>
void TDctWindowOf<Base>::SetupDctDM()
{
    CreateDctDM();
    this->dgrDDB->SetDataSource(FDctDM->DctDS());
    if (TDataSet* table = FDctDM->Table()) {
        table->Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) { this->FilterRecord(ds, accept); };
        // The actions follow the current row (moving up is off on the first).
        table->AfterScroll = [this, moduleScroll = std::move(table->AfterScroll)](TDataSet* ds) {
            if (moduleScroll)
                moduleScroll(ds);
            if (this->Prepared())
                this->UpdateActions(this->ActiveControl());
        };
    }
    FDctDM->OnLoadDctObjSubObject = [this](TAbstDctObject* object) { CurrDctObjChanged(object); };
}

// Goes by the sign of the ID: a negative one may be edited at once, while 0 and above need the
// module's CanEditDctSysObject(). ID -15 passes, ID 15 depends on the module. Without a current
// object the answer is true, without a module false.
template <class Base>
bool TDctWindowOf<Base>::CanEditCurrent() const
{
    if (!FDctDM)
        return false;
    TAbstDctObject* current = FDctDM->CurrDctObj();
    return !current || current->ID() < 0 || FDctDM->CanEditDctSysObject();
}

template <class Base>
bool TDctWindowOf<Base>::CanEditObject(int objectID) const
{
    return objectID < 0 || (FDctDM && FDctDM->CanEditDctSysObject());
}

// Returns true for mrOk alone. A null object or an empty editor function gives false, so nothing
// is added or refreshed by the callers.
template <class Base>
bool TDctWindowOf<Base>::EditInDialog(TAbstDctObject* object, bool isNew)
{
    const TDctObjEditorClass editor = GetDctObjEditorClass();
    if (!object || !editor)
        return false;
    // The window or the object can make the dialog read-only: ID 42 without the right to system
    // objects opens read-only even in a window that may write.
    const bool readOnly = this->BrowserReadOnly() || !CanEditObject(object->ID());
    // A read-only dialog confirms only what it keeps editable (an external
    // key), and that only when the window may change anything.
    return editor(this->Context(), object, readOnly, isNew, this->GetTransaction(), this->IsActionAllowed(oaEdit)) == mrOk;
}

// The dialog works on a raw pointer while this method still owns the object. After OK the
// ownership passes to the module, and the pointer AddDctObj() returns is the one to use, as the
// argument is empty by then.
template <class Base>
bool TDctWindowOf<Base>::AddObjectViaDialog(std::unique_ptr<TAbstDctObject> object, bool rebuild, bool isNew)
{
    if (!object || !EditInDialog(object.get(), isNew))
        return false; // a rejected new object is dropped with its pointer
    TAbstDctObject* added = FDctDM->AddDctObj(std::move(object), rebuild);
    ObjectAccepted(added, true);
    return true;
}

template <class Base>
void TDctWindowOf<Base>::DoDelete()
{
    if (!this->ObjectGridActive()) {
        Base::DoDelete();
        return;
    }
    TAbstDctObject* current = FDctDM ? FDctDM->CurrDctObj() : nullptr;
    if (!current)
        return;
    if (!FDctDM->CanDeleteDctObj(current)) {
        AppMessageBox(LCKey(QStringLiteral("CANT_DEL_SYSOBJECT")), CONFMSG_ERROR);
        return;
    }
    if (AppMessageBox(Fmt(LC("Удалить %s?"), QLatin1Char('"') + current->Name() + QLatin1Char('"')), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        return;
    // The hook runs while the object still exists: the group window reads its name for the event
    // log.
    BeforeDeleteObject(current);
    // A refusal (EDctObjectInUse) reaches the user through the action's handler.
    FDctDM->DelDctObj(0);
}

template <class Base>
void TDctWindowOf<Base>::DoEdit()
{
    if (!this->ObjectGridActive()) {
        Base::DoEdit();
        return;
    }
    TAbstDctObject* current = FDctDM ? FDctDM->CurrDctObj() : nullptr;
    if (current && EditInDialog(current, false)) {
        // The dialog edits the object itself, so the list's record is refreshed afterwards; a
        // cancelled dialog skips both steps.
        ObjectAccepted(current, false);
        FDctDM->RefreshDSRecord(current);
    }
}

template <class Base>
void TDctWindowOf<Base>::DoMoveUp()
{
    if (this->ObjectGridActive() && FDctDM)
        FDctDM->MoveUp();
    else
        Base::DoMoveUp();
}

template <class Base>
void TDctWindowOf<Base>::DoMoveDown()
{
    if (this->ObjectGridActive() && FDctDM)
        FDctDM->MoveDown();
    else
        Base::DoMoveDown();
}

template <class Base>
void TDctWindowOf<Base>::ApplyFindText()
{
    if (FDctDM)
        FDctDM->RefreshDctData(this->Search().FindingText());
}

template <class Base>
void TDctWindowOf<Base>::UpdateActions(QWidget* control)
{
    // The base sets the actions first. What follows narrows or replaces its result and would be
    // overwritten if it ran earlier.
    Base::UpdateActions(control);
    // Next to an object of the program only the grid's own rules apply.
    if (control != this->dgrDDB && !CanEditCurrent())
        for (QAction* action : {this->acAdd, this->acDelete})
            if (!action->property(kActionUpdateRemoved).toBool())
                action->setEnabled(false);
    // In the grid the move commands follow the current row.
    if (control == this->dgrDDB && FDctDM)
        SetMoveActionsEnabled({this->acMoveUp, this->acMoveDown});
}

// Walks the list with a toggle: the first action of a pair asks CanMoveUp(), the second
// CanMoveDown(). FDctDM must be set, which both callers check.
template <class Base>
void TDctWindowOf<Base>::SetMoveActionsEnabled(std::initializer_list<QAction*> upThenDown)
{
    bool up = true;
    for (QAction* action : upThenDown) {
        if (!action->property(kActionUpdateRemoved).toBool() && !this->IsLockedInReadOnly(action))
            action->setEnabled(up ? FDctDM->CanMoveUp() : FDctDM->CanMoveDown());
        // Flips for a skipped action too; otherwise a skipped "up" would make the "down" after it
        // ask CanMoveUp().
        up = !up;
    }
}

template <class Base>
void TDctWindowOf<Base>::DoCloseBrowser()
{
    // Only a window that goes (or a modal one) and may change anything.
    if (FDctDM && !this->BrowserReadOnly()) {
        // When done() has asked already, FDiscardConfirmed answers here without a second question.
        if (this->IsCanceled() && !ConfirmDiscard())
            Abort(); // the window stays open with its changes
        const auto hourGlass = HourGlassScope();
        // An exception from saving leaves this method before the base closes anything.
        FinishDictionary();
    }
    Base::DoCloseBrowser();
}

template <class Base>
void TDctWindowOf<Base>::done(int result)
{
    // Returning without the base call keeps the dialog open, since QDialog::done() is what ends
    // it.
    if (result != QDialog::Accepted && !ConfirmDiscard())
        return;
    Base::done(result);
}

template <class Base>
bool TDctWindowOf<Base>::ConfirmDiscard()
{
    if (FDiscardConfirmed || !FDctDM || this->BrowserReadOnly() || !FDctDM->Dct() || !FDctDM->Dct()->HasUnsavedChanges())
        return true;
    // A Yes is remembered, so the closing that follows does not ask again; after a No the next
    // attempt to leave asks anew.
    FDiscardConfirmed =
        AppMessageBox(DropEditsQuestion(), CONFMSG_QUESTION) == TMsgAnswer::Yes;
    return FDiscardConfirmed;
}

template <class Base>
void TDctWindowOf<Base>::PrepareData()
{
    Base::PrepareData();
    // The marker column of a multi-select picker reopened the table empty.
    if (this->Selection().Manager() && FDctDM) {
        FDctDM->RefreshDctData(this->Search().FindingText());
        if (this->Params.SelKey != 0)
            FDctDM->SetCurrDctObjID(this->Params.SelKey);
    }
}

// The template bodies live in this .cpp and the header declares both instantiations extern. A
// window over another base needs its own line here, or it will not link.
template class TDctWindowOf<TfmAbstObjectBrowser>;
template class TDctWindowOf<TfmGroupObjectBrowser>;

// ================================================================ flat window

TfmAbstDict::TfmAbstDict(const TBrowserArgs& args) : TDctWindowOf<TfmAbstObjectBrowser>(args)
{
    setObjectName(QStringLiteral("fmAbstDict"));
}

void TfmAbstDict::BuildBrowserData() { FDctDM->BuildData(0); }

void TfmAbstDict::RefreshData()
{
    TfmAbstObjectBrowser::RefreshData();
    FDctDM->BuildData(1);
}

void TfmAbstDict::AddNewObject() { AddObjectViaDialog(FDctDM->GetNewDctObj(1), true, true); }

void TfmAbstDict::DoCopy()
{
    if (ObjectGridActive())
        AddObjectViaDialog(FDctDM->CopyDctObj(), true, true);
}

void TfmAbstDict::DoLoadObjListFromXML()
{
    if (FDctDM->LoadFromXMLPackage(GetImportObjectType(), 0, true))
        FDctDM->BuildData(0);
}

void TfmAbstDict::RefreshDetails()
{
    TfmAbstObjectBrowser::RefreshDetails();
    FDctDM->RefreshDctData(0, Search().FindingText());
}

void TfmAbstDict::PrepareData()
{
    TDctWindowOf<TfmAbstObjectBrowser>::PrepareData();
    // The shared step selects SelKey when there is a selection manager; this covers a picker
    // without one as well.
    if (BrowserIsSelectionMode() && Params.SelKey != 0)
        FDctDM->SetCurrDctObjID(Params.SelKey);
}

void TfmAbstDict::FinishDictionary()
{
    // DoCloseBrowser() comes here for a window that may write, and after the user has agreed to
    // lose unsaved changes, so Cancel() needs no further question.
    if (IsCanceled())
        FDctDM->Cancel();
    else
        FDctDM->Save();
}

// ================================================================ group window

TfmAbstGroupDict::TfmAbstGroupDict(const TBrowserArgs& args) : TDctWindowOf<TfmGroupObjectBrowser>(args)
{
    setObjectName(QStringLiteral("fmAbstGroupDict"));
}

void TfmAbstGroupDict::BuildBrowserData()
{
    // The module is built first, because the tree handed to the base by GetObjTree() belongs to
    // it.
    FDctDM->BuildData(GetGroupRootID());
    TfmGroupObjectBrowser::BuildBrowserData();
}

void TfmAbstGroupDict::AddNewObject()
{
    // Group 0 means that none is selected, and the new object then goes to the root group:
    // selected 12 gives 12, selected 0 gives GetGroupRootID().
    const int group = GetSelectedGroupID() != 0 ? GetSelectedGroupID() : GetGroupRootID();
    AddObjectViaDialog(FDctDM->GetNewDctObj(group), true, true);
}

void TfmAbstGroupDict::DoCopy()
{
    if (TreeActive()) {
        TfmGroupObjectBrowser::DoCopy();
        return;
    }
    CopyObject(FDctDM->CurrDctObjID());
}

// Finds the source in the dictionary by key, so it need not be the current row. Null means no
// dictionary, an unknown key or a dialog left without OK.
TAbstDctObject* TfmAbstGroupDict::CopyObject(int key)
{
    TBaseDct* dct = GetDct();
    TAbstDctObject* source = dct ? dct->GetByID(key) : nullptr;
    if (!source)
        return nullptr;
    if (!AddObjectViaDialog(FDctDM->CopyDctObj(source), true, true))
        return nullptr;
    // The copy is returned as the module's current object, so the result relies on AddDctObj()
    // leaving the added object current.
    return FDctDM->CurrDctObj();
}

void TfmAbstGroupDict::DoLoadObjListFromXML()
{
    if (FDctDM->LoadFromXMLPackage(GetImportObjectType(), GetSelectedGroupID(), true))
        BuildBrowserData();
}

void TfmAbstGroupDict::DoSaveObjToXML()
{
    // ID 0 stands for no current object, and nothing is saved then.
    if (const int id = FDctDM->CurrDctObjID(); id != 0) {
        const std::vector<int> one{id};
        FDctDM->SaveToXMLPackage(this, &one, true);
    }
}

void TfmAbstGroupDict::DoSaveObjListToXML() { FDctDM->SaveToXMLPackage(this, nullptr, true); }

void TfmAbstGroupDict::RefreshDetails()
{
    TfmGroupObjectBrowser::RefreshDetails();
    // Without a selected group the module is not asked to reload the list.
    if (const int group = GetSelectedGroupID(); group != 0)
        FDctDM->RefreshDctData(group, Search().FindingText());
}

void TfmAbstGroupDict::OnLog(QObject*, const QString& message, const QString& context, int logMessageType)
{
    Host().LogEvent(message, context + GetCurrentObjectInfo(message, context), logMessageType, FDctDM->Tran());
}

void TfmAbstGroupDict::ObjectAccepted(TAbstDctObject* object, bool isNew)
{
    if (!LogsObjectChanges() || !object)
        return;
    // The context names the object and its key: Hay with ID 7 ends in "Hay" (ID=7). Entry type 1
    // is used for a new object, 2 for a changed one, and BeforeDeleteObject() uses 3.
    const QString context = LCKey(QStringLiteral("PROD")) + QStringLiteral(" \"") + object->Name() + QStringLiteral("\" (ID=")
        + QString::number(object->ID()) + QLatin1Char(')');
    if (isNew)
        Host().LogEvent(Fmt(LC("Создание нового норматива кормления %s в справочнике"), object->Name()), context, 1,
                               FDctDM->Tran());
    else
        Host().LogEvent(Fmt(LC("Изменение свойств норматива питательности %s в справочнике"), object->Name()),
                               context, 2, FDctDM->Tran());
}

void TfmAbstGroupDict::BeforeDeleteObject(TAbstDctObject* object)
{
    const QString message = LCKey(QStringLiteral("DELETING")) + QLatin1Char(' ') + object->ShortName();
    Host().LogEvent(message, GetCurrentObjectInfo(message, {}), 3, FDctDM->Tran());
}

void TfmAbstGroupDict::DropObjectOnGroup(int objectID, QTreeWidgetItem* target)
{
    if (AppMessageBox(LC("Вы действительно хотите переместить объект?"), CONFMSG_QUESTION) != TMsgAnswer::Yes)
        Abort();
    const int groupID = target->data(0, GroupIDRole).toInt();
    // The right is checked on the target group, before the object is touched.
    if (!frmGroups->HasAllAccess(groupID))
        return;
    TBaseDct* dct = GetDct();
    TAbstDctObject* object = dct ? dct->GetByID(objectID) : nullptr;
    if (!object)
        return;
    // This changes the object in the dictionary. FinishDictionary() later writes the new group
    // with Save() or drops it with Cancel().
    object->SetGroupID(groupID);
    // The list shows the target group (after the navigation delay).
    frmGroups->dbtGroups->setCurrentItem(target);
    FDctDM->SetCurrDctObjID(objectID);
}

void TfmAbstGroupDict::UpdateActions(QWidget* control)
{
    TDctWindowOf<TfmGroupObjectBrowser>::UpdateActions(control);
    // The frame's move commands too: objects in the grid, groups in the tree.
    if (control == dgrDDB && FDctDM)
        SetMoveActionsEnabled({frmGroups->acMoveUp, frmGroups->acMoveDown});
}

void TfmAbstGroupDict::FinishDictionary()
{
    // OK writes what the dialogs, moves and regrouping changed (and the save
    // reads again the dictionaries built on this one when something was
    // written); leaving without OK drops it.
    if (IsCanceled())
        FDctDM->Cancel();
    else
        FDctDM->Save();
}
