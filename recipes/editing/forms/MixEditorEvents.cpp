// The mix editor listening to its module: attribute values into the panel,
// costs and footers after a price or share change, the titles after a
// change of calculation state, the read-only percent columns after a change
// of calculation mode, and each recipe's calculation errors collected for
// the one status message of a calculation.
#include "recipes/editing/forms/AbstMixEditor.h"

#include "core/Logger.h"
#include "core/Outcome.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/grid/DBGridEh.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpKinds.h"
#include "recipes/model/RcpQltRelation.h"
#include "recipes/model/RcpRaw.h"

#include <QLineEdit>
#include <QTabWidget>

namespace {

// The calculation errors about a raw line.
bool IsRawLineError(int code)
{
    using namespace RcpCalcErrors;
    return code == RawInputNormsConflict || code == RawInputNormOutside0To100 || code == RoundDigitsExceeding
        || code == RoundingGroups;
}

// Sets the module's hook to the window's handler, or clears it.
template <class Signature, class Handler>
void Wire(std::function<Signature>& hook, bool on, Handler handler)
{
    if (on)
        hook = std::move(handler);
    else
        hook = nullptr;
}

// The recipe's faulty selling-price sheet as a failure of the outcome.
void TellOVPErrors(const TMixedFeedRcpData& rcp, TOutcome& outcome)
{
    const TOVPCalculator& sheet = rcp.Prices().OVPCalculator();
    if (sheet.HasErrors())
        outcome.Fail(Fmt(LC("В рецепте \"%s\" в алгоритме расчета отпусной цены есть ошибки:\r\n%s\r\nДля дальнейшей "
                            "корректной работы в алгоритме расчета отпускной цены,\r\nпожалуйста, исправьте ошибки."),
                         rcp.Doc().STRNUM, sheet.ErrorMessage().join(QStringLiteral("\r\n"))));
}

QString MoneyText(double value, bool hasParts, const QString& currency)
{
    return FormatFloat(hasParts ? QStringLiteral(",0.00 ") : QStringLiteral(",0 "), value) + currency;
}

void SetFontColor(QLineEdit* edit, const QColor& color)
{
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Text, color.isValid() ? color : edit->style()->standardPalette().color(QPalette::Text));
    edit->setPalette(pal);
}

} // namespace

void TfmAbstMixEditor::WireModule(bool on)
{
    TAbstMultiBlendDM& dm = *FMixDM;
    Wire(dm.Attributes().OnAttributeChange, on,
         [this](TParamAttribute attribute, const QVariant& value) { DoAttributeChange(attribute, value); });
    Wire(dm.Grids().OnPriceChange, on, [this] { RefreshCostAttributes(); });
    Wire(dm.Grids().OnPercentChange, on, [this] { DoPercentChange(); });
    Wire(dm.OnCalcModeChange, on, [this] { DoRcpDataChange(); });
    Wire(dm.OnCalcStateChange, on, [this] { DoGridsColumnsChange(); });
    Wire(dm.RawQlt().OnRawScroll, on, [this](TRcpRaw*) { RefreshRawQltEditing(); });
    Wire(dm.Edits().OnFieldDataChange, on, [this](TField*) {
        RefreshGridColumns();
        RefreshUndoActions();
    });
    Wire(dm.Edits().OnRcpStrnumChange, on, [this](TMixedFeedRcpData*) {
        RefreshColumnTitles(*dgrDDB);
        RefreshColumnTitles(*dgrRcpQM);
        UpdateCaption();
    });
    Wire(dm.OnConfirm, on, [](const QString& question) {
        return AppMessageBox(question, CONFMSG_QUESTION, TMsgButtons::YesNo) == TMsgAnswer::Yes;
    });
    Wire(dm.Grids().OnAfterBuildData, on, [this] {
        // New recipes or new columns in the tables: the grids follow them.
        if (FInitialized && FColumnsCache.RcpCount() != FMixDM->RcpCount())
            SetupGrids();
        BindRcpCalcErrors(true);
        AdjustGridColumns();
    });
    BindRcpCalcErrors(on);
}

void TfmAbstMixEditor::InitMixDM()
{
    TAbstMultiBlendDM& dm = *FMixDM;
    WireModule(true);
    if (FOwnMixDM && FSelKey != 0) {
        dm.Load(FSelKey);
    } else {
        if (dm.RcpCount() > 0 && !dm.Grids().mdsMultiBlendData.Active())
            dm.Grids().BuildData(true);
        dm.RefreshAttributes();
    }
    BindRcpCalcErrors(true);
    ConnectGridHandlers(*dgrDDB);
    ConnectGridHandlers(*dgrRcpQM);
    dgrRawQM->Events().OnKeyDown = [](TDBGridEh* grid, int& key, Qt::KeyboardModifiers) {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && KeepEditingAfterEnter(*grid))
            key = 0;
    };
}

