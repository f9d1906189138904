// The price-list window in the raw materials' context on the demo list: the
// rows and the raw view, the colours of zero, priority and stale prices,
// prices from a workbook (taken, or nothing on No), a deleted row that
// leaves its raw material alone, and a picture of the window.
#include "tests/dictionaries/framework/browsers/OpenBrowsers.h"
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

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
#include "dictionaries/raw/forms/RawFrameHooks.h"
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
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QTest>
#include <map>
#include <xlsxwriter.h>

namespace {

using namespace DemoRaw;

// Ids in HOT_RAW_LISTS. The demo list lies in this folder, which is why its full name reads
// "Предприятие/Демонстрационный прайс-лист". PriceListPrints writes 1 and 2 as literals in its
// SQL, so a change here has to be made there as well.
constexpr int EnterpriseFolder = 1, DemoList = 2;

// Fixture for a window opened on the demo list. Its helpers look at the same price in three
// places: the grid and its table (Rows, Look, ShownRows), the objects in memory (List, RowOf) and
// the database (StoredPrice). Which one a test asks matters, because an edit reaches the first two
// before the window is saved.
class PriceListWindow : public RawFormsDbTest {
protected:
    // The dates sit on both sides of the 30-day limit that SetUp sets. Maize also carries a time
    // of day: at 09:00 it is 29 days and 23 hours old, yet it is still expected to be stale, so
    // the age has to be counted in calendar days and not in full 24-hour spans.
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
        // The base set-up comes first, because the two settings below are changed on what it
        // leaves ready. Together they switch the stale-price rule on and put its limit at 30 days,
        // the number the dates in BeforeStart are built around.
        RawFormsDbTest::SetUp();
        Settings->SetRequestPriceUpdateAfterDays(true);
        Settings->SetRequestPriceUpdateAfterNumValueDays(30);
    }
    void TearDown() override
    {
        // The windows are gathered before any is closed, since closing one changes the list of
        // top-level widgets. QPointer turns null when its window is destroyed, so the loop below
        // skips a window that went away together with an earlier one.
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
        // Widgets released with deleteLater are destroyed by a posted event, and no event loop
        // runs here. Sending those events now destroys the windows while the context still exists;
        // the base TearDown must therefore stay last.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RawFormsDbTest::TearDown();
    }
    TfmPriceList* Open()
    {
        // The window opens with the demo list already chosen in its tree, so a test starts with 38
        // rows and need not select anything. The fixed size that follows gives the grid room for
        // its cells, which later clicks aim at by their rectangles.
        TfmPriceList* b = TfmPriceList::ShowPriceList(Context, nullptr, DemoList);
        b->resize(1280, 720);
        testing_support::SettleNavigation(b); // the list follows the tree, the frame the row
        return b;
    }
    // Tests call this again after a tab switch instead of keeping an earlier reference, because
    // the rows and their number depend on the view: the price list shows its own rows, the raw
    // view every raw the user may pick.
    static TDataSet& Rows(TfmPriceList* b) { return *b->PriceDM()->Table(); }
    // The look of a cell of the row of a raw.
    static TColCellParamsEh Look(TfmPriceList* b, int rawID, const char* field)
    {
        TDataSet& ds = Rows(b);
        EXPECT_TRUE(ds.Locate(QStringLiteral("RAW_ID"), rawID));
        TColCellParamsEh params;
        // The display row is taken while the wanted raw is still current; after First() the
        // current row would be another one. Callers must locate their row again after Look,
        // because it leaves the cursor on the first row.
        params.Row = ds.Rows().CurrentDisplayRow();
        ds.First(); // the cell is not the current one
        TColumnEh* column = FindGridColumn(b->dgrDDB, QString::fromLatin1(field));
        EXPECT_TRUE(column && column->OnGetCellParams);
        // The colour handler is called directly, without painting. The parameters start out with
        // their defaults, so a font colour that is still invalid afterwards means that the handler
        // left it alone.
        if (column && column->OnGetCellParams)
            column->OnGetCellParams(column, false, params);
        return params;
    }
    // Writes a header and one line per pair. The writer counts rows from 0, so the first pair
    // lands in sheet row 2 and cells A2 and B2 are where an import has to start. With MAIZE,
    // NOSUCH and WHEAT the unknown code stands in sheet row 3, the number the import report must
    // name. A second call in one test writes over the same file.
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
            // The row number moves on here, after the code of the same row has been written; both
            // cells of a pair depend on this order.
            worksheet_write_number(ws, r++, 1, price, nullptr);
        }
        // Closing is what writes the file to disk and frees the workbook, so the file can be read
        // only after this call.
        EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
        return file;
    }
    double StoredPrice(int rawID)
    {
        // Reads the database and not the window's table, so it tells a saved price from one that
        // is merely typed in. A null or missing value converts to 0 and cannot be told from a
        // price of zero; where that matters, count the rows instead.
        return Scalar(QStringLiteral("select PRICE from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"),
                      {DemoList, rawID})
            .toDouble();
    }
    // Holds the workbooks, the exported files and the PDFs of one test, and is removed with its
    // contents when the fixture is destroyed.
    QTemporaryDir Dir;

    TPriceList& List(int id)
    {
        // The lookup serves folders as well as lists. The cast gives null both for an object of
        // another type and for nothing found, and since a reference has to be returned, either
        // case throws and fails the test with the id in the message.
        auto* list = dynamic_cast<TPriceList*>(AppPriceListDct(Context)->FindListOrFolder(id));
        if (!list)
            throw Exception(QStringLiteral("no list %1").arg(id));
        return *list;
    }
    TPriceListRaw* RowOf(int rawID)
    {
        // Null means that the demo list has no row for this raw, and tests use it as the sign that
        // a raw is unticked. The answer comes from the objects in memory, not from the database.
        TPriceListRaw* row = nullptr;
        return AppPriceListDct(Context)->TryGetByRawID(DemoList, rawID, row) ? row : nullptr;
    }
    // The model cell of the current row in a column, as the grid shows it.
    static QModelIndex Cell(TfmPriceList* b, const char* field)
    {
        // Works on the current row, so the caller locates the raw first. A missing column fails
        // the expectation but still yields an index, in column 0, so that the test goes on to
        // report and does not stop on a null pointer.
        TColumnEh* column = FindGridColumn(b->dgrDDB, QString::fromLatin1(field));
        EXPECT_TRUE(column);
        return b->dgrDDB->Model()->index(Rows(b).Rows().CurrentDisplayRow(), column ? column->Index() : 0);
    }
    static void ClickCell(TfmPriceList* b, const QModelIndex& index)
    {
        // The click is sent to the viewport and not to the grid itself, because visualRect gives
        // its rectangle in viewport coordinates. Sent to the grid, it would be off by the size of
        // the headers.
        QTest::mouseClick(b->dgrDDB->viewport(), Qt::LeftButton, Qt::NoModifier, b->dgrDDB->visualRect(index).center());
    }
    // Enters a price into the PRICE cell of the row of a raw: the cell's text
    // goes through the field as the grid's editor hands it over.
    static void TypePrice(TfmPriceList* b, int rawID, const QString& text)
    {
        TDataSet& ds = Rows(b);
        // A failed ASSERT leaves this helper and not the test that called it. The caller should
        // check the price afterwards, as the test with two typed prices does through RowOf.
        ASSERT_TRUE(ds.Locate(QStringLiteral("RAW_ID"), rawID));
        ClickCell(b, Cell(b, "PRICE"));
        ds.Edit();
        ds.FieldByName(QStringLiteral("PRICE")).SetText(text);
        // Post is called just when the table is still being edited, so a field that ends the edit
        // by itself while taking the text does no harm.
        if (ds.IsEditing())
            ds.Post();
    }
    // Every row the grid shows: raw id, name and price as displayed.
    static std::map<int, std::pair<QString, QString>> ShownRows(TfmPriceList* b)
    {
        // Reads what the grid's model displays, then keys it by raw id. Rows that resolve to the
        // same id overwrite one another, and rows that cannot be resolved all fall under 0, so a
        // map smaller than the list tells the caller that something shown is doubled or unknown.
        std::map<int, std::pair<QString, QString>> rows;
        const QAbstractItemModel* model = b->dgrDDB->Model();
        // The raw-id column may be absent from the grid; -1 then sends each row through the search
        // by name below. The name and price columns are required and are used without a check.
        const int idColumn = FindGridColumn(b->dgrDDB, QStringLiteral("RAW_ID")) ? FindGridColumn(b->dgrDDB, QStringLiteral("RAW_ID"))->Index() : -1;
        const int name = FindGridColumn(b->dgrDDB, QStringLiteral("RAW_NAME"))->Index();
        const int price = FindGridColumn(b->dgrDDB, QStringLiteral("PRICE"))->Index();
        TDataSet& ds = Rows(b);
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString shownName = model->data(model->index(r, name), Qt::DisplayRole).toString();
            const QString shownPrice = model->data(model->index(r, price), Qt::DisplayRole).toString();
            int rawID = idColumn >= 0 ? model->data(model->index(r, idColumn), Qt::EditRole).toInt() : 0;
            // The search runs through the whole table without stopping, so of two raws with the
            // same name the last one wins. It also moves the table's cursor, and a caller that
            // needs a certain row must locate it again afterwards.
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

// Walks through the window's states in order: list, raw view, list again, folder. Each step starts
// from the state the one before left, so the count of 38 after the return to the first tab also
// proves that the switch added and dropped nothing.
TEST_F(PriceListWindow, ShowsTheRowsOfTheListTheRawViewAndTheCurrentRowsProperties)
{
    TfmPriceList* b = Open();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Прайс-листы"));
    EXPECT_EQ(b->frmGroups->SelGroupID(), DemoList);
    EXPECT_EQ(Rows(b).RecordCount(), 38);
    EXPECT_TRUE(b->RightPanel->isVisible());
    EXPECT_EQ(b->frmRawProps->Raw(), b->PriceDM()->CurrRaw());
    // The comparison above would also hold if both sides were null, so the raw is checked on its
    // own.
    EXPECT_TRUE(b->frmRawProps->Raw());
    EXPECT_FALSE(FindGridColumn(b->dgrDDB, QStringLiteral("IS_SELECT"))->Visible());
    EXPECT_TRUE(FindGridColumn(b->dgrDDB, QStringLiteral("PRICE"))->Visible());
    EXPECT_EQ(TfmPriceList::GetPriceListName(Context, DemoList), QStringLiteral("Предприятие/Демонстрационный прайс-лист"));
    // An id that belongs to no list gives an empty name, not an error.
    EXPECT_EQ(TfmPriceList::GetPriceListName(Context, 777), QString());
    EXPECT_FALSE(b->dgrDDB->ReadOnly());

    // The active list of a tree is bold and green.
    QTreeWidgetItem active, other;
    // The items stand in no tree: the drawing goes by the id stored under GroupIDRole, compared
    // with the active list's id. Of the two items only the one with id 2 becomes bold.
    active.setData(0, GroupIDRole, DemoList);
    other.setData(0, GroupIDRole, EnterpriseFolder);
    TfmPriceList::DrawActivePrice(&active, false, DemoList);
    TfmPriceList::DrawActivePrice(&other, false, DemoList);
    EXPECT_TRUE(active.font(0).bold());
    EXPECT_EQ(active.foreground(0).color(), QColor(Qt::green));
    EXPECT_FALSE(other.font(0).bold());
    // With the flag set the active item's colour is no longer green. The item is used a second
    // time on purpose, so the new colour has to replace the one from the first call.
    TfmPriceList::DrawActivePrice(&active, true, DemoList);
    EXPECT_EQ(active.foreground(0).color(), QColor(255, 127, 255));

    b->SetRawTab(1);
    // The two views swap columns: the raw view shows the tick box and hides the price, the price
    // list does the opposite.
    EXPECT_EQ(b->PriceDM()->TypeDataDisplay(), TdmPriceList::tddRawDct);
    EXPECT_TRUE(FindGridColumn(b->dgrDDB, QStringLiteral("IS_SELECT"))->Visible());
    EXPECT_FALSE(FindGridColumn(b->dgrDDB, QStringLiteral("PRICE"))->Visible());
    EXPECT_GE(Rows(b).RecordCount(), 38); // the demo list prices every raw a user may pick
    b->SetRawTab(0);
    EXPECT_EQ(Rows(b).RecordCount(), 38);

    // A folder shows no rows.
    b->frmGroups->SetSelGroupID(EnterpriseFolder);
    testing_support::SettleNavigation(b);
    EXPECT_EQ(Rows(b).RecordCount(), 0);
}

// Follows one editing session from typed prices through the raw view and back to the list, then
// saves. Its point is that changes made in one view are still there in the other, and that grid,
// objects and database agree at the end.
TEST_F(PriceListWindow, TheRawViewOffersNoServiceRawsAndATickedRawJoinsTheRowsShown)
{
    TfmPriceList* b = Open();
    b->show();
    QApplication::setActiveWindow(b);
    QTest::qWait(100);
    // Two prices typed into the grid.
    TypePrice(b, Maize, QStringLiteral("15100"));
    TypePrice(b, Wheat, QStringLiteral("14250"));
    ASSERT_TRUE(RowOf(Maize) && RowOf(Wheat));
    // Nothing has been saved yet. The typed price must already be in the list's object, because
    // the return from the raw view below is compared with these objects.
    EXPECT_DOUBLE_EQ(RowOf(Maize)->Price(), 15100);
    EXPECT_DOUBLE_EQ(RowOf(Wheat)->Price(), 14250);

    // "Все сырье", clicked as a user would: no raw of the program's own use.
    QTest::mouseClick(b->tsRawType, Qt::LeftButton, Qt::NoModifier, b->tsRawType->tabRect(1).center());
    ASSERT_EQ(b->PriceDM()->TypeDataDisplay(), TdmPriceList::tddRawDct);
    TDataSet& raws = Rows(b);
    for (raws.First(); !raws.Eof(); raws.Next()) {
        const int rawID = raws.FieldByName(QStringLiteral("RAW_ID")).AsInteger();
        // None of these ids may be offered. The range takes in both ends: 950 and 999 are refused,
        // 949 and 1000 are not covered by it.
        EXPECT_FALSE(rawID == 100 || rawID == 101 || rawID == 110 || rawID == -1 || (rawID >= 950 && rawID <= 999))
            << rawID << " " << raws.FieldByName(QStringLiteral("RAW_NAME")).AsString().toStdString();
    }
    // The demo list holds every raw: hay is unticked by a click into its
    // box (its row goes at once) and ticked again by another.
    const int ticked = Hay;
    // Hay is located again after each click, so that the checks do not depend on where the click
    // left the cursor. The tick and RowOf are checked together, since the box and the list's row
    // must change as one.
    ASSERT_TRUE(raws.Locate(QStringLiteral("RAW_ID"), ticked));
    ASSERT_EQ(raws.FieldByName(QStringLiteral("IS_SELECT")).AsInteger(), 1);
    ClickCell(b, Cell(b, "IS_SELECT"));
    ASSERT_TRUE(raws.Locate(QStringLiteral("RAW_ID"), ticked));
    ASSERT_EQ(raws.FieldByName(QStringLiteral("IS_SELECT")).AsInteger(), 0);
    ASSERT_FALSE(RowOf(ticked));
    ClickCell(b, Cell(b, "IS_SELECT"));
    ASSERT_TRUE(raws.Locate(QStringLiteral("RAW_ID"), ticked));
    EXPECT_EQ(raws.FieldByName(QStringLiteral("IS_SELECT")).AsInteger(), 1);
    ASSERT_TRUE(RowOf(ticked));

    // Back on "Прайс-лист": every row shown is a row of the list, with its name and price.
    QTest::mouseClick(b->tsRawType, Qt::LeftButton, Qt::NoModifier, b->tsRawType->tabRect(0).center());
    ASSERT_EQ(b->PriceDM()->TypeDataDisplay(), TdmPriceList::tddPriceList);
    QTest::qWait(100);
    const auto shown = ShownRows(b);
    // The number of objects is the measure, not a fixed 38: two shown rows with one id, or rows
    // that could not be matched, would make the map smaller than the list.
    EXPECT_EQ(static_cast<int>(shown.size()), List(DemoList).SubObjects().Count());
    EXPECT_TRUE(shown.count(ticked));
    const QAbstractItemModel* model = b->dgrDDB->Model();
    for (const auto& [id, object] : List(DemoList).SubObjects().Items()) {
        auto* row = static_cast<TPriceListRaw*>(object);
        const auto it = shown.find(row->RawID());
        ASSERT_NE(it, shown.end()) << row->RawID();
        // The grid prefers the short name. When that is empty or starts with the marker for "no
        // short name", the first 32 characters of the full name are expected instead, so a longer
        // full name appears cut.
        const QString expectedName = row->RawShortName().isEmpty() || row->RawShortName().startsWith(TAbstRaw::NoShortNameMarker())
                                         ? row->Name().left(32)
                                         : row->RawShortName();
        EXPECT_EQ(it->second.first, expectedName) << row->RawID();
        if (row->Price() != 0) {
            EXPECT_FALSE(it->second.second.isEmpty()) << row->RawID();
        }
        bool ok = false;
        // The displayed price is turned back into a number under the current locale. Group
        // separators, plain spaces and no-break spaces go first, so "15 100" is read as 15100. A
        // text that still does not parse is not compared; the check above has already made sure
        // that a price other than zero is not shown as empty.
        const double price = QLocale().toDouble(QString(it->second.second).remove(QLocale().groupSeparator()).remove(QLatin1Char(' ')).remove(QChar(0xA0)), &ok);
        if (ok) {
            EXPECT_DOUBLE_EQ(price, row->Price()) << row->RawID();
        }
    }
    (void)model;
    const QString folder = qEnvironmentVariable("PABULON_SHOTS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), ticked));
        QTest::qWait(300);
        QDir().mkpath(folder);
        EXPECT_TRUE(b->grab().save(folder + QStringLiteral("/price-list-two-prices-and-a-ticked-raw.png")));
    }
    // What is shown is what is saved.
    b->bbOk->click();
    // From here on the window is not touched, because OK has closed it; the results are read from
    // the database. The count for hay shows that unticking and ticking it again left exactly one
    // row.
    EXPECT_DOUBLE_EQ(StoredPrice(Maize), 15100);
    EXPECT_DOUBLE_EQ(StoredPrice(Wheat), 14250);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"), {DemoList, ticked}), 1);
}

// Covers each colour rule with a row that meets it and, for the stale price, with one that just
// misses it. The rules belong to separate columns: an old price colours the price and not the
// name, and a priority colours the name.
TEST_F(PriceListWindow, ZeroPricesPrioritiesAndStalePricesAreColoured)
{
    TfmPriceList* b = Open();
    EXPECT_EQ(Look(b, Maize, "PRICE").FontColor, QColor(Qt::red)) << "changed 30 days ago";
    EXPECT_FALSE(Look(b, Wheat, "PRICE").FontColor.isValid()) << "changed 29 days ago";
    EXPECT_FALSE(Look(b, Maize, "RAW_NAME").FontColor.isValid());
    // Barley has a price of 0 and a priority at once, so both backgrounds are checked on one row
    // and neither may hide the other.
    EXPECT_EQ(Look(b, Barley, "PRICE").Background, QColor(255, 166, 166));
    EXPECT_EQ(Look(b, Barley, "RAW_NAME").Background, QColor(179, 255, 179));
    Settings->SetRequestPriceUpdateAfterDays(false);
    EXPECT_FALSE(Look(b, Maize, "PRICE").FontColor.isValid());

    // A new price is no longer stale.
    ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), Maize));
    // The rule has to be on again before the new price is judged. With it off, the missing red
    // would prove nothing about the date of the change.
    Settings->SetRequestPriceUpdateAfterDays(true);
    Rows(b).FieldByName(QStringLiteral("PRICE")).SetText(QStringLiteral("15500"));
    EXPECT_FALSE(Look(b, Maize, "PRICE").FontColor.isValid());
}

