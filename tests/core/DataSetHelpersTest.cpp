// The dataset helpers against in-memory tables and a real database file.

#include "core/database/DataSetHelpers.h"

#include "core/database/QueryHelpers.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/dataset/FIBDataSet.h"
#include "platform/dataset/MemTable.h"
#include "platform/firebird/FbClient.h"
#include "tests/core/HelpersDbFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using testing_support::TMessageBoxRecorder;

namespace {

// Returns an open table with the given rows in the given order. The last step puts the cursor on
// the first row, since appending leaves it on the last one, and the tests count on starting at the
// top. An empty list gives an open table without rows.
std::unique_ptr<TMemTableEh> Table(const std::vector<std::pair<int, QString>>& rows)
{
    auto t = std::make_unique<TMemTableEh>(QStringLiteral("mtRows"));
    t->AddField(QStringLiteral("ID"), ftInteger);
    t->AddField(QStringLiteral("NAME"), ftString, 40);
    t->CreateDataSet();
    for (const auto& [id, name] : rows)
        t->AppendRecord({id, name});
    t->First();
    return t;
}

} // namespace

// ---- In-memory data

TEST(DataSetHelpers, EditGuards)
{
    auto t = Table({{1, QStringLiteral("a")}});
    // A null dataset has to be accepted as nothing to do.
    PostIfEditing(nullptr);
    EnsureEditMode(t.get());
    EXPECT_EQ(t->State(), dsEdit);
    t->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("b"));
    // The post makes "b" the stored value, so the cancel below has something other than the
    // initial "a" to fall back to.
    PostIfEditing(t.get());
    EXPECT_EQ(t->State(), dsBrowse);
    EnsureEditMode(t.get());
    t->FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("c"));
    CancelIfEditing(t.get());
    // Only the unposted "c" is dropped; the "b" posted earlier stays.
    EXPECT_EQ(t->FieldValue(QStringLiteral("NAME")).toString(), QStringLiteral("b"));

    int calcs = 0;
    // The handler is set so that its presence can be checked after the abort; how often it runs
    // does not matter here.
    t->OnCalcFields = [&](TDataSet*) { ++calcs; };
    t->Edit();
    // With a dataset the helper leaves the edit state and then throws EAbort. With null, as below,
    // it returns normally, so a caller cannot count on it to stop the flow in that case.
    EXPECT_THROW(CancelAndAbort(t.get()), EAbort);
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_TRUE(static_cast<bool>(t->OnCalcFields)); // handler given back
    EXPECT_NO_THROW(CancelAndAbort(nullptr));
}

TEST(DataSetHelpers, SetFieldValueIfChanged)
{
    auto t = Table({{1, QStringLiteral("a")}});
    int posts = 0;
    t->AfterPost = [&](TDataSet*) { ++posts; };
    // An equal value must not even open the row for editing: the state stays dsBrowse and no post
    // is counted.
    SetFieldValueIfChanged(t.get(), QStringLiteral("NAME"), QStringLiteral("a"));
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(posts, 0);
    // From browse state a different value is set and posted in one call, hence exactly one post.
    SetFieldValueIfChanged(t.get(), QStringLiteral("NAME"), QStringLiteral("b"));
    EXPECT_EQ(posts, 1);
    // An invalid QVariant stands for NULL and clears the field.
    SetFieldValueIfChanged(t.get(), QStringLiteral("NAME"), QVariant());
    EXPECT_TRUE(t->FieldByName(QStringLiteral("NAME")).IsNull());
    t->Append();
    // When the caller has already begun the insert, the helper sets the value and leaves posting
    // to the caller.
    SetFieldValueIfChanged(t.get(), QStringLiteral("ID"), 7);
    EXPECT_EQ(t->State(), dsInsert); // a new row stays unposted
}

