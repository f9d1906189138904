// The rounding-digits and loss windows over the demo broiler starter
// composed from the demo price list, driven as a user drives them: digits
// and losses typed into the grid or given to every row with "Применить",
// written into the recipe only on OK; the nutrient tabs ask before they drop
// typed digits; a number of digits out of range is refused; the loss window
// reached through the recipe's own request (IRcpViews). With PABULON_SHOTS
// set the windows are saved there as pictures.
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"
#include "tests/support/TestSupport.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/AppContext.h"
#include "core/forms/GridUtils.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/forms/MixEditorTools.h"
#include "recipes/editing/forms/RcpSetupWindows.h"
#include "recipes/model/RcpPriceSetup.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::TMessageBoxRecorder;

// The values of the window's rows by id.
std::map<int, QVariant> Rows(TDataSet& table, const QString& field)
{
    // Keyed by id, so the result does not depend on the order of the rows. Looking up an id that
    // is missing adds an empty value, which reads as 0.
    std::map<int, QVariant> rows;
    // The position is restored because the walk uses the window's own cursor, and the tests check
    // which row is current.
    const int at = table.RecNo();
    for (table.First(); !table.Eof(); table.Next())
        rows[table.FieldByName(QStringLiteral("ID")).AsInteger()] = table.FieldByName(field).Value();
    table.SetRecNo(at);
    return rows;
}

// Each test gets a newly composed recipe, in which the raws have 2 decimal places. Message boxes
// are recorded and questions answered No unless a test sets another answer.
class RcpSetupWindows : public TViewsDbSuite<RcpSetupWindows> {
public:
    static constexpr const char* kDbFile = "demo-setup-windows.fdb";

protected:
    void SetUp() override
    {
        TViewsDbSuite::SetUp();
        if (!Ctx)
            return;
        Rcp = ComposeDemoFeed(*Ctx, Ctx->DbTran.get(), Ctx->ProductID(QStringLiteral("BR_START")));
        // The tests address lines by fixed positions up to 2, so a recipe with too few lines stops
        // here.
        ASSERT_GT(Rcp->RawList().Count(), 5);
        // A concentrate line that neither window lists.
        ASSERT_NE(Rcp->AddIngredient(RcpIDs::VirtualConcentrateRaw, 0, 0), nullptr);
    }
    // The raw lines the windows list (not the concentrate's).
    std::vector<TRcpRaw*> Lines() const
    {
        // Plain pointers into the recipe, good as long as Rcp and its lines live. The tests take
        // the list once, before the window opens, and compare the recipe with it afterwards.
        std::vector<TRcpRaw*> lines;
        for (const auto& line : Rcp->RawList())
            if (!line->IsVirtualConcentrate())
                lines.push_back(line.get());
        return lines;
    }

    std::unique_ptr<TMixedFeedRcpData> Rcp;
    TMessageBoxRecorder Boxes{TMsgAnswer::No};
};

