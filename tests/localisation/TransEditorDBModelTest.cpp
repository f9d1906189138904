// The database text editor's model on a real database: the language tables
// of the distribution database and a table of the test's own whose
// constraints refuse texts the way the database can.
#include "localisation/LangDct.h"
#include "localisation/storage/TransEditorDBModel.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbTransaction.h"
#include "tests/localisation/FakeTranslationService.h"
#include "tests/support/TestDb.h"

#include <gtest/gtest.h>

using testing_support::ExecSql;
using testing_support::ScalarSql;

namespace {

// Each test works on its own copy of the distribution database, extended with TEST_ITEMS_LNG and
// read by a model whose base language is 1 and target language 2. The helpers below cover the
// usual round: Field and Trans reach a text in the model's memory, SaveCommitted writes it, and
// Stored or StoredItem reads the result back past the model.
class TransEditorDBModel : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once, and googletest then skips the test body, so no test
    // runs with a null Db or Model.
    void SetUp() override
    {
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(File()));
        Db = testing_support::OpenDb(File());
        // NAME unique per language and required, NOTE refuses "bad".
        ExecSql(Db.get(), QStringLiteral("create table TEST_ITEMS_LNG (ITEM_ID ID, LANG_ID ID, NAME varchar(20) not null, "
                                         "NOTE varchar(30) check (NOTE is null or NOTE <> 'bad'), "
                                         "constraint PK_TEST_ITEMS_LNG primary key (ITEM_ID, LANG_ID))"));
        // LANG_ID is part of the index, so the same name may stand in languages 1 and 2 but only
        // once within either.
        ExecSql(Db.get(), QStringLiteral("create unique index UX_TEST_ITEMS_LNG on TEST_ITEMS_LNG (LANG_ID, NAME)"));
        struct TRow {
            int Key, Lang;
            const char *Name, *Note;
        };
        // The gaps matter to the tests: key 3 has no row in language 2, so saving its translation
        // needs an insert, while keys 1 and 2 have rows to update. Language 3 has no rows here at
        // all.
        const TRow rows[] = {{1, 1, "Один", "заметка"}, {2, 1, "Два", "вторая"}, {3, 1, "Три", "  "},
                                 {1, 2, "One", nullptr}, {2, 2, "Two", nullptr}};
        // A null Note is bound as an invalid QVariant and stored as NULL, which the check on NOTE
        // accepts.
        for (const TRow& r : rows)
            ExecSql(Db.get(), QStringLiteral("insert into TEST_ITEMS_LNG values (?, ?, ?, ?)"),
                    {r.Key, r.Lang, QString::fromUtf8(r.Name), r.Note ? QVariant(QString::fromUtf8(r.Note)) : QVariant()});
        // The model comes last because Reload takes the tables and native texts from the database
        // as they are then; a table or row added afterwards would need another Reload.
        Model = std::make_unique<TPBQTableLngDict>(Db.get(), 1);
        Model->SetLangIDTo(2);
        Model->Reload();
    }
    QString File() const { return Dir.filePath(QStringLiteral("work.fdb")); }

    // Throws on an unknown name instead of returning null, so a misspelled column ends the test
    // with its name in the message and callers can use the reference unchecked.
    TDataField& Field(const char* table, const char* column)
    {
        TDataField* f = Model->Field(QString::fromLatin1(table), QString::fromLatin1(column));
        if (!f)
            throw Exception(QStringLiteral("no column %1.%2").arg(QLatin1String(table), QLatin1String(column)));
        return *f;
    }
    // A translation as the editor would make it: loaded first, created when missing.
    TTransText& Trans(TDataField& f, int key, int lang)
    {
        // Without the load, Ensure would not find the stored text and would make a new entry. With
        // it, Trans(name, 1, 2) starts from the stored "One".
        f.LoadTranslations(lang);
        // The key must have a native text in this column: GetNativeValueByID gives null otherwise,
        // as for key 3 in NOTE, and the result is dereferenced here.
        return f.GetNativeValueByID(key)->Texts().Ensure(lang, true);
    }
    // Saves in a transaction of its own; the journal is applied after the commit.
    void SaveCommitted(TDataField& f, int lang, int key)
    {
        // If Save or Commit throws, Apply is not reached and the texts in memory stay modified, so
        // they can be saved again.
        TTransSaveJournal journal;
        TFbTransaction tr(Db.get());
        tr.SetReadCommitted();
        tr.StartTransaction();
        // A key of 0 saves every row of the column; another key limits the save to that row.
        f.Save(tr, lang, key, journal);
        tr.Commit();
        journal.Apply();
    }
    // What another connection reads.
    QVariant Stored(const QString& sql, const QVariantList& params = {})
    {
        // A new connection sees committed data only, so a text still held in an open transaction
        // or in the model's memory cannot pass for a saved one.
        auto other = testing_support::OpenDb(File());
        return ScalarSql(other.get(), sql, params);
    }
    QVariant StoredItem(const char* column, int key, int lang)
    {
        // The column name is put into the statement itself because a parameter can stand only for
        // a value. A NULL in the row comes back as an invalid QVariant.
        return Stored(QStringLiteral("select %1 from TEST_ITEMS_LNG where ITEM_ID = ? and LANG_ID = ?").arg(QLatin1String(column)),
                      {key, lang});
    }

    // Members are destroyed in reverse order: the model first, as it was given a plain pointer to
    // Db, then the connection, and last the folder with the database file.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TPBQTableLngDict> Model;
};

} // namespace

