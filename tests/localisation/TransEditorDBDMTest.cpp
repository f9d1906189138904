// The database text editor's data module on a real database: its three
// lists, typed translations, change and duplicate markers, saves in a
// transaction of their own, search, sorting and machine translation.
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransEditorDBDM.h"
#include "platform/firebird/FbDatabase.h"
#include "tests/localisation/FakeTranslationService.h"
#include "tests/localisation/TransEditorSamples.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

using testing_support::ExecSql;

namespace {

// Each test works on its own copy of the distribution database with one small table added, so
// saves cannot affect another test. The data module is built with language 2 as target and a fake
// translation service.
class TransEditorDBDM : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLCStringDefaults();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // a client library or a database.
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(File()));
        Db = testing_support::OpenDb(File());
        // A language table of the test's own that sorts first.
        ExecSql(Db.get(), QStringLiteral("create table AAA_ITEMS_LNG (ITEM_ID ID, LANG_ID ID, NAME varchar(20), "
                                         "NOTE varchar(30) check (NOTE is null or NOTE <> 'bad'), "
                                         "constraint PK_AAA_ITEMS_LNG primary key (ITEM_ID, LANG_ID))"));
        // Names must be unique within a language, which is why a typed duplicate in NAME needs a
        // marker. NOTE has no such index, and "зерно" stands there twice.
        ExecSql(Db.get(), QStringLiteral("create unique index UX_AAA_ITEMS_LNG on AAA_ITEMS_LNG (LANG_ID, NAME)"));
        // Three items have texts in language 1 and only item 1 has one in language 2. A null note
        // is stored as NULL, not as an empty string.
        const std::tuple<int, int, const char*, const char*> rows[] = {
            {1, 1, "Пшеница", "зерно"}, {2, 1, "Ячмень", "зерно"}, {3, 1, "Горох", "бобы"}, {1, 2, "Wheat", nullptr}};
        for (const auto& [key, lang, name, note] : rows)
            ExecSql(Db.get(), QStringLiteral("insert into AAA_ITEMS_LNG values (?, ?, ?, ?)"),
                    {key, lang, QString::fromUtf8(name), note ? QVariant(QString::fromUtf8(note)) : QVariant()});
        DM = std::make_unique<TdmTransEditorDB>(nullptr, Db.get(), &Dct, kTransSysYandex, 2, Service.Services());
        DM->OnChangeTransText = [this](QObject*) { ++Changes; };
        // Filling the lists must not count as a change: a test expects Changes to be 1 after a
        // single typed text.
        DM->BuildData();
    }
    QString File() const { return Dir.filePath(QStringLiteral("work.fdb")); }
    // Types a translation into the current row as the grid does.
    void Type(const QString& text)
    {
        // Goes through SetText and Post like an edit by the user, so the module's handling of a
        // changed row runs. Assigning the value elsewhere would pass it by.
        DM->mdsTrans.Edit();
        DM->mdsTrans.FieldByName(QStringLiteral("TRANSLATED")).SetText(text);
        DM->mdsTrans.Post();
    }
    // ASSERT leaves only this helper. After a failed search the test goes on, with the failure
    // recorded.
    void GoToText(const QString& native) { ASSERT_TRUE(DM->mdsTrans.Locate(QStringLiteral("NATIVE"), native)); }
    void GoToColumn(const QString& field)
    {
        ASSERT_TRUE(DM->mdsFields.Locate(QStringLiteral("FIELD_NAME"), field));
        // The texts follow a column change only when the timer fires. Calling its handler directly
        // spares the test an event loop and a wait.
        DM->tmNaviTransTimer();
    }
    QVariant Stored(int key, int lang, const char* column = "NAME")
    {
        // A second connection sees only what has been committed, so an open transaction of the
        // module cannot pass for a saved text. The result is an invalid value when there is no
        // such row.
        auto other = testing_support::OpenDb(File());
        return testing_support::ScalarSql(other.get(),
                                          QStringLiteral("select %1 from AAA_ITEMS_LNG where ITEM_ID = ? and LANG_ID = ?")
                                              .arg(QLatin1String(column)),
                                          {key, lang});
    }

    // Members are destroyed in reverse order: the data module goes before the service, dictionary
    // and database it was given, and the folder is removed last, once the database in it is
    // closed.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    TLangDct Dct{QStringLiteral("Software\\qel\\PabulonTest\\Multilang")};
    loc_test::TFakeTranslationService Service;
    std::unique_ptr<TdmTransEditorDB> DM;
    int Changes = 0;
};

} // namespace

