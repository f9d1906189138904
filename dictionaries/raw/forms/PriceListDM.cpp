/*
 * Feeds the price list window either with the rows of the selected price list or with the raw
 * dictionary, ticked where the list contains the raw. FTypeDataDisplay chooses the table, the key
 * field and the object behind the current record, so most methods begin with Table, CurrRaw or
 * CurrRow. Typed text goes from the field handlers into the row objects and then into the record.
 * FNeedDataRefresh notes that the list table is out of date until the view is switched. Further
 * methods work on whole lists: currency recalculation, price import and filling the print tables.
 */
#include "dictionaries/raw/forms/PriceListDM.h"

#include "core/database/DataSetHelpers.h"
#include "dictionaries/framework/browsers/BrowserHost.h"
#include "dictionaries/framework/storage/DctTransaction.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/forms/RawDictDM.h"
#include "core/ProgramSettings.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/reference/Currency.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/base/ScopeGuard.h"

#include <cmath>
#include <set>

namespace {

const QString kPrice = QStringLiteral("PRICE");
const QString kCurrencyPrice = QStringLiteral("CURRENCY_PRICE");
const QString kOrder = QStringLiteral("SEQ_GROUP_ID;SEQUENCE_ID");

// The result must be kept in a variable: the controls are enabled again when it is destroyed, so a
// discarded result would hold nothing.
auto ControlsHeld(TDataSet* ds)
{
    ds->DisableControls();
    return ScopeExit([ds] { ds->EnableControls(); });
}

// Returns null both when there is no currency dictionary and when the ID is unknown to it.
const TCurrency* FindCurrency(IRawContext& raws, int currencyID)
{
    const TCurrencyDct* currencies = raws.CurrencyDct();
    return currencies ? currencies->GetByID(currencyID) : nullptr;
}

// The short name a row shows: the marker of "no short name" gives the name.
QString ShownShortName(const TRaw& raw)
{
    const QString shortName = raw.RawShortName();
    // In both cases the first 32 characters of the full name stand in.
    if (shortName.isEmpty() || shortName.startsWith(TAbstRaw::NoShortNameMarker()))
        return raw.Name().left(32);
    return shortName;
}

} // namespace

TPriceCellLook PriceListCellLook(const QString& fieldName, double price, int priority, TDateTime modificationDate,
                                 TDateTime today, bool checkStale, int staleAfterDays, bool focused, bool fixed)
{
    TPriceCellLook look;
    // A zero price comes first, so in the price cell it hides the green of priority 1. This test
    // does not look at the fixed flag, unlike the one below.
    if (fieldName == kPrice && !focused && price == 0)
        look.Background = QColor(255, 166, 166);
    else if (!focused && !fixed && priority == 1)
        look.Background = QColor(179, 255, 179);
    const bool priceCell = fieldName == kPrice || fieldName == kCurrencyPrice;
    // Whole days are compared, so the time of day plays no part. A price changed at 100.9 with a
    // limit of 5 turns red from day 105, whatever the hour. A date of 0 counts as unset and is
    // never stale.
    if (checkStale && priceCell && !focused && !fixed && modificationDate > 0 &&
        std::floor(modificationDate) + staleAfterDays <= std::floor(today))
        look.FontColor = QColor(Qt::red);
    return look;
}

int PriceTreeImageIndex(const TPriceListDct* lists, int groupID, bool expandedWithChildren)
{
    TAbstObjectTreeNode* node = lists && lists->DctTree() ? lists->DctTree()->FindNode(groupID) : nullptr;
    auto* group = node ? dynamic_cast<TPriceListOrFolder*>(node->NodeObject()) : nullptr;
    // A price list has one image whatever its expanded state; a folder, and also a node that is
    // not found, gets one of the two others.
    if (group && !group->IsGroup())
        return 175;
    return expandedWithChildren ? 174 : 173;
}

