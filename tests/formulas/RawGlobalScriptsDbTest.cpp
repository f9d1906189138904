// Global scripts of formula books as pseudo raw materials, on a copy of the
// distribution database: names and ids of new ones, the pseudo raw that
// stays while a book uses it, renames, the copy of a book, the editor's
// tree, and a copied book's scripts running the global script they share.
// The shipped book 1 has the global script -2100000001. The ration
// equation systems keep theirs in their own tables the same way.
#include "tests/formulas/FormulaDbFixture.h"

#include "formulas/FormulaServices.h"
#include "formulas/rations/RacionGlobalScripts.h"
#include "formulas/scripts/RawGlobalScripts.h"
#include "formulas/scripts/RawScript.h"
#include "platform/base/Exceptions.h"

namespace {

using namespace DemoRaw;

// The negative number of the second book sets it apart from the shipped book 1. Pseudo raw ids
// grow downwards, so a newer global script has a lower id.
constexpr int Book = 1, UserBook = -5, ShippedGS = -2100000001;
constexpr int MESwine = 4;

class RawGlobalScripts : public FormulaDbTest {
protected:
    void SetUp() override
    {
        // The fixture's own setup opens the database copy, so it has to run before the book is
        // inserted.
        FormulaDbTest::SetUp();
        Exec(QStringLiteral("insert into LIB_QM_BOOKS (BOOK_ID, NAME) values (?, 'Пользователя')"), {UserBook});
    }
    int PseudoRaws(int id) { return Count(QStringLiteral("select count(*) from RAW_DICT where RAW_ID = ?"), {id}); }
    // This makes a new store object at each call; the state it works on is in the database, not in
    // the object.
    TRawGlobalScripts Scripts() { return TRawGlobalScripts(MainDb()); }
};

TEST_F(RawGlobalScripts, ANewGlobalScriptIsAPseudoRawBelowEveryOtherWithTheFirstFreeName)
{
    TRawGlobalScripts gs = Scripts();
    // The next id is one below the lowest in use: -2100000002 after the shipped -2100000001.
    EXPECT_EQ(gs.FirstCandidateID(), ShippedGS - 1);

    QString name;
    const int first = gs.Add(UserBook, &name);
    EXPECT_EQ(first, ShippedGS - 1) << "ids are drawn over all books";
    EXPECT_EQ(name, QStringLiteral("GS"));
    EXPECT_EQ(PseudoRaws(first), 1);
    // The dictionary is read again from the table, so the nullptr below shows that the row is left
    // out on loading and not just missing from an old copy.
    Raws().ForceLoad();
    EXPECT_EQ(Raws().GetByID(first), nullptr) << "a pseudo raw is no raw material of the dictionary";
    // A GUID in text form has 36 characters, 32 hexadecimal digits and 4 hyphens. Surrounding
    // braces would make it longer.
    EXPECT_EQ(Scalar(QStringLiteral("select char_length(GUID) from RAW_DICT where RAW_ID = ?"), {first}).toInt(), 36);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_DICT where RAW_ID = ? and GUID = lower(GUID)"), {first}), 1);
    // Two names are put in by hand, one in small letters. With GS, GS2 and gs3 taken the next free
    // name is GS4; a comparison by exact case would offer GS3.
    Exec(QStringLiteral("insert into LIB_QM_GLOB_SCRIPT (BOOK_ID, RAW_ID, GS_NAME) values (?, ?, 'gs3')"), {UserBook, first - 5});
    Exec(QStringLiteral("insert into LIB_QM_GLOB_SCRIPT (BOOK_ID, RAW_ID, GS_NAME) values (?, ?, 'GS2')"), {UserBook, first - 6});
    EXPECT_EQ(gs.NewName(UserBook), QStringLiteral("GS4")) << "names are compared in any letter case";
    EXPECT_EQ(gs.NewName(Book), QStringLiteral("GS")) << "per book";

    // An id another workstation took meanwhile makes way for one further down.
    const int taken = gs.FirstCandidateID();
    // Only RAW_DICT gets the row, so the id is taken as a raw material but has no global script.
    Exec(QStringLiteral("insert into RAW_DICT (RAW_ID) values (?)"), {taken});
    const int next = gs.Add(UserBook, &name);
    EXPECT_LT(next, taken);
    EXPECT_EQ(name, QStringLiteral("GS4"));
    // A try that fails has to take back its row in the table of names too, or that row would
    // belong to the foreign raw material.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_GLOB_SCRIPT where RAW_ID = ?"), {taken}), 0) << "nothing left of the try";
}

TEST_F(RawGlobalScripts, TheFirstGlobalScriptOfADatabaseWithoutAnyIsTheRootMinusOne)
{
    Exec(QStringLiteral("delete from LIB_QM_GLOB_SCRIPT"));
    TRawGlobalScripts gs = Scripts();
    EXPECT_EQ(gs.FirstCandidateID(), TRawGlobalScripts::RootID - 1);
    // The name argument may be left out when the caller does not need the chosen name.
    EXPECT_EQ(gs.Add(Book), TRawGlobalScripts::RootID - 1);
    EXPECT_EQ(gs.Add(UserBook), TRawGlobalScripts::RootID - 2) << "whatever book it belongs to";
}

TEST_F(RawGlobalScripts, EachFamilyDrawsNewIdsBelowItsRootAndKeepsItsNamesPerBook)
{
    // A row describes one family of global scripts: the table of names, a maker of the store, the
    // root id, two books, the table of the pseudo items and the key column that both tables share.
    struct TFamily {
        const char* Names;
        std::function<std::unique_ptr<TGlobalScriptStore>()> Store;
        int Root, Book, OtherBook;
        const char* Items;
        const char* Key;
    };
    const TFamily families[] = {
        {"LIB_QM_GLOB_SCRIPT", [this] { return std::make_unique<TRawGlobalScripts>(MainDb()); }, TRawGlobalScripts::RootID, Book, UserBook,
         "RAW_DICT", "RAW_ID"},
        {"RACION_GLOB_SCRIPT", [this] { return std::make_unique<TRacionGlobalScripts>(MainDb()); }, TRacionGlobalScripts::RootID, 1, 3, "BEAST",
         "BST_ID"},
    };
    for (const TFamily& f : families) {
        SCOPED_TRACE(f.Names);
        const QString names = QString::fromLatin1(f.Names), items = QString::fromLatin1(f.Items), key = QString::fromLatin1(f.Key);
        // Table names cannot be bound as SQL parameters, so they are put into the text. They come
        // from the constants above, and values still go in as parameters.
        Exec(QStringLiteral("delete from %1").arg(names));
        const std::unique_ptr<TGlobalScriptStore> gs = f.Store();
        // The id -5 lies above the root. It must not count when a new id is drawn, but its name
        // still takes part in the check for duplicates and in AllNames.
        ASSERT_TRUE(gs->Insert(-5, f.Book, QStringLiteral("Выше корня")));
        EXPECT_EQ(gs->FirstCandidateID(), f.Root - 1) << "an id above the root is no global script to the readers";
        QString name;
        const int first = gs->Add(f.Book, &name);
        EXPECT_EQ(first, f.Root - 1);
        EXPECT_EQ(name, QStringLiteral("GS"));
        EXPECT_EQ(gs->Add(f.OtherBook, &name), f.Root - 2) << "ids are drawn over all books";
        EXPECT_EQ(name, QStringLiteral("GS")) << "names per book";
        // Renaming to the name of entry -5 in other letters is refused by an exception, after
        // which the script keeps its name GS.
        EXPECT_THROW(gs->Rename(f.Book, first, QStringLiteral("выше КОРНЯ")), Exception);
        gs->Rename(f.Book, first, QStringLiteral("Энергия"));
        EXPECT_TRUE(gs->NameExists(f.Book, QStringLiteral("ЭНЕРГИЯ")));
        EXPECT_FALSE(gs->NameExists(f.OtherBook, QStringLiteral("Энергия")));
        std::vector<std::pair<int, QString>> listed;
        for (const TGlobalScriptStore::TName& n : gs->AllNames())
            listed.emplace_back(n.ID, n.Name);
        // The order is by rising id, so the script made last, with the lowest id, comes first.
        EXPECT_EQ(listed, (std::vector<std::pair<int, QString>>{{f.Root - 2, QStringLiteral("GS")}, {f.Root - 1, QStringLiteral("Энергия")},
                                                                {-5, QStringLiteral("Выше корня")}}))
            << "every book's, ordered by id";
        gs->Delete(f.Book, first);
        EXPECT_EQ(Count(QStringLiteral("select count(*) from %1 where %2 = ?").arg(names, key), {first}), 0);
        // The pseudo item disappears together with its script, because this id was used by one
        // book.
        EXPECT_EQ(Count(QStringLiteral("select count(*) from %1 where %2 = ?").arg(items, key), {first}), 0) << "no book uses the id any more";
    }
}

TEST_F(RawGlobalScripts, RenamingRefusesANameTheBookHasInAnyLetterCase)
{
    TRawGlobalScripts gs = Scripts();
    // The initialisers run from left to right, so a is made first and gets the higher id.
    const int a = gs.Add(UserBook), b = gs.Add(UserBook);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    gs.Rename(UserBook, a, QStringLiteral("Энергия"));
    EXPECT_EQ(Scalar(QStringLiteral("select GS_NAME from LIB_QM_GLOB_SCRIPT where RAW_ID = ? and BOOK_ID = ?"), {a, UserBook}).toString(),
              QStringLiteral("Энергия"));
    try {
        gs.Rename(UserBook, b, QStringLiteral("ЭНЕРГИЯ"));
        // FAIL leaves the test at once; it reports the case where Rename raises nothing.
        FAIL() << "renamed to a name the book has";
    } catch (const Exception& e) {
        // The message quotes the name as it was typed, not as the book already has it.
        EXPECT_EQ(e.Message(), QStringLiteral("Невозможно изменить имя т.к. группа с названием \"ЭНЕРГИЯ\" уже существует."));
    }
    gs.Rename(Book, ShippedGS, QStringLiteral("Энергия")); // another book may have the name
}

TEST_F(RawGlobalScripts, ACopiedBookSharesThePseudoRawUntilTheLastBookDropsIt)
{
    TRawGlobalScripts gs = Scripts();
    {
        // The caller owns the transaction and commits it; CopyBookContents works inside it. The
        // counts below depend on the commit.
        const auto tr = CreateGCReadCommittedTransaction(MainDb());
        gs.CopyBookContents(Book, UserBook, tr.get());
        tr->Commit();
    }
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_FORMULS where BOOK_ID = ?"), {UserBook}),
              Count(QStringLiteral("select count(*) from LIB_QM_FORMULS where BOOK_ID = ?"), {Book}));
    EXPECT_EQ(Scalar(QStringLiteral("select GS_NAME from LIB_QM_GLOB_SCRIPT where BOOK_ID = ? and RAW_ID = ?"), {UserBook, ShippedGS}).toString(),
              QStringLiteral("Энергия для свиней"));

