// A dictionary stored in a real database: a group table with its
// selectable procedure and an object table, loaded, changed, saved and
// loaded again.

#include "core/QueryHelpers.h"
#include "dictionaries/framework/controls/DBTreeView.h"
#include "dictionaries/framework/model/GroupTable.h"
#include "dictionaries/framework/model/GroupTreeItems.h"
#include "platform/base/Values.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbClient.h"
#include "tests/dictionaries/framework/TestDct.h"
#include "tests/support/TestDb.h"

#include <QStringList>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace dct_test;

namespace {

const TGroupTableDef& TestGroupsDef()
{
    static const TGroupTableDef def{QStringLiteral("TEST_GROUPS"), QStringLiteral("GROUP_ID"), QStringLiteral("PARENT"),
                                    QStringLiteral("SEQUENCE_ID"), QStringLiteral("GROUP_NAME"), QStringLiteral("GUID"),
                                    QStringLiteral("TEST_GROUPS_GEN"), true, QStringLiteral("SP_SEL_TEST_GROUPS")};
    return def;
}

class TDbObj : public TAbstDctObject {
public:
    TDbObj(TBaseDct* owner, TFbDatabase* db = nullptr) : TAbstDctObject(owner), FDb(db) {}
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override
    {
        auto o = std::make_unique<TDbObj>(owner, FDb);
        o->FID = static_cast<int>(GetNewID(FDb, QStringLiteral("TEST_DICT_GEN")));
        o->FGUID = NewGUID();
        o->FGroupID = groupID;
        o->FModified = true;
        return o;
    }
    bool Save(TFbTransaction* tran) override
    {
        if (!Modified())
            return false;
        ExecFIBSQL(FDb,
                   QStringLiteral("update or insert into TEST_DICT (ID, GROUP_ID, SEQUENCE_ID, NAME, SHORT_NAME, GUID) "
                                  "values (?, ?, ?, ?, ?, ?) matching (ID)"),
                   {ID(), GroupID(), SequenceID(), Name(), ShortName(), GUIDToStrNoBraces(GUID())}, tran);
        SetModified(false);
        return true;
    }
    void Delete(TFbTransaction* tran) override
    {
        ExecFIBSQL(FDb, QStringLiteral("delete from TEST_DICT where ID = ?"), {ID()}, tran);
        TAbstDctObject::Delete(tran);
    }
    void Read(TFbQuery& q)
    {
        FID = q.FieldByName("ID").AsInteger();
        FGroupID = q.FieldByName("GROUP_ID").AsInteger();
        FSequenceID = q.FieldByName("SEQUENCE_ID").AsInteger();
        FName = q.FieldByName("NAME").AsString();
        FShortName = q.FieldByName("SHORT_NAME").AsString();
        FGUID = StrToGUIDNoBraces(q.FieldByName("GUID").AsString().trimmed());
        FModified = false;
    }

private:
    TFbDatabase* FDb;
};

class TDbTestDct : public TAbstDct<TDbObj, TDctObjectGroup<TDbObj>> {
public:
    TDbTestDct(TFbDatabase* db, TFbTransaction* tran) : TAbstDct(nullptr, tran), FDb(db)
    {
        DctTree()->OnNodeDataEvent = MakeGroupTableWriter(db, [this] { return Tran(); }, TestGroupsDef());
    }
    void Load(TFbTransaction* tran) override
    {
        Clear();
        IGCFIBQuery q = ExecFIBSQL(FDb, QStringLiteral("select * from TEST_DICT order by SEQUENCE_ID"), {}, tran);
        for (; !q->Eof(); q->Next()) {
            auto o = std::make_unique<TDbObj>(this, FDb);
            o->Read(*q);
            AddLoaded(std::move(o));
        }
        LoadGroupRows(ReadGroupRows(FDb, tran, TestGroupsDef()));
        FileLoadedObjects();
        TAbstDct::Load(tran);
    }
    QString DctName() const override { return QStringLiteral("TDbTestDct"); }
    TDbObj* AttachNew(int groupID, const QString& name)
    {
        std::unique_ptr<TAbstDctObject> o = TDbObj(nullptr, FDb).CreateNew(nullptr, groupID);
        o->SetName(name);
        o->SetShortName(name.left(4));
        return static_cast<TDbObj*>(Attach(std::move(o)));
    }
    // Everything that is stored, in a stable text form.
    QStringList Snapshot() const
    {
        QStringList lines;
        for (int id : DctTree()->PreOrderGroupIDs()) {
            TObjectGroup* g = DctTree()->GetNodeByID(id)->NodeObject();
            lines << QStringLiteral("G %1 %2 %3 %4 %5").arg(id).arg(g->ParentID()).arg(g->SequenceID()).arg(
                         g->Name(), GUIDToStrNoBraces(g->GUID()));
        }
        ForEach([&](TDbObj* o) {
            lines << QStringLiteral("O %1 %2 %3 %4 %5 %6")
                         .arg(o->ID())
                         .arg(o->GroupID())
                         .arg(o->SequenceID())
                         .arg(o->Name(), o->ShortName(), GUIDToStrNoBraces(o->GUID()));
        });
        return lines;
    }

private:
    TFbDatabase* FDb;
};

using FbTestBase = testing_support::TFreshDbTest;

class DctDatabase : public FbTestBase {
protected:
    void SetUp() override
    {
        FbTestBase::SetUp();
        Exec("create table TEST_GROUPS (GROUP_ID integer not null primary key, PARENT integer, "
             "SEQUENCE_ID integer, GROUP_NAME varchar(100) not null, GUID char(36))");
        Exec("create table TEST_DICT (ID integer not null primary key, GROUP_ID integer not null, "
             "SEQUENCE_ID integer, NAME varchar(100) not null, SHORT_NAME varchar(20), GUID char(36))");
        Exec("create generator TEST_GROUPS_GEN");
        Exec("create generator TEST_DICT_GEN");
        Exec("create procedure SP_SEL_TEST_GROUPS (ROOT_ID integer, LVL integer) returns (GROUP_ID integer, "
             "PARENT integer, SEQUENCE_ID integer, GROUP_NAME varchar(100)) as begin suspend; end");
        Exec("alter procedure SP_SEL_TEST_GROUPS (ROOT_ID integer, LVL integer) returns (GROUP_ID integer, "
             "PARENT integer, SEQUENCE_ID integer, GROUP_NAME varchar(100)) as "
             "declare variable CHILD_ID integer; "
             "begin "
             "  for select GROUP_ID, PARENT, SEQUENCE_ID, GROUP_NAME from TEST_GROUPS where GROUP_ID = :ROOT_ID "
             "    into :GROUP_ID, :PARENT, :SEQUENCE_ID, :GROUP_NAME do suspend; "
             "  for select GROUP_ID from TEST_GROUPS where PARENT = :ROOT_ID order by SEQUENCE_ID, GROUP_ID "
             "    into :CHILD_ID do "
             "    for select GROUP_ID, PARENT, SEQUENCE_ID, GROUP_NAME from SP_SEL_TEST_GROUPS(:CHILD_ID, :LVL + 1) "
             "      into :GROUP_ID, :PARENT, :SEQUENCE_ID, :GROUP_NAME do suspend; "
             "end");
        Group(1, 0, 1, "Все группы");
        Group(2, 1, 1, "Зерно");
        Group(3, 1, 2, "Минералы");
        Group(4, 2, 1, "Пшеница");
        Object(10, 2, 100, "Ячмень");
        Object(11, 4, 200, "Пшеница 3 кл.");
        Object(12, 3, 300, "Мел");
        Tran = CreateReadCommittedTransaction(Db.get());
    }
    void TearDown() override
    {
        Tran.reset();
        FbTestBase::TearDown();
    }
    void Group(int id, int parent, int seq, const char* name)
    {
        Exec(QStringLiteral("insert into TEST_GROUPS values (%1, %2, %3, '%4', '%5')")
                 .arg(id)
                 .arg(parent == 0 ? QStringLiteral("null") : QString::number(parent))
                 .arg(seq)
                 .arg(QString::fromUtf8(name), GUIDToStrNoBraces(NewGUID())));
    }
    void Object(int id, int group, int seq, const char* name)
    {
        Exec(QStringLiteral("insert into TEST_DICT values (%1, %2, %3, '%4', '%5', '%6')")
                 .arg(id)
                 .arg(group)
                 .arg(seq)
                 .arg(QString::fromUtf8(name), QString::fromUtf8(name).left(4), GUIDToStrNoBraces(NewGUID())));
    }
    void Exec(const char* sql) { FbTestBase::Exec(QString::fromUtf8(sql)); }
    void Exec(const QString& sql) { FbTestBase::Exec(sql); }

