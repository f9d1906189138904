/*
 * Holds one priced row of a list: a raw's properties together with the row's own prices, currency,
 * priority and values. A row is filled by LoadFromRow from storage or by AssignProperties from
 * another raw; both set fields directly, and so Validate repeats the setters' checks before a
 * save. Save then writes the row and those of its sub-lists that are loaded in one transaction,
 * and clears the modified marks only once that has succeeded. The classes at the end redirect the
 * generic sub-lists to the row's own key, so that one raw can have different data in different
 * lists.
 */
#include "dictionaries/raw/PriceListRaw.h"

#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "dictionaries/framework/model/Dct.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/StoredRow.h"
#include "dictionaries/raw/storage/PriceListRowStore.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"
#include "localisation/LCStrings.h"

#include <cmath>

namespace {

const TCurrency* FindCurrency(IRawContext& raws, int currencyID)
{
    // Null means either no currency dictionary or an unknown currency; callers to whom the
    // difference matters test CurrencyDct() themselves.
    const TCurrencyDct* currencies = raws.CurrencyDct();
    return currencies ? currencies->GetByID(currencyID) : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// TPriceListRaw

TPriceListRaw::TPriceListRaw(TBaseDct* owner) : TRaw(owner) {}

TPriceListRaw::~TPriceListRaw() = default;

void TPriceListRaw::CheckPrice(double value, const QString& rawName)
{
    // This test comes first because NaN < 0 is false, so NaN would pass the check for negative
    // prices. Zero is allowed.
    if (!std::isfinite(value))
        throw EPriceListError(Fmt(LC("Цена ингредиента \"%s\" должна быть числом."), rawName));
    if (value < 0)
        throw EPriceListError(Fmt(LC("Цена ингредиента \"%s\" не может быть отрицательной."), rawName));
}

void TPriceListRaw::SetPrice(double value)
{
    // NaN equals nothing, itself included, so it never leaves here and is refused by CheckPrice. A
    // refused price changes no field.
    if (value == FPrice)
        return;
    CheckPrice(value, Name());
    FPrice = value;
    SetModified(true);
    RefreshModificationDate();
}

void TPriceListRaw::SetCurrencyPrice(double value)
{
    if (value == FCurrencyPrice)
        return;
    CheckPrice(value, Name());
    FCurrencyPrice = value;
    SetModified(true);
    const TCurrency* currency = FindCurrency(Raws(), CurrencyID());
    RefreshModificationDate();
    // The main price follows the currency price: 12.5 at a rate of 80 gives 1000. When the
    // currency is not found, the main price stays as it was.
    if (currency)
        FPrice = FCurrencyPrice * currency->ExchangeRate();
}

void TPriceListRaw::SetPriority(int value)
{
    if (value == FPriority)
        return;
    FPriority = value;
    SetModified(true);
    RefreshModificationDate();
}

void TPriceListRaw::RefreshModificationDate()
{
    // Updates the date in memory only. WriteRow passes it on just when FChangeModificationDate is
    // set, as AssignProperties does for a copied row.
    FModificationDate = TPriceListRowStore(Database()).Now();
}

void TPriceListRaw::SetRawGroupID(int value)
{
    if (value == FRawGroupID)
        return;
    FRawGroupID = value;
    SetModified(true);
}

void TPriceListRaw::SetRawID(int id)
{
    const TRawDct* raws = AppRawDct(Raws());
    // The id can be checked only when the raw dictionary is there; without it any id is accepted.
    // A refused id leaves the row unchanged.
    if (raws && !raws->GetByID(id))
        throw EPriceListError(Fmt(LC("Ингредиент с кодом %d не найден в справочнике сырья."), id));
    FRawID = id;
    SetModified(true);
}

int TPriceListRaw::GetCurrencyID() const
{
    // A 0 in the row's own field means that it follows the raw: with a raw in currency 2, a row
    // holding 0 answers 2 and a row holding 5 answers 5.
    return FPriceCurrencyID != 0 ? FPriceCurrencyID : TRaw::GetCurrencyID();
}

void TPriceListRaw::DoSetCurrencyID(int value)
{
    // The comparison is with the currency in effect, so choosing the raw's currency on a row that
    // follows it changes nothing and the row goes on following.
    if (value == GetCurrencyID())
        return;
    if (Raws().CurrencyDct() && !FindCurrency(Raws(), value))
        throw EPriceListError(Fmt(LC("Для валюты с кодом %d не задан курс."), value));
    FPriceCurrencyID = value;
    const TCurrency* currency = FindCurrency(Raws(), value);
    FCurrencyShortName = currency ? currency->CurrencyShortName() : QString();
    SetModified(true);
}

void TPriceListRaw::Validate() const
{
    CheckPrice(FPrice, Name());
    CheckPrice(FCurrencyPrice, Name());
    if (Raws().CurrencyDct()) {
        const TCurrency* currency = FindCurrency(Raws(), GetCurrencyID());
        // Stricter than the setter, which only asks that the currency exists: the rate must be
        // above 0, since a rate of 0 would turn any currency price into 0.
        if (!currency || currency->ExchangeRate() <= 0)
            throw EPriceListError(Fmt(LC("Для валюты с кодом %d не задан курс."), GetCurrencyID()));
    }
    const TRawDct* raws = AppRawDct(Raws());
    if (raws && !raws->GetByID(FRawID))
        throw EPriceListError(Fmt(LC("Ингредиент с кодом %d не найден в справочнике сырья."), FRawID));
}

int TPriceListRaw::GetSeqGroupID() const
{
    const TRawDct* raws = AppRawDct(Raws());
    // The sequence group is not kept in the row but asked of the dictionary raw; 0 when that raw
    // is not found.
    const TRaw* raw = raws ? raws->GetByID(FRawID) : nullptr;
    return raw ? raw->SeqGroupID() : 0;
}

bool TPriceListRaw::IsNameUnique(const QString& newName, bool raiseException, const TBaseDct* dct) const
{
    // The dictionary that checks a row it is taking in, else the row's own.
    const TBaseDct* owner = dct ? dct : Owner();
    TAbstObjectTreeNode* node = owner && owner->DctTree() ? owner->DctTree()->FindNode(GroupID()) : nullptr;
    auto* list = node ? dynamic_cast<TBaseDctGroup*>(node->NodeObject()) : nullptr;
    // A row whose list is not in the tree has nothing to clash with, so its name counts as unique.
    if (!list)
        return true;
    const QString candidate = newName.trimmed();
    for (const auto& [id, row] : list->SubObjects().Items()) {
        // The row itself is passed over, so keeping its own name is no clash. The candidate is
        // trimmed and the comparison is case-sensitive.
        if (id == ID() || row->Name() != candidate)
            continue;
        if (raiseException)
            throw EPriceListError(Fmt(LC("Наименование \"%s\" повторяет уже существующее!"), candidate));
        return false;
    }
    return true;
}

void TPriceListRaw::AssignProperties(const TAbstDctObject& source)
{
    const auto* raw = dynamic_cast<const TRaw*>(&source);
    if (raw) {
        FRawID = raw->RawID();
        // Right for a dictionary raw, whose group is its raw group. For another list's row
        // GroupID() is the list, so the branch below replaces it: a source in list 7 with raw
        // group 3 gives 7 here and 3 in the end.
        FRawGroupID = raw->GroupID();
        FPriceCurrencyID = raw->CurrencyID();
    }
    // A row stays in its list: the raw's group is its RawGroupID.
    const int list = GroupID();
    TRaw::AssignProperties(source);
    // The base copy may bring the source's group along; without this line the row would move to
    // another list.
    FGroupID = list;
    if (raw && raw->IsRecipeLine()) {
        // A recipe line supplies only its price. A plain dictionary raw takes neither branch, and
        // the row's prices and priority stay as they are.
        FPrice = raw->RawPrice();
    } else if (const auto* row = dynamic_cast<const TPriceListRaw*>(&source)) {
        // Tells WriteRow to send the copied date along, so the copy keeps the source's date.
        FChangeModificationDate = true;
        FModificationDate = row->FModificationDate;
        FPrice = row->FPrice;
        FCurrencyPrice = row->FCurrencyPrice;
        FRawGroupID = row->FRawGroupID;
        FPriority = row->FPriority;
    }
    SetModified(true);
}

void TPriceListRaw::InitKey()
{
    // A key already held is kept, so a second call does not draw another one.
    if (ID() == 0)
        FID = TPriceListRowStore(Database()).NewRowID();
}

std::unique_ptr<TAbstDctObject> TPriceListRaw::CreateNew(TBaseDct* owner, int groupID) const
{
    // Without an owner the new row works in this one's context.
    auto row = owner ? std::make_unique<TPriceListRaw>(owner) : std::make_unique<TPriceListRaw>(Raws());
    row->InitNew(groupID);
    // Nothing is stored for a new row yet: dry matter 100 as for every new raw.
    TAbstRawQltList& values = row->RawQltListForBatch();
    // Marked as loaded before the first access, so that the list is not looked up in storage for a
    // row that has nothing there.
    values.SetLoaded(true);
    if (TRawQlt* dryMatter = values.GetByID(RawQltIDs::DryMatter))
        dryMatter->SetValue(100);
    return row;
}

QString TPriceListRaw::LoadSQL(TLoadMode mode)
{
    return TPriceListRowStore::LoadSQL(mode);
}

std::vector<std::unique_ptr<TPriceListRaw>> TPriceListRaw::LoadRows(TBaseDct* owner, int listID, TFbTransaction* tran)
{
    // The rows come back unattached and owned by the caller; AddListRows hands them to the
    // dictionary.
    std::vector<std::unique_ptr<TPriceListRaw>> rows;
    TPriceListRowStore(RawContextOf(owner).MainDatabase(), tran).VisitRows(listID, [owner, &rows](const IStoredRow& stored) {
        auto row = std::make_unique<TPriceListRaw>(owner);
        row->LoadFromRow(&stored);
        rows.push_back(std::move(row));
    });
    return rows;
}

void TPriceListRaw::Load(int id, TFbTransaction* tran)
{
    bool found = false;
    TPriceListRowStore(Database(), tran).VisitRow(id, [this, &found](const IStoredRow& row) {
        // Only the first row delivered is used. The flag is also the only sign that the key
        // exists; when it does not, the object is unchanged and the call raises.
        if (!found)
            LoadFromRow(&row);
        found = true;
    });
    if (!found)
        throw EPriceListError(Fmt(LC("Ингредиент с кодом %d не найден в справочнике сырья."), id));
}

void TPriceListRaw::LoadFromRow(const IStoredRow* row)
{
    if (!row)
        return;
    const IStoredRow& q = *row;
    FPrice = DoubleColumn(q, "PRICE");
    FCurrencyPrice = DoubleColumn(q, "CURRENCY_PRICE");
    FRawID = IntColumn(q, "RAW_ID");
    // The raw's own currency first: the row's currency is kept only where it differs.
    FCurrencyID = IntColumn(q, "RAW_CURRENCY_ID");
    const int rowCurrency = IntColumn(q, "CURRENCY_ID");
    // Needs FCurrencyID from just above, because the base getter is compared here. With a raw in
    // currency 1, a stored 1 or 0 becomes 0 (follow the raw) and a stored 3 stays 3.
    FPriceCurrencyID = rowCurrency == 0 || rowCurrency == TRaw::GetCurrencyID() ? 0 : rowCurrency;
    FPriority = IntColumn(q, "PRIORITY");
    const TStoredValue date = q.FieldByName(QStringLiteral("M_DATE"));
    FModificationDate = date.IsNull() ? 0 : DateTimeFromQt(date.AsDateTime());
    FShortName = TrimmedText(q.FieldByName(QStringLiteral("RAW_SHORT_NAME")));
    FGroupID = IntColumn(q, "HOT_RAW_LIST_ID");
    FRawGroupID = IntColumn(q, "RAW_GROUP_ID");
    FSequenceID = IntColumn(q, "RAW_SEQUENCE_ID");
    // MANUAL_QLT_CALC and QLT_BY_DM are the row's own.
    ReadFeedProperties(q);
    // Comes after both currency fields are set, since GetCurrencyID() chooses between them.
    const TCurrency* currency = FindCurrency(Raws(), GetCurrencyID());
    FCurrencyShortName = currency ? currency->CurrencyShortName() : QString();
    FID = IntColumn(q, "HOT_RAW_ID");
    FName = TrimmedText(q.FieldByName(QStringLiteral("RAW_NAME")));
    FExternalID = TrimmedText(q.FieldByName(QStringLiteral("EXTERNAL_ID")));
    FComment = TrimmedText(q.FieldByName(QStringLiteral("COMMENT")));
    FModified = false;
}

bool TPriceListRaw::WriteRow(TFbTransaction* tran)
{
    bool result = false;
    if (Modified()) {
        // The values are positional and must keep the order the store expects, with the optional
        // date last. The currency written is the one in effect, never the 0 that means "follow the
        // raw" while the raw has one.
        QVariantList params{ID(),           GroupID(), FRawID, FPrice, FCurrencyPrice, BoolToInt(ManualQltCalc()),
                            BoolToInt(QltByDM()), GetCurrencyID(), FPriority};
        if (FChangeModificationDate)
            params << DateTimeToVarOrNull(FModificationDate);
        TPriceListRowStore(Database(), tran).WriteRow(params, FChangeModificationDate);
        result = true;
    }
    // The IfMade accessors keep a save from creating sub-lists, and one that is not loaded is
    // skipped. WriteChanges stands to the left of || on purpose: the other way round, a true
    // result would short-circuit and the sub-list would not be written.
    if (TAbstRawQltList* values = RawQltListIfMade(); values && values->Loaded())
        result = values->WriteChanges(tran) || result;
    if (TFmntAffection* effects = FmntAffectionIfMade(); effects && effects->Loaded())
        result = effects->WriteChanges(tran) || result;
    if (TNestedIngredientsList* nested = NestedIngredientsIfMade(); nested && nested->Loaded())
        result = nested->WriteChanges(tran) || result;
    return result;
}

void TPriceListRaw::MarkRowSaved()
{
    // Kept apart from WriteRow so that a write that throws leaves the marks standing and a retry
    // writes the same changes. The conditions mirror those of WriteRow.
    FModified = false;
    if (TAbstRawQltList* values = RawQltListIfMade(); values && values->Loaded())
        values->MarkSaved();
    if (TFmntAffection* effects = FmntAffectionIfMade(); effects && effects->Loaded())
        effects->MarkSaved();
    if (TNestedIngredientsList* nested = NestedIngredientsIfMade(); nested && nested->Loaded())
        nested->MarkSaved();
}

bool TPriceListRaw::Save(TFbTransaction* tran)
{
    // Checked before the transaction, so a refused row writes nothing.
    Validate();
    const bool result = SaveInTransaction(Database(), tran, [this](TFbTransaction* tr) { return WriteRow(tr); });
    MarkRowSaved();
    return result;
}

void TPriceListRaw::Delete(TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) {
        TPriceListRowStore(Database(), tr).DeleteRow(ID());
    });
    // The mark is dropped so that the deleted row no longer counts as a change to write when the
    // base class takes over.
    FModified = false;
    TAbstDctObject::Delete(tran);
}

