// The source lists of the recipe editor: raws of a price list, raws of the
// dictionary and the archived recipes, read from the database into tables
// of their own, filtered by typed text, ticked by what the recipes hold. A
// tick brings its raw or recipe into every recipe of the module.
#include "recipes/editing/MultiBlendSources.h"

#include "dictionaries/raw/RawDct.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "recipes/editing/AbstMultiBlendDM.h"
#include "recipes/model/RcpContext.h"
#include "recipes/model/RcpRaw.h"

#include <QScopedValueRollback>

namespace {

// Fills two raw lists and three archive lists and keeps their tick column equal to what the
// recipes hold. Control runs both ways: a user's tick goes through RawSelChange or RcpSelChange to
// the module's raws, and a change of the raw grid comes back through TRawGridLink to
// MarkSelectedSources, which rewrites the ticks. Quietly, the Quiet test and FTicking keep the two
// directions from setting each other off. FMarked remembers the holdings last shown, so grid
// changes that leave them as they were cost no new marking. New rows arrive unticked, so each
// reading of a list is followed by a marking.
const QString kSel = QStringLiteral("SEL");
const QString kRawID = QStringLiteral("RAW_ID");
const QString kRcpID = QStringLiteral("RCP_ID");
const QString kProdID = QStringLiteral("PROD_ID");
const QString kDocID = QStringLiteral("DOC_ID");

// Whether the row's value of the field passes the archive lists' text filter.
bool RcpRowPasses(const TDataSet& list, const QString& fieldName, const QString& text)
{
    // A column the list does not have filters nothing out, the same as an empty text.
    const TField* field = list.FindField(fieldName);
    if (text.isEmpty() || !field)
        return true;
    const QString value = field->AsString().toUpper();
    const QString wanted = text.toUpper();
    // These three columns match anywhere in the value, the others only from its start: "12" finds
    // document number 125 but not 312.
    static const QStringList contained{QStringLiteral("PROD_NAME"), QStringLiteral("CLIENT_NAME"),
                                       QStringLiteral("COMMENT")};
    return contained.contains(fieldName.toUpper()) ? value.contains(wanted) : value.startsWith(wanted);
}

} // namespace

const QString TMultiBlendSources::HiddenShortNameMark = QStringLiteral("#$%^&*");

// Hears of the raw grid's rows: they change whenever a raw or a nested
// recipe comes into or leaves the recipes, an undo or redo included.
class TMultiBlendSources::TRawGridLink : public TDataLink {
public:
    explicit TRawGridLink(TMultiBlendSources& sources) : FSources(sources) {}

protected:
    // Only the opening of the grid counts; when it closes, the ticks stay as they are.
    void ActiveChanged() override
    {
        if (Active())
            FSources.RecipesChanged();
    }
    void DataSetChanged() override { FSources.RecipesChanged(); }
    // A row's values (a share, a price) tell nothing of what is held.
    void RowValuesChanged(int) override {}

private:
    TMultiBlendSources& FSources;
};

TMultiBlendSources::TMultiBlendSources(TAbstMultiBlendDM& dm, TMultiBlendSourcesEnv env)
    : FDM(dm), FEnv(std::move(env))
{
    CreateRawListFields(fdsExistsRaw, true);
    CreateRawListFields(fdsAllRaw, false);
    for (TMemTableEh* list : RcpLists())
        CreateRcpListFields(*list);
    // Moving in the group tree reads again the raw lists that are open; a closed one waits until
    // it is opened.
    fdsRawGroups.AfterScroll = [this](TDataSet*) {
        for (TMemTableEh* list : {&fdsExistsRaw, &fdsAllRaw})
            if (list->Active())
                OpenRawList(*list);
    };
    // Each handled tick starts the timer anew, so a quick run of ticks is posted once, after the
    // last of them.
    FPostDelayTimer.setSingleShot(true);
    FPostDelayTimer.setInterval(PostDelay);
    QObject::connect(&FPostDelayTimer, &QTimer::timeout, [this] { PostTicks(); });
    FRawGridLink = std::make_unique<TRawGridLink>(*this);
    FRawGridLink->SetDataSource(&FDM.Grids().dsMultiBlendData);
    // The price-list raws are those of the used price list under its cursor.
    FDM.PriceLists().OnUsedHotRawListChange = [this](int priceListID) {
        // The id is compared with the one the rows were read for, so a notice about the same price
        // list costs no reading.
        if (fdsExistsRaw.Active() && priceListID != FExistsRawListID)
            OpenRawList(fdsExistsRaw);
    };
}