TEST(DataSetHelpers, LocateBySubstrings)
{
    auto t = Table({{1, QStringLiteral("qq")}, {2, QStringLiteral("xABy")}, {3, QStringLiteral("ab")}});
    t->Last();
    // The search begins at the top although the cursor stands on the last row, and it ignores
    // case. Row 1 "qq" fails and row 2 "xABy" contains "ab", so ID 2 is found before the exact
    // match in row 3.
    EXPECT_TRUE(LocateBySubstrings(t.get(), {QStringLiteral("NAME")}, {QStringLiteral("ab")}));
    EXPECT_EQ(t->FieldValue(QStringLiteral("ID")).toInt(), 2);
    EXPECT_FALSE(LocateBySubstrings(t.get(), {QStringLiteral("NAME")}, {QStringLiteral("zz")}));
    EXPECT_EQ(t->FieldValue(QStringLiteral("ID")).toInt(), 2); // back at the old row
    // An empty substring counts as no match, although every string contains it.
    EXPECT_FALSE(LocateBySubstrings(t.get(), {QStringLiteral("NAME")}, {QString()}));
    // Found, not found and empty search text must all leave the disable count balanced.
    EXPECT_FALSE(t->ControlsDisabled());
}

TEST(DataSetHelpers, NeighboursBookmarksAndReopen)
{
    auto t = Table({{1, QStringLiteral("a")}, {2, QStringLiteral("b")}, {3, QStringLiteral("c")}});
    // From the first row the neighbour is the next one. The last row has no next, so the one
    // before it is taken, which gives 2 both times.
    EXPECT_EQ(GetNeighbourFieldInt(*t, QStringLiteral("ID")), 2);
    t->Last();
    EXPECT_EQ(GetNeighbourFieldInt(*t, QStringLiteral("ID")), 2);
    // The cursor stands on ID 2 here, not on 3: looking up the neighbour from the last row has
    // moved it and not brought it back. That is why restoring this bookmark leads to ID 2.
    QByteArray bm = SaveBookmark(t.get());
    t->First();
    RestoreBookmark(t.get(), bm);
    EXPECT_EQ(t->FieldValue(QStringLiteral("ID")).toInt(), 2);
    // Restoring uses the bookmark up and empties the caller's variable, so it serves once.
    EXPECT_TRUE(bm.isEmpty());

    t->Last();
    // The last row, ID 3, goes, and the cursor ends on its neighbour, ID 2.
    DeleteAndLocateNeighbour(t.get(), QStringLiteral("ID"));
    EXPECT_EQ(t->RecordCount(), 2);
    EXPECT_EQ(t->FieldValue(QStringLiteral("ID")).toInt(), 2);

    EXPECT_TRUE(DataSetHasRecords(t.get()));
    // Reopening the in-memory table drops its rows but keeps its two field definitions, so it is
    // active and empty.
    ReopenDataSet(t.get());
    EXPECT_TRUE(t->Active());
    EXPECT_FALSE(DataSetHasRecords(t.get()));
    EXPECT_EQ(t->FieldCount(), 2);
    EXPECT_FALSE(DataSetHasRecords(nullptr));
}