TEST_F(TransEditorDBDM, ListsTablesColumnsAndTextsWithTheirTranslations)
{
    EXPECT_TRUE(DM->IsLoaded());
    const QStringList tables = loc_test::ColumnTexts(DM->mdsTables, "RELATION_NAME");
    // The test's own table sorts first and is therefore the current one, which the columns and
    // texts below depend on.
    EXPECT_EQ(tables.first(), QStringLiteral("AAA_ITEMS_LNG"));
    EXPECT_TRUE(tables.contains(QStringLiteral("QLT_DICT_LNG")));
    // The key columns ITEM_ID and LANG_ID are not offered as texts to translate.
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsFields, "FIELD_NAME"), (QStringList{QStringLiteral("NAME"), QStringLiteral("NOTE")}));
    EXPECT_EQ(DM->CurrFieldName(), QStringLiteral("NAME"));
    // Sorted by the native text.
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsTrans, "NATIVE"), (QStringList{QStringLiteral("Горох"), QStringLiteral("Пшеница"), QStringLiteral("Ячмень")}));
    // In step with the native texts above: only Пшеница, item 1, has an English row, and the
    // others show an empty translation.
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsTrans, "TRANSLATED"), (QStringList{QString(), QStringLiteral("Wheat"), QString()}));
    // The first row after sorting is Горох, which has key 3.
    EXPECT_EQ(DM->CurrKeyID(), 3);
    // The cell editors take as many characters as the column holds.
    EXPECT_EQ(DM->mdsTrans.FieldByName(QStringLiteral("TRANSLATED")).Size(), 20);
    // Moving to another table lists its columns at once and its texts once the timer fires.
    ASSERT_TRUE(DM->mdsTables.Locate(QStringLiteral("RELATION_NAME"), QStringLiteral("QLT_DICT_LNG")));
    EXPECT_EQ(DM->CurrFieldName(), QStringLiteral("QLT_NAME"));
    EXPECT_TRUE(DM->tmNaviTrans.isActive());
    // Still the three texts of the previous table, as the timer has not fired yet.
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsTrans, "NATIVE").size(), 3);
    DM->tmNaviTransTimer();
    EXPECT_FALSE(DM->tmNaviTrans.isActive());
    EXPECT_GT(loc_test::ColumnTexts(DM->mdsTrans, "NATIVE").size(), 50);
}

TEST_F(TransEditorDBDM, ATypedTranslationIsMadeUniqueAndMarkedChanged)
{
    GoToText(QStringLiteral("Ячмень"));
    Type(QStringLiteral("Wheat")); // Пшеница's translation
    // "Wheat" already belongs to item 1 in this language. The prefix makes the new text differ
    // from it, so the two no longer collide under the unique index.
    EXPECT_EQ(DM->mdsTrans.FieldByName(QStringLiteral("TRANSLATED")).AsString(), QStringLiteral("##1#Wheat"));
    EXPECT_EQ(Changes, 1);
    // Only the typed row, key 2, is marked, not its neighbour with key 1 that holds the same word.
    // The calls below widen the scope to column and table; 0 or an empty name leaves a part of it
    // unnamed.
    EXPECT_TRUE(DM->IsDataFieldChanged(2, 0, {}, {}));
    EXPECT_FALSE(DM->IsDataFieldChanged(1, 0, {}, {}));
    EXPECT_TRUE(DM->IsFieldChanged(0, {}, {}));
    EXPECT_FALSE(DM->IsFieldChanged(0, {}, QStringLiteral("NOTE")));
    EXPECT_TRUE(DM->IsTableChanged(0, QStringLiteral("AAA_ITEMS_LNG")));
    EXPECT_FALSE(DM->IsTableChanged(0, QStringLiteral("QLT_DICT_LNG")));
    // Language 3 was not edited, and an unknown table counts as unchanged instead of raising an
    // error.
    EXPECT_FALSE(DM->IsTableChanged(3, QStringLiteral("AAA_ITEMS_LNG")));
    EXPECT_FALSE(DM->IsTableChanged(0, QStringLiteral("NO_SUCH_LNG")));
    // The prefix marks the text as faulty in every scope that holds it.
    EXPECT_FALSE(DM->CheckTransDuplicate(2, QStringLiteral("AAA_ITEMS_LNG"), QStringLiteral("NAME"), 2, false));
    // True means that no marked text was found. Key 1 keeps its plain "Wheat" and passes, and so
    // do a language and a table that hold no marked text.
    EXPECT_TRUE(DM->CheckTransDuplicate(2, QStringLiteral("AAA_ITEMS_LNG"), QStringLiteral("NAME"), 1, false));
    EXPECT_FALSE(DM->CheckTransDuplicate(0, QStringLiteral("AAA_ITEMS_LNG"), {}, 0, false));
    EXPECT_FALSE(DM->CheckTransDuplicate(0, {}, {}, 0, false));
    EXPECT_TRUE(DM->CheckTransDuplicate(3, QStringLiteral("AAA_ITEMS_LNG"), {}, 0, false));
    EXPECT_TRUE(DM->CheckTransDuplicate(2, QStringLiteral("NO_SUCH_LNG"), {}, 0, false));
}

