// The dataset model on the in-memory table: states, events, locate,
// bookmarks, filters, sorting, calculated and lookup fields, cached updates.

#include "platform/dataset/DataSource.h"
#include "platform/dataset/MemTable.h"
#include "platform/dataset/VariantCompare.h"

#include <gtest/gtest.h>

namespace {

// Gives every test its own open table of four rows. The data has edge cases the tests lean on: row
// 4 has no price, rows 3 and 4 share SEQUENCE_ID 2, and one name starts with a small letter. A
// change to these rows alters the expected ids in the locate, filter and sort tests.
class DataSetCore : public ::testing::Test {
protected:
    void SetUp() override
    {
        T.SetName(QStringLiteral("mdsRaw"));
        T.AddField(QStringLiteral("RAW_ID"), ftInteger);
        T.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128);
        T.AddField(QStringLiteral("PRICE"), ftFloat);
        T.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
        // The fields are declared before this call, which opens the table with them; the rows can
        // be added after it.
        T.CreateDataSet();
        T.AppendRecord({1, QStringLiteral("Пшеница"), 10.5, 3});
        T.AppendRecord({2, QStringLiteral("Ячмень"), 8.25, 1});
        T.AppendRecord({3, QStringLiteral("кукуруза"), 12.0, 2});
        T.AppendRecord({4, QStringLiteral("Овёс"), QVariant(), 2});
        // Appending leaves the cursor on the last row, so it is moved back; tests that do not
        // navigate count on starting at RAW_ID 1.
        T.First();
    }
    int Id() const { return T.FieldByName(QStringLiteral("RAW_ID")).AsInteger(); }
    // An unknown name throws instead of returning null, so the reference can be used directly.
    TField& F(const char* name) { return T.FieldByName(QLatin1String(name)); }
    // Lists RAW_ID in the order shown, so filter and sort order both count. The record scope lets
    // the field reads see row r while it lives and leaves the current row as it was, so a test can
    // check Id() after calling this.
    std::vector<int> Ids()
    {
        std::vector<int> ids;
        for (int r = 0; r < T.Rows().DisplayRowCount(); ++r) {
            TDataSet::TRecordScope s(T, r);
            ids.push_back(Id());
        }
        return ids;
    }

    TMemTableEh T;
};

} // namespace

// During an edit the field holds the new value while OldValue still gives the stored one: 9
// against 8.25. Cancel brings 8.25 back, Post keeps the change, and neither leaves the row.
TEST_F(DataSetCore, EditPostAndCancel)
{
    T.Locate(QStringLiteral("RAW_ID"), 2);
    T.Edit();
    EXPECT_EQ(T.State(), dsEdit);
    F("PRICE").SetAsFloat(9);
    EXPECT_TRUE(T.Modified());
    EXPECT_DOUBLE_EQ(F("PRICE").OldValue().toDouble(), 8.25);
    T.Cancel();
    EXPECT_EQ(T.State(), dsBrowse);
    EXPECT_DOUBLE_EQ(F("PRICE").AsFloat(), 8.25);
    T.Edit();
    F("PRICE").SetText(QStringLiteral("9.5"));
    T.Post();
    EXPECT_DOUBLE_EQ(F("PRICE").AsFloat(), 9.5);
    EXPECT_EQ(Id(), 2);
}

TEST_F(DataSetCore, SettingAFieldOutsideEditFails)
{
    // The table is still browsing, so the write is refused. The second attempt below is made in
    // edit state and fails on the read-only flag instead.
    EXPECT_THROW(F("PRICE").SetValue(1), EDatabaseError);
    F("PRICE").SetReadOnly(true);
    T.Edit();
    EXPECT_THROW(F("PRICE").SetValue(1), EDatabaseError);
    T.Cancel();
    EXPECT_THROW(F("NOPE"), EDatabaseError);
    // FindField answers an unknown name with null where FieldByName throws. Names match in any
    // letter case and lead to the same field object.
    EXPECT_EQ(T.FindField(QStringLiteral("nope")), nullptr);
    EXPECT_EQ(T.FindField(QStringLiteral("raw_id")), &F("RAW_ID"));
}

// A refused Post must lose nothing: the table stays in insert state with the typed RAW_ID 10, so
// the missing value can be filled in and the same row posted. The message names the field by its
// display label, not by its field name.
TEST_F(DataSetCore, RequiredFieldRefusesPostAndKeepsEdit)
{
    F("RAW_NAME").SetRequired(true);
    F("RAW_NAME").SetDisplayLabel(QStringLiteral("Наименование"));
    T.Append();
    F("RAW_ID").SetValue(10);
    try {
        T.Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'Наименование' must have a value"));
    }
    EXPECT_EQ(T.State(), dsInsert);
    EXPECT_EQ(Id(), 10);
    F("RAW_NAME").SetValue(QStringLiteral("Рожь"));
    T.Post();
    EXPECT_EQ(T.RecordCount(), 5);
}

