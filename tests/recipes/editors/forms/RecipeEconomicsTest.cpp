// The economics of the compound-feed editor on the demo broiler starter,
// driven as a user drives it: economics switched on from the recipe menu,
// the animal kind chosen in the economy dialog, the broiler template on its
// page with the recipe's cost; an optimisation later the cost follows; a
// formula typed, a block pasted and undone by keys; the recipe saved with
// its sheet (orcus reads the stored workbook with the same values) and
// reopened with it; switched off, the page goes and so does the sheet.
#include "tests/recipes/model/economics/OrcusReader.h"
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"

#include "core/database/QueryHelpers.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/economics/MixSheetEconomy.h"
#include "recipes/model/economics/SheetXlsx.h"
#include "recipes/editing/forms/economics/BeastEconomyDlg.h"
#include "recipes/editing/forms/economics/SheetView.h"
#include "recipes/editing/SingleRcpDM.h"
#include "recipes/editors/forms/RecipeEconomics.h"
#include "recipes/editors/forms/RecipeEditor.h"
#include "platform/system/SettingsStore.h"
#include "tests/support/TestDb.h"
#include "tests/support/PrivateHome.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct TEconomicsDbContext : TDemoDbContext {
    int GenID(const QString& generator, int step) override { return static_cast<int>(::GenID(Copy.Db.get(), generator, step)); }
};

