/*
 * Presents the product list and the details of the current product as in-memory tables for the
 * grids, while the product objects stay the real store of the data. Moving to another product
 * restarts a timer whose handler refills the requirement table from that product and then tells
 * the window. A cell edit travels the other way: the field's validator checks the value against
 * the row and the product, writes it to the object found by the row's key, and refuses by
 * throwing. Fills raise a loading flag so that these validators ignore values that come from the
 * objects. Changes to requirements and norms pass MayEdit first, and since a refill ends on the
 * first row, code that must keep its place saves a key beforehand and locates it afterwards.
 */
#include "dictionaries/raw/forms/ProdDictDM.h"

#include "core/database/DataSetHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/RawDct.h"
#include "dictionaries/raw/storage/RawListsStorage.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RawContext.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"

#include <QScopedValueRollback>
#include <QTimer>

namespace {

// The daily feed: it has no maximum, and its minimum rescales the others.
constexpr int DailyFeedQltID = 282;
// The fixed products 100 and 101 are not listed.
constexpr int HiddenProdA = 100, HiddenProdB = 101;
// Plain requirements in this measure are limited to 0-100, with the upper limit lifted for
// rations.
constexpr int PercentMeasureID = 4;

// Key that ties a requirement row to its TProdQlt object; rows are found again by it after each
// refill or sort.
const QString kPKGenID = QStringLiteral("PKGEN_ID");
const QString kQltMin = QStringLiteral("QLT_MIN");
const QString kQltMax = QStringLiteral("QLT_MAX");
const QString kRowID = QStringLiteral("ROW_ID");
const QString kRawMin = QStringLiteral("RAW_MIN");
const QString kRawMax = QStringLiteral("RAW_MAX");

// A bound of 0 means none: an empty cell.
void HideZero(TField* field, QString& text, bool)
{
    // Only the displayed text is emptied. The field keeps its 0, which the validators read as "no
    // bound".
    if (!field->IsNull() && field->AsFloat() == 0)
        text.clear();
}

TQltDctItem* FindQlt(IRawContext& raws, int id)
{
    TQltDct* nutrients = raws.QltDct();
    return nutrients ? nutrients->GetByID(id) : nullptr;
}

void Set(TDataSet& ds, const QString& field, const QVariant& value) { ds.FieldByName(field).SetValue(value); }

} // namespace

// ================================================================ products and requirements

