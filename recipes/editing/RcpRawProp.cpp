// The price sources of a recipe's lines and the recipe's exchange rates.
#include "recipes/editing/RcpRawProp.h"

#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Values.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/model/AbstRcpData.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRaw.h"

namespace {

const QString kID = QStringLiteral("ID");
const QString kCurrencyID = QStringLiteral("CURRENCY_ID");
// Unused lines are listed after the used ones, in their own order.
constexpr int kUnusedSequenceShift = 1000000000;

// A line whose price the window shows: a raw material, not a nested recipe
// and not the recipe's own concentrate.
bool IsPricedLine(const TRcpRaw& line) { return line.DocID() == 0 && !line.IsVirtualConcentrate(); }

} // namespace

// CreateFields reads FPriceFormat, so the format has to be in place before the body runs.
// FFillingDS starts as true and keeps the currency and rate handlers quiet until Init has filled
// the tables.
TdmRcpRawProp::TdmRcpRawProp(QString priceFormat) : FPriceFormat(std::move(priceFormat)) { CreateFields(); }

// The map holds bare pointers into the recipe, so it must not outlive the lines. If two lines had
// the same raw id, emplace would keep the first.
TdmRcpRawProp::TRawDct TdmRcpRawProp::LinesOf(TAbstRcpData& rcp)
{
    TRawDct lines;
    for (const auto& line : rcp.RawList())
        lines.emplace(line->RawID(), line.get());
    return lines;
}

bool TdmRcpRawProp::PriceSourcesDiffer(const TAbstRcpData& a, const TAbstRcpData& b)
{
    // The count has to be compared as well, because the loop walks only the lines of a: with raws
    // 1, 2 in a and 1, 2, 3 in b each line of a would find its match.
    if (a.Prices().CurrencyRates() != b.Prices().CurrencyRates() || a.RawList().Count() != b.RawList().Count())
        return true;
    for (const auto& line : a.RawList()) {
        const TRcpRaw* other = b.GetRawByID(line->RawID());
        if (!other || other->HotRawListID() != line->HotRawListID() || other->RawPrice() != line->RawPrice()
            || other->CurrencyPrice() != line->CurrencyPrice() || other->CurrencyID() != line->CurrencyID())
            return true;
    }
    return false;
}

// The order of the AddField calls for the line table is a contract with RowOf: AppendRecord and
// RefillRow place values by position, so a new column has to go into both at the same place.
void TdmRcpRawProp::CreateFields()
{
    TMemTableEh& t = mdsRcpRawProp;
    t.AddField(kID, ftInteger);
    t.AddField(QStringLiteral("RAW_ID"), ftInteger);
    t.AddField(QStringLiteral("RAW_NAME"), ftString, 128).SetDisplayLabel(LC("Наименование"));
    t.AddField(QStringLiteral("HOT_RAW_LIST_ID"), ftInteger);
    t.AddField(QStringLiteral("LIST_NAME"), ftString, 64).SetDisplayLabel(LC("Прайс-лист"));
    TField& price = t.AddField(QStringLiteral("PRICE"), ftFloat);
    price.SetDisplayLabel(LC("Цена 1 т., руб."));
    price.SetDisplayFormat(FPriceFormat);
    TField& currencyPrice = t.AddField(QStringLiteral("CURRENCY_PRICE"), ftFloat);
    currencyPrice.SetDisplayLabel(LC("Цена 1 т., в валюте"));
    currencyPrice.SetDisplayFormat(QStringLiteral("#,##0.00"));
    TField& currency = t.AddField(kCurrencyID, ftInteger);
    currency.SetDisplayLabel(LC("Валюта"));
    t.AddField(QStringLiteral("SEQ_GROUP_ID"), ftInteger);
    t.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    // Both price columns share one handler, which tells them apart by the field name.
    price.OnSetText = [this](TField* f, const QString& text) { PriceSetText(f, text); };
    currencyPrice.OnSetText = [this](TField* f, const QString& text) { PriceSetText(f, text); };
    currency.OnChange = [this](TField* f) { CurrencyValidate(f); };

    TMemTableEh& r = mdsRcpCurrencyRates;
    r.AddField(kCurrencyID, ftInteger);
    r.AddField(QStringLiteral("CURRENCY_SHORT_NAME"), ftString, 16).SetDisplayLabel(LC("Наименование"));
    r.AddField(QStringLiteral("EXCHANGE_RATE"), ftFloat).SetDisplayLabel(LC("Курс"));
    r.FieldByName(QStringLiteral("EXCHANGE_RATE")).OnChange = [this](TField* f) { RateValidate(f); };
}

