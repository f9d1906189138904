// The ration programme: tonnes from heads, days and the rations' amounts.
#include "programmes/RacionFeedPrgDM.h"

#include "localisation/LCStrings.h"
#include "recipes/editing/MultiBlendAttributes.h"
#include "recipes/editing/MultiBlendCosts.h"
#include "recipes/editing/RacionDM.h"
#include "recipes/model/RacionRcpData.h"

TRacionFeedPrgDM::TRacionFeedPrgDM(TMultiBlendHost host, IMultiBlendStore* store) : TMultiBlendDM(std::move(host), store)
{
    // The rations' columns are kilograms per head and day.
    Grids().SetMeaUnitMark(LC("кг"));
}

// Days and heads are read from the ration's own header, and the days are cut to a whole number. 30
// days x 100 heads x 12 kg / 1000 gives 36 t.
double TRacionFeedPrgDM::RacionTonnes(const TMixedFeedRcpData& rcp) const
{
    // A recipe whose ID is not in this programme counts as 0 t.
    if (!GetRcpByID(rcp.RcpID()))
        return 0;
    return static_cast<int>(rcp.Header().DaysOfFeeding()) * rcp.Header().HeadNumber() * rcp.RawPctSum() / 1000;
}

void TRacionFeedPrgDM::SetDaysOfFeeding(int value)
{
    // The check comes before the base call, so a refused value reaches neither the programme nor
    // the grids.
    if (value <= 0)
        throw EMultiBlendError(LC("Количество дней должно быть больше нуля."));
    TMultiBlendDM::SetDaysOfFeeding(value);
    Grids().ShowRecipeChanges();
}

void TRacionFeedPrgDM::AttributeChange(TParamAttribute attribute, const QVariant& value)
{
    // The base call goes first, so that the list and the total below are worked out from the state
    // it leaves.
    TMultiBlendDM::AttributeChange(attribute, value);
    if (attribute == paDaysOfFeeding || attribute == paNumberOfHeads) {
        Grids().ShowRecipeChanges();
        // paProdQnt is derived from days and heads, so it is announced again with a newly computed
        // total.
        Attributes().DoAttributeChange(paProdQnt, Costs().GetProdQnt());
    }
}

void TRacionFeedPrgDM::FillRcpHeaderRow(std::vector<QVariant>& row, TMixedFeedRcpData& rcp)
{
    TMultiBlendDM::FillRcpHeaderRow(row, rcp);
    // The tonnes replace what the base row holds for RCP_QNT. Without that column, or with a row
    // too short for it, the row stays as the base filled it.
    const TField* qnt = Grids().mdsRcpQntGridData.FindField(QStringLiteral("RCP_QNT"));
    if (qnt && static_cast<size_t>(qnt->Index()) < row.size())
        row[static_cast<size_t>(qnt->Index())] = RacionTonnes(rcp);
}

std::unique_ptr<TMixedFeedRcpData> TRacionFeedPrgDM::NewMixRecipe(int prodID, int mixID, int hotRawListID)
{
    return NewMixRecipeOf<TRacionRcpData>(prodID, mixID, hotRawListID);
}

void TRacionFeedPrgDM::ChangeRacionVolume(double newValue, TRacionVolumeChangeType changeType)
{
    if (TRacionRcpData* racion = ActiveRacion())
        ChangeRacionVolumeIn(*this, *racion, newValue, changeType);
}

void TRacionFeedPrgDM::CalculateRequirement()
{
    if (TRacionRcpData* racion = ActiveRacion())
        CalculateRacionRequirementIn(*this, *racion);
}
