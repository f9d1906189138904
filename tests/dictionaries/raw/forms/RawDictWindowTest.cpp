// The raw-material window in the raw materials' context on the demo raw
// materials: what the grid shows (groups, find text, animal kinds, the
// hidden raws), the detail panel, add, copy and delete written on OK, the
// print of a raw's nutrient values to PDF, the cross print's tables and the
// accounting system's request and reply texts.
#include "tests/support/TestSupport.h"
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/controls/RecordsSelectionManager.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/forms/RawDict.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "dictionaries/raw/forms/RawQltDM.h"
#include "dictionaries/raw/forms/RawQltFrame.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LangDct.h"
#include "platform/grid/ColumnEh.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/DBGridEh.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportServices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

namespace {

using namespace DemoRaw;

// Fixture for the window tests. SetUp replaces the raw editor with a hook that accepts at once,
// the helpers open the window, read its rows and close it with OK, and TearDown deletes whatever
// window a test left open. Tests that read the grid follow one order: set the kind filter if
// needed, refresh the list, place the cursor, then call ShowCurrentRaw so that the panel catches
// up.
class RawDictWindow : public RawFormsDbTest {
protected:
    // The two statements work as a pair: raw 2002 gets a kind, and the user is left with none.
    // With the kind filter on, Wheat must then disappear while Maize, which gets no kind here,
    // stays.
    QStringList BeforeStart() const override
    {
        // Wheat is for laying hens only, and the user has no animal kind.
        return {QStringLiteral("insert into RAW_BEAST (RAW_ID, BST_ID) values (2002, 24)"),
                QStringLiteral("delete from USER_BEASTS")};
    }
    void SetUp() override
    {
        // The base goes first, so the hook is set on the context as that set-up leaves it.
        RawFormsDbTest::SetUp();
        // Stands in for the edit dialog and reports OK without showing anything. It reads NewName
        // when it is called, so a test can give a different name before each command.
        RawFrameHooksOf(Context).EditRaw = [this](const TAppContext&, TAbstDctObject* raw, bool, bool, TFbTransaction*, bool) {
            ++Edits;
            if (!NewName.isEmpty())
                raw->SetName(NewName);
            // Set even when the name stays the same, so an accepted edit always counts as a
            // change.
            raw->SetModified(true);
            return int(mrOk);
        };
    }
    void TearDown() override
    {
        // QPointer turns null when its window is destroyed. If deleting one window takes another
        // in the list with it, the later delete then gets null, which does nothing, instead of a
        // dangling pointer.
        std::vector<QPointer<TfmRawDict>> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<TfmRawDict*>(w))
                open.emplace_back(b);
        for (const QPointer<TfmRawDict>& b : open)
            delete b.data();
        // The windows must be gone before the base tears down, because they work on its context.
        RawFormsDbTest::TearDown();
    }
    // The window shown on the grains with maize current, every kind's raws listed.
    TfmRawDict* ShowMaize(QSize size)
    {
        TfmRawDict* b = Open();
        b->resize(size);
        // The raw list and the nutrient panel each have their own kind filter. Both are switched
        // off before the refresh, so the rows shown do not depend on the user's kinds.
        b->DctDM()->SetFilterByBeast(false);
        b->frmRawProps->frmRawQlt->SetFilterByBeast(false);
        b->frmGroups->SetSelGroupID(GrainsGroup);
        b->DctDM()->RefreshDctData(GrainsGroup, QString());
        b->DctDM()->SetCurrDctObjID(Maize);
        b->ShowCurrentRaw();
        b->show();
        // qWait keeps the event loop running, so layout and painting can finish before the caller
        // takes a picture of the window.
        QTest::qWait(500);
        return b;
    }
    TfmRawDict* Open()
    {
        TfmRawDict* b = ::ShowBrowser<TfmRawDict>(Context, nullptr);
        QApplication::processEvents();
        // Done after the pending events, so a focus change among them cannot move the active
        // control away from the grid.
        b->SetActiveControl(b->dgrDDB);
        return b;
    }
    // Collects the ids in table order by walking the window's own table. The cursor ends up past
    // the last row, so a test that needs a current raw afterwards has to set it again.
    static std::vector<int> Rows(TfmRawDict* b)
    {
        std::vector<int> ids;
        TDataSet* t = b->DctDM()->Table();
        for (t->First(); !t->Eof(); t->Next())
            ids.push_back(t->FieldByName(QStringLiteral("RAW_ID")).AsInteger());
        return ids;
    }
    static bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
    static void CloseWithOk(TfmRawDict* b)
    {
        b->bbOk->click();
        // processEvents does not by itself run deletions asked for with deleteLater, so they are
        // flushed here. Treat the window pointer as dead after this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Keys typed into the grid's current cell (its editor once it opens), then `end`.
    static void TypeInto(TDBGridEh* grid, const QString& text, Qt::Key end)
    {
        // Looked up again for every key: the first key goes to the grid and may open the editor,
        // and the following ones must then go to that editor. For "0,5" the grid gets "0" and the
        // editor, once open, gets ",5".
        const auto target = [grid] { return grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget*>(grid); };
        // toLatin1 gives 0 for a character outside Latin-1, so this helper cannot type Cyrillic
        // text.
        for (const QChar c : text)
            QTest::keyClick(target(), c.toLatin1());
        QTest::keyClick(target(), end);
    }
    // Rows written so far by the other connections (the application's), by table.
    QMap<QString, int> RowsWrittenByTable()
    {
        // Reads Firebird's monitoring tables and folds the result into one string such as
        // "CFG=2;RAW_QLT=1", so that a single scalar query is enough. Inserts, updates and deletes
        // are summed per table. The test's own connection and the system tables are left out. The
        // figures are running totals, so a caller compares two calls. Firebird keeps one
        // monitoring snapshot per transaction, so the two calls must not share one.
        const QString list = Scalar(QStringLiteral(
            "select cast(list(name || '=' || n, ';') as varchar(8000)) from ("
            "select trim(t.MON$TABLE_NAME) name, sum(r.MON$RECORD_INSERTS + r.MON$RECORD_UPDATES + r.MON$RECORD_DELETES) n "
            "from MON$TABLE_STATS t join MON$RECORD_STATS r on r.MON$STAT_ID = t.MON$RECORD_STAT_ID "
            "join MON$ATTACHMENTS a on a.MON$STAT_ID = t.MON$STAT_ID "
            "where t.MON$STAT_GROUP = 1 and a.MON$ATTACHMENT_ID <> current_connection "
            "and t.MON$TABLE_NAME not starting with 'RDB$' group by 1)")).toString();
        QMap<QString, int> written;
        // An entry "RAW_QLT=1" becomes the key RAW_QLT with the value 1. Skipping empty parts
        // makes an empty list give an empty map.
        for (const QString& entry : list.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            written.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1).toInt());
        return written;
    }

