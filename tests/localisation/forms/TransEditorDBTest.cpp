// The database text editor window, offscreen, on a real database.
#include "localisation/forms/TransEditorDB.h"

#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransEditorDBDM.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/grid/DBGridEh.h"
#include "platform/system/SettingsStore.h"
#include "tests/localisation/FakeTranslationService.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using testing_support::ExecSql;
using testing_support::TMessageBoxRecorder;

namespace {

// Gives each test its own copy of the distribution database with one small extra table, a fake
// translation service and a counter of dictionary reloads. Tests move the data module's datasets
// or trigger the window's actions, then read colours, message boxes or the stored rows.
class TransEditorDBWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The expectations compare Russian literals, so the message strings are put back to their
        // defaults first.
        SetLCStringDefaults();
        // Choices kept from an earlier window would change the languages and service a test opens
        // with, so they are wiped here and again in TearDown.
        TSettingsStore(TRegRoot::CurrentUser).DeleteKey(TTransEditorPropStorage::RootKey());
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs without a
        // client library or a database.
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("work.fdb"))));
        Db = testing_support::OpenDb(Dir.filePath(QStringLiteral("work.fdb")));
        // The opening test expects this table to be the current one at once. The check on NOTE
        // gives the database a text to refuse: 'bad' fails, while null and other texts pass.
        ExecSql(Db.get(), QStringLiteral("create table AAA_ITEMS_LNG (ITEM_ID ID, LANG_ID ID, NAME varchar(20), "
                                         "NOTE varchar(30) check (NOTE is null or NOTE <> 'bad'), "
                                         "constraint PK_AAA_ITEMS_LNG primary key (ITEM_ID, LANG_ID))"));
        // Language 1 holds the native texts and language 2 the translations: one good, one marked
        // faulty by its leading "?", and one with a duplicate prefix. Notes are filled for
        // language 1 only, so their translations start out null.
        const std::tuple<int, int, const char*> rows[] = {{1, 1, "Пшеница"}, {2, 1, "Ячмень"}, {3, 1, "Горох"},
                                                          {1, 2, "Wheat"},   {2, 2, "?Barley"}, {3, 2, "##1#Wheat"}};
        for (const auto& [key, lang, name] : rows)
            ExecSql(Db.get(), QStringLiteral("insert into AAA_ITEMS_LNG (ITEM_ID, LANG_ID, NAME, NOTE) values (?, ?, ?, ?)"),
                    {key, lang, QString::fromUtf8(name), lang == 1 ? QVariant(QStringLiteral("заметка %1").arg(key)) : QVariant()});
    }
    void TearDown() override
    {
        TSettingsStore(TRegRoot::CurrentUser).DeleteKey(TTransEditorPropStorage::RootKey());
    }
    // The caller owns the window. Destroying it matters to the tests, since the reload callback is
    // expected by the time it is gone.
    std::unique_ptr<TfmTransEditorDB> OpenWindow()
    {
        auto w = std::make_unique<TfmTransEditorDB>(nullptr, Db.get(), &Dct, Service.Services(), [this] { ++Reloads; });
        w->Open();
        return w;
    }
    // Calls the grid's colour handler directly, without painting. The answer concerns the
    // dataset's current row, so move there with GoTo first; an invalid colour means that the
    // handler set none.
    static QColor RowColour(TDBGridEh* grid, TGridDrawState state = 0)
    {
        TColCellParamsEh params;
        params.State = state;
        grid->Events().OnGetCellParams(grid, grid->Columns()[0], params);
        return params.Background;
    }
    void GoTo(TfmTransEditorDB& w, const QString& native)
    {
        // An ASSERT in a helper leaves only the helper: if the text isn't found the test is marked
        // failed but carries on from the row it was on.
        ASSERT_TRUE(w.DataModule()->mdsTrans.Locate(QStringLiteral("NATIVE"), native));
    }

    QTemporaryDir Dir;
    // Members are destroyed in reverse order, so the database is closed before Dir removes the
    // folder holding its file.
    std::unique_ptr<TFbDatabase> Db;
    TLangDct Dct{QStringLiteral("Software\\qel\\PabulonTest\\Multilang")};
    loc_test::TFakeTranslationService Service;
    int Reloads = 0;
};

} // namespace

