#include "programmes/templates/FeedPrgTemplateClasses.h"

#include "dictionaries/raw/RawInputNorms.h"

#include "core/QueryHelpers.h"
#include "dictionaries/framework/AppContext.h"
#include "dictionaries/raw/RawInputNorms.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/RefDatabase.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "formulas/rations/RacionServices.h"
#include "formulas/rations/RcpParamScripts.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"
#include "programmes/MultiBlendDataModule.h"
#include "recipes/model/RacionRcpData.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

QVariant IDOrNull(int id)
{
    return id == 0 ? QVariant() : QVariant(id);
}

int IntOrZero(const TFbField& field)
{
    return field.IsNull() ? 0 : field.AsInteger();
}

bool SameValue(double a, double b)
{
    return !std::isnan(a) && !std::isnan(b) && a == b;
}

// The phase's parameters as a parameter script reads them.
class TItemParamSource : public IParamValueSource {
public:
    explicit TItemParamSource(const TFeedPrgTemplateItem& item) : FItem(item) {}
    double GetParamValue(int paramID) override
    {
        const TFeedPrgTemplateItemRow* row = FItem.GetRowByParamID(paramID);
        return row ? row->Value() : 0;
    }

private:
    const TFeedPrgTemplateItem& FItem;
};

// What a template row does to a ration's factorial engine (parameters 24
// and 25 are the ration's own and not taken from a template).
void ApplyToEngine(TRacionFactorialEngine& engine, int paramID, double value)
{
    static const std::map<int, TFactorialEngineParams> kParams = {
        {RacionParamIDs::BodyWeight, fepBodyWeight},   {RacionParamIDs::GrowthSpeed, fepGrowthSpeed},
        {RacionParamIDs::BodyTemp, fepBodyTemp},       {RacionParamIDs::BeastWay, fepBeastWay},
        {RacionParamIDs::ConcFeed, fepConcFeed},       {RacionParamIDs::EnvTemp, fepEnvTemp},
        {RacionParamIDs::EnvHumidity, fepEnvHumidity}, {RacionParamIDs::Udoi, fepUdoi},
        {RacionParamIDs::CalfBornWeight, fepCalfBornWeight}, {RacionParamIDs::StelDay, fepStelDay},
        {RacionParamIDs::OtelDay, fepOtelDay},         {RacionParamIDs::MilkFat, fepMilkFat},
        {RacionParamIDs::MilkProtein, fepMilkProtein}, {RacionParamIDs::DryCowPhase, fepDryCowPhase},
    };
    if (paramID == RacionParamIDs::BeastMaintenanceType) {
        // Rounded half to even, and kept within the three kinds of housing.
        const int kind = std::clamp(static_cast<int>(std::nearbyint(value)), 0, 2);
        engine.SetBeastMaintenanceType(static_cast<TRacionBeastMaintenanceType>(kind));
    } else if (paramID == RacionParamIDs::IsDryCow) {
        engine.SetParams(fepIsDryCow, value != 0);
    } else if (auto it = kParams.find(paramID); it != kParams.end()) {
        if (paramID == RacionParamIDs::BeastWay || paramID == RacionParamIDs::DryCowPhase)
            engine.SetParams(it->second, static_cast<int>(std::trunc(value)));
        else
            engine.SetParams(it->second, value);
    }
}

} // namespace

// ---------------------------------------------------------------------------
// TFeedPrgTemplateItemRow

TFeedPrgTemplateItemRow::TFeedPrgTemplateItemRow(TFeedPrgTemplateItem* owner, int paramID, double value)
    : FOwner(owner), FParamID(paramID), FValue(value)
{
}

const TRcpParam* TFeedPrgTemplateItemRow::Param() const
{
    return FOwner && FOwner->Owner() ? FOwner->Owner()->ParamByID(FParamID) : nullptr;
}

QString TFeedPrgTemplateItemRow::ParamName() const
{
    const TRcpParam* param = Param();
    return param ? param->Name() : QString();
}

TRacionParamType TFeedPrgTemplateItemRow::ParamType() const
{
    const TRcpParam* param = Param();
    return param ? param->ParamType() : rptSimpleParam;
}

TRacionParamDataType TFeedPrgTemplateItemRow::ParamDataType() const
{
    const TRcpParam* param = Param();
    return param ? param->DataType() : rpdtDouble;
}

double TFeedPrgTemplateItemRow::Value() const
{
    if (ParamType() != rptSimpleParam && FOwner && FOwner->Owner())
        return FOwner->Owner()->ScriptValue(*FOwner, FParamID);
    return FValue;
}

void TFeedPrgTemplateItemRow::SetValue(double value)
{
    if (SameValue(FValue, value))
        return;
    FValue = value;
    FModified = true;
}

void TFeedPrgTemplateItemRow::Delete()
{
    FOwner->RemoveRow(this, true);
}