    // Name the edit hook gives to each raw it is called for, until a test changes it; empty leaves
    // the raw's name alone.
    QString NewName;
    // Number of times the edit hook ran, which shows that a command went through the editor
    // exactly once.
    int Edits = 0;

private:
};

TEST_F(RawDictWindow, TheGridShowsTheGroupAndFindTextButNeverTheHiddenRaws)
{
    TfmRawDict* b = Open();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Ингредиенты"));
    EXPECT_TRUE(b->RightPanel->isVisible());
    b->DctDM()->SetFilterByBeast(false);
    // Refreshing on the root group with no find text gives the widest list, so a raw absent here
    // is held back by the window and not by a group or a search.
    b->DctDM()->RefreshDctData(TRawDct::RootGroupID, QString());
    const std::vector<int> all = Rows(b);
    EXPECT_FALSE(Has(all, 100) || Has(all, 101));
    // The lines that carry nested recipes are no raws of the user's.
    ASSERT_NE(Raws().GetByID(950), nullptr) << "in the dictionary";
    // The assertion above proves that 950 exists in the dictionary, so its absence from the grid
    // is the listing's doing and not a gap in the demo data.
    for (const int stub : {950, 975, 999})
        EXPECT_FALSE(Has(all, stub)) << stub;
    EXPECT_TRUE(Has(all, Maize) && Has(all, Sbm) && Has(all, Wheat));
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    const std::vector<int> grains = Rows(b);
    EXPECT_TRUE(Has(grains, Maize) && Has(grains, Barley));
    EXPECT_FALSE(Has(grains, Sbm));
    // A lower-case piece of the name is enough to find Maize. The whole vector is compared, so one
    // extra match among the grains would fail the test.
    b->DctDM()->RefreshDctData(GrainsGroup, QStringLiteral("кукур"));
    EXPECT_EQ(Rows(b), std::vector<int>{Maize});
    // A user without animal kinds does not see a raw bound to kinds.
    b->DctDM()->SetFilterByBeast(true);
    // The filter is followed by a refresh before the rows are read, as in the steps above.
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    EXPECT_FALSE(Has(Rows(b), Wheat));
    EXPECT_TRUE(Has(Rows(b), Maize));
}

TEST_F(RawDictWindow, TheDetailPanelFollowsTheCurrentRaw)
{
    TfmRawDict* b = Open();
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    b->DctDM()->SetCurrDctObjID(Barley);
    b->ShowCurrentRaw();
    // Compares addresses: the panel works on the dictionary's own object, not on a copy, so edits
    // in the panel reach the raw itself.
    EXPECT_EQ(b->frmRawProps->Raw(), &Raw(Barley));
    TDataSet& rows = b->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt;
    EXPECT_TRUE(rows.Locate(QStringLiteral("QLT_ID"), 7));
    // A shipped raw is read-only outside developer mode.
    EXPECT_TRUE(b->frmRawProps->ReadOnly());
    EXPECT_EQ(b->frmRawProps->frmRawQlt->dgrRawQlt->FindFieldColumn(QStringLiteral("QLT_VAL"))->Title().Caption(),
              QStringLiteral("Значение на НВ"));
    // An empty message means that the current raw has no validation error.
    EXPECT_EQ(b->GetCurrRawErrorMessage(), QString());
}