TEST(DataSetHelpers, DeleteFromEmptyDataSetAsksNothing)
{
    // The recorder would answer Yes, so a false result without a box shows that emptiness is
    // checked before the question.
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    auto t = Table({});
    EXPECT_FALSE(DeleteDataSetRecord(t.get(), QStringLiteral("ID")));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(DataSetHelpers, DeleteKeepsTheCursorNearby)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    // The spaces around "b" are there to check that the question shows the name trimmed.
    auto t = Table({{1, QStringLiteral("a")}, {2, QStringLiteral(" b ")}, {3, QStringLiteral("c")}});
    t->Next();
    // Only the key field is passed, yet the question names the row by its NAME value.
    EXPECT_TRUE(DeleteDataSetRecord(t.get(), QStringLiteral("ID")));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Удалить b?"));
    EXPECT_EQ(t->FieldValue(QStringLiteral("ID")).toInt(), 3); // the row after it
    t->Last();
    // The fifth argument switches the question off, so the box count stays at 1. Rows 1 and 3 are
    // left; deleting 3 has no row after it, so the cursor goes to 1.
    EXPECT_TRUE(DeleteDataSetRecord(t.get(), QStringLiteral("ID"), {}, {}, true));
    EXPECT_EQ(t->FieldValue(QStringLiteral("ID")).toInt(), 1); // the row before the last
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST(DataSetHelpers, AnsweringNoLeavesEverythingAndAbortsSilently)
{
    TMessageBoxRecorder boxes(TMsgAnswer::No);
    auto t = Table({{1, QStringLiteral("a")}, {2, QStringLiteral("b")}});
    // The filter lets both rows through, so it does not affect the count. It is here to check that
    // it is still on after the abort.
    t->Filtering().SetFilter(QStringLiteral("ID > 0"));
    t->Filtering().SetFiltered(true);
    // A No is raised as EAbort, not returned as false, so code after the call does not run. The
    // callback's text replaces the NAME value in the question.
    EXPECT_THROW(static_cast<void>(DeleteDataSetRecord(t.get(), QStringLiteral("ID"), QStringLiteral("NAME"),
                                                       [](TDataSet*, const QString&) { return QStringLiteral("имя"); })),
                 EAbort);
    EXPECT_EQ(boxes.Boxes().at(0).Text, QStringLiteral("Удалить имя?"));
    EXPECT_EQ(t->RecordCount(), 2);
    EXPECT_TRUE(t->Filtering().Filtered());
    EXPECT_FALSE(t->ControlsDisabled());
    EXPECT_FALSE(t->Links().ScrollEventsDisabled());
}

TEST(DataSetHelpers, Conversions)
{
    // The format settings are shared, so the separator is put back for the tests that follow. The
    // comma shows that SQL text gets a point whatever the setting.
    const QChar saved = FormatSettings().DecimalSeparator;
    EditFormatSettings().DecimalSeparator = QLatin1Char(',');
    EXPECT_EQ(FloatToSQLStr(1234.5678, 2), QStringLiteral("1234.57"));
    // Zero digits does not mean rounding to a whole number: 0.5 keeps its fraction.
    EXPECT_EQ(FloatToSQLStr(0.5, 0), QStringLiteral("0.5"));
    EditFormatSettings().DecimalSeparator = saved;
    // The accepted numbers have holes: 21, 34 and 36 lie between accepted ones and are refused
    // below, so a plain range check would not do.
    for (int id : {19, 20, 22, 33, 35, 37, 105, 109})
        EXPECT_TRUE(IsAminoAcidQltID(id)) << id;
    for (int id : {18, 21, 34, 36, 38, 104, 110})
        EXPECT_FALSE(IsAminoAcidQltID(id)) << id;
}

TEST(DataSetHelpers, TextAndStreams)
{
    EXPECT_EQ(StreamToText({}), QString());
    // The UTF-8 mark is consumed, a lone LF becomes CR LF, and the last line gets a line end that
    // the input lacks.
    EXPECT_EQ(StreamToText(QByteArray("\xEF\xBB\xBF") + QStringLiteral("а\nб").toUtf8()), QStringLiteral("а\r\nб\r\n"));
    // The length is given because the UTF-16 data contains zero bytes, at which a plain literal
    // would end. The literal is split because "a" would otherwise be read as part of the hex
    // escape. The existing CR LF must not be doubled.
    EXPECT_EQ(StreamToText(QByteArray("\xFF\xFE" "a\0\r\0\n\0", 8)), QStringLiteral("a\r\n"));
    // Text is written as Windows-1251 without a mark, and bytes without a mark are read back as
    // Windows-1251, so the two functions round-trip.
    const QByteArray ansi = TextToStream(QStringLiteral("Жир\nx"));
    EXPECT_EQ(ansi, QByteArray("\xC6\xE8\xF0\r\nx\r\n"));
    EXPECT_EQ(StreamToText(ansi), QStringLiteral("Жир\r\nx\r\n"));
}

// ---- Database

TEST_F(HelpersDb, DeletesAndReopens)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    TpFIBDataSet& raws = OpenRaws();
    raws.Locate(QStringLiteral("RAW_ID"), 4);
    int afterDelete = 0;
    // The last argument is a callback that runs once after a successful deletion. The cursor then
    // moves on from 4 to 5.
    EXPECT_TRUE(DeleteDataSetRecord(&raws, QStringLiteral("RAW_ID"), {}, {}, false, [&] { ++afterDelete; }));
    EXPECT_EQ(boxes.Boxes().at(0).Text, QStringLiteral("Удалить Сырьё 4?"));
    EXPECT_EQ(afterDelete, 1);
    EXPECT_EQ(RawCount(), 5);
    EXPECT_EQ(raws.FieldValue(QStringLiteral("RAW_ID")).toInt(), 5);
}

