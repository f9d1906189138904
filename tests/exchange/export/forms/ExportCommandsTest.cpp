// The export commands offscreen: the export-options dialog by the rights
// the user holds, the file names a command proposes, and the one runner on
// a copy of the distribution database (a cancel writes nothing, a failed
// run releases the driver and the wait window and leaves no package).
#include "exchange/export/forms/ExportParametersDlg.h"
#include "exchange/export/forms/PackageExport.h"

#include "tests/exchange/export/ExchangeTestSupport.h"
#include "tests/support/Shots.h"
#include "tests/support/TestSupport.h"

#include "core/ParamStore.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WinWait.h"
#include "dictionaries/framework/browsers/AbstDict.h"
#include "dictionaries/framework/browsers/DctPackages.h"
#include "exchange/export/DictExporters.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

using namespace exchange_test;

namespace {

// Anchored at the end but not at the start, so a test puts its own "^prefix" in front. It fixes
// just the shape, four digits and five pairs before the extension, which keeps the name checks
// independent of the clock.
const QString kStamp = QStringLiteral("\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}\\.pbq$");

// Searches for the pattern anywhere in the text; a pattern without "^" would also accept a name
// with something unexpected in front.
bool Matches(const QString& text, const QString& pattern) { return QRegularExpression(pattern).match(text).hasMatch(); }

// The returned function keeps its own copy of the set, so a temporary may be passed in.
// Holding({}) is a working checker that answers no to everything, which is not the same as passing
// {} for the checker itself.
std::function<bool(const QString&)> Holding(std::set<QString> rights)
{
    return [rights](const QString& right) { return rights.count(right) != 0; };
}

// The boxes the dialog shows, by object name.
QStringList ShownBoxes(TfmExportParametersDlg& dlg)
{
    // isVisible() is true for a box only while the dialog itself is on screen, so this has to be
    // called from inside a driver callback. The names come in the order of the list below, and the
    // expected lists must follow it.
    QStringList names;
    for (QCheckBox* box : {dlg.chkExportPriceLists, dlg.chkExportRawPrices, dlg.chkExportRcpPrices, dlg.chkExportClients})
        if (box->isVisible())
            names << box->objectName();
    return names;
}

} // namespace

// Everything about the dialog is checked inside the driver's callback, which runs while
// AskExportParameters waits for an answer; the driver therefore has to exist before that call.
TEST(ExportParametersDlg, ShowsABoxPerRightHeldAndLowersTheDialogByEachHiddenOne)
{
    struct TCase {
        std::set<QString> Rights;
        QStringList Boxes;
        // 162 is the height with all four boxes, and a hidden box takes off 26. One right hides
        // three boxes: 162 - 78 = 84. Two rights hide two: 162 - 52 = 110.
        int Height;
    };
    const TCase cases[] = {
        {{"export_price_lists", "export_raw_prices", "export_rcp_prices", "export_clients"},
         {"chkExportPriceLists", "chkExportRawPrices", "chkExportRcpPrices", "chkExportClients"},
         162},
        {{"export_clients"}, {"chkExportClients"}, 162 - 78},
        {{"export_raw_prices", "export_clients"}, {"chkExportRawPrices", "chkExportClients"}, 162 - 52},
    };
    for (const TCase& c : cases) {
        TParamStore options;
        // Were the dialog not to appear, the expectations in the callback would not run and could
        // not fail; the check of this counter after the call closes that gap.
        int shown = 0;
        TDialogDriver<TfmExportParametersDlg> driver([&](TfmExportParametersDlg& dlg) {
            ++shown;
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Параметры экспорта"));
            EXPECT_EQ(ShownBoxes(dlg), c.Boxes);
            EXPECT_EQ(dlg.width(), 335);
            EXPECT_EQ(dlg.height(), c.Height);
            // Stacked from the top: 9 pixels above each box of 17.
            int top = 9;
            // A hidden box is skipped without moving top, so the visible ones must close up. With
            // raw prices and clients held, the boxes are expected at 9 and 35, although raw prices
            // is second in the full list and clients fourth. The walk relies on the boxes being
            // found in their order from top to bottom.
            for (QCheckBox* box : dlg.findChildren<QCheckBox*>())
                if (box->isVisible()) {
                    EXPECT_TRUE(box->isChecked());
                    // The width is taken from the box itself, so a changed caption does not break
                    // the check; left edge, top and height are fixed.
                    EXPECT_EQ(box->geometry(), QRect(8, top, box->width(), 17)) << box->objectName().toStdString();
                    top += 26;
                }
            if (c.Rights.size() == 1)
                testing_support::SaveShot(&dlg, "export-options-one-right");
            else if (c.Rights.size() == 4)
                testing_support::SaveShot(&dlg, "export-options-all-rights");
            // Has to stay last: once the dialog is accepted and closed, its boxes no longer count
            // as visible.
            dlg.bbOK->click();
        });
        ASSERT_TRUE(AskExportParameters(options, Holding(c.Rights)));
        EXPECT_EQ(shown, 1);
        // Each option true exactly when its box was shown and checked.
        for (const QString& right : TExporter::ExportRights())
            EXPECT_EQ(options.GetValue(TExporter::ExportRightToParamName(right)).toBool(), c.Rights.count(right) != 0)
                << right.toStdString();
    }
}