TEST_F(PriceListWindow, PricesFromAWorkbookAreWrittenOnYesAndNotOnNo)
{
    TfmPriceList* b = Open();
    const QString file = Workbook({{"MAIZE", 15100}, {"NOSUCH", 1}, {"WHEAT", 14100}});
    // No comes first because Yes changes the stored prices: the old 14800 and 14000 can be checked
    // only while nothing has been imported.
    for (TMsgAnswer answer : {TMsgAnswer::No, TMsgAnswer::Yes}) {
        SCOPED_TRACE(answer == TMsgAnswer::Yes ? "yes" : "no");
        Boxes.Clear();
        Boxes.SetAnswer(answer);
        // The driver is set up before the action is triggered, since the action does not return
        // until its modal dialog closes. The cast to a reference throws if some other dialog
        // appears, so an unexpected window cannot pass unnoticed.
        TModalDriverScope driver([&](QDialog& d) {
            auto& dlg = dynamic_cast<TfmImpFromExcelDlg&>(d);
            EXPECT_EQ(dlg.edtIDCellName->text(), QStringLiteral("A2"));
            dlg.edtFileName->setText(file);
            // The cell name is typed in lower case on purpose: "b2" must be understood as B2. The
            // identifier cell keeps the A2 the dialog proposes, which is where Workbook puts its
            // first code.
            dlg.edtValueCellName->setText(QStringLiteral("b2"));
            dlg.bbOK->click();
        });
        b->acImportPrices->trigger();
        // One box serves as both the report and the question. It counts 2 prices out of 3 rows,
        // names row 3 as unknown, and its answer decides whether the two are written; the unknown
        // code does not stop the others.
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        const QString report = Boxes.Boxes()[0].Text;
        EXPECT_TRUE(report.contains(QStringLiteral("Будет загружено цен: 2."))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("строка 3 (NOSUCH): сырьё с таким кодом не найдено"))) << report.toStdString();
        EXPECT_EQ(StoredPrice(Maize), answer == TMsgAnswer::Yes ? 15100 : 14800);
        EXPECT_EQ(StoredPrice(Wheat), answer == TMsgAnswer::Yes ? 14100 : 14000);
    }
    // The database has been checked in the loop; this shows that the open window's table took the
    // new price too, without being opened again.
    ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), Maize));
    EXPECT_EQ(Rows(b).FieldByName(QStringLiteral("PRICE")).AsFloat(), 15100);

    // A legacy workbook is refused with the message.
    const QString xls = Dir.filePath(QStringLiteral("old.xls"));
    {
        // The inner block closes the file before the import reads it; otherwise its bytes could
        // still be in the buffer. It is 8 leading bytes and 504 zeros, 512 in all, with the length
        // given explicitly.
        QFile f(xls);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
    }
    Boxes.Clear();
    TModalDriverScope driver([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfmImpFromExcelDlg&>(d);
        dlg.edtFileName->setText(xls);
        dlg.bbOK->click();
    });
    b->acImportPrices->trigger();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(QStringLiteral(".xlsx"))) << Boxes.Boxes()[0].Text.toStdString();
}

