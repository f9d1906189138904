// The import command of the price-list window on a signed-in application:
// the program reads price lists, and the command opens the import for
// them into the selected folder.
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"
#include "tests/app/AppReportServices.h"
#include "tests/app/AppRawDbFixture.h"

#include "app/AppServices.h"
#include "app/ProcessContext.h"
#include "core/ProgramSettings.h"
#include "core/forms/FormSupport.h"
#include "core/forms/GridUtils.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/framework/browsers/GroupsFrame.h"
#include "dictionaries/framework/browsers/AbstDict.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "core/AttributesList.h"
#include "dictionaries/framework/browsers/ObjectBrowser.h"
#include "dictionaries/raw/PriceListDct.h"
#include "dictionaries/raw/forms/PriceListDM.h"
#include "dictionaries/raw/forms/PriceListDialogs.h"
#include "dictionaries/raw/forms/PriceListFinder.h"
#include "dictionaries/raw/forms/PriceListWindow.h"
#include "quality/forms/LabQltAnalyzesImporterDlg.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "dictionaries/raw/forms/RawQltFrame.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/base/ScopeGuard.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QPointer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QTest>
#include <map>
#include <xlsxwriter.h>

namespace {

using namespace DemoRaw;

// Drives the price-list window of a running application over the demo list, once through its
// import command and once through its laboratory-report command. The fixture alters demo rows by
// SQL before the start, opens the window on the demo list and offers helpers that act through the
// window's own dataset and grid. That dataset's current row is shared state: several helpers move
// it, so a test locates its row before it acts on it. Hooks and dialog drivers are put in place
// before a command runs, because the outcome is read as soon as the command returns.
constexpr int EnterpriseFolder = 1, DemoList = 2;

class AppPriceListWindow : public AppRawDbTest {
protected:
    // None of the updates names a list, so they change the raw's row in every list that holds it.
    // Against the 30-day setting of SetUp, maize and wheat stand on either side of the limit by
    // calendar date: 30 days and 29 days. Maize carries 10:00, so before ten in the morning its
    // age in full 24-hour days is still 29.
    QStringList BeforeStart() const override
    {
        // Maize changed 30 days ago, wheat 29, barley priced 0 with priority.
        return {QStringLiteral("update HOT_RAW_LIST set M_DATE = dateadd(-30 day to current_date) + time '10:00' "
                               "where RAW_ID = 2001"),
                QStringLiteral("update HOT_RAW_LIST set M_DATE = dateadd(-29 day to current_date) where RAW_ID = 2002"),
                QStringLiteral("update HOT_RAW_LIST set PRICE = 0, CURRENCY_PRICE = 0, PRIORITY = 1 where RAW_ID = 2003")};
    }
    void SetUp() override
    {
        AppRawDbTest::SetUp();
        // The switch and the number are separate settings; the 30 has to stay in step with the
        // ages BeforeStart gives to maize and wheat.
        AppContext().Settings->SetRequestPriceUpdateAfterDays(true);
        AppContext().Settings->SetRequestPriceUpdateAfterNumValueDays(30);
    }
    void TearDown() override
    {
        // The windows are gathered first and closed afterwards. Closing one may destroy widgets,
        // and a QPointer turns null when its window goes, where a plain pointer would dangle.
        std::vector<QPointer<TfmPriceList>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<TfmPriceList*>(w))
                windows.emplace_back(b);
        // A window left with unsaved edits asks first: the answer lets it go,
        // so that no window outlives the context it was opened in.
        Boxes.SetAnswer(TMsgAnswer::Yes);
        for (const QPointer<TfmPriceList>& b : windows)
            if (b)
                b->bbCancel->click();
        // No event loop runs here to carry out a deleteLater, so the pending deletions are forced
        // now, while the context the windows use still exists. The base TearDown has to stay after
        // this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AppRawDbTest::TearDown();
    }
    TfmPriceList* Open()
    {
        TfmPriceList* b = TfmPriceList::ShowPriceList(AppContext(), nullptr, DemoList);
        b->resize(1280, 720);
        testing_support::SettleNavigation(b); // the list follows the tree, the frame the row
        return b;
    }
    // A reference to the window's live dataset, not a copy: a Locate or First on it moves the row
    // the user stands on.
    static TDataSet& Rows(TfmPriceList* b) { return *b->PriceDM()->Table(); }
    // The look of a cell of the row of a raw.
    static TColCellParamsEh Look(TfmPriceList* b, int rawID, const char* field)
    {
        TDataSet& ds = Rows(b);
        EXPECT_TRUE(ds.Locate(QStringLiteral("RAW_ID"), rawID));
        TColCellParamsEh params;
        // The display row is taken while the cursor still stands on the raw; after First it would
        // be the row of another one.
        params.Row = ds.Rows().CurrentDisplayRow();
        ds.First(); // the cell is not the current one
        TColumnEh* column = FindGridColumn(b->dgrDDB, QString::fromLatin1(field));
        EXPECT_TRUE(column && column->OnGetCellParams);
        if (column && column->OnGetCellParams)
            column->OnGetCellParams(column, false, params);
        return params;
    }
    // Writes a workbook with the headings in row 0 and the data from row 1, so {"2001", 12.5} as
    // the first pair fills cells (1,0) and (1,1). The file name is fixed: a second call in the
    // same test replaces the first workbook.
    QString Workbook(const std::vector<std::pair<const char*, double>>& rows)
    {
        const QString file = Dir.filePath(QStringLiteral("prices.xlsx"));
        lxw_workbook* wb = workbook_new(QFile::encodeName(file).constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        worksheet_write_string(ws, 0, 0, "Код", nullptr);
        worksheet_write_string(ws, 0, 1, "Цена", nullptr);
        lxw_row_t r = 1;
        for (const auto& [code, price] : rows) {
            worksheet_write_string(ws, r, 0, code, nullptr);
            // The row number advances only here, after the code of the same pair was written to
            // that row.
            worksheet_write_number(ws, r++, 1, price, nullptr);
        }
        // libxlsxwriter writes the file and frees the workbook on close; until then there is
        // nothing to read, and afterwards `wb` and `ws` must not be used.
        EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
        return file;
    }
    // Asks the database rather than the window, so an edit that has not been saved does not show
    // here.
    double StoredPrice(int rawID)
    {
        return Scalar(QStringLiteral("select PRICE from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"),
                      {DemoList, rawID})
            .toDouble();
    }
    // A fresh folder for each test, as gtest builds a new fixture object every time; it is removed
    // with the fixture, after TearDown.
    QTemporaryDir Dir;

    static TPriceList& List(int id)
    {
        // The lookup finds folders as well as lists; the cast turns a folder into null too, so
        // either case ends in the exception and not in a bad reference.
        auto* list = dynamic_cast<TPriceList*>(AppPriceListDct(AppContext())->FindListOrFolder(id));
        if (!list)
            throw Exception(QStringLiteral("no list %1").arg(id));
        return *list;
    }
    // Looks in the demo list only and gives null when it has no row for the raw. The row comes
    // from the dictionary's objects, not from the grid.
    static TPriceListRaw* RowOf(int rawID)
    {
        TPriceListRaw* row = nullptr;
        return AppPriceListDct(AppContext())->TryGetByRawID(DemoList, rawID, row) ? row : nullptr;
    }
    // The model cell of the current row in a column, as the grid shows it.
    static QModelIndex Cell(TfmPriceList* b, const char* field)
    {
        TColumnEh* column = FindGridColumn(b->dgrDDB, QString::fromLatin1(field));
        EXPECT_TRUE(column);
        return b->dgrDDB->Model()->index(Rows(b).Rows().CurrentDisplayRow(), column ? column->Index() : 0);
    }
    static void ClickCell(TfmPriceList* b, const QModelIndex& index)
    {
        // visualRect is in viewport coordinates, so the click goes to the viewport and not to the
        // grid widget itself.
        QTest::mouseClick(b->dgrDDB->viewport(), Qt::LeftButton, Qt::NoModifier, b->dgrDDB->visualRect(index).center());
    }
    // Enters a price into the PRICE cell of the row of a raw: the cell's text
    // goes through the field as the grid's editor hands it over.
    static void TypePrice(TfmPriceList* b, int rawID, const QString& text)
    {
        TDataSet& ds = Rows(b);
        ASSERT_TRUE(ds.Locate(QStringLiteral("RAW_ID"), rawID));
        ClickCell(b, Cell(b, "PRICE"));
        ds.Edit();
        ds.FieldByName(QStringLiteral("PRICE")).SetText(text);
        // Posts only if setting the text has left the row in edit state.
        if (ds.IsEditing())
            ds.Post();
    }
    // Every row the grid shows: raw id, name and price as displayed.
    static std::map<int, std::pair<QString, QString>> ShownRows(TfmPriceList* b)
    {
        std::map<int, std::pair<QString, QString>> rows;
        const QAbstractItemModel* model = b->dgrDDB->Model();
        const int idColumn = FindGridColumn(b->dgrDDB, QStringLiteral("RAW_ID")) ? FindGridColumn(b->dgrDDB, QStringLiteral("RAW_ID"))->Index() : -1;
        const int name = FindGridColumn(b->dgrDDB, QStringLiteral("RAW_NAME"))->Index();
        const int price = FindGridColumn(b->dgrDDB, QStringLiteral("PRICE"))->Index();
        TDataSet& ds = Rows(b);
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString shownName = model->data(model->index(r, name), Qt::DisplayRole).toString();
            const QString shownPrice = model->data(model->index(r, price), Qt::DisplayRole).toString();
            int rawID = idColumn >= 0 ? model->data(model->index(r, idColumn), Qt::EditRole).toInt() : 0;
            if (rawID == 0) {
                // Without a raw-id column: the raw is found by the shown name among the list's rows.
                for (ds.First(); !ds.Eof(); ds.Next())
                    if (ds.FieldByName(QStringLiteral("RAW_NAME")).AsString() == shownName)
                        rawID = ds.FieldByName(QStringLiteral("RAW_ID")).AsInteger();
            }
            rows[rawID] = {shownName, shownPrice};
        }
        return rows;
    }
};

