/*
 * Sets up a fresh Firebird database for each test and gives a dictionary that loads from it and
 * saves to it. Objects write their own rows, while groups are written by a handler on the tree's
 * node event; both use a transaction supplied from outside. The table, column and generator names
 * in the SQL of SetUp have to agree with those in the group definition and the object class. The
 * code sits in an unnamed namespace, so each source file that includes it gets its own copy.
 */
#pragma once
// A dictionary stored in a fresh database: a group table with its
// selectable procedure and an object table (TDbTestDct over TEST_GROUPS
// and TEST_DICT), for the tests of the dictionary and of its tree views.

#include "core/database/QueryHelpers.h"
#include "dictionaries/framework/storage/GroupTable.h"
#include "platform/base/Values.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbClient.h"
#include "tests/dictionaries/framework/TestDct.h"
#include "tests/support/TestDb.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace dct_test;

namespace {

// The definition is a function-local static, so the returned reference stays valid for as long as
// the program runs.
const TGroupTableDef& TestGroupsDef()
{
    static const TGroupTableDef def{QStringLiteral("TEST_GROUPS"), QStringLiteral("GROUP_ID"), QStringLiteral("PARENT"),
                                    QStringLiteral("SEQUENCE_ID"), QStringLiteral("GROUP_NAME"), QStringLiteral("GUID"),
                                    QStringLiteral("TEST_GROUPS_GEN"), true, QStringLiteral("SP_SEL_TEST_GROUPS")};
    return def;
}

// An object that stores itself as one row of TEST_DICT. The database pointer is borrowed and
// handed on to the objects it creates.
class TDbObj : public TAbstDctObject {
public:
    TDbObj(TBaseDct* owner, TFbDatabase* db = nullptr) : TAbstDctObject(owner), FDb(db) {}
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override
    {
        // The ID is drawn from the generator here, not in Save, so it is used up even if the
        // object is never stored. The modified mark makes the first Save write the row.
        auto o = std::make_unique<TDbObj>(owner, FDb);
        o->FID = static_cast<int>(GetNewID(FDb, QStringLiteral("TEST_DICT_GEN")));
        o->FGUID = NewGUID();
        o->FGroupID = groupID;
        o->FModified = true;
        return o;
    }
    // Does nothing and returns false for an unmodified object. One statement serves new and
    // existing rows, since it matches on ID.
    bool Save(TFbTransaction* tran) override
    {
        if (!Modified())
            return false;
        ExecFIBSQL(FDb,
                   QStringLiteral("update or insert into TEST_DICT (ID, GROUP_ID, SEQUENCE_ID, NAME, SHORT_NAME, GUID) "
                                  "values (?, ?, ?, ?, ?, ?) matching (ID)"),
                   {ID(), GroupID(), SequenceID(), Name(), ShortName(), GUIDToStrNoBraces(GUID())}, tran);
        // Cleared only after the statement has run: if that throws, the object still counts as
        // modified and can be saved again.
        SetModified(false);
        return true;
    }
    void Delete(TFbTransaction* tran) override
    {
        ExecFIBSQL(FDb, QStringLiteral("delete from TEST_DICT where ID = ?"), {ID()}, tran);
        TAbstDctObject::Delete(tran);
    }
    // Takes the current row of the query and does not advance it. The fields are set directly and
    // the mark is cleared, so a freshly loaded object is not written back.
    void Read(TFbQuery& q)
    {
        FID = q.FieldByName("ID").AsInteger();
        FGroupID = q.FieldByName("GROUP_ID").AsInteger();
        FSequenceID = q.FieldByName("SEQUENCE_ID").AsInteger();
        FName = q.FieldByName("NAME").AsString();
        FShortName = q.FieldByName("SHORT_NAME").AsString();
        // A char(36) column comes padded with blanks when its value is shorter, so they are
        // trimmed before parsing.
        FGUID = StrToGUIDNoBraces(q.FieldByName("GUID").AsString().trimmed());
        FModified = false;
    }

private:
    TFbDatabase* FDb;
};

class TDbTestDct : public TAbstDct<TDbObj, TDctObjectGroup<TDbObj>> {
public:
    // Works in its own context without a database (only its address is taken here).
    TDbTestDct(TFbDatabase* db, TFbTransaction* tran, ILog* log = nullptr) : TAbstDct(&FApp, tran), FDb(db)
    {
        FApp.Log = log;
        // The handler asks for the transaction each time it writes, so it uses the one in force
        // then, not the one given at construction. It captures this and so must not outlive the
        // dictionary.
        DctTree()->OnNodeDataEvent = MakeGroupTableWriter(db, [this] { return Tran(); }, TestGroupsDef());
    }
    // Starts from an empty dictionary, reads the objects, then the groups, and only then calls
    // FileLoadedObjects, when both are there. Both reads use the transaction passed in.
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
    // A temporary object serves as the factory, because CreateNew is a member that needs a
    // database pointer. Attach takes the ownership, so the returned pointer is only borrowed.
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
        // Built from what the dictionary holds in memory, groups first and then objects; to
        // compare with the tables, Load has to come before it.
        QStringList lines;
        for (int id : DctTree()->PreOrderGroupIDs()) {
            TObjectGroup* g = DctTree()->GetNodeByID(id)->NodeObject();
            // The name and the GUID go in by one call with several strings, which fills the places
            // in a single pass, so a percent sign with a digit in a name is not taken for a place.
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
    TAppContext FApp{};
    TFbDatabase* FDb;
};

using FbTestBase = testing_support::TFreshDbTest;

// Holds the schema, a small set of rows and an open transaction for the tests derived from it.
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
        // A stub comes first and the real body follows by alter, so the procedure already exists,
        // with the same parameters and columns, when the body selects from it.
        Exec("create procedure SP_SEL_TEST_GROUPS (ROOT_ID integer, LVL integer) returns (GROUP_ID integer, "
             "PARENT integer, SEQUENCE_ID integer, GROUP_NAME varchar(100)) as begin suspend; end");
        // Returns the row of ROOT_ID and then, for each child by SEQUENCE_ID, everything the
        // procedure gives for that child. From root 1 that is 1, 2, 4, 3: the branch of 2 is
        // finished before 3 begins.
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
        // Group 1 is the root with 2 and 3 below it, and 4 lies under 2. The objects are spread
        // over 2, 4 and 3, so the root has none of its own.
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
        // The transaction belongs to the database that the base class takes down, so it has to end
        // first.
        Tran.reset();
        FbTestBase::TearDown();
    }
    // A parent of 0 is stored as null, which marks the root. The insert names no columns, so the
    // values follow the order in the create statement.
    void Group(int id, int parent, int seq, const char* name)
    {
        Exec(QStringLiteral("insert into TEST_GROUPS values (%1, %2, %3, '%4', '%5')")
                 .arg(id)
                 .arg(parent == 0 ? QStringLiteral("null") : QString::number(parent))
                 .arg(seq)
                 .arg(QString::fromUtf8(name), GUIDToStrNoBraces(NewGUID())));
    }
    // The short name is cut after decoding, so four characters are kept, not four bytes: "Пшеница
    // 3 кл." gives "Пшен".
    void Object(int id, int group, int seq, const char* name)
    {
        Exec(QStringLiteral("insert into TEST_DICT values (%1, %2, %3, '%4', '%5', '%6')")
                 .arg(id)
                 .arg(group)
                 .arg(seq)
                 .arg(QString::fromUtf8(name), QString::fromUtf8(name).left(4), GUIDToStrNoBraces(NewGUID())));
    }
    // An Exec declared here hides the base one, so both forms are given. This one decodes UTF-8,
    // which the Cyrillic names need.
    void Exec(const char* sql) { FbTestBase::Exec(QString::fromUtf8(sql)); }
    void Exec(const QString& sql) { FbTestBase::Exec(sql); }

    std::unique_ptr<TFbTransaction> Tran;
};

} // namespace
