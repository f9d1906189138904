// The mix editor over the demo broiler feeds of the distribution database,
// driven as a user drives it: F5 optimises and the grids repaint with the
// optimisation's colours, the footers show the share sums, hints explain
// the shadow prices, a percent of an optimised recipe does not take typing,
// and a nutrient limit that may not be edited says so.
#include "tests/recipes/optimisation/DemoRcpContext.h"
#include "tests/support/Shots.h"

#include "core/Logger.h"
#include "dictionaries/reference/Measure.h"
#include "platform/base/Format.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/data/RcpNumbering.h"
#include "recipes/editing/MultiBlendHistory.h"
#include "recipes/editing/SingleRcpDM.h"
#include "core/forms/AppProgressWindow.h"
#include "localisation/LCStrings.h"
#include "recipes/editing/forms/AbstMixEditor.h"
#include "recipes/editing/forms/OptimizationBreak.h"
#include "recipes/optimisation/OptimizeRecipe.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRaw.h"
#include "recipes/model/RcpRawQlt.h"
#include "recipes/optimisation/RcpIngredients.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

class TTestMixEditor : public TfmAbstMixEditor {
public:
    explicit TTestMixEditor(TMixEditorArgs args) : TfmAbstMixEditor(std::move(args)) {}
    using TfmAbstMixEditor::ShowCalcStatus;
    using TfmAbstMixEditor::fNotifyRcpCalcError;

protected:
    QString GetDocKindName() const override { return QStringLiteral("Рецепт"); }
    TMixType GetMixType() const override { return mixRcp; }
    QString GetAttributesTitle() const override { return QStringLiteral("Свойства рецепта"); }
    void UpdateCaption() override
    {
        setWindowTitle(ActiveRcp() ? ActiveRcp()->Doc().STRNUM : QString());
    }
};

using TSentAttributes = std::vector<std::pair<TParamAttribute, QVariant>>;

// The module, with the attributes the window sends it written down.
template <class TBase>
class TRecordingDM : public TBase {
public:
    TRecordingDM(const TMultiBlendHost& host, TSentAttributes& sent) : TBase(host, nullptr, false), FSent(sent) {}
    void AttributeChange(TParamAttribute attribute, const QVariant& value) override
    {
        FSent.emplace_back(attribute, value);
        TBase::AttributeChange(attribute, value);
    }

private:
    TSentAttributes& FSent;
};

// The parameters the editor gives a cell of the drawn row.
TColCellParamsEh CellLook(TDBGridEh& grid, TColumnEh* column, int displayRow, TGridDrawState state = 0)
{
    TColCellParamsEh params;
    params.Row = displayRow;
    params.State = state;
    params.Font = grid.font();
    TDataSet::TRecordScope scope(*grid.DataSet(), displayRow);
    if (grid.Events().OnGetCellParams)
        grid.Events().OnGetCellParams(&grid, column, params);
    return params;
}

class MixEditor : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Ctx = new TDemoDbContext;
        const ::testing::AssertionResult opened = Ctx->Open(QStringLiteral("demo-editor.fdb"));
        if (!opened) {
            Skip = opened.message();
            delete Ctx;
            Ctx = nullptr;
            return;
        }
        Ctx->LoadSellingPriceSheets();
    }
    static void TearDownTestSuite()
    {
        delete Ctx;
        Ctx = nullptr;
    }
    void SetUp() override
    {
        if (!Ctx)
            FAIL() << Skip;
        Host.Rcp = Ctx;
        Host.App = &Ctx->App;
        Host.PrivilegeAccess = [](const QString&) { return std::optional<TAccessType>(atAllAccess); };
        Host.CurrencyShortName = QStringLiteral("руб.");
        SetMessageBoxHook([this](const TMessageBoxRequest& request) {
            Boxes << request.Text;
            Requests.push_back(request);
            return Answer;
        });
    }
    void TearDown() override
    {
        Editor.reset();
        Dm.reset();
        SetMessageBoxHook({});
    }
    // A feed of the product composed from the demo price list.
    static std::unique_ptr<TMixedFeedRcpData> Compose(const char* product, const QString& number)
    {
        const int prodID = Ctx->ProductID(QString::fromLatin1(product));
        auto rcp = TAbstRcpData::CreateNewRecipe<TMixedFeedRcpData>(*Ctx, Ctx->DbTran.get(), prodID, RcpIDs::DocRcp);
        rcp->Header().SetHotRawListID(DemoSet::PriceList);
        ComposeFromHotRawList(*rcp, Ctx->PriceLists, false);
        rcp->RebuildQltLists();
        for (const auto& line : rcp->RawList())
            line->SetRoundDigits(2);
        rcp->Options().SetCalcNativeBAV(true);
        rcp->Doc().STRNUM = number;
        return rcp;
    }
    void Open(std::initializer_list<std::pair<const char*, const char*>> feeds,
              const std::function<void(TMixedFeedRcpData&)>& prepare = {})
    {
        if (SingleRecipes)
            Dm = std::make_unique<TRecordingDM<TSingleRcpDM>>(Host, Sent);
        else
            Dm = std::make_unique<TRecordingDM<TAbstMultiBlendDM>>(Host, Sent);
        Dm->BeginLoading();
        for (const auto& [product, number] : feeds) {
            auto rcp = Compose(product, QString::fromUtf8(number));
            if (prepare)
                prepare(*rcp);
            Dm->AttachRcp(std::move(rcp));
        }
        Dm->EndLoading();
        Dm->SetActiveRcp(Dm->GetRcp(0));
        Dm->Grids().BuildData(true);
        TMixEditorArgs args;
        args.MixDM = Dm.get();
        args.Settings = Settings;
        args.Settings.CurrencyShortName = Host.CurrencyShortName;
        Editor = std::make_unique<TTestMixEditor>(std::move(args));
        Editor->Initialize();
        Editor->resize(1400, 900);
        Editor->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Editor.get()));
    }
    TColumnEh* RcpColumn(int index, TMultiblendDataSetType type, TMultiBlendCollumnType kind) const
    {
        return Editor->ColumnsCache().RcpColumn(index, type, kind);
    }
    // The middle of the column's cell in the grid's first row.
    static QPoint CellCentre(TDBGridEh& grid, const TColumnEh* column)
    {
        return grid.visualRect(grid.model()->index(0, column->Index())).center();
    }
    // The display row of the main table whose raw has the recipe's limit
    // type (and, when asked, a shadow price that moves the cost), -1 when
    // none.
    int RawRowWithLimit(int rcpIndex, int limitType, bool priced = false) const
    {
        const TFieldsCache& fc = Dm->Grids().FieldsCache();
        const TField* lt = fc.RcpField(rcpIndex, mdstMultiblendData, mbctLimitType);
        const TField* minus = fc.RcpField(rcpIndex, mdstMultiblendData, mbctMinusPrice);
        const TField* plus = fc.RcpField(rcpIndex, mdstMultiblendData, mbctPlusPrice);
        for (int row = 0; row < Dm->Grids().mdsMultiBlendData.Rows().DisplayRowCount(); ++row) {
            const TDataSet::TRecordScope scope(Dm->Grids().mdsMultiBlendData, row);
            if (lt->AsInteger() == limitType && (!priced || minus->AsFloat() != 0 || plus->AsFloat() != 0))
                return row;
        }
        return -1;
    }
    void Optimise()
    {
        Editor->dgrDDB->setFocus();
        QTest::keyClick(Editor.get(), Qt::Key_F5);
    }

    static TDemoDbContext* Ctx;
    static std::string Skip;
    // The width of the recipe's visible block in the grid, its shadow prices
    // left out.
    int BlockWidth(TDBGridEh& grid, int index) const
    {
        int width = 0;
        for (const auto& column : grid.Columns())
            if (column->Visible() && column->Field()
                && TMultiBlendGrids::GetRcpIDByFieldName(column->FieldName()) == Dm->GetRcp(index)->RcpID()
                && column->Field()->Tag() != mbctMinusPrice && column->Field()->Tag() != mbctPlusPrice
                && column->Field()->Tag() != mbctMaxPrice && column->Field()->Tag() != mbctDelta)
                width += column->Width();
        return width;
    }

    TMultiBlendHost Host;
    // The editor's settings (the currency is the host's).
    TMixEditorSettings Settings;
    // The module is one of single recipes.
    bool SingleRecipes = false;
    std::unique_ptr<TAbstMultiBlendDM> Dm;
    TSentAttributes Sent;
    std::unique_ptr<TTestMixEditor> Editor;
    QStringList Boxes;
    // The boxes with their captions and icons.
    std::vector<TMessageBoxRequest> Requests;
    // The user's answer to every box.
    TMsgAnswer Answer = TMsgAnswer::Ok;
};