TEST(ExportParametersDlg, UncheckedBoxesExportFalseCancelWritesNothingAndNoRightShowsNoDialog)
{
    TParamStore options;
    // A value foreign to the export options, put in so that the test can tell a store that was
    // emptied from one that was merely added to.
    options.SetValue(QStringLiteral("Left.Over"), 1);
    {
        TDialogDriver<TfmExportParametersDlg> driver([](TfmExportParametersDlg& dlg) {
            for (QCheckBox* box : dlg.findChildren<QCheckBox*>())
                box->setChecked(false);
            dlg.bbOK->click();
        });
        // An empty checker stands for nobody being signed in: the dialog appears and all four
        // options get written.
        ASSERT_TRUE(AskExportParameters(options, {}));
        ASSERT_EQ(driver.Count, 1) << "nobody signed in lacks a right";
    }
    EXPECT_FALSE(options.Exists(QStringLiteral("Left.Over"))) << "the store is emptied first";
    // An unchecked box is stored as an explicit false. Counting first matters, because the loop
    // below would also pass over an empty store.
    ASSERT_EQ(options.Count(), 4);
    for (const QVariant& v : options.Values())
        EXPECT_FALSE(v.toBool());

    {
        TDialogDriver<TfmExportParametersDlg> driver([](TfmExportParametersDlg& dlg) { dlg.bbCancel->click(); });
        // The store still holds the four values of the run before, so a count of 0 shows that a
        // cancel also leaves none of the old options behind.
        EXPECT_FALSE(AskExportParameters(options, {}));
        EXPECT_EQ(options.Count(), 0) << "a cancelled dialog writes nothing";
    }
    {
        TDialogDriver<TfmExportParametersDlg> driver([](TfmExportParametersDlg& dlg) { dlg.bbOK->click(); });
        // True with an untouched dialog: a caller must read the result as "go on", not as "the
        // user pressed OK". False is kept for the cancel above.
        EXPECT_TRUE(AskExportParameters(options, Holding({})));
        EXPECT_EQ(driver.Count, 0) << "holding none of the rights, the command goes on without the dialog";
        EXPECT_EQ(options.Count(), 0);
    }
}

// A single ID gives the singular kind with the document number, several give the plural with their
// count. The copy with five IDs still carries DocNum 15, and its name must show 5 instead.
TEST(ExportFileNames, TakeTheKindAndNumberOrTheCountAndReplaceWhatAFileNameCannotHold)
{
    TDocumentsExport one;
    one.IDs = {7};
    one.DocNum = 15;
    one.KindSingular = QStringLiteral("Рецепт");
    one.KindPlural = QStringLiteral("Рецепты");
    EXPECT_TRUE(Matches(DocumentsPackageFileName(one), QStringLiteral("^Рецепт№15_") + kStamp)) << DocumentsPackageFileName(one).toStdString();
    TDocumentsExport several = one;
    several.IDs = {1, 2, 3, 4, 5};
    EXPECT_TRUE(Matches(DocumentsPackageFileName(several), QStringLiteral("^Рецепты\\(5\\)_") + kStamp));
    // A dictionary whose name holds a slash, one object or several.
    const QString oneObject = TdmAbstDict::PackageFileName(QStringLiteral("Корма/добавки"), QStringLiteral("Мел: \"кормовой\""), 1);
    // The colon and both quotes turn into underscores while the space stays. The closing quote's
    // underscore is followed by the separator before the stamp, hence two in a row.
    EXPECT_TRUE(Matches(oneObject, QStringLiteral("^Корма_добавки_Мел_ _кормовой__") + kStamp)) << oneObject.toStdString();
    // The backslash, apostrophe, question mark and asterisk are replaced one for one. With an
    // empty second part a single separator stands before the stamp, not two.
    EXPECT_TRUE(Matches(ExportPackageFileName(QStringLiteral("a\\b'c?d*e"), QString()), QStringLiteral("^a_b_c_d_e_") + kStamp));
}