TEST_F(PriceListWindow, DeletingARowKeepsTheRawMaterialAndTheFinderJumpsToAList)
{
    TfmPriceList* b = Open();
    // Counted before the deletion, so the later check compares the raw materials with their own
    // earlier number and not with a constant tied to the demo data.
    const int raws = Count(QStringLiteral("select count(*) from RAW_DICT"));
    ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), Sbm));
    b->SetActiveControl(b->dgrDDB);
    Boxes.SetAnswer(TMsgAnswer::Yes);
    // A QAction that has been explicitly disabled ignores trigger(). Enabling it here makes the
    // test independent of whether the window has already refreshed its commands.
    b->acDelete->setEnabled(true);
    b->acDelete->trigger();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"),
                    {DemoList, Sbm}),
              0);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_DICT")), raws);
    EXPECT_TRUE(Raws().GetByID(Sbm));
    EXPECT_EQ(Rows(b).RecordCount(), 37);

    // The tree is moved away to the folder first. If the demo list were still selected, the last
    // check would pass even when the finder did nothing.
    b->frmGroups->SetSelGroupID(EnterpriseFolder);
    TModalDriverScope driver([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfmFilterPriceDlg&>(d);
        dlg.fdsGroups.Locate(QStringLiteral("HOT_RAW_LIST_ID"), DemoList);
        dlg.bbOK->click();
    });
    b->acFindPrice->trigger();
    EXPECT_EQ(b->frmGroups->SelGroupID(), DemoList);
}