TEST_F(RcpSetupWindows, RawDigitsAreGivenToEveryRowTypedAndWrittenOnOk)
{
    const std::vector<TRcpRaw*> lines = Lines();
    // Not the first line, so opening on it shows that the id given to Execute was used.
    TRcpRaw* current = lines.at(2);
    std::vector<int> changed;
    // Collects the ids announced as the digits are written, to be counted after OK.
    Rcp->Events().OnRawRoundDigitsChange = [&](int rawID) { changed.push_back(rawID); };
    TDialogDriver<TfmRoundDigitsSetup> driver([&](TfmRoundDigitsSetup& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Настройка точности округления"));
        EXPECT_FALSE(w.tsQltType->isVisible()) << "raw lines have no tabs";
        EXPECT_EQ(w.lbRound->text(), QStringLiteral("  Точность округления: "));
        EXPECT_EQ(w.edtRound->value(), 3);
        EXPECT_EQ(w.btnRound->toolTip(), QStringLiteral("Применить ко всем компонентам"));
        EXPECT_FALSE(w.acAdd->isVisible());
        EXPECT_FALSE(w.acDelete->isVisible());
        EXPECT_EQ(w.mdsRoundDigits.RecordCount(), static_cast<int>(lines.size())) << "no concentrate row";
        EXPECT_EQ(w.mdsRoundDigits.FieldByName(QStringLiteral("ID")).AsInteger(), current->RawID()) << "on the current raw";
        EXPECT_EQ(FindGridColumn(w.dgrDDB, QStringLiteral("RoundDigits"))->Title().Caption(),
                  QStringLiteral("Точность округления, знаков после запятой"));
        // Three digits for every row, then four for one raw in the grid.
        TypeNumber(w.edtRound, QStringLiteral("3"));
        QTest::mouseClick(w.btnRound, Qt::LeftButton);
        EXPECT_EQ(w.mdsRoundDigits.FieldByName(QStringLiteral("ID")).AsInteger(), current->RawID()) << "stays on its row";
        // Typed after the value for all rows; the other way round the 3 would replace this 4.
        TypeInCell(w.dgrDDB, QStringLiteral("RoundDigits"), lines.at(0)->RawID(), QStringLiteral("4"));
        for (const auto& [id, digits] : Rows(w.mdsRoundDigits, QStringLiteral("RoundDigits")))
            EXPECT_EQ(digits.toInt(), id == lines.at(0)->RawID() ? 4 : 3) << id;
        // The rows are a working copy: they already hold 3 and 4 while the recipe still has its 2.
        EXPECT_EQ(current->RoundDigits(), 2) << "nothing written before OK";
        w.resize(560, 520);
        SaveShot(w, "round-digits-raws.png");
        QTest::mouseClick(w.bbOk, Qt::LeftButton);
    });
    // True asks for the raw lines, and false, as in the nutrient test, for the nutrients with
    // their tabs. The result is true after OK and false after Cancel.
    EXPECT_TRUE(TfmRoundDigitsSetup::Execute(Ctx->App, *Rcp, true, current->RawID()));
    ASSERT_EQ(driver.Count, 1);
    for (TRcpRaw* line : lines)
        EXPECT_EQ(line->RoundDigits(), line == lines.at(0) ? 4 : 3) << line->RawName().toStdString();
    // All lines went from 2 to 3 or 4, so one announcement is due for each.
    EXPECT_EQ(changed.size(), lines.size()) << "every line's change is announced";
}