namespace {

// The runner on a copy of the distribution database, with the dictionary
// writers and a save dialog that answers what the test says.
class ExportRunner : public ::testing::Test {
protected:
    // The client library is loaded and the database copied before it is opened. Runs add rows to
    // EXPORT_LOG, so they work on a copy in the temporary folder. A failed ASSERT here keeps the
    // test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        ASSERT_TRUE(testing_support::LoadFbClient());
        ASSERT_TRUE(testing_support::CopyDistributionDb(Dir.filePath(QStringLiteral("src.fdb")), false));
        Db = testing_support::OpenDb(Dir.filePath(QStringLiteral("src.fdb")));
        TPackageExportHost& host = Host;
        // Built when called, and through this, so a test may set Rights after SetUp and the next
        // run sees them.
        host.Context = [this] {
            TExchangeContext ctx = ContextOn(Db.get());
            ctx.HoldsRight = [this](const QString& right) { return Rights.count(right) != 0; };
            return ctx;
        };
        host.Settings = nullptr;
        AddDictExporters(host.Catalogue);
        // Notes the title and the proposed name, then returns Answer as it is at that moment; an
        // empty Answer plays the part of a cancelled dialog.
        host.SaveDialog = [this](QWidget*, const QString& title, const QString& proposed) {
            Asked.push_back({title, proposed});
            return Answer;
        };
    }
    // DocNum would show in a proposed name for one ID only. An empty list is allowed and leads to
    // the NothingChosen message.
    TDocumentsExport Units(std::vector<int> ids) const
    {
        TDocumentsExport r;
        r.RootType = etMeasureUnit;
        r.IDs = std::move(ids);
        r.DocNum = 3;
        r.KindSingular = QStringLiteral("Единица");
        r.KindPlural = QStringLiteral("Единицы");
        r.NothingChosen = QStringLiteral("Выберите единицы для выгрузки в XML.");
        r.DialogTitle = QStringLiteral("Сохранить единицы в файл");
        return r;
    }
    // Hidden files are listed too, so a leftover temporary file with a dot name would be noticed.
    // Folders are left out, and the default sorting by name lets callers compare with a fixed
    // list.
    QStringList FilesInDir() const { return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot); }
    static int WaitWindowsOpen()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<TfmWinWait*>(w) && w->isVisible();
        return n;
    }

    // Declared before Db, and so destroyed after it: the database is closed before its folder is
    // removed.
    QTemporaryDir Dir;
    std::unique_ptr<TFbDatabase> Db;
    std::set<QString> Rights;
    QString Answer;
    std::vector<std::pair<QString, QString>> Asked;
    testing_support::TMessageBoxRecorder Boxes;
    // What the export commands run with: the test's database and rights.
    TPackageExportHost Host;
};

} // namespace

TEST_F(ExportRunner, WritesTheChosenObjectsWithTheOptionsIntoTheFileChosen)
{
    Rights = {QStringLiteral("export_clients")};
    Answer = Dir.filePath(QStringLiteral("units.pbq"));
    TDialogDriver<TfmExportParametersDlg> options([](TfmExportParametersDlg& dlg) { dlg.bbOK->click(); });
    // The one right in Rights is what brings up the options dialog; the driver confirms it, and
    // the save dialog then answers with units.pbq.
    ASSERT_TRUE(ExportDocumentsToPackage(Host, nullptr, Units({1, 2})));
    EXPECT_EQ(options.Count, 1);
    ASSERT_EQ(Asked.size(), 1u);
    EXPECT_EQ(Asked[0].first, QStringLiteral("Сохранить единицы в файл"));
    // Just the file name is compared, because the proposal may carry a folder. Two IDs give the
    // plural and "(2)".
    EXPECT_TRUE(Matches(QFileInfo(Asked[0].second).fileName(), QStringLiteral("^Единицы\\(2\\)_") + kStamp));
    std::vector<QString> names;
    for (const TZipEntry& e : ReadZip(Answer))
        names.push_back(e.Name);
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("MeasureUnits.xml"), QStringLiteral("Packet.xml")}));
    EXPECT_EQ(WaitWindowsOpen(), 0);
    EXPECT_TRUE(Boxes.Boxes().empty());
}