TEST_F(DataSetCore, InsertGoesBeforeCurrentAppendToEnd)
{
    T.Locate(QStringLiteral("RAW_ID"), 3);
    T.Insert();
    EXPECT_EQ(T.RecNo(), 3);
    // The unposted row already takes a place on display, so five rows are shown while RecordCount
    // still says four. It stands at position 3 and pushes the row with RAW_ID 3 down.
    EXPECT_EQ(T.Rows().DisplayRowCount(), 5);
    EXPECT_EQ(T.RecordCount(), 4);
    F("RAW_ID").SetValue(30);
    T.Post();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 30, 3, 4}));
    T.Append();
    F("RAW_ID").SetValue(40);
    T.Post();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 30, 3, 4, 40}));
    EXPECT_EQ(T.RecNo(), 6);
}

// Moving away from a new row ends the insert. An untouched row is dropped and the count stays 4; a
// row with a value set is posted without an explicit Post and makes it 5.
TEST_F(DataSetCore, UnmodifiedInsertIsCancelledWhenLeaving)
{
    T.Append();
    T.First();
    EXPECT_EQ(T.RecordCount(), 4);
    T.Append();
    F("RAW_ID").SetValue(50);
    T.First(); // a modified row is posted
    EXPECT_EQ(T.RecordCount(), 5);
}

// Cancelling an insert goes back to the row that was current before it, both in the middle of the
// table and after its last row.
TEST_F(DataSetCore, CancelInsertReturnsToRow)
{
    T.Locate(QStringLiteral("RAW_ID"), 3);
    T.Insert();
    F("RAW_ID").SetValue(99);
    T.Cancel();
    EXPECT_EQ(Id(), 3);
    T.Last();
    T.Append();
    T.Cancel();
    EXPECT_EQ(Id(), 4);
}

// After a delete the next row becomes current: 2 gives way to 3. Deleting the last row, 4, has no
// next one, so the cursor steps back to 3. On an empty table Delete throws.
TEST_F(DataSetCore, DeleteMovesToNextOrPrevious)
{
    T.Locate(QStringLiteral("RAW_ID"), 2);
    T.Delete();
    EXPECT_EQ(Id(), 3);
    T.Last();
    T.Delete();
    EXPECT_EQ(Id(), 3);
    EXPECT_EQ(T.RecordCount(), 2);
    T.EmptyTable();
    EXPECT_TRUE(T.IsEmpty());
    EXPECT_THROW(T.Delete(), EDatabaseError);
}

// Fixes the whole order of events for insert, post, edit, cancel and delete. Scroll events are
// nested in the insert and delete events, validation comes before the change event, and posting or
// cancelling in place fires no scroll at all. The handlers are attached after the fixture has
// filled the table, so its rows are not in the log.
TEST_F(DataSetCore, EventsComeInOrder)
{
    QStringList log;
    // The name is captured as a pointer, which is fine for the string literals passed here; the
    // log is captured by reference and must outlive the calls.
    auto hook = [&log](const char* name) { return [&log, name](TDataSet*) { log << QLatin1String(name); }; };
    T.BeforeInsert = hook("BeforeInsert");
    T.AfterInsert = hook("AfterInsert");
    T.OnNewRecord = [&log](TDataSet* ds) {
        log << QStringLiteral("OnNewRecord");
        ds->FieldByName(QStringLiteral("SEQUENCE_ID")).SetValue(0);
    };
    T.BeforePost = hook("BeforePost");
    T.AfterPost = hook("AfterPost");
    T.BeforeScroll = hook("BeforeScroll");
    T.AfterScroll = hook("AfterScroll");
    T.BeforeEdit = hook("BeforeEdit");
    T.AfterEdit = hook("AfterEdit");
    T.BeforeCancel = hook("BeforeCancel");
    T.AfterCancel = hook("AfterCancel");
    T.BeforeDelete = hook("BeforeDelete");
    T.AfterDelete = hook("AfterDelete");
    F("RAW_ID").OnValidate = [&log](TField* f) { log << QStringLiteral("Validate %1").arg(f->AsInteger()); };
    F("RAW_ID").OnChange = [&log](TField* f) { log << QStringLiteral("Change %1").arg(f->AsInteger()); };

    T.Append();
    EXPECT_EQ(T.FieldByName(QStringLiteral("SEQUENCE_ID")).AsInteger(), 0);
    // Defaults set in OnNewRecord do not count as a modification, so a row that has nothing else
    // can still be dropped on leaving.
    EXPECT_FALSE(T.Modified());
    F("RAW_ID").SetValue(7);
    T.Post();
    T.Edit();
    T.Cancel();
    T.Delete();
    EXPECT_EQ(log, QStringList({QStringLiteral("BeforeInsert"), QStringLiteral("BeforeScroll"), QStringLiteral("OnNewRecord"),
                                QStringLiteral("AfterInsert"), QStringLiteral("AfterScroll"), QStringLiteral("Validate 7"),
                                QStringLiteral("Change 7"), QStringLiteral("BeforePost"), QStringLiteral("AfterPost"),
                                QStringLiteral("BeforeEdit"), QStringLiteral("AfterEdit"), QStringLiteral("BeforeCancel"),
                                QStringLiteral("AfterCancel"), QStringLiteral("BeforeDelete"), QStringLiteral("BeforeScroll"),
                                QStringLiteral("AfterDelete"), QStringLiteral("AfterScroll")}));
}