TMultiBlendSources::~TMultiBlendSources()
{
    // The handler captures this object, so it must be taken off before the object goes.
    FDM.PriceLists().OnUsedHotRawListChange = nullptr;
}

IMultiBlendSourceReads& TMultiBlendSources::Reads() const
{
    // Both a module without a store and a store that has no source reads end in the exception, so
    // callers need no null check.
    IMultiBlendSourceReads* reads = FDM.Store() ? FDM.Store()->SourceReads() : nullptr;
    if (!reads)
        throw EMultiBlendError(QStringLiteral("The source lists need the module's database"));
    return *reads;
}

std::vector<TMemTableEh*> TMultiBlendSources::RcpLists()
{
    return {&fdsRcpList_RCP, &fdsRcpList_Prmx, &fdsRcpList_Cons};
}

std::vector<TMemTableEh*> TMultiBlendSources::Lists()
{
    // The order matters to MarkSelectedSources: a nested recipe found in several archive lists is
    // ticked in the earliest one here.
    return {&fdsExistsRaw, &fdsAllRaw, &fdsRcpList_RCP, &fdsRcpList_Prmx, &fdsRcpList_Cons};
}

// ---------------------------------------------------------------- columns

bool TMultiBlendSources::CurrencyHasParts() const
{
    // Without a recipe context the currency is taken to have parts; this decides only the display
    // format of prices.
    return !FDM.Host().Rcp || FDM.Host().Rcp->Settings().PrimaryCurrencyHasParts;
}

void TMultiBlendSources::CreateRawListFields(TMemTableEh& list, bool priced)
{
    // The columns stand in the order of the rows that RawList returns, with the tick put in front.
    // A column added or moved here needs the same change in the rows.
    list.AddField(kSel, ftSmallint).SetDisplayLabel(LC("Отм."));
    list.AddField(QStringLiteral("EXTERNAL_ID"), ftWideString, 64).SetDisplayLabel(LC("Внеш. ключ"));
    list.AddField(kRawID, ftInteger).SetVisible(false);
    list.AddField(QStringLiteral("RAW_NAME"), ftWideString, 255).SetDisplayLabel(LC("Сокр. наименование"));
    if (priced) {
        TField& price = list.AddField(QStringLiteral("PRICE"), ftFloat);
        price.SetDisplayLabel(LC("Цена, ") + FDM.Host().CurrencyShortName);
        price.SetDisplayFormat(MoneyPicture(CurrencyHasParts()));
        list.AddField(QStringLiteral("PRIORITY"), ftSmallint).SetVisible(false);
    }
    // The event also comes when code writes the tick, which is why the handler asks Quiet first
    // and programmatic writes go through Quietly.
    list.FieldByName(kSel).OnChange = [this](TField* field) { RawSelChange(field); };
    list.Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) {
        accept = FRawDSFilterText.isEmpty()
                 || ds->FieldByName(QStringLiteral("RAW_NAME")).AsString().toUpper().contains(FRawDSFilterText);
    };
    list.AfterScroll = [this](TDataSet* ds) {
        // An empty list reports id 0, so a listener can clear what it showed for the previous row.
        if (OnRawListScroll)
            OnRawListScroll(static_cast<TMemTableEh&>(*ds), ds->IsEmpty() ? 0 : ds->FieldByName(kRawID).AsInteger());
    };
}