// ---------------------------------------------------------------------------
// TFeedPrgTemplateItem

TFeedPrgTemplateItem::TFeedPrgTemplateItem(TFeedPrgTemplate* owner) : FOwner(owner) {}

TFeedPrgTemplateItem::~TFeedPrgTemplateItem() = default;

void TFeedPrgTemplateItem::SetID(int value)
{
    if (FID != value) {
        FID = value;
        FModified = true;
    }
}

void TFeedPrgTemplateItem::SetName(const QString& value)
{
    if (FName != value) {
        FName = value;
        FModified = true;
    }
}

void TFeedPrgTemplateItem::SetName4Report(const QString& value)
{
    if (FName4Report != value) {
        FName4Report = value;
        FModified = true;
    }
}

TBeast* TFeedPrgTemplateItem::Beast() const
{
    return FOwner && FBeastID != 0 ? FOwner->BeastByID(FBeastID) : nullptr;
}

QString TFeedPrgTemplateItem::BeastName() const
{
    const TBeast* beast = Beast();
    return beast ? beast->Name() : QString();
}

void TFeedPrgTemplateItem::SetBeast(int beastID)
{
    if (beastID == FBeastID)
        return;
    FBeastID = beastID;
    // The rows of the old kind go, also from the database at the next save.
    while (!FRows.empty())
        RemoveRow(FRows.back().get(), true);
    if (beastID != 0 && FOwner) {
        IGCFIBQuery q = ExecFIBSQL(FOwner->Database(),
                                   QStringLiteral("select PB.RACION_PARAM_ID from RACION_PARAMS_BEAST PB "
                                                  "join V_RACION_PARAMS RP on RP.RACION_PARAM_ID = PB.RACION_PARAM_ID "
                                                  "where IS_BEAST_INHERITED_FROM(PB.BST_ID, ?p) = 1 order by RP.SEQUENCE_ID"),
                                   {beastID});
        for (; !q->Eof(); q->Next())
            if (!ContainParm(q->Fields(0).AsInteger()))
                AddRow(q->Fields(0).AsInteger(), 0);
    }
    FModified = true;
}

void TFeedPrgTemplateItem::SetProdID(int value)
{
    if (FProdID != value) {
        FProdID = value;
        FModified = true;
    }
}

void TFeedPrgTemplateItem::SetSequenceID(int value)
{
    if (FSequenceID != value) {
        FSequenceID = value;
        FModified = true;
    }
}

TFeedPrgTemplateItemRow* TFeedPrgTemplateItem::GetRowByParamID(int paramID) const
{
    for (const auto& row : FRows)
        if (row->ParamID() == paramID)
            return row.get();
    return nullptr;
}

TFeedPrgTemplateItemRow* TFeedPrgTemplateItem::AddRow(int paramID, double value)
{
    if (TFeedPrgTemplateItemRow* row = GetRowByParamID(paramID))
        return row;
    FRows.push_back(std::make_unique<TFeedPrgTemplateItemRow>(this, paramID, value));
    if (const TRcpParam* param = FOwner ? FOwner->ParamByID(paramID) : nullptr)
        FRows.back()->SetSequenceID(param->SequenceID());
    return FRows.back().get();
}

void TFeedPrgTemplateItem::RemoveRow(TFeedPrgTemplateItemRow* row, bool remember)
{
    auto it = std::find_if(FRows.begin(), FRows.end(), [row](const auto& r) { return r.get() == row; });
    if (it == FRows.end())
        return;
    if (remember && std::find(FDeletedRows.begin(), FDeletedRows.end(), row->ParamID()) == FDeletedRows.end())
        FDeletedRows.push_back(row->ParamID());
    FRows.erase(it);
}

bool TFeedPrgTemplateItem::HasUnsavedChanges() const
{
    if (FModified || !FDeletedRows.empty())
        return true;
    return std::any_of(FRows.begin(), FRows.end(), [](const auto& row) { return row->Modified(); });
}

void TFeedPrgTemplateItem::InitKey()
{
    if (FID == 0 && FOwner)
        FID = -static_cast<int>(GenID(FOwner->Database(), QStringLiteral("FEED_PRG_TPL_ITEM_GEN")));
}

void TFeedPrgTemplateItem::Assign(const TFeedPrgTemplateItem& source)
{
    FID = 0;
    InitKey();
    FName = source.FName;
    FName4Report = source.FName4Report;
    FBeastID = source.FBeastID;
    FProdID = source.FProdID;
    FSequenceID = source.FSequenceID;
    FModified = true;
    FRows.clear();
    for (const auto& row : source.FRows) {
        TFeedPrgTemplateItemRow* copy = AddRow(row->ParamID(), row->StoredValue());
        copy->SetModified(true);
    }
}