TEST_F(PriceListWindow, NutrientValuesOfTheCurrentRowComeFromAWorkbookAndAnEmptyIdentifierMatchesNothing)
{
    TfmPriceList* b = Open();
    ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), Maize));
    auto* row = dynamic_cast<TPriceListRaw*>(b->PriceDM()->CurrRaw());
    ASSERT_TRUE(row);
    // Nutrient 17 is remembered because its value must survive both runs: the workbook's MOIST row
    // holds text in place of a number and has to be left out.
    const double moisture = row->RawQltList().ReadQlt(17);
    const QString file = Dir.filePath(QStringLiteral("values.xlsx"));
    {
        // Rows and columns count from 0 here, so index 1 is sheet row 2 and column 3 is D,
        // matching the A2 and D2 entered in the dialog. Each row stands for one case: found,
        // unknown, without identifier, repeated, not a number, and unknown again in other letter
        // case.
        lxw_workbook* wb = workbook_new(QFile::encodeName(file).constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        worksheet_write_string(ws, 1, 0, "cp", nullptr);
        worksheet_write_number(ws, 1, 3, 9.1, nullptr);
        worksheet_write_string(ws, 2, 0, "NoSuch", nullptr);
        worksheet_write_number(ws, 2, 3, 1, nullptr);
        worksheet_write_number(ws, 3, 3, 2, nullptr); // no identifier
        worksheet_write_string(ws, 4, 0, "CP", nullptr);
        worksheet_write_number(ws, 4, 3, 9.5, nullptr);
        worksheet_write_string(ws, 5, 0, "MOIST", nullptr);
        worksheet_write_string(ws, 5, 3, "влажно", nullptr);
        worksheet_write_string(ws, 6, 0, "NOSUCH", nullptr);
        worksheet_write_number(ws, 6, 3, 3, nullptr);
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }
    for (TMsgAnswer answer : {TMsgAnswer::No, TMsgAnswer::Yes}) {
        SCOPED_TRACE(answer == TMsgAnswer::Yes ? "yes" : "no");
        Boxes.Clear();
        Boxes.SetAnswer(answer);
        TModalDriverScope driver([&](QDialog& d) {
            auto& dlg = dynamic_cast<TfmImpFromExcelDlg&>(d);
            dlg.edtFileName->setText(file);
            dlg.edtIDCellName->setText(QStringLiteral("A2"));
            dlg.edtValueCellName->setText(QStringLiteral("D2"));
            dlg.bbOK->click();
        });
        b->LoadRawQltFromExcel();
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        const QString report = Boxes.Boxes()[0].Text;
        // "NoSuch" and "NOSUCH" count as one identifier, written in capitals and listed once. For
        // the same reason "cp" in row 2 and "CP" in row 5 are the same nutrient, and the later one
        // is reported as a repeat.
        EXPECT_TRUE(report.contains(QStringLiteral("Список не сопоставленных идентификаторов:\r\nNOSUCH;"))) << report.toStdString();
        EXPECT_FALSE(report.contains(QStringLiteral("NOSUCH;NOSUCH"))) << "listed once";
        EXPECT_TRUE(report.contains(QStringLiteral("строка 4 (): нет идентификатора"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("строка 5 (CP): повтор строки 2"))) << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("строка 6 (MOIST): значение не число"))) << report.toStdString();
        // The first of the repeated rows wins: row 2 gives 9.1, and the 9.5 of row 5 is not used.
        // After No the value is still the 8.0 it had before.
        EXPECT_DOUBLE_EQ(row->RawQltList().ReadQlt(7), answer == TMsgAnswer::Yes ? 9.1 : 8.0);
        EXPECT_DOUBLE_EQ(row->RawQltList().ReadQlt(17), moisture);
    }
    // An imported value must count as entered by hand, not as the result of a formula.
    EXPECT_FALSE(row->RawQltList().GetByID(7)->IsCalcByFormula());
    // The raw material of the dictionary keeps its own value.
    EXPECT_DOUBLE_EQ(Raw(Maize).RawQltList().ReadQlt(7), 8.0);
}