TEST_F(AppPriceListWindow, TheImportOpensTheWizardForPriceListsIntoTheSelectedFolder)
{
    TfmPriceList* b = Open();
    b->show();
    QTest::qWait(100);
    EXPECT_TRUE(b->acLoadObjListFromXML->isVisible()) << "the program reads price lists";
    EXPECT_TRUE(b->acLoadObjListFromXML->isEnabled());
    std::vector<std::pair<int, int>> opened;
    // The import hook is shared by the whole process, so the original is kept and put back even
    // when an ASSERT leaves the test early. The guard is declared after `opened`, so the hook that
    // refers to it is gone before the vector is.
    const auto savedImport = AppPackageExchange().Import;
    AppPackageExchange().Import = [&](QWidget*, int kind, int group) {
        opened.emplace_back(kind, group);
        return false;
    };
    const auto restore = ScopeExit([&] { AppPackageExchange().Import = savedImport; });
    // The window was opened on list 2; selecting folder 1 makes the expected group differ from
    // that list, so the check shows that the selection is what gets passed.
    b->frmGroups->SetSelGroupID(EnterpriseFolder);
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::Yes); // pending edits are saved first
    b->RunAction(oaLoadObjListFromXML);
    ASSERT_EQ(opened.size(), 1u) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
    EXPECT_EQ(opened[0].first, int(iotUIPriceList));
    EXPECT_EQ(opened[0].second, EnterpriseFolder);
}

