/*
 * Builds a small schema in the fresh database, fills it so that some raw materials can be deleted
 * and others are refused, and hands out a dataset over RAW_DICT. SetUp makes the tables and rows,
 * Exec and Scalar run single statements on Db, and OpenRaws opens the one dataset that the fixture
 * owns. That dataset works through a plain pointer to the database, so it must be gone before Db
 * is.
 */
#pragma once
// A fresh database with raw materials, the recipe lines and uses that
// refer to them and the documents that hold those lines, for the tests of
// the dataset helpers and of what a refused deletion tells the user.

#include "core/database/QueryHelpers.h"
#include "platform/dataset/FIBDataSet.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class HelpersDb : public testing_support::TFreshDbTest {
protected:
    void SetUp() override
    {
        TFreshDbTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the statements below would run with no database ready.
        if (HasFatalFailure())
            return;
        // The order matters: the exception comes before the trigger that raises it, DOC_TYPES
        // before its view, and RAW_DICT before the tables whose foreign keys refer to it. The
        // texts are UTF-8 because of the Russian names.
        for (const char* sql : {
                 "create exception E_VITALINFO_DELETING 'The row is needed by the program'",
                 "create table CLIENTS_DICT (CLIENT_ID integer not null primary key, CLIENT_NAME varchar(64))",
                 "create table DOC_TYPES (DOC_TYPE_ID integer not null primary key, DOC_TYPE_NAME varchar(64))",
                 "create view V_DOC_TYPES (DOC_TYPE_ID, DOC_TYPE_NAME) as select DOC_TYPE_ID, DOC_TYPE_NAME from DOC_TYPES",
                 "create table DOC_DCT (DOC_ID integer not null primary key, DOC_TYPE_ID integer, DOC_NUM varchar(20), "
                 "CDATE date, CLIENT_ID integer)",
                 "create table RAW_DICT (RAW_ID integer not null primary key, RAW_NAME varchar(64), SEQUENCE_ID integer, "
                 "CLIENT_ID integer, NOTE blob sub_type text, DATA blob sub_type 0)",
                 "create table RCPREP (RCPREP_ID integer not null primary key, RCP_ID integer, RAW_ID integer, "
                 "constraint FK_RCPREP_RAW foreign key (RAW_ID) references RAW_DICT (RAW_ID))",
                 "create table RAW_USE (USE_ID integer not null primary key, RAW_ID integer, "
                 "constraint FK_RAW_USE_RAW foreign key (RAW_ID) references RAW_DICT (RAW_ID))",
                 "create trigger RAW_DICT_BD for RAW_DICT before delete as begin "
                 "if (old.RAW_ID = 99) then exception E_VITALINFO_DELETING; end",
                 "insert into DOC_TYPES values (1, 'Рецепт')",
                 "insert into CLIENTS_DICT values (1, 'Ферма')",
                 "insert into DOC_DCT values (10, 1, '12', '2024-01-05', 1)",
                 "insert into DOC_DCT values (11, 1, '13', '2024-02-07', null)",
             })
            Exec(QString::fromUtf8(sql));
        for (int i = 1; i <= 5; ++i)
            Exec(QStringLiteral("insert into RAW_DICT (RAW_ID, RAW_NAME, SEQUENCE_ID, CLIENT_ID) values (%1, 'Сырьё %1', %1, 1)").arg(i));
        // No row refers to 99, so only the trigger RAW_DICT_BD refuses its deletion.
        Exec(QStringLiteral("insert into RAW_DICT (RAW_ID, RAW_NAME, SEQUENCE_ID, CLIENT_ID) values (99, 'Вода', 99, 2)"));
        // Raw 2 is held by two recipe lines, whose RCP_ID 10 and 11 match documents in DOC_DCT,
        // and raw 3 by RAW_USE. Raws 1, 4 and 5 are held by nothing.
        Exec(QStringLiteral("insert into RCPREP values (1, 10, 2)"));
        Exec(QStringLiteral("insert into RCPREP values (2, 11, 2)"));
        Exec(QStringLiteral("insert into RAW_USE values (1, 3)"));
    }
    void TearDown() override
    {
        Raws.reset();
        Db.reset();
    }
    void Exec(const QString& sql) { ExecFIBSQLCommit(Db.get(), sql); }
    QVariant Scalar(const QString& sql, const QVariantList& params = {})
    {
        // Gives the first column of the first row, or an invalid QVariant when the query finds no
        // row.
        IGCFIBQuery q = ExecFIBSQLCommit(Db.get(), sql, params);
        return q->Eof() ? QVariant() : q->Fields(0).Value();
    }
    TpFIBDataSet& OpenRaws(bool cached = false)
    {
        // A second call destroys the earlier dataset, so a reference kept from the first call is
        // dangling afterwards.
        Raws = std::make_unique<TpFIBDataSet>(QStringLiteral("fdsRaw"));
        Raws->SetDatabase(Db.get());
        Raws->SetSelectSQL(QStringLiteral("select RAW_ID, RAW_NAME from RAW_DICT order by RAW_ID"));
        Raws->SetDeleteSQL(QStringLiteral("delete from RAW_DICT where RAW_ID = :OLD_RAW_ID"));
        Raws->SetUpdateSQL(QStringLiteral("update RAW_DICT set RAW_NAME = :RAW_NAME where RAW_ID = :OLD_RAW_ID"));
        Raws->AutoUpdateOptions.KeyFields = QStringLiteral("RAW_ID");
        Raws->Updates().SetCachedUpdates(cached);
        Raws->Open();
        return *Raws;
    }
    int RawCount() { return Scalar(QStringLiteral("select count(*) from RAW_DICT")).toInt(); }

    std::unique_ptr<TpFIBDataSet> Raws;
};

} // namespace
