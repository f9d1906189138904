/*
 * Drives a dictionary browser: objects held in a dictionary are projected as rows into a table,
 * and edits, moves, deletes and saves act on the objects first and then bring the rows up to date.
 * Init must come first, as it fetches the dictionary, hooks row changes and starts the
 * transaction; BuildData then loads the objects and fills the table through FillDctDS. Loading,
 * deleting, saving and reloading share the one transaction FTran, which Save commits. Row changes
 * reach the detail view through a delay timer. The last part exports objects to package files and
 * imports them, and its free functions also work without this module.
 */
#include "dictionaries/framework/browsers/AbstDict.h"

#include "core/AttributesList.h"
#include "core/database/DataSetHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "dictionaries/framework/browsers/ObjectBrowser.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "core/Logger.h"
#include "core/forms/WinWait.h"
#include "platform/base/DateTime.h"
#include "localisation/LCStrings.h"
#include "platform/base/ScopeGuard.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kExportPathVar = QStringLiteral("XMLPackageExportPath");
constexpr const char* kPackageExtension = "pbq";

// Holds back a dataset's grid updates for a scope.
auto ControlsHeld(TDataSet* ds)
{
    // The dataset is used here and again when the guard ends, so it must be non-null and outlive
    // the guard. Callers keep the result in a named variable; a discarded one would end the hold
    // at once.
    ds->DisableControls();
    return ScopeExit([ds] { ds->EnableControls(); });
}

} // namespace

TdmAbstDict::TdmAbstDict(const TAppContext& context, QObject* owner) : QObject(owner), FContext(context)
{
    setObjectName(QStringLiteral("dmAbstDict"));
    dsDct.setObjectName(QStringLiteral("dsDct"));
    dsDct.SetDataSet(&mdsDct);
    tmNavi.setObjectName(QStringLiteral("tmNavi"));
    // Starting a running QTimer restarts it, so a burst of row changes causes one load. With
    // changes at 0, 150 and 300 ms the details load once, at about 700 ms.
    tmNavi.setInterval(400);
    tmNavi.setSingleShot(true);
    connect(&tmNavi, &QTimer::timeout, this, &TdmAbstDict::NaviTimerFired);
}

const TBrowserHost& TdmAbstDict::Host() const { return BrowserHostOf(FContext); }

TdmAbstDict::~TdmAbstDict()
{
    // An exception leaving a destructor would end the program, hence the catch of everything
    // around the flush.
    if (TAbstAttributesList* settings = Host().SettingsOrNull()) {
        try {
            settings->UnBindAndFlush(kExportPathVar);
        } catch (...) {
            // The connection may be gone; the path is only a convenience.
        }
    }
    // The transaction goes with the module: what it did not commit is dropped.
}

