/*
 * Gives an editing module with one active recipe its header properties: reading, changing with
 * undo, and passing on to whoever displays them. An edit arrives in AttributeChange, which picks
 * the setter; the setter typically compares with the current value, registers an undo item under a
 * numeric tag, writes to the recipe and sends the new value out through Attributes(). On undo
 * UndoRedoProc reads that tag and calls the same setter with the item's old value, so the tag in a
 * setter and the case there must agree. Tags and attributes without a case go to
 * TAbstMultiBlendDM. The last part loads, deletes and checks the document.
 */
#include "recipes/editing/SingleRcpDM.h"

#include "dictionaries/raw/Prod.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "recipes/data/RcpStorage.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRaw.h"

namespace {

// A null value, as from a cleared choice, becomes 0; so does a value Qt cannot turn into an
// integer.
int IntOf(const QVariant& value)
{
    return value.isNull() ? 0 : value.toInt();
}

} // namespace

// ------------------------------------------------------------------ getters

void TSingleRcpDM::CheckLoaded() const
{
    // Used where a missing recipe is a mistake of the caller. Other getters and setters test
    // ActiveRcp() themselves and return a default or do nothing.
    if (!ActiveRcp())
        throw EMultiBlendError(QStringLiteral("Recipe is not loaded"));
}

bool TSingleRcpDM::NumberIsMonthNumber() const
{
    // Without the host's recipe context the format counts as 0, that is, ordinary numbering.
    const int format = Host().Rcp ? Host().Rcp->Settings().RcpCodeFormat : 0;
    return format == 4 || format == 10;
}

QString TSingleRcpDM::GetDescription() const
{
    CheckLoaded();
    return ActiveRcp()->Header().COMMENT();
}

TDateTime TSingleRcpDM::GetMixDate() const
{
    CheckLoaded();
    return DateTimeFromQt(ActiveRcp()->Doc().RcpDate);
}

int TSingleRcpDM::MixNum() const
{
    CheckLoaded();
    // The numbering mode decides what DOC_NUM means. With UlvikMonthNumber 3 and DOC_NUM 12,
    // formats 4 and 10 give number 3 and version 12; the other formats give number 12 and version
    // 0. SetMixNum and SetMixVersion have to follow the same split.
    return NumberIsMonthNumber() ? ActiveRcp()->Header().UlvikMonthNumber() : ActiveRcp()->Header().DOC_NUM();
}

int TSingleRcpDM::MixVersion() const
{
    CheckLoaded();
    return NumberIsMonthNumber() ? ActiveRcp()->Header().DOC_NUM() : 0;
}

QString TSingleRcpDM::MixSuppNum() const
{
    CheckLoaded();
    return ActiveRcp()->Doc().SuppNumber;
}

// These getters answer 0 without a recipe, so they can be called before anything is loaded.
double TSingleRcpDM::MinPrice() const { return ActiveRcp() ? ActiveRcp()->MinPrice() : 0; }
double TSingleRcpDM::MaxPrice() const { return ActiveRcp() ? ActiveRcp()->MaxPrice() : 0; }
int TSingleRcpDM::Prodtype() const
{
    return ActiveRcp() ? ActiveRcp()->Header().ProdTypeID() : 0;
}
int TSingleRcpDM::ProdID() const
{
    return ActiveRcp() ? ActiveRcp()->Header().ProdID() : 0;
}
int TSingleRcpDM::BeastID() const
{
    return ActiveRcp() ? ActiveRcp()->Header().BeastType() : 0;
}
QString TSingleRcpDM::ExternalID() const { return ActiveRcp() ? ActiveRcp()->Doc().ExternalID : QString(); }

QString TSingleRcpDM::GetClientName() const
{
    if (!Store() || ClientID() == 0)
        return {};
    return Store()->ClientName(ClientID());
}

// ------------------------------------------------------------------ setters

void TSingleRcpDM::SetMixName(const QString& value)
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp)
        return;
    // The undo item is registered first because it needs the old name, which the assignment below
    // overwrites.
    if (rcp->Doc().STRNUM != value)
        History().RegisterUndo(LC("Изменение наименования рецепта"), 1, value, rcp->Doc().STRNUM);
    rcp->Doc().STRNUM = value;
    // The callback runs even when the name is unchanged. The paName attribute is not sent from
    // here; UndoRedoProc sends it itself after an undo.
    if (Edits().OnRcpStrnumChange)
        Edits().OnRcpStrnumChange(rcp);
}