bool TFeedPrgTemplateItem::MoveLeft()
{
    const int index = FOwner->IndexOf(this);
    if (index <= 0)
        return false;
    std::swap(FOwner->FItems[static_cast<size_t>(index)], FOwner->FItems[static_cast<size_t>(index - 1)]);
    FOwner->Reorder(0);
    return true;
}

bool TFeedPrgTemplateItem::MoveRight()
{
    const int index = FOwner->IndexOf(this);
    if (index < 0 || index + 1 >= static_cast<int>(FOwner->FItems.size()))
        return false;
    std::swap(FOwner->FItems[static_cast<size_t>(index)], FOwner->FItems[static_cast<size_t>(index + 1)]);
    FOwner->Reorder(0);
    return true;
}

void TFeedPrgTemplateItem::Delete()
{
    TFeedPrgTemplate* owner = FOwner;
    if (std::find(owner->FDeletedItems.begin(), owner->FDeletedItems.end(), FID) == owner->FDeletedItems.end())
        owner->FDeletedItems.push_back(FID);
    owner->Detach(this); // frees this phase
}

void TFeedPrgTemplateItem::LoadRows(TFbTransaction* tran)
{
    FRows.clear();
    FDeletedRows.clear();
    IGCFIBQuery q = ExecFIBSQL(FOwner->Database(),
                               QStringLiteral("select ftr.RACION_PARAM_ID, ftr.VAL, rp.SEQUENCE_ID from FEED_PRG_TPL_ITM_ROW ftr "
                                              "join V_RACION_PARAMS rp on rp.RACION_PARAM_ID = ftr.RACION_PARAM_ID "
                                              "where ftr.FPTI_ID = ?p order by rp.SEQUENCE_ID, ftr.RACION_PARAM_ID"),
                               {FID}, tran);
    for (; !q->Eof(); q->Next()) {
        auto row = std::make_unique<TFeedPrgTemplateItemRow>(this, q->Fields(0).AsInteger(),
                                                             q->Fields(1).IsNull() ? 0 : q->Fields(1).AsDouble());
        row->SetSequenceID(IntOrZero(q->Fields(2)));
        row->SetModified(false);
        FRows.push_back(std::move(row));
    }
    FModified = false;
}

void TFeedPrgTemplateItem::Write(TFbTransaction& tran) const
{
    TFbDatabase* db = FOwner->Database();
    if (FModified)
        ExecFIBSQL(db,
                   QStringLiteral("update or insert into V_FEED_PRG_TPL_ITEM (FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, "
                                  "FPTI_NAME, FPTI_NAME_RPT) values (?p1, ?p2, ?p3, ?p4, ?p5, ?p6, ?p7) matching (FPTI_ID)"),
                   {FID, FOwner->ID(), IDOrNull(FBeastID), IDOrNull(FProdID), FSequenceID, FName, FName}, &tran);
    if (!FDeletedRows.empty()) {
        IGCFIBQuery del = PrepareFIBSQLQuery(
            db, QStringLiteral("delete from FEED_PRG_TPL_ITM_ROW where FPTI_ID = ?p1 and RACION_PARAM_ID = ?p2"), &tran);
        for (const int paramID : FDeletedRows)
            ExecPreparedFIBSQL(del, {FID, paramID});
    }
    IGCFIBQuery upsert;
    for (const auto& row : FRows) {
        if (!row->Modified())
            continue;
        if (!upsert)
            upsert = PrepareFIBSQLQuery(db,
                                        QStringLiteral("update or insert into FEED_PRG_TPL_ITM_ROW (FPTI_ID, RACION_PARAM_ID, VAL) "
                                                       "values (?p1, ?p2, ?p3) matching (FPTI_ID, RACION_PARAM_ID)"),
                                        &tran);
        // A computed parameter stores what its script yields now.
        ExecPreparedFIBSQL(upsert, {FID, row->ParamID(), row->Value()});
    }
}

void TFeedPrgTemplateItem::MarkSaved()
{
    FModified = false;
    FDeletedRows.clear();
    for (const auto& row : FRows)
        row->SetModified(false);
}

// ---------------------------------------------------------------------------
// TFeedPrgTemplate

TFeedPrgTemplate::TFeedPrgTemplate(TBaseDct* owner) : TAbstDctObject(owner)
{
    if (owner && !dynamic_cast<TFeedPrgTemplateDct*>(owner))
        throw Exception(QStringLiteral("Owner of TFeedPrgTemplate must be a TFeedPrgTemplateDct"));
    FModified = false;
}

TFeedPrgTemplate::~TFeedPrgTemplate() = default;

TFbDatabase* TFeedPrgTemplate::Database() const
{
    return Context().MainDatabase();
}

TBeast* TFeedPrgTemplate::BeastByID(int id) const
{
    const TBeastDct* beasts = Context().FirstUseDct<TBeastDct>(OwnedDct::BeastDct);
    return beasts && id != 0 ? beasts->Find(id) : nullptr;
}

