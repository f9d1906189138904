#include "recipes/editing/forms/MixCalcModeChecks.h"

#include "core/Logger.h"
#include "core/forms/WidgetKit.h"
#include "localisation/LCStrings.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/editing/forms/MixEditorTypes.h"
#include "recipes/model/RcpRaw.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>

namespace {

// The values' grid while the raw's values are typed by hand.
const QColor kManualValuesTint = BgrColor(0xFFF5EC);

QColor ButtonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// The box shows the line's mode again, without a click of its own.
void SetCheckedSilently(QCheckBox* box, bool checked)
{
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
}

} // namespace

TMixCalcModeChecks::TMixCalcModeChecks(QWidget* parent, TAbstMultiBlendDM& dm, TDBGridEh& rawQltGrid, bool allowed,
                                       std::function<void()> changed)
    : QObject(parent), FDM(dm), FGrid(rawQltGrid), FAllowed(allowed), FChanged(std::move(changed))
{
    pnlCalcMode = NewNamed<QWidget>(parent, "pnlCalcMode");
    auto* layout = new QHBoxLayout(pnlCalcMode);
    layout->setContentsMargins(4, 2, 4, 2);
    chkRawManualQltCalc = NewNamed<QCheckBox>(pnlCalcMode, "chkRawManualQltCalc");
    chkRawManualQltCalc->setText(LC("Расчёт показателей по формулам"));
    chkQltByDM = NewNamed<QCheckBox>(pnlCalcMode, "chkQltByDM");
    chkQltByDM->setText(LC("Значение на СВ"));
    layout->addWidget(chkRawManualQltCalc);
    layout->addWidget(chkQltByDM);
    layout->addStretch();
    chkRawManualQltCalc->setChecked(true);
    // Only a user's click changes a mode; the boxes are set from the line
    // without it.
    connect(chkRawManualQltCalc, &QCheckBox::clicked, this, [this](bool checked) { ManualQltCalcClicked(checked); });
    connect(chkQltByDM, &QCheckBox::clicked, this, [this](bool checked) { QltByDMClicked(checked); });
    pnlCalcMode->setVisible(FAllowed);
}

void TMixCalcModeChecks::SetReadOnly(bool readOnly)
{
    chkRawManualQltCalc->setEnabled(!readOnly);
    chkQltByDM->setEnabled(!readOnly);
}

TRcpRaw* TMixCalcModeChecks::CurrentLine() const
{
    // The values' grid shows a recipe's line only on the recipes' own page
    // (the source pages show a price list's raw there).
    return FDM.RcpCount() > 0 && FDM.RawQlt().RawSrc() == rsRcp ? FDM.Grids().GetCurrentRaw() : nullptr;
}

void TMixCalcModeChecks::Sync()
{
    const bool recipeLines = FDM.RawQlt().RawSrc() == rsRcp;
    pnlCalcMode->setVisible(FAllowed && recipeLines);
    const TRcpRaw* raw = CurrentLine();
    if (raw) {
        SetCheckedSilently(chkRawManualQltCalc, !raw->ManualQltCalc());
        if (FGrid.FindFieldColumn(QStringLiteral("ASV")))
            SetCheckedSilently(chkQltByDM, raw->QltByDM());
    }
    const bool byFormulas = chkRawManualQltCalc->isChecked();
    if (TColumnEh* flag = FGrid.FindFieldColumn(QStringLiteral("IS_CALC_BY_FORMULA"))) {
        flag->SetReadOnly(!FAllowed || !byFormulas);
        flag->SetColor(byFormulas ? QColor() : ButtonFace());
        // Values typed by hand follow no formula, whatever each one keeps.
        if (raw)
            RunReported([this, byFormulas] { FDM.RawQlt().SyncStateCalcByFormulas(!byFormulas); });
    }
    FGrid.SetColor(byFormulas || !recipeLines ? QColor() : kManualValuesTint);
    FGrid.viewport()->update();
}

void TMixCalcModeChecks::ManualQltCalcClicked(bool byFormulas)
{
    // The box means values by formulas, the module's flag values by hand.
    ApplyClick(chkRawManualQltCalc, byFormulas, LC("Изменить режим расчета для вложенных рецептов нельзя."),
               [this, byFormulas](int rawID) { FDM.Raws().SetManualQltCalc(rawID, !byFormulas); });
}

void TMixCalcModeChecks::QltByDMClicked(bool onDryMatter)
{
    ApplyClick(chkQltByDM, onDryMatter, LC("Изменить режим ввода данных для вложенных рецептов нельзя."),
               [this, onDryMatter](int rawID) { FDM.Raws().SetQltByDMSate(rawID, onDryMatter); });
}

void TMixCalcModeChecks::ApplyClick(QCheckBox* box, bool checked, const QString& nestedRefusal,
                                    const std::function<void(int rawID)>& apply)
{
    TRcpRaw* raw = CurrentLine();
    if (!raw || raw->IsNestedRecipe()) {
        // A nested recipe's line keeps its modes: the box springs back.
        SetCheckedSilently(box, !checked);
        if (raw)
            AppMessageBox(nestedRefusal, CONFMSG_WARNING);
        return;
    }
    const int rawID = raw->RawID();
    RunReported([&apply, rawID] { apply(rawID); });
    Sync();
    FChanged();
}
