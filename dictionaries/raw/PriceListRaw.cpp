#include "dictionaries/raw/PriceListRaw.h"

#include "platform/base/Format.h"
#include "core/QueryHelpers.h"
#include "platform/base/Values.h"
#include "dictionaries/framework/model/Dct.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/RawContext.h"
#include "dictionaries/reference/RefDatabase.h"
#include "localisation/LCStrings.h"

#include <cmath>

namespace {

const TCurrency* FindCurrency(IRawContext& raws, int currencyID)
{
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
    if (!std::isfinite(value))
        throw EPriceListError(Fmt(LC("Цена ингредиента \"%s\" должна быть числом."), rawName));
    if (value < 0)
        throw EPriceListError(Fmt(LC("Цена ингредиента \"%s\" не может быть отрицательной."), rawName));
}

void TPriceListRaw::SetPrice(double value)
{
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
    IGCFIBQuery q = ExecFIBSQL(Database(), QStringLiteral("select cast(current_timestamp as timestamp) from rdb$database"));
    FModificationDate = DateTimeFromQt(q->Fields(0).AsDateTime());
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
    if (raws && !raws->GetByID(id))
        throw EPriceListError(Fmt(LC("Ингредиент с кодом %d не найден в справочнике сырья."), id));
    FRawID = id;
    SetModified(true);
}

int TPriceListRaw::GetCurrencyID() const
{
    return FPriceCurrencyID != 0 ? FPriceCurrencyID : TRaw::GetCurrencyID();
}

void TPriceListRaw::DoSetCurrencyID(int value)
{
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
    const TRaw* raw = raws ? raws->GetByID(FRawID) : nullptr;
    return raw ? raw->SeqGroupID() : 0;
}

bool TPriceListRaw::IsNameUnique(const QString& newName, bool raiseException, const TBaseDct* dct) const
{
    // The dictionary that checks a row it is taking in, else the row's own.
    const TBaseDct* owner = dct ? dct : Owner();
    TAbstObjectTreeNode* node = owner && owner->DctTree() ? owner->DctTree()->FindNode(GroupID()) : nullptr;
    auto* list = node ? dynamic_cast<TBaseDctGroup*>(node->NodeObject()) : nullptr;
    if (!list)
        return true;
    const QString candidate = newName.trimmed();
    for (const auto& [id, row] : list->SubObjects().Items()) {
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
        FRawGroupID = raw->GroupID();
        FPriceCurrencyID = raw->CurrencyID();
    }
    // A row stays in its list: the raw's group is its RawGroupID.
    const int list = GroupID();
    TRaw::AssignProperties(source);
    FGroupID = list;
    if (raw && raw->IsRecipeLine()) {
        FPrice = raw->RawPrice();
    } else if (const auto* row = dynamic_cast<const TPriceListRaw*>(&source)) {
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
    if (ID() == 0)
        FID = static_cast<int>(GenID(Database(), QStringLiteral("HOT_RAW_LIST_GEN"), 1));
}

std::unique_ptr<TAbstDctObject> TPriceListRaw::CreateNew(TBaseDct* owner, int groupID) const
{
    // Without an owner the new row works in this one's context.
    auto row = owner ? std::make_unique<TPriceListRaw>(owner) : std::make_unique<TPriceListRaw>(Raws());
    row->InitNew(groupID);
    // Nothing is stored for a new row yet: dry matter 100 as for every new raw.
    TAbstRawQltList& values = row->RawQltListForBatch();
    values.SetLoaded(true);
    if (TRawQlt* dryMatter = values.GetByID(RawQltIDs::DryMatter))
        dryMatter->SetValue(100);
    return row;
}

QString TPriceListRaw::LoadSQL(TLoadMode mode)
{
    const QString sql = QStringLiteral(
        "select hr.HOT_RAW_ID, r.RAW_ID, hr.HOT_RAW_LIST_ID, r.RAW_GROUP_ID, r.RAW_SEQUENCE_ID, r.FEED_TYPE_ID, "
        "hr.CURRENCY_ID, r.CURRENCY_ID RAW_CURRENCY_ID, r.PRIMARY_QLT_ID, r.DOZE, r.PRMX_CONC, r.COEFF_LOST, "
        "r.ROUND_DIGITS, r.IS_TARA, r.IS_FILLER, r.IS_FERMENT, r.IS_OUTER_DOZE, r.IS_PREMIX, r.IS_PREMIX_SOURCE, "
        "r.CREDIT_PCT, hr.MANUAL_QLT_CALC, hr.QLT_BY_DM, r.RAW_SHORT_NAME, hr.PRICE, hr.CURRENCY_PRICE, rd.RAW_NAME, "
        "rd.COMMENT, rd.EXTERNAL_ID, hr.PRIORITY, hr.M_DATE from HOT_RAW_LIST hr join v_raw_dict_raw r on "
        "r.RAW_ID = hr.RAW_ID join v_raw_dict rd on rd.RAW_ID = hr.RAW_ID");
    switch (mode) {
    case lmOneList: return sql + QStringLiteral(" WHERE hr.HOT_RAW_LIST_ID = :part_id");
    case lmAll: return sql;
    case lmOneRow: break;
    }
    return sql + QStringLiteral(" WHERE HOT_RAW_ID = :ID");
}

std::vector<std::unique_ptr<TPriceListRaw>> TPriceListRaw::LoadRows(TBaseDct* owner, int listID, TFbTransaction* tran)
{
    std::vector<std::unique_ptr<TPriceListRaw>> rows;
    const QVariantList params = listID != 0 ? QVariantList{listID} : QVariantList{};
    IGCFIBQuery q = ExecFIBSQL(RawContextOf(owner).MainDatabase(), LoadSQL(listID != 0 ? lmOneList : lmAll), params, tran);
    for (; !q->Eof(); q->Next()) {
        auto row = std::make_unique<TPriceListRaw>(owner);
        row->LoadFromQuery(q.get());
        rows.push_back(std::move(row));
    }
    q->Close();
    return rows;
}

void TPriceListRaw::Load(int id, TFbTransaction* tran)
{
    IGCFIBQuery q = ExecFIBSQL(Database(), LoadSQL(lmOneRow), {id}, tran);
    if (q->Eof())
        throw EPriceListError(Fmt(LC("Ингредиент с кодом %d не найден в справочнике сырья."), id));
    LoadFromQuery(q.get());
    q->Close();
}

void TPriceListRaw::LoadFromQuery(TFbQuery* query)
{
    TFbQuery& q = *query;
    FPrice = DoubleColumn(q, "PRICE");
    FCurrencyPrice = DoubleColumn(q, "CURRENCY_PRICE");
    FRawID = IntColumn(q, "RAW_ID");
    // The raw's own currency first: the row's currency is kept only where it differs.
    FCurrencyID = IntColumn(q, "RAW_CURRENCY_ID");
    const int rowCurrency = IntColumn(q, "CURRENCY_ID");
    FPriceCurrencyID = rowCurrency == 0 || rowCurrency == TRaw::GetCurrencyID() ? 0 : rowCurrency;
    FPriority = IntColumn(q, "PRIORITY");
    const TFbField& date = q.FieldByName(QStringLiteral("M_DATE"));
    FModificationDate = date.IsNull() ? 0 : DateTimeFromQt(date.AsDateTime());
    FShortName = TrimmedText(q.FieldByName(QStringLiteral("RAW_SHORT_NAME")));
    FGroupID = IntColumn(q, "HOT_RAW_LIST_ID");
    FRawGroupID = IntColumn(q, "RAW_GROUP_ID");
    FSequenceID = IntColumn(q, "RAW_SEQUENCE_ID");
    // MANUAL_QLT_CALC and QLT_BY_DM are the row's own.
    ReadFeedProperties(q);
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
        QString columns = QStringLiteral("HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, MANUAL_QLT_CALC, "
                                         "QLT_BY_DM, CURRENCY_ID, PRIORITY");
        QString values = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?");
        QVariantList params{ID(),           GroupID(), FRawID, FPrice, FCurrencyPrice, BoolToInt(ManualQltCalc()),
                            BoolToInt(QltByDM()), GetCurrencyID(), FPriority};
        // Without a date of its own the database dates a changed price.
        if (FChangeModificationDate) {
            columns += QStringLiteral(", M_DATE");
            values += QStringLiteral(", ?");
            params << DateTimeToVarOrNull(FModificationDate);
        }
        ExecFIBSQL(Database(),
                   QStringLiteral("update or insert into HOT_RAW_LIST (%1) values (%2) matching (HOT_RAW_ID)").arg(columns, values),
                   params, tran);
        result = true;
    }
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
    Validate();
    const bool result = SaveInTransaction(Database(), tran, [this](TFbTransaction* tr) { return WriteRow(tr); });
    MarkRowSaved();
    return result;
}

void TPriceListRaw::Delete(TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) {
        ExecFIBSQL(Database(), QStringLiteral("delete from hot_raw_list where HOT_RAW_ID=:p"), {ID()}, tr);
    });
    FModified = false;
    TAbstDctObject::Delete(tran);
}