TdmPriceList::TdmPriceList(const TAppContext& context, QObject* owner)
    : TdmAbstDict(context, owner), FRaws(&context)
{
    setObjectName(QStringLiteral("dmPriceList"));
    // One row describes one field: size 0 is given for types without a length, and a null label
    // leaves the field's caption unset.
    struct TDef {
        const char* name;
        TFieldType type;
        int size;
        const char* label;
    };
    const TDef rows[] = {{"IS_SELECT", ftInteger, 0, nullptr},
                         {"HOT_RAW_LIST_ID", ftInteger, 0, nullptr},
                         {"HOT_RAW_ID", ftInteger, 0, nullptr},
                         {"RAW_ID", ftInteger, 0, nullptr},
                         {"RAW_NAME", ftString, 255, "Наименование"},
                         {"RAW_SHORT_NAME", ftString, 64, "Сокр. наименование"},
                         {"RAW_GROUP_ID", ftInteger, 0, nullptr},
                         {"SEQUENCE_ID", ftInteger, 0, nullptr},
                         {"SEQ_GROUP_ID", ftInteger, 0, nullptr},
                         {"PRICE", ftFloat, 0, nullptr},
                         {"CURRENCY_ID", ftInteger, 0, nullptr},
                         {"CURRENCY_PRICE", ftFloat, 0, nullptr},
                         {"PRIORITY", ftInteger, 0, "Приоритет"},
                         {"M_DATE", ftDateTime, 0, "Дата изменения"},
                         {"EXTERNAL_ID", ftString, 64, nullptr}};
    for (const TDef& d : rows) {
        TField& f = mdsPriceListRaw.AddField(QString::fromLatin1(d.name), d.type, d.size);
        if (d.label)
            f.SetDisplayLabel(LC(d.label));
    }
    const TDef raws[] = {{"IS_SELECT", ftInteger, 0, nullptr},     {"RAW_ID", ftInteger, 0, nullptr},
                         {"RAW_NAME", ftString, 255, "Наименование"}, {"RAW_GROUP_ID", ftInteger, 0, nullptr},
                         {"SEQUENCE_ID", ftInteger, 0, nullptr},   {"SEQ_GROUP_ID", ftInteger, 0, nullptr},
                         {"EXTERNAL_ID", ftString, 64, nullptr}};
    for (const TDef& d : raws) {
        TField& f = mdsRawDct.AddField(QString::fromLatin1(d.name), d.type, d.size);
        if (d.label)
            f.SetDisplayLabel(LC(d.label));
    }
    // Typed values go into the row objects.
    for (const QString& name : {kPrice, kCurrencyPrice})
        mdsPriceListRaw.FieldByName(name).OnSetText = [this](TField* f, const QString& text) {
            // The handler takes the place of the field's own storing of the text, so SetPriceText
            // has to write the value into the record itself.
            SetPriceText(f->FieldName(), text);
        };
    mdsPriceListRaw.FieldByName(QStringLiteral("PRIORITY")).OnSetText = [this](TField*, const QString& text) {
        SetPriorityText(text);
    };
    // Validation also runs when the code fills the table. Without the check, loading the rows
    // would write currencies back into the objects.
    mdsPriceListRaw.FieldByName(QStringLiteral("CURRENCY_ID")).OnValidate = [this](TField* f) {
        if (!FillingDctDS())
            SetCurrencyID(f->AsInteger());
    };
    // This table has no currency ID, priority or change date; FillPriceListRawRecord therefore
    // looks those fields up with FindField and skips what is missing.
    const TDef print[] = {{"HOT_RAW_LIST_ID", ftInteger, 0, nullptr}, {"HOT_RAW_ID", ftInteger, 0, nullptr},
                          {"RAW_ID", ftInteger, 0, nullptr},          {"RAW_NAME", ftString, 255, nullptr},
                          {"PRICE", ftFloat, 0, nullptr},             {"RAW_SHORT_NAME", ftString, 64, nullptr},
                          {"RAW_GROUP_ID", ftInteger, 0, nullptr},    {"SEQUENCE_ID", ftInteger, 0, nullptr},
                          {"SEQ_GROUP_ID", ftInteger, 0, nullptr},    {"CURRENCY_PRICE", ftFloat, 0, nullptr},
                          {"IS_SELECT", ftInteger, 0, nullptr},       {"EXTERNAL_ID", ftString, 64, nullptr}};
    for (const TDef& d : print)
        mdsPrintHotRawList.AddField(QString::fromLatin1(d.name), d.type, d.size);
    mdsPrintRaw.AddField(QStringLiteral("RAW_ID"), ftInteger);
    mdsPrintRaw.AddField(QStringLiteral("RAW_NAME"), ftString, 255);
    mdsPrintRaw.AddField(QStringLiteral("PRICE"), ftFloat);
    mdsPrintRaw.AddField(QStringLiteral("SEQ_GROUP_ID"), ftInteger);
    mdsPrintRaw.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    mdsPrintQlt.AddField(QStringLiteral("QLT_ID"), ftInteger);
    mdsPrintQlt.AddField(QStringLiteral("QLT_NAME"), ftString, 255);
    mdsPrintQlt.AddField(QStringLiteral("MEASURE_NAME"), ftString, 64);
    mdsPrintQlt.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    // One record per pair of raw and nutrient; BASE_QLT_VAL holds the same pair's value from the
    // list this one is based on.
    mdsPrintRawQltCross.AddField(QStringLiteral("RAW_ID"), ftInteger);
    mdsPrintRawQltCross.AddField(QStringLiteral("QLT_ID"), ftInteger);
    mdsPrintRawQltCross.AddField(QStringLiteral("QLT_VAL"), ftFloat);
    mdsPrintRawQltCross.AddField(QStringLiteral("BASE_QLT_VAL"), ftFloat);
    // The tick arrives as text: "1" adds the raw to the current list and anything else removes it.
    mdsRawDct.FieldByName(QStringLiteral("IS_SELECT")).OnSetText = [this](TField*, const QString& text) {
        SetRawSelected(text == QLatin1String("1"));
    };
}

TdmPriceList::~TdmPriceList() = default;

void TdmPriceList::Init()
{
    TdmAbstDict::Init();
    // Moving through either table restarts the same timer, so quick scrolling ends in one reaction
    // instead of one for each row passed.
    for (TDataSet* ds : {static_cast<TDataSet*>(&mdsPriceListRaw), static_cast<TDataSet*>(&mdsRawDct)})
        ds->AfterScroll = [this](TDataSet*) { tmNavi.start(); };
    dsDct.SetDataSet(&mdsPriceListRaw);
    FTypeDataDisplay = tddPriceList;
    ReadDatePeriod();
}

void TdmPriceList::Save()
{
    // Listeners are told before the base class acts, while the row objects are still as they were;
    // Cancel and DeleteRow keep the same order.
    if (OnRowsGoing)
        OnRowsGoing();
    TdmAbstDict::Save();
}

void TdmPriceList::Cancel()
{
    if (OnRowsGoing)
        OnRowsGoing();
    TdmAbstDict::Cancel();
}

TBaseDct* TdmPriceList::GetDct() const { return PriceLists(); }

TPriceListDct* TdmPriceList::PriceLists() const { return AppPriceListDct(Raws()); }

const CAbstDctObjClass& TdmPriceList::GetDctObjClass() const
{
    // New rows are created through this class, and AddCurrRawToPriceList casts the created object
    // to TPriceListRaw on the strength of it.
    static const TDctObjClassOf<TPriceListRaw> cls;
    return cls;
}

QString TdmPriceList::GetKeyField() const
{
    // The raw view holds dictionary raws, many of them without a row in the list, so only the
    // raw's ID can identify a record there.
    return FTypeDataDisplay == tddRawDct ? QStringLiteral("RAW_ID") : QStringLiteral("HOT_RAW_ID");
}

int TdmPriceList::RawIDOf(const TAbstDctObject* object)
{
    const auto* raw = dynamic_cast<const TRaw*>(object);
    // A null object and one that is not a raw both give 0.
    return raw ? raw->RawID() : 0;
}

bool TdmPriceList::IsDctObjFilteredOut(const TAbstDctObject* object) const
{
    return IsHiddenRawID(RawIDOf(object));
}