TEST(TransTextPrefix, TheDuplicatePrefixIsFoundStrippedAndMade)
{
    // A prefix is two hashes, at least one digit and a closing hash. It may stand anywhere
    // ("a##3#b") and needs nothing after it ("##1#"), but "####" lacks the digit and "##3" the
    // closing hash.
    const std::pair<const char*, bool> has[] = {{"##12#x", true}, {"a##3#b", true}, {"##1#", true}, {"##x#y", false},
                                                {"####", false},  {"##3", false},   {"", false},     {"#1#x", false}};
    for (const auto& [text, expected] : has)
        EXPECT_EQ(TTransText::HasPrefixDuplicateTrans(QString::fromLatin1(text)), expected) << text;
    // An old prefix is replaced, not stacked: number 2 on "##1#abc" gives "##2#abc" and not
    // "##2###1#abc".
    EXPECT_EQ(TTransText::GetUniqueTransText(2, QStringLiteral("##1#abc")), QStringLiteral("##2#abc"));
    // An empty text becomes the bare prefix, which is enough to fill a required column.
    EXPECT_EQ(TTransText::GetUniqueTransText(3, {}), QStringLiteral("##3#"));
    EXPECT_EQ(TTransText::GetUniqueTransText(1, QStringLiteral("abc")), QStringLiteral("##1#abc"));
    EXPECT_EQ(TTransText::StripDuplicatePrefix(QStringLiteral("##12#x")), QStringLiteral("x"));
}

TEST_F(TransEditorDBModel, FindsTheLanguageTablesTheirKeysAndTextColumns)
{
    EXPECT_TRUE(Model->Loaded());
    QStringList tables;
    for (const auto& t : Model->Tables())
        tables << t->TableName();
    EXPECT_TRUE(tables.contains(QStringLiteral("QLT_DICT_LNG")));
    EXPECT_TRUE(tables.contains(QStringLiteral("RAW_DICT_LNG")));
    EXPECT_TRUE(tables.contains(QStringLiteral("TEST_ITEMS_LNG")));
    // The names were collected in the model's own order, so equality with the sorted copy shows
    // that the model keeps its tables sorted by name.
    QStringList sorted = tables;
    sorted.sort();
    EXPECT_EQ(tables, sorted);

    const TTableFieldList* qlt = Model->Table(QStringLiteral("QLT_DICT_LNG"));
    ASSERT_NE(qlt, nullptr);
    EXPECT_EQ(qlt->KeyFieldName(), QStringLiteral("QLT_ID"));
    QStringList columns;
    for (const auto& f : qlt->Fields())
        columns << f->FieldName();
    // Comparing whole lists checks the order of the columns too, and that neither the key QLT_ID
    // nor LANG_ID is offered as a text.
    EXPECT_EQ(columns, (QStringList{QStringLiteral("QLT_NAME"), QStringLiteral("QLT_NAME_RPT"), QStringLiteral("QLT_SHORT_NAME"),
                                    QStringLiteral("QLT_SHORT_NAME_RPT")}));
    EXPECT_TRUE(Field("QLT_DICT_LNG", "QLT_NAME").IsUnique());
    EXPECT_FALSE(Field("QLT_DICT_LNG", "QLT_SHORT_NAME").IsUnique());
    EXPECT_EQ(Field("QLT_DICT_LNG", "QLT_NAME").FieldMaxLength(), 150);
    EXPECT_EQ(Field("QLT_DICT_LNG", "QLT_SHORT_NAME").FieldMaxLength(), 64);
    // Whole-row saves for the nutrients and product kinds only.
    EXPECT_NE(dynamic_cast<TPBQDataField*>(&Field("QLT_DICT_LNG", "QLT_NAME")), nullptr);
    EXPECT_NE(dynamic_cast<TPBQDataField*>(&Field("PROD_KINDS_LNG", "PROD_KIND_NAME")), nullptr);
    // The cast gives null for a column of the plain kind, whose save writes that column alone and
    // not the whole row.
    EXPECT_EQ(dynamic_cast<TPBQDataField*>(&Field("RAW_DICT_LNG", "RAW_NAME")), nullptr);
}