TEST_F(RawDictWindow, AddCopyAndDeleteAreWrittenOnOk)
{
    TfmRawDict* b = Open();
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    b->DctDM()->SetCurrDctObjID(Maize);
    NewName = QStringLiteral("Кукуруза вторая");
    b->RunAction(oaCopy);
    EXPECT_EQ(Edits, 1);
    // Raws made by the user get negative ids. The id is kept because the rows are looked up by it
    // after the window has closed.
    const int copyID = b->DctDM()->CurrDctObjID();
    ASSERT_LT(copyID, 0);
    // Changed between the two commands, so the copy and the added raw can be told apart by name in
    // the database.
    NewName = QStringLiteral("Сорго");
    b->RunAction(oaAdd);
    const int addedID = b->DctDM()->CurrDctObjID();
    ASSERT_LT(addedID, 0);
    EXPECT_NE(addedID, copyID);
    CloseWithOk(b);
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_NAME from V_RAW_DICT where RAW_ID = ?"), {copyID}).toString(),
              QStringLiteral("Кукуруза вторая"));
    EXPECT_EQ(Scalar(QStringLiteral("select RAW_NAME from V_RAW_DICT where RAW_ID = ?"), {addedID}).toString(),
              QStringLiteral("Сорго"));
    // Maize's own count of non-zero values is the yardstick for the copy. The check that it
    // exceeds 10 keeps the comparison from passing on two empty sets.
    const int maizeValues = Count(QStringLiteral("select count(*) from RAW_QLT where RAW_ID = ? and QLT_VAL <> 0"), {Maize});
    EXPECT_GT(maizeValues, 10);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_QLT where RAW_ID = ? and QLT_VAL <> 0"), {copyID}), maizeValues);

    b = Open();
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    b->DctDM()->SetCurrDctObjID(copyID);
    // The answer has to be in place before the command runs, because the delete asks for
    // confirmation while it is running.
    Boxes.SetAnswer(TMsgAnswer::Yes);
    b->RunAction(oaDelete);
    // The row leaves the grid at once, before OK; the database is checked only after the window
    // has closed.
    EXPECT_FALSE(Has(Rows(b), copyID));
    CloseWithOk(b);
    EXPECT_EQ(Count(QStringLiteral("select count(*) from V_RAW_DICT where RAW_ID = ?"), {copyID}), 0);
    // The nutrient rows must go together with the raw, or values would remain for an id that no
    // longer exists.
    EXPECT_EQ(Count(QStringLiteral("select count(*) from RAW_QLT where RAW_ID = ?"), {copyID}), 0);
}

TEST_F(RawDictWindow, ThePrintOfARawsNutrientsGoesToPdfWithItsName)
{
    // The program folder of the test gets the shipped templates.
    for (const char* name : {"RawNutrValue.fr3", "RawDictNutrValue.fr3"}) {
        // QFile::copy does not create folders, so the target folder has to exist first.
        QDir().mkpath(ReportsDir + QStringLiteral("Dcts"));
        ASSERT_TRUE(QFile::copy(testing_support::ProgramDir() + QStringLiteral("/reports/Dcts/") + QString::fromLatin1(name),
                                ReportsDir + QStringLiteral("Dcts/") + QString::fromLatin1(name)));
    }
    QFile::copy(testing_support::ProgramDir() + QStringLiteral("/languages/FR3_RU.lng"),
                Dir.filePath(QStringLiteral("languages/FR3_RU.lng")));
    const QString pdf = Dir.filePath(QStringLiteral("raw.pdf"));
    // ReportServices hands out shared state by reference, so a copy is kept here and put back by
    // the scope guard below. The guard also runs when an ASSERT leaves the test early, so the file
    // name hook cannot leak into other tests.
    TfrxReportServices saved = ReportServices();
    ReportServices().AskFileName = [pdf](QWidget*, const QString&, const QString&, const QString&) { return pdf; };
    const auto restore = ScopeExit([&] { ReportServices() = saved; });
    int previews = 0;
    // Printing opens a modal preview that would block the test, so the driver acts on the dialog
    // from inside. It exports only from a preview form and counts it; the file name comes from the
    // hook above.
    TModalDriverScope driver([&](QDialog& d) {
        if (auto* preview = dynamic_cast<TfrxPreviewForm*>(&d)) {
            ++previews;
            preview->ExportTo(TfrxExportKind::PDF);
        }
    });
    TfmRawDict* b = Open();
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    b->DctDM()->SetCurrDctObjID(Maize);
    b->ShowCurrentRaw();
    b->RunAction(oaPrint);
    // A message box during the print is reported with its text before the preview count is
    // asserted, so the log shows the reason and not just a wrong count.
    for (const auto& box : Boxes.Boxes())
        ADD_FAILURE() << box.Text.toStdString();
    ASSERT_EQ(previews, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(tool.isEmpty()) << "pdftotext is needed to read the PDF back";
    QProcess p;
    // The final "-" sends the text to standard output, and UTF-8 is requested so that the Cyrillic
    // names can be compared.
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    p.waitForFinished(testing_support::kPatienceMs);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Кукуруза"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Сырой протеин")));
    // The panel's rows are as they were.
    EXPECT_EQ(b->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt.State(), dsBrowse);
}