void TSingleRcpDM::SetMixNum(int value)
{
    CheckLoaded();
    TMixedFeedRcpData* rcp = ActiveRcp();
    // MixNum() still gives the old number here; after the write below it would give the new one.
    if (value != MixNum())
        History().RegisterUndo(LC("Изменение номера рецепта"), 4, value, MixNum());
    if (NumberIsMonthNumber())
        rcp->Header().SetUlvikMonthNumber(value);
    else
        rcp->Header().SetDOC_NUM(value);
    Attributes().DoAttributeChange(paNum, value);
    // The name is sent along with the number, so a display whose name is built from the number
    // does not go stale.
    Attributes().DoAttributeChange(paName, GetMixName());
}

void TSingleRcpDM::SetMixVersion(int value)
{
    CheckLoaded();
    // Under ordinary numbering DOC_NUM holds the recipe's number, and writing a version there
    // would overwrite it.
    if (!NumberIsMonthNumber())
        return;
    if (value != MixVersion())
        History().RegisterUndo(LC("Изменение версии рецепта"), TMultiBlendHistory::mutMixVersion, value, MixVersion());
    ActiveRcp()->Header().SetDOC_NUM(value);
    Attributes().DoAttributeChange(paVersion, value);
    Attributes().DoAttributeChange(paName, GetMixName());
}

void TSingleRcpDM::SetMixSuppNum(const QString& value)
{
    CheckLoaded();
    if (value != MixSuppNum())
        History().RegisterUndo(LC("Изменение дополнительного номера рецепта"), 6, value, MixSuppNum());
    ActiveRcp()->Doc().SuppNumber = value;
    Attributes().DoAttributeChange(paSuppNum, value);
}

void TSingleRcpDM::SetMixDate(const TDateTime& value)
{
    CheckLoaded();
    const QDateTime date = DateTimeToQt(value);
    // Old and new dates go into the history as ISO text with milliseconds, and UndoRedoProc parses
    // them with the same format; the two must be changed together.
    if (date != ActiveRcp()->Doc().RcpDate)
        History().RegisterUndo(LC("Изменение даты рецепта"), TMultiBlendHistory::mutMixDate,
                               date.toString(Qt::ISODateWithMs),
                               ActiveRcp()->Doc().RcpDate.toString(Qt::ISODateWithMs));
    ActiveRcp()->Doc().RcpDate = date;
    Attributes().DoAttributeChange(paDate, DateTimeToQt(value));
}

void TSingleRcpDM::SetDescription(const QString& value)
{
    // Adds only the check that a recipe is loaded; the change itself is the base class's work.
    CheckLoaded();
    TAbstMultiBlendDM::SetDescription(value);
}

void TSingleRcpDM::SetProdID(int value)
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp || rcp->Header().ProdID() == value)
        return;
    // The item also carries the recipe's id. Tag 17, like 16 in SetProdtype, has no case in this
    // class's UndoRedoProc and is passed to the base class.
    History().RegisterUndo(LC("Изменение типа продукции"), 17, value, rcp->Header().ProdID(),
                           {{QStringLiteral("RCPID"), rcp->RcpID()}});
    rcp->Header().SetProdID(value);
}

void TSingleRcpDM::SetProdtype(int value)
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp || rcp->Header().ProdTypeID() == value)
        return;
    History().RegisterUndo(LC("Изменение типа комбикорма"), 16, value, rcp->Header().ProdTypeID(),
                           {{QStringLiteral("RCPID"), rcp->RcpID()}});
    rcp->Header().SetProdTypeID(value);
}

void TSingleRcpDM::SetMinPrice(double value)
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp || rcp->MinPrice() == value)
        return;
    // Recorded once the recipe took the value (it refuses one that is no number).
    const double old = rcp->MinPrice();
    // The old price was read beforehand, as this call replaces it. If the call throws, neither an
    // undo item nor an attribute change follows.
    rcp->SetMinPrice(value);
    History().RegisterUndo(LC("Изменение минимальной цены рецепта"), 8, value, old);
    Attributes().DoAttributeChange(paMinPrice, value);
}

void TSingleRcpDM::SetMaxPrice(double value)
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp || rcp->MaxPrice() == value)
        return;
    // Same order as in SetMinPrice: keep the old value, let the recipe take the new one, then
    // record.
    const double old = rcp->MaxPrice();
    rcp->SetMaxPrice(value);
    History().RegisterUndo(LC("Изменение максимальной цены рецепта"), 9, value, old);
    Attributes().DoAttributeChange(paMaxPrice, value);
}

