/*
 * Builds a 250-row ITEMS table in the test database and sets up a dataset over it, still closed,
 * so that each test chooses when to open it. SetUp runs the base fixture first because the
 * statements and the dataset need its database, and TearDown lets go in the opposite order:
 * dataset, transaction, database. The dataset works in the fixture's own read-committed
 * transaction, so a test can end that transaction while rows are still unread.
 */
#pragma once
// A table of 250 rows in a fresh database and a dataset over it that reads
// 40 rows a page, for the tests of reading on demand and of the views.

#include "platform/dataset/FIBDataSet.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kRows = 250;
constexpr int kPage = 40;

class FetchOnDemandTest : public testing_support::TFreshDbTest {
protected:
    void SetUp() override
    {
        TFreshDbTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would go on with a half-prepared database.
        if (HasFatalFailure())
            return;
        Exec(QStringLiteral("create table ITEMS (ID integer not null primary key, NAME varchar(40), NOTE blob sub_type text)"));
        Exec(QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                            "insert into ITEMS values (:i, 'Строка ' || :i, 'примечание ' || :i); i = i + 1; end end")
                 .arg(kRows));
        Tr = std::make_unique<TFbTransaction>(Db.get());
        Tr->SetReadCommitted();
        Ds.SetName(QStringLiteral("fdsItems"));
        Ds.SetDatabase(Db.get());
        Ds.SetTransaction(Tr.get());
        Ds.SetSelectSQL(QStringLiteral("select ID, NAME, NOTE from ITEMS order by ID"));
        Ds.SetInsertSQL(QStringLiteral("insert into ITEMS (ID, NAME) values (:ID, :NAME)"));
        Ds.SetDeleteSQL(QStringLiteral("delete from ITEMS where ID = :OLD_ID"));
        Ds.AutoUpdateOptions.KeyFields = QStringLiteral("ID");
        Ds.Rows().SetFetchPageSize(kPage);
    }
    void TearDown() override
    {
        Ds.Close();
        Tr.reset();
        TFreshDbTest::TearDown();
    }
    int Id() const { return Ds.FieldByName(QStringLiteral("ID")).AsInteger(); }

    std::unique_ptr<TFbTransaction> Tr;
    TpFIBDataSet Ds;
};

} // namespace
