/*
 * Checks cursor movement and field access on a memory table: a helper defines the fields, creates
 * the table and appends four rows, which the test then walks forwards, back and to the end.
 */
#include "platform/dataset/MemTable.h"

#include <gtest/gtest.h>

namespace {

void MakeRaws(TMemTableEh& t)
{
    t.AddField(QStringLiteral("RAW_ID"), ftInteger);
    t.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128).SetDisplayLabel(QStringLiteral("Наименование"));
    t.AddField(QStringLiteral("PRICE"), ftFloat);
    t.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    t.CreateDataSet();
    t.AppendRecord({1, QStringLiteral("Пшеница"), 10.5, 3});
    t.AppendRecord({2, QStringLiteral("Ячмень"), 8.25, 1});
    t.AppendRecord({3, QStringLiteral("кукуруза"), 12.0, 2});
    t.AppendRecord({4, QStringLiteral("Овёс"), QVariant(), 2});
}

} // namespace

TEST(MemTable, AppendAndNavigate)
{
    TMemTableEh t;
    MakeRaws(t);
    EXPECT_EQ(t.RecordCount(), 4);
    EXPECT_EQ(t.State(), dsBrowse);
    t.First();
    EXPECT_TRUE(t.Bof());
    EXPECT_EQ(t.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), 1);
    int n = 0;
    while (!t.Eof()) {
        ++n;
        t.Next();
    }
    EXPECT_EQ(n, 4);
    // The walk ends with Eof set but the cursor still on row 4, so the Prior that follows goes to
    // 3.
    EXPECT_EQ(t.RecNo(), 4);
    t.Prior();
    EXPECT_EQ(t.RecNo(), 3);
    EXPECT_TRUE(t.FieldByName(QStringLiteral("PRICE")).IsNull() == false);
    t.Last();
    EXPECT_TRUE(t.FieldByName(QStringLiteral("PRICE")).IsNull());
    // The field was added as RAW_NAME; finding it in lower case shows that names are matched
    // without regard to case.
    EXPECT_EQ(t.FieldByName(QStringLiteral("raw_name")).DisplayLabel(), QStringLiteral("Наименование"));
}