TDemoDbContext* MixEditor::Ctx = nullptr;
std::string MixEditor::Skip;

TEST_F(MixEditor, GivesEachRecipeItsBlockOfColumnsStandingOverItsNutrientBlock)
{
    Open({{"BR_START", "BR-1"}, {"BR_GROW", "BR-2"}});
    TDBGridEh& main = *Editor->dgrDDB;
    TDBGridEh& qlt = *Editor->dgrRcpQM;
    EXPECT_EQ(main.FrozenCols(), 2);
    EXPECT_EQ(qlt.FrozenCols(), 3);
    // Multi-level titles carry the recipe's number.
    EXPECT_EQ(RcpColumn(0, mdstMultiblendData, mbctPercent)->Title().Caption(), QStringLiteral("BR-1|Рецепт, %"));
    EXPECT_EQ(RcpColumn(1, mdstRcpQltData, mbctMinusPrice)->Title().Caption(),
              QStringLiteral("BR-2|Теневые цены|↓ значения"));
    EXPECT_EQ(RcpColumn(0, mdstMultiblendData, mbctMaxPrice)->Title().Caption(),
              QStringLiteral("Теневые цены, BR-1|Макс. цена"));
    TColumnEh* delta = RcpColumn(0, mdstRcpQltData, mbctDelta);
    const QString deltaLabel = delta->Field()->DisplayLabel();
    EXPECT_EQ(delta->Title().Caption(), QStringLiteral("BR-1|") + deltaLabel);
    // Only the active recipe shows its limits.
    EXPECT_TRUE(RcpColumn(0, mdstMultiblendData, mbctMinPercent)->Visible());
    EXPECT_FALSE(RcpColumn(1, mdstMultiblendData, mbctMinPercent)->Visible());

    // Every recipe's block is as wide in both grids, so the blocks stand
    // one under the other.
    const auto leading = [](TDBGridEh& grid) {
        int width = 0;
        for (int i = 0; i < grid.Columns().Count() && !grid.Columns()[i]->FieldName().startsWith(QLatin1String("RCP"));
             ++i)
            width += grid.Columns()[i]->Visible() ? grid.Columns()[i]->Width() : 0;
        return width;
    };
    EXPECT_EQ(leading(main), 370);
    EXPECT_EQ(leading(qlt), 370);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(BlockWidth(main, i), BlockWidth(qlt, i)) << "recipe " << i;

    // Entering the second recipe's percent column makes it the active one.
    main.setFocus();
    main.SetSelectedIndex(RcpColumn(1, mdstMultiblendData, mbctPercent)->Index());
    EXPECT_EQ(Dm->ActiveRcp(), Dm->GetRcp(1));
    EXPECT_TRUE(RcpColumn(1, mdstMultiblendData, mbctMinPercent)->Visible());
    EXPECT_FALSE(RcpColumn(0, mdstMultiblendData, mbctMinPercent)->Visible());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(BlockWidth(main, i), BlockWidth(qlt, i)) << "recipe " << i;

    // A new number retitles the recipe's columns in both grids, each as it
    // was titled at the start.
    Dm->GetRcp(0)->Doc().STRNUM = QStringLiteral("BR-9");
    ASSERT_TRUE(Dm->Edits().OnRcpStrnumChange);
    Dm->Edits().OnRcpStrnumChange(Dm->GetRcp(0));
    EXPECT_EQ(RcpColumn(0, mdstMultiblendData, mbctPercent)->Title().Caption(), QStringLiteral("BR-9|Рецепт, %"));
    EXPECT_EQ(RcpColumn(0, mdstMultiblendData, mbctMaxPrice)->Title().Caption(),
              QStringLiteral("Теневые цены, BR-9|Макс. цена"));
    EXPECT_EQ(RcpColumn(0, mdstRcpQltData, mbctMinusPrice)->Title().Caption(),
              QStringLiteral("BR-9|Теневые цены|↓ значения"));
    EXPECT_EQ(delta->Title().Caption(), QStringLiteral("BR-9|") + deltaLabel);
    EXPECT_EQ(RcpColumn(1, mdstRcpQltData, mbctMinusPrice)->Title().Caption(),
              QStringLiteral("BR-2|Теневые цены|↓ значения"));
}

// What the optimisation tells: an optimum as information, a refusal as a
// warning that leaves the recipe "not calculated" (its old optimum no longer
// meets its limits) and an undo step named by the number the recipe shows;
// the refusal undone, "Анализ" tells the optimum alone again.
TEST_F(MixEditor, AnOptimumIsToldAsInformationARefusalAsAWarningThatUndoesTheOptimalState)
{
    Open({{"BR_START", ""}}, [](TMixedFeedRcpData& rcp) { rcp.Header().SetDOC_NUM(15); });
    TMixedFeedRcpData& rcp = *Dm->GetRcp(0);
    Optimise();
    ASSERT_EQ(rcp.Calc().CalcState(), rcsRcpOptimal) << Boxes.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(Requests.size(), 1u);
    EXPECT_EQ(Requests[0].Text, rcp.OptMsgSuccess());
    EXPECT_EQ(Requests[0].Icon, TMsgIcon::Information);
    EXPECT_EQ(Requests[0].Caption, QStringLiteral("Информация"));
    EXPECT_EQ(Editor->lblCalcState->text(), QStringLiteral("Рецепт оптимален"));
    testing_support::SaveShot(Editor.get(), "i90a-optimum-information");

    // Crude protein above what any raw gives: refused before the solve.
    TRcpQlt* protein = rcp.GetQltByID(7);
    ASSERT_NE(protein, nullptr);
    const double before = protein->QltMin();
    protein->SetQltMin(95);
    Requests.clear();
    Optimise();
    ASSERT_EQ(Requests.size(), 1u);
    EXPECT_EQ(Requests[0].Icon, TMsgIcon::Warning);
    EXPECT_EQ(rcp.Calc().CalcState(), rcsRcpNotCalc);
    EXPECT_EQ(Editor->lblCalcState->text(), QStringLiteral("Рецепт не рассчитан!"));
    const QString step = Editor->acUndo->toolTip();
    // The number the recipe shows (its stored text number is empty).
    EXPECT_TRUE(step.contains(QStringLiteral("Оптимизация рецепта \"%1\" (ID=%2)").arg(RcpNumberText(rcp)).arg(rcp.RcpID())))
        << step.toStdString();
    EXPECT_TRUE(RcpNumberText(rcp).endsWith(QStringLiteral("15"))) << RcpNumberText(rcp).toStdString();
    testing_support::SaveShot(Editor.get(), "i90a-refusal-not-calculated");

    // Undone: optimal again, and the analysis tells only that.
    Editor->acUndo->trigger();
    QApplication::processEvents();
    protein->SetQltMin(before);
    EXPECT_EQ(rcp.Calc().CalcState(), rcsRcpOptimal);
    Requests.clear();
    Editor->ShowCalcStatus({}); // what "Анализ" runs
    QApplication::processEvents();
    ASSERT_EQ(Requests.size(), 1u);
    EXPECT_EQ(Requests[0].Text.trimmed(), rcp.OptMsgSuccess());
    EXPECT_EQ(Requests[0].Icon, TMsgIcon::Information);
}