TEST_F(PriceListWindow, TheLaboratoryAnalysisOfTheCurrentRowIsImportedThroughItsHookAndTheFrameReloads)
{
    TfmPriceList* b = Open();
    ASSERT_TRUE(b->acLoadLabAnalysis->isVisible());
    std::vector<int> opened;
    // The hook stands in for the import itself: it notes which row it was given, changes nutrient
    // 7 in that row and reports success with true. The window then has to hand over itself as the
    // owner and the current row as the target.
    RawFrameHooksOf(Context).LoadLabAnalysis = [&](const TAppContext&, QWidget* owner, TPriceListRaw* row) {
        EXPECT_EQ(owner, b);
        opened.push_back(row->RawID());
        row->RawQltList().GetByID(7)->SetValue(12.25);
        return true;
    };
    ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), Wheat));
    b->dgrDDB->setFocus();
    QApplication::processEvents();
    b->acLoadLabAnalysis->trigger();
    // Comparing the whole vector checks two things at once: the hook ran exactly once, and it ran
    // for wheat and not for the row that was current when the window opened.
    ASSERT_EQ(opened, std::vector<int>{Wheat});
    auto* row = dynamic_cast<TPriceListRaw*>(b->PriceDM()->CurrRaw());
    ASSERT_TRUE(row);
    EXPECT_DOUBLE_EQ(row->RawQltList().ReadQlt(7), 12.25);
    EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(PriceListWindow, EnterInTheFindBoxTicksTheRawAndTheHomeFolderIsKept)
{
    TfmPriceList* b = Open();
    b->SetRawTab(1);
    ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), Hay));
    // No text is typed, so the row located above stays current and Enter acts on hay alone. The
    // same key works as a switch: the first press removes the row, the second brings it back.
    QTest::keyClick(b->edFindText, Qt::Key_Return);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ? and RAW_ID = ?"),
                    {DemoList, Hay}),
              0)
        << "unticked: its row went at once";
    EXPECT_EQ(Rows(b).FieldByName(QStringLiteral("IS_SELECT")).AsInteger(), 0);
    QTest::keyClick(b->edFindText, Qt::Key_Return);
    EXPECT_EQ(Rows(b).FieldByName(QStringLiteral("IS_SELECT")).AsInteger(), 1);
    EXPECT_TRUE(Raws().GetByID(Hay));

    // A list is no home folder; a folder is, and is shown.
    Boxes.Clear();
    // One call of the driver handles both attempts. The first OK is refused with a message and
    // leaves the dialog open, so the same dialog can then be given a folder and accepted.
    TModalDriverScope driver([&](QDialog& d) {
        auto& dlg = dynamic_cast<TfmPriceTreeDlg&>(d);
        dlg.frmGroups->SetSelGroupID(DemoList);
        dlg.bbOK->click();
        dlg.frmGroups->SetSelGroupID(EnterpriseFolder);
        dlg.bbOK->click();
    });
    b->ChooseHomeFolder();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Необходимо выбрать папку, а не прайс-лист."));
    EXPECT_EQ(b->HomeGroupID(), EnterpriseFolder);
    EXPECT_EQ(b->edtHomeFolder->text(), QStringLiteral("Предприятие"));
}

TEST_F(PriceListWindow, ThePackageCommandsAreHiddenUntilTheProgramWritesPackages)
{
    // A program without the exchange's writer and reader.
    TfmPriceList* b = Open();
    b->show();
    QTest::qWait(100);
    for (QAction* a : {b->acSaveObjToXML, b->acSaveObjListToXML}) {
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    }
    // Run anyway, they neither ask nor save.
    Boxes.Clear();
    // RunAction takes the command's id and so goes past the hidden and disabled action. The empty
    // list of boxes shows that the command gives up before it would ask about saving changes.
    b->RunAction(oaSaveObjListToXML);
    EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(PriceListWindow, TheImportOpensTheWizardForPriceListsIntoTheSelectedFolder)
{
    // A program that reads price lists.
    std::vector<std::pair<int, int>> opened;
    Exchange.ImportsKind = [](int kind) { return kind == int(iotUIPriceList); };
    Exchange.Import = [&](QWidget*, int kind, int group) {
        opened.emplace_back(kind, group);
        // False tells the window that nothing was imported; the test needs just the kind and the
        // folder it was called with.
        return false;
    };
    TfmPriceList* b = Open();
    b->show();
    QTest::qWait(100);
    EXPECT_TRUE(b->acLoadObjListFromXML->isVisible()) << "the program reads price lists";
    EXPECT_TRUE(b->acLoadObjListFromXML->isEnabled());
    b->frmGroups->SetSelGroupID(EnterpriseFolder);
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::Yes); // pending edits are saved first
    b->RunAction(oaLoadObjListFromXML);
    // When the import was not reached, the text of the first box goes into the failure message,
    // since a refusal shown to the user is the likely reason.
    ASSERT_EQ(opened.size(), 1u) << (Boxes.Boxes().empty() ? std::string() : Boxes.Boxes()[0].Text.toStdString());
    EXPECT_EQ(opened[0].first, int(iotUIPriceList));
    EXPECT_EQ(opened[0].second, EnterpriseFolder);
}

