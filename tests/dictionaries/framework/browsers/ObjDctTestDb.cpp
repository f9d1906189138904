/*
 * Supplies dictionary window tests with a working dictionary over TEST_DCT and TEST_GRP. The
 * fixture completes the tables, builds one TItemDct and hands it to both window classes through
 * static pointers; each window then makes its own data module around that shared dictionary. Rows
 * become objects in Load, the property dialog copies their values to its controls and back, and
 * Save writes them to the table. The windows use the dictionary, and the dictionary uses the
 * transaction and the database, so teardown runs in the order windows, dictionary, transaction,
 * database.
 */
#include "tests/dictionaries/framework/browsers/ObjDctTestDb.h"

#include "core/database/QueryHelpers.h"
#include "core/forms/GridUtils.h"
#include "platform/base/Values.h"
#include "platform/firebird/FbQuery.h"

#include <QFormLayout>
#include <QMimeData>

namespace browser_test {

namespace {

// Built once, on the first call, and used both for reading the groups and for writing them, so the
// two sides cannot disagree on table, columns, generator or procedure.
const TGroupTableDef& GroupsDef()
{
    static const TGroupTableDef def{QStringLiteral("TEST_GRP"), QStringLiteral("GRP_ID"), QStringLiteral("PARENT"),
                                    QStringLiteral("SEQUENCE_ID"), QStringLiteral("GRP_NAME"), QStringLiteral("GUID"),
                                    QStringLiteral("TEST_GRP_GEN"), true, QStringLiteral("SP_SEL_TEST_GRP")};
    return def;
}

// Shared by both windows, so their grids show the same columns. The field names must match those
// the data module adds to its dataset.
void AddColumns(TDBGridEh* grid)
{
    AddGridColumn(grid, QStringLiteral("ITEM_NAME"), QStringLiteral("Наименование"), 0, 0, false, false, 200);
    AddGridColumn(grid, QStringLiteral("SHORT_NAME"), QStringLiteral("Сокр."), 0, 0, false, false, 80);
}

} // namespace

// ---------------------------------------------------------------- objects

std::unique_ptr<TAbstDctObject> TItemObj::CreateNew(TBaseDct* owner, int groupID) const
{
    auto o = std::make_unique<TItemObj>(owner, FDb);
    // The key is drawn from the generator now, before any row exists, so the new object can be
    // addressed by its ID before it is saved.
    o->FID = static_cast<int>(GetNewID(FDb, QStringLiteral("TEST_DCT_GEN")));
    o->FGUID = NewGUID();
    o->FGroupID = groupID;
    // A new object must count as modified, or Save would return at once and never insert its row.
    o->FModified = true;
    return o;
}

// Returns whether a row was written. An unmodified object costs no statement.
bool TItemObj::Save(TFbTransaction* tran)
{
    if (!Modified())
        return false;
    // Matching on ITEM_ID lets one statement serve new and existing objects: an unknown key is
    // inserted, a known one updated. The seven values are bound by position and must keep the
    // order of the column list.
    ExecFIBSQL(FDb,
               QStringLiteral("update or insert into TEST_DCT (ITEM_ID, ITEM_NAME, SHORT_NAME, GRP_ID, SEQUENCE_ID, "
                              "EXTERNAL_ID, GUID) values (?, ?, ?, ?, ?, ?, ?) matching (ITEM_ID)"),
               {ID(), Name(), ShortName(), GroupID(), SequenceID(), ExternalID, GUIDToStrNoBraces(GUID())}, tran);
    // Cleared only after the statement has run, so the object stays marked as modified until then.
    SetModified(false);
    return true;
}

void TItemObj::Delete(TFbTransaction* tran)
{
    ExecFIBSQL(FDb, QStringLiteral("delete from TEST_DCT where ITEM_ID = ?"), {ID()}, tran);
    TAbstDctObject::Delete(tran);
}

// The external key exists only in TItemObj; from a source of another type the common properties
// are taken and the present external key stays.
void TItemObj::AssignProperties(const TAbstDctObject& source)
{
    TAbstDctObject::AssignProperties(source);
    if (auto* item = dynamic_cast<const TItemObj*>(&source))
        ExternalID = item->ExternalID;
}

// Fills the object from the current row of the query without moving it; the caller steps through
// the rows. It sets the fields directly and ends unmodified, so a later Save does not write back
// what was just read.
void TItemObj::Read(TFbQuery& q)
{
    FID = q.FieldByName("ITEM_ID").AsInteger();
    FGroupID = q.FieldByName("GRP_ID").AsInteger();
    FSequenceID = q.FieldByName("SEQUENCE_ID").AsInteger();
    FName = q.FieldByName("ITEM_NAME").AsString();
    FShortName = q.FieldByName("SHORT_NAME").AsString();
    ExternalID = q.FieldByName("EXTERNAL_ID").AsString();
    // A char column can come back padded with blanks, so the text is trimmed before it is parsed.
    FGUID = StrToGUIDNoBraces(q.FieldByName("GUID").AsString().trimmed());
    FModified = false;
}

TItemDct::TItemDct(TFbDatabase* db, TFbTransaction* tran) : TAbstDct(&FApp, tran), FDb(db)
{
    // The writer gets a function and not a transaction, so it asks for Tran() when it needs one
    // instead of keeping the value from construction.
    DctTree()->OnNodeDataEvent = MakeGroupTableWriter(db, [this] { return Tran(); }, GroupsDef());
}

// Rebuilds the whole model from the tables. Objects and group rows are both read before
// FileLoadedObjects puts the objects into their groups, and the base class runs last, on the
// filled model.
void TItemDct::Load(TFbTransaction* tran)
{
    // Lets a test count how often the dictionary was really read.
    ++Loads;
    // Without this a second Load would add every object again beside the old ones.
    Clear();
    IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select * from TEST_DCT order by SEQUENCE_ID"), {}, tran);
    for (; !q->Eof(); q->Next()) {
        auto o = std::make_unique<TItemObj>(this, FDb);
        o->Read(*q);
        AddLoaded(std::move(o));
    }
    LoadGroupRows(ReadGroupRows(FDb, tran, GroupsDef()));
    FileLoadedObjects();
    TAbstDct::Load(tran);
}

// ---------------------------------------------------------------- data module

TdmItems::TdmItems(const TAppContext& context, TItemDct* dct) : TdmAbstDict(context), FItems(dct)
{
    // The dataset is given its fields here, and FillDctDSRecord finds them by name, so a field
    // added in one place has to be added in the other. ITEM_ID and ITEM_NAME are also the names
    // returned as key and naming field.
    setObjectName(QStringLiteral("dmItems"));
    mdsDct.AddField(QStringLiteral("ITEM_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("ITEM_NAME"), ftString, 100);
    mdsDct.AddField(QStringLiteral("SHORT_NAME"), ftString, 20);
    mdsDct.AddField(QStringLiteral("GRP_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
}

const CAbstDctObjClass& TdmItems::GetDctObjClass() const
{
    // Static because the method returns a reference, which must stay valid after the call.
    static const TDctObjClassOf<TItemObj> cls;
    return cls;
}

// Copies one object into the current record of mdsDct. It neither opens an edit nor posts, so the
// caller must have the record in an editable state. The external key is not copied, as the dataset
// has no field for it.
void TdmItems::FillDctDSRecord(TAbstDctObject* object, bool)
{
    mdsDct.FieldByName(QStringLiteral("ITEM_ID")).SetValue(object->ID());
    mdsDct.FieldByName(QStringLiteral("ITEM_NAME")).SetValue(object->Name());
    mdsDct.FieldByName(QStringLiteral("SHORT_NAME")).SetValue(object->ShortName());
    mdsDct.FieldByName(QStringLiteral("GRP_ID")).SetValue(object->GroupID());
    mdsDct.FieldByName(QStringLiteral("SEQUENCE_ID")).SetValue(object->SequenceID());
}

// ---------------------------------------------------------------- dialog

TfmItemEditor::TfmItemEditor(const TAppContext& context, TAbstDctObject* object, bool readOnly, bool isNew)
    : TfmAbstDctObjEditor(context, object, readOnly, isNew)
{
    // The object names let a test find the controls by name.
    setObjectName(QStringLiteral("fmItemEditor"));
    auto* form = new QFormLayout(InfoPanel);
    lblName = new QLabel(QStringLiteral("&Наименование:"), InfoPanel);
    edName = new QLineEdit(InfoPanel);
    edName->setObjectName(QStringLiteral("edName"));
    // The ampersand in the label makes a shortcut key, and the buddy tells Qt which field that
    // shortcut focuses.
    lblName->setBuddy(edName);
    lblShort = new QLabel(QStringLiteral("Сокр. наименование:"), InfoPanel);
    edShort = new QLineEdit(InfoPanel);
    edShort->setObjectName(QStringLiteral("edShort"));
    lblShort->setBuddy(edShort);
    edtExternalID = new QLineEdit(InfoPanel);
    edtExternalID->setObjectName(QStringLiteral("edtExternalID"));
    form->addRow(lblName, edName);
    form->addRow(lblShort, edShort);
    form->addRow(QStringLiteral("Внеш. ключ:"), edtExternalID);
}

// The base list is reset first and the two labels added afterwards; the other way round they could
// be lost. The external key stays optional.
void TfmItemEditor::ClearRequiredFields()
{
    TfmAbstDctObjEditor::ClearRequiredFields();
    AddRequiredField(lblName);
    AddRequiredField(lblShort);
}

void TfmItemEditor::LoadObjToControls()
{
    edName->setText(DctObj()->Name());
    edShort->setText(DctObj()->ShortName());
    if (auto* item = dynamic_cast<TItemObj*>(DctObj()))
        edtExternalID->setText(item->ExternalID);
}

// Writes the texts back into the object, not into the database. The object is marked as modified
// even if no text changed, so the next Save runs its statement.
void TfmItemEditor::SaveControlsToObj()
{
    DctObj()->SetName(edName->text());
    DctObj()->SetShortName(edShort->text());
    DctObj()->SetModified(true);
    if (auto* item = dynamic_cast<TItemObj*>(DctObj()))
        item->ExternalID = edtExternalID->text();
}

// ---------------------------------------------------------------- windows

TfmObjItems::TfmObjItems(const TBrowserArgs& args) : TfmAbstDict(args)
{
    setObjectName(QStringLiteral("fmObjItems"));
    AddColumns(dgrDDB);
}

TDctDMClass TfmObjItems::GetDctDMClass() const
{
    // Items is read when the module is made, not when the class is asked for, so the static
    // pointer must be set before a window opens.
    return [](const TAppContext& context) { return std::make_unique<TdmItems>(context, Items); };
}

TfmObjGroups::TfmObjGroups(const TBrowserArgs& args) : TfmAbstGroupDict(args)
{
    setObjectName(QStringLiteral("fmObjGroups"));
    AddColumns(dgrDDB);
}

TDctDMClass TfmObjGroups::GetDctDMClass() const
{
    return [](const TAppContext& context) { return std::make_unique<TdmItems>(context, Items); };
}

QString TfmObjGroups::GetCurrentObjectInfo(const QString&, const QString&) const
{
    // A window without a data module or without a current object yields an empty string; with item
    // -1 current the result is "ID=-1".
    TAbstDctObject* current = DctDM() ? DctDM()->CurrDctObj() : nullptr;
    return current ? QStringLiteral("ID=%1").arg(current->ID()) : QString();
}

// Records the drag as kind and key, such as a kind followed by ":4", instead of starting a real
// one that would wait for the mouse. The mime data belongs to this method, so it is read first and
// then deleted.
void TfmObjGroups::StartDrag(QWidget*, QMimeData* data)
{
    const TfrmGroups::TDragInfo info = TfrmGroups::ReadDragData(data);
    Drags.push_back(info.Kind + QLatin1Char(':') + QString::number(info.Key));
    delete data;
}

// ---------------------------------------------------------------- fixture

void ObjDctTest::SetUp()
{
    BrowserDbTest::SetUp();
    Exec(QStringLiteral("alter table TEST_DCT add GUID char(36)"));
    Exec(QStringLiteral("alter table TEST_GRP add GUID char(36)"));
    // Made empty first: the procedure calls itself.
    Exec(QStringLiteral("create procedure SP_SEL_TEST_GRP (ROOT_ID integer, LVL integer) returns (GRP_ID integer) as "
                        "begin suspend; end"));
    // Returns a group and everything below it, parents before children: the root first, then for
    // each child in sequence order that child's whole subtree. If 1 holds 2 and 2 holds 4, the
    // call for 1 gives 1, 2, 4.
    Exec(QStringLiteral("alter procedure SP_SEL_TEST_GRP (ROOT_ID integer, LVL integer) returns (GRP_ID integer) as "
                        "declare variable CHILD_ID integer; "
                        "begin "
                        "  GRP_ID = :ROOT_ID; suspend; "
                        "  for select GRP_ID from TEST_GRP where PARENT = :ROOT_ID order by SEQUENCE_ID, GRP_ID into :CHILD_ID do "
                        "    for select GRP_ID from SP_SEL_TEST_GRP(:CHILD_ID, :LVL + 1) into :GRP_ID do suspend; "
                        "end"));
    // The GUID column has just been added and is null in existing rows, so each group gets its own
    // value before the dictionary reads the table.
    for (int id : {1, 2, 3, 4})
        Exec(QStringLiteral("update TEST_GRP set GUID = ? where GRP_ID = ?"), {GUIDToStrNoBraces(NewGUID()), id});
    const struct {
        int id;
        const char* name;
        const char* shortName;
        int group, seq;
    } items[] = {{-1, "Шрот", "шр", 2, 7}, {-2, "Жмых", "жм", 2, 8}, {-3, "Премикс", "прм", 4, 9}};
    for (const auto& i : items)
        Exec(QStringLiteral("insert into TEST_DCT (ITEM_ID, ITEM_NAME, SHORT_NAME, GRP_ID, SEQUENCE_ID, GUID) "
                            "values (?, ?, ?, ?, ?, ?)"),
             {i.id, QString::fromUtf8(i.name), QString::fromUtf8(i.shortName), i.group, i.seq,
              GUIDToStrNoBraces(NewGUID())});
    // These rows come from the base fixture and need GUIDs for the same reason as the groups.
    for (int id : {10, 11, 12, 20, 21, 30})
        Exec(QStringLiteral("update TEST_DCT set GUID = ? where ITEM_ID = ?"), {GUIDToStrNoBraces(NewGUID()), id});
    Exec(QStringLiteral("insert into TEST_USE values (501, -1)"));
    // Made before the dictionary, which keeps using it. Read committed lets later reads see what
    // other transactions have committed meanwhile.
    DctTran = CreateReadCommittedTransaction(Db.get());
    Items = std::make_unique<TItemDct>(Db.get(), DctTran.get());
    TfmObjItems::Items = Items.get();
    TfmObjGroups::Items = Items.get();
    // A static outlives the test that changed it, so it is set back for each one.
    TfmObjGroups::LogChanges = false;
    // Log entries of the application are kept in Logged, where a test can compare message, context
    // and type.
    Host.WriteEventLog = [this](const QString& message, const QString& context, int type, TFbTransaction*) {
        Logged.push_back({message, context, type});
    };
}

// Closes the windows, lets pending events run, and deletes browsers still alive. Only then may the
// dictionary go, then its transaction, and last the database in the base fixture.
void ObjDctTest::TearDown()
{
    Windows.CloseAllWindows();
    Pump();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<TfmAbstDctBrowser*>(w))
            delete b;
    TfmObjItems::Items = nullptr;
    TfmObjGroups::Items = nullptr;
    Items.reset();
    DctTran.reset();
    BrowserDbTest::TearDown();
}

// Asks the table and not the loaded model, so a test can tell a stored change from one made only
// in memory.
int ObjDctTest::StoredGroup(int key)
{
    return Scalar(QStringLiteral("select GRP_ID from TEST_DCT where ITEM_ID = ?"), {key}).toInt();
}

int ObjDctTest::StoredSeq(int key)
{
    return Scalar(QStringLiteral("select SEQUENCE_ID from TEST_DCT where ITEM_ID = ?"), {key}).toInt();
}

} // namespace browser_test
