// Edits of the header grid, one row per recipe: its number, name, quantity,
// comment, supplementary number, price limits, product and animal kind and
// head number. Each edit changes the recipe of the row and records its undo
// item (the programme module applies the header's own tags); the row is
// posted first, and the tables then show the recipe.
#include "recipes/editing/AbstMultiBlendDM.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/model/OVPCalculator.h"
#include "recipes/model/RcpContext.h"

namespace {

const QString kRcpID = QStringLiteral("RCP_ID");

} // namespace

void TAbstMultiBlendDM::BindHeaderEditHandlers()
{
    TMemTableEh& t = Grids().mdsRcpQntGridData;
    const auto bind = [this, &t](const char* name, void (TAbstMultiBlendDM::*handler)(TField*, TMixedFeedRcpData&)) {
        t.FieldByName(QLatin1String(name)).OnChange = [this, handler](TField* f) {
            if (IsLoading() || f->DataSet()->ControlsDisabled())
                return;
            TMixedFeedRcpData* rcp = GetRcpByID(f->DataSet()->FieldByName(kRcpID).AsInteger());
            if (rcp)
                (this->*handler)(f, *rcp);
        };
    };
    bind("RCP_NAME", &TAbstMultiBlendDM::HeaderNameChange);
    bind("RCP_NUM", &TAbstMultiBlendDM::HeaderNumChange);
    bind("RCP_QNT", &TAbstMultiBlendDM::HeaderQntChange);
    bind("RCP_COMMENT", &TAbstMultiBlendDM::HeaderCommentChange);
    bind("RCP_SUPP_NUMBER", &TAbstMultiBlendDM::HeaderSuppNumberChange);
    bind("RCP_MIN_PRICE", &TAbstMultiBlendDM::HeaderPriceChange);
    bind("RCP_MAX_PRICE", &TAbstMultiBlendDM::HeaderPriceChange);
    bind("RCP_PRODTYPE", &TAbstMultiBlendDM::HeaderProdTypeChange);
    bind("RCP_PROD_ID", &TAbstMultiBlendDM::HeaderProdChange);
    bind("RCP_BEAST_ID", &TAbstMultiBlendDM::HeaderBeastChange);
    bind("RCP_HEAD_NUMBER", &TAbstMultiBlendDM::HeaderHeadNumberChange);
    bind("RCP_CALC_MODE", &TAbstMultiBlendDM::HeaderCalcModeChange);
    bind("RCP_IS_ECONOMICS", &TAbstMultiBlendDM::HeaderIsEconomicsChange);
    // A calculation mode changed while its header row was being edited is
    // taken once the grid's edit has finished.
    FPostDelayOnRcpQntCalcMode.setSingleShot(true);
    FPostDelayOnRcpQntCalcMode.setInterval(CalcModePostDelay);
    QObject::connect(&FPostDelayOnRcpQntCalcMode, &QTimer::timeout, [this] {
        FPostDelayOnRcpQntCalcMode.stop();
        if (Grids().mdsRcpQntGridData.IsEditing())
            Grids().mdsRcpQntGridData.Post();
        Grids().ShowRecipeChanges();
        Costs().GetTotalCost(false);
    });
}

void TAbstMultiBlendDM::HeaderEditDone(TField* field, TMixedFeedRcpData* rcp)
{
    if (field->DataSet()->IsEditing())
        field->DataSet()->Post();
    Grids().ShowRecipeChanges(rcp);
}