TEST_F(TransEditorDBModel, NativeTextsAreTheBaseLanguagesNonBlankTextsAndTranslationsComeLazily)
{
    TDataField& note = Field("TEST_ITEMS_LNG", "NOTE");
    ASSERT_EQ(note.NativeValues().size(), 2u); // the blank note of row 3 is no text
    EXPECT_EQ(note.GetNativeValueByID(1)->Value(), QStringLiteral("заметка"));
    EXPECT_EQ(note.GetNativeValueByID(3), nullptr);
    EXPECT_EQ(note.GetNativeValueByText(QStringLiteral("вторая"))->KeyID(), 2);
    TDataField& name = Field("TEST_ITEMS_LNG", "NAME");
    // Row 2 does have "Two" in the database; null here shows that Reload reads the native texts
    // only and leaves translations to LoadTranslations.
    EXPECT_EQ(name.GetNativeValueByID(2)->Texts().Find(2), nullptr);
    name.LoadTranslations(2);
    const TTransText* two = name.GetNativeValueByID(2)->Texts().Find(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->Value(), QStringLiteral("Two"));
    // A text that came from the database is not a change, so a save has nothing to write for it.
    EXPECT_FALSE(two->Modified());
    EXPECT_EQ(name.GetNativeValueByID(3)->Texts().Find(2), nullptr); // no English row
    // Loaded tells "read, and there is none" from "not read yet"; Find gives null in both cases.
    EXPECT_TRUE(name.GetNativeValueByID(3)->Texts().Loaded());
    // Raw materials and products, each once (a product that is a raw
    // material too stays where the raw dictionary has it).
    const TDataField& raw = Field("RAW_DICT_LNG", "RAW_NAME");
    // The expected count comes from a separate query. Its two exists tests are joined by "or", so
    // a text found in both dictionaries counts once.
    EXPECT_EQ(static_cast<qlonglong>(raw.NativeValues().size()),
              Stored(QStringLiteral("select count(*) from RAW_DICT_LNG l where l.LANG_ID = 1 and trim(l.RAW_NAME) <> '' and "
                                    "(exists (select 1 from RAW_DICT_RAW r where r.RAW_ID = l.RAW_ID) or "
                                    "exists (select 1 from PROD_DICT p where p.RAW_ID = l.RAW_ID))"))
                  .toLongLong());
    // The list follows RAW_SEQUENCE_ID of the raw dictionary, not the key, so the first entry need
    // not have the smallest RAW_ID.
    EXPECT_EQ(raw.NativeValues().front()->KeyID(),
              Stored(QStringLiteral("select first 1 RAW_ID from RAW_DICT_RAW order by RAW_SEQUENCE_ID")).toInt());
}

