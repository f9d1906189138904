// A dictionary stored in a real database: a group table with its
// selectable procedure and an object table, loaded, changed, saved and
// loaded again.

#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/storage/GroupTable.h"
#include "platform/firebird/FbClient.h"
#include "tests/dictionaries/framework/DctDatabaseFixture.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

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
    TFbDatabase other{testing_support::FbClient()};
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
    TDbTestDct dct(Db.get(), Tran.get(), log.Log());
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
    const qsizetype logged = log.Text().size();
    dct.Reload(Tran.get());
    EXPECT_FALSE(log.Text().mid(logged).contains(QStringLiteral("TDbTestDct")));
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

} // namespace
