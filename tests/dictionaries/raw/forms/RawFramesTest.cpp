// The detail frames of a raw material offscreen: the nutrient frame with no
// raw, the switches, deleting rows, the humidity correction, the unit
// picker, adding nutrients and additives, read-only mode; and the
// properties frame's pages.
#include "tests/dictionaries/raw/forms/RawFormsDbFixture.h"

#include "core/forms/FormSupport.h"
#include "dictionaries/framework/controls/SmallPickers.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/forms/RawFrameHooks.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "dictionaries/raw/forms/RawQltFrame.h"
#include "dictionaries/reference/forms/AltQltGroupsDict.h"
#include "platform/grid/DBGridEh.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

using namespace DemoRaw;

// Exercises the nutrient frame, on its own or inside the properties frame, and compares its rows,
// its controls and the raw object behind them. The rows are addressed by QLT_ID through the two
// static helpers: Go puts the cursor of mdsRawQlt on a nutrient, which a deletion or a change of
// unit then acts on, and Val reads the value of one. A prompt is answered by a driver that has to
// exist before the call that opens the dialog. The pickers of units, nutrients and nested
// ingredients are replaced by hooks in the context, set before the call that asks them.
class RawFrames : public RawFormsDbTest {
protected:
    static bool Go(TfrmRawQlt& f, int qltID) { return f.RawQltDM()->mdsRawQlt.Locate(QStringLiteral("QLT_ID"), qltID); }
    static double Val(TfrmRawQlt& f, int qltID)
    {
        return f.RawQltDM()->mdsRawQlt.Lookup(QStringLiteral("QLT_ID"), qltID, QStringLiteral("QLT_VAL")).toDouble();
    }
};

// Types `text` into the prompt and confirms it.
TModalDriver Prompt(const QString& text)
{
    // The driver keeps its own copy of the text, so it does not depend on the argument's lifetime.
    // A dialog of another type is neither filled nor closed here.
    return [text](QDialog& d) {
        if (auto* p = dynamic_cast<TfmDlgPrompt*>(&d)) {
            p->edPrompt->setText(text);
            p->bbOK->click();
        }
    };
}

TEST_F(RawFrames, WithoutARawTheSwitchesAndAddAreOff)
{
    TfrmRawProps props(Context);
    EXPECT_FALSE(props.frmRawQlt->chkCalcByFormulas->isEnabled() && props.Raw());
    props.SetRaw(nullptr);
    // A raw is shown and taken away again, so the checks below cover the return to the empty state
    // and not just the state after construction.
    props.SetRaw(&Raw(Maize));
    props.SetRaw(nullptr);
    EXPECT_FALSE(props.frmRawQlt->chkCalcByFormulas->isEnabled());
    EXPECT_FALSE(props.frmRawQlt->chkValueOnASV->isEnabled());
    EXPECT_FALSE(props.frmRawQlt->acAddRawQlt->isEnabled());
    EXPECT_EQ(props.pgcRawProps->count(), 3);
    EXPECT_EQ(props.pgcRawProps->tabText(0), QStringLiteral("Питательность сырья"));
}

TEST_F(RawFrames, TheSwitchesSetTheRawAndTheEditableColumn)
{
    TfrmRawProps props(Context);
    props.SetRaw(&Raw(Maize));
    TfrmRawQlt& f = *props.frmRawQlt;
    EXPECT_TRUE(f.chkCalcByFormulas->isEnabled());
    EXPECT_TRUE(f.acAddRawQlt->isEnabled());
    ASSERT_TRUE(Go(f, 7));
    f.chkValueOnASV->click();
    EXPECT_TRUE(Raw(Maize).QltByDM());
    EXPECT_FALSE(f.dgrRawQlt->FindFieldColumn(QStringLiteral("VALUE_IN_DM"))->ReadOnly());
    // The starting mode is read, not assumed. The loop clicks twice, to the opposite mode and
    // back, so both directions are checked and the raw ends as it began. The box is the negation
    // of ManualQltCalc: ticked means calculated by formulas, and only then may IS_CALC_BY_FORMULA
    // be edited.
    const bool manual = Raw(Maize).ManualQltCalc();
    EXPECT_EQ(f.chkCalcByFormulas->isChecked(), !manual);
    for (bool nowManual : {!manual, manual}) {
        f.chkCalcByFormulas->click();
        EXPECT_EQ(Raw(Maize).ManualQltCalc(), nowManual);
        EXPECT_EQ(f.acPerformRawQltListCalc->isVisible(), !nowManual);
        EXPECT_EQ(f.dgrRawQlt->FindFieldColumn(QStringLiteral("IS_CALC_BY_FORMULA"))->ReadOnly(), nowManual);
    }
    // Read-only: the switches are off even with a raw shown.
    props.SetReadOnly(true);
    EXPECT_FALSE(f.chkCalcByFormulas->isEnabled());
    EXPECT_FALSE(f.acAddRawQlt->isEnabled());
    EXPECT_TRUE(f.dgrRawQlt->ReadOnly());
}