TEST_F(MixEditor, F5OptimisesAndTheGridsRepaintWithTheOptimisationsMeaning)
{
    // Maize held above its least-cost share: a binding minimum (the premix's
    // fixed dose is not one; a premix line has no price range).
    Open({{"BR_START", "BR-1"}}, [](TMixedFeedRcpData& rcp) {
        const int maize = 2001; // the demo raw MAIZE
        ASSERT_NE(rcp.GetRawByID(maize), nullptr);
        rcp.GetRawByID(maize)->SetRawMin(20);
    });
    const QColor notCalculated = GetCalcStateColor(rcsRcpNotCalc, false);
    TColumnEh* pct = RcpColumn(0, mdstMultiblendData, mbctPercent);
    EXPECT_EQ(pct->Title().Color(), notCalculated);
    ASSERT_TRUE(Editor->acRcpOptimization->isVisible());

    Optimise();
    TMixedFeedRcpData& rcp = *Dm->GetRcp(0);
    ASSERT_NE(rcp.Calc().CalcState(), rcsRcpNotCalc) << Boxes.join(QLatin1Char('\n')).toStdString();
    // The status is shown once, in the optimiser's words.
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].startsWith(rcp.OptMsgSuccess())) << Boxes[0].toStdString();
    EXPECT_EQ(pct->Title().Color(), GetCalcStateColor(rcp.Calc().CalcState(), false));
    EXPECT_EQ(pct->Footers(0).Value(), QStringLiteral("100"));
    EXPECT_EQ(pct->Footers(2).Value(), FormatFloat(QStringLiteral("#,##0.00"), rcp.OutCost()));
    EXPECT_FALSE(Editor->edtAttrCost1T->text().isEmpty());

    TDBGridEh& main = *Editor->dgrDDB;
    TColumnEh* minColumn = RcpColumn(0, mdstMultiblendData, mbctMinPercent);
    TColumnEh* maxColumn = RcpColumn(0, mdstMultiblendData, mbctMaxPercent);
    // A raw held at its minimum has its minimum in blue; the maximum stays black.
    const int atMin = RawRowWithLimit(0, 1);
    ASSERT_GE(atMin, 0);
    EXPECT_EQ(CellLook(main, minColumn, atMin).FontColor, MixColors::BindingLimit);
    EXPECT_NE(CellLook(main, maxColumn, atMin).FontColor, MixColors::BindingLimit);
    EXPECT_EQ(CellLook(main, minColumn, atMin).Background, MixColors::ActiveMin);
    EXPECT_EQ(CellLook(main, maxColumn, atMin).Background, MixColors::ActiveMax);
    EXPECT_EQ(CellLook(main, pct, atMin).Background, MixColors::Percent);
    const int free = RawRowWithLimit(0, 0);
    ASSERT_GE(free, 0);
    EXPECT_NE(CellLook(main, minColumn, free).FontColor, MixColors::BindingLimit);

    // A balanced nutrient held at its limit is blue in the nutrient grid.
    TDBGridEh& qlt = *Editor->dgrRcpQM;
    const TFieldsCache& fc = Dm->Grids().FieldsCache();
    const TField* lt = fc.RcpField(0, mdstRcpQltData, mbctLimitType);
    const TField* balance = fc.RcpField(0, mdstRcpQltData, mbctBalance);
    int bound = -1;
    for (int row = 0; row < Dm->Grids().mdsRcpQltData.Rows().DisplayRowCount() && bound < 0; ++row) {
        const TDataSet::TRecordScope scope(Dm->Grids().mdsRcpQltData, row);
        if (lt->AsInteger() == 1 && balance->AsBoolean())
            bound = row;
    }
    ASSERT_GE(bound, 0);
    EXPECT_EQ(CellLook(qlt, RcpColumn(0, mdstRcpQltData, mbctMinPercent), bound).FontColor, MixColors::BindingLimit);

    // The hint of a binding minimum whose shadow price moves the cost tells
    // what a step of it costs, on the current row.
    const int priced = RawRowWithLimit(0, 1, true);
    ASSERT_GE(priced, 0) << "a binding minimum with a shadow price";
    Dm->Grids().mdsMultiBlendData.Rows().MoveToDisplayRow(priced);
    THintParamsEh hint;
    bool processed = false;
    {
        const TDataSet::TRecordScope scope(Dm->Grids().mdsMultiBlendData, priced);
        main.Events().OnDataHintShow(&main, {}, {minColumn->Index(), priced}, {}, minColumn, hint, processed);
    }
    EXPECT_TRUE(processed);
    EXPECT_TRUE(hint.HintStr.contains(QStringLiteral("изменит цену"))) << hint.HintStr.toStdString();
    EXPECT_TRUE(hint.HintStr.contains(QStringLiteral("руб."))) << hint.HintStr.toStdString();
}

// Presses Esc in the optimisation's progress window as soon as it shows
// (the solve lets the events run when it shows the window).
class TEscOnProgressWindow {
public:
    TEscOnProgressWindow() { Arm(); }
    bool Pressed() const { return FPressed; }
    QString Text() const { return FText; }

private:
    void Arm()
    {
        QTimer::singleShot(0, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<TfmAppProgressWindow*>(w); window && window->isVisible()) {
                    FText = window->lblInfo->text();
                    QTest::keyClick(window, Qt::Key_Escape);
                    FPressed = true;
                    return;
                }
            Arm();
        });
    }
    bool FPressed = false;
    QString FText;
};

// A solve that does not end is cut off, by the user's Esc in the progress
// window or by the solve's own limit: the optimisation ends with one
// message in the program's words, the recipe is as it was, no undo step
// is left, and the next optimisation runs as usual.
TEST_F(MixEditor, AnOptimisationCutOffLeavesTheRecipeAsItWasAndSaysWhy)
{
    struct TCase {
        const char* name;
        bool escape;
        const char* message;
    } cases[] = {
        {"Esc", true, "Оптимизация прервана пользователем: её результат не получен, изменения отменены."},
        {"limit", false,
         "Оптимизация прервана: решение задачи не завершилось за допустимое число шагов и время, её результат не "
         "получен, изменения отменены."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The limit case: once tight, a solve may take one iteration only.
        bool tight = false;
        Host.SolverOptions = [&] {
            TSimplexPBlockOptions options;
            if (tight)
                options.Limits.MaxIterations = 1;
            return options;
        };
        // The cut-off's progress window shows at the first question.
        int showAfterMs = 700;
        Host.OptimizationBreakAfterMs = [&showAfterMs] { return showAfterMs; };
        Open({{"BR_START", "BR-1"}});
        TMixedFeedRcpData& rcp = *Dm->GetRcp(0);
        // An optimised recipe: what a cut-off must not touch.
        Optimise();
        ASSERT_EQ(rcp.Calc().CalcState(), rcsRcpOptimal) << Boxes.join(QLatin1Char('\n')).toStdString();
        std::vector<double> shares;
        for (const auto& line : rcp.RawList())
            shares.push_back(line->RawPct());
        ASSERT_GT(*std::max_element(shares.begin(), shares.end()), 0);
        const QStringList status = rcp.Calc().StatusMsg();
        const int steps = Dm->History().UndoRedoMgr().UndoItemCount();
        const QString cost = Editor->edtAttrCost1T->text();
        Boxes.clear();

        tight = !c.escape;
        showAfterMs = 0;
        std::optional<TEscOnProgressWindow> esc;
        if (c.escape)
            esc.emplace();
        Optimise();
        showAfterMs = 700;
        if (esc) {
            EXPECT_TRUE(esc->Pressed());
            EXPECT_EQ(esc->Text(), LC("Оптимизация... Нажмите Esc, чтобы прервать."));
        }
        EXPECT_EQ(Boxes, QStringList{QString::fromUtf8(c.message)});
        std::vector<double> after;
        for (const auto& line : rcp.RawList())
            after.push_back(line->RawPct());
        EXPECT_EQ(after, shares);
        EXPECT_EQ(rcp.Calc().CalcState(), rcsRcpOptimal);
        EXPECT_EQ(rcp.Calc().StatusMsg(), status);
        EXPECT_EQ(Dm->History().UndoRedoMgr().UndoItemCount(), steps);
        EXPECT_EQ(Editor->edtAttrCost1T->text(), cost);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<TfmAppProgressWindow*>(w) && w->isVisible());

        // Without the break or the tight limit the same command optimises,
        // from the window the keys went back to.
        tight = false;
        Boxes.clear();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Editor.get()));
        Optimise();
        ASSERT_EQ(Boxes.size(), 1);
        EXPECT_TRUE(Boxes[0].startsWith(rcp.OptMsgSuccess())) << Boxes[0].toStdString();
        Editor.reset();
        Dm.reset();
    }
}