TEST_F(ExportRunner, NothingChosenOrACancelWritesNothing)
{
    // At least one right is needed here: without any, the options dialog would be passed over and
    // there would be nothing to cancel.
    Rights = {QStringLiteral("export_price_lists")};
    Answer = Dir.filePath(QStringLiteral("units.pbq"));
    // Nothing chosen: the window's message, no dialog.
    {
        TDialogDriver<TfmExportParametersDlg> options([](TfmExportParametersDlg& dlg) { dlg.bbOK->click(); });
        // The empty choice is noticed before the options dialog, so the driver's count stays 0
        // although a right is held.
        EXPECT_FALSE(ExportDocumentsToPackage(Host, nullptr, Units({})));
        EXPECT_EQ(options.Count, 0);
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Выберите единицы для выгрузки в XML."));
    }
    // The options cancelled: no file asked for, no package.
    {
        TDialogDriver<TfmExportParametersDlg> options([](TfmExportParametersDlg& dlg) { dlg.bbCancel->click(); });
        EXPECT_FALSE(ExportDocumentsToPackage(Host, nullptr, Units({1})));
        EXPECT_EQ(options.Count, 1);
        EXPECT_TRUE(Asked.empty());
    }
    // The save dialog cancelled.
    {
        Answer.clear();
        TDialogDriver<TfmExportParametersDlg> options([](TfmExportParametersDlg& dlg) { dlg.bbOK->click(); });
        EXPECT_FALSE(ExportDocumentsToPackage(Host, nullptr, Units({1})));
        // One in total, as neither of the two earlier attempts got as far as the save dialog.
        EXPECT_EQ(Asked.size(), 1u);
    }
    EXPECT_EQ(FilesInDir(), QStringList{QStringLiteral("src.fdb")});
    EXPECT_EQ(WaitWindowsOpen(), 0);
}