void TSingleRcpDM::SetBeastID(int value)
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp)
        return;
    // The check comes before the undo item and the write, so an animal it rejects by throwing
    // leaves both history and recipe as they were.
    Edits().CheckBeastOfRcp(*rcp, value);
    if (rcp->Header().BeastType() != value)
        History().RegisterUndo(LC("Изменение вида животных"), 18, value, rcp->Header().BeastType());
    rcp->Header().SetBeastType(value);
}

void TSingleRcpDM::SetExternalID(const QString& value)
{
    if (!ActiveRcp())
        return;
    // Only a real change is recorded, but the attribute is sent either way.
    if (value != ActiveRcp()->Doc().ExternalID)
        History().RegisterUndo(LC("Изменение внешнего кода рецепта"), TMultiBlendHistory::mutExternalID, value,
                               ActiveRcp()->Doc().ExternalID);
    ActiveRcp()->Doc().ExternalID = value;
    Attributes().DoAttributeChange(paExternalID, value);
}

void TSingleRcpDM::SetProdQnt(double value)
{
    CheckLoaded();
    TMixedFeedRcpData* rcp = ActiveRcp();
    // An equal quantity ends here, which spares the loss row, the grid and the costs a needless
    // pass.
    if (rcp->Header().ProdQnt() == value)
        return;
    const double old = rcp->Header().ProdQnt();
    rcp->Header().SetProdQnt(value);
    History().RegisterUndo(LC("Изменение количества рецепта"), 12, value, old);
    // The loss row depends on the quantity, so it follows the header; the grid and the costs come
    // last and see both already updated.
    Edits().ApplyQntToLossRow(*rcp, true);
    Attributes().DoAttributeChange(paProdQnt, value);
    Grids().ShowRecipeChanges(rcp);
    Costs().GetTotalCost(false);
    Costs().GetPrevCost();
    Costs().GetDeltaCost();
}

void TSingleRcpDM::SetEconomicType(int value)
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp)
        return;
    // The two tests differ only when economics is switched on or off, that is, when exactly one of
    // the old and new types is etNone. Then the stored data is dropped; going from one type to
    // another keeps it. No undo item is registered here.
    if ((value == etNone) != (rcp->Header().EconomicType() == etNone))
        rcp->Doc().EconomicData.clear();
    rcp->Header().SetEconomicType(value);
}

void TSingleRcpDM::SetIsEconomics(bool value)
{
    if (!ActiveRcp())
        return;
    ActiveRcp()->Header().SetIsEconomics(value);
    Attributes().UpdateEconomicsState();
}

void TSingleRcpDM::SetClientID(int value)
{
    // The recipe and the module each hold a client and are compared separately, as they may
    // differ: after LoadMix the recipe already has its client while the module may still have the
    // previous one.
    if (TMixedFeedRcpData* rcp = ActiveRcp(); rcp && rcp->Header().CLIENT_ID() != value)
        rcp->Header().SetCLIENT_ID(value);
    if (value != ClientID())
        TAbstMultiBlendDM::SetClientID(value);
    // Sent after both writes, because GetClientName looks the name up by the module's client.
    Attributes().DoAttributeChange(paClientName, GetClientName());
}

int TSingleRcpDM::GetHotRawListID() const
{
    const TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp)
        return 0;
    // The recipe's own list wins; 0 there means none chosen, and the host's last active list for
    // this recipe type stands in. Without a host context the answer is 0.
    if (const int own = rcp->Header().HotRawListID())
        return own;
    return Host().Rcp ? Host().Rcp->LastActiveHotRawList(rcp->RcpType()) : 0;
}

void TSingleRcpDM::SetHotRawListID(int value)
{
    CheckLoaded();
    TMixedFeedRcpData* rcp = ActiveRcp();
    // Compared with the header, not with GetHotRawListID(), so choosing the list that until now
    // was only the fallback still stores it in the recipe.
    if (rcp->Header().HotRawListID() == value)
        return;
    // The change goes to each recipe of the module under one whole-recipe undo item, not through a
    // numeric tag.
    History().ChangeEveryRcp(History().CreateRcpsUndoItem(LC("Изменение прайслиста"), rutWholeRecipe),
                             [value](TMixedFeedRcpData& r) {
                                 // Zero and negative ids are stored as 0, no list of its own: 5
                                 // stays 5, -1 becomes 0. The integrals are recalculated straight
                                 // after, before the grid and the total cost are refreshed.
                                 r.Header().SetHotRawListID(value > 0 ? value : 0);
                                 r.CalcIntegrals();
                             });
    Grids().ShowRecipeChanges(rcp);
    Costs().GetTotalCost(false);
    Attributes().DoAttributeChange(paHotRawList, GetHotRawListName());
}