TEST_F(TransEditorDBModel, ATextAnotherRowHasInAUniqueColumnGetsTheFirstFreePrefix)
{
    TDataField& name = Field("TEST_ITEMS_LNG", "NAME");
    name.LoadTranslations(2);
    // Key 2 already has "Two" in language 2, so key 1 is offered the lowest number not in use, 1.
    EXPECT_EQ(name.GetTransTextToDB(1, 2, QStringLiteral("Two")), QStringLiteral("##1#Two"));
    EXPECT_EQ(name.GetTransTextToDB(2, 2, QStringLiteral("Two")), QStringLiteral("Two")); // its own row
    // This text is only set, not saved, yet it takes number 1 for the next call: the search looks
    // at texts in memory, changed ones included.
    Trans(name, 3, 2).SetValue(QStringLiteral("##1#Two"));
    EXPECT_EQ(name.GetTransTextToDB(1, 2, QStringLiteral("Two")), QStringLiteral("##2#Two"));
    EXPECT_EQ(name.GetTransTextToDB(1, 3, QStringLiteral("Two")), QStringLiteral("Two")); // another language
    // NOTE has no unique index, so its texts come back unchanged.
    EXPECT_EQ(Field("TEST_ITEMS_LNG", "NOTE").GetTransTextToDB(1, 2, QStringLiteral("Two")), QStringLiteral("Two"));
    // A text longer than the column is cut when set.
    TTransText& t = Trans(name, 1, 2);
    // The text has 24 characters and NAME holds 20, so the last four are dropped.
    t.SetValue(QStringLiteral("123456789012345678901234"));
    EXPECT_EQ(t.Value(), QStringLiteral("12345678901234567890"));
    EXPECT_TRUE(t.Modified());
}

TEST_F(TransEditorDBModel, ASaveWritesModifiedTranslationsAndTheyStopBeingModifiedAfterTheCommit)
{
    TDataField& note = Field("TEST_ITEMS_LNG", "NOTE");
    TTransText& t = Trans(note, 2, 2);
    t.SetValue(QStringLiteral("second"));
    // Key 0 goes through the whole column, and the changed text of row 2 is found without being
    // named.
    SaveCommitted(note, 2, 0);
    EXPECT_FALSE(t.Modified());
    EXPECT_EQ(StoredItem("NOTE", 2, 2).toString(), QStringLiteral("second"));
    // A row of a new language is inserted with this column only: the
    // required name it lacks stops the save with the database's message.
    TTransText& de = Trans(note, 1, 3);
    de.SetValue(QStringLiteral("Notiz"));
    TTransSaveJournal journal;
    TFbTransaction tr(Db.get());
    tr.StartTransaction();
    try {
        // TEST_ITEMS_LNG has no row for item 1 in language 3, so this save has to insert one. NAME
        // stays empty in it, and "not null" refuses the row.
        note.Save(tr, 0, 1, journal);
        // Reached only when Save returns normally; without it the test would pass although nothing
        // was thrown.
        ADD_FAILURE() << "no error";
    } catch (const ETransSaveError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("\"NAME\""))) << e.what();
    }
    // The journal was never applied, so the refused text still counts as a change.
    EXPECT_TRUE(de.Modified());
}

TEST_F(TransEditorDBModel, ADuplicateOrAMissingTextTheDatabaseRefusesIsWrittenWithAPrefix)
{
    TDataField& name = Field("TEST_ITEMS_LNG", "NAME");
    // Row 2's English name is not read: only the database knows it.
    TTransText& three = name.GetNativeValueByID(3)->Texts().Ensure(2, true);
    three.SetValue(QStringLiteral("Two"));
    TTransText& one = Trans(name, 1, 2);
    one.SetValue(QString()); // required: refused as missing
    // One save meets both refusals. Row 3's "Two" breaks the unique index and is written again as
    // "##1#Two"; row 1's empty name breaks "not null" and becomes "##1#". Both can use number 1
    // because the finished texts differ.
    SaveCommitted(name, 2, 0);
    EXPECT_EQ(StoredItem("NAME", 3, 2).toString(), QStringLiteral("##1#Two"));
    // The memory takes over the text that was really written, prefix included. Otherwise the
    // editor would go on showing "Two" while the database holds "##1#Two".
    EXPECT_EQ(three.Value(), QStringLiteral("##1#Two"));
    EXPECT_FALSE(three.Modified());
    EXPECT_EQ(StoredItem("NAME", 1, 2).toString(), QStringLiteral("##1#"));
    EXPECT_EQ(one.Value(), QStringLiteral("##1#"));
}