// ---------------------------------------------------------------- the view

void TdmPriceList::SetTypeDataDisplay(TTypeDataDisplay value)
{
    // Read before the switch, because CurrRaw depends on the view. RAW_ID exists in both tables,
    // while HOT_RAW_ID exists only in the list's.
    const int rawID = RawIDOf(CurrRaw());
    FTypeDataDisplay = value;
    dsDct.SetDataSet(value == tddPriceList ? static_cast<TDataSet*>(&mdsPriceListRaw) : &mdsRawDct);
    TDataSet* table = Table();
    // The list table may still hold the rows of another list, if the user changed the group while
    // the raw view was shown.
    const bool otherGroup = value == tddPriceList && FListGroupID != CurrGroupID();
    // The raw view is refilled each time, since its ticks depend on the current list. The list
    // view is refilled only if it is out of date, belongs to another group or has no records.
    if (CurrGroupID() != 0 && (FNeedDataRefresh || otherGroup || !DataSetHasRecords(table) || value == tddRawDct))
        RefreshDctData(CurrGroupID(), FilterText());
    if (rawID != 0 && table->Active())
        table->Locate(QStringLiteral("RAW_ID"), rawID);
    FNeedDataRefresh = false;
}

void TdmPriceList::FillDctDS(int groupID, const QString& filterText)
{
    // A fill for another group or with a filter leaves the table incomplete for the current group,
    // so the next switch of view must fill it again.
    if (groupID != CurrGroupID() || !filterText.isEmpty())
        FNeedDataRefresh = true;
    if (FTypeDataDisplay == tddRawDct) {
        FillRawView(filterText);
        return;
    }
    FListGroupID = groupID;
    TPriceListDct* lists = PriceLists();
    TAbstObjectTreeNode* node = lists && lists->DctTree() ? lists->DctTree()->FindNode(groupID) : nullptr;
    auto* list = node ? dynamic_cast<TPriceList*>(node->NodeObject()) : nullptr;
    // A folder has no rows of its own. The table is recreated empty, so nothing of the previous
    // list stays on screen, and the timer is started by hand because the base class's fill is
    // skipped.
    if (!list) {
        mdsPriceListRaw.DestroyTable();
        mdsPriceListRaw.CreateDataSet();
        tmNavi.start();
        return;
    }
    TdmAbstDict::FillDctDS(groupID, filterText);
}

void TdmPriceList::FillRawView(const QString& filterText)
{
    TRawDct* raws = AppRawDct(Raws());
    // Taken before the table is destroyed; null when there was no record to return to.
    const QVariant remembered = DataSetHasRecords(&mdsRawDct) ? mdsRawDct.FieldValue(QStringLiteral("RAW_ID")) : QVariant();
    mdsRawDct.DestroyTable();
    mdsRawDct.CreateDataSet();
    const bool filtered = mdsRawDct.Filtering().Filtered();
    // The filter is off during the fill so that it cannot hide records as they are posted; its
    // former state comes back in the guard.
    mdsRawDct.Filtering().SetFiltered(false);
    mdsRawDct.DisableControls();
    // Without this each appended record would restart the timer. A moved-from function has no
    // specified content, hence the explicit null in the next statement.
    TDataSetNotifyEvent afterScroll = std::move(mdsRawDct.AfterScroll);
    mdsRawDct.AfterScroll = nullptr;
    // Runs on every way out, including the return without a dictionary. The handler is called once
    // for the whole fill, and the remembered raw is sought after sorting and First, so it prevails
    // over the first row. The controls come last to avoid showing the steps between.
    const auto restore = ScopeExit([&] {
        mdsRawDct.AfterScroll = std::move(afterScroll);
        if (mdsRawDct.AfterScroll)
            mdsRawDct.AfterScroll(&mdsRawDct);
        mdsRawDct.Filtering().SetFiltered(filtered);
        if (!remembered.isNull())
            mdsRawDct.Locate(QStringLiteral("RAW_ID"), remembered);
        mdsRawDct.EnableControls();
    });
    if (!raws)
        return;
    // Both sides are put in upper case, so the search ignores case and finds the text anywhere in
    // the name. An empty filter lets every raw through except the service ones.
    const QString needle = filterText.toUpper();
    for (const auto& [id, object] : raws->Items()) {
        auto* raw = static_cast<TRaw*>(object);
        if (IsServiceRawID(raw->RawID()) || (!needle.isEmpty() && !raw->Name().toUpper().contains(needle)))
            continue;
        mdsRawDct.Append();
        FillRawDctRecord(mdsRawDct, *raw);
        mdsRawDct.Post();
    }
    mdsRawDct.Filtering().SortByFields(kOrder);
    mdsRawDct.First();
}

void TdmPriceList::FillDctDSRecord(TAbstDctObject* object, bool)
{
    TDataSet* table = Table();
    if (FTypeDataDisplay == tddPriceList) {
        // An object that does not fit the current view writes nothing.
        if (auto* row = dynamic_cast<TPriceListRaw*>(object))
            FillPriceListRawRecord(*table, *row);
    } else if (auto* raw = dynamic_cast<TRaw*>(object)) {
        FillRawDctRecord(*table, *raw);
    }
}