const TRcpParam* TFeedPrgTemplate::ParamByID(int id) const
{
    const TRcpParamsDct* params = AppRcpParamsDct(Context());
    return params ? params->Find(id) : nullptr;
}

double TFeedPrgTemplate::ScriptValue(const TFeedPrgTemplateItem& item, int paramID) const
{
    TRcpParamScriptList* scripts = AppRcpParamScriptList(Context());
    const TFeedPrgTemplateItemRow* row = item.GetRowByParamID(paramID);
    if (!scripts)
        return row ? row->StoredValue() : 0;
    TItemParamSource source(item);
    return scripts->CalcScriptValue(source, paramID);
}

TBeast* TFeedPrgTemplate::Beast() const
{
    return BeastByID(FBeastID);
}

QString TFeedPrgTemplate::BeastName() const
{
    const TBeast* beast = Beast();
    return beast ? beast->Name() : QString();
}

void TFeedPrgTemplate::SetBeastID(int value)
{
    if (FBeastID != value) {
        FBeastID = value;
        FModified = true;
    }
}

void TFeedPrgTemplate::SetCalcMethod(int value)
{
    if (FCalcMethod != value) {
        FCalcMethod = value;
        FModified = true;
    }
}

QString TFeedPrgTemplate::CalcMethodName() const
{
    const auto* dct = dynamic_cast<const TFeedPrgTemplateDct*>(Owner());
    if (!dct)
        dct = AppFeedPrgTemplateDct(Context());
    if (!dct)
        return QString();
    auto it = dct->CalcMethods().find(FCalcMethod);
    return it == dct->CalcMethods().end() ? QString() : it->second;
}

void TFeedPrgTemplate::SetName4RPT(const QString& value)
{
    if (FName4RPT != value) {
        FName4RPT = value;
        FModified = true;
    }
}

int TFeedPrgTemplate::IndexOf(const TFeedPrgTemplateItem* item) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == item)
            return static_cast<int>(i);
    return -1;
}

TFeedPrgTemplateItem* TFeedPrgTemplate::GetTemplateItemByID(int itemID) const
{
    if (itemID == 0)
        return nullptr;
    for (const auto& item : FItems)
        if (item->ID() == itemID)
            return item.get();
    return nullptr;
}

TFeedPrgTemplateItem* TFeedPrgTemplate::GetTemplateItemByName(const QString& name) const
{
    for (const auto& item : FItems)
        if (item->Name().trimmed() == name.trimmed())
            return item.get();
    return nullptr;
}

std::vector<int> TFeedPrgTemplate::GetAllRows() const
{
    std::vector<int> ids;
    for (const auto& item : FItems)
        for (const auto& row : item->Rows())
            if (std::find(ids.begin(), ids.end(), row->ParamID()) == ids.end())
                ids.push_back(row->ParamID());
    return ids;
}

void TFeedPrgTemplate::AddParam(int paramID)
{
    for (const auto& item : FItems)
        if (!item->ContainParm(paramID))
            item->AddRow(paramID, 0);
}

void TFeedPrgTemplate::DeleteParam(int paramID)
{
    for (const auto& item : FItems)
        if (TFeedPrgTemplateItemRow* row = item->GetRowByParamID(paramID))
            row->Delete();
}

void TFeedPrgTemplate::SetValue(int itemID, int paramID, const QVariant& value)
{
    TFeedPrgTemplateItem* item = GetTemplateItemByID(itemID);
    if (!item)
        return;
    TFeedPrgTemplateItemRow* row = item->GetRowByParamID(paramID);
    if (value.isNull() || !value.isValid()) {
        if (row)
            row->Delete();
        return;
    }
    const double number = value.toDouble();
    if (const TRcpParam* param = ParamByID(paramID)) {
        const QString paramName = param->Name();
        if (param->DataType() == rpdtEnum) {
            const TRcpEnumParamList* enums = AppRcpEnumParamList(Context());
            const TRcpEnumParam* list = enums ? enums->GetByParamID(paramID) : nullptr;
            if (!list || !list->Contains(static_cast<int>(std::trunc(number))) || number != std::trunc(number))
                throw EInputRefused(Fmt(LC("Значение %s не входит в список значений параметра \"%s\"."),
                                        FloatToStr(number), paramName));
        } else if (param->DataType() == rpdtBoolean && number != 0 && number != 1) {
            throw EInputRefused(Fmt(LC("Значение %s не входит в список значений параметра \"%s\"."), FloatToStr(number),
                                    paramName));
        }
    }
    if (!row)
        row = item->AddRow(paramID, number);
    row->SetValue(number);
}