void TMultiBlendSources::CreateRcpListFields(TMemTableEh& list)
{
    // As with the raw lists, the order must match the rows of RecipeList after the leading tick.
    // Columns that are hidden are still needed: RCP_ID identifies the row and LIMIT_EXCEEDED is
    // looked up by LimitExceeded.
    list.AddField(kSel, ftSmallint).SetDisplayLabel(LC("Отм."));
    list.AddField(kRcpID, ftInteger).SetVisible(false);
    // The premix list shows the premix's product key.
    TField& product = list.AddField(kProdID, ftInteger);
    product.SetDisplayLabel(LC("ID продукта"));
    product.SetVisible(&list == &fdsRcpList_Prmx);
    list.AddField(QStringLiteral("DOC_NUM"), ftInteger).SetDisplayLabel(QStringLiteral("№"));
    TField& date = list.AddField(QStringLiteral("CDATE"), ftDateTime);
    date.SetDisplayLabel(LC("Дата"));
    date.SetDisplayFormat(QStringLiteral("dd.mm.yyyy"));
    list.AddField(QStringLiteral("STRNUM"), ftWideString, 64).SetVisible(false);
    list.AddField(QStringLiteral("KPROD"), ftWideString, 64).SetDisplayLabel(LC("Код"));
    list.AddField(QStringLiteral("PROD_NAME"), ftWideString, 255).SetDisplayLabel(LC("Тип продукции"));
    list.AddField(QStringLiteral("CLIENT_NAME"), ftWideString, 64).SetDisplayLabel(LC("Клиент"));
    TField& price = list.AddField(QStringLiteral("PROD_PRICE"), ftFloat);
    price.SetDisplayLabel(LC("Отпускная цена, ") + FDM.Host().CurrencyShortName);
    price.SetDisplayFormat(MoneyPicture(CurrencyHasParts()));
    list.AddField(QStringLiteral("COMMENT"), ftWideString, 1000).SetDisplayLabel(LC("Комментарий"));
    list.AddField(QStringLiteral("LIMIT_EXCEEDED"), ftSmallint).SetVisible(false);
    TField& concentration = list.AddField(QStringLiteral("PRMX_CONC"), ftFloat);
    concentration.SetDisplayLabel(LC("Конц. премикса, %"));
    concentration.SetVisible(&list == &fdsRcpList_Prmx);
    list.FieldByName(kSel).OnChange = [this](TField* field) { RcpSelChange(field); };
    list.Filtering().OnFilterRecord = [this](TDataSet* ds, bool& accept) {
        accept = RcpRowPasses(*ds, FRcpListFilterFieldName, FRcpListFilterText);
    };
    list.AfterScroll = [this](TDataSet* ds) {
        if (OnRcpListScroll)
            OnRcpListScroll(static_cast<TMemTableEh&>(*ds), ds->IsEmpty() ? 0 : ds->FieldByName(kRcpID).AsInteger());
    };
}

// --------------------------------------------------------------- raw lists

void TMultiBlendSources::OpenRawGroups()
{
    fdsRawGroups.Links().DisableScrollEvents();
    // The guard turns scroll events on again even when the reading throws.
    const auto restore = ScopeExit([this] { fdsRawGroups.Links().EnableScrollEvents(); });
    fdsRawGroups.Close();
    // The reading brings the columns along with the rows, so those of the previous tree are
    // dropped first.
    fdsRawGroups.ClearFields();
    Reads().RawGroups(fdsRawGroups);
    fdsRawGroups.First();
}

int TMultiBlendSources::RawGroupID() const
{
    // With the tree closed or empty, group 1 is used, so the raw lists can be read before the tree
    // is.
    return fdsRawGroups.Active() && !fdsRawGroups.IsEmpty() ? fdsRawGroups.FieldByName(QStringLiteral("RAW_GROUP_ID")).AsInteger()
                                                            : 1;
}

void TMultiBlendSources::ReadRawList(TMemTableEh& list, bool fresh)
{
    const bool priced = &list == &fdsExistsRaw;
    std::optional<int> priceListID;
    if (priced) {
        // Kept as the list the rows belong to: Holdings compares the lines' price lists with it
        // and a tick adds its raw from it. Reading the dictionary list leaves it alone.
        FExistsRawListID = FDM.PriceLists().CurrentUsedHotRawListID();
        priceListID = FExistsRawListID;
    }
    std::vector<std::vector<QVariant>> rows = Reads().RawList(RawGroupID(), priceListID, fresh);
    // The tick column comes first.
    for (std::vector<QVariant>& row : rows)
        row.insert(row.begin(), 0);
    list.Close();
    list.CreateDataSet();
    list.AppendRows(std::move(rows));
    // The dictionary list stays filtered even without a text; the filter handler then accepts each
    // row.
    list.Filtering().SetFiltered(!FRawDSFilterText.isEmpty() || &list == &fdsAllRaw);
}