// -------------------------------------------------------------- attributes

void TSingleRcpDM::AttributeChange(TParamAttribute attribute, const QVariant& value)
{
    // Values arrive as QVariant, so integers go through IntOf, where null is 0, and amounts and
    // prices through AttributeFloat. An attribute added to this class needs a case here and
    // usually a line in RefreshAttributes.
    switch (attribute) {
    case paName:
        SetMixName(value.toString());
        break;
    case paNum:
        SetMixNum(IntOf(value));
        break;
    case paProdQnt:
        SetProdQnt(TMultiBlendAttributes::AttributeFloat(value));
        break;
    case paMinPrice:
        SetMinPrice(TMultiBlendAttributes::AttributeFloat(value));
        break;
    case paMaxPrice:
        SetMaxPrice(TMultiBlendAttributes::AttributeFloat(value));
        break;
    case paProdType:
        SetProdtype(IntOf(value));
        break;
    case paProdID:
        SetProdID(IntOf(value));
        break;
    case paSuppNum:
        SetMixSuppNum(value.toString());
        break;
    case paVersion:
        SetMixVersion(IntOf(value));
        break;
    case paBeastID:
        SetBeastID(IntOf(value));
        break;
    case paExternalID:
        SetExternalID(value.toString());
        break;
    default:
        TAbstMultiBlendDM::AttributeChange(attribute, value);
        break;
    }
}

void TSingleRcpDM::RefreshAttributes()
{
    // The base class sends its own attributes first, recipe or not; those below need a recipe.
    // Values are only sent out here, no setter is called, so a refresh adds nothing to the
    // history.
    TAbstMultiBlendDM::RefreshAttributes();
    if (!ActiveRcp())
        return;
    Attributes().DoAttributeChange(paNum, MixNum());
    Attributes().DoAttributeChange(paVersion, MixVersion());
    Attributes().DoAttributeChange(paSuppNum, MixSuppNum());
    Attributes().DoAttributeChange(paMinPrice, MinPrice());
    Attributes().DoAttributeChange(paMaxPrice, MaxPrice());
    Attributes().DoAttributeChange(paProdType, Prodtype());
    Attributes().DoAttributeChange(paProdID, ProdID());
    Attributes().DoAttributeChange(paBeastID, BeastID());
    Attributes().DoAttributeChange(paExternalID, ExternalID());
    Attributes().DoAttributeChange(paCost1T, ActiveRcp()->OutCost());
}

void TSingleRcpDM::UndoRedoProc(TAbstUndoRedoItem& item)
{
    // The helpers read the old value in the type the setter registered: int for numbers and ids,
    // double for prices and quantity, text for names, codes and the date.
    const auto intOld = [&item] { return TMultiBlendHistory::OldOf<int>(item); };
    const auto floatOld = [&item] { return TMultiBlendHistory::OldOf<double>(item); };
    const auto textOld = [&item] { return TMultiBlendHistory::OldOf<QString>(item); };
    switch (item.PropertyTag()) {
    case 1:
        SetMixName(textOld());
        // Needed because SetMixName does not send paName; without it the display would keep the
        // undone name.
        Attributes().DoAttributeChange(paName, GetMixName());
        return;
    case 4:
        SetMixNum(intOld());
        Attributes().DoAttributeChange(paNum, MixNum());
        Attributes().DoAttributeChange(paName, GetMixName());
        return;
    case 6:
        SetMixSuppNum(textOld());
        Attributes().DoAttributeChange(paSuppNum, MixSuppNum());
        return;
    case 8:
        SetMinPrice(floatOld());
        Attributes().DoAttributeChange(paMinPrice, floatOld());
        return;
    case 9:
        SetMaxPrice(floatOld());
        Attributes().DoAttributeChange(paMaxPrice, floatOld());
        return;
    case 12:
        // Nothing more to send: SetProdQnt updates the attribute, the loss row, the grid and the
        // costs by itself.
        SetProdQnt(floatOld());
        return;
    case 18:
        SetBeastID(intOld());
        Attributes().DoAttributeChange(paBeastID, BeastID());
        return;
    case TMultiBlendHistory::mutMixDate:
        // The date was stored as text and is parsed with the format SetMixDate wrote it in.
        SetMixDate(DateTimeFromQt(QDateTime::fromString(textOld(), Qt::ISODateWithMs)));
        return;
    case TMultiBlendHistory::mutMixVersion:
        SetMixVersion(intOld());
        return;
    case TMultiBlendHistory::mutExternalID:
        SetExternalID(textOld());
        return;
    default:
        // Takes the tags not listed above, among them 16 and 17.
        TAbstMultiBlendDM::UndoRedoProc(item);
    }
}