std::unique_ptr<TNestedIngredientsList> TPriceListRaw::NewNestedIngredients()
{
    // This and the next two factories make the sub-lists that store under the row's key; the base
    // class's own would use the raw's data.
    return std::make_unique<TPriseListNestedIngredientList>(this);
}

std::unique_ptr<TFmntAffection> TPriceListRaw::NewFmntAffection()
{
    return std::make_unique<TPriceListFmntAffection>(this);
}

std::unique_ptr<TAbstRawQltList> TPriceListRaw::NewRawQltList()
{
    return std::make_unique<TPriceListRawQltList>(this);
}

// ---------------------------------------------------------------------------
// The row's copies

void TPriceListRawQlt::WriteRow(TFbTransaction* tran)
{
    // A current measure of 0 means none is chosen, so the value is stored in its base measure.
    const int measureID = CurrentMeasureID() != 0 ? CurrentMeasureID() : BaseMeasureID();
    TPriceListRowStore(Database(), tran)
        .WriteValue(Raw() ? Raw()->ID() : 0, ID(), Value(), ValueInDM(), IsCalcByFormula(), measureID);
}

void TPriceListRawQlt::DeleteFromDB(TFbTransaction* tran)
{
    TPriceListRowStore(Database(), tran).DeleteValue(Raw() ? Raw()->ID() : 0, ID());
}