// A key field the dataset lacks fails the call, and leaves neither the
// controls nor the scroll events suspended.
TEST_F(HelpersDb, AWrongKeyFieldLeavesNothingSuspended)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    TpFIBDataSet& raws = OpenRaws();
    // The name field is valid and the answer is Yes, so the key is the one thing that can fail the
    // call. All six rows must survive.
    EXPECT_ANY_THROW(static_cast<void>(DeleteDataSetRecord(&raws, QStringLiteral("NO_SUCH_ID"), QStringLiteral("RAW_NAME"))));
    EXPECT_FALSE(raws.ControlsDisabled());
    EXPECT_FALSE(raws.Links().ScrollEventsDisabled());
    EXPECT_EQ(RawCount(), 6);
}

TEST_F(HelpersDb, ForeignKeyRefusalWithoutHandlerShowsNothing)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    TpFIBDataSet& raws = OpenRaws(true);
    raws.Locate(QStringLiteral("RAW_ID"), 2);
    // The refusal shows only in the result. The row must be back in the dataset and no update may
    // stay pending, or a later flush would try the same deletion again.
    EXPECT_FALSE(DeleteDataSetRecord(&raws, QStringLiteral("RAW_ID"), {}, {}, true));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(raws.RecordCount(), 6);
    EXPECT_FALSE(raws.Updates().UpdatesPending());
}

TEST_F(HelpersDb, ProtectedRowIsReported)
{
    TMessageBoxRecorder boxes(TMsgAnswer::Yes);
    TpFIBDataSet& raws = OpenRaws();
    raws.Locate(QStringLiteral("RAW_ID"), 99);
    // The result converts to false and carries the reason in Refusal. The helper shows nothing;
    // the box appears only when the caller passes the refusal to ShowOutcome.
    const TRecordDeletion deletion = DeleteDataSetRecord(&raws, QStringLiteral("RAW_ID"), {}, {}, true);
    EXPECT_FALSE(deletion);
    EXPECT_TRUE(boxes.Boxes().empty());
    ShowOutcome(deletion.Refusal);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.contains(QStringLiteral("Данный объект нельзя удалить,\r\nон необходим")));
    EXPECT_EQ(RawCount(), 6);
    EXPECT_EQ(raws.FieldValue(QStringLiteral("RAW_ID")).toInt(), 99);
}