TEST_F(PriceListWindow, ExportingAFolderIsRefusedAndAListGoesToATimeStampedFile)
{
    std::vector<std::pair<QString, std::vector<int>>> written;
    QString fileWritten;
    // A stand-in writer of every dictionary's packages.
    Exchange.Writes = nullptr;
    Exchange.Write = [&](const QString& dictionary, const std::vector<int>& ids, const QString& file, TfmWinWait*) {
        written.emplace_back(dictionary, ids);
        fileWritten = file;
        return true;
    };
    QString proposed;
    Exchange.SaveDialog = [&](QWidget*, const QString&, const QString& path) {
        proposed = path;
        return Dir.filePath(QStringLiteral("lists.xml"));
    };
    TfmPriceList* b = Open();
    b->frmGroups->SetSelGroupID(EnterpriseFolder);
    Boxes.Clear();
    b->RunAction(oaSaveObjToXML);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Необходимо выбрать прайс-лист, а не папку."));
    // The refusal has to come before the writer is called, not just before a file appears.
    EXPECT_TRUE(written.empty());

    b->frmGroups->SetSelGroupID(DemoList);
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::Yes); // the changes are saved first
    b->RunAction(oaSaveObjToXML);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].first, QStringLiteral("TfmPriceList"));
    EXPECT_EQ(written[0].second, std::vector<int>{DemoList});
    EXPECT_EQ(fileWritten, Dir.filePath(QStringLiteral("lists.xml")));
    // "<dictionary>_<list>_<yyyy-mm-dd_hh-mm-ss>.pbq"
    const QString name = QFileInfo(proposed).fileName();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^.+_Демонстрационный прайс-лист_\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}\\.pbq$"))
                    .match(name)
                    .hasMatch())
        << name.toStdString();
    // The file chosen is kept for the next export.
    EXPECT_EQ(Browsers.Host.SettingsOrNull()->GetVarValues(QStringLiteral("XMLPackageExportPath")).toString(), fileWritten);
    // With an empty name the number of objects takes its place, here as "(3)". The first 15
    // characters are compared because what follows is the time stamp, which differs from run to
    // run.
    EXPECT_EQ(TdmAbstDict::PackageFileName(QStringLiteral("Прайс-листы"), QString(), 3).left(15), QStringLiteral("Прайс-листы(3)_"));
}

// This fixture copies no templates, so each report stops with a message that names what it lacks.
// The print tables are filled before that point, which lets their rows be checked without printing
// anything.
TEST_F(PriceListWindow, ReportsNeedTheirTemplateAndTheCrossReportsTheBaseNutrients)
{
    TfmPriceList* b = Open();
    Boxes.Clear();
    b->PrintPriceList();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Не найден шаблон отчета"))) << Boxes.Boxes()[0].Text.toStdString();
    EXPECT_EQ(b->PriceDM()->mdsPrintHotRawList.RecordCount(), 38);

    // Without base nutrients the user is asked to choose them; No prints nothing.
    const auto realDialog = TfmPriceList::BaseQltListDialog(b->Context());
    int dialogs = 0;
    TfmPriceList::BaseQltListDialog(b->Context()) = [&](const TAppContext&) {
        ++dialogs;
        Exec(QStringLiteral("insert into HOT_RAW_BASE_QLT (QLT_ID) values (7)"));
        return true;
    };
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::No);
    b->PrintCross(false);
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Сформировать отчёт нельзя")));
    // After No the dialog must not even open. The order of the two runs matters, since the Yes run
    // leaves a base nutrient behind and the question would not be asked again.
    EXPECT_EQ(dialogs, 0);
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::Yes);
    b->PrintCross(true);
    EXPECT_EQ(dialogs, 1);
    ASSERT_EQ(Boxes.Boxes().size(), 2u) << "the question, then the missing template";
    EXPECT_TRUE(Boxes.Boxes()[1].Text.contains(QStringLiteral("PriceListWithQltComp"))) << Boxes.Boxes()[1].Text.toStdString();
    EXPECT_EQ(b->PriceDM()->mdsPrintQlt.RecordCount(), 1);
    TfmPriceList::BaseQltListDialog(b->Context()) = realDialog;

    Boxes.Clear();
    b->PrintQlt();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.contains(QStringLiteral("RawNutrValue"))) << Boxes.Boxes()[0].Text.toStdString();
}

TEST_F(PriceListWindow, FoldersAndListsAreMadeCopiedAndRenamedFromTheTree)
{
    TfmPriceList* b = Open();
    // Each call sets up its own driver, and it ends when the action returns. The handler for one
    // dialog can therefore not answer the next, which shows the same form with other texts.
    const auto runDialog = [&](const std::function<void(TfmCreatePriceDlg&)>& work, const std::function<void()>& action) {
        TModalDriverScope driver([&](QDialog& d) { work(dynamic_cast<TfmCreatePriceDlg&>(d)); });
        action();
    };
    // A list under the enterprise folder.
    b->frmGroups->SetSelGroupID(EnterpriseFolder);
    // The tree's commands are switched on by hand, because a disabled QAction ignores trigger()
    // and the test does not wait for the window to refresh them.
    for (QAction* a : {b->frmGroups->acAddGroup, b->frmGroups->acCopyGroup, b->frmGroups->acEditGroup})
        a->setEnabled(true);
    runDialog(
        [](TfmCreatePriceDlg& dlg) {
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Создание новой группы"));
            dlg.edtName->setText(QStringLiteral("Лето"));
            dlg.rbPrice->setChecked(true);
            dlg.bbOK->click();
        },
        [&] { b->frmGroups->acAddGroup->trigger(); });
    // A new entry becomes the selected one, and this is how the test learns its id. The next step
    // relies on it too: the folder is refused because the list just made is still selected.
    const int summer = b->frmGroups->SelGroupID();
    ASSERT_GT(summer, DemoList);
    EXPECT_EQ(TfmPriceList::GetPriceListName(Context, summer), QStringLiteral("Предприятие/Лето"));

    // No folder inside a list.
    Boxes.Clear();
    b->frmGroups->acAddGroup->setEnabled(true);
    b->frmGroups->acAddGroup->trigger();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Папку нельзя добавить в прайс-лист."));

    // A copy of the demo list, then its new name.
    b->frmGroups->SetSelGroupID(DemoList);
    runDialog(
        [](TfmCreatePriceDlg& dlg) {
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Копирование прайс-листа"));
            EXPECT_FALSE(dlg.edtFolder->text().isEmpty());
            dlg.edtName->setText(QStringLiteral("Копия"));
            dlg.bbOK->click();
        },
        [&] {
            b->frmGroups->acCopyGroup->setEnabled(true);
            b->frmGroups->acCopyGroup->trigger();
        });
    const int copy = b->frmGroups->SelGroupID();
    ASSERT_NE(copy, DemoList);
    runDialog(
        [&](TfmCreatePriceDlg& dlg) {
            // The caption carries the id of the copy, not of the demo list, so the properties
            // opened are those of the new entry.
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Свойства. Код (%1)").arg(copy));
            EXPECT_EQ(dlg.edtName->text(), QStringLiteral("Копия"));
            dlg.edtName->setText(QStringLiteral("Копия осень"));
            dlg.bbOK->click();
        },
        [&] {
            b->frmGroups->acEditGroup->setEnabled(true);
            b->frmGroups->acEditGroup->trigger();
        });
    b->bbOk->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Scalar(QStringLiteral("select LIST_NAME from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"), {copy}).toString(),
              QStringLiteral("Копия осень"));
    // The copy has to bring all 38 rows with it, not just a new name in the tree. The last check
    // shows that choosing rbPrice stored the other entry as a list, since IS_GROUP is 0.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_LIST where HOT_RAW_LIST_ID = ?"), {copy}), 38);
    EXPECT_EQ(Scalar(QStringLiteral("select IS_GROUP from HOT_RAW_LISTS where HOT_RAW_LIST_ID = ?"), {summer}).toInt(), 0);
}