TFeedPrgTemplateItem* TFeedPrgTemplate::NewItem(const QString& name, int beastID, int order)
{
    auto item = std::make_unique<TFeedPrgTemplateItem>(this);
    item->InitKey();
    item->SetName(name);
    item->SetBeast(beastID);
    TFeedPrgTemplateItem* made = item.get();
    const int count = static_cast<int>(FItems.size());
    if (order < 0 || order >= count - 1 || count == 0) {
        item->SetSequenceID(count == 0 ? 0 : FItems.back()->SequenceID() + 10);
        Attach(std::move(item));
    } else {
        const int s = order == 0 ? 0 : FItems[static_cast<size_t>(order)]->SequenceID();
        const int next = FItems[static_cast<size_t>(order) + 1]->SequenceID();
        item->SetSequenceID(s);
        Attach(std::move(item), order);
        if (next > s + 1)
            FItems[static_cast<size_t>(order) + 1]->SetSequenceID(s + (next - s) / 2);
        else
            Reorder(order);
    }
    return made;
}

void TFeedPrgTemplate::Reorder(int baseIndex)
{
    for (size_t i = static_cast<size_t>(std::max(baseIndex, 0)); i < FItems.size(); ++i)
        FItems[i]->SetSequenceID(10 * static_cast<int>(i));
}

void TFeedPrgTemplate::Attach(std::unique_ptr<TFeedPrgTemplateItem> item, int index)
{
    item->FOwner = this;
    if (index < 0 || index >= static_cast<int>(FItems.size()))
        FItems.push_back(std::move(item));
    else
        FItems.insert(FItems.begin() + index, std::move(item));
}

std::unique_ptr<TFeedPrgTemplateItem> TFeedPrgTemplate::Detach(TFeedPrgTemplateItem* item)
{
    auto it = std::find_if(FItems.begin(), FItems.end(), [item](const auto& i) { return i.get() == item; });
    if (it == FItems.end())
        return nullptr;
    std::unique_ptr<TFeedPrgTemplateItem> taken = std::move(*it);
    FItems.erase(it);
    return taken;
}

QString TFeedPrgTemplate::CheckPhases() const
{
    if (FItems.empty())
        return LC("В шаблоне нет ни одной фазы.");
    std::set<QString> names;
    for (const auto& item : FItems) {
        if (item->ProdID() == 0)
            return Fmt(LC("У фазы \"%s\" не указан продукт."), item->Name().trimmed());
        if (!names.insert(item->Name().trimmed()).second)
            return Fmt(LC("Наименование \"%s\" повторяет уже существующее!"), item->Name().trimmed());
    }
    return QString();
}

bool TFeedPrgTemplate::MakesRations() const
{
    return !FItems.empty() && std::all_of(FItems.begin(), FItems.end(), [](const auto& item) {
        return item->ProdID() == TRawInputNorms::RacionProductID;
    });
}

QStringList TFeedPrgTemplate::MakeRecipes(TMultiBlendDM& programme,
                                          const std::function<void(TMixedFeedRcpData&, int, int)>& progress) const
{
    if (const QString refusal = CheckPhases(); !refusal.isEmpty())
        throw EInputRefused(refusal);
    if (programme.RcpCount() != 0)
        throw EInputRefused(LC("Рецепты по шаблону создаются только в новой кормовой программе."));
    std::vector<int> products;
    for (const auto& item : FItems)
        products.push_back(item->ProdID());
    programme.CreateRecipes(products, progress);
    // Each recipe takes the raws its product allows from the programme's
    // price list, with their limits; the programme's raw list follows.
    if (programme.GetHotRawListID() != 0 && programme.Host().PriceLists) {
        programme.ReloadRawFromPrice();
        for (int i = 0; i < programme.RcpCount(); ++i)
            programme.GetRcp(i)->RebuildQltLists();
    }
    QStringList warnings;
    for (size_t i = 0; i < FItems.size() && static_cast<int>(i) < programme.RcpCount(); ++i) {
        const TFeedPrgTemplateItem& item = *FItems[i];
        auto* racion = dynamic_cast<TRacionRcpData*>(programme.GetRcp(static_cast<int>(i)));
        if (!racion)
            continue;
        TRacionFactorialEngine& engine = racion->FactorialEngine();
        engine.SetCalcMethod(FCalcMethod);
        if (item.BeastID() != 0)
            racion->Header().SetBeastType(item.BeastID());
        engine.InitBeastType();
        for (const auto& row : item.Rows())
            ApplyToEngine(engine, row->ParamID(), row->Value());
        engine.InitBeastType();
        const QString complaints = engine.Make(true);
        if (!complaints.trimmed().isEmpty())
            warnings << Fmt(LC("Шаблон \"%s/%s\" содержит ошибки: %s"), item.Name(), item.BeastName(), complaints.trimmed());
    }
    return warnings;
}