TEST_F(RawDictWindow, TheCrossPrintTakesTheGroupWithItsSubgroupsAndTheBaseNutrients)
{
    // The base-nutrient list's table comes with its dialog.
    if (Count(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'RAW_BASE_QLT'")) == 0)
        Exec(QStringLiteral("create table RAW_BASE_QLT (QLT_ID integer, RAW_ID integer)"));
    // Emptied first, so that the list consists of exactly the two nutrients inserted below and the
    // record count of 2 holds.
    Exec(QStringLiteral("delete from RAW_BASE_QLT"));
    Exec(QStringLiteral("insert into RAW_BASE_QLT (QLT_ID) values (7)"));
    Exec(QStringLiteral("insert into RAW_BASE_QLT (QLT_ID) values (18)"));
    TdmRawDict dm(Context, false);
    dm.Init();
    dm.PrepareRawQltCross(GrainsGroup);
    // Maize has to be found under the grains group, while Sbm, which belongs elsewhere, must stay
    // out of the print.
    EXPECT_TRUE(dm.mdsPrintRaw.Locate(QStringLiteral("RAW_ID"), Maize));
    EXPECT_FALSE(dm.mdsPrintRaw.Locate(QStringLiteral("RAW_ID"), Sbm));
    EXPECT_EQ(dm.mdsPrintQlt.RecordCount(), 2);
    dm.mdsPrintQlt.First();
    // Nutrient 18 was inserted second but comes first, so neither insertion order nor id order
    // decides.
    EXPECT_EQ(dm.mdsPrintQlt.FieldByName(QStringLiteral("QLT_ID")).AsInteger(), 18); // by sequence
    // The report value belongs to the crossing of the current raw and the current nutrient, so
    // both cursors are placed before it is asked for. Here that is Maize with nutrient 7, giving
    // 8.
    ASSERT_TRUE(dm.mdsPrintRaw.Locate(QStringLiteral("RAW_ID"), Maize));
    ASSERT_TRUE(dm.mdsPrintQlt.Locate(QStringLiteral("QLT_ID"), 7));
    QVariant value;
    dm.frReportGetValue(QStringLiteral("CrossRawQltValue"), value);
    EXPECT_DOUBLE_EQ(value.toDouble(), 8);
}

TEST_F(RawDictWindow, TheAccountingSystemsRequestAndReply)
{
    // With no raws the request is still the single opening separator, not an empty string.
    EXPECT_EQ(RawPrices1C::Request({}), QStringLiteral("$"));
    // Each raw adds its id, a slash, its external key and a closing "$": "$" + "12/A-1$" + "15/$".
    // An empty key keeps its slash, so the parts stay in place.
    EXPECT_EQ(RawPrices1C::Request({{12, QStringLiteral("A-1")}, {15, QString()}}), QStringLiteral("$12/A-1$15/$"));
    // The request is passed as a string literal inside an expression, so a quote in a key is
    // doubled: a"b becomes a""b. Without that the literal would end early.
    EXPECT_EQ(RawPrices1C::EvalExpression(QStringLiteral("$1/a\"b$")),
              QStringLiteral("ОстаткиСырьяДляРецептов(\"$1/a\"\"b$\")"));
    // One reply covers several rules: a point and a comma both work as decimal sign (10.5 and
    // 3,2), the empty piece between "$$" is skipped, and an empty quantity or price counts as 0.
    // Four separators therefore give two records.
    const std::vector<TRawPriceRecord> records = RawPrices1C::ParseReply(QStringLiteral("$7/10.5/3,2$$8//$"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].RawID, 7);
    EXPECT_DOUBLE_EQ(records[0].Qnt, 10.5);
    EXPECT_DOUBLE_EQ(records[0].Price, 3.2);
    EXPECT_DOUBLE_EQ(records[1].Qnt, 0);
    EXPECT_DOUBLE_EQ(records[1].Price, 0);
    EXPECT_THROW(RawPrices1C::ParseReply(QStringLiteral("$x/1/1$")), EConvertError);
    EXPECT_THROW(RawPrices1C::ParseReply(QStringLiteral("$7/1/abc$")), EConvertError);
    // "nan" and "inf" can pass as floating-point numbers in common parsers, so they are tested
    // apart from plain letters; they must be refused too.
    EXPECT_THROW(RawPrices1C::ParseReply(QStringLiteral("$7/1/nan$")), EConvertError);
    EXPECT_THROW(RawPrices1C::ParseReply(QStringLiteral("$7/inf/1$")), EConvertError);

    // The fetch over a data set of raw rows.
    TMemTableEh rows;
    rows.AddField(QStringLiteral("RAW_ID"), ftInteger);
    rows.AddField(QStringLiteral("RAW_RQNT"), ftFloat);
    rows.CreateDataSet();
    // Maize starts with a quantity of 5 and Wheat with null; the last check of this test looks at
    // what became of the 5.
    rows.AppendRecord({Maize, 5.0});
    rows.AppendRecord({Wheat, QVariant()});
    // No connection on this platform.
    try {
        // Without a connection the call has to throw. Returning normally is the failure, which the
        // next line records.
        TdmRawDict::FillRawPrices(Context, rows, [](int, double, double) {});
        ADD_FAILURE() << "fetched";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Невозможно запустить 1С!"));
    }
    // Fake server that notes each call as "method:argument" and gives a fixed reply. The reply
    // names Wheat before Maize, uses both decimal signs and includes raw 999, which is not in the
    // data set.
    struct TFakeServer : IRawAccountingServer {
        QString CallMethod(const QString& method, const QString& argument) override
        {
            Calls.push_back(method + QLatin1Char(':') + argument);
            return QStringLiteral("$2002/7/12.5$2001/3,5/10$999/1/1$");
        }
        QStringList Calls;
    };
    auto server = std::make_shared<TFakeServer>();
    // A copy of the connector in force, put back by the guard below even when an assertion ends
    // the test early.
    const TRawAccountingConnector saved = RawAccountingConnectorOf(Context);
    RawAccountingConnectorOf(Context) = [server] { return server; };
    const auto restore = ScopeExit([&] { RawAccountingConnectorOf(Context) = saved; });
    std::vector<TRawPriceRecord> got;
    TdmRawDict::FillRawPrices(Context, rows, [&got](int id, double q, double p) { got.push_back({id, q, p}); });
    ASSERT_EQ(server->Calls.size(), 1);
    // The raws are sent in row order, so Maize comes first with its external key. Only the
    // beginning is compared, which leaves the rest of the request open.
    EXPECT_TRUE(server->Calls[0].startsWith(QStringLiteral("EvalExpr:ОстаткиСырьяДляРецептов(\"$2001/MAIZE")))
        << server->Calls[0].toStdString();
    // Three records come back but two are handed on, because 999 matches no row. They arrive in
    // the order of the reply, so Wheat is first and Maize second with "3,5" read as 3.5.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].RawID, Wheat);
    EXPECT_DOUBLE_EQ(got[1].Qnt, 3.5);
    rows.Locate(QStringLiteral("RAW_ID"), Maize);
    // The old quantity of 5 is gone and the new one is not in the row: the fetch clears the column
    // and delivers figures through the callback alone, so a caller that wants them in the rows
    // must write them there.
    EXPECT_TRUE(rows.FieldByName(QStringLiteral("RAW_RQNT")).IsNull());
}

TEST_F(RawDictWindow, TheGroupTreeStatement)
{
    EXPECT_EQ(TfmRawDict::GetGroupsSelectSQL(Context), QStringLiteral("select * from sp_sel_raw_groups(1, 0)"));
    // A global switch that changes the statement. The check uses EXPECT, which does not leave the
    // test, so the line that switches it back is still reached.
    DebugMode = true;
    EXPECT_TRUE(TfmRawDict::GetGroupsSelectSQL(Context).contains(QStringLiteral("from 1 for 63")));
    DebugMode = false;
}

} // namespace

namespace {

// A raw of the program outside developer mode: nothing painted as editable,
// a line that says why and how to get an own copy, which then takes edits.
TEST_F(RawDictWindow, AProgramRawSaysItIsReadOnlyAndHowToCopyIt)
{
    TfmRawDict* b = Open();
    b->resize(1280, 720);
    b->frmGroups->SetSelGroupID(GrainsGroup);
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    b->DctDM()->SetCurrDctObjID(Maize);
    b->ShowCurrentRaw();
    b->show();
    // Key presses that act as shortcuts need an active window, and F2 is pressed further down.
    QApplication::setActiveWindow(b);
    QTest::qWait(300);
    TfrmRawQlt* values = b->frmRawProps->frmRawQlt;
    // Asks the grid's paint handler for the value cell of one nutrient and returns the background
    // it chose. This tests the colour without reading pixels; an invalid colour means that the
    // handler left the default.
    const auto valueBackground = [values](int qltID) {
        TDataSet& rows = values->RawQltDM()->mdsRawQlt;
        EXPECT_TRUE(rows.Locate(QStringLiteral("QLT_ID"), qltID));
        TColCellParamsEh params;
        params.Row = rows.Rows().CurrentDisplayRow();
        TColumnEh* column = values->dgrRawQlt->FindFieldColumn(QStringLiteral("QLT_VAL"));
        EXPECT_TRUE(column && values->dgrRawQlt->Events().OnGetCellParams);
        // EXPECT does not stop the code, and ASSERT cannot be used in a lambda that returns a
        // value, so the handler is checked again before the call.
        if (column && values->dgrRawQlt->Events().OnGetCellParams)
            values->dgrRawQlt->Events().OnGetCellParams(values->dgrRawQlt, column, params);
        return params.Background;
    };
    ASSERT_TRUE(b->frmRawProps->ReadOnly());
    EXPECT_FALSE(valueBackground(7).isValid()) << "no cell is painted as editable";
    // isVisibleTo asks whether the label would show inside this window, so the answer does not
    // depend on the window itself being on screen.
    EXPECT_FALSE(values->lbEditorModeColor->isVisibleTo(b));
    EXPECT_TRUE(b->lblProgramRaw->isVisibleTo(b));
    EXPECT_TRUE(b->lblProgramRaw->text().contains(QStringLiteral("(F2)")));
    if (const QString dir = qEnvironmentVariable("PABULON_SHOTS"); !dir.isEmpty()) {
        QDir().mkpath(dir);
        EXPECT_TRUE(b->grab().save(dir + QStringLiteral("/raw-window-program-raw.png")));
    }

    // F2 makes an own copy: it takes edits, and the line goes.
    b->SetActiveControl(b->dgrDDB);
    NewName = QStringLiteral("Кукуруза своя");
    QTest::keyClick(b->dgrDDB, Qt::Key_F2);
    EXPECT_EQ(Edits, 1);
    // A negative id shows that the cursor now stands on the user's own copy and no longer on
    // Maize.
    ASSERT_LT(b->DctDM()->CurrDctObjID(), 0);
    // Lets the event loop run before the panel's new state is checked.
    QTest::qWait(300);
    EXPECT_FALSE(b->frmRawProps->ReadOnly());
    EXPECT_FALSE(b->lblProgramRaw->isVisibleTo(b));
    EXPECT_TRUE(values->lbEditorModeColor->isVisibleTo(b));
    EXPECT_TRUE(valueBackground(7).isValid()) << "the value cells take edits";
}

// The window as the user sees it; saved into PABULON_SHOTS when set.
TEST_F(RawDictWindow, TheWindowDrawsTheGridAndTheDetailPanel)
{
    TfmRawDict* b = ShowMaize(QSize(1280, 720));
    const QImage shot = b->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    // The bound lies below the 1280 asked for, so the exact width is not required, only that a
    // window of real size was drawn.
    EXPECT_GE(shot.width(), 1000);
    if (const QString dir = qEnvironmentVariable("PABULON_SHOTS"); !dir.isEmpty()) {
        EXPECT_TRUE(shot.save(dir + QStringLiteral("/raw-dict-window.png")));
    }
}

// With English chosen, the window opens in English: its commands, the
// grid's titles and the detail panel.

} // namespace

namespace {

TEST_F(RawDictWindow, TheIngredientPickerMarksTheHostsIngredientsAndReturnsTheChosen)
{
    TRaw& premix = Raw(Premix);
    // The hook is set to the window's real picker and called through the hook further down, so the
    // test takes the same way as a caller that knows only the hook.
    RawFrameHooksOf(Context).PickNestedIngredients = &TfmRawDict::PickNestedIngredients;
    std::unique_ptr<TNestedIngredient> entry = std::make_unique<TNestedIngredient>(&premix, &Raw(Limestone), 0.1);
    // Limestone becomes an ingredient of the premix before the picker opens; this is what the
    // picker has to show as marked.
    premix.NestedIngredients().Add(std::move(entry));
    std::vector<int> marked;
    bool readOnly = false;
    // The picker is modal, so its state is copied into the variables above while it is open. After
    // OK the dialog may no longer exist.
    TModalDriverScope driver([&](QDialog& d) {
        auto* b = dynamic_cast<TfmRawDict*>(&d);
        if (!b)
            return;
        marked = b->Selection().Manager() ? b->Selection().Manager()->SelRecords : std::vector<int>{};
        readOnly = b->frmRawProps->ReadOnly();
        // Adds a second mark next to the one the picker set itself. The result then holds both
        // ids, which shows that the host's existing ingredient is kept.
        b->Selection().Manager()->SelectRecord(Chol60, false);
        b->bbOk->click();
    });
    const std::vector<int> chosen = RawFrameHooksOf(Context).PickNestedIngredients(Context, Limestone, &premix);
    EXPECT_EQ(marked, std::vector<int>{Limestone});
    EXPECT_TRUE(readOnly); // a picker changes nothing in its panel
    EXPECT_EQ(chosen, (std::vector<int>{Limestone, Chol60}));
}

TEST_F(RawDictWindow, RowColoursTellOwnRawsAndRawsThatFailValidation)
{
    TRaw* own = NewRaw(QStringLiteral("Своя смесь"));
    // This raw has an external key and the broken one gets none, so the broken raw has two reasons
    // for a colour and the test can tell which one wins.
    own->SetExternalID(QStringLiteral("OWN-1"));
    own->RawQltList().GetByID(18)->SetValueInDM(100);
    TRaw* broken = NewRaw(QStringLiteral("Ошибочная"));
    broken->RawQltList().GetByID(18)->SetValueInDM(100);
    broken->RawQltList().GetByID(7)->SetValue(150); // over 100 %
    TfmRawDict* b = Open();
    b->DctDM()->SetFilterByBeast(false);
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    TDataSet* table = b->DctDM()->Table();
    // Finds the raw's display row, moves the cursor away with First, and then lets a record scope
    // point field reads at that row. A handler that read the cursor's raw instead would return the
    // wrong colours. A raw that is not listed gives row -1 and fails the check.
    auto paramsOf = [&](int rawID) {
        TColCellParamsEh params;
        const int row = table->Locate(QStringLiteral("RAW_ID"), rawID) ? table->Rows().CurrentDisplayRow() : -1;
        EXPECT_GE(row, 0);
        table->First(); // the cell is painted without moving the cursor
        const TDataSet::TRecordScope scope(*table, row);
        b->dgrDDB->Events().OnGetCellParams(b->dgrDDB, b->dgrDDB->Columns()[0], params);
        return params;
    };
    const TColCellParamsEh ownCell = paramsOf(own->RawID());
    EXPECT_EQ(ownCell.Background, QColor(0xAA, 0xFF, 0xAA));
    // An invalid font colour means the default text colour, so a valid raw of the user's differs
    // only by its green background.
    EXPECT_FALSE(ownCell.FontColor.isValid());
    const TColCellParamsEh brokenCell = paramsOf(broken->RawID());
    EXPECT_EQ(brokenCell.FontColor, QColor(0xFF, 0x15, 0x15)); // red wins over the missing external key
    const TColCellParamsEh shipped = paramsOf(Maize);
    EXPECT_FALSE(shipped.Background.isValid());
    b->DctDM()->SetCurrDctObjID(broken->RawID());
    // The message has to quote the offending value, 150, so the user can see which figure is
    // wrong.
    EXPECT_TRUE(b->GetCurrRawErrorMessage().contains(QStringLiteral("150"))) << b->GetCurrRawErrorMessage().toStdString();
}

} // namespace

namespace {

TEST_F(RawDictWindow, AnEditInThePanelIsLoggedWithTheRawAndSavedOnOk)
{
    TRaw* own = NewRaw(QStringLiteral("Своя смесь"));
    own->SetShortName(QStringLiteral("Своя"));
    own->RawQltList().GetByID(18)->SetValueInDM(100);
    own->RawQltList().GetByID(7)->SetValue(20);
    TfmRawDict* b = Open();
    b->DctDM()->SetFilterByBeast(false);
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    b->DctDM()->SetCurrDctObjID(own->RawID());
    b->ShowCurrentRaw();
    ASSERT_FALSE(b->frmRawProps->ReadOnly());
    TDataSet& rows = b->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt;
    ASSERT_TRUE(rows.Locate(QStringLiteral("QLT_ID"), 7));
    // Edit, SetText and Post take the same route as a value entered as text in the panel, so the
    // change passes through the data set's own handling and not directly into the raw.
    rows.Edit();
    rows.FieldByName(QStringLiteral("QLT_VAL")).SetText(QStringLiteral("21.5"));
    rows.Post();
    // Read before OK, since the checks below need the id after the window is gone.
    const int id = own->RawID();
    CloseWithOk(b);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select QLT_VAL from RAW_QLT where RAW_ID = ? and QLT_ID = 7"), {id}).toDouble(), 21.5);
    // The newest matching entry is taken. The search text stops at "21", before the decimal sign,
    // so it matches whether the log writes a point or a comma.
    const QString context = Scalar(QStringLiteral("select first 1 CONTEXT from LOG_MESSAGES where MSG starting with "
                                                  "'Изменено значение качественного показателя Сырой протеин на 21' "
                                                  "order by LOG_MSG_ID desc"))
                                .toString();
    // The log names the raw by its short name, which is why one was set above, together with its
    // id.
    EXPECT_EQ(context, QStringLiteral("Ингредиенты \"Своя\" (ID=%1)").arg(id));
}

TEST_F(RawDictWindow, OneValueTypedIntoTheGridWritesOneRowAndLeavesTheOtherRowsAndTheScrollAlone)
{
    TRaw* own = NewRaw(QStringLiteral("Своя смесь"));
    own->SetShortName(QStringLiteral("Своя"));
    own->SetManualQltCalc(true);
    // Enough stored values for the grid to scroll.
    int n = 1;
    // Gives up to 30 ordinary nutrients the values 0.01, 0.02 and so on up to 0.30. As they all
    // differ, a row that took over another row's value would show in the comparison. Virtual
    // nutrients and 17 and 18 are left out.
    for (const auto& [qltID, qlt] : RawContext().QltDct()->Items())
        if (qltID != 17 && qltID != 18 && !IsVirtualNutrient(RawContext().QltDct(), qltID) && n <= 30)
            own->RawQltList().GetByID(qltID)->SetValue(0.01 * n++);
    own->RawQltList().GetByID(18)->SetValueInDM(100);
    // Everything is stored before the window opens, so the later OK has nothing to write except
    // the single typed value.
    ASSERT_TRUE(AppRawDct(Context)->Save(nullptr));
    const int id = own->RawID();

    TfmRawDict* b = Open();
    b->resize(1000, 600);
    b->DctDM()->SetFilterByBeast(false);
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    b->DctDM()->SetCurrDctObjID(id);
    b->ShowCurrentRaw();
    ASSERT_FALSE(b->frmRawProps->ReadOnly());
    TDBGridEh* grid = b->frmRawProps->frmRawQlt->dgrRawQlt;
    TDataSet& rows = b->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt;
    // The grid is made low on purpose so that the rows do not fit; the assertion below confirms
    // that there is something to scroll.
    grid->resize(grid->width(), 160);
    QApplication::processEvents();
    ASSERT_GT(grid->verticalScrollBar()->maximum(), 0);
    // The cursor on a row near the end, which the view scrolls to.
    rows.Rows().MoveToDisplayRow(rows.Rows().DisplayRowCount() - 3);
    QApplication::processEvents();
    ASSERT_GT(grid->verticalScrollBar()->value(), 0);
    // Row, nutrient, scroll position and all row values are recorded before typing, as the state
    // that the edit must leave alone.
    const int edited = rows.Rows().CurrentDisplayRow();
    const int qltID = rows.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
    const int scroll = grid->verticalScrollBar()->value();
    const std::vector<QVariantList> before = RowValues(rows);

    grid->setFocus();
    grid->SetSelectedIndex(grid->FindFieldColumn(QStringLiteral("QLT_VAL"))->Index());
    TypeInto(grid, QStringLiteral("0,5"), Qt::Key_Return);
    QApplication::processEvents();
    // The raw in memory already has the value here, before OK; the database is checked at the end.
    EXPECT_DOUBLE_EQ(own->RawQltList().GetByID(qltID)->Value(), 0.5);
    EXPECT_EQ(rows.Rows().CurrentDisplayRow(), edited);
    EXPECT_EQ(grid->verticalScrollBar()->value(), scroll);
    const std::vector<QVariantList> after = RowValues(rows);
    ASSERT_EQ(after.size(), before.size());
    // The edited row is skipped because it is meant to change; every other row must be equal field
    // by field.
    for (size_t r = 0; r < after.size(); ++r)
        if (int(r) != edited) {
            EXPECT_EQ(after[r], before[r]) << "row " << r;
        }

    // Taken after the typing and before OK, so that the difference shows just what closing the
    // window writes.
    const QMap<QString, int> written = RowsWrittenByTable();
    CloseWithOk(b);
    // Besides the event log and the settings a closing window keeps (CFG).
    QMap<QString, int> delta;
    // value() gives 0 for a table missing from the first reading, so a table written for the first
    // time is counted too.
    for (const auto& [table, count] : RowsWrittenByTable().asKeyValueRange())
        if (count != written.value(table) && !table.startsWith(QStringLiteral("LOG_")) && table != QStringLiteral("CFG"))
            delta.insert(table, count - written.value(table));
    // The whole map is compared: a second row in RAW_QLT, or a write to some other table outside
    // the exceptions, fails the test and is listed by name.
    EXPECT_EQ(delta, (QMap<QString, int>{{QStringLiteral("RAW_QLT"), 1}})) << delta.keys().join(QLatin1Char(' ')).toStdString();
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("select QLT_VAL from RAW_QLT where RAW_ID = ? and QLT_ID = ?"), {id, qltID}).toDouble(),
                     0.5);
}

