/*
 * Builds the database and the surroundings in which the list windows are tested. SetUp copies the
 * distribution database, adds the test tables and rows, and wires Host and Context to the
 * fixture's members; the two window classes supply their own SQL and columns to the browser base
 * classes. Windows work on the shared connection Db, while Exec and Scalar open a new one for each
 * call, so they act as another workstation and see committed data. TearDown removes the windows
 * before the settings and the connection they use.
 */
#include "tests/dictionaries/framework/browsers/BrowserTestDb.h"

#include "core/forms/GridUtils.h"
#include "core/database/QueryHelpers.h"

#include "platform/ui/AppForms.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QTest>

namespace browser_test {

namespace {

// SetItemStatements picks these by position: insert, update, delete, refresh. The OLD_ parameters
// carry the key as it was before the edit, so the right row is found. The update leaves
// SEQUENCE_ID out, so editing an item cannot move it in the list.
const char* const kItemsWrite[] = {
    "insert into TEST_DCT (ITEM_ID, ITEM_NAME, SHORT_NAME, GRP_ID, SEQUENCE_ID, EXTERNAL_ID, SEL, PRICE) "
    "values (:ITEM_ID, :ITEM_NAME, :SHORT_NAME, :GRP_ID, :SEQUENCE_ID, :EXTERNAL_ID, :SEL, :PRICE)",
    "update TEST_DCT set ITEM_NAME = :ITEM_NAME, SHORT_NAME = :SHORT_NAME, GRP_ID = :GRP_ID, "
    "EXTERNAL_ID = :EXTERNAL_ID, SEL = :SEL, PRICE = :PRICE where ITEM_ID = :OLD_ITEM_ID",
    "delete from TEST_DCT where ITEM_ID = :OLD_ITEM_ID",
    "select * from TEST_DCT where ITEM_ID = :ITEM_ID",
};

void SetItemStatements(TpFIBDataSet& ds, const QString& select)
{
    ds.SetSelectSQL(select);
    ds.SetInsertSQL(QString::fromUtf8(kItemsWrite[0]));
    ds.SetUpdateSQL(QString::fromUtf8(kItemsWrite[1]));
    ds.SetDeleteSQL(QString::fromUtf8(kItemsWrite[2]));
    ds.SetRefreshSQL(QString::fromUtf8(kItemsWrite[3]));
    ds.AutoUpdateOptions.KeyFields = QStringLiteral("ITEM_ID");
}

// Tests address these columns by index (0 for the name, 2 for the price), so the order is part of
// what they rely on.
void AddItemColumns(TDBGridEh* grid)
{
    AddGridColumn(grid, QStringLiteral("ITEM_NAME"), QStringLiteral("Наименование"), 0, 0, false, false, 200);
    AddGridColumn(grid, QStringLiteral("SHORT_NAME"), QStringLiteral("Сокр."), 0, 0, false, false, 80);
    AddGridColumn(grid, QStringLiteral("PRICE"), QStringLiteral("Цена"), 0, 0, false, false, 80);
}

// Order matters, because a table must exist before another refers to it: groups, then items, then
// uses. The foreign key of TEST_USE is what makes the database refuse to delete an item in use.
const char* const kSchema[] = {
    "create table TEST_GRP (GRP_ID integer not null primary key, PARENT integer references TEST_GRP (GRP_ID), "
    "SEQUENCE_ID integer, GRP_NAME varchar(100))",
    "create generator TEST_GRP_GEN",
    "create table TEST_DCT (ITEM_ID integer not null primary key, ITEM_NAME varchar(100) not null, "
    "SHORT_NAME varchar(20), GRP_ID integer references TEST_GRP (GRP_ID), SEQUENCE_ID integer, "
    "EXTERNAL_ID varchar(64), SEL smallint default 0, PRICE double precision)",
    "create generator TEST_DCT_GEN",
    "create generator TEST_DCT_SEQ_ID_GEN",
    "create table TEST_USE (RCP_ID integer not null, ITEM_ID integer not null, "
    "constraint FK_TEST_USE_ITEM foreign key (ITEM_ID) references TEST_DCT (ITEM_ID))",
};

} // namespace

TfmTestItems::TfmTestItems(const TBrowserArgs& args) : TfmAbstDctBrowser(args)
{
    setObjectName(QStringLiteral("fmTestItems"));
    // Marking the name as required keeps the editor's OK button disabled until a name is typed,
    // which the add test checks.
    fdsDct.AddField(QStringLiteral("ITEM_NAME"), ftString, 100).SetRequired(true);
    SetItemStatements(fdsDct, QStringLiteral("select * from TEST_DCT order by SEQUENCE_ID"));
    AddItemColumns(dgrDDB);
}

void TfmTestItems::OnDocListChanged(const TAppMessageEvent& message) { Announced.push_back(static_cast<int>(message.WParam)); }

TfmTestGroups::TfmTestGroups(const TBrowserArgs& args) : TfmGroupDctBrowser(args)
{
    setObjectName(QStringLiteral("fmTestGroups"));
    // Unlike the flat list, the rows depend on :DGROUP_ID, the group whose items are shown.
    SetItemStatements(fdsDct, QStringLiteral("select * from TEST_DCT where GRP_ID = :DGROUP_ID order by SEQUENCE_ID"));
    AddItemColumns(dgrDDB);
}

QString TfmTestGroups::GetGroupsSelectSQL() const
{
    // The root has a null PARENT, so it is read first. With the seeded groups the order is 1, 2,
    // 3, 4, and each parent comes before its children.
    return QStringLiteral("select GRP_ID, PARENT, SEQUENCE_ID, GRP_NAME from TEST_GRP order by PARENT nulls first, SEQUENCE_ID");
}

void TfmTestGroups::StartDrag(QWidget*, QMimeData* data)
{
    // Only the first format is recorded. No QDrag is created to take over the data, so this
    // override has to delete it itself.
    Drags.push_back(QString::fromLatin1(data->data(data->formats().value(0))));
    delete data;
}

void BrowserDbTest::SetUp()
{
    ASSERT_TRUE(testing_support::LoadFbClient());
    ASSERT_TRUE(Dir.isValid());
    DbFile = Dir.filePath(QStringLiteral("work.fdb"));
    ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile));
    // This connection stays open for the whole test and is the one the windows use.
    Db = OpenDb();
    for (const char* sql : kSchema)
        Exec(QString::fromUtf8(sql));
    // The table is created when the copied database lacks it. Firebird stores unquoted names in
    // upper case, hence the spelling in the query.
    const bool clients = Scalar(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'CLIENTS_DICT'")).toInt() > 0;
    if (!clients)
        Exec(QStringLiteral("create table CLIENTS_DICT (CLIENT_ID integer, CLIENT_NAME varchar(100))"));
    // The generators start above the highest seeded keys (4 for groups, 30 for items), so new
    // numbers cannot collide with them. The next item number is 101.
    Exec(QStringLiteral("set generator TEST_GRP_GEN to 10"));
    Exec(QStringLiteral("set generator TEST_DCT_GEN to 100"));
    Exec(QStringLiteral("set generator TEST_DCT_SEQ_ID_GEN to 100"));
    // A parent of 0 stands for none and is written as null, since the foreign key would reject a
    // group 0. Parents are listed before their children because each insert is checked at once.
    const struct {
        int id, parent, seq;
        const char* name;
    } groups[] = {{1, 0, 1, "Все"}, {2, 1, 1, "Зерно"}, {3, 1, 2, "Минералы"}, {4, 2, 1, "Пшеница"}};
    for (const auto& g : groups)
        Exec(QStringLiteral("insert into TEST_GRP values (?, ?, ?, ?)"),
             {g.id, g.parent == 0 ? QVariant() : QVariant(g.parent), g.seq, QString::fromUtf8(g.name)});
    // EXTERNAL_ID stays null and SEL takes its default of 0, so no item starts out marked. The
    // price is the key times 1.5, for example 15 for item 10.
    const struct {
        int id;
        const char* name;
        const char* shortName;
        int group, seq;
    } items[] = {{10, "Ячмень", "ячм", 2, 1}, {11, "Кукуруза", "кук", 2, 2}, {12, "Овёс", "ов", 2, 3},
                 {20, "Мел", "мел", 3, 4},    {21, "Соль", "соль", 3, 5},    {30, "Пшеница мягкая", "пш", 4, 6}};
    for (const auto& i : items)
        Exec(QStringLiteral("insert into TEST_DCT (ITEM_ID, ITEM_NAME, SHORT_NAME, GRP_ID, SEQUENCE_ID, PRICE) "
                            "values (?, ?, ?, ?, ?, ?)"),
             {i.id, QString::fromUtf8(i.name), QString::fromUtf8(i.shortName), i.group, i.seq, i.id * 1.5});
    // Together these two rows say that document number 7 uses item 11, which is the setup for the
    // refused deletes.
    Exec(QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, CDATE) values (500, 21, 7, date '2024-03-01')"));
    Exec(QStringLiteral("insert into TEST_USE values (500, 11)"));

    Vars = std::make_unique<TDBAttributesList>(Db.get(), nullptr);
    Vars->CurrentUserID = [] { return 1; };
    Vars->MayChangeGlobals = [] { return true; };
    // The callbacks read the members at the time of the call, so a test may set Privilege or
    // Folders after SetUp and still affect its windows. A folder without an entry gets full
    // access.
    Host.Database = [this] { return Db.get(); };
    Host.Settings = [this] { return static_cast<TAbstAttributesList*>(Vars.get()); };
    Host.WindowList = [this] { return &Windows; };
    Host.PrivilegeAccess = [this](const QString&) { return Privilege; };
    Host.FolderAccess = [this](TACLType, int id) {
        const auto it = Folders.find(id);
        return it == Folders.end() ? atAllAccess : it->second;
    };
    Host.WorkArea = [] { return nullptr; };
    Context.Database = [this] { return Db.get(); };
    Context.Browsers = &Host;
    // These switches are static and outlive a test, so each one is put back here; otherwise a
    // value set by one test would leak into the next.
    TfmTestItems::LastRowPosition = true;
    TfmTestItems::RefreshMessage = 1030;
    TfmTestItems::OnCreate = false;
    TfmTestItems::ChangedList = dltUnknown;
    TfmTestItems::Announced.clear();
    TfmTestGroups::SequenceProc.clear();
    TfmTestGroups::AclType = aclNone;
    TfmTestGroups::LastGroupPosition = true;
}