void TFeedPrgTemplate::Load(TFbQuery& row)
{
    FID = row.FieldByName(QStringLiteral("FPT_ID")).AsInteger();
    FGroupID = IntOrZero(row.FieldByName(QStringLiteral("FPTG_ID")));
    FSequenceID = IntOrZero(row.FieldByName(QStringLiteral("SEQUENCE_ID")));
    FBeastID = IntOrZero(row.FieldByName(QStringLiteral("BST_ID")));
    FName = TrimmedText(row.FieldByName(QStringLiteral("FPT_NAME")));
    FName4RPT = TrimmedText(row.FieldByName(QStringLiteral("FPT_NAME_RPT")));
    FCalcMethod = IntOrZero(row.FieldByName(QStringLiteral("FPCM_ID")));
    FModified = false;
}

void TFeedPrgTemplate::InitKey()
{
    if (FID == 0)
        FID = -static_cast<int>(GenID(Database(), QStringLiteral("FEED_PRG_TEMPLATE_GEN")));
}

bool TFeedPrgTemplate::HasUnsavedChanges() const
{
    if (Modified() || !FDeletedItems.empty())
        return true;
    return std::any_of(FItems.begin(), FItems.end(), [](const auto& item) { return item->HasUnsavedChanges(); });
}

std::unique_ptr<TAbstDctObject> TFeedPrgTemplate::CreateNew(TBaseDct* owner, int groupID) const
{
    auto tpl = std::make_unique<TFeedPrgTemplate>(owner);
    if (!owner)
        tpl->WorkIn(Context());
    tpl->InitKey();
    tpl->FGroupID = groupID;
    tpl->FCalcMethod = FCalcMethod;
    tpl->FModified = true;
    return tpl;
}

void TFeedPrgTemplate::AssignProperties(const TAbstDctObject& source)
{
    TAbstDctObject::AssignProperties(source);
    const auto* tpl = dynamic_cast<const TFeedPrgTemplate*>(&source);
    if (!tpl)
        return;
    FGroupID = tpl->FGroupID;
    FSequenceID = tpl->FSequenceID;
    FBeastID = tpl->FBeastID;
    FName4RPT = tpl->FName4RPT;
    FCalcMethod = tpl->FCalcMethod;
    // Phases of the copy are new phases: the old ones are deleted at the next save.
    for (const auto& item : FItems)
        if (std::find(FDeletedItems.begin(), FDeletedItems.end(), item->ID()) == FDeletedItems.end())
            FDeletedItems.push_back(item->ID());
    FItems.clear();
    for (const auto& item : tpl->FItems) {
        auto copy = std::make_unique<TFeedPrgTemplateItem>(this);
        copy->Assign(*item);
        Attach(std::move(copy));
    }
    FModified = true;
}

void TFeedPrgTemplate::Write(TFbTransaction& tran) const
{
    TFbDatabase* db = Database();
    if (!FDeletedItems.empty()) {
        IGCFIBQuery del = PrepareFIBSQLQuery(db, QStringLiteral("delete from V_FEED_PRG_TPL_ITEM where FPTI_ID = ?p"), &tran);
        for (const int itemID : FDeletedItems)
            ExecPreparedFIBSQL(del, {itemID});
    }
    if (Modified())
        ExecFIBSQL(db,
                   QStringLiteral("update or insert into V_FEED_PRG_TEMPLATE (FPT_ID, FPTG_ID, SEQUENCE_ID, BST_ID, FPCM_ID, "
                                  "FPT_NAME, FPT_NAME_RPT) values (:p1, :p2, :p3, :p4, :p5, :p6, :p7) matching (FPT_ID)"),
                   {ID(), IDOrNull(GroupID()), SequenceID(), IDOrNull(FBeastID), IDOrNull(FCalcMethod), Name().trimmed(),
                    FName4RPT},
                   &tran);
    for (const auto& item : FItems)
        item->Write(tran);
}

void TFeedPrgTemplate::MarkSaved()
{
    FDeletedItems.clear();
    for (const auto& item : FItems)
        item->MarkSaved();
    SetModified(false);
}

bool TFeedPrgTemplate::Save(TFbTransaction* tran)
{
    if (const QString refusal = CheckPhases(); !refusal.isEmpty())
        throw EInputRefused(refusal);
    const bool ownRow = Modified();
    // Everything in one transaction: a failure leaves the stored template
    // as it was, and these objects keep what is still to be written.
    std::unique_ptr<TFbTransaction> own;
    TFbTransaction* tr = tran;
    if (!tr) {
        own = CreateReadCommittedTransaction(Database());
        tr = own.get();
    } else if (!tr->Active()) {
        tr->StartTransaction();
    }
    try {
        Write(*tr);
        if (own)
            own->Commit();
    } catch (...) {
        if (own && own->Active())
            own->Rollback();
        throw;
    }
    MarkSaved();
    return ownRow;
}

void TFeedPrgTemplate::Delete(TFbTransaction* tran)
{
    std::unique_ptr<TFbTransaction> own;
    TFbTransaction* tr = tran;
    if (!tr) {
        own = CreateReadCommittedTransaction(Database());
        tr = own.get();
    }
    // The phases and their values go with the template (the schema's cascade).
    ExecFIBSQL(Database(), QStringLiteral("delete from V_FEED_PRG_TEMPLATE where FPT_ID = :p"), {ID()}, tr);
    if (own)
        own->Commit();
    TAbstDctObject::Delete(tran);
}