class RecipeEconomics : public TViewsDbSuite<RecipeEconomics, TEconomicsDbContext> {
public:
    static constexpr const char* kDbFile = "recipe-economics.fdb";

protected:
    void SetUp() override
    {
        TViewsDbSuite::SetUp();
        if (!Ctx->Sheets)
            Ctx->LoadSellingPriceSheets();
        ASSERT_TRUE(Settings.isValid());
        Stores = std::make_unique<TStoreFoldersScope>(Settings.path());
        Host.Rcp = Ctx;
        Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
        Host.CurrencyShortName = QStringLiteral("руб.");
        Commands.PriceLists = Ctx->PriceLists;
        Commands.RegKeyColWidth = QStringLiteral("Software\\qel\\Pabulon\\ColumnsWidth");
        Commands.ScreenWidth = 1920;
        SetMessageBoxHook([this](const TMessageBoxRequest& request) {
            Boxes << request.Text;
            return TMsgAnswer::Yes;
        });
        RcpID = StoreDemoFeed(*Ctx, "BR_START", QStringLiteral("BR-1"));
    }
    void TearDown() override
    {
        Close();
        SetMessageBoxHook({});
        Stores.reset();
    }
    void Open()
    {
        Tran = std::make_unique<TFbTransaction>(Ctx->Copy.Db.get());
        Tran->StartTransaction();
        Store = std::make_unique<TRcpDbStore>(*Ctx, *Tran);
        Dm = std::make_unique<TSingleRcpDM>(Host, Store.get(), true);
        ASSERT_EQ(Dm->Load(RcpID), 1);
        TMixEditorArgs args;
        args.MixDM = Dm.get();
        args.Settings.CurrencyShortName = Host.CurrencyShortName;
        Editor = std::make_unique<TfmRecipeEditor>(std::move(args), Commands);
        Editor->Initialize();
        Editor->resize(1500, 900);
        Editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor.get()));
        QApplication::processEvents();
    }
    void Close()
    {
        Editor.reset();
        Dm.reset();
        Store.reset();
        if (Tran && Tran->Active())
            Tran->Rollback();
        Tran.reset();
    }
    // The item of the main menu clicked, as the user chooses a command.
    void ChooseFromMenu(QAction* action)
    {
        QMenu* menu = nullptr;
        for (QMenu* m : Editor->mmMain->findChildren<QMenu*>())
            if (m->actions().contains(action))
                menu = m;
        ASSERT_NE(menu, nullptr) << action->text().toStdString();
        menu->popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        QApplication::processEvents();
    }
    // Economics switched on and the kind confirmed in the dialog; the kind it proposed.
    QString SwitchOnConfirmingTheKind()
    {
        QString proposed;
        bool answered = false;
        // The dialog opens once the menu item is clicked: it is looked for until then.
        auto poll = std::make_shared<std::function<void()>>();
        *poll = [&, poll] {
            auto* dialog = qobject_cast<TfmBeastEconomyDlg*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) {
                QTimer::singleShot(10, *poll);
                return;
            }
            for (QRadioButton* item : dialog->rgBeastEconomy->findChildren<QRadioButton*>())
                if (item->isChecked())
                    proposed = item->text();
            answered = true;
            QTest::mouseClick(dialog->bbOK, Qt::LeftButton);
        };
        QTimer::singleShot(0, *poll);
        ChooseFromMenu(Editor->Economics().acBeastEconomy);
        EXPECT_TRUE(answered) << "the economy dialog opened";
        *poll = [] {};
        return proposed;
    }
    // The window's picture under a strip with its caption: the offscreen
    // platform draws no title bar of its own.
    static void SaveTitledShot(QWidget& window, const char* name)
    {
        const QString dir = qEnvironmentVariable("PABULON_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QApplication::processEvents();
        const QPixmap body = window.grab();
        const int strip = window.fontMetrics().height() + 12;
        QPixmap shot(body.width(), body.height() + strip);
        shot.fill(QColor(0xdd, 0xdd, 0xdd));
        QPainter painter(&shot);
        painter.setFont(window.font());
        painter.drawText(QRect(8, 0, body.width() - 16, strip), Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
        painter.drawPixmap(0, strip, body);
        painter.end();
        shot.save(QDir(dir).filePath(QString::fromLatin1(name)));
    }
    TSheetView& View() const { return *Editor->Economics().cxExcel; }
    TSheetDocument& Sheet() const { return Editor->Economics().Sheet(); }
    QTableView& Grid() const { return *View().grdSheet; }
    void Click(int row, int col)
    {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().visualRect(Grid().model()->index(row, col)).center());
        QApplication::processEvents();
    }
    void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&Grid(), key, modifiers);
        QApplication::processEvents();
    }
    void Type(const QString& text)
    {
        QTest::keyClicks(&Grid(), text.left(1));
        QApplication::processEvents();
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, &Grid());
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    TSheetPos Keyed(const char* rowKey) const
    {
        const auto pos = TMixSheetEconomy::GetKeyedCell(&Sheet(), QStringLiteral("RCP_1"), QString::fromLatin1(rowKey));
        return pos ? *pos : TSheetPos{-1, -1};
    }
    static double Rounded(double v) { return std::round(v * 100) / 100; }
    // What the sheet shows, as orcus's reader prints it.
    std::map<std::pair<int, int>, QString> Shown() const
    {
        std::map<std::pair<int, int>, QString> cells;
        for (const auto& item : Sheet().Content().Items) {
            const TSheetValue v = Sheet().Value(item.Pos.Row, item.Pos.Col);
            if (v.Kind == TSheetValue::vkNumber)
                cells[{item.Pos.Row, item.Pos.Col}] = QString::number(v.Number, 'g', 12);
            else if (v.Kind != TSheetValue::vkEmpty)
                cells[{item.Pos.Row, item.Pos.Col}] = v.Text;
        }
        return cells;
    }

    QTemporaryDir Settings;

    std::unique_ptr<TStoreFoldersScope> Stores;
    TMultiBlendHost Host;
    TMixEditorCommandsEnv Commands;
    int RcpID = 0;
    std::unique_ptr<TFbTransaction> Tran;
    std::unique_ptr<TRcpDbStore> Store;
    std::unique_ptr<TSingleRcpDM> Dm;
    std::unique_ptr<TfmRecipeEditor> Editor;
    QStringList Boxes;
};