TEST_F(TransEditorDBWindow, OpensOnTheFirstTableWithRussianToEnglishThroughTheBatchService)
{
    auto w = OpenWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Редактор перевода данных БД на разные языки"));
    EXPECT_EQ(SelectedComboID(w->cbxLangFrom), 1);
    EXPECT_EQ(SelectedComboID(w->cbxLangs), 2);
    EXPECT_EQ(w->cbxTransSystems->currentText(), QStringLiteral("Yandex"));
    EXPECT_FALSE(w->acCheckSaveTransAllLangs->isChecked());
    EXPECT_EQ(w->DataModule()->CurrTableName(), QStringLiteral("AAA_ITEMS_LNG"));
    // Six stored rows make three lines, because each ITEM_ID pairs its native text with its
    // translation.
    EXPECT_EQ(w->dgrTrans->DataSet()->RecordCount(), 3);
    EXPECT_EQ(w->dgrTrans->Columns()[0]->Title().Caption(), QStringLiteral("Базовый язык (Russian (Русский))"));
    EXPECT_EQ(w->dgrTrans->Columns()[1]->Title().Caption(), QStringLiteral("Перевод (English)"));
    EXPECT_EQ(w->acSaveTransAllTables->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
}

TEST_F(TransEditorDBWindow, TextsAreColouredAsMissingFaultyOrChanged)
{
    auto w = OpenWindow();
    GoTo(*w, QStringLiteral("Пшеница"));
    EXPECT_FALSE(RowColour(w->dgrTrans).isValid());
    GoTo(*w, QStringLiteral("Ячмень")); // "?Barley": faulty even when highlighted
    EXPECT_EQ(RowColour(w->dgrTrans, gdSelected | gdFocused), TfmTransEditorDB::ErrorColor());
    GoTo(*w, QStringLiteral("Горох")); // a duplicate prefix
    EXPECT_EQ(RowColour(w->dgrTrans), TfmTransEditorDB::ErrorColor());
    // The table and the column holding it too.
    EXPECT_EQ(RowColour(w->dgrTables), TfmTransEditorDB::ErrorColor());
    EXPECT_EQ(RowColour(w->dgrFields), TfmTransEditorDB::ErrorColor());
    // A changed text; an emptied one is missing.
    TDataSet& trans = w->DataModule()->mdsTrans;
    GoTo(*w, QStringLiteral("Пшеница"));
    // The colour is read after Post, when the new text has replaced "Wheat" in the row.
    trans.Edit();
    trans.FieldByName(QStringLiteral("TRANSLATED")).SetText(QStringLiteral("Wheat grain"));
    trans.Post();
    EXPECT_EQ(RowColour(w->dgrTrans), TfmTransEditorDB::ChangedColor());
    trans.Edit();
    trans.FieldByName(QStringLiteral("TRANSLATED")).SetText(QString());
    trans.Post();
    // The emptied text also differs from the stored "Wheat", but missing takes precedence over
    // changed.
    EXPECT_EQ(RowColour(w->dgrTrans), TfmTransEditorDB::MissingColor());
    // The missing colour gives way to the selection highlight, whereas the error colour above
    // stays even on a selected row.
    EXPECT_FALSE(RowColour(w->dgrTrans, gdSelected).isValid());
}

TEST_F(TransEditorDBWindow, SavingAsksAboutDuplicatesAndShowsTheDatabasesRefusal)
{
    auto w = OpenWindow();
    TMessageBoxRecorder boxes(TMsgAnswer::No);
    GoTo(*w, QStringLiteral("Горох"));
    TDataSet& trans = w->DataModule()->mdsTrans;
    trans.Edit();
    // The new text still carries a duplicate prefix, which is what makes the save ask.
    trans.FieldByName(QStringLiteral("TRANSLATED")).SetText(QStringLiteral("##2#Peas"));
    trans.Post();
    w->acSaveTransCurrNativeName->trigger();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(QStringLiteral("Перевод содержит дубликаты")));
    // Read by SQL from the table itself, since the dataset shows the edited text whether or not it
    // was saved.
    EXPECT_EQ(testing_support::ScalarSql(Db.get(), QStringLiteral("select NAME from AAA_ITEMS_LNG where ITEM_ID = 3 and LANG_ID = 2")).toString(),
              QStringLiteral("##1#Wheat"));
    // Answering No keeps the edit pending, so the same command stores it now without typing it
    // again.
    boxes.SetAnswer(TMsgAnswer::Yes);
    w->acSaveTransCurrNativeName->trigger();
    EXPECT_EQ(testing_support::ScalarSql(Db.get(), QStringLiteral("select NAME from AAA_ITEMS_LNG where ITEM_ID = 3 and LANG_ID = 2")).toString(),
              QStringLiteral("##2#Peas"));
    // A text the database refuses: the editor's message and the database's.
    boxes.Clear();
    ASSERT_TRUE(w->DataModule()->mdsFields.Locate(QStringLiteral("FIELD_NAME"), QStringLiteral("NOTE")));
    // Runs the navigation timer's handler by hand, so that the texts of NOTE are in mdsTrans
    // before GoTo looks for one of them.
    w->DataModule()->tmNaviTransTimer();
    GoTo(*w, QStringLiteral("заметка 1"));
    trans.Edit();
    trans.FieldByName(QStringLiteral("TRANSLATED")).SetText(QStringLiteral("bad"));
    trans.Post();
    w->acSaveTransCurrField->trigger();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(QStringLiteral("Изменения в переводе не сохранены, возникла ошибка.")));
    // The word comes from the database's own error about the violated constraint, which shows that
    // its message is passed on to the user.
    EXPECT_TRUE(boxes.Boxes()[0].Text.contains(QStringLiteral("CHECK")));
    EXPECT_EQ(boxes.Boxes()[0].Icon, TMsgIcon::Error);
    // A refused save must leave the field marked as changed, or the user's edit would look stored.
    EXPECT_TRUE(w->DataModule()->IsFieldChanged(0, {}, QStringLiteral("NOTE")));
    // Closing after save commands reloads the program's dictionaries.
    w.reset();
    // Three save commands ran, one declined, one stored and one refused, yet the reload comes
    // once, on closing.
    EXPECT_EQ(Reloads, 1);
}