void TdmAbstDict::Init()
{
    FDct = GetDct();
    FDctDS = GetDataSource();
    // The handler is attached before any data is loaded. FillDctDS takes it off while it writes
    // rows and puts it back afterwards.
    if (TDataSet* table = Table())
        table->AfterScroll = [this](TDataSet*) { DctDSAfterScroll(); };
    FNamingField = GetNamingField();
    FFilterText.clear();
    StartTransaction();
    if (TAbstAttributesList* settings = Host().SettingsOrNull())
        settings->BindUserVar(kExportPathVar, CFGVT_STRING,
                              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TdmAbstDict::StartTransaction()
{
    // Without a database FTran is not assigned here, and the dictionary calls are handed whatever
    // FTran.get() then yields.
    TFbDatabase* db = Host().DatabaseOrNull();
    if (!db)
        return;
    FTran = StartOwnDctTransaction(db);
}

// ---------------------------------------------------------------- building

void TdmAbstDict::BuildData(int groupID)
{
    // Forces a refill. If group 5 were still current, BuildData(5) would reach SetCurrGroupID(5),
    // which returns early on an equal id, and the freshly loaded objects would not be shown.
    FCurrGroupID = 0;
    if (FDct && !FDct->IsLoaded())
        FDct->Load(FTran.get());
    // The tree is fetched after Load, and FillDctDS collects objects through it. Without a
    // dictionary it is null and FillDctDS returns without touching the table.
    FTree = FDct ? FDct->DctTree() : nullptr;
    if (groupID != 0)
        SetCurrGroupID(groupID);
    else
        FillDctDS(0, {});
}

// Switching to another group drops the text filter. Asking for the current group does nothing;
// RefreshDctData is the call that refills regardless.
void TdmAbstDict::SetCurrGroupID(int id)
{
    if (id == FCurrGroupID)
        return;
    FCurrGroupID = id;
    FillDctDS(id, {});
}

void TdmAbstDict::RefreshDctData(int groupID, const QString& filterText)
{
    FCurrGroupID = groupID;
    FillDctDS(groupID, filterText);
}

void TdmAbstDict::ReopenDctDS()
{
    if (TDataSet* table = Table()) {
        table->Close();
        table->Open();
    }
}

// Rebuilds all rows from the dictionary's objects for one group, or for the whole dictionary when
// groupID is 0. The text is remembered in FFilterText so that moves, Save and Cancel can repeat
// the same view. The row that was current is selected again by its key if it is still there.
void TdmAbstDict::FillDctDS(int groupID, const QString& filterText)
{
    TDataSet* table = Table();
    if (!table || !FDct)
        return;
    FFillingDctDS = true;
    FFilterText = filterText;
    // The key is read before the table is destroyed or reopened, since the current row is lost
    // with it. 0 means there was no row to return to.
    const int rememberedKey = table->Active() ? GetCurrDctObjID() : 0;
    if (auto* memTable = dynamic_cast<TMemTableEh*>(table)) {
        memTable->DestroyTable();
        memTable->CreateDataSet();
    } else {
        ReopenDctDS();
    }
    const bool filtered = table->Filtering().Filtered();
    // The table's own filter is off while rows are added, and its previous state comes back at the
    // end, before the row is located.
    table->Filtering().SetFiltered(false);
    table->DisableControls();
    TDataSetNotifyEvent afterScroll = std::move(table->AfterScroll);
    // A moved-from handler is not guaranteed to be empty, so it is cleared explicitly; otherwise
    // each appended row could still fire it.
    table->AfterScroll = nullptr;
    const auto restore = ScopeExit([&] {
        table->AfterScroll = std::move(afterScroll);
        // The fill moved the cursor without notice, so the handler is called once by hand. With
        // the handler set in Init this starts the delay timer, and the details follow whichever
        // row is current when it fires.
        if (table->AfterScroll)
            table->AfterScroll(table);
        table->Filtering().SetFiltered(filtered);
        if (rememberedKey != 0 && !KeyField().isEmpty())
            table->Locate(KeyField(), rememberedKey);
        table->EnableControls();
        FFillingDctDS = false;
    });

    std::vector<TAbstDctObject*> objects;
    // Precondition: a non-zero groupID names a node of the tree whose object is a group. Without a
    // group the root group supplies the objects, and without a tree or root the flat item list
    // does.
    if (groupID != 0 && FTree) {
        auto* group = static_cast<TBaseDctGroup*>(FTree->NodeByID(groupID)->NodeObject());
        group->CollectSubObjects(objects);
    } else if (FTree && FTree->RootNode()) {
        static_cast<TBaseDctGroup*>(FTree->RootNode()->NodeObject())->CollectSubObjects(objects);
    } else {
        for (const auto& [id, object] : FDct->Items())
            objects.push_back(object);
    }
    // Both sides are upper-cased, so the search ignores case: "ab" finds "Cable" because "CABLE"
    // contains "AB". An empty text lets every name through.
    const QString needle = filterText.toUpper();
    for (TAbstDctObject* object : objects) {
        if (IsDctObjFilteredOut(object))
            continue;
        if (!needle.isEmpty() && !object->Name().toUpper().contains(needle))
            continue;
        AddDctObjToDS(object);
    }
    SortAndLocate(table, KeyField(), {});
    table->First();
}

void TdmAbstDict::AddDctObjToDS(TAbstDctObject* object)
{
    TDataSet* table = Table();
    table->Append();
    // The flag is false for a freshly appended row and true in RefreshDSRecord, where an existing
    // row is rewritten.
    FillDctDSRecord(object, false);
    // Posts only if the row is still being edited after FillDctDSRecord.
    if (table->IsEditing())
        table->Post();
}

void TdmAbstDict::SortAndLocate(TDataSet* dataSet, const QString& keyField, const QString& sortFields)
{
    if (!dataSet || !dataSet->Active())
        return;
    // The key is taken before sorting so that the cursor can return to the same object rather than
    // the same position. It stays null for an empty table or an unknown key field, and then
    // nothing is located.
    const QVariant key = DataSetHasRecords(dataSet) && dataSet->FindField(keyField) ? dataSet->FieldValue(keyField)
                                                                                     : QVariant();
    const auto held = ControlsHeld(dataSet);
    const QString order = sortFields.isEmpty() ? GetSortField() : sortFields;
    // Only an in-memory table that has the sort field is sorted; other datasets keep the order in
    // which they deliver their rows.
    if (dynamic_cast<TMemTableEh*>(dataSet) && dataSet->FindField(order))
        dataSet->Filtering().SortByFields(order);
    if (!key.isNull())
        dataSet->Locate(keyField, key);
}

// ---------------------------------------------------------------- current row

int TdmAbstDict::GetCurrDctObjID() const
{
    TDataSet* table = Table();
    // 0 is the answer for "no current object": no records, no key field name, or no such field in
    // the table. Callers test for 0 rather than for an error.
    if (!DataSetHasRecords(table) || KeyField().isEmpty() || !table->FindField(KeyField()))
        return 0;
    return table->FieldByName(KeyField()).AsInteger();
}

TAbstDctObject* TdmAbstDict::GetCurrDctObj() const
{
    const int id = GetCurrDctObjID();
    return FDct && id != 0 ? FDct->GetByID(id) : nullptr;
}

void TdmAbstDict::SetCurrDctObjID(int id)
{
    TDataSet* table = Table();
    if (table && table->Active() && !KeyField().isEmpty())
        table->Locate(KeyField(), id);
}

// ---------------------------------------------------------------- new objects

std::unique_ptr<TAbstDctObject> TdmAbstDict::GetNewDctObj(int groupID)
{
    // With a current row the new object is created from that object and groupID is not used; the
    // group counts only when no row is current. The result belongs to the caller and enters the
    // dictionary through AddDctObj.
    if (TAbstDctObject* current = GetCurrDctObj())
        return GetDctObjClass().CreateNew(nullptr, *current);
    return GetDctObjClass().CreateNew(nullptr, groupID, Dct());
}

std::unique_ptr<TAbstDctObject> TdmAbstDict::CopyDctObj(TAbstDctObject* source)
{
    if (!source)
        source = GetCurrDctObj();
    if (!source)
        return nullptr;
    // The 0 matters only when the table has no current row. The properties are then taken from
    // source, which need not be the current object.
    std::unique_ptr<TAbstDctObject> copy = GetNewDctObj(0);
    copy->AssignProperties(*source);
    return copy;
}

// Takes ownership of the object. With no object or no dictionary it returns null, and an object
// passed in is destroyed. The returned pointer is for use only, not for deletion by the caller.
TAbstDctObject* TdmAbstDict::AddDctObj(std::unique_ptr<TAbstDctObject> object, bool rebuild)
{
    if (!object || !FDct)
        return nullptr;
    TAbstDctObject* added = nullptr;
    {
        TDataSet* table = Table();
        const auto held = ControlsHeld(table);
        added = FDct->Attach(std::move(object));
    }
    if (rebuild) {
        // The text filter is cleared, so a new object whose name does not contain the old search
        // text can still appear and be selected.
        FillDctDS(FCurrGroupID, {});
        SetCurrDctObjID(added->ID());
    }
    return added;
}

// Rewrites the object's row if the table has one and leaves the cursor on it. A caller that must
// keep its position restores it, as RefreshDSRecords does.
void TdmAbstDict::RefreshDSRecord(TAbstDctObject* object)
{
    TDataSet* table = Table();
    if (!object || !table || !table->Active())
        return;
    const auto held = ControlsHeld(table);
    if (table->Locate(KeyField(), object->ID())) {
        table->Edit();
        FillDctDSRecord(object, true);
        if (table->IsEditing())
            table->Post();
    }
}

// ---------------------------------------------------------------- deleting

bool TdmAbstDict::CanEditDctSysObject() const { return Context().InDBDeveloperMode(); }

bool TdmAbstDict::CanDeleteDctObj(const TAbstDctObject* object) const
{
    // Anyone may delete an object with an ID of 0 or below, for example -3; an object with ID 12
    // needs database developer mode.
    return object && (object->ID() < 1 || CanEditDctSysObject());
}

// An id of 0 stands for the current row, and an id the dictionary does not hold is ignored. The
// object goes first and its row second, so a failed deletion leaves the row in place.
void TdmAbstDict::DelDctObj(int id)
{
    if (id == 0)
        id = GetCurrDctObjID();
    if (!FDct || !FDct->ContainsKey(id))
        return;
    try {
        // A refusal because of references is recognised by the words FOREIGN KEY in the exception
        // text, in any letter case, and becomes EDctObjectInUse. Any other exception passes on
        // unchanged.
        FDct->GetByID(id)->Delete(FTran.get());
    } catch (const std::exception& e) {
        // The object stays in the dictionary and its row in the table.
        if (ExceptionMessage(e).contains(QStringLiteral("FOREIGN KEY"), Qt::CaseInsensitive))
            throw EDctObjectInUse(LC("Данный объект удалить нельзя так как на него ссылаются другие объекты."));
        throw;
    }
    TDataSet* table = Table();
    // Locate makes the object's row current, because Delete removes the current row, which need
    // not be the one asked for.
    if (table && table->Active() && table->Locate(KeyField(), id))
        table->Delete();
}

// ---------------------------------------------------------------- order

bool TdmAbstDict::CanMoveUp() const
{
    TDataSet* table = Table();
    // RecNo counts from 1: of three rows, row 1 cannot move up, and by the test in CanMoveDown row
    // 3 cannot move down.
    return DataSetHasRecords(table) && !table->Bof() && table->RecNo() > 1;
}

bool TdmAbstDict::CanMoveDown() const
{
    TDataSet* table = Table();
    return DataSetHasRecords(table) && !table->Eof() && table->RecNo() < table->RecordCount();
}

// Steps the table's cursor to the adjacent row, reads its key and steps back while controls and
// link scroll events are held. The table must have a current row, which MoveUp and MoveDown check
// first. The neighbour is the adjacent visible row, so objects hidden by group or filter are
// passed over.
TAbstDctObject* TdmAbstDict::GetNeighbourObj(bool next) const
{
    TDataSet* table = Table();
    const int key = GetCurrDctObjID();
    table->DisableControls();
    table->Links().DisableScrollEvents();
    const auto restore = ScopeExit([&] {
        table->Locate(KeyField(), key);
        table->Links().EnableScrollEvents();
        table->EnableControls();
    });
    if (next)
        table->Next();
    else
        table->Prior();
    const int neighbour = table->FieldByName(KeyField()).AsInteger();
    // At either end of the table the cursor stays where it was, the key is unchanged, and null
    // says there is no neighbour.
    return neighbour != key ? FDct->GetByID(neighbour) : nullptr;
}

void TdmAbstDict::MoveUp()
{
    TAbstDctObject* current = GetCurrDctObj();
    if (!current || !CanMoveUp())
        return;
    if (TAbstDctObject* neighbour = GetNeighbourObj(false)) {
        // The object takes its neighbour's number. With A=1, B=2, C=3, moving B up gives it 1, the
        // same as A, and ReorderObjects is told that B is the one that moved.
        current->SetSequenceID(neighbour->SequenceID());
        FDct->ReorderObjects(current);
        RefreshDctData(FCurrGroupID, FFilterText);
    }
}

void TdmAbstDict::MoveDown()
{
    TAbstDctObject* current = GetCurrDctObj();
    if (!current || !CanMoveDown())
        return;
    if (TAbstDctObject* neighbour = GetNeighbourObj(true)) {
        // One past the neighbour, so that the object lands behind it: with A=1, B=2, C=3, moving A
        // down gives it 2+1=3.
        current->SetSequenceID(neighbour->SequenceID() + 1);
        FDct->ReorderObjects(current);
        RefreshDctData(FCurrGroupID, FFilterText);
    }
}

// ---------------------------------------------------------------- saving

void TdmAbstDict::Save()
{
    if (!FDct)
        return;
    const bool written = FDct->Save(FTran.get());
    // The commit runs even when Save wrote nothing, because DelDctObj works in the same
    // transaction. It also precedes the reload of dependent dictionaries, as another transaction
    // can see only committed changes.
    CommitDctRetaining(FTran.get());
    if (!FDct->LastSaveReloaded()) {
        // The objects stayed what they are, and so did what is built on
        // them: only the rows of the saved objects are written again.
        RefreshDSRecords(FDct->SavedObjectIDs());
        return;
    }
    if (written)
        ReloadDependentDictionaries();
    // The save reloaded the dictionary: the rows show its new objects.
    FillDctDS(FCurrGroupID, FFilterText);
}

void TdmAbstDict::RefreshDSRecords(const std::vector<int>& ids)
{
    TDataSet* table = Table();
    if (ids.empty() || !table || !table->Active() || table->IsEmpty())
        return;
    // The cursor comes back to its row without telling anyone it moved.
    const auto held = ControlsHeld(table);
    // The rows are edited in place, so a bookmark can lead back to the starting row after
    // RefreshDSRecord has moved the cursor.
    const TBookmark here = table->GetBookmark();
    table->Links().DisableScrollEvents();
    // Declared after the controls guard and therefore run before it: the cursor is back on its row
    // by the time the grid updates again.
    const auto back = ScopeExit([table, &here] {
        if (table->BookmarkValid(here))
            table->GotoBookmark(here);
        table->Links().EnableScrollEvents();
    });
    for (int id : ids)
        RefreshDSRecord(FDct->GetByID(id));
}

void TdmAbstDict::Cancel()
{
    if (!FDct)
        return;
    // Changes held only in memory are given up by reading the dictionary again; the group and the
    // filter text stay as they were.
    FDct->Reload(FTran.get());
    FillDctDS(FCurrGroupID, FFilterText);
}

void TdmAbstDict::ReloadDependentDictionaries()
{
    TOwnedDictionaries* owned = Context().Dictionaries;
    if (!owned || !FDct)
        return;
    // A dictionary the application does not own has nobody depending on it.
    const TOwnedDctKey slot = owned->SlotOf(dynamic_cast<const void*>(FDct));
    if (slot)
        owned->ReloadDictionaries(slot);
}

// ---------------------------------------------------------------- details and selection

void TdmAbstDict::DctDSAfterScroll() { tmNavi.start(); }

void TdmAbstDict::NaviTimerFired()
{
    tmNavi.stop();
    // The object is looked up when the timer fires, not when the row changed. The callback
    // receives null when no row is current and must allow for that.
    if (OnLoadDctObjSubObject)
        OnLoadDctObjSubObject(GetCurrDctObj());
}

// Replaces the selection with the keys of idList in row order, duplicates included. Afterwards
// idList returns to its former row, and this module's table moves to the same object. An empty
// list clears the selection and moves nothing.
void TdmAbstDict::SelectUsedDctObj(TDataSet* idList, const QString& keyField, std::vector<int>* selection)
{
    if (!selection || !idList)
        return;
    selection->clear();
    const QVariant remembered = DataSetHasRecords(idList) ? idList->FieldValue(keyField) : QVariant();
    {
        idList->DisableControls();
        idList->Links().DisableScrollEvents();
        const auto restore = ScopeExit([idList] {
            idList->Links().EnableScrollEvents();
            idList->EnableControls();
        });
        for (idList->First(); !idList->Eof(); idList->Next())
            selection->push_back(idList->FieldByName(keyField).AsInteger());
    }
    if (!remembered.isNull()) {
        SetCurrDctObjID(remembered.toInt());
        idList->Locate(keyField, remembered);
    }
}

// ---------------------------------------------------------------- exchange packages

const TDctPackageExchange& DctPackageExchangeOf(const TAppContext& context)
{
    return context.Service<TDctPackageExchange>();
}

bool ConfirmSaveBeforePackage()
{
    return AppMessageBox(LC("Для дальнейшего выполнения операции, все внесенные изменения будут сохранены.\r\nПродолжить?"),
                         CONFMSG_QUESTION, TMsgButtons::YesNo)
           == TMsgAnswer::Yes;
}

bool TdmAbstDict::AskToSaveFirst()
{
    if (!ConfirmSaveBeforePackage())
        return false;
    Save();
    return true;
}

bool TdmAbstDict::LoadFromXMLPackage(int importType, int groupID, bool saveFirst)
{
    const TDctPackageExchange& exchange = DctPackageExchangeOf(Context());
    // Tested before the question, so nobody is asked to save for an import that cannot run.
    if (!exchange.CanImport(importType))
        return false;
    if (saveFirst && !AskToSaveFirst())
        return false;
    // The owner is passed as the window only if it is a widget; otherwise the import gets null.
    return exchange.Import(qobject_cast<QWidget*>(parent()), importType, groupID);
}

QString TdmAbstDict::PackageFileName(const QString& dictionaryName, const QString& objectName, int count)
{
    // One object gives the dictionary name plus the object name; several give a count instead.
    // "Units" with "Metre" yields base "Units" and extra "Metre", while three objects yield
    // "Units(3)" and no extra.
    const QString base = count == 1 ? dictionaryName : dictionaryName + QStringLiteral("(%1)").arg(count);
    return ExportPackageFileName(base, count == 1 ? objectName : QString());
}

QString ExportPackageFileName(const QString& base, const QString& extra)
{
    return MakeTimeStampedName(base, extra) + QLatin1Char('.') + QLatin1String(kPackageExtension);
}

namespace {

// The program's save dialog of a package.
QString AskPackageFileName(QWidget* owner, const QString& title, const QString& proposed)
{
    // Whether an existing file is replaced the export asks in the program's words.
    return QFileDialog::getSaveFileName(owner, title, proposed,
                                        LC("Пакет данных Пабулон Оврант") + QStringLiteral(" (*.pbq);;") + LC("Все файлы")
                                            + QStringLiteral(" (*.*)"),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

} // namespace

QString AskExportPackageFile(QWidget* owner, TAbstAttributesList* settings, const QString& title, const QString& proposedName,
                             const TPackageSaveDialog& dialog)
{
    // A window that keeps no binding of the path binds it for the question.
    const bool bound = settings && settings->VarByName(kExportPathVar);
    if (settings && !bound)
        settings->BindUserVar(kExportPathVar, CFGVT_STRING, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // Runs on each way out, a cancelled dialog included, and removes only a binding made here. One
    // that existed before, such as that of TdmAbstDict::Init, is left to its holder.
    const auto unbind = ScopeExit([&] {
        if (settings && !bound) {
            try {
                settings->UnBindAndFlush(kExportPathVar);
            } catch (const Exception&) {
                // The path is only a convenience.
            }
        }
    });
    QString folder = settings ? settings->GetVarValues(kExportPathVar).toString() : QString();
    // Trailing separators go first, because QFileInfo sees no file name or suffix in a path that
    // ends with one.
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    // The stored value is the last file written: its folder.
    if (QFileInfo(folder).isFile() || !QFileInfo(folder).suffix().isEmpty())
        folder = QFileInfo(folder).path();
    // Covers a missing setting or a folder that has since been removed: the documents folder is
    // tried first, then the home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    const QString proposed = QDir(folder).filePath(proposedName);
    const QString fileName = dialog ? dialog(owner, title, proposed) : AskPackageFileName(owner, title, proposed);
    if (fileName.isEmpty())
        return {};
    // Stored only after a choice, so cancelling keeps the previous path. The full file name is
    // kept, and the next call reduces it: "/out/a.pbq" opens in "/out".
    if (settings)
        settings->SetVarValues(kExportPathVar, fileName);
    return fileName;
}

// Returns false when the dictionary cannot be written, no ids are given or the file dialog is
// cancelled; otherwise the result is that of Write.
bool SaveDctObjectsToPackage(const TDctPackageExchange& exchange, QWidget* browser, TAbstAttributesList* settings,
                             const QString& dictionary, const QString& dictionaryName, const std::vector<int>& ids,
                             const QString& objectName)
{
    if (!exchange.CanWrite(dictionary) || ids.empty())
        return false;
    const QString proposed = TdmAbstDict::PackageFileName(dictionaryName, ids.size() == 1 ? objectName : QString(), int(ids.size()));
    const QString fileName = AskExportPackageFile(browser, settings, LC("Сохранить объекты в файл"), proposed, exchange.SaveDialog);
    if (fileName.isEmpty())
        return false;
    std::unique_ptr<TfmWinWait> wait;
    TWaitCompletion::Start(browser, wait, LC("Сохранение в файл"), fileName, nullptr);
    // Declared after the wait window's pointer, so it ends first, while the window still exists.
    TWaitScope finish(wait);
    wait->InitProgress(qint64(ids.size()), 0, 0);
    return exchange.Write(dictionary, ids, fileName, wait.get());
}

namespace {

// The objects the user marks in a multi-select picker of the browser's own
// window class, in the order marked (nothing marked: the picker's current
// row); none when the picker was cancelled.
std::vector<int> PickInOwnWindowClass(const TfmAbstDctBrowser* browser)
{
    if (!browser)
        return {};
    const TAbstDctBrowserParams picked = browser->ShowOwnClassModalBrowser(nullptr, bm4MultiSelect);
    if (picked.Canceled || !picked.SelectedRecords)
        return {};
    const auto& ids = picked.SelectedRecords->IDList();
    // The ids are copied because the picker's result lives only until this function returns.
    return std::vector<int>(ids.begin(), ids.end());
}

} // namespace

QString TdmAbstDict::PackageObjectName(int id) const
{
    TAbstDctObject* object = FDct ? FDct->GetByID(id) : nullptr;
    return object ? object->Name() : QString();
}

// The browser's class name serves as the dictionary's identifier for the exchange. A null ids asks
// the user to pick objects, whereas an empty list exports nothing.
void TdmAbstDict::SaveToXMLPackage(QWidget* browser, const std::vector<int>* ids, bool saveFirst)
{
    const QString dictionary = browser ? QString::fromLatin1(browser->metaObject()->className()) : QString();
    if (!DctPackageExchangeOf(Context()).CanWrite(dictionary))
        return;
    if (saveFirst && !AskToSaveFirst())
        return;
    // Null for a widget that is not an object browser: then no picker opens and the dictionary
    // name stays empty, but ids passed in are still exported.
    auto* window = dynamic_cast<TfmAbstObjectBrowser*>(browser);
    const std::vector<int> chosen = ids ? *ids : PickInOwnWindowClass(window);
    if (chosen.empty())
        return;
    const QString dictionaryName = window ? window->DictionaryName() : QString();
    const QString objectName = chosen.size() == 1 ? PackageObjectName(chosen.front()) : QString();
    SaveDctObjectsToPackage(DctPackageExchangeOf(Context()), browser, Host().SettingsOrNull(), dictionary, dictionaryName,
                            chosen, objectName);
}