TEST_F(RecipeEconomics, TheBroilerTemplateFollowsTheOptimisationTakesTheUsersFormulasAndIsSavedWithTheRecipe)
{
    Open();
    QTabWidget* pages = Editor->pgcRcpQM;
    QWidget* page = Editor->Economics().tsEconomics;
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(page))) << "no economics yet";

    // On, the broiler kind of the recipe proposed and confirmed.
    EXPECT_EQ(SwitchOnConfirmingTheKind(), QStringLiteral("Бройлер"));
    ASSERT_TRUE(Editor->Economics().acBeastEconomy->isChecked());
    ASSERT_TRUE(pages->isTabVisible(pages->indexOf(page)));
    EXPECT_EQ(pages->currentWidget(), page);
    EXPECT_EQ(Dm->ActiveRcp()->Header().EconomicType(), etBroiler);
    const TSheetPos cost = Keyed("INPUT_SENA_KORMA");
    ASSERT_GE(cost.Row, 0);
    EXPECT_EQ(Sheet().DisplayText(Keyed("MARKA_KORMA").Row, cost.Col), QStringLiteral("BR-1"));
    EXPECT_EQ(Sheet().DisplayText(1, cost.Col), TMixSheetEconomy::RcpLabel(RcpID));

    // Optimised (F5): the cost on the sheet follows.
    ASSERT_NO_FATAL_FAILURE(ActivateWindowOf(*Editor));
    Editor->dgrDDB->setFocus();
    QTest::keyClick(Editor.get(), Qt::Key_F5);
    QApplication::processEvents();
    ASSERT_GT(Dm->ActiveRcp()->OutCost(), 0) << Boxes.join(QLatin1Char('\n')).toStdString();
    pages->setCurrentWidget(page);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(Sheet().Value(cost.Row, cost.Col).Number, Rounded(Dm->ActiveRcp()->OutCost()));

    // The user's formula typed into a free cell below the template.
    const int free = Sheet().UsedRange().Bottom + 2;
    Click(free, cost.Col);
    Type(QStringLiteral("=") + SheetCellName(cost.Row, cost.Col) + QStringLiteral("/1000"));
    EXPECT_DOUBLE_EQ(Sheet().Value(free, cost.Col).Number, Rounded(Dm->ActiveRcp()->OutCost()) / 1000);
    // A block copied next to it, and the paste undone.
    Click(free, cost.Col);
    Keys(Qt::Key_C, Qt::ControlModifier);
    Click(free + 1, cost.Col);
    Keys(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Sheet().EditText(free + 1, cost.Col), QStringLiteral("=") + SheetCellName(cost.Row + 1, cost.Col) + QStringLiteral("/1000"));
    Keys(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Sheet().Cell(free + 1, cost.Col).Kind, TSheetCell::ckEmpty);
    Click(free, cost.Col);
    SaveShot(*Editor, "recipe-editor-economics.png");

    // Saved: the stored workbook reads, by orcus too, as the sheet shows.
    const auto shown = Shown();
    const QString formula = Sheet().EditText(free, cost.Col);
    ChooseFromMenu(Editor->acSave);
    const QByteArray stored =
        testing_support::ScalarSql(Ctx->Copy.Db.get(), QStringLiteral("select ECONOMIC from RCPLIST where RCP_ID = ?"), {RcpID}).toByteArray();
    ASSERT_FALSE(stored.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(OrcusCells(stored, false), shown);
    EXPECT_EQ(OrcusCells(stored, true), shown);

    // Reopened: the page with the user's formula.
    Close();
    Open();
    ASSERT_TRUE(Editor->Economics().acBeastEconomy->isChecked());
    ASSERT_TRUE(Editor->pgcRcpQM->isTabVisible(Editor->pgcRcpQM->indexOf(Editor->Economics().tsEconomics)));
    EXPECT_EQ(Sheet().EditText(free, cost.Col), formula);
    EXPECT_EQ(Shown(), shown);

    // Off: the page goes, the nutrient page is shown, the sheet is dropped.
    ChooseFromMenu(Editor->Economics().acBeastEconomy);
    EXPECT_FALSE(Editor->Economics().acBeastEconomy->isChecked());
    EXPECT_FALSE(Editor->pgcRcpQM->isTabVisible(Editor->pgcRcpQM->indexOf(Editor->Economics().tsEconomics)));
    EXPECT_EQ(Editor->pgcRcpQM->currentWidget(), Editor->tsRcpQM);
    EXPECT_TRUE(Dm->ActiveRcp()->Header().EconomicData().isEmpty());
    EXPECT_EQ(Dm->ActiveRcp()->Header().EconomicType(), etNone);
}

