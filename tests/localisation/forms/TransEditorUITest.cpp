// The language file editor window, offscreen.
#include "localisation/forms/TransEditorUI.h"

#include "core/AttributesList.h"
#include "core/Logger.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "localisation/LangDct.h"
#include "localisation/TransEditorUIDM.h"
#include "platform/grid/DBGridEh.h"
#include "platform/system/SettingsStore.h"
#include "tests/localisation/FakeTranslationService.h"
#include "tests/localisation/TransEditorSamples.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::TMessageBoxRecorder;

namespace {

// Opens the language file editor on a sample folder and a fake translation service, both built
// anew for each test. Choices made in the window go to the settings store, which outlives the
// fixture and is therefore cleared on both sides of a test.
class TransEditorUIWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLCStringDefaults();
        TSettingsStore(TRegRoot::CurrentUser).DeleteKey(TTransEditorPropStorage::RootKey());
    }
    void TearDown() override { TSettingsStore(TRegRoot::CurrentUser).DeleteKey(TTransEditorPropStorage::RootKey()); }
    std::unique_ptr<TfmTransEditorUI> OpenWindow()
    {
        // The window gets the addresses of Dct and Vars, which belong to the fixture, so it must
        // be destroyed before the fixture is.
        auto w = std::make_unique<TfmTransEditorUI>(nullptr, &Dct, Folder.Path(), &Vars, Service.Services());
        w->Open();
        return w;
    }
    // The background the state colouring gives the current row of a grid.
    static QColor CurrentRowColour(TDBGridEh* grid)
    {
        // Background starts out unset and the handler is called without painting, so the colour
        // returned is the handler's own choice for the current row.
        TColCellParamsEh params;
        grid->Events().OnGetCellParams(grid, grid->Columns()[0], params);
        return params.Background;
    }

    loc_test::TEditorSampleFolder Folder;
    loc_test::TFakeTranslationService Service;
    TLangDct Dct{QStringLiteral("Software\\qel\\PabulonTest\\Multilang")};
    TAbstAttributesList Vars;
};

} // namespace