void TMultiBlendSources::OpenRawList(TMemTableEh& list)
{
    // The raw under the cursor is remembered by id, since the rows are replaced. It stays null for
    // a closed or empty list, and then nothing is located.
    const QVariant current = list.Active() && !list.IsEmpty() ? list.FieldByName(kRawID).Value() : QVariant();
    Quietly({&list}, [&] {
        ReadRawList(list);
        if (!current.isNull())
            list.Locate(kRawID, current);
    });
    MarkSelectedSources();
    // Called by hand because the reload ran with scroll events off, and listeners must still learn
    // which row is current now.
    if (list.AfterScroll)
        list.AfterScroll(&list);
}

void TMultiBlendSources::RereadRawList(TMemTableEh& list)
{
    const QVariant current = list.Active() && !list.IsEmpty() ? list.FieldByName(kRawID).Value() : QVariant();
    Quietly({&list}, [&] {
        // Differs from OpenRawList in the fresh flag alone: the rows include what other windows
        // have committed since the module's transaction started.
        ReadRawList(list, true);
        if (!current.isNull())
            list.Locate(kRawID, current);
    });
    MarkSelectedSources();
    if (list.AfterScroll)
        list.AfterScroll(&list);
}

void TMultiBlendSources::RefreshRawExistanceData()
{
    if (FEnv.DocumentListVersion) {
        // The versions are taken before the reading, so a change that lands during it shows up as
        // a new version next time. With 4 and 9 remembered, 4 and 9 return at once, while 5 and 9
        // read both lists. Without the version callback each call reads.
        const qint64 prices = FEnv.DocumentListVersion(dltPriceListDict);
        const qint64 raws = FEnv.DocumentListVersion(dltRawDict);
        if (FRawListsRead && prices == FLastPricelistDctVersion && raws == FLastRawDctVersion)
            return;
        FLastPricelistDctVersion = prices;
        FLastRawDctVersion = raws;
    }
    FRawListsRead = true;
    // Both lists are reloaded inside one quiet section and marked together afterwards, so the
    // marking walks the lists once.
    Quietly({&fdsExistsRaw, &fdsAllRaw}, [this] {
        for (TMemTableEh* list : {&fdsExistsRaw, &fdsAllRaw}) {
            const QVariant current = list->Active() && !list->IsEmpty() ? list->FieldByName(kRawID).Value() : QVariant();
            ReadRawList(*list);
            if (!current.isNull())
                list->Locate(kRawID, current);
        }
    });
    MarkSelectedSources();
}

void TMultiBlendSources::SetRawDSFilterText(const QString& value)
{
    FRawDSFilterText = value;
    for (TMemTableEh* list : {&fdsExistsRaw, &fdsAllRaw})
        if (list->Active()) {
            list->Filtering().SetFiltered(!value.isEmpty() || list == &fdsAllRaw);
            // When one text replaces another the filter was already on, so it has to be told to
            // test the rows again.
            list->Filtering().RefreshFilter();
        }
    // Marking walks the rows the filter lets through, so rows that were hidden until now may still
    // carry an old tick.
    MarkSelectedSources();
}

// ------------------------------------------------------------ archive lists

void TMultiBlendSources::RefreshRcpList(TMemTableEh& list, TDateTime start, TDateTime end)
{
    // The list itself selects the document type; a list that is neither the feed nor the premix
    // one is read as concentrates.
    const int docType = &list == &fdsRcpList_RCP ? FeedDocType : &list == &fdsRcpList_Prmx ? PremixDocType : ConcentrateDocType;
    // Read before the list is closed, so a failing read leaves the old rows and their ticks in
    // place.
    std::vector<std::vector<QVariant>> rows = Reads().RecipeList(docType, start, end, FRcpFetchingLimit);
    // The tick column comes first.
    for (std::vector<QVariant>& row : rows)
        row.insert(row.begin(), 0);
    Quietly({&list}, [&] {
        list.Close();
        list.CreateDataSet();
        list.AppendRows(std::move(rows));
        list.Filtering().SetFiltered(!FRcpListFilterText.isEmpty());
    });
    MarkSelectedSources();
    if (list.AfterScroll)
        list.AfterScroll(&list);
}