TEST_F(TransEditorDBWindow, TranslatingEveryTableIsAskedFirst)
{
    auto w = OpenWindow();
    TMessageBoxRecorder boxes(TMsgAnswer::No);
    w->acTransAllTables->trigger();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(QStringLiteral("Перевод всех таблиц очень долгая по времени операция")));
    // The question has to come before any request goes out, so No costs no call to the service.
    EXPECT_TRUE(Service.Requests().empty());
    boxes.Clear();
    w->acTransField->trigger();
    EXPECT_TRUE(boxes.Boxes().empty());
    GoTo(*w, QStringLiteral("Ячмень"));
    // The row held "?Barley" before. The fake service answers with the target language in front of
    // the source text, so this value shows that the translation came from it.
    EXPECT_EQ(w->DataModule()->mdsTrans.FieldByName(QStringLiteral("TRANSLATED")).AsString(), QStringLiteral("en:Ячмень"));
    w.reset();
    EXPECT_EQ(Reloads, 0); // nothing was saved
}

TEST_F(TransEditorDBWindow, TitleClicksSortAndTheSearchFollowsTheSelectedColumn)
{
    auto w = OpenWindow();
    TColumnEh* native = w->dgrTrans->Columns()[0];
    w->dgrTrans->Events().OnTitleBtnClick(w->dgrTrans, 0, native); // up: ascending
    EXPECT_EQ(native->Title().SortMarker(), smUpEh);
    w->dgrTrans->Events().OnTitleBtnClick(w->dgrTrans, 0, native); // down: descending
    EXPECT_EQ(native->Title().SortMarker(), smDownEh);
    TDataSet& trans = w->DataModule()->mdsTrans;
    trans.First();
    // Я is the last letter of the alphabet, so Ячмень leads a descending sort; in key order
    // Пшеница would be first.
    EXPECT_EQ(trans.FieldByName(QStringLiteral("NATIVE")).AsString(), QStringLiteral("Ячмень"));
    // Column 1 holds the translations, and selecting it is what points the search at TRANSLATED.
    w->dgrTrans->SetSelectedIndex(1);
    w->edtFindText->setText(QStringLiteral("wheat"));
    EXPECT_EQ(w->DataModule()->FilterFieldName, QStringLiteral("TRANSLATED"));
    // "wheat" finds "Wheat" and "##1#Wheat" but not "?Barley": letter case is ignored and the
    // match may lie inside the text.
    EXPECT_EQ(trans.RecordCount(), 2);
    w->edtFindText->clear();
    EXPECT_EQ(trans.RecordCount(), 3);
}

TEST_F(TransEditorDBWindow, TheChoicesAreKeptForTheNextOpening)
{
    {
        // The block destroys this window before the next one opens, so the choices can reach it
        // only through the stored settings.
        auto w = OpenWindow();
        w->cbxLangs->setCurrentIndex(w->cbxLangs->findData(3));
        w->cbxTransSystems->setCurrentIndex(w->cbxTransSystems->findData(kTransSysGoogle));
        w->acCheckSaveTransAllLangs->setChecked(true);
        EXPECT_EQ(w->DataModule()->LangIDTo(), 3);
    }
    auto w = OpenWindow();
    EXPECT_EQ(SelectedComboID(w->cbxLangs), 3);
    EXPECT_EQ(w->DataModule()->CurrTransSysID(), kTransSysGoogle);
    EXPECT_TRUE(w->acCheckSaveTransAllLangs->isChecked());
    EXPECT_EQ(w->dgrTrans->Columns()[1]->Title().Caption(), QStringLiteral("Перевод (German (Deutsch))"));
}

TEST_F(TransEditorDBWindow, ShowTransEditorOpensTheWindowModally)
{
    bool shown = false;
    // The call below blocks until the dialog closes, so visibility is noted inside the driver, and
    // accept lets the call return.
    TModalDriverScope driver([&](QDialog& d) {
        shown = d.objectName() == QStringLiteral("fmTransEditorDB") && d.isVisible();
        d.accept();
    });
    TfmTransEditorDB::ShowTransEditor(Db.get(), &Dct);
    EXPECT_TRUE(shown);
}