TEST_F(TransEditorDBDM, ASaveCommitsAndOnlyThenTheTranslationsAreSaved)
{
    GoToText(QStringLiteral("Горох"));
    Type(QStringLiteral("Peas"));
    const TTransSaveOutcome outcome = DM->SaveTranslation(2, DM->CurrTableName(), DM->CurrFieldName(), DM->CurrKeyID());
    EXPECT_TRUE(outcome.Saved) << outcome.Error.toStdString();
    // Item 3 had no English row before, so the save had to insert one and not just update.
    EXPECT_EQ(Stored(3, 2).toString(), QStringLiteral("Peas"));
    // The change marker is cleared once the save has gone through.
    EXPECT_FALSE(DM->IsDataFieldChanged(3, 0, {}, {}));
    // The list was refilled and keeps its row.
    EXPECT_EQ(DM->CurrNativeText(), QStringLiteral("Горох"));
    EXPECT_EQ(DM->mdsTrans.FieldByName(QStringLiteral("TRANSLATED")).AsString(), QStringLiteral("Peas"));
}

TEST_F(TransEditorDBDM, AFailedSaveRollsBackEverythingAndKeepsTheEdits)
{
    GoToText(QStringLiteral("Горох"));
    // A valid name is edited first, so that the refused note below has something to take down with
    // it.
    Type(QStringLiteral("Peas"));
    GoToColumn(QStringLiteral("NOTE"));
    GoToText(QStringLiteral("зерно"));
    // Breaks the CHECK constraint on NOTE, which the database tests only when the row is written,
    // not while typing.
    Type(QStringLiteral("bad"));
    // Column and key are left open, so both edits go into one save and one transaction.
    const TTransSaveOutcome outcome = DM->SaveTranslation(0, QStringLiteral("AAA_ITEMS_LNG"), {}, 0);
    EXPECT_FALSE(outcome.Saved);
    EXPECT_TRUE(outcome.Error.contains(QStringLiteral("CHECK"))) << outcome.Error.toStdString();
    EXPECT_FALSE(Stored(3, 2).isValid()); // the name written before the refusal is gone too
    // Both markers stay, the valid name's too, so the user can correct the note and save again.
    EXPECT_TRUE(DM->IsFieldChanged(2, QStringLiteral("AAA_ITEMS_LNG"), QStringLiteral("NAME")));
    EXPECT_TRUE(DM->IsFieldChanged(2, QStringLiteral("AAA_ITEMS_LNG"), QStringLiteral("NOTE")));
    // A table the model lacks: refused without touching the database.
    const TTransSaveOutcome missing = DM->SaveTranslation(2, QStringLiteral("NO_SUCH_LNG"), {}, 0);
    EXPECT_FALSE(missing.Saved);
    // An empty error text tells this refusal from one raised by the database.
    EXPECT_TRUE(missing.Error.isEmpty());
}