TEST_F(RawFrames, HumidityAndDryMatterCannotBeDeletedOtherRowsAfterTheQuestion)
{
    TfrmRawQlt f(Context);
    f.SetRaw(&Raw(Maize));
    // Row 18, the dry matter, is refused although the recorder would answer Yes: the single box is
    // the refusal itself, and the row is still found afterwards.
    ASSERT_TRUE(Go(f, 18));
    Boxes.SetAnswer(TMsgAnswer::Yes);
    f.DeleteCurrentRow();
    ASSERT_EQ(Boxes.Boxes().size(), 1u);
    EXPECT_TRUE(Boxes.Boxes()[0].Text.startsWith(QStringLiteral("Данный объект нельзя удалить")));
    EXPECT_TRUE(Go(f, 18));
    Boxes.Clear();
    ASSERT_TRUE(Go(f, 7));
    // No has to keep the row. Yes has to remove it from the frame's rows and from the raw's own
    // list, which then reads 0 for the nutrient.
    Boxes.SetAnswer(TMsgAnswer::No);
    f.DeleteCurrentRow();
    EXPECT_EQ(Boxes.Boxes().at(0).Text, QStringLiteral("Удалить \"Сырой протеин\"?"));
    EXPECT_TRUE(Go(f, 7));
    Boxes.SetAnswer(TMsgAnswer::Yes);
    f.DeleteCurrentRow();
    EXPECT_FALSE(Go(f, 7));
    EXPECT_DOUBLE_EQ(Raw(Maize).RawQltList().ReadQlt(7), 0);
}

TEST_F(RawFrames, TheHumidityCorrectionTakesZeroToHundred)
{
    TfrmRawQlt f(Context);
    f.SetRaw(&Raw(Maize));
    Boxes.SetAnswer(TMsgAnswer::Yes);
    // The cases run in order on the same raw, so a refused or ignored text leaves what stood
    // before: 13 survives "100.5", the empty text and the letters, then 100 is taken and 12
    // replaces it. Only the number above 100 brings the range message; text that is no number
    // changes nothing and does not bring it.
    const struct {
        const char* text;
        double humidity;
        bool refused;
    } cases[] = {{"100.5", 13, true}, {"", 13, false}, {"абв", 13, false}, {"100", 100, false}, {"12", 12, false}};
    for (const auto& c : cases) {
        // The refusal is looked for in the first box only, so the boxes of the case before must be
        // gone.
        Boxes.Clear();
        TModalDriverScope driver(Prompt(QString::fromUtf8(c.text)));
        f.ChangeHumidity();
        EXPECT_DOUBLE_EQ(Val(f, 17), c.humidity) << c.text;
        EXPECT_DOUBLE_EQ(Raw(Maize).RawQltList().ReadQlt(17), c.humidity) << c.text;
        const bool refused = !Boxes.Boxes().empty()
            && Boxes.Boxes()[0].Text == QStringLiteral("Влажность должна быть в диапазоне 0-100%");
        EXPECT_EQ(refused, c.refused) << c.text;
    }
    // The dry matter follows the humidity of the last case: 100 - 12 = 88.
    EXPECT_DOUBLE_EQ(Val(f, 18), 88);
}

TEST_F(RawFrames, TheUnitOfAValueIsPickedNeverOfANestedIngredient)
{
    TfrmRawQlt f(Context);
    f.SetRaw(&Raw(Maize));
    int offered = -1;
    // The hook records the unit the row has now and returns 12 as the one chosen.
    RawFrameHooksOf(Context).PickMeasure = [&offered](const TAppContext&, int measureID) {
        offered = measureID;
        return 12;
    };
    ASSERT_TRUE(Go(f, 7));
    f.ChangeCurrentMeasure();
    EXPECT_EQ(offered, 4);
    // The value is expected in the new unit, not just relabelled: 80 г/кг is the same share as 8 %
    // by mass.
    EXPECT_DOUBLE_EQ(Val(f, 7), 80);
    EXPECT_EQ(f.RawQltDM()->mdsRawQlt.FieldByName(QStringLiteral("MEASURE_NAME")).AsString(), QStringLiteral("г/кг"));
}