    // The copy's scripts run the global script of its own book.
    Raw(Maize).SetManualQltCalc(false);
    Raw(Maize).RawQltList().GetByID(MESwine)->SetIsCalcByFormula(true);
    // The value is set to 0 first, so a result above 0 must come from the global script that the
    // copied formula calls.
    Raw(Maize).RawQltList().GetByID(MESwine)->SetValue(0);
    EXPECT_TRUE(Raw(Maize).RawQltList().PerformCalculation(UserBook));
    EXPECT_GT(Raw(Maize).RawQltList().GetByID(MESwine)->Value(), 0);
    EXPECT_TRUE(AppRawScriptList(Context)->FindScript(UserBook, ShippedGS, false)) << "found by its pseudo raw id in the calling book";

    gs.Delete(UserBook, ShippedGS);
    // The count is 1 because book 1 still has the script; only the row of the other book is gone.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_GLOB_SCRIPT where RAW_ID = ?"), {ShippedGS}), 1);
    // The text of the global script is removed with it, but only in the book it was deleted from.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_FORMULS where RAW_ID = ? and BOOK_ID = ?"), {ShippedGS, UserBook}), 0);
    gs.Delete(Book, ShippedGS);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LIB_QM_FORMULS where RAW_ID = ?"), {ShippedGS}), 0);
    // The pseudo raw goes with the last book that uses its id.
    const int added = gs.Add(Book);
    const auto tr = CreateGCReadCommittedTransaction(MainDb());
    // The copy now goes into a book that already holds the first copy, and it brings the newly
    // added global script with it.
    gs.CopyBookContents(Book, UserBook, tr.get());
    tr->Commit();
    gs.Delete(Book, added);
    EXPECT_EQ(PseudoRaws(added), 1) << "the copied book still uses the id";
    gs.Delete(UserBook, added);
    EXPECT_EQ(PseudoRaws(added), 0);