TEST_F(PriceListWindow, TheRowTakesTheValuesOfARawChosenInTheRawMaterialWindow)
{
    TfmPriceList* b = Open();
    ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), Maize));
    auto* row = dynamic_cast<TPriceListRaw*>(b->PriceDM()->CurrRaw());
    ASSERT_TRUE(row);
    int shown = 0;
    TModalDriverScope driver([&](QDialog& d) {
        // The driver may be handed other dialogs too; those are passed over and not counted, so
        // the count of 1 refers to the raw-material window alone.
        auto* raws = dynamic_cast<TfmRawDict*>(&d);
        if (!raws)
            return;
        ++shown;
        EXPECT_TRUE(raws->BrowserIsSelectionMode());
        raws->DctDM()->SetCurrDctObjID(Wheat);
        raws->bbOk->click();
    });
    b->acCurrRawQltValueOfRawDct2->trigger();
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(row->RawQltList().ReadQlt(7), Raw(Wheat).RawQltList().ReadQlt(7), 1e-6);
    EXPECT_EQ(row->RawID(), Maize) << "the row keeps its raw";
    // Guards the comparison above: if maize and wheat had the same value, the row would match
    // wheat without anything having been copied. It also shows that the dictionary's own maize was
    // not overwritten.
    EXPECT_NE(Raw(Maize).RawQltList().ReadQlt(7), Raw(Wheat).RawQltList().ReadQlt(7));
}

TEST_F(PriceListWindow, ThePrintNutrientListIsChosenInItsOwnTable)
{
    TfmPriceList* b = Open();
    TModalDriverScope driver([](QDialog& d) {
        auto& dlg = dynamic_cast<TfmHotRawBaseQltList&>(d);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Базовые показатели питательности"));
        // A failed ASSERT here leaves the handler, not the test. It comes before item(0) is used
        // because an empty list would return a null item.
        ASSERT_GT(dlg.lstQlt->count(), 0);
        dlg.lstQlt->item(0)->setCheckState(Qt::Checked);
        dlg.bbOK->click();
    });
    b->acSetBaseQltList->trigger();
    EXPECT_EQ(Count(QStringLiteral("select count(*) from HOT_RAW_BASE_QLT")), 1);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_BASE_QLT")), 0) << "the raw-material list is another";
    EXPECT_TRUE(b->PriceDM()->ExistsBaseQlt());
}