TEST_F(TransEditorUIWindow, TheFirstOpeningShowsRussianToEnglishThroughTheBatchService)
{
    auto w = OpenWindow();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Редактор перевода интерфейса программы"));
    EXPECT_EQ(SelectedComboID(w->cbxLangsFrom), 1);
    EXPECT_EQ(SelectedComboID(w->cbxLangsTo), 2);
    EXPECT_EQ(w->cbxLangsFrom->currentText(), QStringLiteral("Russian (Русский)"));
    EXPECT_EQ(w->cbxLangsTo->currentText(), QStringLiteral("English"));
    EXPECT_EQ(w->cbxTransSystems->currentText(), QStringLiteral("Yandex"));
    EXPECT_EQ(w->cbxFilterByError->currentIndex(), 0);
    EXPECT_EQ(w->cbxFilterByError->itemText(5), QStringLiteral("Проблемные (кр.+желт.)"));
    // The filter entry has the same red as the row of an object that isn't fully translated, so
    // the list doubles as a legend for the grid.
    EXPECT_EQ(w->cbxFilterByError->itemData(1, Qt::BackgroundRole).value<QColor>(), QColor(255, 128, 128));
    EXPECT_EQ(w->cbxFilterByError->itemData(5, Qt::BackgroundRole).value<QColor>(), QColor(255, 179, 128));
    // The grids show the data module's lists.
    EXPECT_EQ(w->dgrObjs->DataSet(), &w->DataModule()->mdsObjects);
    EXPECT_EQ(w->dgrProperties->DataSet(), &w->DataModule()->mdsProperties);
    EXPECT_EQ(w->dgrObjs->DataSet()->RecordCount(), 6);
    EXPECT_EQ(w->dgrProperties->Columns()[1]->Title().Caption(), QStringLiteral("Базовый (Russian (Русский))"));
    EXPECT_EQ(w->dgrProperties->Columns()[2]->Title().Caption(), QStringLiteral("Перевод (English)"));
    // Only the translation can be typed over; the base text is there for reference.
    EXPECT_TRUE(w->dgrProperties->Columns()[1]->ReadOnly());
    EXPECT_FALSE(w->dgrProperties->Columns()[2]->ReadOnly());
    // fmMain is not fully translated: light red.
    EXPECT_EQ(CurrentRowColour(w->dgrObjs), QColor(255, 128, 128));
    // F9 translates everything; the hash reset of an entry has no key of its own.
    EXPECT_EQ(w->acTransAllObjects->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_TRUE(w->acResetCurrPropHash->shortcut().isEmpty());
}

TEST_F(TransEditorUIWindow, ALaterOpeningRestoresTheChoicesAndTheLastRows)
{
    // The German file has to exist before language 3 is chosen, because a target without a file is
    // turned down and the old one kept.
    Folder.WriteGerman();
    {
        // Leaving the block destroys the first window, so what the second one shows was read back
        // from the settings.
        auto w = OpenWindow();
        w->cbxLangsTo->setCurrentIndex(w->cbxLangsTo->findData(3));
        w->cbxTransSystems->setCurrentIndex(w->cbxTransSystems->findData(kTransSysGoogle));
        w->cbxFilterByError->setCurrentIndex(5);
        w->DataModule()->LocateRows(QStringLiteral("SAVE"), QStringLiteral("SAVE"), {});
        w->resize(900, 500);
    }
    auto w = OpenWindow();
    EXPECT_EQ(SelectedComboID(w->cbxLangsTo), 3);
    EXPECT_EQ(w->DataModule()->LangIDTo(), 3);
    EXPECT_EQ(w->DataModule()->TransSysID(), kTransSysGoogle);
    EXPECT_EQ(w->cbxFilterByError->currentIndex(), 5);
    // Entry 5 of the list must reach the data module as fleBad; restoring just the visible index
    // would leave the rows unfiltered.
    EXPECT_EQ(w->DataModule()->FilterByError(), fleBad);
    EXPECT_EQ(w->DataModule()->CurrObjName(), QStringLiteral("SAVE"));
    EXPECT_EQ(w->size(), QSize(900, 500));
}

TEST_F(TransEditorUIWindow, ATargetWhoseFileIsMissingKeepsThePreviousOneAndSaysWhy)
{
    auto w = OpenWindow();
    TMessageBoxRecorder boxes;
    w->cbxLangsTo->setCurrentIndex(w->cbxLangsTo->findData(5));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(QStringLiteral("Interface localization file is not found.\r\n")));
    // The box falls back to 2 together with the data module, so the language shown stays the one
    // whose texts are loaded.
    EXPECT_EQ(SelectedComboID(w->cbxLangsTo), 2);
    EXPECT_EQ(w->DataModule()->LangIDTo(), 2);
}