void TdmPriceList::FillPriceListRawRecord(TDataSet& ds, const TPriceListRaw& row)
{
    ds.FieldByName(QStringLiteral("HOT_RAW_LIST_ID")).SetValue(row.GroupID());
    ds.FieldByName(QStringLiteral("RAW_GROUP_ID")).SetValue(row.GroupID());
    ds.FieldByName(QStringLiteral("HOT_RAW_ID")).SetValue(row.ID());
    ds.FieldByName(QStringLiteral("RAW_ID")).SetValue(row.RawID());
    // The list shows the short name in both name fields; the full name appears only in the raw
    // view.
    const QString shortName = ShownShortName(row);
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(shortName);
    ds.FieldByName(QStringLiteral("RAW_SHORT_NAME")).SetValue(shortName);
    ds.FieldByName(QStringLiteral("SEQUENCE_ID")).SetValue(row.SequenceID());
    ds.FieldByName(QStringLiteral("SEQ_GROUP_ID")).SetValue(row.SeqGroupID());
    ds.FieldByName(kPrice).SetValue(row.Price());
    ds.FieldByName(QStringLiteral("EXTERNAL_ID")).SetValue(row.ExternalID());
    // These four fields are optional because the same method fills the grid's table and the
    // narrower print table.
    if (TField* f = ds.FindField(kCurrencyPrice))
        f->SetValue(row.CurrencyPrice());
    if (TField* f = ds.FindField(QStringLiteral("CURRENCY_ID")))
        f->SetValue(row.CurrencyID());
    if (TField* f = ds.FindField(QStringLiteral("PRIORITY")))
        f->SetValue(row.Priority());
    // A date of 0 means there was no change to show, so the cell is left empty.
    if (TField* f = ds.FindField(QStringLiteral("M_DATE")))
        f->SetValue(row.ModificationDate() > 0 ? QVariant(DateTimeToQt(row.ModificationDate())) : QVariant());
}

void TdmPriceList::FillRawDctRecord(TDataSet& ds, const TRaw& raw)
{
    // The tick is not stored anywhere: it is worked out from the current list. With a folder
    // selected there is no list, and every raw comes out unticked.
    ds.FieldByName(QStringLiteral("IS_SELECT")).SetValue(RowOfRaw(raw.RawID()) ? 1 : 0);
    ds.FieldByName(QStringLiteral("RAW_ID")).SetValue(raw.RawID());
    ds.FieldByName(QStringLiteral("RAW_NAME")).SetValue(raw.Name());
    ds.FieldByName(QStringLiteral("RAW_GROUP_ID")).SetValue(raw.GroupID());
    ds.FieldByName(QStringLiteral("SEQUENCE_ID")).SetValue(raw.SequenceID());
    ds.FieldByName(QStringLiteral("SEQ_GROUP_ID")).SetValue(raw.SeqGroupID());
    ds.FieldByName(QStringLiteral("EXTERNAL_ID")).SetValue(raw.ExternalID());
}

// ---------------------------------------------------------------- the current object

TPriceList* TdmPriceList::CurrPriceList() const
{
    TPriceListDct* lists = PriceLists();
    TAbstObjectTreeNode* node = lists && lists->DctTree() ? lists->DctTree()->FindNode(CurrGroupID()) : nullptr;
    // The cast fails for a folder, so null means "no price list is selected" as well as "no such
    // node".
    return node ? dynamic_cast<TPriceList*>(node->NodeObject()) : nullptr;
}

bool TdmPriceList::CurrGroupIsPriceList() const { return CurrPriceList() != nullptr; }

TPriceListRaw* TdmPriceList::RowOfRaw(int rawID) const
{
    TPriceList* list = CurrPriceList();
    TPriceListRaw* row = nullptr;
    // TryGetByRawID fills the pointer only as an output, so its result is tested before the row is
    // used.
    return list && list->TryGetByRawID(rawID, row) ? row : nullptr;
}

TRaw* TdmPriceList::CurrRaw() const
{
    TDataSet* table = Table();
    if (!DataSetHasRecords(table))
        return nullptr;
    if (FTypeDataDisplay == tddPriceList) {
        TPriceListDct* lists = PriceLists();
        return lists ? lists->GetByID(table->FieldByName(QStringLiteral("HOT_RAW_ID")).AsInteger()) : nullptr;
    }
    const int rawID = table->FieldByName(QStringLiteral("RAW_ID")).AsInteger();
    // A ticked raw stands for its row in the list, so that edits and deletions reach the list's
    // copy. An unticked one stands for the raw in the dictionary.
    if (table->FieldByName(QStringLiteral("IS_SELECT")).AsInteger() == 1 && CurrGroupIsPriceList())
        return RowOfRaw(rawID);
    TRawDct* raws = AppRawDct(Raws());
    return raws ? raws->GetByID(rawID) : nullptr;
}

// Null for an unticked raw too, because a raw of the dictionary is not a list row.
TPriceListRaw* TdmPriceList::CurrRow() const { return dynamic_cast<TPriceListRaw*>(CurrRaw()); }

TAbstDctObject* TdmPriceList::GetCurrDctObj() const { return CurrRaw(); }

int TdmPriceList::GetCurrDctObjID() const
{
    TRaw* raw = CurrRaw();
    // The ID is a list row's or a dictionary raw's, according to what CurrRaw returned; 0 means no
    // current object.
    return raw ? raw->ID() : 0;
}

QString TdmPriceList::PackageObjectName(int id) const
{
    TPriceListDct* lists = PriceLists();
    TPriceListOrFolder* list = lists ? lists->FindListOrFolder(id) : nullptr;
    return list ? list->Name() : QString();
}

bool TdmPriceList::TreeNodeIsGroup(int groupID) const
{
    TPriceListDct* lists = PriceLists();
    TAbstObjectTreeNode* node = lists && lists->DctTree() ? lists->DctTree()->FindNode(groupID) : nullptr;
    auto* group = node ? dynamic_cast<TPriceListOrFolder*>(node->NodeObject()) : nullptr;
    return group && group->IsGroup();
}

bool TdmPriceList::CanDeleteGroup(int groupID) const
{
    // Anything that is not a folder may be deleted, even a price list with rows; a folder must be
    // without children. Past this point the node is known to exist.
    if (!TreeNodeIsGroup(groupID))
        return true;
    TAbstObjectTreeNode* node = PriceLists()->DctTree()->FindNode(groupID);
    return !node->HasChildren();
}

bool TdmPriceList::IsRawInPriceList(const TRaw* raw) const
{
    // A null argument asks about the current record.
    if (!raw)
        raw = CurrRaw();
    return raw && RowOfRaw(raw->RawID()) != nullptr;
}

bool TdmPriceList::ExistsBaseQlt() const
{
    TFbDatabase* db = Raws().DatabaseOrNull();
    // Without a database the answer is false, the same as for an empty table.
    return db && TBaseQltStorage(db, QStringLiteral("HOT_RAW_BASE_QLT"), Tran()).Any();
}