TEST_F(MixEditor, APercentOfAnOptimisedRecipeTakesNoTypingAndAFixedLimitSaysWhy)
{
    Open({{"BR_START", "BR-1"}});
    TDBGridEh& main = *Editor->dgrDDB;
    TColumnEh* pct = RcpColumn(0, mdstMultiblendData, mbctPercent);
    main.setFocus();
    main.SetSelectedIndex(pct->Index());
    Dm->Grids().mdsMultiBlendData.First();
    const QString before = pct->Field()->DisplayText();
    QTest::keyClick(&main, Qt::Key_4);
    EXPECT_EQ(main.InplaceEditor(), nullptr);
    EXPECT_EQ(pct->Field()->DisplayText(), before);
    EXPECT_EQ(Dm->Grids().mdsMultiBlendData.State(), dsBrowse);

    // A recipe composed by hand takes its shares.
    Editor->acCalcMixByManually->trigger();
    ASSERT_EQ(Dm->ActiveRcp()->Calc().CalcMode(), rcmManually);
    EXPECT_FALSE(RcpColumn(0, mdstMultiblendData, mbctMinusPrice)->Visible());
    main.SetSelectedIndex(pct->Index());
    QTest::keyClick(&main, Qt::Key_4);
    QWidget* editor = main.InplaceEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("2"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(pct->Field()->AsFloat(), 42);
    EXPECT_EQ(Dm->ActiveRcp()->RawList().Items(0)->RawPct(), 42);

    // The pop-up list of the history undoes down to the entry chosen.
    ASSERT_TRUE(Editor->acUndo->isEnabled());
    QMenu* list = Editor->UndoList().btnUndoList->menu();
    emit list->aboutToShow();
    ASSERT_GE(list->actions().size(), 2) << "the share and the calculation mode";
    list->actions().at(0)->trigger();
    EXPECT_NE(Dm->ActiveRcp()->RawList().Items(0)->RawPct(), 42);
    EXPECT_EQ(pct->Field()->DisplayText(), before);
    EXPECT_TRUE(Editor->acRedo->isEnabled());
    Editor->acRedo->trigger();
    EXPECT_EQ(Dm->ActiveRcp()->RawList().Items(0)->RawPct(), 42);

    // The "+Ф" row of a nutrient that enzymes change cannot have its limits
    // typed (the demo feeds have no enzyme: the first row plays one).
    TDBGridEh& qlt = *Editor->dgrRcpQM;
    TDataSet& table = Dm->Grids().mdsRcpQltData;
    const TField* canEdit = table.FindField(QStringLiteral("CAN_EDIT"));
    ASSERT_TRUE(canEdit);
    table.Rows().SetRowValues(0, {{canEdit, false}});
    table.First();
    TColumnEh* minColumn = RcpColumn(0, mdstRcpQltData, mbctMinPercent);
    const QVariant kept = minColumn->Field()->Value();
    qlt.setFocus();
    qlt.SetSelectedIndex(minColumn->Index());
    Boxes.clear();
    QTest::keyClick(&qlt, Qt::Key_5);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("Изменять ограничение можно только у показателя питательности")));
    EXPECT_EQ(minColumn->Field()->Value(), kept);
    EXPECT_EQ(table.State(), dsBrowse);
}

TEST_F(MixEditor, TheActiveRecipeOfSeveralIsFramed)
{
    const auto frameAt = [this](TColumnEh* column) {
        TDBGridEh& grid = *Editor->dgrDDB;
        const QImage image = grid.viewport()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const int x = grid.columnViewportPosition(column->Index());
        const int y = grid.rowViewportPosition(0) + 4;
        return image.pixelColor(QPoint(x, y) * ratio) == QColor(Qt::black);
    };
    Open({{"BR_START", "BR-1"}});
    EXPECT_FALSE(frameAt(RcpColumn(0, mdstMultiblendData, mbctPercent))) << "one recipe: no frame";
    Editor.reset();
    Dm.reset();
    Open({{"BR_START", "BR-1"}, {"BR_GROW", "BR-2"}});
    EXPECT_TRUE(frameAt(RcpColumn(0, mdstMultiblendData, mbctPercent)));
    EXPECT_FALSE(frameAt(RcpColumn(1, mdstMultiblendData, mbctPercent)));
}

TEST_F(MixEditor, ARecipeComposedByHandIsJudgedByItsShares)
{
    Open({{"BR_START", "BR-1"}});
    Optimise();
    Editor->acCalcMixByManually->trigger();
    TMixedFeedRcpData& rcp = *Dm->GetRcp(0);
    ASSERT_EQ(rcp.Calc().CalcMode(), rcmManually);
    TRcpRaw* line = rcp.RawList().Items(0);
    const double share = line->RawPct();
    TColumnEh* pct = RcpColumn(0, mdstMultiblendData, mbctPercent);

    Dm->SetRcpRawPct(rcp, line->ID(), share - 0.1);
    EXPECT_EQ(rcp.Calc().CalcState(), rcsRcpNotCalc);
    EXPECT_EQ(pct->Title().Color(), GetCalcStateColor(rcsRcpNotCalc, false));
    EXPECT_EQ(FooterNumber(pct->Footers(0).Value()), 99.9);
    EXPECT_EQ(PctSumColor(FooterNumber(pct->Footers(0).Value())), QColor(Qt::blue));

    Dm->SetRcpRawPct(rcp, line->ID(), share);
    EXPECT_NE(rcp.Calc().CalcState(), rcsRcpNotCalc);
    EXPECT_EQ(pct->Title().Color(), GetCalcStateColor(rcp.Calc().CalcState(), false));
    EXPECT_EQ(pct->Footers(0).Value(), QStringLiteral("100"));
}

TEST_F(MixEditor, CalculationErrorsLeadToTheirRowAndAreShownOnce)
{
    Open({{"BR_START", "BR-1"}}, [](TMixedFeedRcpData& rcp) { rcp.AddQltRelConstraint(RcpIDs::Protein, 18); });
    TMixedFeedRcpData& rcp = *Dm->GetRcp(0);
    ASSERT_GT(Dm->Grids().mdsRcpRelData.RecordCount(), 0);
    const TRcpQltRelation* ratio = rcp.QltRelList().begin()->get();
    ASSERT_TRUE(rcp.Events().OnRcpCalcError);
    rcp.Events().OnRcpCalcError(TRcpCalcError{3, QStringLiteral("Отношение не выполнено"), ratio, {}});
    EXPECT_EQ(Editor->pgcRcpQM->currentWidget(), Editor->tsRcpRelations);
    EXPECT_EQ(Dm->Grids().mdsRcpRelData.FieldByName(QStringLiteral("QLT_ID_2")).AsInteger(), 18);
    EXPECT_EQ(Editor->dgrRcpQM->DataSet(), &Dm->Grids().mdsRcpRelData);

    // The same text in the status lines and the errors is shown once.
    rcp.Calc().StatusMsg() = QStringList{QStringLiteral("Отношение не выполнено")};
    Boxes.clear();
    Editor->ShowCalcStatus({});
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0], QStringLiteral("Отношение не выполнено"));

    // Nothing to say is said as such.
    rcp.Calc().StatusMsg().clear();
    Editor->SetMsgCalcError({});
    Boxes.clear();
    Editor->ShowCalcStatus({});
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0], QStringLiteral("Анализ выполнен. Ошибочных данных не обнаружено."));

    // An editor that holds the reports off around its own work collects none.
    ++Editor->fNotifyRcpCalcError;
    rcp.Events().OnRcpCalcError(TRcpCalcError{3, QStringLiteral("Отношение не выполнено"), ratio, {}});
    EXPECT_TRUE(Editor->MsgCalcError().isEmpty()) << Editor->MsgCalcError().toStdString();
}