void TAbstMultiBlendDM::HeaderNameChange(TField* field, TMixedFeedRcpData& rcp)
{
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    if (field->AsString() != rcp.Doc().STRNUM)
        History().RegisterUndo(LC("Изменение наименования рецепта"), TMultiBlendHistory::mutHeaderName, field->AsString(), rcp.Doc().STRNUM,
                               {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.Doc().STRNUM = field->AsString();
    if (OnRcpStrnumChange)
        OnRcpStrnumChange(&rcp);
    // The concentrate line made from this recipe is named after it: the
    // raw grid shows the new name.
    HeaderEditDone(field, nullptr);
}

void TAbstMultiBlendDM::HeaderNumChange(TField* field, TMixedFeedRcpData& rcp)
{
    const int num = field->AsInteger();
    if (num != rcp.DOC_NUM() && !CheckDocNumIsUnique(num)) {
        field->DataSet()->Cancel();
        Abort();
    }
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    if (num == rcp.DOC_NUM())
        return;
    History().RegisterUndo(LC("Изменение номера рецепта"), 5, num, rcp.DOC_NUM(), {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.SetDOC_NUM(num);
    HeaderEditDone(field, &rcp);
}

void TAbstMultiBlendDM::HeaderQntChange(TField* field, TMixedFeedRcpData& rcp)
{
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    const double qnt = field->IsNull() ? 0 : field->AsFloat();
    if (qnt == rcp.ProdQnt())
        return;
    const double old = rcp.ProdQnt();
    rcp.SetProdQnt(qnt);
    History().RegisterUndo(LC("Изменение количества рецепта"), 13, qnt, old, {{QStringLiteral("RCPID"), rcp.RcpID()}});
    if (Grids().OnPriceChange)
        Grids().OnPriceChange();
    Attributes().DoAttributeChange(paProdQnt, Costs().GetProdQnt());
    ApplyQntToLossRow(rcp, false);
    HeaderEditDone(field, &rcp);
    Costs().GetTotalCost(false);
}

void TAbstMultiBlendDM::HeaderCommentChange(TField* field, TMixedFeedRcpData& rcp)
{
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    const QString text = field->AsString();
    if (text == rcp.COMMENT())
        return;
    History().RegisterUndo(LC("Изменение комментария"), 24, text, rcp.COMMENT(), {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.SetCOMMENT(text);
    HeaderEditDone(field, &rcp);
}

void TAbstMultiBlendDM::HeaderSuppNumberChange(TField* field, TMixedFeedRcpData& rcp)
{
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    const QString text = field->AsString();
    if (text == rcp.Doc().SuppNumber)
        return;
    History().RegisterUndo(LC("Изменение дополнительного номера рецепта"), 7, text, rcp.Doc().SuppNumber,
                           {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.Doc().SuppNumber = text;
    HeaderEditDone(field, &rcp);
}

void TAbstMultiBlendDM::HeaderPriceChange(TField* field, TMixedFeedRcpData& rcp)
{
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    const bool isMax = field->FieldName() == QLatin1String("RCP_MAX_PRICE");
    const double value = field->IsNull() ? 0 : field->AsFloat();
    const double old = isMax ? rcp.MaxPrice() : rcp.MinPrice();
    if (value == old)
        return;
    History().RegisterUndo(isMax ? LC("Изменение максимальной цены рецепта") : LC("Изменение минимальной цены рецепта"),
                           isMax ? 11 : 10, value, old, {{QStringLiteral("RCPID"), rcp.RcpID()}});
    isMax ? rcp.SetMaxPrice(value) : rcp.SetMinPrice(value);
    HeaderEditDone(field, &rcp);
}

void TAbstMultiBlendDM::HeaderProdTypeChange(TField* field, TMixedFeedRcpData& rcp)
{
    if (OnFieldDataChange)
        OnFieldDataChange(field);
    const int value = field->AsInteger();
    if (value == rcp.ProdTypeID())
        return;
    History().RegisterUndo(LC("Изменение типа комбикорма"), 16, value, rcp.ProdTypeID(), {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.SetProdTypeID(value);
    HeaderEditDone(field, &rcp);
}

void TAbstMultiBlendDM::HeaderProdChange(TField* field, TMixedFeedRcpData& rcp)
{
    const int value = field->AsInteger();
    if (value == rcp.ProdID())
        return;
    History().RegisterUndo(LC("Изменение типа продукции"), 17, value, rcp.ProdID(), {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.SetProdID(value);
    HeaderEditDone(field, &rcp);
}

void TAbstMultiBlendDM::HeaderBeastChange(TField* field, TMixedFeedRcpData& rcp)
{
    const int value = field->AsInteger();
    if (value == rcp.BeastType())
        return;
    History().RegisterUndo(LC("Изменение вида животных"), 18, value, rcp.BeastType(), {{QStringLiteral("RCPID"), rcp.RcpID()}});
    rcp.SetBeastType(value);
    HeaderEditDone(field, &rcp);
}

void TAbstMultiBlendDM::HeaderHeadNumberChange(TField* field, TMixedFeedRcpData& rcp)
{
    const int value = field->AsInteger();
    if (value != rcp.HeadNumber()) {
        // A ration fed in sections counts its heads there.
        if (rcp.IsRacion() && !RcpSections(rcp).empty()) {
            field->DataSet()->Cancel();
            throw EMultiBlendError(LC("Для данного рациона число голов задано в секциях раздачи кормов"));
        }
        History().RegisterUndo(LC("Изменение количества голов"), 59, value, rcp.HeadNumber(),
                               {{QStringLiteral("RCPID"), rcp.RcpID()}});
        rcp.SetHeadNumber(value);
        HeaderEditDone(field, &rcp);
        Costs().GetTotalCost(false);
    }
    if (OnFieldDataChange)
        OnFieldDataChange(field);
}

void TAbstMultiBlendDM::UpdateHeadNumberFromSections(TMixedFeedRcpData& rcp)
{
    const std::vector<TRcpSection> sections = RcpSections(rcp);
    if (sections.empty())
        return;
    int sum = 0;
    for (const TRcpSection& s : sections)
        sum += s.HeadNumber;
    if (rcp.HeadNumber() != sum)
        rcp.SetHeadNumber(sum);
    Attributes().DoAttributeChange(paNumberOfHeads, sum);
    Grids().ShowRecipeChanges(&rcp);
}

void TAbstMultiBlendDM::HeaderCalcModeChange(TField* field, TMixedFeedRcpData& rcp)
{
    // The recipe records the change of its mode itself and announces it
    // (OnCalcModeChange) once the row is posted.
    PostEdit(*field->DataSet());
    rcp.SetCalcMode(field->AsInteger() == 1 ? rcmManually : rcmOptimization);
}

void TAbstMultiBlendDM::HeaderIsEconomicsChange(TField* field, TMixedFeedRcpData& rcp)
{
    const bool value = field->AsInteger() == 1;
    PostEdit(*field->DataSet());
    rcp.SetIsEconomics(value);
    if (OnIsEconomicsChange)
        OnIsEconomicsChange(this, value);
}

void TAbstMultiBlendDM::ApplyQntToLossRow(TMixedFeedRcpData& rcp, bool bulkStep)
{
    if (!FHost.Rcp || FHost.Rcp->Settings().ClientSignature.toUpper() != QLatin1String("SOLVANE"))
        return;
    TOVPCalculator& sheet = rcp.OVPCalculator();
    TOVPItem* loss = sheet.FindByFlag(OVPFlags::PctLost);
    if (!loss)
        return;
    const double qnt = Costs().GetProdQnt();
    loss->SetArgument(bulkStep && qnt >= 20 ? 0.1 : qnt < 2 ? 0.7 : 0.2);
    rcp.RefreshOutCost();
}