// ---------------------------------------------------------------- typed values

void TdmPriceList::SetPriceText(const QString& fieldName, const QString& text)
{
    TPriceListRaw* row = CurrRow();
    // Abort leaves by an exception, so nothing below runs without a row.
    if (!row)
        Abort();
    double value = 0;
    const QString trimmed = text.trimmed();
    // Empty text is accepted and sets the price to 0. Text that is not a number throws before the
    // object or the record has been touched.
    if (!trimmed.isEmpty()) {
        if (!TryStrToFloatLoose(trimmed, value))
            throw EPriceListError(LC("Цена ингредиента указана неверно"));
    }
    // The object is changed first and the record second, and each of the two prices has its own
    // setter.
    if (fieldName == kCurrencyPrice)
        row->SetCurrencyPrice(value);
    else
        row->SetPrice(value);
    TDataSet* table = Table();
    if (!table->IsEditing())
        table->Edit();
    table->FieldByName(fieldName).SetValue(value);
    if (table->IsEditing())
        table->Post();
    // The log receives the text as typed, not the number read from it.
    if (OnLog)
        OnLog(Fmt(LC("Изменение цены сырья на %s"), text), QString(), 2);
    RefreshDSRecord(row);
}

void TdmPriceList::SetPriorityText(const QString& text)
{
    TPriceListRaw* row = CurrRow();
    if (!row)
        CancelAndAbort(Table());
    TDataSet* table = Table();
    if (!table->IsEditing())
        table->Edit();
    TField& field = table->FieldByName(QStringLiteral("PRIORITY"));
    // Text that is not a whole number becomes 0: "2" gives 2, "abc" gives 0. The object then takes
    // the value from the field, so the two agree.
    field.SetValue(text.trimmed().toInt());
    row->SetPriority(field.AsInteger());
    if (table->IsEditing())
        table->Post();
    RefreshDSRecord(row);
}

void TdmPriceList::SetCurrencyID(int currencyID)
{
    TPriceListRaw* row = CurrRow();
    // An unchanged currency is not set again.
    if (!row || row->CurrencyID() == currencyID)
        return;
    // The field holds the new value already; the prices stay as they are.
    row->SetCurrencyID(currencyID);
}

void TdmPriceList::SetRawSelected(bool selected)
{
    TDataSet* table = Table();
    if (selected) {
        TRaw* raw = CurrRaw();
        QString error;
        // The nutrient values are checked before anything is added. On failure the edit is
        // cancelled so that the tick does not stay; with no message to show, the action ends
        // silently.
        if (raw && !raw->VerifyQlt(error, nullptr, nullptr)) {
            if (table->IsEditing())
                table->Cancel();
            if (error.isEmpty())
                Abort();
            throw EPriceListError(error);
        }
        // This throws for a folder or for a raw already in the list, and the tick below is then
        // not written.
        AddCurrRawToPriceList();
        if (!table->IsEditing())
            table->Edit();
        table->FieldByName(QStringLiteral("IS_SELECT")).SetValue(1);
    } else {
        // The record still carries its old tick here, which is how CurrRaw finds the list row to
        // delete. The tick is cleared only afterwards.
        DelDctObj(0);
        if (!table->IsEditing())
            table->Edit();
        table->FieldByName(QStringLiteral("IS_SELECT")).SetValue(0);
    }
    // The list table does not have this change yet; the flag makes the next switch to the list
    // view refill it.
    FNeedDataRefresh = true;
    if (table->IsEditing())
        table->Post();
}

void TdmPriceList::AddCurrRawToPriceList()
{
    TPriceList* list = CurrPriceList();
    if (!list)
        throw EPriceListError(LC("Вы пытаетсь добавить ингредиент в объект \"Папка\",\r\nно добавлять его возможно "
                                 "только в \"Прайс-лист\".\r\nДля добавления ингредиента выберите прайс-лист в левой "
                                 "части экрана"));
    TDataSet* table = Table();
    const int rawID = table->FieldByName(QStringLiteral("RAW_ID")).AsInteger();
    // Keeps the rule that a raw occurs at most once in a list, on which the lookups by raw ID
    // depend.
    if (RowOfRaw(rawID))
        throw EPriceListError(LC("Невозможно добавить ингредиент так как\r\nон уже включен в данный прайс-лист."));
    TRawDct* raws = AppRawDct(Raws());
    TRaw* raw = raws ? raws->GetByID(rawID) : nullptr;
    if (!raw)
        throw EPriceListError(Fmt(LC("Ингредиент с кодом %d не найден в справочнике сырья."), rawID));
    // The new row belongs to this pointer until Attach takes it over, so an exception in between
    // frees it.
    std::unique_ptr<TAbstDctObject> created = GetDctObjClass().CreateNew(nullptr, list->ID(), PriceLists());
    auto* row = static_cast<TPriceListRaw*>(created.get());
    row->AssignProperties(*raw);
    // Set after the copy, so the row belongs to this list whatever group AssignProperties brought
    // along.
    row->SetGroupID(list->ID());
    PriceLists()->Attach(std::move(created));
}

// ---------------------------------------------------------------- deleting

void TdmPriceList::DelDctObj(int id)
{
    FNeedDataRefresh = true;
    TPriceListDct* lists = PriceLists();
    if (!lists)
        return;
    // A given ID is removed through the dictionary straight away; 0 means the current record and
    // takes the longer way below.
    if (id != 0) {
        lists->Remove(id);
        return;
    }
    // In the raw view the current object may be a raw of the dictionary:
    // only its row in the current list goes, never the raw itself.
    TRaw* current = CurrRaw();
    TPriceListRaw* row = dynamic_cast<TPriceListRaw*>(current);
    // In the raw view an unticked record yields a dictionary raw, so its row in the current list
    // is looked up by raw ID. If there is none, nothing is deleted.
    if (!row && current)
        row = RowOfRaw(current->RawID());
    if (!row)
        return;
    // Read now, because the row must not be used after DeleteRow.
    const int rawID = row->RawID();
    DeleteRow(row);
    // The raw stays in the raw view, no longer ticked (an untick in progress
    // sets the tick itself).
    if (FTypeDataDisplay == tddRawDct && DataSetHasRecords(&mdsRawDct) && !mdsRawDct.IsEditing() &&
        mdsRawDct.FieldByName(QStringLiteral("RAW_ID")).AsInteger() == rawID) {
        mdsRawDct.Edit();
        mdsRawDct.FieldByName(QStringLiteral("IS_SELECT")).SetValue(0);
        mdsRawDct.Post();
    }
}