// ---------------------------------------------------------------------------
// TFeedPrgTemplateDct

TFeedPrgTemplateDct::TFeedPrgTemplateDct(const TAppContext* context, TFbTransaction* tran) : TAbstDct(context, tran)
{
    DctTree()->OnNodeDataEvent = [this](TObjectGroup* group, TNodeDataEventKind kind, TFbTransaction* tr) {
        return WriteGroup(group, kind, tr);
    };
}

TFbDatabase* TFeedPrgTemplateDct::Database() const
{
    return MainDatabaseOfDct(this);
}

TFeedPrgTemplate* TFeedPrgTemplateDct::GetByName(const QString& name) const
{
    TFeedPrgTemplate* found = nullptr;
    ForEach([&](TFeedPrgTemplate* tpl) {
        if (!found && tpl->Name() == name)
            found = tpl;
    });
    return found;
}

int TFeedPrgTemplateDct::WriteGroup(TObjectGroup* group, TNodeDataEventKind kind, TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    TFbTransaction* tr = tran ? tran : Tran();
    const QVariant parent = group->ParentID() == 0 ? QVariant() : QVariant(group->ParentID());
    switch (kind) {
    case ndekGetKey:
        return -static_cast<int>(GenID(db, QStringLiteral("FEED_PRG_TPL_GROUPS_GEN")));
    case ndekInsert:
        ExecFIBSQL(db,
                   QStringLiteral("insert into V_FEED_PRG_TPL_GROUPS (FPTG_ID, FPTG_PARENT_ID, SEQUENCE_ID, FPTG_NAME) "
                                  "values (:p1, :p2, :p3, :p4)"),
                   {group->ID(), parent, group->SequenceID(), group->Name()}, tr);
        break;
    case ndekUpdate:
        ExecFIBSQL(db,
                   QStringLiteral("update V_FEED_PRG_TPL_GROUPS set FPTG_PARENT_ID = :p1, SEQUENCE_ID = :p2, FPTG_NAME = :p3 "
                                  "where FPTG_ID = :p4"),
                   {parent, group->SequenceID(), group->Name(), group->ID()}, tr);
        break;
    case ndekDelete:
        ExecFIBSQL(db, QStringLiteral("delete from V_FEED_PRG_TPL_GROUPS where FPTG_ID = :p"), {group->ID()}, tr);
        break;
    }
    return 0;
}

void TFeedPrgTemplateDct::Load(TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    Clear();
    FCalcMethods.clear();
    {
        IGCFIBQuery q = ExecFIBSQL(db, QStringLiteral("select RSES_ID, RSES_NAME from V_RACION_SCRIPT_EQ_SYS where RSES_ID <> 2"),
                                   {}, tran);
        for (; !q->Eof(); q->Next())
            FCalcMethods[q->Fields(0).AsInteger()] = TrimmedText(q->Fields(1));
    }
    IGCFIBQuery q = ExecFIBSQL(db,
                               QStringLiteral("select FPT_ID, FPTG_ID, SEQUENCE_ID, BST_ID, FPCM_ID, FPT_NAME, FPT_NAME_RPT "
                                              "from V_FEED_PRG_TEMPLATE order by SEQUENCE_ID, FPT_ID"),
                               {}, tran);
    std::map<int, TFeedPrgTemplate*> byID;
    for (; !q->Eof(); q->Next()) {
        auto tpl = std::make_unique<TFeedPrgTemplate>(this);
        tpl->Load(*q);
        const int id = tpl->ID();
        byID[id] = AddLoaded(std::move(tpl));
    }
    std::vector<TGroupRow> groups;
    IGCFIBQuery g = ExecFIBSQL(
        db,
        QStringLiteral("with recursive TREE as (select G.FPTG_ID, G.FPTG_PARENT_ID, G.SEQUENCE_ID, G.FPTG_NAME, 0 LVL "
                       "from V_FEED_PRG_TPL_GROUPS G where G.FPTG_ID = :GROUP_ID union all "
                       "select G.FPTG_ID, G.FPTG_PARENT_ID, G.SEQUENCE_ID, G.FPTG_NAME, T.LVL + 1 "
                       "from V_FEED_PRG_TPL_GROUPS G join TREE T on G.FPTG_PARENT_ID = T.FPTG_ID) "
                       "select * from TREE order by LVL, SEQUENCE_ID"),
        {1}, tran);
    for (; !g->Eof(); g->Next())
        groups.push_back(TGroupRow{g->Fields(0).AsInteger(), IntOrZero(g->Fields(1)), IntOrZero(g->Fields(2)),
                                   TrimmedText(g->Fields(3)), QUuid()});
    LoadGroupRows(groups);
    FileLoadedObjects();
    IGCFIBQuery p = ExecFIBSQL(db,
                               QStringLiteral("select FPTI_ID, FPT_ID, BST_ID, PROD_ID, SEQUENCE_ID, FPTI_NAME from "
                                              "V_FEED_PRG_TPL_ITEM order by SEQUENCE_ID, FPTI_ID"),
                               {}, tran);
    for (; !p->Eof(); p->Next()) {
        auto owner = byID.find(p->Fields(1).AsInteger());
        if (owner == byID.end())
            continue; // a phase of no loaded template
        auto item = std::make_unique<TFeedPrgTemplateItem>(owner->second);
        item->FID = p->Fields(0).AsInteger();
        item->FBeastID = IntOrZero(p->Fields(2));
        item->FProdID = IntOrZero(p->Fields(3));
        item->FSequenceID = IntOrZero(p->Fields(4));
        item->FName = TrimmedText(p->Fields(5));
        TFeedPrgTemplateItem* loaded = item.get();
        owner->second->Attach(std::move(item));
        loaded->LoadRows(tran);
    }
    for (auto& [id, tpl] : byID)
        tpl->MarkSaved();
    TAbstDct::Load(tran);
}

