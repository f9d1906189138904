// The demo feed programme of the distribution database in its editor, driven
// as a user drives it: saved as a new programme (whose recipes are read back
// as stored, the first without the raws only the others hold), given
// programme-wide limits typed into the raw grid, optimised jointly. Every
// limit the grid shows acts; the recipes and the status box tell the truth
// of the shares the recipes keep once rounded; the panel shows the costs of
// the states the user saw. Each step leaves a picture when PABULON_SHOTS
// names a folder.
#include "ArchiveRoadSupport.h"

#include "app/plugins/MixedFeedsWiring.h"
#include "core/forms/GridUtils.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/grid/ColumnEh.h"
#include "platform/grid/DBGridEh.h"
#include "platform/ui/AppImages.h"
#include "programmes/forms/FeedPrgEditor.h"
#include "programmes/forms/FeedPrgOpener.h"
#include "recipes/editing/MultiBlendCosts.h"
#include "recipes/editing/MultiBlendGrids.h"
#include "recipes/editing/MultiBlendHistory.h"
#include "recipes/model/RcpQlt.h"
#include "recipes/model/RcpRaw.h"
#include "tests/recipes/editing/forms/SetupWindowsSupport.h"

#include <QLineEdit>
#include <QTest>
#include <cmath>

namespace {

class ProgrammeRoundingRoad : public ArchiveRoadTest {
protected:
    void SetUp() override
    {
        ArchiveRoadTest::SetUp();
        TAppImages::Install(testing_support::ProgramDir());
        ASSERT_TRUE(testing_support::CopyDistributionDb(DbFile, true, true)) << "the demo set";
        Start();
        ASSERT_TRUE(Online());
        CopyTemplates();
        ShowMainWindow();
        DemoProgramme = Scalar(QStringLiteral("select FEED_PRG_ID from FEED_PRG_LIST where FEED_PRG_NAME = ?"),
                               {QStringLiteral("Бройлеры 1000 т")})
                            .toInt();
        ASSERT_NE(DemoProgramme, 0);
    }
    int RawOf(const char* key)
    {
        return Scalar(QStringLiteral("select RAW_ID from RAW_DICT where EXTERNAL_ID = ?"), {QString::fromLatin1(key)})
            .toInt();
    }
    // The demo programme opened in its editor for `work`, closed unsaved.
    void OnDemoProgramme(const std::function<void(TfmFeedPrgEditor&)>& work)
    {
        bool opened = false;
        OnEditor<TfmFeedPrgEditor>(
            [&](TfmFeedPrgEditor& editor) {
                opened = true;
                editor.resize(1500, 900);
                QApplication::processEvents();
                work(editor);
                // Closed without saving.
                Boxes.SetAnswer(TMsgAnswer::No);
            },
            TAfterWork::Close);
        OpenFeedPrgEditor(FeedPrgEditorEnv(), DemoProgramme, TMultiBlendDM::fptCompoundFeed, false, Panel.get());
        Boxes.SetAnswer(TMsgAnswer::Ok);
        EXPECT_TRUE(opened);
    }
    // Text typed into a programme-wide limit of a raw ("FeedPrgRawMin",
    // "FeedPrgRawMax") in the main grid, ended by Enter.
    static void TypeLimit(TfmFeedPrgEditor& editor, int rawID, const QString& field, const QString& text)
    {
        TDBGridEh* grid = editor.dgrDDB;
        ASSERT_NO_FATAL_FAILURE(FocusGridRow(editor, grid, *grid->DataSet(), QStringLiteral("RAW_ID"), rawID));
        TColumnEh* column = FindGridColumn(grid, field);
        ASSERT_NE(column, nullptr) << field.toStdString();
        grid->SetSelectedIndex(column->Index());
        QTest::keyClick(grid, Qt::Key_F2);
        auto* edit = qobject_cast<QLineEdit*>(grid->InplaceEditor());
        ASSERT_NE(edit, nullptr) << field.toStdString() << " takes typing";
        edit->selectAll();
        QTest::keyClicks(edit, QString(text).replace(QLatin1Char('.'), FormatSettings().DecimalSeparator));
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
        editor.PostGridEdits();
        QApplication::processEvents();
    }
    // The programme optimised jointly from its command; the text of the box it shows.
    QString OptimiseJointly(TfmFeedPrgEditor& editor)
    {
        Boxes.Clear();
        EXPECT_TRUE(editor.acFeedPrgOptimization->isEnabled());
        editor.acFeedPrgOptimization->trigger();
        QApplication::processEvents();
        EXPECT_EQ(Boxes.Boxes().size(), 1u);
        return Boxes.Boxes().empty() ? QString() : Boxes.Boxes().back().Text;
    }
    // A recipe row of the recipe list clicked with the mouse.
    static void ClickRecipeRow(TfmFeedPrgEditor& editor, int row)
    {
        TDBGridEh* grid = editor.dgrRcpQnt;
        const QRect cell = grid->visualRect(grid->Model()->index(row, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    }
    struct TPanel {
        QString Prev, Cost, Delta;
        bool operator==(const TPanel&) const = default;
    };
    static TPanel PanelOf(const TfmFeedPrgEditor& editor)
    {
        return {editor.edtAttrPrevCost->text(), editor.edtAttrCost->text(), editor.edtAttrDeltaCost->text()};
    }
    static double Tonnes(const TMultiBlendDM& dm, int rawID) { return dm.Costs().GetRawTotalQnt(rawID, 0); }

    int DemoProgramme = 0;
};

// A raw the first recipe of the saved copy lacks: its programme-wide
// limits act and an impossible one is not reported optimal.
TEST_F(ProgrammeRoundingRoad, ALimitOnARawTheFirstRecipeLacksActsAfterSaveAsNew)
{
    OnDemoProgramme([&](TfmFeedPrgEditor& editor) {
        Boxes.Clear();
        editor.acSaveAs->trigger();
        QApplication::processEvents();
        TMultiBlendDM& dm = editor.FeedPrgDM();
        ASSERT_NE(dm.Header().FeedPrgID, DemoProgramme) << "the copy is open";
        ASSERT_EQ(dm.RcpCount(), 3);
        // Rye is a grower's and a finisher's raw: the starter, first, lacks it.
        const int rye = RawOf("RYE");
        ASSERT_NE(rye, 0);
        ASSERT_EQ(dm.GetRcp(0)->GetRawByID(rye), nullptr) << "read back as stored";
        ASSERT_NE(dm.GetRcp(1)->GetRawByID(rye), nullptr);

        // At least 30 t of it over the programme: the programme takes it.
        ASSERT_NO_FATAL_FAILURE(TypeLimit(editor, rye, QStringLiteral("FeedPrgRawMin"), QStringLiteral("30")));
        ASSERT_EQ(dm.GetFeedPrgRawMin(rye), 30);
        EXPECT_TRUE(dm.HasGlobalRawConstraint());
        EXPECT_EQ(dm.CountFeedPrgRawLimits(), 1);
        const QString limited = OptimiseJointly(editor);
        EXPECT_GE(Tonnes(dm, rye), 30 - 1e-9) << limited.toStdString();
        Shot(&editor, "prg-rounding-01-limit-on-a-raw-the-first-recipe-lacks");
        const int lacked = rye;

        // At least more than every recipe may take: no programme, named.
        ASSERT_NO_FATAL_FAILURE(TypeLimit(editor, lacked, QStringLiteral("FeedPrgRawMin"), QStringLiteral("900")));
        ASSERT_EQ(dm.GetFeedPrgRawMin(lacked), 900);
        const QString impossible = OptimiseJointly(editor);
        EXPECT_FALSE(impossible.startsWith(QStringLiteral("Получена оптимальная кормовая программа.")))
            << impossible.toStdString();
        EXPECT_TRUE(impossible.contains(QStringLiteral("Получению оптимальной кормовой программы мешают следующие "
                                                       "ограничения:")))
            << impossible.toStdString();
        EXPECT_TRUE(impossible.contains(
            Fmt(QStringLiteral("%s мин. "), dm.GetRcp(1)->GetRawByID(lacked)->RawShortName())))
            << impossible.toStdString();
    });
}

// The demo programme with a limit that the rounding of the shares breaks:
// the recipes' deviations, states and the status box are those of the
// rounded shares; the panel's costs are those of states the user saw.
TEST_F(ProgrammeRoundingRoad, TheRoundedProgrammeShowsWhatItsSharesGiveAndTheCostsTheUserSaw)
{
    const int salt = RawOf("SALT");
    ASSERT_NE(salt, 0);
    OnDemoProgramme([&](TfmFeedPrgEditor& editor) {
        TMultiBlendDM& dm = editor.FeedPrgDM();
        ASSERT_EQ(dm.RcpCount(), 3);
        const TPanel opened = PanelOf(editor);
        ASSERT_NO_FATAL_FAILURE(TypeLimit(editor, salt, QStringLiteral("FeedPrgRawMax"), QStringLiteral("1.44")));
        ASSERT_EQ(dm.GetFeedPrgRawMax(salt), 1.44);
        const QString status = OptimiseJointly(editor);
        ASSERT_FALSE(status.trimmed().isEmpty()) << "the module's status, not an empty box";

        // The rounded programme takes more salt than the limit as entered: named.
        const double salted = Tonnes(dm, salt);
        EXPECT_GT(salted, 1.44);
        ASSERT_NE(dm.GetRcp(0)->GetRawByID(salt), nullptr);
        const QString name = dm.GetRcp(0)->GetRawByID(salt)->RawShortName();
        EXPECT_TRUE(status.contains(Fmt(LC("После округления рецептов ввод сырья %s в кормовую программу (%nт.) "
                                           "больше глобального ограничения макс. %nт."),
                                        name, salted, 1.44)))
            << status.toStdString();
        EXPECT_FALSE(status.startsWith(LC("Получена оптимальная кормовая программа."))) << status.toStdString();

        // Each nutrient the rounded shares leave outside its limits shows
        // its deviation in the nutrient grid.
        const TFieldsCache& fields = dm.Grids().FieldsCache();
        TDataSet& qlts = *editor.dgrRcpQM->DataSet();
        int outside = 0;
        for (int r = 0; r < dm.RcpCount(); ++r) {
            TMixedFeedRcpData& rcp = *dm.GetRcp(r);
            for (const auto& qlt : rcp.QltList()) {
                if (!qlt->Visible() || !qlt->Balanced() || qlt->Value() == 0)
                    continue;
                const double kept = qlt->ValueWORounding() * qlt->BaseToCurrent();
                const double below = qlt->QltMin() != 0 ? (kept / qlt->QltMin() - 1) * 100 : 0;
                const double above = qlt->QltMax() != 0 ? (kept / qlt->QltMax() - 1) * 100 : 0;
                const double off = below < 0 ? below : above > 0 ? above : 0;
                if (std::fabs(off) < std::pow(10.0, -(qlt->RoundDigits() + 1)))
                    continue;
                ++outside;
                ASSERT_TRUE(qlts.Locate(QStringLiteral("QLT_ID"), qlt->ID())) << qlt->QltName().toStdString();
                const TField* shown = fields.RcpField(r, mdstRcpQltData, mbctDelta);
                ASSERT_NE(shown, nullptr);
                EXPECT_FALSE(shown->IsNull()) << "Откл., % of " << qlt->QltName().toStdString();
                EXPECT_NEAR(shown->AsFloat(), off, std::pow(10.0, -(qlt->RoundDigits() + 1)))
                    << qlt->QltName().toStdString();
            }
            // Within what an optimal recipe is allowed, as alone; never
            // uncalculated.
            EXPECT_NE(rcp.Calc().CalcState(), rcsRcpNotCalc) << r;
        }
        EXPECT_GT(outside, 0) << "the rounded demo programme breaks some nutrient limits";
        editor.pgcRcpQM->setCurrentIndex(0);
        // The salt's row with its tonnes over the programme in sight.
        if (TColumnEh* total = FindGridColumn(editor.dgrDDB, QStringLiteral("RAWTOTALQNT"))) {
            editor.dgrDDB->DataSet()->Locate(QStringLiteral("RAW_ID"), salt);
            editor.dgrDDB->SetSelectedIndex(total->Index());
        }
        QApplication::processEvents();
        Shot(&editor, "prg-rounding-02-broken-rounded-limit");

        // The panel shows the optimised programme's cost and its difference
        // at once, not only once a recipe row is clicked.
        const TPanel optimised = PanelOf(editor);
        EXPECT_EQ(optimised.Prev, opened.Cost);
        EXPECT_NE(optimised.Cost, opened.Cost);
        EXPECT_FALSE(optimised.Cost.startsWith(QStringLiteral("0,00"))) << optimised.Cost.toStdString();
        ClickRecipeRow(editor, 1);
        ClickRecipeRow(editor, 0);
        EXPECT_EQ(PanelOf(editor), optimised);

        // Undone and redone: each state's figures are of the states shown before.
        editor.acUndo->trigger();
        QApplication::processEvents();
        const TPanel undone = PanelOf(editor);
        EXPECT_EQ(undone.Cost, opened.Cost);
        EXPECT_EQ(undone.Prev, optimised.Cost);
        editor.acRedo->trigger();
        QApplication::processEvents();
        const TPanel redone = PanelOf(editor);
        EXPECT_EQ(redone.Cost, optimised.Cost);
        EXPECT_EQ(redone.Prev, opened.Cost);
        EXPECT_EQ(redone.Delta, optimised.Delta);
        ClickRecipeRow(editor, 1);
        EXPECT_EQ(PanelOf(editor), redone);
    });
}

} // namespace