void TdmPriceList::DeleteRow(TPriceListRaw* row)
{
    // The ID is needed after the object has been deleted, to find its record in the table.
    const int hotRawID = row->ID();
    if (OnRowsGoing)
        OnRowsGoing();
    row->Delete(Tran());
    // The deletion is committed at once and does not wait for Save.
    CommitDctRetaining(Tran());
    // In the raw view the list table may be closed or filled for another list, so a missing record
    // is accepted.
    if (mdsPriceListRaw.Active() && mdsPriceListRaw.Locate(QStringLiteral("HOT_RAW_ID"), hotRawID))
        mdsPriceListRaw.Delete();
}

// ---------------------------------------------------------------- folders and lists

int TdmPriceList::AddGroup(int parentID, const TPriceGroupInput& input)
{
    TPriceListOrFolder* group = PriceLists()->AddListOrFolder(parentID, input.Name, input.ClientID, input.IsFolder);
    // Returns 0 when no folder or list was created; otherwise the new ID, for the caller to
    // select.
    if (!group)
        return 0;
    group->SetCreationDate(input.CreationDate);
    return group->ID();
}

int TdmPriceList::CopyGroup(int listID, const TPriceGroupInput& input)
{
    TPriceListDct* lists = PriceLists();
    TAbstObjectTreeNode* node = lists->DctTree()->FindNode(listID);
    auto* list = node ? dynamic_cast<TPriceList*>(node->NodeObject()) : nullptr;
    if (!list)
        throw EPriceListError(LC("Необходимо выбрать прайс-лист, а не папку."));
    // A folder ID of 0 or below is passed on as 0.
    TPriceList* copy = list->Copy(input.Name.trimmed(), input.ClientID, input.FolderID > 0 ? input.FolderID : 0);
    copy->SetCreationDate(input.CreationDate);
    return copy->ID();
}

void TdmPriceList::EditGroup(int groupID, const TPriceGroupInput& input)
{
    TAbstObjectTreeNode* node = PriceLists()->DctTree()->FindNode(groupID);
    auto* group = node ? dynamic_cast<TPriceListOrFolder*>(node->NodeObject()) : nullptr;
    if (!group)
        return;
    group->SetClientID(input.ClientID);
    group->SetName(input.Name.trimmed());
    group->SetCreationDate(input.CreationDate);
}

void TdmPriceList::ReadDatePeriod()
{
    // Without a dictionary the period keeps its present values.
    if (TPriceListDct* lists = PriceLists()) {
        FPeriodStart = lists->FilterDate_N();
        FPeriodFinish = lists->FilterDate_K();
    }
}

void TdmPriceList::SetFilterByDate(TDateTime start, TDateTime finish)
{
    // The time of day is cut off, so 45000.75 becomes 45000, and a date of 0 or below is stored as
    // 0.
    FPeriodStart = start > 0 ? std::floor(start) : 0;
    FPeriodFinish = finish > 0 ? std::floor(finish) : 0;
    TPriceListDct* lists = PriceLists();
    lists->SetFilterDate_N(FPeriodStart);
    lists->SetFilterDate_K(FPeriodFinish);
    // The current group is filled again under the new period and with the filter text still in
    // force.
    RefreshDctData(CurrGroupID(), FilterText());
}

// ---------------------------------------------------------------- prices and values

void TdmPriceList::DoDataSort(const QString& sortField, int sortMarker)
{
    if (!mdsPriceListRaw.Active())
        return;
    // The row is remembered by its own key, because sorting changes its position.
    const QVariant key = DataSetHasRecords(&mdsPriceListRaw) ? mdsPriceListRaw.FieldValue(QStringLiteral("HOT_RAW_ID"))
                                                              : QVariant();
    const auto held = ControlsHeld(&mdsPriceListRaw);
    // Marker 0, or a column the table does not have, brings back the standard order. Marker 1
    // sorts descending and any other ascending, with the standard order settling ties: PRICE with
    // marker 1 becomes "PRICE DESC;SEQ_GROUP_ID;SEQUENCE_ID".
    if (sortMarker == 0 || !mdsPriceListRaw.FindField(sortField))
        mdsPriceListRaw.Filtering().SortByFields(kOrder);
    else
        mdsPriceListRaw.Filtering().SortByFields(sortField + (sortMarker == 1 ? QStringLiteral(" DESC;") : QStringLiteral(";")) +
                                     kOrder);
    if (!key.isNull())
        mdsPriceListRaw.Locate(QStringLiteral("HOT_RAW_ID"), key);
}

void TdmPriceList::RefreshRawPriceByCurrency(int hotRawID)
{
    // An ID of 0 means the current row.
    TPriceListRaw* row = hotRawID != 0 ? PriceLists()->GetByID(hotRawID) : CurrRow();
    if (!row)
        return;
    const TCurrency* currency = FindCurrency(Raws(), row->CurrencyID());
    if (!currency)
        return;
    // A currency price of 10 at a rate of 90.5 gives 905. The currency price itself is not
    // altered, and a row with an unknown currency keeps its price.
    const double price = row->CurrencyPrice() * currency->ExchangeRate();
    // An equal price is not written, so an unchanged row is left alone.
    if (price != row->Price()) {
        row->SetPrice(price);
        RefreshDSRecord(row);
    }
}