TEST_F(AppPriceListWindow, ALaboratoryReportIsAppliedToTheCurrentRowThroughTheQualityDialog)
{
    // The parameter and its unit as an administrator mapped them before.
    Exec(QStringLiteral("insert into LAB_QLT (LAB_ID, EXTERNAL_QLT_ID, QLT_ID, QOT_ID) values (51, 'Protein', 7, 1)"));
    Exec(QStringLiteral("insert into LAB_MEASURE (LAB_ID, EXTERNAL_MEASURE_ID, MEASURE_ID) values (51, 'Protein', 4)"));
    TfmPriceList* b = Open();
    b->show();
    QTest::qWait(50);
    ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), Wheat));
    // Stands in for the file chooser, which would otherwise wait for a user; the command gets the
    // sample's path at once.
    AppContext().Service<TLabImportFileDialogs>().ChooseReport = [](QWidget*) {
        return QStringLiteral(PABULON_LAB_EXAMPLES "/fendrill-sample.xml");
    };
    QStringList shown;
    // Set up before the command is triggered, because the modal dialog holds up trigger() until it
    // is closed. A dialog of another type makes the reference cast throw.
    TModalDriverScope driver([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfmLabQltAnalyzesImporterDlg&>(d);
        // The names are copied out before OK is clicked, while the dialog's table is still there.
        for (int r = 0; r < dlg.dgrAnalysis->rowCount(); ++r)
            shown << dlg.dgrAnalysis->item(r, TfmLabQltAnalyzesImporterDlg::colQltName)->text();
        dlg.bbOk->click();
    });
    Boxes.Clear();
    b->dgrDDB->setFocus();
    QApplication::processEvents();
    b->acLoadLabAnalysis->trigger();
    EXPECT_EQ(shown, QStringList{QStringLiteral("Сырой протеин")});
    EXPECT_TRUE(Boxes.Boxes().empty()) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
    // The current row is still the wheat located before the command.
    auto* row = dynamic_cast<TPriceListRaw*>(b->PriceDM()->CurrRaw());
    ASSERT_TRUE(row);
    // The mapping inserted above leads the report's 'Protein' to quality 7, so its 12.5 is
    // expected under that id on the row object; the next check turns to the database, where the
    // analysis must have exactly one value.
    EXPECT_DOUBLE_EQ(row->RawQltList().ReadQlt(7), 12.5);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from LAB_ANALYSE_VALUES where ANALYSE_ID = 'F-118'")), 1);
}

} // namespace