// Stored sheets that are no workbook, or that broke the reader (orcus's own
// exception, a directory stating gigabytes, a crash, two assertions): the
// recipe opens without its sheet, the user is told once in the program's
// words, saving leaves the stored bytes as they were, and the program goes
// on to open the recipe again with the next one.
TEST_F(RecipeEconomics, AStoredSheetThatCannotBeReadKeepsThePageHiddenSaysSoOnceAndIsNotOverwritten)
{
    const QString notShown = QStringLiteral("\r\nЛист экономики не показан; сохранённый лист остаётся без изменений.");
    const QString notWorkbook = QStringLiteral("Лист экономики не прочитан: сохранённые данные не являются книгой .xlsx.");
    const QString damaged = QStringLiteral("Лист экономики не прочитан: книга .xlsx повреждена.");
    const struct {
        const char* File;
        QString Message;
    } cases[] = {
        {nullptr, notWorkbook},
        {"sheet-foreign-exception.xlsx", damaged},
        {"sheet-orcus-3.6gb-alloc.xlsx", damaged},
        {"sheet-orcus-detect-segv.xlsx", damaged},
        {"sheet-orcus-charref-assert.xlsx", damaged},
        {"sheet-orcus-colhidden-assert.xlsx", damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.File ? c.File : "not a workbook");
        QByteArray bytes("not a workbook");
        if (c.File) {
            QFile file(QStringLiteral(PABULON_ECONOMICS_FIXTURES "/hostile/") + QString::fromLatin1(c.File));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
        }
        testing_support::ExecSql(Ctx->Copy.Db.get(),
                                 QStringLiteral("update RCPLIST set IS_ECONOMICS = 1, ECONOMIC_TYPE = ?, ECONOMIC = ? where RCP_ID = ?"),
                                 {static_cast<int>(etBroiler), bytes, RcpID});
        Boxes.clear();
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_FALSE(Editor->pgcRcpQM->isTabVisible(Editor->pgcRcpQM->indexOf(Editor->Economics().tsEconomics)));
        EXPECT_EQ(Boxes, QStringList{c.Message + notShown});
        ChooseFromMenu(Editor->acSave);
        EXPECT_EQ(testing_support::ScalarSql(Ctx->Copy.Db.get(), QStringLiteral("select ECONOMIC from RCPLIST where RCP_ID = ?"), {RcpID})
                      .toByteArray(),
                  bytes);
        Close();
    }
}

