// The dictionary export commands through the application's own wiring: a
// unit typed into the units window goes, with its changes saved first,
// into the package the user chose, which the import engine of a second
// database reads back and adds; the nutrients marked in the nutrient
// window's own picker go into one package in the order marked; the other
// reference windows offer their command for the writers the program has.
#include "app/AppServices.h"
#include "tests/app/AppDbTestSupport.h"
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"
#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/support/Shots.h"

#include "core/AttributesList.h"
#include "core/forms/FormSupport.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/reference/PhytaseTensor.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/forms/FermentAddMXDict.h"
#include "exchange/export/forms/PackageExport.h"
#include "dictionaries/reference/forms/MeasureDctBrowser.h"
#include "dictionaries/reference/forms/PhytaseTensorDict.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "exchange/import/DictImporters.h"
#include "exchange/import/Importer.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// Each test runs against a signed-in, online application in which both save dialogs are replaced
// by one function. A test puts a path into Answer, triggers an export command, and then reads in
// Title and Proposed what the program handed to the dialog.
class ExchangeRoad : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
        // Answer is read when the dialog is asked, not when the function is installed, so a test
        // can change it between two exports. The title and the proposal are recorded first,
        // whatever the answer is.
        const TPackageSaveDialog dialog = [this](QWidget*, const QString& title, const QString& proposed) {
            Title = title;
            Proposed = proposed;
            return Answer;
        };
        AppPackageExchange().SaveDialog = dialog;
        AppPackageExportHost().SaveDialog = dialog;
    }
    // The installed functions hold a pointer to this fixture, so they are taken out before it
    // goes. The windows were opened on the application's context and are deleted before the base
    // class clears up.
    void TearDown() override
    {
        AppPackageExchange().SaveDialog = nullptr;
        AppPackageExportHost().SaveDialog = nullptr;
        testing_support::DeleteOpenBrowsers();
        AppDbTest::TearDown();
    }
    // Proposed stays empty until a dialog is asked for the first time; the test of the cancelled
    // picker relies on that.
    QString Answer, Proposed, Title;
};

} // namespace