std::unique_ptr<TNestedIngredientsList> TPriceListRaw::NewNestedIngredients()
{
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
    const int measureID = CurrentMeasureID() != 0 ? CurrentMeasureID() : BaseMeasureID();
    ExecFIBSQL(Database(),
               QStringLiteral("update or insert into HOT_RAW_QLT (HOT_RAW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, "
                              "IS_CALC_BY_FORMULA, MEASURE_ID) values (?, ?, ?, ?, ?, ?) matching (HOT_RAW_ID, QLT_ID)"),
               {Raw() ? Raw()->ID() : 0, ID(), Value(), ValueInDM(), BoolToInt(IsCalcByFormula()), IntToVarOrNull(measureID)},
               tran);
}

void TPriceListRawQlt::DeleteFromDB(TFbTransaction* tran)
{
    ExecFIBSQL(Database(), QStringLiteral("delete from HOT_RAW_QLT where HOT_RAW_ID = ? and QLT_ID = ?"),
               {Raw() ? Raw()->ID() : 0, ID()}, tran);
}

std::unique_ptr<TRawQlt> TPriceListRawQltList::NewValue(int qltID)
{
    return std::make_unique<TPriceListRawQlt>(Raw(), this, qltID);
}

std::shared_ptr<TFbQuery> TPriceListRawQltList::OpenLoadQuery()
{
    return ExecFIBSQL(Raws().MainDatabase(),
                      QStringLiteral("select HOT_RAW_ID as ROW_ID, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, "
                                     "MEASURE_ID from HOT_RAW_QLT where HOT_RAW_ID = ?"),
                      {Raw() ? Raw()->ID() : 0});
}

void TPriceListRawQltList::Assign(const TAbstRawQltList& source)
{
    if (&source == this)
        return;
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
    return Raw() ? Raw()->ID() : 0;
}

int TPriceListFmntAffection::OwnerKey() const
{
    return Raw() ? Raw()->ID() : 0;
}