TEST_F(RawFrames, APremixOffersTheAdditiveOtherRawsAddNutrientsOnly)
{
    TfrmRawQlt f(Context);
    std::vector<int> qltSelKeys;
    RawFrameHooksOf(Context).PickQlts = [&](const TAppContext&, int selKey) {
        qltSelKeys.push_back(selKey);
        return std::vector<int>{19};
    };
    RawFrameHooksOf(Context).PickNestedIngredients = [](const TAppContext&, int, TRaw*) { return std::vector<int>{Limestone, Chol60}; };
    int variants = 0;
    // Counts the windows that ask what to add and picks the second entry, index 1, the nested
    // ingredient. For a plain raw the count has to stay 0.
    TModalDriverScope driver([&variants](QDialog& d) {
        if (auto* v = dynamic_cast<TfmChooseVariantDlg*>(&d)) {
            ++variants;
            v->FVariants.at(1)->setChecked(true);
            v->bbOK->click();
        }
    });
    f.SetRaw(&Raw(Maize));
    f.AddRawQltOrIngredient();
    EXPECT_EQ(variants, 0);
    ASSERT_EQ(qltSelKeys.size(), 1u);
    EXPECT_TRUE(Go(f, 19));

    // With the premix flag set the same call asks first. The choice leads to the other hook, and
    // its two raws become the two nested ingredients.
    Raw(Premix).SetIsPremix(true);
    f.SetRaw(&Raw(Premix));
    f.AddRawQltOrIngredient();
    EXPECT_EQ(variants, 1);
    EXPECT_EQ(Raw(Premix).NestedIngredients().Count(), 2);
    EXPECT_TRUE(Raw(Premix).Modified());
    EXPECT_TRUE(f.RawQltDM()->mdsRawQlt.Locate(QStringLiteral("NESTED_ING_ID"), Chol60));
}

} // namespace

namespace {

TEST_F(RawFrames, TheEditableValuesAreColouredByTheBasis)
{
    TfrmRawQlt f(Context);
    f.SetRaw(&Raw(Maize));
    TDataSet& rows = f.RawQltDM()->mdsRawQlt;
    const QColor editable(0xCA, 0xFF, 0xCA);
    // Asks the grid's colouring handler about one cell without painting anything. The row has to
    // be located first, because its display row is what the record scope is opened on while the
    // handler runs. A cell that the handler leaves alone comes back with an invalid colour.
    auto background = [&](int qltID, const char* field) {
        const int row = rows.Locate(QStringLiteral("QLT_ID"), qltID) ? rows.Rows().CurrentDisplayRow() : -1;
        EXPECT_GE(row, 0);
        const TDataSet::TRecordScope scope(rows, row);
        TColCellParamsEh params;
        f.dgrRawQlt->Events().OnGetCellParams(f.dgrRawQlt, f.dgrRawQlt->FindFieldColumn(QString::fromLatin1(field)), params);
        return params.Background;
    };
    EXPECT_EQ(background(7, "QLT_VAL"), editable);
    EXPECT_FALSE(background(7, "VALUE_IN_DM").isValid());
    // A disabled button ignores click(), so the switch is enabled before it is clicked.
    f.chkValueOnASV->setEnabled(true);
    f.chkValueOnASV->click();
    EXPECT_FALSE(background(7, "QLT_VAL").isValid());
    EXPECT_EQ(background(7, "VALUE_IN_DM"), editable);
    // The humidity stays editable in QLT_VAL on the dry-matter basis too, while the editable cell
    // of nutrient 7 has moved to VALUE_IN_DM.
    EXPECT_EQ(background(17, "QLT_VAL"), editable);
    EXPECT_NE(background(17, "VALUE_IN_DM"), editable);
}

} // namespace

TEST_F(RawFrames, TheSortingSetIsPickedInTheSetWindow)
{
    TfrmRawProps props(Context);
    props.SetRaw(&Raw(Maize));
    TfrmRawQlt& f = *props.frmRawQlt;
    int offered = -1;
    // The driver is in place before the call, since the window is answered while
    // PickSortingQltGroup runs. A failing ASSERT_NE leaves the lambda only, not the test.
    TModalDriverScope driver([&](QDialog& dialog) {
        auto* sets = dynamic_cast<TfmAltQltGroupsDict*>(&dialog);
        ASSERT_NE(sets, nullptr);
        EXPECT_EQ(sets->BrowseMode, bm4Select);
        sets->AQGDM()->SetCurrDctObjID(1);
        offered = sets->AQGDM()->CurrDctObjID();
        sets->bbOk->click();
    });
    f.PickSortingQltGroup();
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(f.RawQltDM()->SortingQltGroupID(), 1);
    EXPECT_FALSE(f.edtSortingQltByGroup->text().isEmpty());
}