void TfmAbstMixEditor::BindRcpCalcErrors(bool on)
{
    for (int i = 0; i < FMixDM->RcpCount(); ++i)
        Wire(FMixDM->GetRcp(i)->Events().OnRcpCalcError, on,
             [this](const TRcpCalcError& error) { DoRcpCalcError(error); });
}

void TfmAbstMixEditor::DoAttributeChange(TParamAttribute attribute, const QVariant& value)
{
    const bool parts = FSettings.CurrencyHasParts;
    const QString& cur = FSettings.CurrencyShortName;
    switch (attribute) {
    case paName:
        edtAttrName->setText(value.toString());
        break;
    case paDescription:
        edtAttrDesc->setText(value.toString());
        break;
    case paCost1T:
        edtAttrCost1T->setText(MoneyText(value.toDouble(), parts, cur));
        break;
    case paCost:
        FTotalCost = value.toDouble();
        edtAttrCost->setText(MoneyText(FTotalCost, parts, cur));
        break;
    case paPrevCost:
        edtAttrPrevCost->setText(MoneyText(value.toDouble(), parts, cur));
        break;
    case paDeltaCost: {
        const double delta = value.toDouble();
        edtAttrDeltaCost->setText(MoneyText(delta, parts, cur));
        SetFontColor(edtAttrDeltaCost, GetDeltaCostColor(delta));
        SetFontColor(edtAttrCost, GetDeltaCostColor(delta));
        break;
    }
    case paClientName:
        edtAttrClient->setText(value.toString());
        break;
    case paDate:
        AttrPickers->ShowDate(value.toDateTime());
        break;
    case paEnterpriseName:
        edtAttrEnterprise->setText(value.toString());
        break;
    case paHotRawList: {
        const int lists = FMixDM->PriceLists().GetUsedPriceListsCount();
        edtAttrHotRawList->setText(lists > 1 ? Fmt(LC(" Используется несколько прайс-листов (%d)"), lists)
                                             : value.toString());
        break;
    }
    default:
        // The choice boxes select the reported entry.
        AttrChoices->ShowAttribute(attribute, value);
        break;
    }
}

void TfmAbstMixEditor::RefreshCostAttributes()
{
    // The module knows the base of the difference the user chose.
    DoAttributeChange(paPrevCost, FMixDM->Costs().GetPrevCost());
    FTotalCost = FMixDM->Costs().GetTotalCost(false);
    DoAttributeChange(paCost, FTotalCost);
    DoAttributeChange(paDeltaCost, FMixDM->Costs().GetDeltaCost());
    if (const TMixedFeedRcpData* rcp = ActiveRcp()) {
        DoAttributeChange(paCost1T, rcp->OutCost());
        edtAttrRawCost1T->setText(MoneyText(rcp->RawCost(), FSettings.CurrencyHasParts, FSettings.CurrencyShortName));
    }
    RefreshPriceFooters();
}

void TfmAbstMixEditor::ShowCalcStatus(const QString& prefix)
{
    const TMixedFeedRcpData* rcp = ActiveRcp();
    const QString s = rcp ? rcp->Calc().StatusMsg().join(QStringLiteral("\r\n")) : QString();
    const QString e = MsgCalcError().trimmed();
    // A check that stops the calculation writes its text both into the
    // status lines and into the collected errors: each text is shown once.
    const QString shown = s.trimmed();
    QString message;
    if (shown.isEmpty())
        message = e;
    else if (e.isEmpty() || shown.contains(e))
        message = s;
    else if (e.contains(shown))
        message = e;
    else
        message = s + QStringLiteral("\r\n") + e;
    // Good news is told as information: an optimum with nothing else to
    // say, or an analysis that found nothing; anything else warns.
    bool good = false;
    if (message.isEmpty() && prefix.isEmpty()) {
        message = LC("Анализ выполнен. Ошибочных данных не обнаружено.");
        good = true;
    } else if (!prefix.isEmpty()) {
        message = prefix + QStringLiteral("\r\n") + message;
    } else {
        good = e.isEmpty() && rcp && rcp->Calc().CalcState() == rcsRcpOptimal && OnlySuccessLines(*rcp);
    }
    AppMessageBox(message, good ? CONFMSG_INFO : CONFMSG_WARNING);
}