void TdmPriceList::RefreshPriceListByCurrency(int priceListID)
{
    TSubObjectList<TPriceListRaw>* rows = PriceLists()->GetPriceList(priceListID);
    if (!rows)
        return;
    TDataSet* table = Table();
    const QVariant rawID = DataSetHasRecords(table) ? table->FieldValue(QStringLiteral("RAW_ID")) : QVariant();
    const auto held = ControlsHeld(table);
    // The IDs are copied first, so the loop that changes prices does not run over the list's own
    // container.
    std::vector<int> ids;
    for (const auto& [id, row] : rows->Items())
        ids.push_back(id);
    for (int id : ids)
        RefreshRawPriceByCurrency(id);
    // Refreshing the rows may move the table, so the raw the user stood on is sought again before
    // the controls are enabled.
    if (!rawID.isNull())
        table->Locate(QStringLiteral("RAW_ID"), rawID);
}

void TdmPriceList::SetCurrRawQltValueAsRawDct(int rawID)
{
    TPriceListRaw* row = CurrRow();
    if (!row)
        return;
    TRawDct* raws = AppRawDct(Raws());
    // With rawID 0 the values come from the row's own raw; another ID lets the row take over the
    // values of a different raw.
    TRaw* raw = raws ? raws->GetByID(rawID != 0 ? rawID : row->RawID()) : nullptr;
    if (!raw)
        return;
    // The row's nutrient values and nested ingredients are replaced by the dictionary's; the price
    // is not touched.
    row->RawQltList().Assign(raw->RawQltList());
    row->NestedIngredients().Assign(raw->NestedIngredients());
}

void TdmPriceList::SetAllRawQltValueAsRawDct(int priceListID)
{
    TSubObjectList<TPriceListRaw>* rows = PriceLists()->GetPriceList(priceListID);
    TRawDct* raws = AppRawDct(Raws());
    if (!rows || !raws)
        return;
    for (const auto& [id, object] : rows->Items()) {
        auto* row = static_cast<TPriceListRaw*>(object);
        // A row whose raw is no longer in the dictionary keeps the values it has.
        if (TRaw* raw = raws->GetByID(row->RawID())) {
            row->RawQltList().Assign(raw->RawQltList());
            row->NestedIngredients().Assign(raw->NestedIngredients());
        }
    }
}

// ---------------------------------------------------------------- prices from a workbook

TPriceImportPlan TdmPriceList::PlanPriceImport(const QString& fileName, const QString& idCell, const QString& valueCell)
{
    TPriceList* list = CurrPriceList();
    // The reason goes back inside the plan instead of as an exception; ApplyPriceImport refuses a
    // plan that carries an error.
    if (!list) {
        TPriceImportPlan plan;
        plan.Error = LC("Необходимо выбрать прайс-лист, а не папку.");
        return plan;
    }
    // The leading colons are needed: inside this class the plain name means this method, which
    // hides the free function.
    return ::PlanPriceImport(fileName, idCell, valueCell, *list);
}

int TdmPriceList::ApplyPriceImport(const TPriceImportPlan& plan)
{
    TPriceList* list = CurrPriceList();
    // The list is looked up again here, so the plan must be applied while the list it was made for
    // is still selected.
    if (!list || !plan.Error.isEmpty() || plan.Lines.empty())
        return 0;
    const int count = ::ApplyPriceImport(plan, *list);
    // Saves through this class's own Save, so the listeners are told first.
    Save();
    return count;
}

std::vector<TRawFormulaFault> TdmPriceList::PerformAllRawQltListCalc(int priceListID, int calcSystem)
{
    TSubObjectList<TPriceListRaw>* rows = PriceLists()->GetPriceList(priceListID);
    // An unknown list returns an empty result, which looks the same as a calculation without
    // faults.
    if (!rows)
        return {};
    // The calculation takes plain raws, so the list rows are handed over through their base class;
    // no copies are made.
    std::vector<TRaw*> raws;
    for (const auto& [id, object] : rows->Items())
        raws.push_back(static_cast<TPriceListRaw*>(object));
    return PerformCalculations(raws, calcSystem);
}

// ---------------------------------------------------------------- print data

void TdmPriceList::FillPrintPriceList(int priceListID)
{
    // Emptied before the list is looked up, so an unknown list leaves an empty table and not the
    // rows of the previous print.
    mdsPrintHotRawList.DestroyTable();
    mdsPrintHotRawList.CreateDataSet();
    TSubObjectList<TPriceListRaw>* rows = PriceLists()->GetPriceList(priceListID);
    if (!rows)
        return;
    for (const auto& [id, object] : rows->Items()) {
        mdsPrintHotRawList.Append();
        FillPriceListRawRecord(mdsPrintHotRawList, *static_cast<TPriceListRaw*>(object));
        mdsPrintHotRawList.Post();
    }
    // Sorted by the row's own sequence alone, without the group's sequence that the grid puts
    // first.
    mdsPrintHotRawList.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsPrintHotRawList.First();
}