void TMultiBlendSources::FilterRcpIngridients(TDataSet& list, const QString& fieldName, const QString& text)
{
    // The field and the text are shared by the archive lists, though only the list passed in is
    // filtered anew here. They are stored even when it is closed, and RefreshRcpList applies them
    // once it is filled.
    FRcpListFilterFieldName = fieldName;
    FRcpListFilterText = text;
    if (!list.Active())
        return;
    // Switched off and on again so that the new text is applied even when the list was filtered
    // already.
    list.Filtering().SetFiltered(false);
    list.Filtering().SetFiltered(!text.isEmpty());
}

bool TMultiBlendSources::LimitExceeded(TMemTableEh& list)
{
    // One row marked 1 is enough; a closed list or one without such a row answers false.
    return list.Active() && !list.Lookup(QStringLiteral("LIMIT_EXCEEDED"), 1, kRcpID).isNull();
}

// ------------------------------------------------------------------- ticks

void TMultiBlendSources::Quietly(const std::vector<TMemTableEh*>& lists, const std::function<void()>& change)
{
    for (TMemTableEh* list : lists) {
        list->DisableControls();
        list->Links().DisableScrollEvents();
    }
    // Runs in reverse of the switching off and also when the change throws, as a failed read does;
    // otherwise the lists would stay frozen.
    const auto restore = ScopeExit([&lists] {
        for (TMemTableEh* list : lists) {
            list->Links().EnableScrollEvents();
            list->EnableControls();
        }
    });
    change();
}

void TMultiBlendSources::PostTicks()
{
    // A tick leaves its row in edit when its handler ends; this posts it later, outside the
    // field's event.
    for (TMemTableEh* list : Lists())
        if (list->IsEditing())
            list->Post();
}

TMultiBlendSources::THoldings TMultiBlendSources::Holdings() const
{
    THoldings held;
    for (int i = 0; i < FDM.RcpCount(); ++i)
        for (const auto& line : FDM.GetRcp(i)->RawList()) {
            // A nested recipe counts by its document alone. Its raw id is not added, so a row of
            // the raw lists with that id is not ticked on its account.
            if (line->DocID() != 0) {
                held.Docs.insert(line->DocID());
                continue;
            }
            held.Raws.insert(line->RawID());
            // With price list 3 read, a line of raw 10 from list 3 goes into both sets, a line of
            // raw 11 from list 5 into Raws only. With no list read, nothing counts as priced.
            if (FExistsRawListID != 0 && line->HotRawListID() == FExistsRawListID)
                held.PricedRaws.insert(line->RawID());
        }
    return held;
}

void TMultiBlendSources::MarkSelectedSources()
{
    THoldings held = Holdings();
    // A nested recipe is ticked in the first archive list that has it.
    std::set<int> placed;
    // Must be asked once per row: for an archived recipe the answer also claims the place. If
    // recipe 40 is in the feed list and the premix list, the first call answers true and the
    // second false.
    const auto wanted = [&](TMemTableEh* list) -> bool {
        if (list == &fdsExistsRaw)
            return held.PricedRaws.count(list->FieldByName(kRawID).AsInteger()) != 0;
        if (list == &fdsAllRaw)
            return held.Raws.count(list->FieldByName(kRawID).AsInteger()) != 0;
        const int rcpID = list->FieldByName(kRcpID).AsInteger();
        return held.Docs.count(rcpID) != 0 && placed.insert(rcpID).second;
    };
    const std::vector<TMemTableEh*> lists = Lists();
    Quietly(lists, [&] {
        for (TMemTableEh* list : lists) {
            if (!list->Active())
                continue;
            // A row the user has just ticked may still be in edit, and it is posted before the
            // cursor starts to move.
            if (list->IsEditing())
                list->Post();
            const TBookmark here = list->GetBookmark();
            for (list->First(); !list->Eof(); list->Next()) {
                const int tick = wanted(list) ? 1 : 0;
                TField& sel = list->FieldByName(kSel);
                // Only rows whose tick differs are edited, so an unchanged list is walked without
                // a write.
                if (sel.AsInteger() != tick) {
                    list->Edit();
                    sel.SetValue(tick);
                    list->Post();
                }
            }
            // The walk ends past the last row, so the cursor is put back; an empty list may have
            // no row to return to.
            if (list->BookmarkValid(here))
                list->GotoBookmark(here);
        }
    });
    // Moved only now, because the test above reads the holdings by reference during the walk.
    FMarked = std::move(held);
}