TEST_F(DataSetCore, ValidateCanRefuseAValue)
{
    // The handler reads the proposed value through the field itself. When it throws, the field
    // goes back to what it held, here 10.5, and the edit goes on.
    F("PRICE").OnValidate = [](TField* f) {
        if (f->AsFloat() < 0)
            throw EDatabaseError(QStringLiteral("negative"));
    };
    T.Edit();
    EXPECT_THROW(F("PRICE").SetValue(-1), EDatabaseError);
    EXPECT_DOUBLE_EQ(F("PRICE").AsFloat(), 10.5);
    F("PRICE").SetValue(1);
    EXPECT_DOUBLE_EQ(F("PRICE").AsFloat(), 1);
}

TEST_F(DataSetCore, GetTextAndSetTextHandlers)
{
    F("PRICE").SetDisplayFormat(QStringLiteral("0.00"));
    // The display format shapes DisplayText alone; Text, the form for editing, stays "10.5".
    EXPECT_EQ(F("PRICE").DisplayText(), QStringLiteral("10.50"));
    EXPECT_EQ(F("PRICE").Text(), QStringLiteral("10.5"));
    F("PRICE").OnGetText = [](TField* f, QString& text, bool display) {
        if (display)
            text = QStringLiteral("'недоступно'");
    };
    EXPECT_EQ(F("PRICE").DisplayText(), QStringLiteral("'недоступно'"));
    QString typed;
    // A set-text handler takes the place of the normal conversion. "abc" reaches the handler,
    // nothing is stored by itself and the price stays 10.5.
    F("PRICE").OnSetText = [&typed](TField* f, const QString& text) { typed = text; };
    T.Edit();
    F("PRICE").SetText(QStringLiteral("abc"));
    EXPECT_EQ(typed, QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(F("PRICE").AsFloat(), 10.5);
    F("PRICE").OnSetText = nullptr;
    // Without the handler the text is converted again, so "abc" throws, while empty text clears
    // the field to null.
    EXPECT_THROW(F("PRICE").SetText(QStringLiteral("abc")), EConvertError);
    F("PRICE").SetText(QString());
    EXPECT_TRUE(F("PRICE").IsNull());
}

TEST_F(DataSetCore, LocateOptionsAndLocateNext)
{
    // The default search minds letter case, and a failed search leaves the cursor where it was.
    EXPECT_FALSE(T.Locate(QStringLiteral("RAW_NAME"), QStringLiteral("КУКУРУЗА")));
    EXPECT_EQ(Id(), 1);
    EXPECT_TRUE(T.Locate(QStringLiteral("RAW_NAME"), QStringLiteral("КУКУРУЗА"), loCaseInsensitive));
    EXPECT_EQ(Id(), 3);
    EXPECT_TRUE(T.Locate(QStringLiteral("RAW_NAME"), QStringLiteral("Ячм"), loPartialKey));
    EXPECT_EQ(Id(), 2);
    // Several key fields are separated by semicolons, and the values come in the same order.
    // Sequence 2 alone would stop at row 3; the name makes it row 4.
    EXPECT_TRUE(T.Locate(QStringLiteral("SEQUENCE_ID;RAW_NAME"), QVariantList{2, QStringLiteral("Овёс")}));
    EXPECT_EQ(Id(), 4);
    // Locate searches from the top whatever row is current: it goes from row 4 back to row 3.
    // LocateNext starts after the current row, so it finds 4 and then nothing.
    EXPECT_TRUE(T.Locate(QStringLiteral("SEQUENCE_ID"), 2));
    EXPECT_EQ(Id(), 3);
    EXPECT_TRUE(T.LocateNext(QStringLiteral("SEQUENCE_ID"), 2));
    EXPECT_EQ(Id(), 4);
    EXPECT_FALSE(T.LocateNext(QStringLiteral("SEQUENCE_ID"), 2));
    // A null key matches a null field, which here is the missing price of row 4.
    EXPECT_TRUE(T.Locate(QStringLiteral("PRICE"), QVariant()));
    EXPECT_EQ(Id(), 4);
    EXPECT_TRUE(T.Locate(QStringLiteral("RAW_ID"), QStringLiteral("2")));
    EXPECT_EQ(Id(), 2);
    // Lookup reads from another row without moving the cursor, so Id() is still 2 afterwards. A
    // key that is not found gives null and no error.
    EXPECT_EQ(T.Lookup(QStringLiteral("RAW_ID"), 3, QStringLiteral("RAW_NAME")).toString(), QStringLiteral("кукуруза"));
    EXPECT_EQ(Id(), 2);
    EXPECT_TRUE(T.Lookup(QStringLiteral("RAW_ID"), 33, QStringLiteral("RAW_NAME")).isNull());
}

// A bookmark belongs to its row: it stays valid while the cursor moves and dies when the row is
// deleted. Going to a dead one throws, so BookmarkValid is the check to make first. An empty
// bookmark is not valid either.
TEST_F(DataSetCore, Bookmarks)
{
    T.Locate(QStringLiteral("RAW_ID"), 3);
    const TBookmark b = T.GetBookmark();
    T.First();
    EXPECT_TRUE(T.BookmarkValid(b));
    T.GotoBookmark(b);
    EXPECT_EQ(Id(), 3);
    T.Delete();
    EXPECT_FALSE(T.BookmarkValid(b));
    EXPECT_THROW(T.GotoBookmark(b), EDatabaseError);
    EXPECT_FALSE(T.BookmarkValid(TBookmark()));
}

TEST_F(DataSetCore, FilterByExpressionAndCallback)
{
    // Setting the text does not filter yet; all four rows remain until SetFiltered turns it on.
    // Then row 1 passes by its price of 10.5, and rows 3 and 4 pass by their sequence, the null
    // price of row 4 doing no harm.
    T.Filtering().SetFilter(QStringLiteral("SEQUENCE_ID = 2 or PRICE > 10"));
    EXPECT_EQ(T.RecordCount(), 4);
    T.Filtering().SetFiltered(true);
    EXPECT_EQ(Ids(), (std::vector<int>{1, 3, 4}));
    // The star at the end matches any rest of the text. Letter case still counts, so nothing
    // passes until the option below is set, which takes effect at once.
    T.Filtering().SetFilter(QStringLiteral("RAW_NAME = 'КУК*'"));
    EXPECT_EQ(T.RecordCount(), 0);
    T.Filtering().SetFilterOptions(foCaseInsensitive);
    EXPECT_EQ(Ids(), (std::vector<int>{3}));
    T.Filtering().SetFilter(QStringLiteral("PRICE is null or RAW_ID in (1, 2)"));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 4}));
    T.Filtering().SetFilter(QStringLiteral("[RAW_NAME] like '%ень'"));
    EXPECT_EQ(Ids(), (std::vector<int>{2}));
    T.Filtering().SetFilter(QString());
    T.Filtering().OnFilterRecord = [](TDataSet* ds, bool& accept) { accept = ds->FieldByName(QStringLiteral("RAW_ID")).AsInteger() % 2 == 0; };
    // The handler is a plain member, so after it is assigned the refresh makes the table ask it
    // about every row.
    T.Filtering().RefreshFilter();
    EXPECT_EQ(Ids(), (std::vector<int>{2, 4}));
    // A posted row that no longer passes leaves the view.
    T.First();
    T.Edit();
    F("RAW_ID").SetValue(5);
    T.Post();
    EXPECT_EQ(Ids(), (std::vector<int>{4}));
    T.Filtering().SetFiltered(false);
    EXPECT_EQ(T.RecordCount(), 4);
    // A broken expression or an unknown field is reported when the text is set, even though
    // filtering is off by now.
    EXPECT_THROW(T.Filtering().SetFilter(QStringLiteral("RAW_ID = ")), EDatabaseError);
    EXPECT_THROW(T.Filtering().SetFilter(QStringLiteral("NOPE = 1")), EDatabaseError);
}

