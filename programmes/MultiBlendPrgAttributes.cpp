// The programme's attributes on the editor's panel: the header's values,
// spread to the recipes where they are also the recipes' values, each
// change announced and, where the editor can take it back, one undo step.
#include "programmes/MultiBlendDataModule.h"

#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "programmes/storage/FeedPrgStore.h"
#include "recipes/model/RcpKinds.h"

QString TMultiBlendDM::GetMixName() const
{
    CheckLoaded();
    return FHeader.Name;
}

// Reads the header without CheckLoaded, so unlike GetMixName it also gives a text while no
// programme is open.
QString TMultiBlendDM::GetContextName() const
{
    return Fmt(QStringLiteral("%s \"%s\" (ID=%d)"), LC("Кормовая программа"), FHeader.Name, FHeader.FeedPrgID);
}

void TMultiBlendDM::SetMixName(const QString& value)
{
    CheckLoaded();
    if (value == FHeader.Name)
        return;
    // A name taken from the active recipe's number is no edit of the
    // user's; without an active recipe every rename is one.
    if (!ActiveRcp() || value != ActiveRcp()->Doc().STRNUM)
        History().RegisterUndo(LC("Изменение наименования кормовой программы"), 1, value, FHeader.Name);
    // The undo step above takes the old name from the header, so the assignment has to come after
    // it.
    FHeader.Name = value;
    Attributes().DoAttributeChange(paName, value);
}

int TMultiBlendDM::MultiblendNumber() const
{
    return FHeader.Num;
}

// Changes the header and records the step but announces nothing. A caller whose panel must show
// the new number sends paNum itself, as the undo branch for tag 4 does.
void TMultiBlendDM::SetMultiblendNumber(int value)
{
    if (value == FHeader.Num)
        return;
    History().RegisterUndo(LC("Изменение номера кормовой программы"), 4, value, FHeader.Num);
    FHeader.Num = value;
}

TDateTime TMultiBlendDM::GetMixDate() const
{
    CheckLoaded();
    return DateTimeFromQt(FHeader.Date);
}

void TMultiBlendDM::SetMixDate(const TDateTime& value)
{
    CheckLoaded();
    // Converted first, so that the comparison and the announcement both use the header's own date
    // type. No undo step is recorded for a date.
    const QDateTime date = DateTimeToQt(value);
    if (date == FHeader.Date)
        return;
    FHeader.Date = date;
    Attributes().DoAttributeChange(paDate, date);
}

QString TMultiBlendDM::GetDescription() const
{
    CheckLoaded();
    return FHeader.Description;
}

void TMultiBlendDM::SetDescription(const QString& value)
{
    CheckLoaded();
    if (value == FHeader.Description)
        return;
    // A programme without recipes takes the new description with no undo step.
    if (RcpCount() > 0)
        History().RegisterUndo(LC("Изменение комментария"), 23, value, FHeader.Description);
    FHeader.Description = value;
    Attributes().DoAttributeChange(paDescription, value);
}

void TMultiBlendDM::SetClientID(int value)
{
    if (value == ClientID())
        return;
    // The client is held in the header, in every recipe and in the base class; all three are set
    // before the name is announced, because GetClientName looks it up by the header's id.
    FHeader.ClientID = value;
    for (const auto& rcp : Recipes())
        rcp->Header().SetCLIENT_ID(value);
    TAbstMultiBlendDM::SetClientID(value);
    Attributes().DoAttributeChange(paClientName, GetClientName());
}

QString TMultiBlendDM::GetClientName() const
{
    // Db() works in the module's transaction, so without a store or a transaction the name is
    // empty, as it is for client 0.
    if (FHeader.ClientID == 0 || !Store() || !Store()->Transaction())
        return {};
    return Db().ClientName(FHeader.ClientID);
}

void TMultiBlendDM::SetEnterpriseID(int value)
{
    // The step records the enterprise before the change.
    TAbstMultiBlendDM::SetEnterpriseID(value);
    FHeader.EnterpriseID = value;
}

QString TMultiBlendDM::GetHotRawListName() const
{
    if (FHeader.HotRawListID == 0 || !Store() || !Store()->Transaction())
        return {};
    return Db().PriceListName(FHeader.HotRawListID);
}

// There is no early return for an unchanged id: setting the same list again still recalculates
// every recipe and rebuilds the tables. Any negative id is stored as 0, so -1 and 0 both mean no
// list.
void TMultiBlendDM::SetHotRawListID(int value)
{
    CheckLoaded();
    if (value < 0)
        value = 0;
    FHeader.HotRawListID = value;
    {
        // Held only for this block: the recipes are recalculated one by one, and the tables are
        // built once after the hold has ended.
        const auto held = Grids().HoldShowing();
        for (const auto& rcp : Recipes()) {
            rcp->Header().SetHotRawListID(value);
            rcp->CalcIntegrals();
        }
    }
    Grids().BuildData(false);
    Costs().GetTotalCost(false);
    Attributes().DoAttributeChange(paHotRawList, GetHotRawListName());
}

