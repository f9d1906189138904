// The import command of the dictionary windows on a signed-in application:
// it opens the import wizard through the program's own wiring, and the
// window shows what came in; a window whose kind the program cannot read
// yet shows no command.
#include "tests/app/AppDbTestSupport.h"

#include "app/ImportWiring.h"
#include "app/ProcessContext.h"
#include "core/forms/FormSupport.h"
#include "localisation/LCStrings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/reference/forms/MeasureDctBrowser.h"
#include "dictionaries/reference/forms/QltDict.h"
#include "exchange/export/DictExporters.h"
#include "exchange/import/wizard/XMLConflictResolver.h"
#include "exchange/import/wizard/XMLImportWizard.h"
#include "programmes/forms/FeedPrgList.h"
#include "platform/base/Values.h"
#include "tests/exchange/export/ExchangeTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>

namespace {

// Runs the import of a dictionary window from its command to the refreshed list, without a file
// dialog. The fixture replaces the program's package chooser with one that returns Package, and
// MakeUnitPackage fills that path with a file exported from a second database. The first test
// triggers the command and works the wizard from a callback while it is shown. The second needs no
// package and checks only that the command is visible in three windows.
class DictImportCommand : public AppDbTest {
protected:
    void SetUp() override
    {
        AppDbTest::SetUp();
        Start();
        ASSERT_TRUE(Online());
        FSavedDialog = AppPackageChooser();
        // Package is read when the chooser is called, so a test may build its package after SetUp.
        AppPackageChooser() = [this](QWidget*, const QString&) { return Package; };
    }
    void TearDown() override
    {
        // The chooser outlives the test and the replacement captures this fixture, so the saved
        // one has to be put back.
        AppPackageChooser() = FSavedDialog;
        AppDbTest::TearDown();
    }

    // A package of one unit this database does not have, exported from a database of its own.
    void MakeUnitPackage()
    {
        const QString src = Dir.filePath(QStringLiteral("src.fdb"));
        ASSERT_TRUE(testing_support::CopyDistributionDb(src, false));
        std::unique_ptr<TFbDatabase> db = testing_support::OpenDb(src);
        // A fresh GUID keeps the unit from matching one the application's database already has.
        testing_support::ExecSql(db.get(), QStringLiteral("insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID) values (500, 1, 3, ?)"),
                                 {GUIDToStrNoBraces(NewGUID())});
        testing_support::ExecSql(db.get(), QStringLiteral("insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME) values (500, 1, 'мг/гол.')"));
        Package = Dir.filePath(QStringLiteral("units.pbq"));
        // Declared before the exporter that is given it, so it is destroyed after it.
        TExporterCatalogue catalogue;
        AddDictExporters(catalogue);
        TExporter run(etMeasureUnit, exchange_test::ContextOn(db.get()), catalogue);
        // The order matters: the package is named first, then unit 500 is put on the root
        // exporter's list, and DoExport works from both.
        run.MakePkt(Package);
        run.RootExporter().AddObjID(etMeasureUnit, 500);
        run.DoExport();
    }

    QString Package;
    std::function<QString(QWidget*, const QString&)> FSavedDialog;
};

TEST_F(DictImportCommand, TheUnitsWindowImportsAPackageThroughTheWizardAndShowsTheNewUnit)
{
    MakeUnitPackage();
    testing_support::TMessageBoxRecorder boxes(TMsgAnswer::Ok);
    auto* b = ::ShowBrowser<TfmMeasureDct>(AppContext(), nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(b->acLoadObjListFromXML->isVisible());
    ASSERT_TRUE(b->acLoadObjListFromXML->isEnabled());
    const int before = Scalar(QStringLiteral("select count(*) from MEA_DICT")).toInt();
    // The driver must exist before the command is triggered, because the wizard is worked while
    // trigger() is still running; Count is checked right after it.
    TDialogDriver<TfmXMLImportWizard> driver([&](TfmXMLImportWizard& w) {
        // The package may still be loading when the wizard appears, and the resolver is used only
        // once it is in.
        ASSERT_TRUE(testing_support::WaitUntil([&] { return w.DM().IsLoadedPackage(); }));
        TfmXMLConflictResolver* units = w.ResolverOf(iotMeasureUnit);
        ASSERT_TRUE(units);
        w.pgcMain->setCurrentWidget(units->parentWidget());
        // 500 is the unit's ID in the source database. It is made the current object first, so
        // that acAdded applies to it.
        units->DM().SetCurrBadObjID(500);
        units->acAdded->trigger();
        QApplication::processEvents();
        w.acRunImport->trigger();
    });
    b->acLoadObjListFromXML->trigger();
    EXPECT_EQ(driver.Count, 1);
    EXPECT_EQ(Scalar(QStringLiteral("select count(*) from MEA_DICT")).toInt(), before + 1);
    EXPECT_TRUE(b->DefaultDataSet()->Locate(QStringLiteral("MEASURE_NAME"), QStringLiteral("мг/гол."))) << "the window read its list again";
    ASSERT_FALSE(boxes.Boxes().empty());
    // Only the last box is compared, so earlier messages do not fail the test.
    EXPECT_EQ(boxes.Boxes().back().Text, LC("Импортирование данных выполнено успешно!"));
    b->close();
    // Deferred deletions are sent by hand, so the closed window is gone before TearDown ends the
    // application.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DictImportCommand, AWindowShowsTheCommandForTheKindsTheProgramReads)
{
    auto* nutrients = ::ShowBrowser<TfmQltDict>(AppContext(), nullptr);
    auto* raws = ::ShowBrowser<TfmRawDict>(AppContext(), nullptr);
    auto* programmes = ::ShowBrowser<TfmFeedPrgList>(AppContext(), nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(nutrients->acLoadObjListFromXML->isVisible()) << "nutrients have their importer";
    EXPECT_TRUE(raws->acLoadObjListFromXML->isVisible()) << "raw materials have theirs";
    EXPECT_TRUE(programmes->acLoadFeedPrgListFromXML->isVisible()) << "and programmes theirs";
    // The list's type is spelled out because the three pointers have different classes and none
    // could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{nutrients, raws, programmes})
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