// Very deep expressions must end in an ordinary dataset error. Each form that nests is tried with
// 10000 levels: brackets, "not", minus signs, function calls and a long sum. 150 brackets must
// still pass.
TEST_F(DataSetCore, DeeplyNestedFiltersStopWithAnError)
{
    auto repeat = [](const char* piece, int n) {
        QString text;
        for (int i = 0; i < n; ++i)
            text += QString::fromLatin1(piece);
        return text;
    };
    // Joins n terms with the operator, the number in them running through 0 to 4 again and again.
    auto chain = [](const char* term, const char* op, int n) {
        QStringList terms;
        for (int i = 0; i < n; ++i)
            terms << QString::fromLatin1(term).arg(i % 5);
        return terms.join(QString::fromLatin1(op));
    };
    const struct {
        QString Filter;
        bool Accepted;
    } cases[] = {
        {repeat("(", 10000) + QStringLiteral("RAW_ID = 1") + repeat(")", 10000), false},
        {repeat("not ", 10000) + QStringLiteral("RAW_ID = 1"), false},
        {repeat("-", 10000) + QStringLiteral("RAW_ID = 1"), false},
        {repeat("upper(", 10000) + QStringLiteral("RAW_NAME") + repeat(")", 10000) + QStringLiteral(" = 'X'"), false},
        {chain("RAW_ID + %1", " + ", 10000) + QStringLiteral(" > 0"), false},
        {repeat("(", 150) + QStringLiteral("RAW_ID = 1") + repeat(")", 150), true},
        // Long chains of AND and OR do not nest.
        {chain("RAW_ID <> %1", " and ", 10000), true},
        {chain("RAW_ID = %1", " or ", 10000), true},
    };
    // Filtering is still off in this loop, so the limit is shown to apply when the text is set and
    // not when rows are tested.
    for (const auto& c : cases) {
        if (c.Accepted) {
            EXPECT_NO_THROW(T.Filtering().SetFilter(c.Filter)) << c.Filter.left(60).toStdString();
            continue;
        }
        try {
            T.Filtering().SetFilter(c.Filter);
            ADD_FAILURE() << "accepted: " << c.Filter.left(60).toStdString();
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("nested too deeply"))) << e.Message().left(80).toStdString();
        }
    }
    // The chains filter as written.
    T.Filtering().SetFilter(chain("RAW_ID <> %1", " and ", 10000)); // RAW_ID not in 0..4
    T.Filtering().SetFiltered(true);
    EXPECT_TRUE(Ids().empty());
    // The ids 1 to 4 all appear among the terms, so "or" keeps every row where the chain of "not
    // equal" above kept none.
    T.Filtering().SetFilter(chain("RAW_ID = %1", " or ", 10000));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(DataSetCore, SortKeepsCurrentRow)
{
    T.Locate(QStringLiteral("RAW_ID"), 3);
    // The direction belongs to the single field it follows. Sequence 1 gives row 2, the tie at 2
    // gives 4 before 3, and sequence 3 gives row 1. The current row stays the one with RAW_ID 3,
    // now in third place.
    T.Filtering().SetSortOrder(QStringLiteral("SEQUENCE_ID;RAW_ID desc"));
    EXPECT_EQ(Ids(), (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(Id(), 3);
    EXPECT_EQ(T.RecNo(), 3);
    // The row without a price comes last in descending order, so null sorts below every number.
    T.Filtering().SortByFields(QStringLiteral("PRICE DESC"));
    EXPECT_EQ(Ids(), (std::vector<int>{3, 1, 2, 4}));
    T.Filtering().SortByFields(QStringLiteral("RAW_NAME"));
    // Texts follow the user's collation, whatever the locale of the run.
    QStringList names;
    for (int r = 0; r < T.Rows().DisplayRowCount(); ++r) {
        TDataSet::TRecordScope s(T, r);
        names << F("RAW_NAME").AsString();
    }
    // Neighbours are compared by the collation instead of against a fixed list, since the order of
    // the names may differ between locales.
    for (int i = 1; i < names.size(); ++i)
        EXPECT_LE(CompareFieldValues(names[i - 1], names[i], false, TTextCollation()), 0);
    // An empty sort order brings back the order in which the rows were added.
    T.Filtering().SortByFields(QString());
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(DataSetCore, CalculatedAndLookupFields)
{
    // Declared before the table that looks into it, so it is destroyed after that table and the
    // pointer given to SetLookup stays good.
    TMemTableEh groups;
    groups.AddField(QStringLiteral("SEQ"), ftInteger);
    groups.AddField(QStringLiteral("GROUP_NAME"), ftWideString, 32);
    groups.CreateDataSet();
    groups.AppendRecord({1, QStringLiteral("Первая")});
    groups.AppendRecord({2, QStringLiteral("Вторая")});

    TMemTableEh t;
    t.AddField(QStringLiteral("ID"), ftInteger);
    t.AddField(QStringLiteral("QNT"), ftFloat);
    t.AddField(QStringLiteral("PRICE"), ftFloat);
    t.AddField(QStringLiteral("SEQ"), ftInteger);
    t.AddField(QStringLiteral("COST"), ftFloat, 0, fkCalculated);
    t.AddField(QStringLiteral("GROUP_NAME"), ftWideString, 32, fkLookup)
        .SetLookup(QStringLiteral("SEQ"), &groups, QStringLiteral("SEQ"), QStringLiteral("GROUP_NAME"));
    int calcs = 0;
    t.OnCalcFields = [&calcs](TDataSet* ds) {
        ++calcs;
        // The handler runs in a state of its own, in which it may write the calculated field
        // although the table is not being edited.
        EXPECT_EQ(ds->State(), dsCalcFields);
        ds->FieldByName(QStringLiteral("COST")).SetValue(ds->FieldByName(QStringLiteral("QNT")).AsFloat()
                                                         * ds->FieldByName(QStringLiteral("PRICE")).AsFloat());
    };
    t.CreateDataSet();
    // Values go to the fields in declared order; the calculated and lookup fields at the end are
    // left out.
    t.AppendRecord({1, 2.0, 3.0, 2});
    t.AppendRecord({2, 4.0, 5.0, 1});
    t.First();
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("COST")).AsFloat(), 6.0);
    EXPECT_EQ(t.FieldByName(QStringLiteral("GROUP_NAME")).AsString(), QStringLiteral("Вторая"));
    const int before = calcs;
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("COST")).AsFloat(), 6.0);
    EXPECT_EQ(calcs, before); // values are kept until the row changes
    t.Edit();
    t.FieldByName(QStringLiteral("QNT")).SetValue(10);
    // The cost follows the unposted quantity at once: 10 times 3 is 30.
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("COST")).AsFloat(), 30.0);
    // Writing a lookup field works backwards: the name is searched in the source table and its
    // key, 1, is written to SEQ.
    t.FieldByName(QStringLiteral("GROUP_NAME")).SetValue(QStringLiteral("Первая"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("SEQ")).AsInteger(), 1);
    t.Post();
    // Calculated values can be sorted and filtered like stored ones. The costs are now 30 and 20,
    // so ID 1 comes first, and the filter below 25 leaves ID 2.
    t.Filtering().SetSortOrder(QStringLiteral("COST desc"));
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 1);
    t.Filtering().SetFilter(QStringLiteral("COST < 25"));
    t.Filtering().SetFiltered(true);
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 2);
    // Declared order is kept for tables made by code.
    EXPECT_EQ(t.Fields()[4]->FieldName(), QStringLiteral("COST"));
}