TEST_F(MixEditor, AModuleTheCallerKeepsForgetsTheClosedWindow)
{
    Open({{"BR_START", "BR-1"}, {"BR_GROW", "BR-2"}});
    Editor.reset();
    EXPECT_FALSE(Dm->Attributes().OnAttributeChange);
    EXPECT_FALSE(Dm->Grids().OnPriceChange);
    EXPECT_FALSE(Dm->Grids().OnPercentChange);
    EXPECT_FALSE(Dm->OnCalcModeChange);
    EXPECT_FALSE(Dm->OnCalcStateChange);
    EXPECT_FALSE(Dm->RawQlt().OnRawScroll);
    EXPECT_FALSE(Dm->Edits().OnFieldDataChange);
    EXPECT_FALSE(Dm->Edits().OnRcpStrnumChange);
    EXPECT_FALSE(Dm->OnConfirm);
    EXPECT_FALSE(Dm->Grids().OnAfterBuildData);
    for (int i = 0; i < Dm->RcpCount(); ++i)
        EXPECT_FALSE(Dm->GetRcp(i)->Events().OnRcpCalcError) << "recipe " << i;

    // The module goes on working without the window: a raw scrolled to, a
    // limit typed, a recipe renumbered.
    TMemTableEh& raws = Dm->Grids().mdsMultiBlendData;
    raws.First();
    raws.Next();
    Dm->RawQlt().RefreshCurrentRawQlt();
    TRcpRaw* line = Dm->Grids().GetCurrentRaw();
    ASSERT_NE(line, nullptr);
    TField* min = const_cast<TField*>(Dm->Grids().FieldsCache().RcpField(0, mdstMultiblendData, mbctMinPercent));
    ASSERT_NE(min, nullptr);
    raws.Edit();
    min->SetAsFloat(1);
    raws.Post();
    EXPECT_EQ(line->RawMin(), 1);
    TDataSet& header = Dm->Grids().mdsRcpQntGridData;
    TField* number = header.FindField(QStringLiteral("RCP_NAME"));
    ASSERT_NE(number, nullptr);
    ASSERT_TRUE(header.Locate(QStringLiteral("RCP_ID"), Dm->GetRcp(0)->RcpID()));
    header.Edit();
    number->SetAsString(QStringLiteral("BR-9"));
    header.Post();
    EXPECT_EQ(Dm->GetRcp(0)->Doc().STRNUM, QStringLiteral("BR-9"));
}

TEST_F(MixEditor, TheChoiceBoxesSendTheChosenIdAndShowWhatTheModuleTells)
{
    Settings.AttributeLists.FmntAddMatrices = {{5, QStringLiteral("Матрица 5")}};
    Settings.AttributeLists.RcpStatuses = {{0, QStringLiteral("В работе")}, {30, QStringLiteral("Утвержден")}};
    Open({{"BR_START", "BR-1"}});
    TMixAttrChoices& choices = *Editor->AttrChoices;
    // A box the program gives nothing for is not offered.
    EXPECT_FALSE(choices.cbxCurrentCalcSystem->isVisible());
    EXPECT_FALSE(choices.cbxTypeKorm->isVisible());
    EXPECT_TRUE(choices.cbxRcpStatus->isVisible());
    // The module told the recipe's values when the window opened.
    EXPECT_EQ(choices.cbxFmntAddMX->currentText(), QStringLiteral("Не задано"));
    EXPECT_EQ(choices.cbxRcpStatus->currentText(), QStringLiteral("В работе"));

    // Each choice sends the id of its entry, "Не задано" its 0.
    const auto choose = [](QComboBox* box, Qt::Key key) {
        box->setFocus();
        QTest::keyClick(box, key);
    };
    Sent.clear();
    choose(choices.cbxFmntAddMX, Qt::Key_Down);
    choose(choices.cbxFmntAddMX, Qt::Key_Up);
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_EQ(Sent[0].first, paFmntAddMX);
    EXPECT_EQ(Sent[0].second.toInt(), 5);
    EXPECT_EQ(Sent[1].first, paFmntAddMX);
    EXPECT_EQ(Sent[1].second.toInt(), 0);

    // A status chosen is the recipes' status, undone it is shown again.
    choose(choices.cbxRcpStatus, Qt::Key_Down);
    EXPECT_EQ(Dm->Attributes().Status(), 30);
    ASSERT_TRUE(Editor->acUndo->isEnabled());
    Editor->acUndo->trigger();
    EXPECT_EQ(Dm->Attributes().Status(), 0);
    EXPECT_EQ(choices.cbxRcpStatus->currentText(), QStringLiteral("В работе"));
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MixEditor, ComparingRecipesShowsTheirSharesAndTheSelectedOnesPricesWithoutMovingThePointer)
{
    Open({{"BR_START", "BR-1"}, {"BR_GROW", "BR-2"}});
    // Hidden unless an editor of several recipes offers it.
    EXPECT_FALSE(Editor->acShowOnlyColPct->isVisible());
    Editor->acShowOnlyColPct->setVisible(true);
    Editor->acShowOnlyColPct->setEnabled(true);
    TDBGridEh& main = *Editor->dgrDDB;
    main.setFocus();
    main.SetSelectedIndex(RcpColumn(1, mdstMultiblendData, mbctMinPercent)->Index());
    ASSERT_EQ(Dm->ActiveRcp(), Dm->GetRcp(1));
    const QPoint pointer = QCursor::pos();

    Editor->acShowOnlyColPct->trigger();
    // The title clicks ran in place of the pointer: the second recipe is
    // still the active one, its share the current column.
    EXPECT_EQ(QCursor::pos(), pointer);
    EXPECT_EQ(Dm->ActiveRcp(), Dm->GetRcp(1));
    EXPECT_EQ(main.SelectedIndex(), RcpColumn(1, mdstMultiblendData, mbctPercent)->Index());
    for (int i = 0; i < 2; ++i)
        for (TMultiblendDataSetType type : {mdstMultiblendData, mdstRcpQltData})
            for (TMultiBlendCollumnType kind : {mbctMinPercent, mbctMaxPercent})
                EXPECT_FALSE(RcpColumn(i, type, kind)->Visible()) << "recipe " << i << " kind " << kind;
    EXPECT_TRUE(RcpColumn(1, mdstMultiblendData, mbctMinusPrice)->Visible());
    EXPECT_FALSE(RcpColumn(0, mdstMultiblendData, mbctMinusPrice)->Visible());
    EXPECT_FALSE(RcpColumn(1, mdstRcpQltData, mbctDelta)->Visible());
    EXPECT_TRUE(RcpColumn(1, mdstRcpQltData, mbctBalance)->Visible());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(BlockWidth(main, i), BlockWidth(*Editor->dgrRcpQM, i)) << "recipe " << i;

    // Back from the comparison the selected recipe shows its limits again.
    Editor->acShowOnlyColPct->trigger();
    EXPECT_TRUE(RcpColumn(1, mdstMultiblendData, mbctMinPercent)->Visible());
    EXPECT_TRUE(RcpColumn(1, mdstRcpQltData, mbctDelta)->Visible());
    EXPECT_FALSE(RcpColumn(0, mdstMultiblendData, mbctMinPercent)->Visible());
}

TEST_F(MixEditor, ARecipeAloneIsComparedAtOnce)
{
    Open({{"BR_START", "BR-1"}});
    Editor->acShowOnlyColPct->setVisible(true);
    Editor->acShowOnlyColPct->setEnabled(true);
    Editor->acShowOnlyColPct->trigger();
    EXPECT_FALSE(RcpColumn(0, mdstMultiblendData, mbctMinPercent)->Visible());
    EXPECT_TRUE(RcpColumn(0, mdstMultiblendData, mbctMinusPrice)->Visible());
    EXPECT_EQ(BlockWidth(*Editor->dgrDDB, 0), BlockWidth(*Editor->dgrRcpQM, 0));
}

