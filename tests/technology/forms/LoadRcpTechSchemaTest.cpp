/*
 * Drives the form that spreads a recipe's raws over the bunkers of a production line, by mouse and
 * keys, and checks its rows, its stored record and its printed card. The usual path is to pick a
 * feed from the database, open the form, place the raws that found no bunker, press OK and open
 * the form again to compare. Message boxes are answered and recorded by the fixture, so an answer
 * must be set before the click that raises the question. The card's rows are also built from a
 * loading made in memory, with no form or database.
 */
#include "TechFormsDb.h"

#include "platform/report/Report.h"
#include "technology/forms/LoadRcpTechSchema.h"
#include "technology/forms/LoadRcpTechSchemaModel.h"
#include "technology/forms/RcpPercent.h"
#include "technology/forms/TechCardReport.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "technology/schema/TechDemoLine.h"
#include "technology/schema/TechSchema.h"
#include "tests/support/Shots.h"
#include "tests/technology/schema/MemorySchemaSource.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <memory>

// Failures show a row as its values.
inline void PrintTo(const TLoadingRow& r, std::ostream* os)
{
    *os << "{" << r.RowID << " raw " << r.RawID << " pct " << r.RawPercent.value_or(-1) << " order " << r.OrderLoading
        << " cycle " << r.PercentCycle << " kg " << r.WeightCycle << " flag " << r.FlagBunkerBlock << " shredded "
        << r.Shredded.value_or(-1) << " place " << r.PlaceFenceRaw.toStdString() << "}";
}