TEST_F(ExchangeRoad, AUnitTypedInTheUnitsWindowTravelsInAPackageThatASecondDatabaseImports)
{
    // The package goes into a subfolder made here, which lets the check of the second proposal
    // tell the folder of the last package from Dir itself.
    Answer = Dir.filePath(QStringLiteral("out/units.pbq"));
    QDir().mkpath(Dir.filePath(QStringLiteral("out")));
    auto* b = ::ShowBrowser<TfmMeasureDct>(App->Context(), nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(b->acSaveObjToXML->isVisible()) << "the program has the units' writer";
    b->SetActiveControl(b->dgrDDB);
    b->acAdd->trigger();
    TDataSet* ds = b->DefaultDataSet();
    ASSERT_EQ(ds->State(), dsInsert);
    ds->FieldByName(QStringLiteral("MEASURE_NAME")).SetText(QStringLiteral("мг/гол./сут"));
    // Return in the grid posts the new record: the data set goes from dsInsert to dsBrowse. Only
    // then is MEASURE_ID read, to be compared with the source id in the package.
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    ASSERT_EQ(ds->State(), dsBrowse);
    const int key = ds->FieldByName(QStringLiteral("MEASURE_ID")).AsInteger();
    testing_support::SaveShot(b, "units-window-export");

    // The question comes up inside trigger(), so its answer has to be set beforehand. Exactly one
    // box may appear: the request to save the changes first, with no message after it.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    b->acSaveObjToXML->trigger();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Для дальнейшего выполнения операции")));
    // Both texts were caught by the dialog function during trigger(). In the proposed file name
    // the slashes of the unit become underscores, so "мг/гол./сут" gives "мг_гол._сут", while its
    // dot stays.
    EXPECT_EQ(Title, QStringLiteral("Сохранить объекты в файл"));
    // "<dictionary>_<unit>_<time stamp>.pbq", in the folder of the last package.
    EXPECT_TRUE(QFileInfo(Proposed).fileName().startsWith(QStringLiteral("Единицы измерения_мг_гол._сут_"))) << Proposed.toStdString();
    EXPECT_TRUE(Proposed.endsWith(QStringLiteral(".pbq")));
    ASSERT_TRUE(QFileInfo::exists(Answer));
    // The count is absolute: it holds one row for this one export and relies on the log being
    // empty in the database the test starts with.
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from EXPORT_LOG")).toInt(), 1);
    // The next export starts in the folder of this package.
    Answer.clear();
    // The dialog function notes the proposal before it returns, so Proposed is fresh although no
    // path is given back. Only the folders are compared, as the file name carries a time stamp.
    b->acSaveObjToXML->trigger();
    EXPECT_EQ(QFileInfo(Proposed).absolutePath(), QFileInfo(Dir.filePath(QStringLiteral("out/units.pbq"))).absolutePath());
    // The path is put back because the import below loads the package through Answer.
    Answer = Dir.filePath(QStringLiteral("out/units.pbq"));

    // Read back into an empty copy of the distribution database.
    const QString target = Dir.filePath(QStringLiteral("target.fdb"));
    ASSERT_TRUE(testing_support::CopyDistributionDb(target, false));
    const std::unique_ptr<TFbDatabase> dst = testing_support::OpenDb(target);
    {
        // The importer lives in this block only and is gone before the target is queried directly.
        // The catalogue is filled first, since the importer takes it over by move.
        TImporterCatalogue catalogue;
        AddDictImporters(catalogue);
        TImporter imp(exchange_test::ContextOn(dst.get()), std::move(catalogue));
        imp.LoadFile(Answer, etPktHeader);
        TImportingObjectList& units = imp.GetImportingObjectsList(iotMeasureUnit);
        // Loading alone writes no unit: the list shows what the package holds, with the id from
        // the source database, and stNotFound says that the target has no match for it.
        ASSERT_EQ(units.Count(), 1);
        EXPECT_EQ(units[0]->Name(), QStringLiteral("мг/гол./сут"));
        EXPECT_EQ(units[0]->SrcID(), key);
        EXPECT_EQ(units[0]->State(), stNotFound);
        // The order matters: the unmatched unit is first given the decision to be added, then the
        // check has to pass, and only then does MakeImport run. On failure msg goes into the
        // test's output.
        imp.AddUndecidedAsNew();
        QString msg;
        ASSERT_TRUE(imp.CheckBeforeImporting(msg)) << msg.toStdString();
        imp.MakeImport();
    }
    // The unit made in the window has no GUID; added as new it gets a fresh one.
    const QString guid = testing_support::ScalarSql(dst.get(), QStringLiteral("select m.GUID from MEA_DICT m join MEA_DICT_LNG l on "
                                                                             "l.MEASURE_ID = m.MEASURE_ID where l.MEASURE_NAME = ?"),
                                                    {QStringLiteral("мг/гол./сут")})
                             .toString();
    // QUuid turns text that is no GUID into the null GUID, so an empty column and a malformed one
    // both fail here.
    EXPECT_FALSE(QUuid(guid).isNull()) << guid.toStdString();
}

TEST_F(ExchangeRoad, TheReferenceWindowsOfferOneExportCommandEach)
{
    // Visibility is a flag of the action itself, so it can be asked without bringing the window's
    // menu or toolbar up.
    auto* matrices = testing_support::OpenBrowser<TfmFermentAddMXDict>(App->Context());
    EXPECT_TRUE(matrices->acSaveObjToXML->isVisible());
    EXPECT_FALSE(matrices->acSaveObjListToXML->isVisible()) << "one matrix at a time";
    auto* nutrients = testing_support::OpenBrowser<TfmQltDict>(App->Context());
    EXPECT_TRUE(nutrients->acSaveObjToXML->isVisible());
    // This window is built on the stack in browse mode, so it is gone at the end of the test body,
    // before TearDown deletes the windows still open.
    TfmPhytaseTensorDict tensors(App->Context(), nullptr, AppPhytaseTensorDct(App->Context()), bm4Browse);
    EXPECT_TRUE(tensors.acSaveObjToXML->isVisible());
    // The raw, product and price-list windows write theirs too; the clients
    // travel only with what names them.
    for (const char* window : {"TfmRawDict", "TfmRcpProdDict", "TfmPriceList"})
        EXPECT_TRUE(AppPackageExchange().CanWrite(QLatin1String(window))) << window;
    // CanWrite goes by the window's class name, so none of these windows has to be opened to ask.
    EXPECT_FALSE(AppPackageExchange().CanWrite(QStringLiteral("TfmClientsDct")));
}

TEST_F(ExchangeRoad, TheNutrientWindowWritesTheNutrientsMarkedInItsPickerInTheOrderMarked)
{
    auto* b = testing_support::OpenBrowser<TfmQltDict>(App->Context());
    ASSERT_TRUE(b->acSaveObjListToXML->isVisible());
    ASSERT_TRUE(b->acSaveObjListToXML->isEnabled());
    // The path is set before the cancelled run too. The missing file then shows that the picker
    // stopped the export, not that there was nowhere to write.
    Answer = Dir.filePath(QStringLiteral("nutrients.pbq"));
    Boxes.SetAnswer(TMsgAnswer::Yes); // save the changes first: none

    // Cancelled picker: no file is asked for, none written.
    TDialogDriver<TfmQltDict> cancel([](TfmQltDict& picker) { picker.bbCancel->click(); });
    // The driver has to exist before trigger(), because the picker opens and closes while the
    // command runs. The checks can therefore follow directly.
    b->acSaveObjListToXML->trigger();
    EXPECT_EQ(cancel.Count, 1);
    EXPECT_TRUE(Proposed.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Answer));

    // The third row marked first, then the first, by clicks on their marks.
    std::vector<int> marked;
    // The picker is a second window of the same class as b, told apart by its multi-select mode.
    // Its rows are marked with real mouse clicks, and the ids are collected in the order of the
    // clicks.
    TDialogDriver<TfmQltDict> pick([&](TfmQltDict& picker) {
        EXPECT_EQ(picker.BrowseMode, bm4MultiSelect);
        TDBGridEh* grid = picker.dgrDDB;
        TColumnEh* mark = grid->FindFieldColumn(TRecordsSelectionManager::MultiSelFieldName());
        ASSERT_TRUE(mark);
        ASSERT_GE(grid->Model()->rowCount(), 3);
        // Row 2 comes before row 0, the reverse of the grid's order, so a package written in grid
        // order would fail the comparison at the end.
        for (int row : {2, 0}) {
            const QModelIndex index = grid->Model()->index(row, mark->Index());
            // The click is aimed at the middle of the cell's visual rectangle, which lies in the
            // viewport only once the row has been scrolled there.
            static_cast<QTableView*>(grid)->scrollTo(index);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
            QApplication::processEvents();
            // The click also makes its row the current record, so QLT_ID read now is the id of the
            // nutrient just marked.
            marked.push_back(picker.DefaultDataSet()->FieldByName(QStringLiteral("QLT_ID")).AsInteger());
        }
        testing_support::SaveShot(&picker, "nutrient-picker-two-marked");
        picker.bbOk->click();
    });
    b->acSaveObjListToXML->trigger();
    ASSERT_EQ(pick.Count, 1);
    // A failed ASSERT in the function above leaves only that function, so the test body makes sure
    // itself that there are two ids before it indexes them.
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_NE(marked[0], marked[1]);
    // For a list the name carries the number of objects in brackets instead of an object's name,
    // here "(2)" for the two marked rows.
    EXPECT_TRUE(QFileInfo(Proposed).fileName().startsWith(b->DictionaryName() + QStringLiteral("(2)_"))) << Proposed.toStdString();
    ASSERT_TRUE(QFileInfo::exists(Answer));

    TImporterCatalogue catalogue;
    AddDictImporters(catalogue);
    // Only the contents of the package matter here, so it is loaded against the application's own
    // database and never imported.
    TImporter imp(exchange_test::ContextOn(App->Context().MainDatabase()), std::move(catalogue));
    imp.LoadFile(Answer, etPktHeader);
    TImportingObjectList& nutrients = imp.GetImportingObjectsList(iotQlt);
    ASSERT_EQ(nutrients.Count(), 2);
    EXPECT_EQ(nutrients[0]->SrcID(), marked[0]);
    EXPECT_EQ(nutrients[1]->SrcID(), marked[1]);
}