TEST_F(TransEditorDBDM, TheSearchFiltersByTheChosenColumn)
{
    DM->FilterFieldName = QStringLiteral("NATIVE");
    // Capitals find "Пшеница": the search ignores letter case and accepts a part of the text.
    DM->SetFilterByNativeText(QStringLiteral("ПШЕН"));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsTrans, "NATIVE"), QStringList{QStringLiteral("Пшеница")});
    DM->FilterFieldName = QStringLiteral("TRANSLATED");
    // Only "Wheat" contains an "e"; the other two rows have no translation and drop out.
    DM->SetFilterByTransText(QStringLiteral("e"));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsTrans, "NATIVE"), QStringList{QStringLiteral("Пшеница")});
    // An empty search text switches the filter off, and all three rows return.
    DM->SetFilterByTransText({});
    EXPECT_FALSE(DM->mdsTrans.Filtering().Filtered());
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsTrans, "NATIVE").size(), 3);
}

TEST_F(TransEditorDBDM, SortingKeepsTheCurrentRowAndOnlyMarkerOneIsDescending)
{
    GoToText(QStringLiteral("Пшеница"));
    TField& native = DM->mdsTrans.FieldByName(QStringLiteral("NATIVE"));
    DM->DoDataSort(&native, 1, QStringLiteral("ID"));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsTrans, "NATIVE"), (QStringList{QStringLiteral("Ячмень"), QStringLiteral("Пшеница"), QStringLiteral("Горох")}));
    // Key 1 is Пшеница, the middle row in either direction, so a jump to the first or last row
    // would show here.
    EXPECT_EQ(DM->CurrKeyID(), 1);
    for (int marker : {0, 2}) {
        DM->DoDataSort(&native, marker, QStringLiteral("ID"));
        EXPECT_EQ(loc_test::ColumnTexts(DM->mdsTrans, "NATIVE").first(), QStringLiteral("Горох")) << marker;
        EXPECT_EQ(DM->CurrKeyID(), 1);
    }
}

TEST_F(TransEditorDBDM, LanguageChangesRefillTheTexts)
{
    DM->SetLangIDTo(0); // no stored choice: the default stays
    EXPECT_EQ(DM->LangIDTo(), 2);
    // Language 3 has no rows in this table: the native texts stay listed, each with an empty
    // translation.
    DM->SetLangIDTo(3);
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsTrans, "TRANSLATED"), (QStringList{QString(), QString(), QString()}));
    DM->SetLangIDFrom(2); // English as the base: only Wheat has a text
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsTrans, "NATIVE"), QStringList{QStringLiteral("Wheat")});
}

TEST_F(TransEditorDBDM, MachineTranslationFillsTheScopeAndAFailureKeepsTheRest)
{
    // With a key given, only that row is translated. The fake service answers with the source text
    // behind "en:".
    ASSERT_TRUE(DM->Translate(QStringLiteral("AAA_ITEMS_LNG"), QStringLiteral("NAME"), 3));
    EXPECT_EQ(DM->mdsTrans.FieldByName(QStringLiteral("TRANSLATED")).AsString(), QStringLiteral("en:Горох"));
    EXPECT_TRUE(DM->IsDataFieldChanged(3, 0, {}, {}));
    // Key 0 and an empty column name take in the whole table. The existing "Wheat" is replaced by
    // the machine's text as well.
    ASSERT_TRUE(DM->Translate(QStringLiteral("AAA_ITEMS_LNG"), {}, 0));
    EXPECT_EQ(loc_test::ColumnTexts(DM->mdsTrans, "TRANSLATED"),
              (QStringList{QStringLiteral("en:Горох"), QStringLiteral("en:Пшеница"), QStringLiteral("en:Ячмень")}));
    EXPECT_TRUE(DM->IsFieldChanged(0, {}, QStringLiteral("NOTE")));
    EXPECT_FALSE(DM->Translate(QStringLiteral("NO_SUCH_LNG"), {}, 0));
    Service.SetMode(loc_test::TFakeTranslationService::BadKey);
    // Language 3 has no edits yet, so a marker found after the failure could only come from the
    // failed run.
    DM->SetLangIDTo(3);
    EXPECT_THROW(DM->Translate(QStringLiteral("AAA_ITEMS_LNG"), QStringLiteral("NAME"), 0), ETranslationError);
    EXPECT_FALSE(DM->IsFieldChanged(3, QStringLiteral("AAA_ITEMS_LNG"), QStringLiteral("NAME")));
}