TdmAbstProdDict::TdmAbstProdDict(const TAppContext& context, bool filterByBeast)
    : TdmAbstDict(context), FRaws(&context), FFilterByBeast(filterByBeast)
{
    // The columns are defined once here. FillDctDSRecord fills the product columns and
    // FillProdQltRecord the requirement columns, both by field name, so a renamed field must be
    // changed in both places.
    setObjectName(QStringLiteral("dmAbstProdDict"));
    mdsDct.AddField(QStringLiteral("PROD_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("KPROD"), ftWideString, 32).SetDisplayLabel(QStringLiteral("Код"));
    mdsDct.AddField(QStringLiteral("PROD_NAME"), ftWideString, 255).SetDisplayLabel(QStringLiteral("Наименование"));
    mdsDct.AddField(QStringLiteral("NORMATIVE_DOCUMENT"), ftWideString, 32).SetDisplayLabel(QStringLiteral("Нормативный документ"));
    mdsDct.AddField(QStringLiteral("CERTIFICATE"), ftWideString, 64).SetDisplayLabel(QStringLiteral("Сертификат"));
    mdsDct.AddField(QStringLiteral("PROD_GROUP_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("SEQ_GROUP_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("PROD_DESTINATION"), ftWideString, 252);
    mdsDct.AddField(QStringLiteral("PRODTYPE_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("OKP"), ftWideString, 64);
    mdsDct.AddField(QStringLiteral("DEFAULT_STORAGE_TIME"), ftWideString, 16);
    mdsDct.AddField(QStringLiteral("DEFAULT_USABILITY_PERIOD"), ftWideString, 16);
    mdsDct.AddField(QStringLiteral("EXTERNAL_ID"), ftWideString, 38);
    mdsDct.AddField(QStringLiteral("BST_ID"), ftInteger);
    mdsDct.AddField(QStringLiteral("PROD_KIND_ID"), ftInteger);

    dsProdqreq.setObjectName(QStringLiteral("dsProdqreq"));
    dsProdqreq.SetDataSet(&mdsProdqreq);
    mdsProdqreq.AddField(kPKGenID, ftInteger);
    mdsProdqreq.AddField(QStringLiteral("PROD_ID"), ftInteger);
    mdsProdqreq.AddField(QStringLiteral("EXTERNAL_ID"), ftWideString, 38).SetDisplayLabel(QStringLiteral("Внеш. ключ"));
    mdsProdqreq.AddField(QStringLiteral("QLT_ID"), ftInteger);
    mdsProdqreq.AddField(QStringLiteral("QLT_ID_2"), ftInteger);
    mdsProdqreq.AddField(QStringLiteral("QLT_NAME"), ftWideString, 65).SetDisplayLabel(QStringLiteral("Наименование"));
    mdsProdqreq.AddField(QStringLiteral("MEASURE_ID"), ftInteger);
    mdsProdqreq.AddField(QStringLiteral("MEASURE_NAME"), ftWideString, 16).SetDisplayLabel(QStringLiteral("Ед. изм."));
    mdsProdqreq.AddField(QStringLiteral("BALANCED"), ftInteger).SetDisplayLabel(QStringLiteral("Баланс"));
    mdsProdqreq.AddField(kQltMin, ftFloat).SetDisplayLabel(QStringLiteral("Мин."));
    mdsProdqreq.AddField(kQltMax, ftFloat).SetDisplayLabel(QStringLiteral("Макс."));
    mdsProdqreq.AddField(QStringLiteral("SEQ_GROUP_ID"), ftInteger);
    mdsProdqreq.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    // BALANCED goes to the object from OnChange and has no value to check, while the two bounds
    // use OnValidate, where a refusal can still stop the value from being stored.
    mdsProdqreq.FieldByName(QStringLiteral("BALANCED")).OnChange = [this](TField* f) { BalancedChange(f); };
    // Both bounds share one validator, which tells them apart by field name. It is called
    // virtually, so a derived module's version runs for these cells too.
    for (const QString& name : {kQltMin, kQltMax}) {
        TField& field = mdsProdqreq.FieldByName(name);
        field.OnGetText = HideZero;
        field.OnValidate = [this](TField* f) {
            if (!FLoading)
                ValidateQltMinMax(f);
        };
    }

    // The requirements follow the current product before the window hears of it.
    disconnect(&tmNavi, &QTimer::timeout, this, nullptr);
    // The disconnect above drops the slots this object already had on the timer, so NaviTimer
    // alone answers the timeout and has to do the whole job: stop the timer, fill the table, call
    // OnLoadDctObjSubObject.
    connect(&tmNavi, &QTimer::timeout, this, &TdmAbstProdDict::NaviTimer);
}

TdmAbstProdDict::~TdmAbstProdDict() = default;

TBaseDct* TdmAbstProdDict::GetDct() const { return AppProdDct(Raws()); }

TProdDct* TdmAbstProdDict::ProdDct() const { return dynamic_cast<TProdDct*>(Dct()); }

const CAbstDctObjClass& TdmAbstProdDict::GetDctObjClass() const
{
    static const TDctObjClassOf<TProd> cls;
    return cls;
}

TProd* TdmAbstProdDict::CurrProd() const { return dynamic_cast<TProd*>(CurrDctObj()); }

void TdmAbstProdDict::SetFilterByBeast(bool value)
{
    // An unchanged value returns early and spares a reload of the list; a real change rereads it
    // with the filter text already in force.
    if (value == FFilterByBeast)
        return;
    FFilterByBeast = value;
    RefreshDctData(FilterText());
}

bool TdmAbstProdDict::IsDctObjFilteredOut(const TAbstDctObject* object) const
{
    // Tested before the animal filter, so these two products stay hidden whether the filter is on
    // or off.
    if (object->ID() == HiddenProdA || object->ID() == HiddenProdB)
        return true;
    if (!FFilterByBeast)
        return false;
    // With the filter on, a user without any animal kinds sees no products at all, not even those
    // that belong to no kind.
    const TBeastList* kinds = Raws().CurrentUserBeasts();
    if (!kinds || kinds->Count() == 0)
        return true;
    const auto* prod = static_cast<const TProd*>(object);
    // A product with BST_ID 0 is tied to no animal kind and passes; any other must have its kind
    // matched by the user's list.
    return prod->BstID() != 0 && !kinds->ContainsID(prod->BstID(), true, Raws().BeastDct());
}

// Writes the object into the current row, which the caller has already put into edit or append
// state. Nothing here moves the cursor until the optional sort at the end.
void TdmAbstProdDict::FillDctDSRecord(TAbstDctObject* object, bool refresh)
{
    auto* prod = static_cast<TProd*>(object);
    TDataSet& ds = mdsDct;
    // Read before the row is overwritten, because it is the only trace of the group the row was
    // in. A refresh sorts the list again only if the group changed.
    const int oldGroup = ds.FieldByName(QStringLiteral("PROD_GROUP_ID")).AsInteger();
    Set(ds, QStringLiteral("PROD_ID"), prod->ProdID());
    Set(ds, QStringLiteral("KPROD"), prod->KPROD());
    Set(ds, QStringLiteral("PROD_NAME"), prod->Name());
    Set(ds, QStringLiteral("NORMATIVE_DOCUMENT"), prod->NormativeDocument());
    Set(ds, QStringLiteral("CERTIFICATE"), prod->Certif());
    Set(ds, QStringLiteral("PROD_GROUP_ID"), prod->GroupID());
    Set(ds, QStringLiteral("SEQUENCE_ID"), prod->SequenceID());
    Set(ds, QStringLiteral("SEQ_GROUP_ID"), prod->SeqGroupID());
    Set(ds, QStringLiteral("PROD_DESTINATION"), prod->ProdDestination());
    Set(ds, QStringLiteral("PRODTYPE_ID"), prod->ProdTypeID());
    Set(ds, QStringLiteral("OKP"), prod->OKP());
    Set(ds, QStringLiteral("DEFAULT_STORAGE_TIME"), prod->DefaultStorageTime());
    Set(ds, QStringLiteral("DEFAULT_USABILITY_PERIOD"), prod->DefaultUsabilityPeriod());
    Set(ds, QStringLiteral("EXTERNAL_ID"), prod->ExternalID());
    Set(ds, QStringLiteral("BST_ID"), prod->BstID());
    Set(ds, QStringLiteral("PROD_KIND_ID"), prod->ProdKindID());
    if (ds.IsEditing())
        ds.Post();
    if (refresh && oldGroup != prod->GroupID())
        SortDctDS();
}

std::unique_ptr<TAbstDctObject> TdmAbstProdDict::GetNewDctObj(int groupID)
{
    // Next to the current product: its group, kind and animal kind.
    if (TProd* current = CurrProd())
        return TProd::CreateNewFrom(nullptr, *current);
    // Reached only without a current product. With one, groupID is not used and the new product
    // takes its place from the current product.
    return TdmAbstDict::GetNewDctObj(groupID);
}

void TdmAbstProdDict::ReopenDctDS()
{
    // Filling with null leaves the requirement table open but empty, so no rows of the formerly
    // current product remain until navigation fills it again.
    TdmAbstDict::ReopenDctDS();
    FillProdQlt(nullptr);
}

// ---------------------------------------------------------------- the requirement table

void TdmAbstProdDict::NaviTimer()
{
    // The timer is stopped before the work so that it does not fire again for the same move. The
    // table is filled before the callback, so the window finds the rows of the new product when it
    // is told.
    tmNavi.stop();
    ShowCurrProd();
    if (OnLoadDctObjSubObject)
        OnLoadDctObjSubObject(CurrDctObj());
}

void TdmAbstProdDict::ShowCurrProd() { FillProdQlt(CurrProd()); }

// Rebuilds the table from the product's requirement list; null gives an open, empty table. The
// guards are released in reverse order, so the controls are enabled again while FLoading is still
// set, and both are restored even if filling throws.
void TdmAbstProdDict::FillProdQlt(TProd* prod)
{
    QScopedValueRollback loading(FLoading, true);
    mdsProdqreq.DisableControls();
    const auto enable = ScopeExit([this] { mdsProdqreq.EnableControls(); });
    mdsProdqreq.DestroyTable();
    mdsProdqreq.CreateDataSet();
    if (prod)
        for (const auto& [key, requirement] : prod->ProdQltList().Items()) {
            mdsProdqreq.Append();
            FillProdQltRecord(requirement.get());
            if (mdsProdqreq.IsEditing())
                mdsProdqreq.Post();
        }
    // Sorting is followed by a jump to the first row, so a caller that wants to keep its position
    // must locate its key after this method returns.
    SortAndLocate(&mdsProdqreq, kPKGenID, QStringLiteral("SEQUENCE_ID"));
    mdsProdqreq.First();
}

// Writes one requirement into the current row. The sort key adds QltID2 * 100000 to the nutrient's
// own sequence: sequence 12 with second nutrient 5 gives 500012, which puts the ratio after plain
// requirements, whose key is just 12. This holds while plain sequences stay below 100000.
void TdmAbstProdDict::FillProdQltRecord(TProdQlt* prodQlt)
{
    // The previous value is restored on exit, not simply cleared, so a call from within
    // FillProdQlt leaves FLoading set for the remaining rows.
    QScopedValueRollback loading(FLoading, true);
    TDataSet& ds = mdsProdqreq;
    // If the caller already has the row in edit or append state, it stays open and the caller
    // posts it. Otherwise the row is opened and posted here.
    const bool started = !ds.IsEditing();
    if (started)
        ds.Edit();
    const TQltDctItem* qlt = prodQlt->Qlt();
    Set(ds, kPKGenID, prodQlt->PKGenID());
    Set(ds, QStringLiteral("PROD_ID"), prodQlt->Prod() ? prodQlt->Prod()->ProdID() : 0);
    Set(ds, QStringLiteral("EXTERNAL_ID"), qlt ? qlt->ExternalID() : QString());
    Set(ds, QStringLiteral("QLT_ID"), prodQlt->ID());
    Set(ds, QStringLiteral("QLT_ID_2"), prodQlt->QltID2());
    Set(ds, QStringLiteral("QLT_NAME"), prodQlt->Name());
    Set(ds, QStringLiteral("SEQ_GROUP_ID"), qlt ? qlt->SeqGroupID() : 0);
    // Ratios after the plain requirements.
    Set(ds, QStringLiteral("SEQUENCE_ID"), (qlt ? qlt->SequenceID() : 0) + prodQlt->QltID2() * 100000);
    const TMeasure* measure = prodQlt->CurrentMeasure();
    // A ratio shows a unit only if its two nutrients have different dictionary measures: "g" over
    // "kg" reads "g/kg", while "g" over "g" is left blank. MEASURE_ID is set for plain
    // requirements only, and the percent check depends on it.
    if (prodQlt->IsRatio()) {
        const TQltDctItem* second = FindQlt(Raws(), prodQlt->QltID2());
        const bool sameUnit = qlt && second && qlt->MeasureID() == second->MeasureID();
        Set(ds, QStringLiteral("MEASURE_NAME"),
            sameUnit ? QString() : (measure ? measure->Name() : QString()) + QLatin1Char('/') + prodQlt->Qlt2MeasureName());
    } else {
        Set(ds, QStringLiteral("MEASURE_ID"), measure ? QVariant(measure->ID()) : QVariant());
        Set(ds, QStringLiteral("MEASURE_NAME"), measure ? measure->Name() : QString());
    }
    Set(ds, kQltMin, prodQlt->QltMin());
    Set(ds, kQltMax, prodQlt->QltMax());
    Set(ds, QStringLiteral("BALANCED"), prodQlt->Balanced() ? 1 : 0);
    if (started)
        ds.Post();
}

// Goes from the current row to the object by key. Null comes back without a product, without rows,
// or when the product's list no longer has the key, so callers must test the result.
TProdQlt* TdmAbstProdDict::CurrProdQlt() const
{
    TProd* prod = CurrProd();
    if (!prod || !DataSetHasRecords(&mdsProdqreq))
        return nullptr;
    return prod->ProdQltList().GetByID(mdsProdqreq.FieldByName(kPKGenID).AsInteger());
}

int TdmAbstProdDict::CurrQltID() const
{
    return DataSetHasRecords(&mdsProdqreq) ? mdsProdqreq.FieldByName(QStringLiteral("QLT_ID")).AsInteger() : 0;
}

// A table that is not open gives false instead of a failed search.
bool TdmAbstProdDict::LocateProdQlt(int pkGenID)
{
    return mdsProdqreq.Active() && mdsProdqreq.Locate(kPKGenID, pkGenID);
}

void TdmAbstProdDict::RefreshCurrProdQltRecord()
{
    if (TProdQlt* prodQlt = CurrProdQlt())
        FillProdQltRecord(prodQlt);
}

// ---------------------------------------------------------------- adding and deleting

TProdQlt* TdmAbstProdDict::AddProdQlt()
{
    // MayEdit has to refuse a null product here, since no other test for one is made. The same
    // reliance holds in the other methods that change a product.
    TProd* prod = CurrProd();
    if (!MayEdit(prod) || !Pickers.ChooseRequirementKind)
        return nullptr;
    // The kind offered first follows the current row: 2 (a ratio) if its second nutrient is not 0,
    // otherwise 1 (plain nutrients).
    const bool onRatio = DataSetHasRecords(&mdsProdqreq) && mdsProdqreq.FieldByName(QStringLiteral("QLT_ID_2")).AsInteger() != 0;
    const int kind = Pickers.ChooseRequirementKind(onRatio ? 2 : 1);
    TProdQlt* last = nullptr;
    if (kind == 1 && Pickers.ChooseNutrients) {
        std::vector<int> chosen;
        if (!Pickers.ChooseNutrients(CurrQltID(), chosen))
            return nullptr;
        // A nutrient already required still counts as taken, because AddProdQltPair returns the
        // existing object. The cursor thus ends on the last accepted choice, new or old.
        for (int qltID : chosen)
            if (TProdQlt* taken = AddProdQltPair(qltID, 0))
                last = taken;
    } else if (kind == 2 && Pickers.ChooseRelation) {
        TRcpQltDesc relation;
        // The relation picker starts from the nutrient of the current row, or from 0 when the
        // table is empty.
        relation.QltID = CurrQltID();
        if (!Pickers.ChooseRelation(relation))
            return nullptr;
        last = AddProdQltPair(relation.QltID, relation.QltID_2);
    }
    if (last)
        LocateProdQlt(last->PKGenID());
    return last;
}

// Adds a requirement for the pair, where qltID2 is 0 for a plain one. A pair occurs once per
// product: asking again moves to the existing row and returns its object. Null means an ID of 0, a
// product that may not be changed, or an addition the list did not accept.
TProdQlt* TdmAbstProdDict::AddProdQltPair(int qltID, int qltID2)
{
    TProd* prod = CurrProd();
    if (qltID == 0 || !MayEdit(prod))
        return nullptr;
    if (TProdQlt* existing = prod->ProdQltList().Find(qltID, qltID2)) {
        LocateProdQlt(existing->PKGenID());
        return existing;
    }
    TProdQlt* added = prod->ProdQltList().Add(qltID, qltID2);
    if (!added)
        return nullptr;
    {
        // Covers only the filling of the new row, so its initial bounds and balance flag are not
        // taken for user edits. The sort follows once the row is posted.
        QScopedValueRollback loading(FLoading, true);
        mdsProdqreq.Append();
        FillProdQltRecord(added);
        if (mdsProdqreq.IsEditing())
            mdsProdqreq.Post();
    }
    SortAndLocate(&mdsProdqreq, kPKGenID, QStringLiteral("SEQUENCE_ID"));
    // The sort may have moved the new row, so it is found again by key.
    LocateProdQlt(added->PKGenID());
    return added;
}

// Zero stands for the current one in both arguments: product 0 is the current product, key 0 the
// key of the current row. The key must exist in the chosen product's list, otherwise nothing is
// deleted.
void TdmAbstProdDict::DelProdQlt(int prodID, int pkGenID)
{
    TProd* prod = prodID == 0 ? CurrProd() : ProdDct()->GetByID(prodID);
    if (pkGenID == 0 && DataSetHasRecords(&mdsProdqreq))
        pkGenID = mdsProdqreq.FieldByName(kPKGenID).AsInteger();
    if (!MayEdit(prod) || pkGenID == 0 || !prod->ProdQltList().GetByID(pkGenID))
        return;
    // The object is deleted first, within the module's transaction, and its row afterwards. If the
    // first step throws, the row stays and still matches an existing object.
    prod->ProdQltList().Delete(pkGenID, Tran());
    if (LocateProdQlt(pkGenID))
        mdsProdqreq.Delete();
}

void TdmAbstProdDict::DelProdQlt(TProdQlt* prodQlt)
{
    // Null means the current row of the current product; a requirement that has no product is
    // ignored.
    if (!prodQlt)
        DelProdQlt(0, 0);
    else if (prodQlt->Prod())
        DelProdQlt(prodQlt->Prod()->ProdID(), prodQlt->PKGenID());
}

void TdmAbstProdDict::ChangeCurrQltMeasure(const TMeasure* measure)
{
    TProdQlt* prodQlt = CurrProdQlt();
    if (!prodQlt || !measure || !MayEdit(CurrProd()))
        return;
    // Saved because the refill below ends on the first row. The refill is needed since the bounds
    // and the unit are read from the object again under the new measure.
    const int key = prodQlt->PKGenID();
    prodQlt->SetCurrentMeasure(measure);
    prodQlt->SetModified(true);
    RefreshCurrProdQltRecord();
    FillProdQlt(CurrProd());
    LocateProdQlt(key);
}

// ---------------------------------------------------------------- field events

void TdmAbstProdDict::Refuse(TDataSet& table, const QString& message)
{
    // The pending edit is dropped before the throw, so the row returns to its stored values.
    // Refuse never returns, and the validators rely on this: no setter runs after a refusal.
    table.Cancel();
    throw EProdDictRefusal(message);
}

// Loading is tested first, since every fill writes BALANCED as well. For a product that may not be
// changed the edit is cancelled and Abort ends the handler, so prodQlt is not used after a failed
// test.
void TdmAbstProdDict::BalancedChange(TField* field)
{
    if (FLoading)
        return;
    TProdQlt* prodQlt = CurrProdQlt();
    if (!prodQlt || !MayEdit(CurrProd())) {
        mdsProdqreq.Cancel();
        Abort();
    }
    // Only 1 counts as balanced; any other value clears the flag.
    prodQlt->SetBalanced(field->AsInteger() == 1);
}

// Checks run from the specific to the general, and the object is written only after all have
// passed. The new value comes from the field, the opposite bound from the same row.
void TdmAbstProdDict::ValidateQltMinMax(TField* field)
{
    TDataSet& ds = mdsProdqreq;
    TProdQlt* prodQlt = CurrProdQlt();
    if (!prodQlt || !MayEdit(CurrProd())) {
        ds.Cancel();
        Abort();
    }
    const bool isMin = field->FieldName().compare(kQltMin, Qt::CaseInsensitive) == 0;
    const double x = field->AsFloat();
    const QString name = prodQlt->Name();
    // Refused for any value typed, 0 included.
    if (!isMin && prodQlt->ID() == DailyFeedQltID)
        Refuse(ds, LC("У данного показателя питательности ограничения максимума не существует!"));
    // Ratios skip the range check, as their bounds are not percentages. For a plain percent
    // requirement 150 is refused, but accepted if the product is a ration; a negative value is
    // refused in either case.
    const bool plain = ds.FieldByName(QStringLiteral("QLT_ID_2")).AsInteger() == 0;
    if (plain && ds.FieldByName(QStringLiteral("MEASURE_ID")).AsInteger() == PercentMeasureID
        && (x < 0 || (x > 100 && mdsDct.FieldByName(QStringLiteral("PROD_KIND_ID")).AsInteger() != TProd::RacionKindID)))
        Refuse(ds, Fmt(LC("Значение требования к питательности %s\r\nдолжно находиться в интервале 0-100%%"), name));
    // A bound of 0 takes no part in the comparison. With a maximum of 20 a minimum of 25 is
    // refused, with a maximum of 0 it passes; with a minimum of 5 a maximum of 3 is refused, while
    // 0 passes and removes the limit.
    if (isMin) {
        const double maxValue = ds.FieldByName(kQltMax).AsFloat();
        if (maxValue != 0 && maxValue < x)
            Refuse(ds, Fmt(LC("Противоречивое требование к питательности для %s\r\nМинимум больше максимума."), name));
    } else if (x != 0 && ds.FieldByName(kQltMin).AsFloat() > x) {
        Refuse(ds, Fmt(LC("Противоречивое требование к питательности для %s\r\nМаксимум меньше минимума."), name));
    }
    const TMeasure* measure = prodQlt->CurrentMeasure();
    const QString unit = measure ? measure->Name() : QString();
    if (isMin) {
        prodQlt->SetQltMin(x);
        if (OnLog)
            OnLog(Fmt(LC("Изменение минимального значения требования к питательности %s на %f %s"), name, x, unit), 2);
        // A refill at this point would destroy the table whose field is still being validated, so
        // it waits for the event loop. Giving `this` as the context drops the call if the module
        // is destroyed first.
        if (prodQlt->ID() == DailyFeedQltID)
            // The other requirements were rescaled: shown again once the edit is over.
            QTimer::singleShot(0, this, [this] { DailyFeedMinChanged(); });
    } else {
        prodQlt->SetQltMax(x);
        if (OnLog)
            OnLog(Fmt(LC("Изменение максимального значения требования к питательности %s на %f %s"), name, x, unit), 2);
    }
}

void TdmAbstProdDict::DailyFeedMinChanged()
{
    // The edit that started the rescaling may still be open. It is posted before the table is
    // rebuilt from the objects, and the cursor then returns to the daily feed row.
    if (mdsProdqreq.IsEditing())
        mdsProdqreq.Post();
    FillProdQlt(CurrProd());
    mdsProdqreq.Locate(QStringLiteral("QLT_ID"), DailyFeedQltID);
}

// ---------------------------------------------------------------- directions for use

QString TdmAbstProdDict::GetDirectionToUse(const TAppContext& context, int prodID)
{
    TProdDct* prods = AppProdDct(context);
    TProd* prod = prods ? prods->GetByID(prodID) : nullptr;
    if (!prod)
        return {};
    TFbDatabase* db = context.MainDatabase();
    // Climbs from the product's own group towards the root and returns the first non-empty text,
    // so a nearer group overrides its ancestors. A root is its own parent, which ends the loop:
    // for group 12 under root 5 the texts of 12 and 5 are read, then the result is empty.
    for (TProdGroup* group = prods->GetGroup(prod->GroupID()); group;
         group = group->ParentID() != group->ID() ? prods->GetGroup(group->ParentID()) : nullptr) {
        const QString text = TRawFormsStorage(db).ProdGroupDirection(group->ID());
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// ================================================================ input norms

TdmRcpProdDict::TdmRcpProdDict(const TAppContext& context, bool filterByBeast) : TdmAbstProdDict(context, filterByBeast)
{
    setObjectName(QStringLiteral("dmRcpProdDict"));
    dsProdNormValues.setObjectName(QStringLiteral("dsProdNormValues"));
    dsProdNormValues.SetDataSet(&mdsProdNormValues);
    mdsProdNormValues.AddField(kRowID, ftInteger);
    mdsProdNormValues.AddField(QStringLiteral("PROD_ID"), ftInteger);
    mdsProdNormValues.AddField(QStringLiteral("RAW_ID"), ftInteger);
    mdsProdNormValues.AddField(QStringLiteral("RAW_NAME"), ftWideString, 128).SetDisplayLabel(QStringLiteral("Наименование"));
    mdsProdNormValues.AddField(kRawMin, ftFloat).SetDisplayLabel(QStringLiteral("Мин., %"));
    mdsProdNormValues.AddField(kRawMax, ftFloat).SetDisplayLabel(QStringLiteral("Макс., %"));
    mdsProdNormValues.AddField(QStringLiteral("RAW_GROUP_ID"), ftInteger);
    mdsProdNormValues.AddField(QStringLiteral("OPTIMAL_MIN"), ftFloat);
    mdsProdNormValues.AddField(QStringLiteral("OPTIMAL_MAX"), ftFloat);
    mdsProdNormValues.AddField(QStringLiteral("SEQ_GROUP_ID"), ftInteger);
    mdsProdNormValues.AddField(QStringLiteral("SEQUENCE_ID"), ftInteger);
    // Norm cells have their own loading flag, so filling one detail table does not switch off the
    // checks of the other.
    for (const QString& name : {kRawMin, kRawMax}) {
        TField& field = mdsProdNormValues.FieldByName(name);
        field.OnGetText = HideZero;
        field.OnValidate = [this](TField* f) {
            if (!FLoadingNorms)
                ValidateRawMinMax(f);
        };
    }
}

// Does nothing if this product's norms are already shown. Code that changes the norms of the same
// product must therefore call RefreshProdNormValues itself.
void TdmRcpProdDict::SetCurrProdNorm(TProd* prod)
{
    if (prod != FCurrProdNorm || !mdsProdNormValues.Active())
        RefreshProdNormValues(prod);
}

void TdmRcpProdDict::RefreshProdNormValues(TProd* prod)
{
    // Set before the rows are built, because AppendNormRecord takes PROD_ID from it.
    FCurrProdNorm = prod;
    QScopedValueRollback loading(FLoadingNorms, true);
    mdsProdNormValues.DisableControls();
    const auto enable = ScopeExit([this] { mdsProdNormValues.EnableControls(); });
    mdsProdNormValues.DestroyTable();
    mdsProdNormValues.CreateDataSet();
    if (prod) {
        TRawInputNorms& norms = prod->RawInputNorms();
        for (int i = 0; i < norms.Count(); ++i)
            AppendNormRecord(*norms.Items(i));
    }
    SortAndLocate(&mdsProdNormValues, kRowID, QStringLiteral("SEQUENCE_ID"));
    mdsProdNormValues.First();
}

// Adds and posts one row for a norm of FCurrProdNorm. The caller sorts afterwards, so a full load
// sorts once and not for each row.
void TdmRcpProdDict::AppendNormRecord(const TRawInputNormValue& value)
{
    QScopedValueRollback loading(FLoadingNorms, true);
    TDataSet& ds = mdsProdNormValues;
    ds.Append();
    Set(ds, kRowID, value.RowID());
    Set(ds, QStringLiteral("PROD_ID"), FCurrProdNorm ? FCurrProdNorm->ProdID() : 0);
    Set(ds, QStringLiteral("RAW_ID"), value.RawID());
    Set(ds, QStringLiteral("RAW_NAME"), value.RawName());
    Set(ds, kRawMin, value.RawMin());
    Set(ds, kRawMax, value.RawMax());
    Set(ds, QStringLiteral("RAW_GROUP_ID"), value.RawGroupID());
    Set(ds, QStringLiteral("OPTIMAL_MIN"), value.OptimalMin());
    Set(ds, QStringLiteral("OPTIMAL_MAX"), value.OptimalMax());
    // A norm for a raw material group has RawID 0 and so no raw material to take the sort fields
    // from; they stay unset.
    TRawDct* raws = value.RawID() != 0 ? AppRawDct(Raws()) : nullptr;
    if (const TRaw* raw = raws ? raws->GetByID(value.RawID()) : nullptr) {
        Set(ds, QStringLiteral("SEQUENCE_ID"), raw->SequenceID());
        Set(ds, QStringLiteral("SEQ_GROUP_ID"), raw->SeqGroupID());
    }
    ds.Post();
}

// Finds the norm of the current row in the given product: by raw material if the row has one,
// otherwise by raw material group.
TRawInputNormValue* TdmRcpProdDict::NormOfRow(TProd* prod) const
{
    if (!prod || !DataSetHasRecords(&mdsProdNormValues))
        return nullptr;
    TRawInputNorms& norms = prod->RawInputNorms();
    const int rawID = mdsProdNormValues.FieldByName(QStringLiteral("RAW_ID")).AsInteger();
    if (rawID != 0)
        return norms.GetByRawID(rawID);
    return norms.GetByRawGroupID(mdsProdNormValues.FieldByName(QStringLiteral("RAW_GROUP_ID")).AsInteger());
}

TRawInputNormValue* TdmRcpProdDict::CurrProdNormValue() const { return NormOfRow(FCurrProdNorm); }

// A row can be edited if it has a row ID and stands for a single raw material. Norms of a whole
// group are shown but not changed here, and the deleting methods skip them too.
bool TdmRcpProdDict::CanModifyCurrProdNormValues() const
{
    if (!DataSetHasRecords(&mdsProdNormValues) || mdsProdNormValues.FieldByName(kRowID).AsInteger() == 0)
        return false;
    TProdDct* prods = ProdDct();
    TProd* prod = prods ? prods->GetByID(mdsProdNormValues.FieldByName(QStringLiteral("PROD_ID")).AsInteger()) : nullptr;
    const TRawInputNormValue* value = NormOfRow(prod);
    return value && value->RawID() != 0;
}

TRawInputNormValue* TdmRcpProdDict::AddProdNormValue()
{
    TProd* prod = CurrProd();
    if (!MayEdit(prod) || !Pickers.ChooseRaw)
        return nullptr;
    int rawID = 0;
    if (!Pickers.ChooseRaw(rawID) || rawID == 0)
        return nullptr;
    // The norm table may still show another product, as it is loaded separately from the
    // requirements. Without this the new row would land among that product's rows.
    if (prod != FCurrProdNorm)
        RefreshProdNormValues(prod);
    TRawInputNorms& norms = prod->RawInputNorms();
    // The found value's RawID is compared as well, so a value returned for this raw material but
    // carrying another ID does not count as its row.
    TRawInputNormValue* value = norms.GetByRawID(rawID);
    // A second row of the same raw material would be written over the first.
    if (!value || value->RawID() != rawID) {
        value = norms.Add(TRawInputNormValue::CreateNew(&norms, rawID, 0));
        AppendNormRecord(*value);
        SortAndLocate(&mdsProdNormValues, kRowID, QStringLiteral("SEQUENCE_ID"));
    }
    // Runs for an existing norm too, so choosing a raw material that is already listed just moves
    // to its row.
    mdsProdNormValues.Locate(QStringLiteral("RAW_ID"), rawID);
    return value;
}

// Deletes the norm of the current row. A non-zero rowID does not search for a row: it only
// confirms that the current one is meant, and a mismatch leaves everything as it was.
void TdmRcpProdDict::DelProdNormValue(int prodID, int rowID)
{
    TProdDct* prods = ProdDct();
    // Product 0 means the one whose norms are shown, which can differ from the current product of
    // the list.
    TProd* prod = prodID == 0 ? FCurrProdNorm : (prods ? prods->GetByID(prodID) : nullptr);
    if (!MayEdit(prod) || !DataSetHasRecords(&mdsProdNormValues))
        return;
    if (rowID != 0 && mdsProdNormValues.FieldByName(kRowID).AsInteger() != rowID)
        return;
    TRawInputNormValue* value = NormOfRow(prod);
    if (!value || value->RawID() == 0)
        return;
    value->Delete(Tran());
    mdsProdNormValues.Delete();
}

// Starts from the object instead of the row, so it also works for a product whose norms are not on
// screen. The product is reached through the owner of the norm list.
void TdmRcpProdDict::DelProdNormValue(TRawInputNormValue* value)
{
    if (!value || value->RawID() == 0)
        return;
    TProd* prod = value->Owner() ? dynamic_cast<TProd*>(value->Owner()->NormsOwner()) : nullptr;
    if (!MayEdit(prod))
        return;
    // Copied before the deletion, so that the value is not read afterwards. The row is removed
    // only if the table shows this very product.
    const int rawID = value->RawID();
    value->Delete(Tran());
    if (prod == FCurrProdNorm && mdsProdNormValues.Active() && mdsProdNormValues.Locate(QStringLiteral("RAW_ID"), rawID))
        mdsProdNormValues.Delete();
}

void TdmRcpProdDict::ChangeProdNormSet(int normSetID)
{
    TProd* prod = CurrProd();
    if (!MayEdit(prod))
        return;
    prod->RawInputNorms().SetRawInputNormID(normSetID);
    // Called directly because the product is the same and SetCurrProdNorm would skip the reload,
    // leaving the rows of the former set.
    RefreshProdNormValues(prod);
}

void TdmRcpProdDict::ValidateRawMinMax(TField* field)
{
    TDataSet& ds = mdsProdNormValues;
    // Group rows and rows without an ID are refused here with a message, before the value itself
    // is looked at.
    if (!CanModifyCurrProdNormValues() || !MayEdit(FCurrProdNorm))
        Refuse(ds, LC("Изменять нормы ввода данного объекта запрещено."));
    const double x = field->AsFloat();
    const QString name = ds.FieldByName(QStringLiteral("RAW_NAME")).AsString();
    // Norms are percentages, so no measure is consulted: 120 is refused for a feed or a premix and
    // accepted for a ration, while a negative value is refused for all.
    if (x < 0 || (x > 100 && !FCurrProdNorm->IsRacionKind()))
        Refuse(ds, Fmt(LC("Значение нормы ввода для ингредиента %s\r\nдолжно находиться в интервале 0-100%%"), name));
    const bool isMin = field->FieldName().compare(kRawMin, Qt::CaseInsensitive) == 0;
    if (isMin) {
        const double maxValue = ds.FieldByName(kRawMax).AsFloat();
        if (maxValue != 0 && maxValue < x)
            Refuse(ds, Fmt(LC("Противоречивое ограничение нормы ввода для %s\r\nМинимум больше максимума."), name));
    } else {
        const double minValue = ds.FieldByName(kRawMin).AsFloat();
        if (minValue != 0 && minValue > x)
            Refuse(ds, Fmt(LC("Противоречивое ограничение нормы ввода для %s\r\nМаксимум меньше минимума."), name));
    }
    // The object receives the value only after the checks; the table stores its own copy when
    // validation ends.
    TRawInputNormValue* value = CurrProdNormValue();
    if (isMin)
        value->SetRawMin(x);
    else
        value->SetRawMax(x);
}

// ================================================================ premixes

TdmPrmxProdDict::TdmPrmxProdDict(const TAppContext& context, bool filterByBeast)
    : TdmRcpProdDict(context, filterByBeast)
{
    setObjectName(QStringLiteral("dmPrmxProdDict"));
    mdsProdqreq.AddField(QStringLiteral("IN_FEED"), ftFloat).SetDisplayLabel(QStringLiteral("В корме"));
    mdsProdqreq.FieldByName(kQltMin).SetDisplayLabel(QStringLiteral("В премиксе"));
    // Besides loading, FBusy blocks this handler, because a change of either premix value rewrites
    // the other in the same row.
    mdsProdqreq.FieldByName(QStringLiteral("IN_FEED")).OnValidate = [this](TField* f) {
        if (!FLoading && !FBusy)
            ValidateInFeed(f);
    };
}

std::unique_ptr<TAbstDctObject> TdmPrmxProdDict::GetNewDctObj(int groupID)
{
    // The base may have copied the kind of the current product, so the premix kind is set
    // afterwards and wins.
    std::unique_ptr<TAbstDctObject> made = TdmRcpProdDict::GetNewDctObj(groupID);
    if (auto* prod = dynamic_cast<TProd*>(made.get()))
        prod->SetProdKindID(TProd::PremixKindID);
    return made;
}

// If the caller opened the row, the base leaves it open and IN_FEED joins the same edit. Otherwise
// the base has already posted, and the row is opened and posted a second time for this one field.
void TdmPrmxProdDict::FillProdQltRecord(TProdQlt* prodQlt)
{
    TdmRcpProdDict::FillProdQltRecord(prodQlt);
    QScopedValueRollback loading(FLoading, true);
    const bool started = !mdsProdqreq.IsEditing();
    if (started)
        mdsProdqreq.Edit();
    Set(mdsProdqreq, QStringLiteral("IN_FEED"), prodQlt->InFeed());
    if (started)
        mdsProdqreq.Post();
}

double TdmPrmxProdDict::PremixConc() const
{
    const TProd* prod = CurrProd();
    return prod ? prod->PremixConc() : 0;
}

void TdmPrmxProdDict::SetPremixConc(double value)
{
    TProd* prod = CurrProd();
    if (!MayEdit(prod))
        return;
    // The refill rereads every row, since the concentration links the premix values with those in
    // the feed. The key brings the cursor back; 0 stands for an empty table.
    const int key = DataSetHasRecords(&mdsProdqreq) ? mdsProdqreq.FieldByName(kPKGenID).AsInteger() : 0;
    prod->SetPremixConc(value);
    FillProdQlt(prod);
    LocateProdQlt(key);
}

// The object takes the value in the feed, and the row is then reread from it so that the premix
// minimum follows. FBusy keeps that rewriting from being checked as a new user edit, and is reset
// even when Abort leaves the method.
void TdmPrmxProdDict::ValidateInFeed(TField* field)
{
    QScopedValueRollback busy(FBusy, true);
    TProdQlt* prodQlt = CurrProdQlt();
    if (!prodQlt || !MayEdit(CurrProd())) {
        mdsProdqreq.Cancel();
        Abort();
    }
    prodQlt->SetInFeed(field->AsFloat());
    RefreshCurrProdQltRecord();
}

void TdmPrmxProdDict::ValidateQltMinMax(TField* field)
{
    if (FBusy)
        return;
    QScopedValueRollback busy(FBusy, true);
    // A refusal throws out of this call, so IN_FEED is rewritten only for an accepted bound, and
    // the guard resets FBusy on the way out.
    TdmRcpProdDict::ValidateQltMinMax(field);
    // The value in the feed follows the new minimum (the minimum itself is
    // stored by the edit that runs this validation).
    QScopedValueRollback loading(FLoading, true);
    if (TProdQlt* prodQlt = CurrProdQlt())
        Set(mdsProdqreq, QStringLiteral("IN_FEED"), prodQlt->InFeed());
}
