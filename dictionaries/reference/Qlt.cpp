#include "dictionaries/reference/Qlt.h"

#include "core/database/DBApplication.h"
#include "core/Logger.h"
#include "core/NumericHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/storage/QltStore.h"
#include "dictionaries/reference/storage/RefStoreSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"
#include "platform/dataset/DataSet.h"

namespace {

// The unit of a key in the application's unit dictionary; looked up at each
// use, so that no pointer outlives a reload of the units. A nutrient outside
// any dictionary (no context) finds none.
TMeasure* MeasureOf(const TAppContext* context, int measureID)
{
    const TMeasureDct* units = context ? context->Dct<TMeasureDct>(OwnedDct::MeasureDct) : nullptr;
    return units && measureID != 0 ? units->GetByID(measureID) : nullptr;
}

int MeasureKey(const TMeasure* measure)
{
    return measure ? measure->ID() : 0;
}

// A new nutrient made in a group has every unit in percent.
constexpr int PercentMeasureID = 4;

} // namespace

// ---------------------------------------------------------------------------
// TQlt

TQlt::TQlt(TBaseDct* owner) : TAbstDctObject(owner) {}

TQlt::~TQlt() = default;

bool TQlt::IsVirtualNutrientID(int qltID)
{
    static constexpr int kVirtual[] = {98, 99, 100, 196, 230, 282, 283};
    for (int id : kVirtual)
        if (id == qltID)
            return true;
    return false;
}

TFbDatabase* TQlt::Database() const
{
    return Context().MainDatabase();
}

TMeasure* TQlt::BaseMeasure() const
{
    return MeasureOf(ContextOrNull(), GetMeasureID());
}

void TQlt::SetBaseMeasure(const TMeasure* measure)
{
    FMeasureID = MeasureKey(measure);
}

TMeasure* TQlt::RacionMeasure() const
{
    TMeasure* own = MeasureOf(ContextOrNull(), FRacionMeasureID);
    return own ? own : BaseMeasure();
}

TMeasure* TQlt::PremixMeasure() const
{
    TMeasure* own = MeasureOf(ContextOrNull(), FPremixMeasureID);
    return own ? own : BaseMeasure();
}

void TQlt::SetRacionMeasure(const TMeasure* measure)
{
    FRacionMeasureID = MeasureKey(measure);
}

void TQlt::SetPremixMeasure(const TMeasure* measure)
{
    FPremixMeasureID = MeasureKey(measure);
}

QString TQlt::MeasureName() const
{
    const TMeasure* measure = BaseMeasure();
    return measure ? measure->Name() : QString();
}

QString TQlt::MeasureName4Report() const
{
    const TMeasure* measure = BaseMeasure();
    return measure ? measure->NameRpt() : QString();
}

void TQlt::SetExternalID(const QString& value)
{
    FExternalID = value;
    SetModified(true);
}

void TQlt::SetIsTraceElement(bool value)
{
    FIsTraceElement = value;
    SetModified(true);
}

void TQlt::SetMeasureID(int measureID)
{
    FMeasureID = measureID;
}

TBeastList& TQlt::BeastList()
{
    if (!FBeastList) {
        auto list = std::make_unique<TBeastList>();
        TBeastDct* beasts = Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct);
        for (int beastID : TQltStore(Database()).Beasts(ID())) {
            if (!beasts)
                throw EListError(DctIndexMsg::ItemNotFound());
            list->Add(&beasts->Get(beastID));
        }
        list->SetModified(false);
        FBeastList = std::move(list);
    }
    return *FBeastList;
}

void TQlt::Load(const TQltRow& row)
{
    FID = row.ID;
    FSequenceID = row.SequenceID;
    FGroupID = row.GroupID;
    FMeasureID = row.MeasureID;
    FName = row.Name;
    FShortName = row.ShortName;
    FQltName4Report = row.Name4Report;
    FQltShortName4Report = row.ShortName4Report;
    FExternalID = row.ExternalID;
    FIsTraceElement = row.IsTraceElement;
    FRacionMeasureID = row.RacionMeasureID;
    FPremixMeasureID = row.PremixMeasureID;
    FGUID = row.GUID;
    FModified = false;
}

TQltRow TQlt::StoredRow() const
{
    TQltRow row;
    row.ID = ID();
    row.SequenceID = SequenceID();
    row.GroupID = GroupID();
    row.MeasureID = FMeasureID;
    row.Name = QltName();
    row.ShortName = QltShortName();
    row.ExternalID = FExternalID;
    row.IsTraceElement = FIsTraceElement;
    row.RacionMeasureID = FRacionMeasureID;
    row.PremixMeasureID = FPremixMeasureID;
    row.GUID = GUID();
    return row;
}