TEST_F(HelpersDb, MoveRecordSequence)
{
    // Reads the stored number from the database, so the checks do not depend on a dataset's copy.
    auto seqOf = [&](int id) { return Scalar(QStringLiteral("select SEQUENCE_ID from RAW_DICT where RAW_ID = ?"), {id}).toInt(); };
    // Up from the first row of the group: nothing.
    EXPECT_EQ(MoveRecordSequence(Db.get(), QStringLiteral("raw_dict"), QStringLiteral("raw_id"), 1, false,
                                 QStringLiteral("client_id"), 1), 0);
    EXPECT_EQ(seqOf(1), 1);
    // Down: swapped with the next one.
    EXPECT_EQ(MoveRecordSequence(Db.get(), QStringLiteral("RAW_DICT"), QStringLiteral("RAW_ID"), 1, true,
                                 QStringLiteral("CLIENT_ID"), 1), 2);
    EXPECT_EQ(seqOf(1), 2);
    EXPECT_EQ(seqOf(2), 1);
    // The last of group 1 cannot move down into group 2.
    EXPECT_EQ(MoveRecordSequence(Db.get(), QStringLiteral("RAW_DICT"), QStringLiteral("RAW_ID"), 5, true,
                                 QStringLiteral("CLIENT_ID"), 1), 0);
    // Sequences 1, 2, 2: the duplicates go to the end, nothing is swapped.
    Exec(QStringLiteral("update RAW_DICT set SEQUENCE_ID = 2 where RAW_ID = 3"));
    // Rows 1 and 3 share number 2, so they are renumbered to 6 and 7 while row 2 keeps 1. The
    // result is 0 although rows have changed: it means that no swap was made, not that the table
    // is untouched.
    EXPECT_EQ(MoveRecordSequence(Db.get(), QStringLiteral("RAW_DICT"), QStringLiteral("RAW_ID"), 2, true,
                                 QStringLiteral("CLIENT_ID"), 1), 0);
    EXPECT_EQ(seqOf(2), 1);
    EXPECT_EQ(seqOf(1), 6);
    EXPECT_EQ(seqOf(3), 7);
    // A name that is not an identifier fails without touching anything.
    EXPECT_EQ(MoveRecordSequence(Db.get(), QStringLiteral("RAW_DICT; drop"), QStringLiteral("RAW_ID"), 2, true), 0);
}

TEST_F(HelpersDb, BlobsAsTextAndBytes)
{
    for (const char* column : {"NOTE", "DATA"}) {
        const QString c = QString::fromLatin1(column);
        // Both places marked %1 get the column name, which makes the parameter's name equal to the
        // column's.
        SaveTextToBlob(Db.get(), QStringLiteral("update RAW_DICT set %1 = :%1 where RAW_ID = 1").arg(c), c, nullptr,
                       QStringLiteral("Первая\nвторая"));
        EXPECT_EQ(LoadBlobAsText(Db.get(), QStringLiteral("select %1 from RAW_DICT where RAW_ID = ?").arg(c), c, nullptr, {1}),
                  QStringLiteral("Первая\r\nвторая\r\n")) << column;
    }
    // The raw bytes show how SaveTextToBlob stored the text in DATA: UTF-8 with its mark, which
    // tells the loader not to take it for Windows-1251.
    const QByteArray bytes = LoadBlobToStream(Db.get(), QStringLiteral("select DATA from RAW_DICT where RAW_ID = 1"),
                                              QStringLiteral("DATA"));
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF") + QStringLiteral("Первая\r\nвторая\r\n").toUtf8());
    SaveStreamToBlob(Db.get(), QStringLiteral("update RAW_DICT set DATA = :DATA where RAW_ID = 2"), QStringLiteral("DATA"),
                     nullptr, TextToStream(QStringLiteral("Жир")));
    EXPECT_EQ(LoadBlobAsText(Db.get(), QStringLiteral("select DATA from RAW_DICT where RAW_ID = 2"), QStringLiteral("DATA")),
              QStringLiteral("Жир\r\n")); // no mark: Windows-1251
    // A query without rows gives empty bytes, not an exception.
    EXPECT_TRUE(LoadBlobToStream(Db.get(), QStringLiteral("select NOTE from RAW_DICT where RAW_ID = -1"),
                                 QStringLiteral("NOTE")).isEmpty());
}