void TMultiBlendDM::SetDaysOfFeeding(int value)
{
    // The first recipe stands for all of them: when it already has the value, the others are not
    // looked at. Its old value is also the one the undo step keeps.
    if (RcpCount() == 0 || GetRcp(0)->Header().DaysOfFeeding() == value)
        return;
    const int old = GetRcp(0)->Header().DaysOfFeeding();
    for (const auto& rcp : Recipes())
        rcp->Header().SetDaysOfFeeding(value);
    History().RegisterUndo(LC("Изменение количества дней кормления"), 58, value, old);
    Grids().ShowRecipeChanges();
    Costs().GetTotalCost(false);
}

void TMultiBlendDM::SetEconomicType(int value)
{
    // Tests the old type, so it must run before the assignment. From etNone to a kind the
    // worksheet is emptied; from one kind to another it stays. A switch to etNone leaves the bytes
    // in the header, but GetEconomicData then reports none.
    if (value != etNone && FHeader.EconomicType == etNone)
        FHeader.Economic.clear();
    FHeader.EconomicType = value;
    // The recipes answer the sheet's questions with the programme's type.
    for (const auto& rcp : Recipes())
        rcp->Header().SetEconomicType(value);
}

void TMultiBlendDM::SetIsEconomics(bool value)
{
    for (const auto& rcp : Recipes())
        rcp->Header().SetIsEconomics(value);
    // Switching economics off discards the worksheet but leaves the header's economic type as it
    // was.
    if (!value)
        FHeader.Economic.clear();
    Grids().ShowRecipeChanges();
    Attributes().UpdateEconomicsState();
}

void TMultiBlendDM::SetRawDisplayMode(TRawDisplayMode mode)
{
    // During loading the header keeps the mode it already holds, and only the base class takes the
    // new one.
    if (!IsLoading())
        FHeader.RawDisplayMode = mode;
    TAbstMultiBlendDM::SetRawDisplayMode(mode);
}

bool TMultiBlendDM::GetEconomicData(QByteArray& data) const
{
    if (FHeader.EconomicType == etNone || FHeader.Economic.isEmpty())
        return false;
    data = FHeader.Economic;
    return true;
}

void TMultiBlendDM::SetEconomicData(const QByteArray& data)
{
    // With type etNone the data is dropped, so the type has to be set before the worksheet.
    FHeader.Economic = FHeader.EconomicType == etNone ? QByteArray() : data;
}

void TMultiBlendDM::AttributeChange(TParamAttribute attribute, const QVariant& value)
{
    if (attribute == paNum)
        SetMultiblendNumber(value.isNull() ? 0 : value.toInt());
    else
        TAbstMultiBlendDM::AttributeChange(attribute, value);
}

void TMultiBlendDM::RefreshAttributes()
{
    TAbstMultiBlendDM::RefreshAttributes();
    Attributes().DoAttributeChange(paNum, MultiblendNumber());
}

// The tags match those given to RegisterUndo in the setters, so a number must change in both
// places. Old values go back through the same setters, which spread them as an ordinary edit
// would. Tags without a case here, such as 23 and 58, go to the base class.
void TMultiBlendDM::UndoRedoProc(TAbstUndoRedoItem& item)
{
    switch (item.PropertyTag()) {
    case 1:
        SetMixName(TMultiBlendHistory::OldOf<QString>(item));
        return;
    case 4:
        SetMultiblendNumber(TMultiBlendHistory::OldOf<int>(item));
        Attributes().DoAttributeChange(paNum, MultiblendNumber());
        return;
    case 13:
        // The recipe is looked up by id, and the step does nothing when the programme no longer
        // holds it.
        if (TMixedFeedRcpData* rcp = GetRcpByID(TMultiBlendHistory::UndoParam(item, "RcpID")))
            SetRcpProdQnt(*rcp, TMultiBlendHistory::OldOf<double>(item));
        return;
    case 55:
        // An exchange is its own inverse.
        SwapRcps(TMultiBlendHistory::UndoParam(item, "Index1"), TMultiBlendHistory::UndoParam(item, "Index2"));
        return;
    // Ends here on purpose of the case list: the step changes nothing and does not reach the base
    // class.
    case 54:
        return;
    default:
        // Whole recipes may come back with the lines of raws that left.
        TAbstMultiBlendDM::UndoRedoProc(item);
        // Must follow the base call, since it matches the raw list to the lines the recipes hold
        // after the step.
        SyncStorageIDs();
    }
}

int TMultiBlendDM::OptResult() const
{
    // Starting from 0 makes 0 the lowest answer: results 0, 2 and 1 give 2, and no recipes give 0.
    int result = 0;
    for (const auto& rcp : Recipes())
        result = std::max(result, rcp->OptResult());
    return result;
}

double TMultiBlendDM::GetRcpCost(int rcpID) const
{
    const TMixedFeedRcpData* rcp = GetRcpByID(rcpID);
    // An unknown id also gives 0, so a caller cannot tell it from a recipe that costs nothing.
    return rcp ? rcp->OutCost() : 0;
}

double TMultiBlendDM::GetRcpQnt(int rcpID) const
{
    const TMixedFeedRcpData* rcp = GetRcpByID(rcpID);
    return rcp ? rcp->Header().ProdQnt() : 0;
}