// The picture of the window: only when a folder for it is given.
// A second list, "Летний", based on the demo list, with its own prices and
// protein values a tenth higher; protein is a base nutrient.
class PriceListPrints : public PriceListWindow {
protected:
    // The SQL below writes this id as a literal 3, so the two must be changed together.
    static constexpr int SummerList = 3;
    QStringList BeforeStart() const override
    {
        // The base statements run first, since the summer list is copied from rows they have
        // changed. Barley, set to 0 there, therefore costs 1 in the summer list.
        QStringList sql = PriceListWindow::BeforeStart();
        // Copied rows get their old id plus 100000, and the nutrient rows get the same shift:
        // values of row 5 become values of row 100005 and so belong to the copied row. Prices rise
        // by 1. Nutrient 7 is multiplied by 1.1, so 8.0 becomes 8.8, and the others stay equal,
        // which gives the comparison something to show.
        sql << QStringLiteral("insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, PARENT, LIST_NAME, CLIENT_ID, IS_GROUP, SEQUENCE_ID, "
                              "IS_ACTIVE, GUID, BASED_ON) values (3, 1, 'Летний', 1, 0, 2, 1, "
                              "'5b0c1d6e-0f3a-4c59-9d57-0a3c1b2e4f60', 2)")
            << QStringLiteral("insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, CURRENCY_ID, "
                              "M_DATE) select HOT_RAW_ID + 100000, 3, RAW_ID, PRICE + 1, CURRENCY_PRICE, CURRENCY_ID, M_DATE "
                              "from HOT_RAW_LIST where HOT_RAW_LIST_ID = 2")
            << QStringLiteral("insert into HOT_RAW_QLT (HOT_RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) "
                              "select q.HOT_RAW_ID + 100000, q.QLT_ID, iif(q.QLT_ID = 7, q.QLT_VAL * 1.1, q.QLT_VAL), "
                              "q.VALUE_IN_DM, q.IS_CALC_BY_FORMULA, q.MEASURE_ID from HOT_RAW_QLT q "
                              "join HOT_RAW_LIST r on r.HOT_RAW_ID = q.HOT_RAW_ID where r.HOT_RAW_LIST_ID = 2")
            << QStringLiteral("insert into HOT_RAW_BASE_QLT (QLT_ID) values (7)");
        return sql;
    }
    // The shipped templates in the program folder of the test.
    void CopyTemplates()
    {
        // ReportsDir is joined without a separator, so it has to end with one. The target folder
        // must exist before the files are copied, because QFile::copy does not create folders; it
        // also refuses to replace a file that is already there.
        const QString to = ReportsDir + QStringLiteral("Common/PriceLists/");
        QDir().mkpath(to);
        for (const char* name : {"PriceList.fr3", "PriceListWithQlt.fr3", "PriceListWithQltComp.fr3"})
            ASSERT_TRUE(QFile::copy(testing_support::ProgramDir() + QStringLiteral("/reports/Common/PriceLists/")
                                        + QString::fromLatin1(name),
                                    to + QString::fromLatin1(name)));
    }
    // Prints through `print` into a PDF and reads its text back; the
    // preview's caption and, with PABULON_SHOTS, a picture of its first page.
    QString PrintToText(const std::function<void()>& print, const QString& name, QString* caption = nullptr)
    {
        const QString pdf = Dir.filePath(name + QStringLiteral(".pdf"));
        // The services are shared by the program, so the whole set is saved and put back when the
        // function ends, also when it ends by an exception. In between, the question for a file
        // name is answered with the PDF's path and no file dialog opens.
        TfrxReportServices saved = ReportServices();
        ReportServices().AskFileName = [pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
        const auto restore = ScopeExit([&] { ReportServices() = saved; });
        int previews = 0;
        TModalDriverScope driver([&](QDialog& d) {
            auto* preview = dynamic_cast<TfrxPreviewForm*>(&d);
            if (!preview)
                return;
            ++previews;
            if (caption)
                *caption = preview->windowTitle();
            const QString shots = qEnvironmentVariable("PABULON_SHOTS");
            if (!shots.isEmpty()) {
                preview->resize(1300, 740);
                preview->show();
                preview->FitPageWidth();
                QTest::qWait(200);
                QDir().mkpath(shots);
                preview->grab().save(shots + QStringLiteral("/") + name + QStringLiteral(".png"));
            }
            preview->ExportTo(TfrxExportKind::PDF);
        });
        print();
        // A printed report must not bring up a message, so each box becomes a failure with its
        // text. The caller has to clear the boxes beforehand, or an older message would be counted
        // here.
        for (const auto& box : Boxes.Boxes())
            ADD_FAILURE() << box.Text.toStdString();
        EXPECT_EQ(previews, 1);
        QProcess p;
        // The last "-" sends the text to standard output, where it is read below, and "-layout"
        // keeps the columns in place. If the tool is missing or fails, the result is an empty text
        // and the caller's searches for words fail.
        p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(PriceListPrints, ThePlainListTheCrossPrintAndTheComparisonPrintToPdf)
{
    // Checked before anything is printed, so that a machine without the tool gets this message and
    // not a row of missing words.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) << "pdftotext reads the PDF back";
    // An ASSERT that fails inside the helper does not stop this test; a missing template then
    // shows up as a message box, which PrintToText reports.
    CopyTemplates();
    TfmPriceList* b = Open();
    Boxes.Clear();
    QString caption;
    const QString plain = PrintToText([&] { b->PrintPriceList(); }, QStringLiteral("price-list-plain"), &caption);
    EXPECT_TRUE(caption.startsWith(QStringLiteral("Прайс-лист Демонстрационный прайс-лист"))) << caption.toStdString();
    for (const QString& text : {QStringLiteral("Прайс-лист «Демонстрационный прайс-лист»"), QStringLiteral("Наименование"),
                                QStringLiteral("Кукуруза"), QStringLiteral("Всего позиций: 38")})
        EXPECT_TRUE(plain.contains(text)) << text.toStdString() << "\n" << plain.toStdString();
    EXPECT_FALSE(plain.contains(QStringLiteral("Код"))) << "external ids are printed only when the setting asks";

    const QString cross = PrintToText([&] { b->PrintCross(false); }, QStringLiteral("price-list-cross"));
    EXPECT_TRUE(cross.contains(QStringLiteral("с показателями питательности"))) << cross.toStdString();
    EXPECT_TRUE(cross.contains(QStringLiteral("Кукуруза")));
    EXPECT_TRUE(cross.contains(QStringLiteral("протеин"))) << "the base nutrient across";

    // The summer list against the demo list it is based on.
    b->frmGroups->SetSelGroupID(SummerList);
    QTest::qWait(300);
    const QString comparison = PrintToText([&] { b->PrintCross(true); }, QStringLiteral("price-list-comparison"));
    // The comparison names both lists although only the summer list is selected; the demo list
    // comes from BASED_ON, which BeforeStart sets to 2.
    EXPECT_TRUE(comparison.contains(QStringLiteral("«Летний»"))) << comparison.toStdString();
    EXPECT_TRUE(comparison.contains(QStringLiteral("«Демонстрационный прайс-лист»")));
    EXPECT_TRUE(comparison.contains(QStringLiteral("базовый")));
    EXPECT_TRUE(comparison.contains(QStringLiteral("Кукуруза")));
}

TEST_F(PriceListWindow, Picture)
{
    const QString folder = qEnvironmentVariable("PABULON_SHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "PABULON_SHOTS not set";
    // Numbers as the program shows them under the locale of the run (LC_ALL).
    const TFormatSettings saved = FormatSettings();
    const auto restore = ScopeExit([saved] { EditFormatSettings() = saved; });
    InitFormatSettingsFromLocale();
    const QString locale = QLocale::system().name();
    TfmPriceList* b = Open();
    b->resize(1400, 900);
    b->show();
    ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), Maize));
    testing_support::SettleNavigation(b);
    QDir().mkpath(folder);
    // The picture is saved twice, once with the locale in its name, so that runs under different
    // locales can use one folder without losing each other's pictures.
    EXPECT_TRUE(b->grab().save(folder + QStringLiteral("/price-list-window-%1.png").arg(locale)));
    EXPECT_TRUE(b->grab().save(folder + QStringLiteral("/price-list-window.png")));
    b->SetRawTab(1);
    QTest::qWait(900);
    EXPECT_TRUE(b->grab().save(folder + QStringLiteral("/price-list-window-all-raws.png")));
}

} // namespace

namespace {

// A row has no property dialog: Enter or a double click on it goes to its
// properties in the frame beside the list, never to an empty dialog.
TEST_F(PriceListWindow, EnterOrADoubleClickOnARowGoesToItsPropertiesInTheFrame)
{
    TfmPriceList* b = Open();
    // The window has to be shown, because isVisible() below is true only when a widget and all its
    // parents are visible.
    b->show();
    testing_support::SettleNavigation(b);
    ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), Maize));
    QStringList dialogs;
    // The driver just notes the class of each dialog that opens. The list must stay empty, and if
    // it does not, the failure message names the dialog.
    TModalDriverScope scope([&](QDialog& d) { dialogs << QString::fromLatin1(d.metaObject()->className()); });
    TDBGridEh* values = b->frmRawProps->frmRawQlt->dgrRawQlt;
    ClickCell(b, Cell(b, "RAW_NAME"));
    testing_support::SettleNavigation(b);
    // Makes sure that the grid has the focus at the start. Were the nutrient values already
    // active, the check after Enter would pass without the key having done anything.
    ASSERT_EQ(b->ActiveControl(), b->dgrDDB);
    QTest::keyClick(b->dgrDDB, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(b->frmRawProps->pgcRawProps->currentWidget(), b->frmRawProps->tsRawQlt);
    EXPECT_TRUE(values->isVisible());
    // Asks the window for its own focus widget and not the application, so the result does not
    // depend on the window being the active one on the desktop.
    EXPECT_EQ(b->focusWidget(), values) << "the row's nutrient values take the cursor";
    EXPECT_GT(values->DataSet() ? values->DataSet()->RecordCount() : 0, 0) << "the maize's values are shown";
    if (const QString folder = qEnvironmentVariable("PABULON_SHOTS"); !folder.isEmpty()) {
        QDir().mkpath(folder);
        b->grab().save(QDir(folder).filePath(QStringLiteral("price-list-row-properties.png")));
    }
    // A double click on another row does the same.
    ASSERT_TRUE(Rows(b).Locate(QStringLiteral("RAW_ID"), Wheat));
    // The index is kept for both clicks, so the double click lands on the cell the single click
    // has just made current.
    const QModelIndex wheat = Cell(b, "RAW_NAME");
    ClickCell(b, wheat);
    QTest::mouseDClick(b->dgrDDB->viewport(), Qt::LeftButton, {}, b->dgrDDB->visualRect(wheat).center());
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(b->focusWidget(), values);
    // The same object is expected, not just the same raw id: the frame must work on wheat's row in
    // the demo list.
    EXPECT_EQ(b->PriceDM()->CurrDctObj(), RowOf(Wheat));
}

} // namespace