TEST_F(RcpSetupWindows, CancelAndAnOutOfRangeNumberChangeNothing)
{
    const std::vector<TRcpRaw*> lines = Lines();
    TDialogDriver<TfmRoundDigitsSetup> refused([&](TfmRoundDigitsSetup& w) {
        Boxes.Clear();
        TypeInCell(w.dgrDDB, QStringLiteral("RoundDigits"), lines.at(1)->RawID(), QStringLiteral("16"));
        // Fatal, because back() below needs a message to read.
        ASSERT_FALSE(Boxes.Boxes().empty()) << "sixteen digits are refused";
        EXPECT_TRUE(Boxes.Boxes().back().Text.contains(QStringLiteral("от 0 до 15"))) << Boxes.Boxes().back().Text.toStdString();
        // The user gives up the typing.
        w.dgrDDB->HideEditor(true);
        if (w.mdsRoundDigits.IsEditing())
            w.mdsRoundDigits.Cancel();
        EXPECT_EQ(Rows(w.mdsRoundDigits, QStringLiteral("RoundDigits"))[lines.at(1)->RawID()].toInt(), 2);
        // A valid number for all rows this time, so the recipe's unchanged 2 comes from Cancel and
        // not from a refusal.
        TypeNumber(w.edtRound, QStringLiteral("5"));
        QTest::mouseClick(w.btnRound, Qt::LeftButton);
        QTest::mouseClick(w.bbCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(TfmRoundDigitsSetup::Execute(Ctx->App, *Rcp, true, 0));
    for (TRcpRaw* line : lines)
        EXPECT_EQ(line->RoundDigits(), 2) << "cancelled";
}

TEST_F(RcpSetupWindows, NutrientTabsAskBeforeTheyDropTypedDigits)
{
    std::vector<TRcpQlt*> displayed;
    // The first tab is expected to list the displayed nutrients without the relations, so the same
    // filter is applied here.
    for (TRcpQlt* qlt : Rcp->DisplayedQltList())
        if (!qlt->isRelation())
            displayed.push_back(qlt);
    ASSERT_FALSE(displayed.empty());
    TRcpQlt* first = displayed.front();
    TRcpQlt* trace = nullptr;
    int traceCount = 0;
    for (const auto& qlt : Rcp->QltList())
        if (qlt->IsTraceElement()) {
            ++traceCount;
            if (!trace)
                trace = qlt.get();
        }
    ASSERT_NE(trace, nullptr) << "the demo nutrients have trace elements";
    const int firstDigits = first->RoundDigits();
    const int traceDigits = trace->RoundDigits();
    // Must differ from the present digits to count as a change: 7, or 6 when the nutrient already
    // has 7.
    const int typed = firstDigits == 7 ? 6 : 7;
    TDialogDriver<TfmRoundDigitsSetup> driver([&](TfmRoundDigitsSetup& w) {
        ASSERT_TRUE(w.tsQltType->isVisible());
        ASSERT_EQ(w.tsQltType->count(), 3);
        EXPECT_EQ(w.tsQltType->tabText(1), QStringLiteral("БАВ"));
        EXPECT_EQ(w.mdsRoundDigits.RecordCount(), static_cast<int>(displayed.size()));
        TypeInCell(w.dgrDDB, QStringLiteral("RoundDigits"), first->ID(), QString::number(typed));
        // True while the rows hold digits that the recipe does not have. This is the state that
        // makes a change of tab ask its question.
        EXPECT_TRUE(w.ChangeRoundDigits());
        // "БАВ" answered No: the typed digits are dropped.
        Boxes.SetAnswer(TMsgAnswer::No);
        Boxes.Clear();
        // A click in the middle of the tab, as a user makes it. The answer is set beforehand
        // because the question comes up during the click.
        QTest::mouseClick(w.tsQltType, Qt::LeftButton, {}, w.tsQltType->tabRect(1).center());
        ASSERT_EQ(Boxes.Boxes().size(), 1u);
        EXPECT_EQ(Boxes.Boxes()[0].Text, QStringLiteral("Изменена точность округления. Сохранить изменения?"));
        // No drops the digits but does not stop the change: the window is on the trace elements
        // now.
        EXPECT_EQ(w.QltType(), QltTypeTraceElement);
        EXPECT_EQ(first->RoundDigits(), firstDigits) << "No keeps the recipe";
        EXPECT_EQ(w.mdsRoundDigits.RecordCount(), traceCount) << "only trace elements";
        // The rows were filled anew for this tab, so nothing is waiting to be saved.
        EXPECT_FALSE(w.ChangeRoundDigits());
        // Typed again on the trace elements, kept by Yes on the last tab.
        TypeInCell(w.dgrDDB, QStringLiteral("RoundDigits"), trace->ID(), QString::number(traceDigits == 7 ? 6 : 7));
        Boxes.SetAnswer(TMsgAnswer::Yes);
        QTest::mouseClick(w.tsQltType, Qt::LeftButton, {}, w.tsQltType->tabRect(2).center());
        // Yes writes into the recipe at once, without waiting for OK.
        EXPECT_EQ(trace->RoundDigits(), traceDigits == 7 ? 6 : 7) << "Yes writes before the tab changes";
        EXPECT_GE(w.mdsRoundDigits.RecordCount(), static_cast<int>(displayed.size()));
        w.resize(560, 520);
        SaveShot(w, "round-digits-nutrients.png");
        QTest::mouseClick(w.bbCancel, Qt::LeftButton);
    });
    // False because the window was closed with Cancel, although the Yes on the way had already
    // written one nutrient's digits.
    EXPECT_FALSE(TfmRoundDigitsSetup::Execute(Ctx->App, *Rcp, false, 0));
    EXPECT_EQ(driver.Count, 1);
}

TEST_F(RcpSetupWindows, LossesThroughTheRecipesRequestAreStoredAsCoefficients)
{
    TRcpViews views(Ctx->App);
    // The recipe's request finds its windows through this pointer, and views is local to the test.
    // The guard is declared after views, so it clears the pointer before views is destroyed, even
    // when an ASSERT leaves early.
    Ctx->ViewsGiven = &views;
    const auto noViews = ScopeExit([] { Ctx->ViewsGiven = nullptr; });
    const std::vector<TRcpRaw*> lines = Lines();
    // The recipe stores a loss as a coefficient, 1 plus the percentage over 100, so 1.01 is 1 %.
    // Equal values on all lines make the expected figures plain.
    for (TRcpRaw* line : lines)
        line->SetCoeffLost(1.01);
    TRcpRaw* current = lines.at(1);
    int heard = 0;
    // Keeps the last id announced; 0 means that nothing was heard.
    Rcp->OnRawCoeffLossChnage = [&](int rawID) { heard = rawID; };
    TDialogDriver<TfmCoeffLossSetup> driver([&](TfmCoeffLossSetup& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Настройка % потерь"));
        EXPECT_EQ(w.lbCoeffLoss->text(), QStringLiteral("  Процент потерь "));
        EXPECT_DOUBLE_EQ(w.edtCoeffLoss->value(), 1.0);
        EXPECT_EQ(w.mdsCoeffLoss.RecordCount(), static_cast<int>(lines.size())) << "no concentrate row";
        EXPECT_EQ(w.mdsCoeffLoss.FieldByName(QStringLiteral("ID")).AsInteger(), current->RawID());
        EXPECT_EQ(FindGridColumn(w.dgrDDB, QStringLiteral("CoeffLoss"))->Title().Caption(), QStringLiteral("% потерь"));
        EXPECT_DOUBLE_EQ(w.mdsCoeffLoss.FieldByName(QStringLiteral("CoeffLoss")).AsFloat(), 1.0) << "1.01 shown as 1 %";
        TypeNumber(w.edtCoeffLoss, QStringLiteral("1.5"));
        QTest::mouseClick(w.btnCoeffLoss, Qt::LeftButton);
        for (const auto& [id, loss] : Rows(w.mdsCoeffLoss, QStringLiteral("CoeffLoss")))
            EXPECT_DOUBLE_EQ(loss.toDouble(), 1.5) << id;
        // Follows the 1.5 given to all rows, which would otherwise overwrite it.
        TypeInCell(w.dgrDDB, QStringLiteral("CoeffLoss"), current->RawID(), QStringLiteral("2.5"));
        EXPECT_FALSE(w.acAdd->isVisible());
        EXPECT_FALSE(w.acCopy->isVisible());
        w.resize(560, 520);
        SaveShot(w, "coeff-loss.png");
        QTest::mouseClick(w.bbOk, Qt::LeftButton);
    });
    // Goes through the recipe's request and not the window class, so the path over the views is
    // covered too.
    EXPECT_TRUE(SetupRawCoeffLoss(*Rcp, current->RawID()));
    ASSERT_EQ(driver.Count, 1);
    EXPECT_EQ(heard, current->RawID());
    // 2.5 % is stored as 1.025 on the current line and 1.5 % as 1.015 on the others.
    for (TRcpRaw* line : lines)
        EXPECT_DOUBLE_EQ(line->CoeffLost(), line == current ? 1.025 : 1.015) << line->RawName().toStdString();

    // Opened again the coefficient reads as the percentage typed; cancel keeps it.
    TDialogDriver<TfmCoeffLossSetup> again([&](TfmCoeffLossSetup& w) {
        EXPECT_DOUBLE_EQ(Rows(w.mdsCoeffLoss, QStringLiteral("CoeffLoss"))[current->RawID()].toDouble(), 2.5);
        TypeNumber(w.edtCoeffLoss, QStringLiteral("4"));
        QTest::mouseClick(w.btnCoeffLoss, Qt::LeftButton);
        QTest::mouseClick(w.bbCancel, Qt::LeftButton);
    });
    // Reset, since the first window left an id here and the check below would otherwise see that
    // one.
    heard = 0;
    EXPECT_FALSE(SetupRawCoeffLoss(*Rcp, current->RawID()));
    EXPECT_EQ(heard, 0);
    // The 4 % given to all rows would have made 1.04.
    EXPECT_DOUBLE_EQ(current->CoeffLost(), 1.025);
}

} // namespace