void BrowserDbTest::TearDown()
{
    // Windows go first, then Pump runs their deferred deletes, and browsers still alive as
    // top-level widgets are deleted by hand. Vars was built on the raw pointer of Db, so it is
    // released before the connection.
    Windows.CloseAllWindows();
    Pump();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<TfmAbstDctBrowser*>(w))
            delete b;
    Vars.reset();
    Db.reset();
}

void BrowserDbTest::Exec(const QString& sql, const QVariantList& params)
{
    // The connection closes as soon as the statement is done, so no transaction of the test
    // lingers to block a window.
    const std::unique_ptr<TFbDatabase> own = OpenDb();
    testing_support::ExecSql(own.get(), sql, params);
}

QVariant BrowserDbTest::Scalar(const QString& sql, const QVariantList& params)
{
    const std::unique_ptr<TFbDatabase> own = OpenDb();
    return testing_support::ScalarSql(own.get(), sql, params);
}

QString BrowserDbTest::StoredName(int key)
{
    return Scalar(QStringLiteral("select ITEM_NAME from TEST_DCT where ITEM_ID = ?"), {key}).toString();
}

int BrowserDbTest::StoredCount(const QString& where)
{
    // The condition becomes part of the SQL text as it is, without the word "where"; leaving it
    // empty counts the whole table.
    return Scalar(QStringLiteral("select count(*) from TEST_DCT") + (where.isEmpty() ? QString() : QStringLiteral(" where ") + where)).toInt();
}