bool TfmAbstMixEditor::OnlySuccessLines(const TMixedFeedRcpData& rcp)
{
    bool success = false;
    for (const QString& line : rcp.Calc().StatusMsg()) {
        if (line.trimmed().isEmpty())
            continue;
        if (line != rcp.OptMsgSuccess())
            return false;
        success = true;
    }
    return success;
}

void TfmAbstMixEditor::DoRcpDataChange()
{
    UpdateRcpColumnsReadOnly();
    RefreshActions();
}

void TfmAbstMixEditor::DoGridsColumnsChange()
{
    RefreshGridColumns();
}

void TfmAbstMixEditor::DoPercentChange()
{
    RefreshUndoActions();
    for (int i = 0; i < FMixDM->RcpCount(); ++i)
        if (FMixDM->GetRcp(i)->Calc().ManualModifiedRcp())
            UpdateManualCalcState(*FMixDM->GetRcp(i));
    RefreshPctFooters();
    // The costs of the panel follow the share at once, as the footers do.
    RefreshCostAttributes();
    AfterPercentChange();
}

void TfmAbstMixEditor::UpdateManualCalcState(TMixedFeedRcpData& rcp)
{
    if (!rcp.Calc().ManualModifiedRcp())
        return;
    TCalcState state = rcsRcpOptimal;
    if (!rcp.Is100Pct())
        state = rcsRcpNotCalc;
    else if (rcp.Sums().IsQltDeviation())
        state = rcsRcpOptimalDelta;
    // The state is the editor's reading of a recipe composed by hand: set
    // without the recipe's event, which would rebuild the tables.
    rcp.Calc().SetCalcState(state, true);
    if (&rcp == ActiveRcp())
        RefreshGridColumns();
    TMemTableEh& header = FMixDM->Grids().mdsRcpQntGridData;
    TField* stateField = header.FindField(QStringLiteral("RCP_CALC_STATE"));
    if (!stateField || !header.Active() || header.IsEmpty())
        return;
    const TField* rcpID = header.FindField(QStringLiteral("RCP_ID"));
    for (int row = 0; rcpID && row < header.Rows().DisplayRowCount(); ++row) {
        bool mine = false;
        {
            const TDataSet::TRecordScope scope(header, row);
            mine = scope.Valid() && rcpID->AsInteger() == rcp.RcpID();
        }
        if (mine) {
            header.Rows().SetRowValues(row, {{stateField, static_cast<int>(state)}});
            return;
        }
    }
}

void TfmAbstMixEditor::DoRcpCalcError(const TRcpCalcError& error)
{
    if (fNotifyRcpCalcError > 0)
        return;
    if (IsRawLineError(error.ErrorCode) && error.RelatedObject) {
        const auto* line = static_cast<const TRcpRaw*>(error.RelatedObject);
        FMixDM->Grids().mdsMultiBlendData.Locate(QStringLiteral("RAW_ID"), line->ID());
    } else if (error.ErrorCode == RcpCalcErrors::QltConstraintConflict && error.RelatedObject) {
        // The related object is a nutrient limit or a ratio; a ratio is
        // known by being one of the active recipe's ratios.
        const TRcpQltRelation* relation = nullptr;
        if (TMixedFeedRcpData* rcp = ActiveRcp())
            for (const auto& r : rcp->QltRelList())
                if (r.get() == error.RelatedObject)
                    relation = r.get();
        pgcRcpQM->setCurrentWidget(relation ? tsRcpRelations : tsRcpQM);
        if (relation)
            FMixDM->Grids().mdsRcpRelData.Locate(QStringLiteral("QLT_ID;QLT_ID_2"),
                                                 QVariantList{relation->ID(), relation->QltID_2()});
        else
            FMixDM->Grids().mdsRcpQltData.Locate(QStringLiteral("QLT_ID"),
                                                 static_cast<const TRcpQlt*>(error.RelatedObject)->ID());
    }
    FMsgCalcError += error.Msg + QStringLiteral("\r\n");
}

bool TfmAbstMixEditor::CheckOVPErrors(TMixedFeedRcpData& rcp)
{
    TOutcome outcome;
    TellOVPErrors(rcp, outcome);
    ShowOutcome(outcome);
    return outcome.Succeeded();
}

bool TfmAbstMixEditor::CheckAllOVPErrors()
{
    // One box per faulty recipe, in the recipes' order.
    TOutcome outcome;
    for (int i = 0; i < FMixDM->RcpCount(); ++i)
        TellOVPErrors(*FMixDM->GetRcp(i), outcome);
    ShowOutcome(outcome);
    return outcome.Succeeded();
}