TEST_F(MixEditor, ThePriceListPickerSwitchesTheRecipeAndRefusesWhileSeveralListsAreUsed)
{
    SingleRecipes = true;
    int offered = -1;
    Settings.Pickers.SelectPriceList = [&offered](int priceListID) {
        offered = priceListID;
        return 77;
    };
    Open({{"BR_START", "BR-1"}});
    // The undo puts the recipe back as a whole: it is asked for anew.
    const auto rcp = [this] { return Dm->GetRcp(0); };
    ASSERT_EQ(Dm->PriceLists().GetUsedPriceListsCount(), 1);
    ASSERT_TRUE(Editor->AttrPickers->acSelectPriceList->isVisible());

    Editor->AttrPickers->acSelectPriceList->trigger();
    EXPECT_EQ(offered, DemoSet::PriceList);
    EXPECT_EQ(rcp()->Header().HotRawListID(), 77);
    ASSERT_TRUE(Editor->acUndo->isEnabled());
    Editor->acUndo->trigger();
    EXPECT_EQ(rcp()->Header().HotRawListID(), DemoSet::PriceList);

    // A line priced from another list: nothing is offered, nothing changes.
    rcp()->RawList().Items(0)->SetHotRawListID(78);
    ASSERT_EQ(Dm->PriceLists().GetUsedPriceListsCount(), 2);
    offered = -1;
    Boxes.clear();
    Editor->AttrPickers->acSelectPriceList->trigger();
    EXPECT_EQ(offered, -1);
    EXPECT_EQ(rcp()->Header().HotRawListID(), DemoSet::PriceList);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_TRUE(Boxes[0].startsWith(QStringLiteral("Невозможно выполнить операцию так как используется несколько")))
        << Boxes[0].toStdString();
}

TEST_F(MixEditor, AClientIsPickedAndClearedOnlyWhenTheUserSaysYes)
{
    SingleRecipes = true;
    Settings.Pickers.SelectClient = [](int) { return 5; };
    Open({{"BR_START", "BR-1"}});
    Editor->AttrPickers->acSelectClient->trigger();
    EXPECT_EQ(Dm->ClientID(), 5);

    QLineEdit* client = Editor->edtAttrClient;
    client->setFocus();
    Answer = TMsgAnswer::No;
    QTest::keyClick(client, Qt::Key_Delete);
    ASSERT_EQ(Boxes.size(), 1);
    EXPECT_EQ(Boxes[0], QStringLiteral("Очистить поле \"Клиент\"?"));
    EXPECT_EQ(Dm->ClientID(), 5);
    Answer = TMsgAnswer::Yes;
    QTest::keyClick(client, Qt::Key_Backspace);
    EXPECT_EQ(Dm->ClientID(), 0);
    EXPECT_TRUE(client->text().isEmpty());
}