void TdmPriceList::FillCrossPrintData(int priceListID)
{
    // All three are emptied before the list is looked up, so a folder leaves nothing from an
    // earlier print.
    for (TMemTableEh* table : {&mdsPrintRaw, &mdsPrintQlt, &mdsPrintRawQltCross}) {
        table->DestroyTable();
        table->CreateDataSet();
    }
    TPriceListDct* lists = PriceLists();
    TAbstObjectTreeNode* node = lists->DctTree()->FindNode(priceListID);
    auto* list = node ? dynamic_cast<TPriceList*>(node->NodeObject()) : nullptr;
    if (!list)
        return;
    // The base nutrients, read once.
    std::set<int> baseQlts;
    // Without a database the set stays empty: the raws are still listed, but no nutrient gets past
    // the check below.
    if (TFbDatabase* db = Raws().DatabaseOrNull())
        for (int qltID : TBaseQltStorage(db, QStringLiteral("HOT_RAW_BASE_QLT"), Tran()).QltIDs())
            baseQlts.insert(qltID);
    // BasedOn of 0 means there is no base list; the base values then all stay null.
    TAbstObjectTreeNode* baseNode = list->BasedOn() != 0 ? lists->DctTree()->FindNode(list->BasedOn()) : nullptr;
    auto* baseList = baseNode ? dynamic_cast<TPriceList*>(baseNode->NodeObject()) : nullptr;
    std::set<int> qltsShown;
    for (const auto& [id, object] : list->SubObjects().Items()) {
        auto* row = static_cast<TPriceListRaw*>(object);
        // The values must follow the order in which the constructor added the fields. The raw is
        // listed even if none of its nutrients is shown.
        mdsPrintRaw.AppendRecord({row->RawID(), ShownShortName(*row), row->Price(), row->SeqGroupID(), row->SequenceID()});
        TPriceListRaw* baseRow = nullptr;
        if (baseList)
            baseList->TryGetByRawID(row->RawID(), baseRow);
        for (const auto& [qltID, value] : row->RawQltList().Items()) {
            if (!baseQlts.count(qltID) || IsVirtualNutrient(Raws().QltDct(), qltID))
                continue;
            // The insertion succeeds only the first time an ID is met, so each nutrient gets one
            // record however many raws have it.
            if (qltsShown.insert(qltID).second) {
                TQltDctItem* qlt = value->Qlt();
                TMeasure* measure = qlt ? qlt->BaseMeasure() : nullptr;
                mdsPrintQlt.AppendRecord({qltID, qlt ? qlt->QltName() : QString(), measure ? measure->Name() : QString(),
                                          qlt ? qlt->SequenceID() : 0});
            }
            // Stays null if the base list lacks the raw or the raw there lacks the nutrient, so a
            // missing value can be told from 0.
            QVariant baseValue;
            if (baseRow && baseRow->RawQltList().Items().count(qltID))
                baseValue = baseRow->RawQltList().ReadQlt(qltID);
            mdsPrintRawQltCross.AppendRecord({row->RawID(), qltID, value->Value(), baseValue});
        }
    }
    mdsPrintQlt.Filtering().SortByFields(QStringLiteral("SEQUENCE_ID"));
    mdsPrintRaw.Filtering().SortByFields(kOrder);
    for (TMemTableEh* table : {&mdsPrintRaw, &mdsPrintQlt, &mdsPrintRawQltCross})
        table->First();
}

QVariant TdmPriceList::ReportValue(int priceListID, const QString& varName) const
{
    TPriceListDct* lists = PriceLists();
    TAbstObjectTreeNode* node = lists ? lists->DctTree()->FindNode(priceListID) : nullptr;
    auto* list = node ? dynamic_cast<TPriceListOrFolder*>(node->NodeObject()) : nullptr;
    // Answered before the list is checked, because the currency name does not depend on it.
    if (varName == QLatin1String("CurrencyName")) {
        TProgramSettings* settings = Context().Settings;
        return settings ? settings->CurrencyShortName() : QString();
    }
    if (!list)
        return {};
    if (varName == QLatin1String("EnterpriseShortName"))
        return list->Client().ClientName;
    if (varName == QLatin1String("PriceListName"))
        return list->Name();
    if (varName == QLatin1String("BasePriceListName")) {
        TAbstObjectTreeNode* base = list->BasedOn() != 0 ? lists->DctTree()->FindNode(list->BasedOn()) : nullptr;
        return base && base->NodeObject() ? base->NodeObject()->Name() : QString();
    }
    // The cell is found from the rows the raw and nutrient tables stand on at this moment, so the
    // answer changes as the report moves through them. With either table empty there is no value.
    if (varName == QLatin1String("CrossRawQltValue") || varName == QLatin1String("AnotherCrossRawQltValue")) {
        if (!DataSetHasRecords(&mdsPrintRaw) || !DataSetHasRecords(&mdsPrintQlt))
            return {};
        const QVariant raw = mdsPrintRaw.FieldValue(QStringLiteral("RAW_ID"));
        const QVariant qlt = mdsPrintQlt.FieldValue(QStringLiteral("QLT_ID"));
        const QString field = varName == QLatin1String("CrossRawQltValue") ? QStringLiteral("QLT_VAL")
                                                                          : QStringLiteral("BASE_QLT_VAL");
        return mdsPrintRawQltCross.Lookup(QStringLiteral("RAW_ID;QLT_ID"), QVariantList{raw, qlt}, field);
    }
    return {};
}

// ---------------------------------------------------------------- prices from the accounting system

void TdmPriceList::ImportRawRemains()
{
    // Works only in the list view with rows present, since the fetch runs over the list table
    // itself.
    if (FTypeDataDisplay != tddPriceList || !DataSetHasRecords(&mdsPriceListRaw))
        return;
    const QVariant rawID = mdsPriceListRaw.FieldValue(QStringLiteral("RAW_ID"));
    mdsPriceListRaw.DisableControls();
    // The fetch moves the table, so the guard goes back to the starting raw and enables the
    // controls again, even if the fetch throws.
    const auto restore = ScopeExit([&] {
        mdsPriceListRaw.Locate(QStringLiteral("RAW_ID"), rawID);
        mdsPriceListRaw.EnableControls();
    });
    // The second number passed to the callback is not used here; only the raw and the price are.
    TdmRawDict::FillRawPrices(Context(), mdsPriceListRaw, [this](int raw, double, double price) { SetImportedRawPrice(raw, price); });
}

void TdmPriceList::SetImportedRawPrice(int rawID, double price)
{
    // The fetch stands on the raw's grid row.
    if (mdsPriceListRaw.FieldByName(QStringLiteral("RAW_ID")).AsInteger() != rawID &&
        !mdsPriceListRaw.Locate(QStringLiteral("RAW_ID"), rawID))
        return;
    // A raw that is not in the table was turned away above; HOT_RAW_ID then leads from the record
    // to its row object.
    TPriceListRaw* row = PriceLists()->GetByID(mdsPriceListRaw.FieldByName(QStringLiteral("HOT_RAW_ID")).AsInteger());
    if (!row)
        return;
    row->SetPrice(price);
    mdsPriceListRaw.Edit();
    // The record takes the price back from the object, so it shows what the object holds.
    mdsPriceListRaw.FieldByName(kPrice).SetValue(row->Price());
    mdsPriceListRaw.Post();
}