void TdmRcpRawProp::Init(const TRawDct& lines, int currentID)
{
    // The handlers must not take the values being filled in for edits by the user; the flag is
    // cleared once both tables are complete.
    FFillingDS = true;
    FRawDct = lines;
    // The recipe is taken from the first line, so the lines handed in must belong to one recipe.
    // An empty map leaves no recipe and an empty rates table.
    FRcp = FRawDct.empty() ? nullptr : FRawDct.begin()->second->Rcp();
    FillRawProp(currentID);
    FillCurrencyRates();
    FFillingDS = false;
}

QString TdmRcpRawProp::PriceListName(int priceListID) const
{
    if (!FRcp || priceListID == 0)
        return {};
    IRcpContext& context = FRcp->Context();
    QString name;
    if (!context.PriceListName(priceListID, name))
        return {};
    int clientID = 0;
    QString clientName;
    context.PriceListClient(priceListID, clientID, clientName);
    return clientName + QLatin1Char('/') + name;
}

QVariantList TdmRcpRawProp::RowOf(const TRcpRaw& line) const
{
    // Shifting the sort key moves unused lines to the end and keeps their order: sequence 7 at 0 %
    // becomes 1000000007, behind a used line with sequence 250. The sum fits an int for sequences
    // up to 1147483647.
    const int sequence = line.SequenceID() + (line.RawPct() == 0 ? kUnusedSequenceShift : 0);
    return {line.RawID(),
            line.RawID(),
            line.RawShortName(),
            line.HotRawListID(),
            PriceListName(line.HotRawListID()),
            line.RawPrice(),
            line.CurrencyPrice(),
            line.CurrencyID(),
            line.SeqGroupID(),
            sequence};
}

void TdmRcpRawProp::FillRawProp(int currentID)
{
    TMemTableEh& t = mdsRcpRawProp;
    // The table is built anew at each fill, so no rows of an earlier recipe remain.
    t.Close();
    t.CreateDataSet();
    t.DisableControls();
    const auto enable = ScopeExit([&t] { t.EnableControls(); });
    for (const auto& [id, line] : FRawDct)
        if (IsPricedLine(*line))
            t.AppendRecord(RowOf(*line));
    t.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    // The cursor goes to the first row before the search, so an id that is not listed, such as a
    // nested recipe's, leaves it there.
    t.First();
    if (currentID != 0)
        t.Locate(kID, currentID);
}

void TdmRcpRawProp::FillCurrencyRates()
{
    TMemTableEh& r = mdsRcpCurrencyRates;
    r.Close();
    r.CreateDataSet();
    // The table is already created at this point, so without a recipe it is open and empty rather
    // than closed.
    if (!FRcp)
        return;
    const TCurrencyDct* currencies = FRcp->Context().Raws().CurrencyDct();
    r.DisableControls();
    const auto enable = ScopeExit([&r] { r.EnableControls(); });
    for (const auto& [currencyID, rate] : FRcp->Prices().CurrencyRates()) {
        // A currency the dictionary lacks, or a missing dictionary, still gives a row with its
        // rate, only without a name.
        const TCurrency* currency = currencies ? currencies->GetByID(currencyID) : nullptr;
        r.AppendRecord({currencyID, currency ? currency->CurrencyShortName() : QString(), rate});
    }
    r.First();
}

void TdmRcpRawProp::RefillRow(const TRcpRaw& line)
{
    TMemTableEh& t = mdsRcpRawProp;
    // The previous value is put back rather than false, so a refill during a larger fill does not
    // end that fill's quiet state early.
    const bool filling = std::exchange(FFillingDS, true);
    const auto restore = ScopeExit([this, filling] { FFillingDS = filling; });
    // A row already being edited is written in place and left unposted, so that the user's edit
    // goes on; the caller then has to pass the line of that very row. Otherwise the row is looked
    // up, edited and posted here, and a line without a row is passed over.
    const bool editing = t.IsEditing();
    if (!editing) {
        if (!t.Locate(kID, line.RawID()))
            return;
        t.Edit();
    }
    const QVariantList row = RowOf(line);
    for (int i = 0; i < row.size(); ++i)
        t.Fields()[i]->SetValue(row[i]);
    if (!editing)
        t.Post();
}

void TdmRcpRawProp::RefillAllRows()
{
    TMemTableEh& t = mdsRcpRawProp;
    if (!t.Active())
        return;
    // RefillRow moves the cursor from row to row, so the current id is noted first and found again
    // at the end.
    const int current = CurrRcpRawID();
    t.DisableControls();
    const auto enable = ScopeExit([&t] { t.EnableControls(); });
    for (const auto& [id, line] : FRawDct)
        if (IsPricedLine(*line))
            RefillRow(*line);
    t.Locate(kID, current);
}

int TdmRcpRawProp::CurrRcpRawID() const
{
    const TMemTableEh& t = mdsRcpRawProp;
    // 0 stands for no current line when the table is closed or has no rows.
    if (!t.Active() || t.IsEmpty())
        return 0;
    return t.FieldByName(kID).AsInteger();
}