TEST_F(MixEditor, APressOnTheRecipeGridsEntersItsColumnOnReleaseAndTheGridsScrollTogether)
{
    Open({{"BR_START", "BR-1"}, {"BR_GROW", "BR-2"}});
    TDBGridEh& main = *Editor->dgrDDB;
    TDBGridEh& qlt = *Editor->dgrRcpQM;
    ASSERT_EQ(Dm->ActiveRcp(), Dm->GetRcp(0));
    TColumnEh* firstQltPct = RcpColumn(0, mdstRcpQltData, mbctPercent);
    qlt.SetSelectedIndex(firstQltPct->Index());
    TColumnEh* secondPct = RcpColumn(1, mdstMultiblendData, mbctPercent);

    // While the button is down no column comes or goes under the pointer.
    const QPoint at = CellCentre(main, secondPct);
    QTest::mousePress(main.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(main.SelectedIndex(), secondPct->Index());
    EXPECT_EQ(Dm->ActiveRcp(), Dm->GetRcp(0));
    EXPECT_TRUE(RcpColumn(0, mdstMultiblendData, mbctMinPercent)->Visible());
    QTest::mouseRelease(main.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Dm->ActiveRcp(), Dm->GetRcp(1));
    EXPECT_TRUE(RcpColumn(1, mdstMultiblendData, mbctMinPercent)->Visible());
    EXPECT_FALSE(RcpColumn(0, mdstRcpQltData, mbctMinPercent)->Visible());
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(BlockWidth(main, i), BlockWidth(qlt, i)) << "recipe " << i;

    // A click on the nutrient grid's own current cell, which stands in the
    // first recipe's block, makes that recipe the active one again.
    ASSERT_EQ(qlt.SelectedIndex(), firstQltPct->Index());
    QTest::mouseClick(qlt.viewport(), Qt::LeftButton, {}, CellCentre(qlt, firstQltPct));
    EXPECT_EQ(Dm->ActiveRcp(), Dm->GetRcp(0));

    // A key lets go of a press whose release went elsewhere: columns are
    // entered at once again.
    QTest::mousePress(main.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(Editor->pnlTitleAttributes, Qt::LeftButton);
    main.setFocus();
    QTest::keyClick(&main, Qt::Key_Down);
    main.SetSelectedIndex(Editor->ColumnsCache().CommonColumn(mdstMultiblendData, mbctName)->Index());
    main.SetSelectedIndex(secondPct->Index());
    EXPECT_EQ(Dm->ActiveRcp(), Dm->GetRcp(1));

    // Scrolled sideways, either grid takes the other with it.
    Editor->resize(700, 900);
    QCoreApplication::processEvents();
    QScrollBar* mainBar = main.horizontalScrollBar();
    QScrollBar* qltBar = qlt.horizontalScrollBar();
    ASSERT_GT(mainBar->maximum(), 0);
    ASSERT_GT(qltBar->maximum(), 0);
    const int step = std::min(mainBar->maximum(), qltBar->maximum()) / 2;
    mainBar->setValue(step);
    EXPECT_EQ(qltBar->value(), step);
    qltBar->setValue(step / 2);
    EXPECT_EQ(mainBar->value(), step / 2);
}

TEST_F(MixEditor, EnterPostsTheCellAndTheGridGoesOnEditingIt)
{
    Open({{"BR_START", "BR-1"}});
    Editor->acCalcMixByManually->trigger();
    TDBGridEh& main = *Editor->dgrDDB;
    TColumnEh* pct = RcpColumn(0, mdstMultiblendData, mbctPercent);
    main.setFocus();
    main.SetSelectedIndex(pct->Index());
    Dm->Grids().mdsMultiBlendData.First();
    QTest::keyClick(&main, Qt::Key_4);
    ASSERT_NE(main.InplaceEditor(), nullptr);
    QTest::keyClicks(main.InplaceEditor(), QStringLiteral("2"));
    ASSERT_EQ(Dm->ActiveRcp()->Calc().CalcMode(), rcmManually);
    QTest::keyClick(main.InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(Dm->ActiveRcp()->Calc().CalcMode(), rcmManually);
    EXPECT_EQ(Dm->ActiveRcp()->RawList().Items(0)->RawPct(), 42);
    EXPECT_EQ(Dm->Grids().mdsMultiBlendData.State(), dsBrowse);
    // The same cell is open again with what was posted, once the module
    // has shown what the number changed.
    QCoreApplication::processEvents();
    auto* again = qobject_cast<QLineEdit*>(main.InplaceEditor());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->text().startsWith(QLatin1String("42"))) << again->text().toStdString();
    EXPECT_EQ(main.SelectedIndex(), pct->Index());
    again->selectAll();
    QTest::keyClicks(again, QStringLiteral("30"));
    QTest::keyClick(again, Qt::Key_Enter);
    EXPECT_EQ(Dm->ActiveRcp()->RawList().Items(0)->RawPct(), 30);
    QCoreApplication::processEvents();
    ASSERT_NE(main.InplaceEditor(), nullptr);

    // A command closes the open cell: an undo shows the undone share, and a
    // later command writes no older text back.
    Editor->acUndo->trigger();
    EXPECT_EQ(main.InplaceEditor(), nullptr);
    EXPECT_EQ(Dm->ActiveRcp()->RawList().Items(0)->RawPct(), 42);
    Editor->acUndo->trigger();
    EXPECT_NE(Dm->ActiveRcp()->RawList().Items(0)->RawPct(), 42);

    // Enter on a cell that was not written leaves the grid as it is.
    QTest::keyClick(&main, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(main.InplaceEditor(), nullptr);
}

TEST_F(MixEditor, TheEnterpriseIsPickedTheDateTypedAndReadingOnlyTakesNeither)
{
    SingleRecipes = true;
    int offered = -1;
    Settings.Pickers.SelectClient = [&offered](int id) {
        offered = id;
        return 7;
    };
    Host.EnterpriseName = [](int id) { return Fmt(QStringLiteral("Предприятие %d"), id); };
    Open({{"BR_START", "BR-1"}});
    TMixAttrPickers& pickers = *Editor->AttrPickers;
    const int before = Dm->EnterpriseID();
    ASSERT_TRUE(pickers.acSelectEnterprise->isVisible());
    pickers.acSelectEnterprise->trigger();
    EXPECT_EQ(offered, before);
    EXPECT_EQ(Dm->EnterpriseID(), 7);
    EXPECT_EQ(Editor->edtAttrEnterprise->text(), QStringLiteral("Предприятие 7"));
    ASSERT_TRUE(Editor->acUndo->isEnabled());
    Editor->acUndo->trigger();
    EXPECT_EQ(Dm->EnterpriseID(), before);

    // The date shown is the recipe's; a day stepped up and confirmed is its
    // new date.
    QDateEdit* date = Editor->edtAttrDate;
    TMixedFeedRcpData& rcp = *Dm->GetRcp(0);
    ASSERT_TRUE(rcp.Doc().RcpDate.isValid());
    EXPECT_EQ(date->date(), rcp.Doc().RcpDate.date());
    EXPECT_FALSE(date->isReadOnly());
    const QDate was = date->date();
    date->setFocus();
    QTest::keyClick(date, Qt::Key_Up);
    QTest::keyClick(date, Qt::Key_Return);
    EXPECT_NE(rcp.Doc().RcpDate.date(), was);
    EXPECT_EQ(rcp.Doc().RcpDate.date(), date->date());

    // An editor that only reads offers neither, nor the calculation modes.
    pickers.SetReadOnly(true);
    EXPECT_FALSE(pickers.acSelectEnterprise->isVisible());
    EXPECT_FALSE(date->isEnabled());
    EXPECT_FALSE(Editor->CalcModeChecks->chkRawManualQltCalc->isEnabled());
    EXPECT_FALSE(Editor->CalcModeChecks->chkQltByDM->isEnabled());
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MixEditor, TheCalculationModesFollowTheCurrentRawAndSwitchItInEveryRecipe)
{
    Settings.AllowEditingRcpRawQlt = true;
    Open({{"BR_START", "BR-1"}, {"BR_GROW", "BR-2"}});
    TMixCalcModeChecks& checks = *Editor->CalcModeChecks;
    ASSERT_TRUE(checks.pnlCalcMode->isVisible());
    // The editor of programmes keeps its own dates: the row only shows one.
    EXPECT_TRUE(Editor->edtAttrDate->isReadOnly());
    TRcpRaw* line = Dm->Grids().GetCurrentRaw();
    ASSERT_NE(line, nullptr);
    const int rawID = line->RawID();
    const auto lineIn = [this, rawID](int rcp) { return Dm->GetRcp(rcp)->GetRawByID(rawID); };
    ASSERT_NE(lineIn(1), nullptr) << "both feeds hold the raw";
    EXPECT_EQ(checks.chkRawManualQltCalc->isChecked(), !line->ManualQltCalc());
    // The by-formula column shows each value's flag, none while the values
    // are typed by hand.
    TMemTableEh& values = Dm->RawQlt().mdsRawQltData;
    const auto expectFlagsShown = [&](const char* when) {
        int flagged = 0;
        for (int row = 0; row < values.Rows().DisplayRowCount(); ++row) {
            values.Rows().MoveToDisplayRow(row);
            const TRcpRawQlt* value = line->RawQltByID(values.FieldByName(QStringLiteral("QLT_ID")).AsInteger());
            const bool shown = values.FieldByName(QStringLiteral("IS_CALC_BY_FORMULA")).AsBoolean();
            EXPECT_EQ(shown, checks.chkRawManualQltCalc->isChecked() && value && value->IsCalcByFormula()) << when << row;
            flagged += value && value->IsCalcByFormula();
        }
        EXPECT_GT(flagged, 0) << when;
    };
    for (int row = 0; row < values.Rows().DisplayRowCount(); ++row) {
        values.Rows().MoveToDisplayRow(row);
        if (TRcpRawQlt* value = line->RawQltByID(values.FieldByName(QStringLiteral("QLT_ID")).AsInteger()))
            value->SetIsCalcByFormula(true);
    }
    Dm->RawQlt().RefreshCurrentRawQlt();
    expectFlagsShown("on opening");

    // Unticked, the raw's values are typed by hand in every recipe.
    const bool byFormulas = checks.chkRawManualQltCalc->isChecked();
    QTest::mouseClick(checks.chkRawManualQltCalc, Qt::LeftButton);
    EXPECT_EQ(lineIn(0)->ManualQltCalc(), byFormulas);
    EXPECT_EQ(lineIn(1)->ManualQltCalc(), byFormulas);
    expectFlagsShown("after the click");
    TColumnEh* flag = Editor->dgrRawQM->FindFieldColumn(QStringLiteral("IS_CALC_BY_FORMULA"));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->ReadOnly(), byFormulas);
    EXPECT_EQ(Editor->dgrRawQM->Color().isValid(), byFormulas) << "tinted while typed by hand";
    ASSERT_TRUE(Editor->acUndo->isEnabled());
    Editor->acUndo->trigger();
    EXPECT_EQ(lineIn(0)->ManualQltCalc(), !byFormulas);
    EXPECT_EQ(checks.chkRawManualQltCalc->isChecked(), byFormulas);
    expectFlagsShown("after undo");

    // On dry matter, in every recipe.
    ASSERT_NE(Editor->dgrRawQM->FindFieldColumn(QStringLiteral("ASV")), nullptr);
    const bool onDM = lineIn(0)->QltByDM();
    QTest::mouseClick(checks.chkQltByDM, Qt::LeftButton);
    EXPECT_EQ(lineIn(0)->QltByDM(), !onDM);
    EXPECT_EQ(lineIn(1)->QltByDM(), !onDM);
    EXPECT_EQ(checks.chkQltByDM->isChecked(), !onDM);

    // Another raw line brings its own modes.
    TMemTableEh& raws = Dm->Grids().mdsMultiBlendData;
    raws.Next();
    Dm->RawQlt().RefreshCurrentRawQlt();
    ASSERT_NE(Dm->Grids().GetCurrentRaw(), nullptr);
    ASSERT_NE(Dm->Grids().GetCurrentRaw()->RawID(), rawID);
    EXPECT_EQ(checks.chkQltByDM->isChecked(), Dm->Grids().GetCurrentRaw()->QltByDM());
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MixEditor, TheUnitOfANutrientsLimitsIsPickedFromItsCell)
{
    int offered = -1;
    int target = 0;
    Settings.Pickers.SelectMeasure = [&](int id) {
        offered = id;
        return target;
    };
    Open({{"BR_START", "BR-1"}, {"BR_GROW", "BR-2"}});
    // A limit whose unit converts to another one.
    TMemTableEh& limits = Dm->Grids().mdsRcpQltData;
    const TRcpQlt* constraint = nullptr;
    for (int row = 0; row < limits.Rows().DisplayRowCount() && !target; ++row) {
        limits.Rows().MoveToDisplayRow(row);
        const int qltID = limits.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
        constraint = TMultiBlendEdits::GetRcpQltByID(Dm->GetRcp(0), qltID, 0);
        std::vector<TMeasure*> units;
        const TMeasure* unitNow = constraint ? constraint->CurrentMeasure() : nullptr;
        if (unitNow && unitNow->GetConvertableList(units))
            for (const TMeasure* unit : units)
                if (unit->ID() != unitNow->ID() && unit->MeasureType() == unitNow->MeasureType() && !target)
                    target = unit->ID();
    }
    ASSERT_NE(target, 0) << "a limit in a unit that converts";
    const int qltID = constraint->ID();
    const int unitBefore = constraint->CurrentMeasureID();
    TDBGridEh& qlt = *Editor->dgrRcpQM;
    TColumnEh* measure = Editor->ColumnsCache().CommonColumn(mdstRcpQltData, mbctMeasureName);
    ASSERT_NE(measure, nullptr);
    EXPECT_EQ(measure->ButtonStyle(), cbsEllipsis);
    qlt.setFocus();
    qlt.SetSelectedIndex(measure->Index());
    QTest::keyClick(&qlt, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(offered, unitBefore);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(TMultiBlendEdits::GetRcpQltByID(Dm->GetRcp(i), qltID, 0)->CurrentMeasureID(), target) << i;
    ASSERT_TRUE(Editor->acUndo->isEnabled());
    Editor->acUndo->trigger();
    EXPECT_EQ(TMultiBlendEdits::GetRcpQltByID(Dm->GetRcp(0), qltID, 0)->CurrentMeasureID(), unitBefore);
    EXPECT_TRUE(qlt.Editing()) << "the unit cell takes its button";

    // The unit column stays in view as the grid scrolls: a click on the
    // cell's button there picks the unit as well.
    ASSERT_LT(measure->Index(), qlt.FrozenCols());
    QTableView* frozen = qlt.FrozenView();
    ASSERT_NE(frozen, nullptr);
    offered = -1;
    ASSERT_TRUE(limits.Locate(QStringLiteral("QLT_ID"), qltID));
    const QRect cell = frozen->visualRect(qlt.currentIndex().siblingAtColumn(measure->Index()));
    ASSERT_TRUE(frozen->viewport()->rect().contains(cell.center()));
    // The first click chooses the cell, the second one its button.
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(4, 4));
    ASSERT_EQ(qlt.SelectedIndex(), measure->Index());
    EXPECT_EQ(offered, -1);
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, Qt::NoModifier, qlt.EditButtonRect(cell).center());
    EXPECT_EQ(offered, unitBefore);
    EXPECT_EQ(TMultiBlendEdits::GetRcpQltByID(Dm->GetRcp(0), qltID, 0)->CurrentMeasureID(), target);

    // A ratio's unit is its nutrients': the relations page offers no picker.
    Editor->pgcRcpQM->setCurrentWidget(Editor->tsRcpRelations);
    TColumnEh* ratioUnit = Editor->ColumnsCache().CommonColumn(mdstRcpRelData, mbctMeasureName);
    ASSERT_NE(ratioUnit, nullptr);
    EXPECT_NE(ratioUnit->ButtonStyle(), cbsEllipsis);
    qlt.SetSelectedIndex(ratioUnit->Index());
    EXPECT_FALSE(qlt.Editing());
    // Back on the limits, the grid takes input again after the unit column.
    Editor->pgcRcpQM->setCurrentWidget(Editor->tsRcpQM);
    TColumnEh* unit = Editor->ColumnsCache().CommonColumn(mdstRcpQltData, mbctMeasureName);
    ASSERT_NE(unit, nullptr);
    qlt.SetSelectedIndex(unit->Index());
    EXPECT_TRUE(qlt.Editing());
    qlt.SetSelectedIndex(unit->Index() + 1);
    EXPECT_TRUE(qlt.Editing());
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MixEditor, TheUnitColumnTakesNoInputWithoutItsPicker)
{
    Settings.Pickers.SelectMeasure = nullptr;
    Open({{"BR_START", "BR-1"}});
    TDBGridEh& qlt = *Editor->dgrRcpQM;
    TColumnEh* unit = Editor->ColumnsCache().CommonColumn(mdstRcpQltData, mbctMeasureName);
    ASSERT_NE(unit, nullptr);
    EXPECT_NE(unit->ButtonStyle(), cbsEllipsis);
    qlt.setFocus();
    qlt.SetSelectedIndex(unit->Index());
    EXPECT_FALSE(qlt.Editing());
    // The limits beside it take input again.
    qlt.SetSelectedIndex(unit->Index() + 1);
    EXPECT_TRUE(qlt.Editing());
    EXPECT_TRUE(Boxes.isEmpty()) << Boxes.join(QLatin1Char('\n')).toStdString();
}

TEST(MixEditorLook, CalculationStatesFootersAndCostDifferencesHaveTheirColours)
{
    EXPECT_EQ(GetCalcStateColor(rcsRcpNotCalc, false), QColor(0xFA, 0xC4, 0xC4));
    EXPECT_EQ(GetCalcStateColor(rcsRcpOptimal, false), QColor(0xCC, 0xFF, 0xCC));
    EXPECT_EQ(GetCalcStateColor(rcsRcpOptimalDelta, true), QColor(0xEC, 0xEC, 0x00));
    EXPECT_EQ(GetCalcStateCaption(rcsRcpOptimalDelta), QStringLiteral("Рецепт с отклонениями"));
    struct TFooterCase {
        const char* Text;
        QColor Color;
    };
    for (const TFooterCase& c : {TFooterCase{"99.999999", QColor(Qt::blue)}, TFooterCase{"100", QColor()},
                                 TFooterCase{"100,000001", QColor(Qt::red)}, TFooterCase{"NAN", QColor(Qt::blue)},
                                 TFooterCase{"1 000", QColor(Qt::red)}, TFooterCase{"abc", QColor(Qt::blue)}})
        EXPECT_EQ(PctSumColor(FooterNumber(QString::fromLatin1(c.Text))), c.Color) << c.Text;
    EXPECT_EQ(GetDeltaCostColor(-1), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(GetDeltaCostColor(1), QColor(0xC8, 0x00, 0x00));
    EXPECT_FALSE(GetDeltaCostColor(0).isValid());
}

// The editor as its pictures for review show it (the pictures only when a
// folder is given): one optimised starter, its percent column in the
// colour of its state and summing to 100; then starter and grower side by
// side, each optimised from its own percent column, the selection back on
// the first.
TEST_F(MixEditor, Screenshots)
{
    const QString folder = qEnvironmentVariable("PABULON_SHOTS");
    if (!folder.isEmpty())
        QDir().mkpath(folder);
    const auto shot = [&](const char* name) {
        QTest::qWait(200);
        if (!folder.isEmpty()) {
            EXPECT_TRUE(Editor->grab().save(folder + QLatin1Char('/') + QLatin1String(name)));
        }
    };
    // A recipe optimised, as its column shows it.
    const auto expectOptimised = [&](int index) {
        TMixedFeedRcpData& rcp = *Dm->GetRcp(index);
        ASSERT_NE(rcp.Calc().CalcState(), rcsRcpNotCalc)
            << index << ": " << rcp.Calc().StatusMsg().join(QLatin1Char('\n')).toStdString();
        TColumnEh* pct = RcpColumn(index, mdstMultiblendData, mbctPercent);
        EXPECT_EQ(pct->Title().Color(), GetCalcStateColor(rcp.Calc().CalcState(), false)) << index;
        EXPECT_EQ(pct->Footers(0).Value(), QStringLiteral("100")) << index;
    };
    Settings.AttributeLists.RcpStatuses = {{0, QStringLiteral("В работе")}};
    Settings.AttributeLists.FmntAddMatrices = {{1, QStringLiteral("Матрица 1")}};
    Settings.Pickers.SelectClient = [](int) { return 0; };
    Settings.Pickers.SelectMeasure = [](int) { return 0; };
    Settings.AllowEditingRcpRawQlt = true;
    Host.EnterpriseName = [](int) { return QStringLiteral("Птицефабрика"); };
    Open({{"BR_START", "BR-1"}});
    Optimise();
    expectOptimised(0);
    EXPECT_FALSE(Editor->edtAttrCost1T->text().isEmpty());
    shot("mix-editor-br-start.png");
    Editor.reset();
    Dm.reset();
    Open({{"BR_START", "BR-1"}, {"BR_GROW", "BR-2"}});
    Optimise();
    Editor->dgrDDB->setFocus();
    Editor->dgrDDB->SetSelectedIndex(RcpColumn(1, mdstMultiblendData, mbctPercent)->Index());
    Optimise();
    Editor->dgrDDB->SetSelectedIndex(RcpColumn(0, mdstMultiblendData, mbctPercent)->Index());
    expectOptimised(0);
    expectOptimised(1);
    EXPECT_EQ(Editor->dgrDDB->SelectedIndex(), RcpColumn(0, mdstMultiblendData, mbctPercent)->Index());
    shot("mix-editor-two-recipes.png");
}

} // namespace