// Rights stays empty, so no options dialog comes up and no driver for it is needed. The first run
// makes a good package, the second fails over it, and the bytes are compared.
TEST_F(ExportRunner, AFailedRunReleasesTheDriverAndTheWaitWindowAndLeavesTheEarlierPackage)
{
    Answer = Dir.filePath(QStringLiteral("units.pbq"));
    ASSERT_TRUE(ExportDocumentsToPackage(Host, nullptr, Units({1})));
    // The file is read inside a lambda so that it is closed again before the next run tries to
    // replace it.
    const QByteArray before = [&] {
        QFile f(Answer);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_FALSE(before.isEmpty());
    // A unit that is not in the database fails the run halfway (the file replaced at Yes).
    Boxes.SetAnswer(TMsgAnswer::Yes);
    // Unit 1 exists and 987654 does not. The Yes set above is needed to get past the overwrite
    // question, otherwise the run would end there without throwing.
    EXPECT_THROW(ExportDocumentsToPackage(Host, nullptr, Units({1, 987654})), Exception);
    EXPECT_EQ(WaitWindowsOpen(), 0);
    QFile f(Answer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(FilesInDir(), (QStringList{QStringLiteral("src.fdb"), QStringLiteral("units.pbq")})) << "no temporary file left";
    // The run's transaction went with the driver: the database is free.
    auto tr = CreateReadCommittedTransaction(Db.get());
    // The single row belongs to the first run; the failed one must leave none.
    EXPECT_EQ(ExecFIBSQL(Db.get(), QStringLiteral("select count(*) from EXPORT_LOG"), {}, tr.get())->Fields(0).AsInteger(), 1);
    tr->Commit();
}

TEST_F(ExportRunner, AnExistingFileIsReplacedOnlyWhenTheUserSaysYesAndItCanBe)
{
    Answer = Dir.filePath(QStringLiteral("units.pbq"));
    ASSERT_TRUE(ExportDocumentsToPackage(Host, nullptr, Units({1})));
    EXPECT_TRUE(Boxes.Boxes().empty()) << "a new file is not asked about";
    const auto bytes = [this] {
        QFile f(Answer);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    // A new transaction for every count sees what the runs have committed so far, and committing
    // it leaves nothing open between the runs.
    const auto logRows = [this] {
        auto tr = CreateReadCommittedTransaction(Db.get());
        const int n = ExecFIBSQL(Db.get(), QStringLiteral("select count(*) from EXPORT_LOG"), {}, tr.get())->Fields(0).AsInteger();
        tr->Commit();
        return n;
    };
    const QByteArray first = bytes();
    const QString question = QStringLiteral("Файл %1 уже существует. Перезаписать?").arg(Answer);
    // No: the package stays as it was, no run is logged.
    Boxes.SetAnswer(TMsgAnswer::No);
    // Two units instead of one, so that a package written in spite of the No would differ from the
    // first.
    EXPECT_FALSE(ExportDocumentsToPackage(Host, nullptr, Units({1, 2})));
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_EQ(Boxes.Boxes()[0].Text, question);
    EXPECT_EQ(Boxes.Boxes()[0].Icon, TMsgIcon::Question);
    EXPECT_EQ(Boxes.Boxes()[0].Buttons, TMsgButtons::YesNo);
    EXPECT_EQ(bytes(), first);
    EXPECT_EQ(logRows(), 1);
    EXPECT_EQ(WaitWindowsOpen(), 0);
    // Yes: the new package takes its place.
    Boxes.Clear();
    Boxes.SetAnswer(TMsgAnswer::Yes);
    EXPECT_TRUE(ExportDocumentsToPackage(Host, nullptr, Units({1, 2})));
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_NE(bytes(), first);
    EXPECT_EQ(logRows(), 2);
    // What cannot be replaced (a folder of that name): told, nothing written.
    const QString folder = Dir.filePath(QStringLiteral("folder.pbq"));
    ASSERT_TRUE(QDir().mkdir(folder));
    Answer = folder;
    Boxes.Clear();
    // A target that cannot be replaced is reported by a message and a false result, not by an
    // exception.
    EXPECT_FALSE(ExportDocumentsToPackage(Host, nullptr, Units({1})));
    // The overwrite question comes first and the error second, which is why the text and icon are
    // read from index 1.
    ASSERT_EQ(Boxes.Boxes().size(), 2u);
    EXPECT_EQ(Boxes.Boxes()[1].Text, QStringLiteral("Не удалось перезаписать файл!"));
    EXPECT_EQ(Boxes.Boxes()[1].Icon, TMsgIcon::Error);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Still the two successful runs: neither the No nor the folder added a row.
    EXPECT_EQ(logRows(), 2);
    // The folder itself does not appear here, since FilesInDir lists files alone.
    EXPECT_EQ(FilesInDir(), (QStringList{QStringLiteral("src.fdb"), QStringLiteral("units.pbq")})) << "no temporary file left";
}

TEST_F(ExportRunner, TheDictionaryWindowsWriterKnowsTheKindsItHasWritersFor)
{
    TDctPackageExchange exchange;
    // Fills the exchange from the fixture's host, so the writers work on the test's database. They
    // are looked up by the window's class name.
    PackageWritersOver(Host, exchange);
    for (const char* window : {"TfmMeasureDct", "TfmQltDict", "TfmPhytaseTensorDict", "TfmFermentAddMXDict"})
        EXPECT_TRUE(exchange.CanWrite(QLatin1String(window))) << window;
    // Their writers come later: the windows keep the command hidden.
    for (const char* window : {"TfmRawDict", "TfmPriceList", "TfmRcpProdDict", "TfmClientsDct"})
        EXPECT_FALSE(exchange.CanWrite(QLatin1String(window))) << window;
    const QString file = Dir.filePath(QStringLiteral("qlt.pbq"));
    // The file is passed in directly, so neither the options nor the save dialog takes part.
    ASSERT_TRUE(exchange.Write(QStringLiteral("TfmQltDict"), {1}, file, nullptr));
    std::vector<QString> names;
    for (const TZipEntry& e : ReadZip(file))
        names.push_back(e.Name);
    // Looks for the one entry and leaves room for others, unlike the runner's test above, which
    // fixes the whole list.
    EXPECT_NE(std::find(names.begin(), names.end(), QStringLiteral("Qlt.xml")), names.end());
}