TRcpRaw* TdmRcpRawProp::GetRcpRawByID(int id) const
{
    const auto it = FRawDct.find(id);
    return it == FRawDct.end() ? nullptr : it->second;
}

TRcpRaw* TdmRcpRawProp::CurrRcpRaw() const { return GetRcpRawByID(CurrRcpRawID()); }

void TdmRcpRawProp::ChangePriceListForRaw(TRcpRaw* line, int priceListID)
{
    // Returning early when the list is already the line's own keeps FChanged from being set by a
    // choice that changes nothing.
    if (!line || !IsPricedLine(*line) || line->HotRawListID() == priceListID)
        return;
    line->SetHotRawListID(priceListID);
    FChanged = true;
    RefillRow(*line);
}

void TdmRcpRawProp::ChangePriceListAllRaw(int priceListID)
{
    TMemTableEh& t = mdsRcpRawProp;
    const int current = CurrRcpRawID();
    t.DisableControls();
    const auto enable = ScopeExit([&t] { t.EnableControls(); });
    // The loop goes over the line map, not the table, because the refills move the table's cursor.
    // Nested recipes and the virtual concentrate are turned away in ChangePriceListForRaw.
    for (const auto& [id, line] : FRawDct)
        ChangePriceListForRaw(line, priceListID);
    t.Locate(kID, current);
}

void TdmRcpRawProp::PriceSetText(TField* field, const QString& text)
{
    double value = 0;
    // Text that is no number is refused before the field or the line has been touched.
    if (!TryStrToFloatZ(text.trimmed(), value))
        throw Exception(LC("Неверно указана цена сырья."));
    field->SetValue(value);
    TRcpRaw* line = CurrRcpRaw();
    if (!line)
        return;
    if (field->FieldName() == QStringLiteral("PRICE"))
        line->SetRawPrice(value);
    else
        line->SetCurrencyPrice(value);
    FChanged = true;
    // The whole row is read back from the line, so both price columns show what the line holds
    // after the change, not just the typed one.
    RefillRow(*line);
}

void TdmRcpRawProp::CurrencyValidate(TField* field)
{
    // RefillRow writes the currency column too; without this test that write would count as the
    // user's choice.
    if (FFillingDS)
        return;
    TRcpRaw* line = CurrRcpRaw();
    const int currencyID = field->AsInteger();
    if (!line || currencyID == line->CurrencyID())
        return;
    line->SetCurrencyID(currencyID);
    FChanged = true;
}

void TdmRcpRawProp::ChangeCurrencyRate(int currencyID, double rate)
{
    if (FFillingDS || !FRcp)
        return;
    const auto& rates = FRcp->Prices().CurrencyRates();
    // A currency the recipe has no rate for counts as a change, and so does a different number.
    // Entering 90.5 over 90.5 leaves FChanged alone, yet the rows are still refilled.
    if (const auto it = rates.find(currencyID); it == rates.end() || it->second != rate) {
        FRcp->Prices().ChangeCurrencyRate(currencyID, rate);
        FChanged = true;
    }
    RefillAllRows();
}

void TdmRcpRawProp::RateValidate(TField* field)
{
    if (FFillingDS)
        return;
    // The currency comes from the same row as the edited rate, so the rates table's cursor must be
    // on that row.
    const TDataSet* rates = field->DataSet();
    ChangeCurrencyRate(rates->FieldByName(kCurrencyID).AsInteger(), field->AsFloat());
}

void TdmRcpRawProp::LoadCurrencyFromDict()
{
    if (!FRcp)
        return;
    TMemTableEh& r = mdsRcpCurrencyRates;
    // Rebuilding the rates table loses its cursor, so the current currency is remembered here and
    // looked up at the end; 0 means there was none.
    const int current = r.Active() && !r.IsEmpty() ? r.FieldByName(kCurrencyID).AsInteger() : 0;
    std::map<int, double> prices;
    // The line prices are kept from before, because applying an equal rate again can still move a
    // price, and comparing the rates alone would miss that.
    for (const auto& [id, line] : FRawDct)
        prices[id] = line->RawPrice();
    const std::map<int, double> before = FRcp->Prices().CurrencyRates();
    FRcp->Prices().TakeDictionaryCurrencyRates();
    // Every rate is applied again, changed or not: the lines may have been
    // priced at an older rate.
    for (const auto& [currencyID, rate] : std::map<int, double>(FRcp->Prices().CurrencyRates()))
        FRcp->Prices().ChangeCurrencyRate(currencyID, rate);
    bool changed = before != FRcp->Prices().CurrencyRates();
    for (const auto& [id, line] : FRawDct)
        changed = changed || prices[id] != line->RawPrice();
    // The flag is only ever added to: a reload that changes nothing does not hide an earlier edit.
    FChanged = FChanged || changed;
    FillCurrencyRates();
    RefillAllRows();
    if (current != 0)
        r.Locate(kCurrencyID, current);
}