// Lookup results may be kept for speed, but they must never outlive a change of the source table.
// The test edits, deletes, appends, filters and closes the source in turn and reads the lookups
// again after each step.
TEST(DataSetLookups, LookupsFollowEveryChangeOfTheirSource)
{
    TMemTableEh groups;
    groups.AddField(QStringLiteral("GRP_ID"), ftInteger);
    groups.AddField(QStringLiteral("KIND"), ftWideString, 8);
    groups.AddField(QStringLiteral("GROUP_NAME"), ftWideString, 32);
    groups.CreateDataSet();
    std::vector<std::vector<QVariant>> rows;
    for (int i = 0; i < 2000; ++i)
        rows.push_back({i, i % 2 ? QStringLiteral("b") : QStringLiteral("a"), QStringLiteral("Группа %1").arg(i)});
    // The first row with key 7 has kind "b" and this one has "a". The lookup by number alone finds
    // the first, and the one by number and kind finds this one.
    rows.push_back({7, QStringLiteral("a"), QStringLiteral("Вторая семёрка")}); // a repeated key
    groups.AppendRows(rows);

    TMemTableEh t;
    t.AddField(QStringLiteral("ID"), ftInteger);
    t.AddField(QStringLiteral("GRP_ID"), ftFloat); // 7.0 finds 7
    t.AddField(QStringLiteral("KIND"), ftWideString, 8);
    t.AddField(QStringLiteral("NAME"), ftWideString, 32, fkLookup)
        .SetLookup(QStringLiteral("GRP_ID"), &groups, QStringLiteral("GRP_ID"), QStringLiteral("GROUP_NAME"));
    t.AddField(QStringLiteral("NAME_OF_KIND"), ftWideString, 32, fkLookup)
        .SetLookup(QStringLiteral("GRP_ID;KIND"), &groups, QStringLiteral("GRP_ID;KIND"), QStringLiteral("GROUP_NAME"));
    t.CreateDataSet();
    t.AppendRecord({1, 7.0, QStringLiteral("a")});
    t.AppendRecord({2, 1999.0, QStringLiteral("b")});
    // A null key and the unknown key 5000 in the next row both show null.
    t.AppendRecord({3, QVariant(), QStringLiteral("a")});
    t.AppendRecord({4, 5000.0, QStringLiteral("a")});
    // Moves the table to the row with this id before reading, so each check also goes through a
    // change of row.
    auto shown = [&t](int id, const char* field) {
        EXPECT_TRUE(t.Locate(QStringLiteral("ID"), id));
        return t.FieldByName(QLatin1String(field)).Value();
    };
    EXPECT_EQ(shown(1, "NAME"), QVariant(QStringLiteral("Группа 7"))); // the first row of a key
    EXPECT_EQ(shown(1, "NAME_OF_KIND"), QVariant(QStringLiteral("Вторая семёрка")));
    EXPECT_EQ(shown(2, "NAME"), QVariant(QStringLiteral("Группа 1999")));
    EXPECT_TRUE(shown(3, "NAME").isNull());
    EXPECT_TRUE(shown(4, "NAME").isNull());
    EXPECT_EQ(groups.Lookup(QStringLiteral("GRP_ID"), 1999.0, QStringLiteral("KIND")), QVariant(QStringLiteral("b")));

    ASSERT_TRUE(groups.Locate(QStringLiteral("GRP_ID"), 1999));
    groups.Edit();
    groups.FieldByName(QStringLiteral("GROUP_NAME")).SetValue(QStringLiteral("Переименована"));
    groups.Post();
    EXPECT_EQ(shown(2, "NAME"), QVariant(QStringLiteral("Переименована")));
    ASSERT_TRUE(groups.Locate(QStringLiteral("GRP_ID"), 7));
    // Locate stopped at the first row with key 7. With that row gone, the lookup must fall to the
    // second one instead of giving null or the old name.
    groups.Delete();
    EXPECT_EQ(shown(1, "NAME"), QVariant(QStringLiteral("Вторая семёрка")));
    // Key 5000 was looked up before and not found; that answer must not be kept once the row
    // exists.
    groups.AppendRecord({5000, QStringLiteral("a"), QStringLiteral("Новая")});
    EXPECT_EQ(shown(4, "NAME"), QVariant(QStringLiteral("Новая")));
    // Lookups see the source through its filter: 1999 is hidden, so its name becomes null.
    groups.Filtering().SetFilter(QStringLiteral("GRP_ID < 1000"));
    groups.Filtering().SetFiltered(true);
    EXPECT_TRUE(shown(2, "NAME").isNull());
    groups.Filtering().SetFiltered(false);
    // A closed source gives null and does not throw.
    groups.Close();
    EXPECT_TRUE(shown(1, "NAME").isNull());
}

