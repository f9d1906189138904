#pragma once
// Five rows of a memory table (a tree below root 1) behind a data source,
// for the tests of the models and of the views over them.

#include "platform/dataset/DataSetTreeModel.h"
#include "platform/dataset/MemTable.h"

#include <gtest/gtest.h>

namespace {

class Models : public ::testing::Test {
protected:
    void SetUp() override
    {
        T.AddField(QStringLiteral("ID"), ftInteger);
        T.AddField(QStringLiteral("PARENT"), ftInteger);
        T.AddField(QStringLiteral("NAME"), ftWideString, 64).SetDisplayLabel(QStringLiteral("Наименование"));
        T.AddField(QStringLiteral("PRICE"), ftFloat).SetDisplayFormat(QStringLiteral("#,##0.00"));
        T.AddField(QStringLiteral("USED"), ftBoolean);
        T.AddField(QStringLiteral("HIDDEN"), ftInteger).SetVisible(false);
        T.CreateDataSet();
        T.AppendRecord({1, QVariant(), QStringLiteral("Корень"), 1.0, true});
        T.AppendRecord({2, 1, QStringLiteral("Злаки"), 1234.5, false});
        T.AppendRecord({3, 2, QStringLiteral("Пшеница"), 10.0, true});
        T.AppendRecord({4, 1, QStringLiteral("Жмыхи"), 20.0, false});
        T.AppendRecord({5, 2, QStringLiteral("Ячмень"), 30.0, false});
        T.First();
        Source.SetDataSet(&T);
    }
    // The tree of the rows below root 1.
    void BindTree(TDataSetTreeModel& tree)
    {
        tree.SetDataSource(&Source);
        tree.SetFields(QStringLiteral("ID"), QStringLiteral("PARENT"), QStringLiteral("NAME"));
        tree.SetRootID(1);
    }
    TMemTableEh T;
    TDataSource Source;
};

} // namespace
