// The formula editors' stores on a copy of the distribution database: a
// script written, found, rewritten and removed with its text, book and item
// bound, for a group and a raw material of a formula book and for an animal
// kind of a ration system; a book stored with the copy of another's
// contents; names that are not plain refused before they reach a statement.
#include "tests/dictionaries/raw/RawDbFixture.h"

#include "formulas/storage/BookEditorStore.h"
#include "formulas/storage/ScriptEditorStore.h"
#include "platform/base/Exceptions.h"
#include "platform/firebird/FbError.h"

namespace {

using namespace DemoRaw;

// Scripts and books are written through the stores on RawDbTest's database and read back, partly
// by plain SQL and partly by the stores themselves. Script tests go through the whole life of a
// row: write, rewrite, remove, with a text full of quotes to prove that values travel as
// parameters. The book test adds the transaction, where a failure after the insert must take the
// book with it. Table and column names cannot be bound as parameters, so the last test covers
// their refusal.
constexpr int Book = 1, Poultry = 2;
// A text a spliced statement would not survive.
const QString Text = QStringLiteral("x := 1; // it's 'quoted'");

class FormulaEditorStores : public RawDbTest {
protected:
    // Returns a new store at each call, so a check after a write does not lean on the object that
    // wrote.
    TScriptEditorStore Store() { return TScriptEditorStore(MainDb()); }
    // The condition is joined to the statement as text, while its values are bound in the order of
    // the question marks.
    int Rows(const QString& where, const QVariantList& params)
    {
        return Count(QStringLiteral("select count(*) from LIB_QM_FORMULS where ") + where, params);
    }
};

TEST_F(FormulaEditorStores, AFormulaBookScriptIsWrittenRewrittenAndRemoved)
{
    struct TCase {
        bool ByGroup;
        int ItemID;
        const char* Where;
    };
    // Each condition also demands null in the other column, so a group's script stored with a raw
    // material, or the reverse, would not be found.
    for (const TCase& c : {TCase{true, AdditivesGroup, "book_id = ? and raw_group_id = ? and raw_id is null"},
                           TCase{false, Limestone, "book_id = ? and raw_group_id is null and raw_id = ?"}}) {
        SCOPED_TRACE(c.Where);
        const QString where = QString::fromLatin1(c.Where);
        // The distribution database may already hold a script for this item, so the first write is
        // chosen by what is there: 0 rows mean Insert, 1 means Update. The second write is an
        // Update in either case.
        const int before = Rows(where, {Book, c.ItemID});
        const TScriptWrite first = before == 0 ? TScriptWrite::Insert : TScriptWrite::Update;
        ASSERT_TRUE(Store().WriteRawScript(first, c.ByGroup, Book, c.ItemID, Text));
        EXPECT_EQ(Scalar(QStringLiteral("select script from LIB_QM_FORMULS where ") + where, {Book, c.ItemID}).toString(), Text);
        ASSERT_TRUE(Store().WriteRawScript(TScriptWrite::Update, c.ByGroup, Book, c.ItemID, QStringLiteral("y := 2;")));
        EXPECT_EQ(Scalar(QStringLiteral("select script from LIB_QM_FORMULS where ") + where, {Book, c.ItemID}).toString(),
                  QStringLiteral("y := 2;"));
        const QString column = c.ByGroup ? QStringLiteral("RAW_GROUP_ID") : QStringLiteral("RAW_ID");
        EXPECT_TRUE(Store().ScriptExists(QStringLiteral("LIB_QM_FORMULS"), QStringLiteral("BOOK_ID"), column, Book, c.ItemID));
        // Deleting has to remove the row itself; a row left with an empty script would still be
        // counted.
        ASSERT_TRUE(Store().WriteRawScript(TScriptWrite::Delete, c.ByGroup, Book, c.ItemID, QString()));
        EXPECT_EQ(Rows(where, {Book, c.ItemID}), 0);
    }
}

TEST_F(FormulaEditorStores, ARationSystemScriptIsWrittenAndRemoved)
{
    const int system = Scalar(QStringLiteral("select first 1 RSES_ID from V_RACION_SCRIPT_EQ_SYS order by RSES_ID")).toInt();
    // Picks an animal kind that has no script in this system, so the first write has to create
    // one. If each kind had one, the query would give no row, toInt() would yield 0, and the
    // ASSERT would stop the test.
    const int kind = Scalar(QStringLiteral("select first 1 BST_ID from V_BEAST where BST_ID not in "
                                           "(select BST_ID from RACION_SCRIPT_QLT where RSES_ID = ?) order by BST_ID"),
                            {system})
                         .toInt();
    ASSERT_NE(kind, 0);
    EXPECT_FALSE(Store().RacionScriptExists(system, kind));
    // Unlike WriteRawScript, the caller does not say whether to insert or update: the same call
    // creates the script here and replaces it below. The last argument, when true, removes it.
    ASSERT_TRUE(Store().WriteRacionScript(system, kind, Text, false));
    EXPECT_EQ(Store().RacionScript(system, kind).value_or(QString()), Text);
    ASSERT_TRUE(Store().WriteRacionScript(system, kind, QStringLiteral("y := 2;"), false));
    EXPECT_EQ(Store().RacionScript(system, kind).value_or(QString()), QStringLiteral("y := 2;"));
    ASSERT_TRUE(Store().WriteRacionScript(system, kind, QString(), true));
    EXPECT_FALSE(Store().RacionScriptExists(system, kind));
    EXPECT_TRUE(Store().BeastName(Poultry).has_value());
}

TEST_F(FormulaEditorStores, ABookIsStoredWithWhatIsWrittenAfterItOrNotAtAll)
{
    const TBookEditorStore books(MainDb(), {QStringLiteral("V_LIB_QM_BOOKS"), QStringLiteral("BOOK_ID"), QStringLiteral("NAME"),
                                            QStringLiteral("COMMENT"), QStringLiteral("LIB_QM_BOOKS_GEN")});
    const int id = books.NewBookID();
    EXPECT_LT(id, 0);
    // The callback runs after the book's insert and throws. InsertBook must catch this, answer
    // false and leave no book behind.
    EXPECT_FALSE(books.InsertBook(id, QStringLiteral("Refused"), QVariant(),
                                  [](TFbTransaction*) { throw EFIBError(QStringLiteral("refused after the book")); }));
    EXPECT_FALSE(books.BookExists(id)) << "nothing of a refused insert stays";
    // The same ID is used again, which would collide with the refused book if its row had stayed.
    ASSERT_TRUE(books.InsertBook(id, QStringLiteral("Stored"), QStringLiteral("it's a comment")));
    EXPECT_TRUE(books.BookExists(id));
    bool listed = false;
    // ID, name and comment must match in one entry, and the apostrophe in the comment must come
    // back unchanged.
    for (const TStoredBook& book : books.Books())
        listed = listed || (book.ID == id && book.Name == QStringLiteral("Stored") && book.Comment == QStringLiteral("it's a comment"));
    EXPECT_TRUE(listed);
    ASSERT_TRUE(books.DeleteBook(id));
    EXPECT_FALSE(books.BookExists(id));
}

TEST_F(FormulaEditorStores, NamesThatAreNotPlainAreRefused)
{
    // One name carries a second statement after a semicolon, another contains a space.
    for (const QString& table : {QStringLiteral("LIB_QM_FORMULS; delete from RAW_DICT"), QStringLiteral("x y"), QString()}) {
        EXPECT_THROW(Store().ScriptExists(table, QStringLiteral("BOOK_ID"), QStringLiteral("RAW_ID"), Book, 1), Exception);
        // Here the bad name stands in a column's place, so the check must cover columns as well as
        // tables.
        EXPECT_THROW(Store().DeleteScript(QStringLiteral("LIB_QM_FORMULS"), table, QStringLiteral("RAW_ID"), Book, 1), Exception);
        // The book store has to refuse in its constructor, before any of its operations can use
        // the name.
        EXPECT_THROW(TBookEditorStore(MainDb(), {table, QStringLiteral("BOOK_ID"), QStringLiteral("NAME"), QStringLiteral("COMMENT"),
                                                 QStringLiteral("LIB_QM_BOOKS_GEN")}),
                     Exception);
    }
}

} // namespace