void TMultiBlendSources::RecipesChanged()
{
    // A tick being handled shows what it changed already; its list is
    // still in edit.
    if (FTicking || (FMarked && Holdings() == *FMarked))
        return;
    MarkSelectedSources();
}

bool TMultiBlendSources::CheckRawInActiveRcp(int rawID) const
{
    const TMixedFeedRcpData* rcp = FDM.ActiveRcp();
    // Without an active recipe nothing is held, so the check lets the tick go on.
    return rcp && rcp->GetRawByID(rawID);
}

bool TMultiBlendSources::CheckSelfInclusion(int rcpID) const
{
    // Matches any recipe open in the module, not just the active one. Id 0 stands for no archived
    // recipe and is never a match.
    return rcpID != 0 && FDM.GetRcpByID(rcpID);
}

bool TMultiBlendSources::IsOldVersionRcp(int rcpID) const
{
    return Reads().IsOldVersionRecipe(rcpID);
}

bool TMultiBlendSources::RawGridHas(const QString& fieldName, int value) const
{
    const TMemTableEh& grid = FDM.Grids().mdsMultiBlendData;
    // The zero test matters for DOC_ID: a plain raw has document 0, so looking up 0 could
    // otherwise find a row that is no nested recipe.
    return grid.Active() && value != 0 && !grid.Lookup(fieldName, value, fieldName).isNull();
}

void TMultiBlendSources::RefuseTick(TField* field, const QString& text)
{
    // The tick is taken back quietly; a plain write would come back into the handler as the user
    // unticking the row. The function does not return to its caller, and the handlers rely on that
    // to stop after a refusal.
    Quietly({static_cast<TMemTableEh*>(field->DataSet())}, [field] { field->SetValue(0); });
    // An empty text ends the operation without a message.
    if (text.isEmpty())
        Abort();
    throw EMultiBlendError(text);
}