void TQlt::InitKey()
{
    if (FID != 0)
        return;
    FID = NewDctKey(Database(), QStringLiteral("QLT_DICT_GEN"));
    FGUID = NewGUID();
}

QString TQlt::RacionMeasureName() const
{
    if (ID() == 18)
        return LC("кг");
    switch (GetMeasureID()) {
    case 3:
        return LC("МДж");
    case 4:
        return LC("г");
    case 5:
        return LC("Тыс. МЕ");
    case 6:
        return LC("мг");
    default:
        break;
    }
    const TMeasure* measure = RacionMeasure();
    return measure ? measure->Name() : QString();
}

void TQlt::AssignProperties(const TAbstDctObject& source)
{
    TAbstDctObject::AssignProperties(source);
    if (const auto* qlt = dynamic_cast<const TQlt*>(&source)) {
        FQltName4Report = qlt->FQltName4Report;
        FQltShortName4Report = qlt->FQltShortName4Report;
        FSequenceID = qlt->FSequenceID;
        FMeasureID = qlt->GetMeasureID();
        FGroupID = qlt->FGroupID;
        // As read: a unit of its own, else the base unit; a copy of a
        // nutrient that has no units to look in (a recipe's) keeps the ids.
        const auto unitOf = [&](const TMeasure* measure, int own) {
            return measure ? MeasureKey(measure) : own != 0 ? own : qlt->GetMeasureID();
        };
        FRacionMeasureID = unitOf(qlt->TQlt::RacionMeasure(), qlt->FRacionMeasureID);
        FPremixMeasureID = unitOf(qlt->TQlt::PremixMeasure(), qlt->FPremixMeasureID);
        FIsTraceElement = qlt->FIsTraceElement;
        FExternalID = qlt->FExternalID;
    }
    FModified = false;
}

bool TQlt::Save(TFbTransaction* tran)
{
    if (!Modified())
        return false;
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) { TQltStore(Database(), tr).WriteQlt(StoredRow()); });
    SetModified(false);
    return true;
}

void TQlt::InitNew(int groupID)
{
    InitKey();
    FGroupID = groupID;
    FMeasureID = PercentMeasureID;
    FRacionMeasureID = PercentMeasureID;
    FPremixMeasureID = PercentMeasureID;
    FModified = true;
}

std::unique_ptr<TAbstDctObject> TQlt::CreateNew(TBaseDct* owner, int groupID) const
{
    auto qlt = std::make_unique<TQlt>(owner);
    if (!owner)
        qlt->WorkIn(Context());
    qlt->InitNew(groupID);
    return qlt;
}

// ---------------------------------------------------------------------------
// TQltDctItem

TQltDctItem::TQltDctItem(TBaseDct* owner) : TQlt(owner)
{
    if (owner && !dynamic_cast<TQltDct*>(owner))
        throw Exception(QStringLiteral("Owner of TQltDctItem must be a TQltDct"));
    FModified = false;
}

int TQltDctItem::MaxRoundDigits() const
{
    return std::max({FRoundDigitsMF, FRoundDigitsRacion, FRoundDigitsPrmx});
}

TMeasure* TQltDctItem::RacionMeasure() const
{
    return MeasureOf(ContextOrNull(), FRacionMeasureID);
}

TMeasure* TQltDctItem::PremixMeasure() const
{
    return MeasureOf(ContextOrNull(), FPremixMeasureID);
}

void TQltDctItem::Load(const TQltRow& row)
{
    TQlt::Load(row);
    FRoundDigitsMF = row.RoundDigitsMF;
    FRoundDigitsRacion = row.RoundDigitsRacion;
    FRoundDigitsPrmx = row.RoundDigitsPrmx;
}

void TQltDctItem::AssignProperties(const TAbstDctObject& source)
{
    TQlt::AssignProperties(source);
    if (const auto* item = dynamic_cast<const TQltDctItem*>(&source)) {
        FRoundDigitsMF = item->FRoundDigitsMF;
        FRoundDigitsRacion = item->FRoundDigitsRacion;
        FRoundDigitsPrmx = item->FRoundDigitsPrmx;
    }
}

bool TQltDctItem::Save(TFbTransaction* tran)
{
    if (!Modified())
        return false;
    TFbDatabase* db = Database();
    RunInTransaction(db, tran, [this, db](TFbTransaction* tr) {
        const TQltStore store(db, tr);
        TQltRow row = StoredRow();
        row.RoundDigitsMF = FRoundDigitsMF;
        row.RoundDigitsRacion = FRoundDigitsRacion;
        row.RoundDigitsPrmx = FRoundDigitsPrmx;
        store.WriteItem(row);
        TBeastList& beasts = BeastList();
        if (beasts.Modified()) {
            std::vector<int> beastIDs;
            for (const TBeast* beast : beasts.Items())
                beastIDs.push_back(beast->ID());
            store.ReplaceBeasts(ID(), beastIDs);
        }
    });
    if (FBeastList)
        FBeastList->SetModified(false);
    SetModified(false);
    return true;
}