TEST_F(HelpersDb, FlushAndCancelCachedUpdates)
{
    TpFIBDataSet& raws = OpenRaws(true);
    int calcs = 0;
    raws.OnCalcFields = [&](TDataSet*) { ++calcs; };
    // The filter and the handler must both outlive the flush, and so are checked after it.
    raws.Filtering().SetFilter(QStringLiteral("RAW_ID < 50"));
    raws.Filtering().SetFiltered(true);
    raws.Edit();
    raws.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Новое"));
    // The row is still being edited here, so the flush has to post it before writing it to the
    // database.
    FlushDataSet(&raws, false, false);
    EXPECT_FALSE(raws.Updates().UpdatesPending());
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_NAME from RAW_DICT where RAW_ID = 1")).toString(), QStringLiteral("Новое"));
    EXPECT_TRUE(raws.Filtering().Filtered());
    EXPECT_TRUE(static_cast<bool>(raws.OnCalcFields));
    EXPECT_FALSE(raws.Links().ScrollEventsDisabled());
    EXPECT_FALSE(raws.ControlsDisabled());

    raws.Edit();
    raws.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Отмена"));
    raws.Post();
    // The posted change was only cached, so cancelling leaves the database at the earlier name.
    // With these arguments the dataset ends up closed.
    CancelDataSetUpdates(&raws, false, true);
    EXPECT_FALSE(raws.Active());
    EXPECT_TRUE(static_cast<bool>(raws.OnCalcFields));
    EXPECT_FALSE(raws.Links().ScrollEventsDisabled());
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_NAME from RAW_DICT where RAW_ID = 1")).toString(), QStringLiteral("Новое"));

    // The dataset is closed at this point; the refresh opens it and goes to row 3.
    RefreshDataSetKeepPosition(&raws, QStringLiteral("RAW_ID"), 3, false);
    EXPECT_EQ(raws.FieldValue(QStringLiteral("RAW_ID")).toInt(), 3);
    Exec(QStringLiteral("update RAW_DICT set RAW_NAME = 'Снаружи' where RAW_ID = 3"));
    // Without a key value the refresh returns to the row it was on, here 3, and shows the name
    // changed from outside.
    RefreshDataSetKeepPosition(&raws, QStringLiteral("RAW_ID"), QVariant(), true);
    EXPECT_EQ(raws.FieldValue(QStringLiteral("RAW_NAME")).toString(), QStringLiteral("Снаружи"));
    // Pending changes are written before the dataset is read again.
    raws.Edit();
    raws.FieldByName(QStringLiteral("RAW_NAME")).SetValue(QStringLiteral("Перед обновлением"));
    raws.Post();
    RefreshDataSetKeepPosition(&raws, QStringLiteral("RAW_ID"), QVariant(), true);
    EXPECT_FALSE(raws.Updates().UpdatesPending());
    EXPECT_EQ(raws.FieldValue(QStringLiteral("RAW_NAME")).toString(), QStringLiteral("Перед обновлением"));
}

TEST_F(HelpersDb, QueryRowsIntoMemTable)
{
    auto t = Table({{100, QStringLiteral("first")}});
    // The aliases give the columns the table's field names. SEQUENCE_ID has no field there, and
    // the append has to cope with it.
    IGCFIBQuery q = ExecFIBSQL(Db.get(), QStringLiteral("select RAW_ID as ID, RAW_NAME as NAME, SEQUENCE_ID from RAW_DICT where RAW_ID < 3 order by RAW_ID"));
    // Rows are added after the existing one: 1 + 2 = 3.
    AppendQueryRowsToMemTable(*t, *q);
    ASSERT_EQ(t->RecordCount(), 3);
    t->Last();
    EXPECT_EQ(t->FieldValue(QStringLiteral("NAME")).toString(), QStringLiteral("Сырьё 2"));
}