    std::unique_ptr<TFbTransaction> Tran;
};

TEST_F(DctDatabase, LoadsGroupsFromTheProcedureAndFilesObjects)
{
    TDbTestDct dct(Db.get(), Tran.get());
    dct.Load(Tran.get());
    EXPECT_TRUE(dct.IsLoaded());
    EXPECT_EQ(dct.DctTree()->PreOrderGroupIDs(), (std::vector<int>{1, 2, 4, 3}));
    EXPECT_EQ(dct.Count(), 3);
    EXPECT_EQ(dct.GetByID(11)->GroupName(), QStringLiteral("Пшеница"));
    EXPECT_EQ(dct.DctTree()->GetNodeByOID(12)->NodeObject()->Name(), QStringLiteral("Минералы"));
    EXPECT_TRUE(dct.DctTree()->InheritsFrom(2, 11));
}

TEST_F(DctDatabase, ChangesRoundTripThroughTheDatabase)
{
    TDbTestDct dct(Db.get(), Tran.get());
    dct.Load(Tran.get());

    // Groups: rename, add under a group, move a group, delete an empty one.
    dct.GetGroup(3)->SetName("Минеральные добавки");
    auto* premixes = dct.DctTree()->GetNodeByID(2)->Add("Премиксы");
    const int premixesID = premixes->Item()->ID();
    EXPECT_LT(premixesID, 0); // user keys are negative
    dct.DctTree()->GetNodeByID(4)->MoveToNewParent(dct.DctTree()->GetNodeByID(3));
    const int scratchID = dct.DctTree()->Root()->Add("Временная")->Item()->ID();
    dct.Save(Tran.get()); // the scratch group gets its row; saving reloads every object and group
    dct.GetGroup(scratchID)->Delete();

    // Objects: a new one in the new group, a rename, a regrouping, a deletion.
    TDbObj* created = dct.AttachNew(premixesID, "Премикс П60");
    const int createdID = created->ID();
    dct.GetByID(10)->SetName("Ячмень кормовой");
    dct.GetByID(12)->SetGroupID(premixesID);
    dct.GetByID(11)->Delete(Tran.get());

    const QStringList expected = dct.Snapshot();
    EXPECT_TRUE(dct.Save(Tran.get()));
    EXPECT_EQ(dct.Snapshot(), expected); // reloaded from the database
    EXPECT_NE(dct.GetByID(createdID), nullptr);
    EXPECT_EQ(dct.GetByID(11), nullptr);

    // Another connection sees the same dictionary.
    TFbDatabase other;
    other.SetDatabaseName(DbFile);
    other.Open();
    auto otherTran = CreateReadCommittedTransaction(&other);
    TDbTestDct again(&other, otherTran.get());
    again.Load(otherTran.get());
    EXPECT_EQ(again.Snapshot(), expected);
    EXPECT_EQ(again.GetByID(12)->GroupID(), premixesID);
    EXPECT_EQ(again.DctTree()->GetNodeByID(4)->Parent(), again.DctTree()->GetNodeByID(3));
}

TEST_F(DctDatabase, DamagedStoredDataIsRepairedOnceAndSavedRepaired)
{
    Group(20, 404, 1, "Сирота");  // parent does not exist
    Group(21, 22, 1, "Цикл А");   // 21 and 22 are each other's parents
    Group(22, 21, 1, "Цикл Б");
    Object(13, 2, 100, "Овёс"); // shares SEQUENCE_ID 100 with object 10
    TLogCapture log;
    TDbTestDct dct(Db.get(), Tran.get());
    dct.Load(Tran.get());
    EXPECT_EQ(dct.DctTree()->Count(), 7);
    EXPECT_EQ(dct.GetGroup(20)->ParentID(), 1);
    EXPECT_EQ(dct.DctTree()->PreOrderGroupIDs().size(), 7u);
    std::vector<int> seqs;
    dct.ForEach([&](TDbObj* o) { seqs.push_back(o->SequenceID()); });
    std::sort(seqs.begin(), seqs.end());
    EXPECT_EQ(seqs, (std::vector<int>{100, 200, 300, 400}));
    EXPECT_TRUE(log.Text().contains(QStringLiteral("missing parent 404")));

    const QStringList repaired = dct.Snapshot();
    dct.Save(Tran.get());
    EXPECT_EQ(dct.Snapshot(), repaired);
    TLogCapture quiet;
    dct.Reload(Tran.get());
    EXPECT_FALSE(quiet.Text().contains(QStringLiteral("TDbTestDct")));
}

TEST_F(DctDatabase, ReloadDropsUnsavedChangesAndKeepsTheTransaction)
{
    TDbTestDct dct(Db.get(), Tran.get());
    dct.Load(Tran.get());
    const QStringList stored = dct.Snapshot();
    dct.GetByID(10)->SetName("не сохранено");
    ExecFIBSQL(Db.get(), QStringLiteral("update TEST_DICT set NAME = 'x' where ID = 12"), {}, Tran.get());
    auto temp = CreateReadCommittedTransaction(Db.get());
    dct.Reload(temp.get());
    EXPECT_EQ(dct.Tran(), Tran.get());
    EXPECT_EQ(dct.Snapshot(), stored);
    dct.Reload(nullptr); // the pending update was rolled back
    EXPECT_EQ(dct.Snapshot(), stored);
}

TEST_F(DctDatabase, DeletingAGroupWithItsItemRunsOnTheGivenTransaction)
{
    Group(5, 1, 3, "Пустая");
    TDbTestDct dct(Db.get(), Tran.get());
    dct.Load(Tran.get());
    QTreeWidget view;
    dct.DctTree()->FillTreeView(&view, 0, 0);
    auto countRows = [&] {
        return ExecFIBSQL(Db.get(), QStringLiteral("select count(*) from TEST_GROUPS where GROUP_ID = 5"), {},
                          Tran.get())->Fields(0).AsInteger();
    };
    auto other = CreateReadCommittedTransaction(Db.get());
    DeleteGroupOfTreeItem(&dct, FindGroupItem(&view, 5), other.get());
    EXPECT_EQ(dct.Tran(), Tran.get());
    EXPECT_EQ(FindGroupItem(&view, 5), nullptr);
    EXPECT_EQ(countRows(), 1); // not committed yet
    other->Commit();
    EXPECT_EQ(countRows(), 0);
}

TEST_F(DctDatabase, TreeLabelEditOnACachingDatabaseDatasetIsLeftToTheWindow)
{
    TpFIBDataSet groups(QStringLiteral("fdsGroups"));
    groups.SetDatabase(Db.get());
    groups.SetTransaction(Tran.get());
    groups.SetSelectSQL(QStringLiteral("select GROUP_ID, PARENT, GROUP_NAME from TEST_GROUPS order by GROUP_ID"));
    groups.SetCachedUpdates(true);
    groups.Open();
    TDataSource source(&groups);
    TDBTreeView tree;
    tree.SetRootID(1);
    tree.SetDataField(QStringLiteral("GROUP_ID"));
    tree.SetParentField(QStringLiteral("PARENT"));
    tree.SetLabelField(QStringLiteral("GROUP_NAME"));
    tree.SetDataSource(&source);
    ASSERT_EQ(tree.NodeKeys(), (std::vector<int>{1, 2, 4, 3}));

    int edited = 0;
    tree.OnAfterEdit = [&](const QModelIndex& node) {
        edited = tree.KeyOf(node);
        EXPECT_EQ(groups.State(), dsEdit); // not posted: the window writes it
        groups.Post();
    };
    tree.EditLabel(tree.FindNode(3), QStringLiteral("Минеральные добавки"));
    EXPECT_EQ(edited, 3);
    EXPECT_TRUE(groups.UpdatesPending());
    EXPECT_EQ(tree.FindNode(3).data().toString(), QStringLiteral("Минеральные добавки"));
}

} // namespace