namespace tech_forms_test {
namespace {

// The void helpers use ASSERT macros, which leave just the helper and not the test that called it.
// After a failed one the test goes on, so the first failure printed is the one to look at.
class LoadRcpTechSchemaTest : public TechFormsDb {
protected:
    // The demo compound feeds of the distribution database.
    std::vector<int> DemoFeeds()
    {
        std::vector<int> ids;
        // A connection and a transaction apart from Db. The query and the transaction hold
        // pointers to the connection, so it is declared first and is destroyed last.
        const std::unique_ptr<TFbDatabase> own = testing_support::OpenDb(DbFile);
        TFbTransaction tran(own.get());
        tran.StartTransaction();
        TFbQuery q(own.get(), &tran);
        // A recipe whose percents are all zero has nothing to load and is left out. The order by
        // the key makes front() the same feed in each test that takes just one.
        q.SetSQL(QStringLiteral("select r.RCP_ID from RCPLIST r join DOC_DCT d on d.DOC_ID = r.RCP_ID where d.DOC_TYPE_ID = 21 "
                                "and exists (select 1 from RCPREP rr where rr.RCP_ID = r.RCP_ID and rr.RAW_PERCENT > 0) "
                                "order by r.RCP_ID"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next())
            ids.push_back(q.Fields(0).AsInteger());
        return ids;
    }
    TLoadRcpTechCardInfo Card()
    {
        TLoadRcpTechCardInfo card;
        card.ProdName = QStringLiteral("Комбикорм для бройлеров");
        card.Enterprise = QStringLiteral("Демонстрационный комбикормовый завод");
        // The blanks around the number belong to the test: the printed card must read "рецепт №
        // 12", with a single blank before the number.
        card.RcpNum = QStringLiteral(" 12 ");
        card.ProdQnt = 10.5;
        card.HeadOfLaboratory = QStringLiteral("Иванова А. П.");
        card.HeadOfProduction = QStringLiteral("Петров С. В.");
        card.Nutrients = {{QStringLiteral("Сырой протеин"), QStringLiteral("%"), 21.5}, {QStringLiteral("ОЭ"), QStringLiteral("ккал/кг"), 3000}};
        // The report is asked for by its bare name; the folder and the ".fr3" ending are added
        // here, so the templates must lie in "reports" under the program's folder.
        card.LoadTemplate = [](TfrxReport& report, const QString& name) {
            report.LoadFromFile(testing_support::ProgramDir() + QStringLiteral("/reports/") + name + QStringLiteral(".fr3"));
        };
        return card;
    }
    std::unique_ptr<TfmLoadRcpTechSchema> OpenForm(int rcpID)
    {
        auto form = std::make_unique<TfmLoadRcpTechSchema>(Db.get(), rcpID, Card());
        // A form that could not open is returned without being shown, so that the caller can read
        // its error. Callers check OpenError() before they touch the grid or the loading.
        if (form->OpenError() == 0) {
            form->show();
            QApplication::processEvents();
        }
        return form;
    }
    static void ClickOk(TfmLoadRcpTechSchema& form)
    {
        // The click says nothing of its outcome, because a save may be refused with a box. The
        // caller reads result(), which is Accepted after a save that went through.
        QPushButton* ok = form.findChild<QPushButton*>(QStringLiteral("bbOk"));
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Types into a cell as a user does: a click on it, the text, Enter.
    static void TypeInto(QTableView* grid, int row, int column, const QString& text)
    {
        const QModelIndex index = grid->model()->index(row, column);
        // Scrolling comes first: the rectangle of a row out of view lies outside the viewport, and
        // the click would miss the cell.
        grid->scrollTo(index);
        const QRect rect = grid->visualRect(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
        // F2 opens the cell's editor and gives it the focus, which is how the next line finds it.
        // This needs the form's window to be the active one.
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        // With the old text selected the keys replace it; otherwise "1" typed into "30" would make
        // a longer number instead of 1.
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Chooses a raw for the bunker of a row in its drop-down, as a user does.
    static void ChooseRaw(QTableView* grid, int row, const QString& name)
    {
        const QModelIndex index = grid->model()->index(row, TLoadRcpTechSchemaModel::colRawView);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
        QTest::keyClick(grid, Qt::Key_F2);
        auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
        ASSERT_NE(combo, nullptr);
        // findText returns -1 for a name that is not offered. The check stops there, since
        // setCurrentIndex(-1) would clear the choice and the test would fail later for a less
        // clear reason.
        const int item = combo->findText(name);
        ASSERT_GE(item, 0) << name.toStdString();
        // setCurrentIndex does not emit activated() as a user's pick does, so the Return after it
        // is what ends the edit with the new choice.
        combo->setCurrentIndex(item);
        QTest::keyClick(combo, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The recipe's raws that found no bunker of their group go into empty
    // bunkers, each into the first empty one.
    static void CompleteLoading(TfmLoadRcpTechSchema& form)
    {
        // A reference to the form's own loading, not a copy: each raw chosen in the grid below is
        // seen by the next round of the loop.
        TRcpTechLoading& l = form.Loading();
        for (const TLoadRcpRaw& raw : l.RawList()) {
            // A RawID of zero or below is no raw of the recipe, so there is nothing to place for
            // it.
            if (raw.RawID <= 0)
                continue;
            // The search starts afresh for each raw, because choosing one changes the rows and an
            // iterator from the round before may no longer be valid.
            const auto& rows = l.Rows();
            if (std::any_of(rows.begin(), rows.end(), [&](const TLoadingRow& r) { return r.RawID == raw.RawID; }))
                continue;
            // An empty bunker, else one that repeats a raw with nothing in it.
            auto empty =
                std::find_if(rows.begin(), rows.end(), [](const TLoadingRow& r) { return r.RawID == TRcpTechLoading::kEmptyRaw; });
            if (empty == rows.end())
                empty = std::find_if(rows.begin(), rows.end(), [&](const TLoadingRow& r) {
                    // An unset percent counts as 1 here, so the row must hold an explicit zero.
                    // The count above 1 keeps the raw loaded elsewhere: with raw 101 at 30 in one
                    // row and at 0 in another, the second row may be taken, but a sole row of 101
                    // may not.
                    return r.RawID > 0 && r.RawPercent.value_or(1) == 0 &&
                           std::count_if(rows.begin(), rows.end(), [&](const TLoadingRow& o) { return o.RawID == r.RawID; }) > 1;
                });
            ASSERT_NE(empty, rows.end()) << "no bunker left for " << raw.RawName.toStdString();
            // The bunker is remembered by its RowID, since its row can change once a raw is
            // chosen. RowOf then finds where it stands now.
            const int bunker = empty->RowID;
            ChooseRaw(form.Grid(), static_cast<int>(empty - rows.begin()), raw.RawName);
            // No other bunker holds this raw, so the one just filled must take the whole percent
            // of the recipe.
            EXPECT_DOUBLE_EQ(l.Rows()[static_cast<size_t>(l.RowOf(bunker))].RawPercent.value_or(-1), raw.Percent);
        }
    }
    int SavedRows(int rcpID)
    {
        // The count is 0 until the first save and 1 from then on: saving the same recipe again
        // must replace its record, not add a second one.
        return Scalar(QStringLiteral("select count(*) from RCP_TECH_SCHEMA where RCP_ID = ?"), {rcpID}).toInt();
    }
};

TEST_F(LoadRcpTechSchemaTest, EveryDemoFeedIsSavedAndReopensEqual)
{
    const std::vector<int> feeds = DemoFeeds();
    // With an empty or short list the loop below would prove little or nothing.
    ASSERT_GE(feeds.size(), 8u);
    for (int rcpID : feeds) {
        SCOPED_TRACE(rcpID);
        // Declared outside the inner block because the first form is destroyed at the block's end.
        // The second form then has nothing to show but what was stored.
        std::vector<TLoadingRow> shown;
        {
            auto form = OpenForm(rcpID);
            // back() on an empty list is undefined, hence the check for empty() before the last
            // box is printed.
            ASSERT_EQ(form->OpenError(), 0) << (BoxTexts().empty() ? std::string() : BoxTexts().back().toStdString());
            // The suffix marks a loading built from the schema's default because none is stored
            // for the recipe. After the save below the title must come without it.
            EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" (по умолчанию)")));
            EXPECT_TRUE(form->Loading().BugRcpPercent().empty());
            CompleteLoading(*form);
            // A copy, as it has to outlive the form it is taken from.
            shown = form->Loading().Rows();
            ClickOk(*form);
            ASSERT_EQ(form->result(), QDialog::Accepted)
                << (BoxTexts().empty() ? std::string() : BoxTexts().back().toStdString()) << testing::PrintToString(form->Loading().Rows());
        }
        EXPECT_EQ(SavedRows(rcpID), 1);
        auto again = OpenForm(rcpID);
        ASSERT_EQ(again->OpenError(), 0);
        EXPECT_EQ(again->windowTitle(), QStringLiteral("Загрузка сырья в бункеры"));
        EXPECT_EQ(again->Loading().Rows(), shown);
        again->reject(); // "Сохранить изменения?" answered Yes: saved once more
        EXPECT_EQ(SavedRows(rcpID), 1);
    }
    // Nothing else was said than the question on closing and, where a dosing
    // unit doses less than its minimum, the question whether to save so.
    for (const QString& text : BoxTexts())
        EXPECT_TRUE(text == QStringLiteral("Сохранить изменения?") || text.contains(QStringLiteral("имеются дозаторы, у которых НмПД больше")))
            << text.toStdString();
}

TEST_F(LoadRcpTechSchemaTest, TheUserEditsTheLoadingAndSavesIt)
{
    const int rcpID = DemoFeeds().front();
    auto form = OpenForm(rcpID);
    ASSERT_EQ(form->OpenError(), 0);
    CompleteLoading(*form);
    TRcpTechLoading& l = form->Loading();
    QTableView* grid = form->Grid();
    // A raw in two bunkers: more than the recipe's percent in the second is refused.
    int holder = -1, second = -1;
    // Looks for two rows with the same raw of which the upper holds more than 1 percent, so that 1
    // can be moved from it and something is left. The break leaves just the inner loop; the test
    // of second in the outer condition ends the search.
    for (size_t i = 0; i < l.Rows().size() && second < 0; ++i)
        for (size_t j = i + 1; j < l.Rows().size(); ++j)
            if (l.Rows()[i].RawID > 0 && l.Rows()[j].RawID == l.Rows()[i].RawID && l.Rows()[i].RawPercent.value_or(0) > 1) {
                holder = static_cast<int>(i);
                second = static_cast<int>(j);
                break;
            }
    ASSERT_GE(second, 0);
    const int raw = l.Rows()[static_cast<size_t>(holder)].RawID;
    // From here on the bunkers are known by RowID. An edit may reorder the rows, and the indexes
    // found above would then point at other bunkers.
    const int holderBunker = l.Rows()[static_cast<size_t>(holder)].RowID;
    const int secondBunker = l.Rows()[static_cast<size_t>(second)].RowID;
    // The optional has a value: the search accepted this row for a percent above 1.
    const double pct = *l.Rows()[static_cast<size_t>(holder)].RawPercent;
    // Say the recipe asks for 30 and the first bunker holds 30. Then 1 more in the second makes 31
    // and is refused. With the first lowered to 29 the sum is short, which IsBug reports, and 1 in
    // the second brings it back to 30.
    TypeInto(grid, second, TLoadRcpTechSchemaModel::colRawPercent, QStringLiteral("1"));
    ASSERT_FALSE(BoxTexts().empty());
    EXPECT_TRUE(BoxTexts().back().contains(QStringLiteral("превосходит значение указанное в рецепте")));
    // Lowered in the first bunker, the rest goes into the second.
    TypeInto(grid, l.RowOf(holderBunker), TLoadRcpTechSchemaModel::colRawPercent, FloatToStr(pct - 1));
    EXPECT_TRUE(l.IsBug(raw));
    TypeInto(grid, l.RowOf(secondBunker), TLoadRcpTechSchemaModel::colRawPercent, QStringLiteral("1"));
    EXPECT_FALSE(l.IsBug(raw));
    // Kept by value, to compare with the top row after the reset at the end.
    const TLoadingRow first = l.Rows()[0];
    // A place of intake and a cycle parameter.
    TypeInto(grid, 0, TLoadRcpTechSchemaModel::colPlaceFenceRaw, QStringLiteral("S-3"));
    auto* mixTime = form->findChild<QLineEdit*>(QStringLiteral("edtMixTime"));
    ASSERT_NE(mixTime, nullptr);
    mixTime->setFocus();
    QTest::keyClicks(mixTime, QStringLiteral("180"));
    testing_support::SaveShot(form.get(), "load-rcp-tech-schema");
    const std::vector<TLoadingRow> edited = l.Rows();
    // The boxes shown so far include the refusal above. The same count after OK means that a
    // complete loading is saved without a question.
    const size_t boxes = BoxTexts().size();
    ClickOk(*form);
    ASSERT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(BoxTexts().size(), boxes);
    // Destroys the form before the recipe is opened again, so the rows must come from the
    // database. The references l, grid and mixTime are not to be used after this.
    form.reset();

    auto again = OpenForm(rcpID);
    EXPECT_EQ(again->Loading().Rows(), edited);
    EXPECT_EQ(again->findChild<QLineEdit*>(QStringLiteral("edtMixTime"))->text(), QStringLiteral("180"));
    EXPECT_EQ(again->Loading().Rows()[0].PlaceFenceRaw, QStringLiteral("S-3"));
    // A move inside the block keeps the numbers with the places.
    const int top = again->Loading().Rows()[0].RowID;
    // The move commands work on the current row, so it is set first. Up on the top row must leave
    // the order alone.
    again->Grid()->setCurrentIndex(again->Grid()->model()->index(0, TLoadRcpTechSchemaModel::colRawView));
    again->acRecordUp->trigger();
    EXPECT_EQ(again->Loading().Rows()[0].RowID, top);
    again->acRecordDown->trigger();
    EXPECT_EQ(again->Loading().Rows()[1].RowID, top);
    EXPECT_EQ(again->Grid()->currentIndex().row(), 1);
    // The order number and the block flag belong to the place and not to the bunker: the one that
    // has come up into row 0 now has 1 and 1, as the former top row had.
    EXPECT_EQ(again->Loading().Rows()[0].OrderLoading, 1);
    EXPECT_EQ(again->Loading().Rows()[0].FlagBunkerBlock, 1);
    // Sorting puts the blocks back in order of weight.
    again->acSortedByDozator->trigger();
    EXPECT_EQ(again->Loading().Rows()[0].RowID, top);
    // Reset goes back to the schema's default.
    again->acCommonReset->trigger();
    EXPECT_TRUE(again->windowTitle().endsWith(QStringLiteral(" (по умолчанию)")));
    EXPECT_EQ(again->Loading().Rows()[0].RowID, first.RowID);
    // The reset loading differs from the stored one, so closing asks; No leaves the stored record
    // as it is.
    Boxes.SetAnswer(TMsgAnswer::No);
    again->reject();
}

TEST_F(LoadRcpTechSchemaTest, BadInputIsRefusedAndNothingIsSaved)
{
    const int rcpID = DemoFeeds().front();
    struct TCase {
        const char* What;
        const char* Sql;
        // False when the fault is already found while the form is built, so there is no grid to
        // fill and no OK to press.
        bool Opens;
        const char* Text;
        // The answer given while OK is pressed. Only the case of the minimum needs No: its box
        // asks whether to save all the same, and Yes would store the loading.
        TMsgAnswer Answer = TMsgAnswer::Yes;
    };
    const TCase cases[] = {
        {"a dosing unit's maximum below its mass", "update LIB_TOOLS_DOZATOR set DOZ_MIN = 0, DOZ_MAX = 5 where DOZATOR_ID = 2", true,
         "Масса\r\nизготавливаемого комбикорма больше, чем НПД дозатора."},
        {"a dosing unit's minimum above its first mass", "update LIB_TOOLS_DOZATOR set DOZ_MIN = 1900 where DOZATOR_ID = 2",
         true, "имеются дозаторы, у которых НмПД больше", TMsgAnswer::No},
        {"a mixer without a capacity", "update LIB_TOOLS_MIXER set CAPACITY = 0 where MIXER_ID = 2", true,
         "Для данного рецепта не удалось произвести расчет."},
        {"no active schema", "update TECH_SCHEMA set IS_ACTIVE = 0", false, "Не задана активная схема."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // The data is spoiled before the form is built, since the constructor already reads the
        // schema and reports one that is missing.
        Exec(QString::fromUtf8(c.Sql));
        auto form = OpenForm(rcpID);
        if (c.Opens) {
            ASSERT_EQ(form->OpenError(), 0);
            CompleteLoading(*form);
            Boxes.SetAnswer(c.Answer);
            ClickOk(*form);
            EXPECT_NE(form->result(), QDialog::Accepted);
            // Closing asks whether to save. Yes would start the refused save again, so No is set
            // for the close and Yes is put back afterwards.
            Boxes.SetAnswer(TMsgAnswer::No);
            form->reject();
            Boxes.SetAnswer(TMsgAnswer::Yes);
        } else {
            EXPECT_NE(form->OpenError(), 0);
        }
        ASSERT_FALSE(BoxTexts().empty());
        // Where the form opened, the question on closing is the last box and the refusal stands
        // before it: with two boxes, index 2 - 2 = 0. Where it did not open, the refusal itself is
        // the last.
        EXPECT_TRUE(BoxTexts()[BoxTexts().size() - (c.Opens ? 2 : 1)].contains(QString::fromUtf8(c.Text)))
            << BoxTexts()[BoxTexts().size() - (c.Opens ? 2 : 1)].toStdString();
        EXPECT_EQ(SavedRows(rcpID), 0);
        // Each case alone.
        TearDown();
        // A fresh start of the fixture by hand, so that the update of one case, such as a mixer
        // without capacity, does not add to the next one.
        SetUp();
    }
}

TEST_F(LoadRcpTechSchemaTest, TheCardIsPrintedToPdf)
{
    const int rcpID = DemoFeeds().front();
    auto form = OpenForm(rcpID);
    ASSERT_EQ(form->OpenError(), 0);
    CompleteLoading(*form);
    // Set in the field without typing; the card must still take it up and print "гранулирования 85
    // С".
    auto* params = form->findChild<QLineEdit*>(QStringLiteral("edtGranuleTemperature"));
    params->setText(QStringLiteral("85"));
    const std::unique_ptr<QTemporaryDir> dir = testing_support::MakeTempDir();
    const QString pdf = dir->filePath(QStringLiteral("card.pdf"));
    ASSERT_TRUE(form->PrintTechCard(pdf));
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    // The pdftotext tool has to be installed, or waitForFinished fails. The "-layout" option keeps
    // the words of a table row on one line, and the last "-" sends the text to the standard
    // output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString read = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& expected :
         {QStringLiteral("Технологическая карта производства комбикорма"), QStringLiteral("Демонстрационный комбикормовый завод"),
          QStringLiteral("рецепт № 12"), QStringLiteral("Количество циклов смесителя: 6"), QStringLiteral("ПРЕДСМЕСЬ №1"),
          QStringLiteral("Сырой протеин"), QStringLiteral("Петров С. В."), QStringLiteral("гранулирования 85 С")})
        EXPECT_TRUE(read.contains(expected)) << expected.toStdString() << "\n" << read.toStdString();
    // Just the first 20 characters are looked for, so a long name that wraps after them in its
    // column is still found.
    for (const TLoadRcpRaw& raw : form->Loading().RawList())
        if (raw.RawID > 0)
            EXPECT_TRUE(read.contains(raw.RawName.left(20))) << raw.RawName.toStdString();
    // Pictures are made on request: with the variable set, page 1 is also written as a PNG at 80
    // dpi; without it the test does not need pdftoppm.
    const QString shots = qEnvironmentVariable("PABULON_SHOTS");
    if (!shots.isEmpty()) {
        QProcess page;
        page.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                                                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                QStringLiteral("1"), pdf, shots + QStringLiteral("/tech-card")});
        ASSERT_TRUE(page.waitForFinished(60000));
    }
    // The raws that are not loaded stop the print.
    for (size_t i = 0; i < form->Loading().Rows().size(); ++i)
        if (form->Loading().Rows()[i].RawID == form->Loading().Rows()[0].RawID)
            form->Model().Change([&] { form->Loading().SetRaw(static_cast<int>(i), 0); });
    EXPECT_FALSE(form->PrintTechCard(dir->filePath(QStringLiteral("none.pdf"))));
    EXPECT_TRUE(BoxTexts().back().contains(QStringLiteral("не засыпаны в бункер")));
    Boxes.SetAnswer(TMsgAnswer::No);
    form->reject();
}

TEST(TechCardRows, BlocksInLoadingOrderPremixHeadingAndLiquidsLast)
{
    TMemorySchemaSource source;
    // The demo line is written as schema text and read back from memory under the key 1, so this
    // test runs without a database.
    source.Put(1, TTechSchemaText::Write(TTechDemoLine::Parts()));
    TTechSchema schema(source, 1);
    // The percents add up to 100: 62.5 + 30 + 5 + 2 + 0.5. The list at the end of each raw names
    // the bunker groups it may go into, and a raw finds its bunkers by it.
    TRcpTechLoading loading(schema, {{101, QStringLiteral("Кукуруза"), 62.5, 2, {2001}}, {103, QStringLiteral("Шрот"), 30, 2, {2003}},
                                     {105, QStringLiteral("Масло"), 5, 2, {2005}}, {104, QStringLiteral("Мел"), 2, 2, {2006}},
                                     {107, QStringLiteral("Лизин"), 0.5, 2, {2007}}});
    // Prepare comes before Fill, and 0 means that the loading could be worked out for this schema.
    ASSERT_EQ(loading.Prepare(), 0);
    // kNoRow stands for a recipe with nothing stored, so the default loading is made.
    loading.Fill(TRcpTechLoadingText::kNoRow, {});
    const std::vector<TTechCardRawRow> rows = BuildTechCardRows(
        loading, 20, [](int model) { return QStringLiteral("M%1").arg(model); }, [](int) { return 1.01; });
    ASSERT_FALSE(rows.empty());
    // The grains' unit: six bunkers of maize and two empty (dropped).
    EXPECT_EQ(rows[0].RawName, QStringLiteral("Кукуруза"));
    // 20 t are 20000 kg, and 62.5 percent of them are 12500. The loss factor of 1.01 from the last
    // callback makes 12625.
    EXPECT_DOUBLE_EQ(rows[0].RawCharge, 12500);
    EXPECT_DOUBLE_EQ(rows[0].RawChargeLost, 12625);
    // The flag tells a row's place in its block: 1 on the first, 3 on the last and 2 on a row
    // between. With six rows of maize, the first block runs from row 0 to row 5.
    EXPECT_EQ(rows[0].Flag, 1);
    EXPECT_EQ(rows[3].DozName, QStringLiteral("M2"));
    EXPECT_EQ(rows[3].Flag, 2);
    EXPECT_EQ(rows[5].Flag, 3);
    // Compares whole texts, so the premix's row and its heading, which differ by the colon, are
    // told apart. A text that is not found gives rows.size().
    const auto at = [&](const QString& text) {
        return std::find_if(rows.begin(), rows.end(), [&](const TTechCardRawRow& r) { return r.DozName == text || r.RawName == text; }) -
               rows.begin();
    };
    const auto premixRow = at(QStringLiteral("ПРЕДСМЕСЬ №1"));
    const auto premixHeading = at(QStringLiteral("ПРЕДСМЕСЬ №1:"));
    const auto liquids = at(QStringLiteral("ЖИДКИЕ КОМПОНЕНТЫ:"));
    // The order is asserted as a chain that ends below rows.size(). As a missing text yields that
    // size, the chain also proves that the three were found, and the indexing below stays in
    // range.
    ASSERT_LT(premixRow, premixHeading);
    ASSERT_LT(premixHeading, liquids);
    ASSERT_LT(liquids, static_cast<long>(rows.size()));
    EXPECT_EQ(rows[static_cast<size_t>(premixHeading)].Flag, 4);
    EXPECT_EQ(rows[static_cast<size_t>(premixHeading) + 1].RawName, QStringLiteral("Лизин не дробл."));
    EXPECT_EQ(rows[static_cast<size_t>(liquids) + 1].RawName, QStringLiteral("Масло не дробл."));
    EXPECT_EQ(rows.back().Flag, 3);
    // 100 is 5 percent of 2000 kg; over the whole 20 t the oil would come to 1000.
    EXPECT_DOUBLE_EQ(rows[static_cast<size_t>(liquids) + 1].WeightSum, 100);
}


TEST_F(LoadRcpTechSchemaTest, TheRecipePercentsAreShownBesideTheLoading)
{
    const int rcpID = DemoFeeds().front();
    // Built here and not by OpenForm, which passes no context; the window of percents is tested
    // with the context given.
    auto form = std::make_unique<TfmLoadRcpTechSchema>(Db.get(), rcpID, Card(), nullptr, &Context);
    ASSERT_EQ(form->OpenError(), 0);
    form->show();
    QApplication::processEvents();
    ASSERT_TRUE(form->acShowPercent->isVisible());
    EXPECT_FALSE(form->acShowPercent->isChecked());
    // The window is there from the start and merely hidden, so the pointer taken here serves for
    // the whole test.
    TfmRcpPercent* percents = form->RcpPercent();
    ASSERT_NE(percents, nullptr);
    EXPECT_FALSE(percents->isVisible());

    form->acShowPercent->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(percents->isVisible());
    EXPECT_EQ(percents->windowTitle(), QStringLiteral("% ввода компонентов рецепта"));
    EXPECT_TRUE(percents->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Every line of the recipe, zero percents too, the largest first, the first selected.
    const int lines = Scalar(QStringLiteral("select count(*) from RCPREP where RCP_ID = ?"), {rcpID}).toInt();
    // With a single line the check of the order below would mean nothing.
    ASSERT_GT(lines, 1);
    EXPECT_EQ(percents->RowCount(), lines);
    EXPECT_EQ(percents->fdsDct.RecordCount(), lines);
    auto* status = percents->findChild<QStatusBar*>(QStringLiteral("stbDctStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Количество компонентов ") + QString::number(lines));
    EXPECT_EQ(percents->fdsDct.RecNo(), 1);
    // The current record is the first one, so its equality with the largest percent in the table
    // shows the descending order.
    EXPECT_DOUBLE_EQ(percents->fdsDct.FieldByName(QStringLiteral("RAW_PERCENT")).AsFloat(),
                     Scalar(QStringLiteral("select max(RAW_PERCENT) from RCPREP where RCP_ID = ?"), {rcpID}).toDouble());
    testing_support::SaveShot(percents, "rcp-percent");

    // Unchecked hides it; closing it hides it too and unchecks the option.
    form->acShowPercent->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(percents->isVisible());
    form->acShowPercent->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(percents->isVisible());
    // The link runs both ways: the option shows and hides the window, and a window closed by
    // itself must clear the option, or the next trigger would uncheck it instead of showing the
    // window. Escape and close() are each tried.
    QTest::keyClick(percents, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(percents->isVisible());
    EXPECT_FALSE(form->acShowPercent->isChecked());
    form->acShowPercent->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(percents->isVisible());
    percents->close();
    EXPECT_FALSE(percents->isVisible());
    EXPECT_FALSE(form->acShowPercent->isChecked());
    // Closing hides the window without destroying it; were it deleted, the checks through this
    // pointer would read freed memory.
    EXPECT_EQ(form->RcpPercent(), percents);
}

} // namespace
} // namespace tech_forms_test