TEST_F(TransEditorDBModel, AnotherRefusalStopsTheSaveWithTheDatabasesMessageAndTheRollbackChangesNothing)
{
    TDataField& note = Field("TEST_ITEMS_LNG", "NOTE");
    TTransText& first = Trans(note, 1, 2);
    first.SetValue(QStringLiteral("fine"));
    TTransText& second = Trans(note, 2, 2);
    second.SetValue(QStringLiteral("bad"));
    TTransSaveJournal journal;
    {
        TFbTransaction tr(Db.get());
        tr.SetReadCommitted();
        tr.StartTransaction();
        try {
            // "bad" breaks the check on NOTE. A prefix is the answer to a duplicate or missing
            // text only, so this refusal ends the whole save.
            note.Save(tr, 2, 0, journal);
            ADD_FAILURE() << "no error";
        } catch (const ETransSaveError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("CHECK"))) << e.what();
        }
        tr.Rollback();
    }
    // The row for item 1 in language 2 exists with a NULL note from the start, so an invalid value
    // means that "fine" did not reach the database.
    EXPECT_FALSE(StoredItem("NOTE", 1, 2).isValid());
    // Both texts stay modified, the acceptable one too, because its write was rolled back with the
    // other and has to be repeated.
    EXPECT_TRUE(first.Modified());
    EXPECT_TRUE(second.Modified());
    EXPECT_EQ(first.Value(), QStringLiteral("fine"));
    // A key the column does not hold fails without a statement.
    TFbTransaction tr(Db.get());
    tr.StartTransaction();
    // Key 3 has only a blank note in the base language and therefore no native value in this
    // column.
    EXPECT_THROW(note.Save(tr, 2, 3, journal), ETransSaveError);
}

TEST_F(TransEditorDBModel, AWholeRowSaveWritesEveryColumnOfTheRowInTheTargetLanguage)
{
    TDataField& shortName = Field("QLT_DICT_LNG", "QLT_SHORT_NAME");
    TTransText& fu = Trans(shortName, 1, 2);
    // Checks the starting text of the distribution database, so that the later comparison with
    // "F.U." proves a change.
    ASSERT_EQ(fu.Value(), QStringLiteral("FU"));
    fu.SetValue(QStringLiteral("F.U."));
    SaveCommitted(shortName, 0, 0); // all languages: the model's target language
    EXPECT_FALSE(fu.Modified());
    EXPECT_EQ(Stored(QStringLiteral("select QLT_SHORT_NAME from QLT_DICT_LNG where QLT_ID = 1 and LANG_ID = 2")).toString(),
              QStringLiteral("F.U."));
    // The other columns of the row were written with their translations.
    EXPECT_EQ(Stored(QStringLiteral("select QLT_NAME from QLT_DICT_LNG where QLT_ID = 1 and LANG_ID = 2")).toString(),
              QStringLiteral("Feed units"));
    // A name another nutrient has in English, unknown to the memory: prefixed.
    TDataField& name = Field("QLT_DICT_LNG", "QLT_NAME");
    TTransText& de = name.GetNativeValueByID(1)->Texts().Ensure(3, true);
    de.SetValue(QStringLiteral("Futtereinheiten"));
    TTransText& clash = name.GetNativeValueByID(3)->Texts().Ensure(2, true);
    clash.SetValue(QStringLiteral("Feed units"));
    // Language 2 and key 3 select the clashing text alone; the German one differs in both language
    // and key.
    SaveCommitted(name, 2, 3);
    EXPECT_EQ(Stored(QStringLiteral("select QLT_NAME from QLT_DICT_LNG where QLT_ID = 3 and LANG_ID = 2")).toString(),
              QStringLiteral("##1#Feed units"));
    // Key 1 has "Feed units" in English, so the unique name is refused once and then written with
    // number 1, and the memory follows.
    EXPECT_EQ(clash.Value(), QStringLiteral("##1#Feed units"));
    EXPECT_FALSE(clash.Modified());
    // The German text waits for a save in German.
    EXPECT_TRUE(de.Modified());
    // Key 0 takes in key 1, whose German text is the change still waiting.
    SaveCommitted(name, 3, 0);
    EXPECT_EQ(Stored(QStringLiteral("select QLT_NAME from QLT_DICT_LNG where QLT_ID = 1 and LANG_ID = 3")).toString(),
              QStringLiteral("Futtereinheiten"));
}