void TMultiBlendSources::RawSelChange(TField* field)
{
    TDataSet& list = *field->DataSet();
    if (Quiet(list))
        return;
    // Set back on each way out, a refusal's exception included. While it is set, the grid changes
    // caused by the command below do not start a marking that would post the row being edited.
    const QScopedValueRollback ticking(FTicking, true);
    // The remembered holdings no longer describe the lists, so the next grid change outside a tick
    // marks them again in full.
    FMarked.reset();
    const int rawID = list.FieldByName(kRawID).AsInteger();
    const bool fromPriceList = &list == &fdsExistsRaw;
    const int listID = fromPriceList ? FExistsRawListID : 0;
    if (field->AsInteger() != 0) {
        // Done before the raw is looked up, so the pointer below comes from the dictionary as it
        // stands after the reload.
        if (FEnv.ReloadRawDctIfChanged)
            FEnv.ReloadRawDctIfChanged();
        if (CheckRawInActiveRcp(rawID))
            RefuseTick(field, Fmt(LC("В %sе уже содержится ингредиент с тем же самым типом продукции"),
                                  FDM.KindWord().toLower()));
        IRcpContext* context = FDM.Host().Rcp;
        // Stays null when the price list or the dictionary does not know the raw; the check of its
        // values is then skipped.
        TRaw* raw = nullptr;
        TRcpPriceEntry entry;
        if (fromPriceList && context && context->PriceListEntry(listID, rawID, entry))
            raw = entry.Raw;
        else if (!fromPriceList && context && context->RawDct())
            raw = context->RawDct()->GetByID(rawID);
        QString refusal;
        // Asked twice on purpose: the first call only tells whether the raw fails, the second
        // raises to give the reason. If it raises nothing, the text stays empty and the tick is
        // refused silently.
        if (raw && !FDM.Raws().VerifyRawQlt(*raw, false)) {
            try {
                FDM.Raws().VerifyRawQlt(*raw, true);
            } catch (const EMultiBlendError& e) {
                refusal = QString::fromUtf8(e.what());
            }
            RefuseTick(field, refusal);
        }
        // The first recipe answers for the module, whose recipes are kept with the same raws.
        if (FDM.RcpCount() > 0 && !FDM.GetRcp(0)->CanAddThisMatrixRaw(rawID))
            RefuseTick(field, LC("Добавляемый ингредиент с матричными значениями питательности уже содержится в сырье."));
        // A raw that already has a grid row is not added twice, for example one held by a recipe
        // other than the active one; the tick then simply stays.
        if (!RawGridHas(kRawID, rawID)) {
            try {
                // A dictionary raw goes in with list 0 and price 0, so no price is forced on it; a
                // price-list raw brings the price of its row.
                FDM.Raws().AddRaw(rawID, listID,
                                  fromPriceList ? list.FieldByName(QStringLiteral("PRICE")).AsFloat() : 0);
            } catch (const std::exception& e) {
                // A failed adding also takes the tick back, so the list does not claim a raw that
                // the recipes lack.
                RefuseTick(field, QString::fromUtf8(e.what()));
            }
        }
    } else if (RawGridHas(kRawID, rawID)) {
        // Unticking acts only if the grid shows the raw, so no undo step is asked for a raw that
        // is not there.
        FDM.Raws().DeleteRawWithUndo(rawID);
    }
    // Reached only when the tick was accepted, since RefuseTick leaves by an exception.
    FPostDelayTimer.start();
}

void TMultiBlendSources::RcpSelChange(TField* field)
{
    TDataSet& list = *field->DataSet();
    if (Quiet(list))
        return;
    const QScopedValueRollback ticking(FTicking, true);
    FMarked.reset();
    const int rcpID = list.FieldByName(kRcpID).AsInteger();
    const int prodID = list.FieldByName(kProdID).AsInteger();
    if (field->AsInteger() == 0) {
        FDM.Raws().DeleteRcpIngredient(prodID, rcpID);
        FPostDelayTimer.start();
        return;
    }
    const QString kind = FDM.KindWord().toLower();
    // A row without an archived recipe is known by its product alone, so it is compared with the
    // active recipe's lines by product id.
    if (rcpID == 0 && CheckRawInActiveRcp(prodID))
        RefuseTick(field, Fmt(LC("В %sе уже содержится ингредиент с тем же самым типом продукции"), kind));
    if (CheckSelfInclusion(rcpID))
        RefuseTick(field, Fmt(LC("Нельзя добавлять %s в состав самого себя"), kind));
    // The archive is asked about the saved version only for a recipe that is really about to come
    // in.
    if (!RawGridHas(kDocID, rcpID)) {
        if (IsOldVersionRcp(rcpID))
            RefuseTick(field, Fmt(LC("Рецепт \"%s\" сохранен в старой версии программы и не может быть корректно "
                                     "использован в таком виде. Пожалуйста, зайдите в него и сохраните вновь."),
                                  list.FieldByName(QStringLiteral("KPROD")).AsString() + QLatin1Char(' ')
                                      + list.FieldByName(QStringLiteral("PROD_NAME")).AsString()));
        // Only the premix list gives a concentration. The other lists pass 0, which sets no bounds
        // on the share.
        const double prmxConc = &list == &fdsRcpList_Prmx ? list.FieldByName(QStringLiteral("PRMX_CONC")).AsFloat() : 0;
        try {
            // The nested recipe is priced from the module's own price list, not from the one the
            // raw list was read for.
            FDM.Raws().AddRcpIngredient(prodID, rcpID, FDM.GetHotRawListID(), prmxConc);
        } catch (const std::exception& e) {
            RefuseTick(field, QString::fromUtf8(e.what()));
        }
    }
    FPostDelayTimer.start();
}

// ------------------------------------------------------ the module's part