// ---------------------------------------------------------------- documents

int TSingleRcpDM::LoadMix(int mixID)
{
    // The list is emptied before the recipe is looked up, so a failed load leaves the module
    // without a recipe rather than with the previous one.
    ClearRcpList();
    // A stored type of 0 means there is no such recipe. No answer at all, as without a store, is
    // not an error here; the count returned by AttachStored then tells the outcome.
    if (const std::optional<int> docType = Store() ? Store()->StoredDocType(mixID) : std::nullopt)
        if (*docType == 0)
            throw EMultiBlendError(Fmt(QStringLiteral("Recipe ID=%d not found"), mixID));
    const int count = Document().AttachStored({mixID});
    if (count > 0) {
        // The recipe has to be active before SetClientID, which works on the active one. Its
        // header already has this client, so only the module's client can change.
        SetActiveRcp(GetRcp(0));
        SetClientID(GetRcp(0)->Header().CLIENT_ID());
    }
    return count;
}

void TSingleRcpDM::DeleteDocument(int rcpID)
{
    TMixedFeedRcpData* rcp = ActiveRcp();
    if (!rcp || !Store())
        return;
    // Read before the deletion, as it is needed afterwards to have the right document list
    // reloaded. It is the active recipe's type even when another id is passed.
    const int docType = rcp->DocTypeID();
    // An id of 0 means the active recipe. Pending store changes are rolled back first in that
    // case, so the commit below does not write them.
    if (rcpID == 0) {
        rcpID = rcp->RcpID();
        Store()->RollbackRetaining();
    }
    Store()->DeleteDocument(rcpID);
    Store()->CommitRetaining();
    if (Host().InvalidateDocumentList)
        Host().InvalidateDocumentList(docType);
}

TParamStore TSingleRcpDM::SaveAsNew(TParamStore params)
{
    TAbstMultiBlendDM::SaveAsNew(params);
    if (params.CheckExists(QStringLiteral("ID")) && params.GetVar(QStringLiteral("ID")).toInt() != 0)
        RefreshAttributes();
    return params;
}

void TSingleRcpDM::CheckOnOpen()
{
    // An empty module passes the check; otherwise only the first recipe's raws are verified, and
    // the exception carries the messages collected.
    if (RcpCount() == 0)
        return;
    QString messages;
    if (!GetRcp(0)->Sums().VerifyRawList(messages))
        throw EMultiBlendError(Fmt(LC("Рецепт содержит некорректное сырье: %s"), messages));
}

void TSingleRcpDM::DelCurrRaw()
{
    // The concentrate's row switches the concentrate off (a step of its own).
    const TMemTableEh& grid = Grids().mdsMultiBlendData;
    // The order of the tests matters: RAW_ID may be read only once the grid is known to be open
    // and to have a row.
    if (grid.Active() && !grid.IsEmpty()
        && grid.FieldByName(QStringLiteral("RAW_ID")).AsInteger() == RcpIDs::VirtualConcentrateRaw) {
        TAbstMultiBlendDM::DelCurrRaw();
        return;
    }
    // One undo step (the recipe before and after), so that the deletion
    // marks the recipe changed; the recipe is valued again at once.
    Raws().RemoveRawOfGridRow(true);
    // The integrals of each recipe are renewed before the grid and the total cost are refreshed,
    // as both would otherwise still reflect the deleted raw.
    for (int i = 0; i < RcpCount(); ++i)
        GetRcp(i)->CalcIntegrals();
    Grids().ShowRecipeChanges();
    Costs().GetTotalCost(false);
}