TEST_F(RawDictWindow, LettersInAValueCellAreRefusedOnceInOwnWordsAndACommaIsADecimalPoint)
{
    TRaw* own = NewRaw(QStringLiteral("Своя смесь"));
    own->SetShortName(QStringLiteral("Своя"));
    own->RawQltList().GetByID(7)->SetValue(20);
    TfmRawDict* b = Open();
    b->resize(1400, 900);
    b->DctDM()->SetFilterByBeast(false);
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    b->DctDM()->SetCurrDctObjID(own->RawID());
    b->ShowCurrentRaw();
    ASSERT_FALSE(b->frmRawProps->ReadOnly());
    TDBGridEh* grid = b->frmRawProps->frmRawQlt->dgrRawQlt;
    TDataSet& rows = b->frmRawProps->frmRawQlt->RawQltDM()->mdsRawQlt;
    ASSERT_TRUE(rows.Locate(QStringLiteral("QLT_ID"), 7));
    QApplication::processEvents();
    grid->setFocus();
    grid->SetSelectedIndex(grid->FindFieldColumn(QStringLiteral("QLT_VAL"))->Index());
    const auto typeInto = [grid](const QString& text, Qt::Key end) { TypeInto(grid, text, end); };
    // Boxes recorded earlier are dropped, so the count below covers only what the typing causes.
    Boxes.Clear();
    typeInto(QStringLiteral("abc"), Qt::Key_Return);
    // Exactly one box: leaving the cell after a refusal must not raise the same complaint again.
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("\"abc\" - не число."));
    EXPECT_EQ(Boxes.Boxes()[0].Icon, TMsgIcon::Error);
    // The refused text must not reach the raw, which keeps its 20.
    EXPECT_DOUBLE_EQ(own->RawQltList().GetByID(7)->Value(), 20);
    if (const QString shots = qEnvironmentVariable("PABULON_SHOTS"); !shots.isEmpty()) {
        // The box as the program shows it, over the window.
        QDir().mkpath(shots);
        b->grab().save(shots + QStringLiteral("/raw-window-letters.png"));
        QMessageBox box(QMessageBox::Critical, Boxes.Boxes()[0].Caption, Boxes.Boxes()[0].Text, QMessageBox::Ok, b);
        box.show();
        QApplication::processEvents();
        box.grab().save(shots + QStringLiteral("/error-box-letters.png"));
    }
    // Escape takes the refused text out of the editor, and Cancel ends a row edit that is still
    // open. Otherwise the next typing would start in a half-finished edit.
    QTest::keyClick(grid->InplaceEditor() ? grid->InplaceEditor() : static_cast<QWidget*>(grid), Qt::Key_Escape);
    if (rows.IsEditing())
        rows.Cancel();

    Boxes.Clear();
    ASSERT_TRUE(rows.Locate(QStringLiteral("QLT_ID"), 7));
    // The counterpart to the letters: "21,5" is taken without a box and stored as 21.5.
    typeInto(QStringLiteral("21,5"), Qt::Key_Return);
    EXPECT_TRUE(Boxes.Boxes().empty());
    EXPECT_DOUBLE_EQ(own->RawQltList().GetByID(7)->Value(), 21.5);
}

} // namespace