// ---------------------------------------------------------------------------
// TRcpEnumParam, TRcpEnumParamList

void TRcpEnumParam::Append(int value, const QString& name)
{
    FValueEnumIDList.push_back(value);
    FValueEnumNameList << name;
}

QString TRcpEnumParam::NameOf(int value) const
{
    for (size_t i = 0; i < FValueEnumIDList.size(); ++i)
        if (FValueEnumIDList[i] == value)
            return FValueEnumNameList.value(static_cast<int>(i));
    return QString();
}

bool TRcpEnumParam::Contains(int value) const
{
    return std::find(FValueEnumIDList.begin(), FValueEnumIDList.end(), value) != FValueEnumIDList.end();
}

void TRcpEnumParam::Clear()
{
    FValueEnumIDList.clear();
    FValueEnumNameList.clear();
}

void TRcpEnumParamList::Load()
{
    FItems.clear();
    TFbDatabase* db = FDatabase ? FDatabase() : nullptr;
    if (!db)
        return;
    auto tr = CreateReadCommittedTransaction(db);
    IGCFIBQuery q = ExecFIBSQL(db,
                               QStringLiteral("select v1.RACION_PARAM_ID, v1.NAME RACION_PARAM_NAME, v2.VAL, v2.NAME from "
                                              "V_RACION_PARAMS v1, V_RCP_PARAMS_VAL_ENUM v2 where v1.RPDT_ID = :p1 and "
                                              "v2.RACION_PARAM_ID = v1.RACION_PARAM_ID order by abs(v1.RACION_PARAM_ID), v2.VAL"),
                               {10}, tr.get());
    for (; !q->Eof(); q->Next()) {
        const int paramID = q->Fields(0).AsInteger();
        TRcpEnumParam* entry = GetByParamID(paramID);
        if (!entry) {
            FItems.push_back(std::make_unique<TRcpEnumParam>(paramID, TrimmedText(q->Fields(1))));
            entry = FItems.back().get();
        }
        entry->Append(q->Fields(2).AsInteger(), TrimmedText(q->Fields(3)));
    }
    q->Close();
    tr->Commit();
}

TRcpEnumParam* TRcpEnumParamList::GetByParamID(int paramID) const
{
    for (const auto& item : FItems)
        if (item->ParamID() == paramID)
            return item.get();
    return nullptr;
}

// ---------------------------------------------------------------------------
// The application's ones

TFeedPrgTemplateDct* AppFeedPrgTemplateDct(const TAppContext& context)
{
    return context.Dct<TFeedPrgTemplateDct>(OwnedDct::FeedPrgTemplateDct);
}

TRcpEnumParamList* AppRcpEnumParamList(const TAppContext& context)
{
    return context.Dct<TRcpEnumParamList>(OwnedDct::RcpEnumParamList);
}

void RegisterFeedPrgTemplates()
{
    RegisterOwnedDictionary({.Key = OwnedDct::RcpEnumParamList,
                             .Factory = [](const TAppContext& ctx) { return std::make_unique<TRcpEnumParamList>(ctx.Database); },
                             .LoadOrder = 905,
                             .FreeOrder = 95});
    RegisterOwnedDictionary({.Key = OwnedDct::FeedPrgTemplateDct,
                             .Factory = [](const TAppContext& ctx) {
                                 return std::make_unique<TFeedPrgTemplateDct>(&ctx, nullptr);
                             },
                             .LoadOrder = 906,
                             .DependsOn = {OwnedDct::RcpParamsDct},
                             .OnReloadOfBase = TOwnedDctReload::Load,
                             .ReloadOrder = 906,
                             .FreeOrder = 90});
}