TEST_F(TransEditorDBModel, MachineTranslationFillsAColumnAsModifiedTranslations)
{
    loc_test::TFakeTranslationService service;
    TLangDct dct(QStringLiteral("Software\\qel\\PabulonTest\\Multilang"));
    TDBTranslator translator(&dct, service.Services());
    TDataField& name = Field("TEST_ITEMS_LNG", "NAME");
    // Key 0 translates the whole column. The fake service answers with the language code and the
    // source text, so "Один" in language 3 becomes "de:Один".
    ASSERT_TRUE(translator.Translate(kTransSysYandex, 3, *Model, QStringLiteral("TEST_ITEMS_LNG"), QStringLiteral("NAME"), 0));
    for (int key : {1, 2, 3}) {
        const TTransText* t = name.GetNativeValueByID(key)->Texts().Find(3);
        ASSERT_NE(t, nullptr);
        // Machine translations count as changes like typed ones, so they reach the database only
        // through a later save.
        EXPECT_TRUE(t->Modified());
        EXPECT_EQ(t->Value(), QStringLiteral("de:") + name.GetNativeValueByID(key)->Value());
    }
    // One row; a table or column the model lacks is nothing to do.
    ASSERT_TRUE(translator.Translate(kTransSysGoogle, 2, *Model, QStringLiteral("TEST_ITEMS_LNG"), QStringLiteral("NAME"), 1));
    EXPECT_EQ(name.GetNativeValueByID(1)->Texts().Find(2)->Value(), QStringLiteral("en:Один"));
    // Forgets the requests of the calls above, so the empty list below speaks for the unknown
    // table alone.
    service.ClearRequests();
    EXPECT_TRUE(translator.Translate(kTransSysGoogle, 2, *Model, QStringLiteral("NO_SUCH_LNG"), QStringLiteral("NAME"), 0));
    EXPECT_TRUE(service.Requests().empty());
    // A refused request changes nothing.
    service.SetMode(loc_test::TFakeTranslationService::Refuse);
    EXPECT_THROW(translator.Translate(kTransSysYandex, 3, *Model, QStringLiteral("TEST_ITEMS_LNG"), QStringLiteral("NOTE"), 0),
                 ETranslationError);
    // Null shows that no entry was made for language 3, not even an empty one.
    EXPECT_EQ(Field("TEST_ITEMS_LNG", "NOTE").GetNativeValueByID(1)->Texts().Find(3), nullptr);
}

TEST_F(TransEditorDBModel, ALanguageTableWithoutAKeyColumnStopsTheLoading)
{
    // The table has LANG_ID and a text, but no primary key, and A is a plain integer and not of
    // the ID domain.
    ExecSql(Db.get(), QStringLiteral("create table BROKEN_LNG (A integer, LANG_ID ID, NAME varchar(10))"));
    TPBQTableLngDict model(Db.get(), 1);
    EXPECT_THROW(model.Reload(), Exception);
    EXPECT_FALSE(model.Loaded());
    // The table is still listed after the failure, with an empty key name, so the result of Table
    // can be dereferenced here.
    EXPECT_TRUE(model.Table(QStringLiteral("BROKEN_LNG"))->KeyFieldName().isEmpty());
}

// Does without the fixture, whose copy of the distribution database already has language tables.
TEST(TransEditorDBModelEmpty, ADatabaseWithoutLanguageTablesGivesAnEmptyLoadedModel)
{
    ASSERT_TRUE(testing_support::LoadFbClient());
    QTemporaryDir dir;
    TFbDatabase db{testing_support::FbClient()};
    db.SetDatabaseName(dir.filePath(QStringLiteral("empty.fdb")));
    db.CreateDatabase();
    TPBQTableLngDict model(&db, 1);
    model.Reload();
    // Loaded means that the reading came to its end, not that something was found.
    EXPECT_TRUE(model.Loaded());
    EXPECT_TRUE(model.Tables().empty());
    // The model still exists at this point but is not used again once its database is gone.
    db.DropDatabase();
}