std::unique_ptr<TRawQlt> TPriceListRawQltList::NewValue(int qltID)
{
    // The list must be filled with this class, since its WriteRow and DeleteFromDB lead to the
    // price-list storage.
    return std::make_unique<TPriceListRawQlt>(Raw(), this, qltID);
}

void TPriceListRawQltList::VisitStoredValues(const std::function<void(const IStoredRow&)>& visit)
{
    TPriceListRowStore(Raws().MainDatabase()).VisitValues(Raw() ? Raw()->ID() : 0, visit);
}

void TPriceListRawQltList::Assign(const TAbstRawQltList& source)
{
    if (&source == this)
        return;
    // Remembers which values were non-zero before the base copy replaces them. If the list had 4
    // and 9 and the source brings only 4, 9 is fetched again and marked modified, so the next save
    // deals with its stored value and does not leave it behind.
    std::vector<int> hadValue;
    for (const auto& [qltID, value] : Items())
        if (value->Value() != 0)
            hadValue.push_back(qltID);
    TAbstRawQltList::Assign(source);
    for (int qltID : hadValue)
        if (!Items().count(qltID))
            if (TRawQlt* zero = GetByID(qltID))
                zero->SetModified(true);
}

int TPriseListNestedIngredientList::HostKey() const
{
    // The row's key, not the raw's: if rows 501 and 640 both price raw 12, each keeps nested
    // ingredients of its own.
    return Raw() ? Raw()->ID() : 0;
}

int TPriceListFmntAffection::OwnerKey() const
{
    // Fermentation of keys is avoided the same way here: the effects are stored per row, with 0
    // when there is no host.
    return Raw() ? Raw()->ID() : 0;
}