// Cancelling takes the inserted current row away, so the cursor needs another one: the row before
// it, with RAW_ID 4.
TEST_F(DataSetCore, CancellingUpdatesOnAnInsertedRowGoesToItsNeighbour)
{
    T.Updates().SetCachedUpdates(true);
    T.AppendRecord({5, QStringLiteral("Рожь"), 7.0, 5});
    ASSERT_EQ(Id(), 5);
    T.Updates().CancelUpdates();
    EXPECT_EQ(T.RecordCount(), 4);
    EXPECT_EQ(Id(), 4);
}

TEST_F(DataSetCore, CachedUpdatesApplyAndCancel)
{
    TMemTableEh t;
    t.AddField(QStringLiteral("ID"), ftInteger);
    t.AddField(QStringLiteral("NAME"), ftWideString, 20);
    t.CreateDataSet();
    t.AppendRecord({1, QStringLiteral("a")});
    t.AppendRecord({2, QStringLiteral("b")});
    t.AppendRecord({3, QStringLiteral("c")});
    // Switched on after the rows are loaded, so these three count as the stored state and are not
    // pending themselves.
    t.Updates().SetCachedUpdates(true);
    t.First();
    t.Edit();
    t.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("A"));
    t.Post();
    EXPECT_EQ(t.Updates().UpdateStatus(), usModified);
    // With cached updates the old value survives Post; it stays the original until the changes are
    // applied or cancelled.
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAME")).OldValue().toString(), QStringLiteral("a"));
    t.Next();
    t.Delete();
    t.AppendRecord({4, QStringLiteral("d")});
    EXPECT_TRUE(t.Updates().UpdatesPending());
    EXPECT_EQ(t.RecordCount(), 3);
    // Undoes the edit, the delete and the append together. The count is 3 before and after, so the
    // rows themselves are checked: the name is "a" again and ID 2 is back in second place.
    t.Updates().CancelUpdates();
    EXPECT_FALSE(t.Updates().UpdatesPending());
    EXPECT_EQ(t.RecordCount(), 3);
    t.First();
    EXPECT_EQ(t.FieldByName(QStringLiteral("NAME")).AsString(), QStringLiteral("a"));
    t.Next();
    EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 2);

    // Apply: the handler sees every change in the order made.
    t.First();
    t.Edit();
    t.FieldByName(QStringLiteral("NAME")).SetValue(QStringLiteral("A"));
    t.Post();
    t.Last();
    t.Delete();
    t.AppendRecord({5, QStringLiteral("e")});
    QStringList seen;
    // The dataset shows the row of the change being applied, even a deleted one. The kind is
    // logged as its number: 0 for the edit, 2 for the delete and 1 for the insert. Setting the
    // action to applied is what clears the change from the pending ones.
    t.Updates().OnUpdateRecord = [&seen](TDataSet* ds, TUpdateKind kind, TUpdateAction& action) {
        seen << QStringLiteral("%1:%2").arg(kind).arg(ds->FieldByName(QStringLiteral("ID")).AsInteger());
        action = uaApplied;
    };
    t.ApplyUpdates();
    EXPECT_EQ(seen, QStringList({QStringLiteral("0:1"), QStringLiteral("2:3"), QStringLiteral("1:5")}));
    EXPECT_FALSE(t.Updates().UpdatesPending());
    // A handler that reports failure makes ApplyUpdates throw, and the change stays pending so
    // that it can be applied again or cancelled.
    t.Updates().OnUpdateRecord = [](TDataSet*, TUpdateKind, TUpdateAction& action) { action = uaFail; };
    t.First();
    t.Delete();
    EXPECT_THROW(t.ApplyUpdates(), EDatabaseError);
    EXPECT_TRUE(t.Updates().UpdatesPending());
}