TEST_F(TransEditorUIWindow, TranslationCommandsAskForLanguagesAndConfirmationAndShowFailures)
{
    auto w = OpenWindow();
    TMessageBoxRecorder boxes(TMsgAnswer::No);
    // Everything is asked first; No does nothing.
    w->acTransAllObjects->trigger();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.startsWith(QStringLiteral("Перевод большого количества объектов")));
    // No request was sent, so the question comes before the service is called.
    EXPECT_TRUE(Service.Requests().empty());
    // The current object: no question.
    boxes.Clear();
    w->DataModule()->LocateRows(QStringLiteral("NEWSTR"), {}, {});
    w->acTransObj->trigger();
    EXPECT_TRUE(boxes.Boxes().empty());
    // The fake service puts the target language before the source text, so the prefix tells its
    // answer from a text read from the file.
    EXPECT_EQ(w->DataModule()->CurrPropTransValue(), QStringLiteral("en:Новая строка"));
    // A refused request: its message, nothing changed.
    Service.SetMode(loc_test::TFakeTranslationService::BadKey);
    w->DataModule()->LocateRows(QStringLiteral("CANCEL"), {}, {});
    w->acTransProperty->trigger();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].Text.contains(QStringLiteral("Unknown api key")));
    // The entry keeps the text it had before the refused request; an error must not blank or
    // overwrite it.
    EXPECT_EQ(w->DataModule()->CurrPropTransValue(), QStringLiteral("Отмена"));
    // Without a target language (a list without languages).
    boxes.Clear();
    {
        // With signals blocked the window doesn't react to the cleared box, so the empty choice is
        // still there when the command runs.
        const QSignalBlocker quiet(w->cbxLangsTo);
        w->cbxLangsTo->setCurrentIndex(-1);
    }
    w->acTransObj->trigger();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The service is still in its refusing mode, yet the one message concerns the language: that
    // check comes before any request.
    EXPECT_EQ(boxes.Boxes()[0].Text, QStringLiteral("Укажите язык перевода."));
}

TEST_F(TransEditorUIWindow, SaveWritesTheTargetsFilesAndTheSearchFiltersObjects)
{
    auto w = OpenWindow();
    w->acSaveTransAll->trigger();
    // Saving for one target writes two files, and both must appear under recovery even though no
    // text was edited.
    EXPECT_TRUE(QFile::exists(Folder.File(QStringLiteral("recovery/EN~1.lng"))));
    EXPECT_TRUE(QFile::exists(Folder.File(QStringLiteral("recovery/FR3_EN~1.lng"))));
    // The search takes the text standing when a key goes down.
    QTest::keyClicks(w->edtFindObj, QStringLiteral("main"));
    // At the press of "n" the box still holds "mai", so the filter lags one letter behind the
    // typing; the Return below brings in the full "main".
    EXPECT_EQ(w->DataModule()->FilterByObjName(), QStringLiteral("mai"));
    QTest::keyClick(w->edtFindObj, Qt::Key_Return);
    EXPECT_EQ(w->DataModule()->FilterByObjName(), QStringLiteral("main"));
    EXPECT_EQ(w->dgrObjs->DataSet()->RecordCount(), 2);
}

TEST_F(TransEditorUIWindow, ShowTransEditorOpensTheWindowModally)
{
    bool shown = false;
    TModalDriverScope driver([&](QDialog& d) {
        shown = d.objectName() == QStringLiteral("fmTransEditorUI") && d.isVisible();
        d.accept();
    });
    TfmTransEditorUI::ShowTransEditor(&Dct, Folder.Path());
    EXPECT_TRUE(shown);
    // Files that cannot be loaded: the window is not shown.
    shown = false;
    // EN.lng belongs to the default target, English, so removing it makes loading fail before
    // there is anything to show.
    QFile::remove(Folder.File(QStringLiteral("EN.lng")));
    EXPECT_THROW(TfmTransEditorUI::ShowTransEditor(&Dct, Folder.Path()), Exception);
    // The driver is still in place and would have set the flag had the window appeared, so false
    // proves that it never did.
    EXPECT_FALSE(shown);
}

TEST_F(TransEditorUIWindow, AStoredServiceTheWindowDoesNotKnowStopsTheOpening)
{
    // Written under the window's name, where the next opening looks for the service chosen last; 7
    // matches none that the window lists.
    TTransEditorPropStorage(QStringLiteral("fmTransEditorUI")).Write(QStringLiteral("cbxTransSystems.Tag"), 7);
    // Built here and not through OpenWindow, which would lose the window when Open throws, while
    // the check at the end still needs it.
    TfmTransEditorUI w(nullptr, &Dct, Folder.Path(), &Vars, Service.Services());
    try {
        w.Open();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error LoadTransSystems"));
    }
    // After a failed opening no data module may remain, so callers must expect a null pointer
    // here.
    EXPECT_EQ(w.DataModule(), nullptr);
}