void BrowserDbTest::Close(TfmAbstDctBrowser* b)
{
    b->close();
    // A window that deletes itself on closing is gone after this, so do not use the pointer again.
    Pump();
}

int CurrentKey(TfmAbstDctBrowser* b)
{
    TDataSet* ds = b->DefaultDataSet();
    // Zero means there is no current row: no dataset, a closed one or an empty one. No seeded item
    // uses the key 0, so it cannot be mistaken for a real row.
    if (!ds || !ds->Active() || ds->IsEmpty())
        return 0;
    return ds->FieldByName(b->KeyField()).AsInteger();
}

std::vector<int> Keys(TDataSet* ds, const QString& keyField)
{
    std::vector<int> keys;
    for (int row = 0; row < ds->Rows().DisplayRowCount(); ++row) {
        // The scope makes the fields read from this display row until the end of the pass, so the
        // window's current record is not moved; tests check CurrentKey right after calling this.
        const TDataSet::TRecordScope scope(*ds, row);
        keys.push_back(ds->FieldByName(keyField).AsInteger());
    }
    return keys;
}

void TypeInto(QWidget* control, const QString& text)
{
    control->setFocus();
    // The character travels as the event's text with an unknown key code, which is how Cyrillic
    // letters can be typed without a key constant for each.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

void Pump()
{
    QCoreApplication::processEvents();
    // processEvents alone may leave deferred deletes waiting, so they are sent explicitly. The
    // second pass handles whatever those deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace browser_test