// A stored sheet with cells only at A1 and IV65536 opens with its two
// cells, each walk over the sheet looking at those only.
TEST_F(RecipeEconomics, AStoredSheetWithTwoFarCornersOpensWithItsTwoCells)
{
    QFile file(QStringLiteral(PABULON_ECONOMICS_FIXTURES "/hostile/sheet-corners.xlsx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    testing_support::ExecSql(Ctx->Copy.Db.get(), QStringLiteral("update RCPLIST set IS_ECONOMICS = 1, ECONOMIC_TYPE = ?, ECONOMIC = ? where RCP_ID = ?"),
                             {static_cast<int>(etBroiler), file.readAll(), RcpID});
    Open();
    ASSERT_TRUE(Editor->Economics().IsLoaded()) << Boxes.join(QLatin1Char('\n')).toStdString();
    Editor->pgcRcpQM->setCurrentWidget(Editor->Economics().tsEconomics);
    QApplication::processEvents();
    EXPECT_EQ(Sheet().Content().Items.size(), 2u);
    EXPECT_LT(Sheet().CellsVisited(), 100);
}

// The economy dialog carries the one caption the editor gives it; Cancel
// leaves the economics off and the switch unticked; confirmed, the sheet's
// edit line shows a cell of the sheet, not one of the program's keys.
TEST_F(RecipeEconomics, TheEconomyDialogIsCaptionedOnceAndCancelLeavesTheEconomicsOff)
{
    Open();
    QString caption;
    bool answered = false;
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [&, poll] {
        auto* dialog = qobject_cast<TfmBeastEconomyDlg*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(10, *poll);
            return;
        }
        caption = dialog->windowTitle();
        SaveTitledShot(*dialog, "economy-dialog.png");
        answered = true;
        QTest::mouseClick(dialog->bbCancel, Qt::LeftButton);
    };
    QTimer::singleShot(0, *poll);
    ChooseFromMenu(Editor->Economics().acBeastEconomy);
    *poll = [] {};
    ASSERT_TRUE(answered) << "the economy dialog opened";
    EXPECT_EQ(caption, QStringLiteral("Создать шаблон экономики"));
    EXPECT_FALSE(Editor->Economics().acBeastEconomy->isChecked());
    EXPECT_FALSE(Dm->ActiveRcp()->Header().IsEconomics());
    EXPECT_FALSE(Editor->pgcRcpQM->isTabVisible(Editor->pgcRcpQM->indexOf(Editor->Economics().tsEconomics)));
    EXPECT_FALSE(Editor->Economics().IsEdited()) << "nothing was switched on";

    // Asked again and confirmed: the template's key cells stay out of the edit line.
    EXPECT_EQ(SwitchOnConfirmingTheKind(), QStringLiteral("Бройлер"));
    ASSERT_TRUE(Editor->Economics().IsLoaded());
    const TSheetPos at = View().CurrentCell();
    EXPECT_FALSE(Sheet().IsRowHidden(at.Row));
    EXPECT_FALSE(Sheet().IsColumnHidden(at.Col));
    EXPECT_NE(View().edtFormula->text(), QStringLiteral("BEG_ATTR"));
    EXPECT_EQ(View().lblCell->text(), SheetCellName(at.Row, at.Col));
    SaveShot(*Editor, "recipe-editor-economics-opened.png");
}

TEST_F(RecipeEconomics, AnEditOfTheSheetAloneIsOfferedForSavingWhenTheEditorCloses)
{
    testing_support::ExecSql(Ctx->Copy.Db.get(), QStringLiteral("update RCPLIST set IS_ECONOMICS = 1, ECONOMIC_TYPE = ? where RCP_ID = ?"),
                             {static_cast<int>(etPig), RcpID});
    Open();
    ASSERT_TRUE(Editor->Economics().IsLoaded()) << "the pig template, as the recipe asks";
    Editor->pgcRcpQM->setCurrentWidget(Editor->Economics().tsEconomics);
    QApplication::processEvents();
    const int free = Sheet().UsedRange().Bottom + 2;
    Click(free, 3);
    Type(QStringLiteral("777"));
    Boxes.clear();
    Editor->close();
    QApplication::processEvents();
    ASSERT_EQ(Boxes.size(), 1) << "the save question";
    TSheetDocument stored;
    const QByteArray bytes =
        testing_support::ScalarSql(Ctx->Copy.Db.get(), QStringLiteral("select ECONOMIC from RCPLIST where RCP_ID = ?"), {RcpID}).toByteArray();
    ASSERT_FALSE(bytes.isEmpty());
    LoadSheetXlsx(stored, bytes);
    EXPECT_EQ(stored.Value(free, 3).Number, 777);
}

} // namespace