namespace {

TEST_F(RawDictWindow, ABlockedRawIsGreyAndTheCommandTogglesIt)
{
    DebugMode = true; // raw blocking is in force
    // Puts the global switch back however the test ends, so later tests do not run with blocking
    // in force.
    const auto back = ScopeExit([this] { DebugMode = false; });
    TRaw* own = NewRaw(QStringLiteral("Своя смесь"));
    own->RawQltList().GetByID(18)->SetValueInDM(100);
    TfmRawDict* b = Open();
    EXPECT_TRUE(b->acBlockRaw->isVisible());
    b->DctDM()->SetFilterByBeast(false);
    b->DctDM()->RefreshDctData(GrainsGroup, QString());
    b->DctDM()->SetCurrDctObjID(own->RawID());
    // Called directly in place of opening the menu; it is the step that sets the command's text
    // from the current raw's state, so it is repeated after the toggle.
    b->PopupMenuOpening();
    EXPECT_EQ(b->acBlockRaw->text(), QStringLiteral("Заблокировать сырьё"));
    // QAction::trigger does nothing on a disabled action, so the command is enabled first to make
    // sure that it runs.
    b->acBlockRaw->setEnabled(true);
    b->acBlockRaw->trigger(); // checks and blocks
    EXPECT_TRUE(own->Blocked());
    b->PopupMenuOpening();
    EXPECT_EQ(b->acBlockRaw->text(), QStringLiteral("Разблокировать сырьё"));
    TDataSet* table = b->DctDM()->Table();
    const int row = table->Rows().CurrentDisplayRow();
    // Directs field reads to the blocked raw's row while the paint handler is called by hand.
    const TDataSet::TRecordScope scope(*table, row);
    TColCellParamsEh params;
    b->dgrDDB->Events().OnGetCellParams(b->dgrDDB, b->dgrDDB->Columns()[0], params);
    EXPECT_EQ(params.Background, QColor(Qt::gray)); // blocked wins over green
    EXPECT_EQ(params.FontColor, QColor(Qt::white));
}

} // namespace