    // A global script another book does not have is not run from there.
    AppRawScriptList(Context)->Clear();
    Raw(Maize).RawQltList().GetByID(MESwine)->SetValue(0);
    EXPECT_TRUE(Raw(Maize).RawQltList().PerformCalculation(UserBook));
    // The formula that calls the missing script still counts as run, so the result is true and the
    // value stays at the 0 set above.
    EXPECT_DOUBLE_EQ(Raw(Maize).RawQltList().GetByID(MESwine)->Value(), 0);
}

TEST_F(RawGlobalScripts, TheEditorsTreeListsGroupsRawMaterialsAndTheBooksGlobalScripts)
{
    TRawGlobalScripts gs = Scripts();
    const int added = gs.Add(Book);
    struct TRow {
        int Key, Parent, IsRaw, IsGS;
        QString Name;
    };
    std::vector<TRow> rows;
    // The parameters are the book, the caption of the node for the global scripts, and the id of
    // that node.
    const IGCFIBQuery q = ExecFIBSQL(MainDb(), TRawGlobalScripts::TreeSelectSQL(),
                                     {Book, QStringLiteral("Глобальные формулы"), TRawGlobalScripts::RootID});
    for (; !q->Eof(); q->Next())
        rows.push_back({q->FieldByName(QStringLiteral("RAW_GROUP_ID")).AsInteger(), q->FieldByName(QStringLiteral("PARENT")).AsInteger(),
                        q->FieldByName(QStringLiteral("IS_RAW")).AsInteger(), q->FieldByName(QStringLiteral("IS_GS_GROUP")).AsInteger(),
                        q->FieldByName(QStringLiteral("RAW_GROUP_NAME")).AsString()});
    // The key alone is not enough, because groups and raw materials are numbered separately and
    // may share a number. The pointer returned leads into rows and holds as long as rows does not
    // grow.
    const auto find = [&rows](int key, int isRaw) -> const TRow* {
        for (const TRow& r : rows)
            if (r.Key == key && r.IsRaw == isRaw)
                return &r;
        return nullptr;
    };
    const TRow* grains = find(GrainsGroup, 0);
    ASSERT_TRUE(grains);
    EXPECT_EQ(grains->IsGS, 0);
    const TRow* maize = find(Maize, 1);
    ASSERT_TRUE(maize) << "raw materials are leaves of their groups";
    EXPECT_EQ(maize->Parent, GrainsGroup);
    EXPECT_EQ(maize->Name, Raw(Maize).RawName());
    // The node of the global scripts is a group, so it is looked up with 0, while the scripts
    // below it are leaves and are looked up with 1.
    const TRow* root = find(TRawGlobalScripts::RootID, 0);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name, QStringLiteral("Глобальные формулы"));
    EXPECT_EQ(root->IsGS, 1);
    for (int id : {ShippedGS, added}) {
        const TRow* script = find(id, 1);
        ASSERT_TRUE(script) << id;
        EXPECT_EQ(script->Parent, TRawGlobalScripts::RootID);
        EXPECT_EQ(script->IsGS, 1);
    }
    // The added script has the lower id, so the order in which they were made is the order of
    // falling ids.
    EXPECT_EQ(rows.back().Key, added) << "the global scripts come last, in the order they were made";
    EXPECT_EQ(find(ShippedGS, 1)->Name, QStringLiteral("Энергия для свиней"));
    // The procedure is called directly for the other book, which has no global scripts here. The
    // filter leaves out the root node, which has IS_RAW 0.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from SP_SEL_SCRIPT_GROUPS(?, 'x', -2100000000) where IS_GS_GROUP = 1 and IS_RAW = 1"), {UserBook}), 0)
        << "another book's global scripts are not listed";
}

} // namespace