// Disabling is counted: after two calls the first enable changes nothing, and the second one lets
// notifications through. The move, the edit and the post in between arrive as a single data
// change; after that each move reports by itself again.
TEST_F(DataSetCore, DisableControlsHoldsNotificationsBack)
{
    TDataSource ds(&T);
    int changes = 0;
    ds.OnDataChange = [&changes](TDataSource*, TField*) { ++changes; };
    T.DisableControls();
    T.DisableControls();
    T.Next();
    T.Edit();
    F("PRICE").SetValue(1);
    T.Post();
    EXPECT_TRUE(T.ControlsDisabled());
    T.EnableControls();
    EXPECT_EQ(changes, 0);
    T.EnableControls();
    EXPECT_FALSE(T.ControlsDisabled());
    EXPECT_EQ(changes, 1);
    T.Next();
    EXPECT_EQ(changes, 2);
}

// Scroll events missed while suspended are lost, not saved up. Two moves happen in silence, and
// the count of 1 comes from the First call after enabling.
TEST_F(DataSetCore, ScrollEventsCanBeSuspended)
{
    int scrolls = 0;
    T.AfterScroll = [&scrolls](TDataSet*) { ++scrolls; };
    T.Links().DisableScrollEvents();
    T.Next();
    T.Locate(QStringLiteral("RAW_ID"), 4);
    EXPECT_EQ(scrolls, 0);
    T.Links().EnableScrollEvents();
    T.First();
    EXPECT_EQ(scrolls, 1);
}