void TQltDctItem::Delete(TFbTransaction* tran)
{
    RunInTransaction(Database(), tran, [this](TFbTransaction* tr) {
        TQltStore(Database(), tr).DeleteQlt(ID());
    });
    TQlt::Delete(tran);
}

std::unique_ptr<TAbstDctObject> TQltDctItem::CreateNew(TBaseDct* owner, int groupID) const
{
    auto item = std::make_unique<TQltDctItem>(owner);
    if (!owner)
        item->WorkIn(Context());
    item->InitNew(groupID);
    return item;
}

// ---------------------------------------------------------------------------
// TQltDct

const TGroupTableDef& TQltDct::GroupTableDef()
{
    static const TGroupTableDef def{QStringLiteral("V_QLT_GROUPS"), QStringLiteral("QLT_GROUP_ID"),
                                    QStringLiteral("PARENT"),       QStringLiteral("SEQUENCE_ID"),
                                    QStringLiteral("QLT_GROUP_NAME"), QStringLiteral("GUID"),
                                    QStringLiteral("QLT_GROUPS_GEN"), true,
                                    QStringLiteral("SP_SEL_QLT_GROUPS")};
    return def;
}

TQltDct::TQltDct(const TAppContext* context, TFbTransaction* tran) : TAbstDct(context, tran) {}

TFbDatabase* TQltDct::Database() const
{
    return MainDatabaseOfDct(this);
}

TQltDctItem* TQltDct::GetByName(const QString& qltName) const
{
    for (const auto& [id, object] : Items())
        if (object->Name() == qltName)
            return static_cast<TQltDctItem*>(object);
    return nullptr;
}

void TQltDct::Load(TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    // Asked for at each load: the connection is the application's current one.
    DctTree()->OnNodeDataEvent = MakeGroupTableWriter(db, [this] { return Tran(); }, GroupTableDef());
    Clear();
    for (const TQltRow& row : TQltStore(db, tran).Items()) {
        auto item = std::make_unique<TQltDctItem>(this);
        item->Load(row);
        AddLoaded(std::move(item));
    }
    LoadGroupRows(ReadGroupRows(db, tran, GroupTableDef()));
    FileLoadedObjects();
    TAbstDct::Load(tran);
}

bool TQltDct::Save(TFbTransaction* tran)
{
    const auto save = [this](TFbTransaction* t) { return TAbstDct::Save(t); };
    return tran || Tran() ? save(tran) : SaveInOwnTransaction(Database(), save);
}

void TQltDct::InvalidateDct()
{
    Context().InvalidateDocumentList(dltQltDict);
}

void TQltDct::CheckDctIsInvalid()
{
    Context().CheckDocumentListIsInvalid(dltQltDict);
}

bool IsVirtualNutrient(const TQltDct* nutrients, int qltID)
{
    if (nutrients) {
        if (const TQlt* q = nutrients->GetByID(qltID))
            return q->IsVirtualNutrient();
    }
    // Without a loaded dictionary the fixed ids still decide.
    return TQlt::IsVirtualNutrientID(qltID);
}

// ---------------------------------------------------------------------------
// Grid helpers

bool IsQltRow17or18(TDataSet& dataSet)
{
    const int qltID = dataSet.FieldByName(QStringLiteral("QLT_ID")).AsInteger();
    return qltID == 17 || qltID == 18;
}

double GetQltFieldValue(TDataSet& dataSet, TField& field, int qltID)
{
    if (!dataSet.Locate(QStringLiteral("QLT_ID"), qltID))
        return 0;
    return field.AsFloat();
}

void CalcRatioBounds(double a, double b, double c, double d, double& minValue, double& maxValue)
{
    minValue = b == 0 ? 0 : a / b;
    maxValue = d == 0 ? 0 : c / d;
    if (minValue > maxValue)
        maxValue = minValue * 1.1;
    minValue = RoundToDigits(minValue, 2);
    maxValue = RoundToDigits(maxValue, 2);
}

bool ConfirmQltMessage(const TAppContext& context, const QString& name)
{
    const QString question = LC(
        "Изменение значения показателя питательности\r\n%s\r\nприведёт к корректировке всех остальных показателей!\r\n\r\nПровести корректировку?");
    return context.Ask(Fmt(question, name), CONFMSG_QUESTION) == TMsgAnswer::Yes;
}