TEST_F(ExchangeRoad, TheRawWindowWritesTheRawsMarkedInItsPickerWithoutAWordOfItsIngredientPicker)
{
    auto* b = testing_support::OpenBrowser<TfmRawDict>(App->Context());
    ASSERT_TRUE(b->acSaveObjListToXML->isVisible());
    Answer = Dir.filePath(QStringLiteral("raws.pbq"));
    Boxes.SetAnswer(TMsgAnswer::Yes); // save the changes first: none
    // Boxes from opening the window are dropped, so the loop after the export sees only what the
    // export brought up.
    Boxes.Clear();
    int marked = 0;
    TDialogDriver<TfmRawDict> pick([&](TfmRawDict& picker) {
        EXPECT_EQ(picker.BrowseMode, bm4MultiSelect);
        TDBGridEh* grid = picker.dgrDDB;
        TColumnEh* mark = grid->FindFieldColumn(TRecordsSelectionManager::MultiSelFieldName());
        ASSERT_TRUE(mark);
        ASSERT_GE(grid->Model()->rowCount(), 1);
        const QModelIndex index = grid->Model()->index(0, mark->Index());
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(index).center());
        QApplication::processEvents();
        marked = picker.DefaultDataSet()->FieldByName(QStringLiteral("RAW_ID")).AsInteger();
        picker.bbOk->click();
    });
    b->acSaveObjListToXML->trigger();
    ASSERT_EQ(pick.Count, 1) << "the picker opens";
    for (const TMessageBoxRequest& box : Boxes.Boxes())
        EXPECT_FALSE(box.Text.contains(QStringLiteral("NestedIngredients"))) << box.Text.toStdString();
    // Zero is the starting value, so this shows that the driver's function got as far as reading
    // the id of the marked raw.
    ASSERT_NE(marked, 0);
    ASSERT_TRUE(QFileInfo::exists(Answer));
}