// Destroying the table drops the rows and closes it, but the field objects stay, so pointers to
// them and handlers set on them still work after the table is created again. No field has to be
// added a second time. Moving in the closed table throws.
TEST_F(DataSetCore, ReopenKeepsFieldsAndHandlers)
{
    bool called = false;
    F("PRICE").OnChange = [&called](TField*) { called = true; };
    TField* price = &F("PRICE");
    T.DestroyTable();
    EXPECT_FALSE(T.Active());
    EXPECT_THROW(T.First(), EDatabaseError);
    T.CreateDataSet();
    EXPECT_TRUE(T.IsEmpty());
    EXPECT_EQ(&F("PRICE"), price);
    T.Append();
    F("PRICE").SetValue(1);
    EXPECT_TRUE(called);
}

TEST_F(DataSetCore, LoadFromDataSetAndBulkRows)
{
    T.Filtering().SetSortOrder(QStringLiteral("SEQUENCE_ID"));
    TMemTableEh copy;
    // The copy takes over the fields as well as the rows, in the order the source shows them.
    // Sorted by sequence, that puts RAW_ID 2 first.
    copy.LoadFromDataSet(T);
    EXPECT_EQ(copy.RecordCount(), 4);
    EXPECT_EQ(copy.FieldByName(QStringLiteral("RAW_ID")).AsInteger(), 2);
    // Bulk rows are converted to the field types on the way in: the text "7" is stored as an int
    // and "1.5" as a number.
    copy.AppendRows({{QStringLiteral("7"), QStringLiteral("x"), QStringLiteral("1.5"), 0}});
    copy.Last();
    EXPECT_EQ(copy.FieldByName(QStringLiteral("RAW_ID")).Value().typeId(), QMetaType::Int);
    EXPECT_DOUBLE_EQ(copy.FieldByName(QStringLiteral("PRICE")).AsFloat(), 1.5);
}

TEST_F(DataSetCore, FieldConversions)
{
    TMemTableEh t;
    t.AddField(QStringLiteral("D"), ftDate);
    t.AddField(QStringLiteral("DT"), ftDateTime);
    t.AddField(QStringLiteral("B"), ftBoolean);
    t.AddField(QStringLiteral("L"), ftLargeint);
    t.CreateDataSet();
    t.Append();
    t.FieldByName(QStringLiteral("D")).SetText(QStringLiteral("05.01.2024"));
    t.FieldByName(QStringLiteral("DT")).SetAsDateTime(EncodeDateTime(2024, 1, 5, 10, 30));
    t.FieldByName(QStringLiteral("B")).SetText(QStringLiteral("True"));
    // Five thousand million does not fit in 32 bits, so this shows that the text is converted to a
    // 64-bit value.
    t.FieldByName(QStringLiteral("L")).SetValue(QStringLiteral("5000000000"));
    t.Post();
    EXPECT_EQ(t.FieldByName(QStringLiteral("D")).Value().toDate(), QDate(2024, 1, 5));
    EXPECT_EQ(t.FieldByName(QStringLiteral("D")).DisplayText(), QStringLiteral("05.01.2024"));
    // A date without a time equals midnight of that day as a date-time number.
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("D")).AsDateTime(), EncodeDateTime(2024, 1, 5));
    EXPECT_EQ(t.FieldByName(QStringLiteral("DT")).AsString(), QStringLiteral("05.01.2024 10:30:00"));
    // In this format "nn" stands for minutes, as "mm" is the month. The format changes the
    // displayed text; without it the seconds are shown too.
    t.FieldByName(QStringLiteral("DT")).SetDisplayFormat(QStringLiteral("dd.mm.yyyy hh:nn"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("DT")).DisplayText(), QStringLiteral("05.01.2024 10:30"));
    EXPECT_TRUE(t.FieldByName(QStringLiteral("B")).AsBoolean());
    EXPECT_EQ(t.FieldByName(QStringLiteral("B")).DisplayText(), QStringLiteral("True"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("L")).AsLargeInt(), 5000000000LL);
}
