#include "dictionaries/reference/PhytaseTensor.h"

#include "dictionaries/framework/AppContext.h"
#include "dictionaries/reference/Measure.h"
#include "dictionaries/reference/ReferenceDictionaries.h"
#include "dictionaries/reference/storage/PhytaseTensorStore.h"
#include "dictionaries/reference/storage/RefStoreSupport.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/base/Values.h"

#include <algorithm>

// ---------------------------------------------------------------------------
// Points, tables and tensors

void TPhytaseTensorValue::DoSave(TFbTransaction* tran)
{
    TPhytaseTensorStore(Owner()->OwnerTensor()->Owner()->Database(), tran).WritePoint(Owner()->ID(), Dose(), Coefficient());
}

void TPhytaseTensorValues::Load()
{
    LoadPoints(TPhytaseTensorStore(Database()).Points(ID()));
}

void TPhytaseTensorValues::DoSave(TFbTransaction* tran)
{
    TPhytaseTensorStore(Database(), tran).WriteTable(ID(), OwnerTensor()->ID(), QltID(), MeasureID());
}

void TPhytaseTensorValues::DoDeletePoint(const TAbstQltTensorValue& point, TFbTransaction* tran)
{
    TPhytaseTensorStore(Database(), tran).DeletePoint(ID(), point.Dose());
}

void TPhytaseTensor::Load()
{
    ClearValues();
    LoadTables(TPhytaseTensorStore(Owner()->Database()).Tables(ID()));
    TAbstQltTensor::Load();
}

int TPhytaseTensor::NewValuesID(TAbstQltTensorValues&)
{
    return NewDctKey(Owner()->Database(), QStringLiteral("FTU_TENSOR_QLT_GEN"));
}

void TPhytaseTensor::DoSave(TFbTransaction* tran)
{
    const TPhytaseTensorListVersion* version = static_cast<TPhytaseTensorList*>(Owner())->OwnerVersion();
    TPhytaseTensorStore(Owner()->Database(), tran).WriteTensor(version->ID(), ID(), BeastID());
}

void TPhytaseTensor::DoDeleteValues(const TAbstQltTensorValues& values, TFbTransaction* tran)
{
    TPhytaseTensorStore(Owner()->Database(), tran).DeleteTable(values.ID());
}

// ---------------------------------------------------------------------------
// TPhytaseTensorList

TPhytaseTensorList::TPhytaseTensorList(TPhytaseTensorListVersion* ownerVersion) : FOwnerVersion(ownerVersion)
{
    ownerVersion->FPhytaseTensorList = this;
}

TMeasure* TPhytaseTensorList::GetDoseMeasure() const
{
    const TMeasureDct* units = Raws().MeasureDct();
    return units ? units->GetByID(PhytaseDoseMeasureID) : nullptr;
}

void TPhytaseTensorList::SetModified(bool value)
{
    TAbstQltTensorList::SetModified(value);
    FOwnerVersion->OwnerDct()->SetModified(value);
}

QString TPhytaseTensorList::Caption() const
{
    return LC("Матричные значения") + QStringLiteral(" \"") + FOwnerVersion->Name() + QLatin1Char('"');
}

TFbDatabase* TPhytaseTensorList::Database() const
{
    return FOwnerVersion->OwnerDct()->Database();
}

IRawContext& TPhytaseTensorList::Raws() const { return FOwnerVersion->OwnerDct()->Raws(); }

void TPhytaseTensorList::Load()
{
    SetLoaded(false);
    ClearTensors();
    for (const TPhytaseTensorRow& row : TPhytaseTensorStore(Database()).Tensors(FOwnerVersion->ID())) {
        auto tensor = std::make_unique<TPhytaseTensor>(this, row.BeastID);
        tensor->SetID(row.ID);
        tensor->Load();
        AddLoadedTensor(std::move(tensor));
    }
    TAbstQltTensorList::Load();
}

TPhytaseTensor* TPhytaseTensorList::FindByBeast(int beastID) const
{
    return static_cast<TPhytaseTensor*>(TAbstQltTensorList::FindByBeast(beastID));
}

int TPhytaseTensorList::NewTensorID(TAbstQltTensor&)
{
    return NewDctKey(Database(), QStringLiteral("FTU_TENSOR_GEN"));
}

void TPhytaseTensorList::DoDeleteTensor(const TAbstQltTensor& tensor, TFbTransaction* tran)
{
    TPhytaseTensorStore(Database(), tran).DeleteTensor(tensor.ID());
}

// ---------------------------------------------------------------------------
// TPhytaseTensorListVersion

void TPhytaseTensorListVersion::SetName(const QString& name)
{
    FName = name;
    SetModified(true);
}

void TPhytaseTensorListVersion::SetModified(bool value)
{
    if (!value)
        return;
    FModified = true;
    FOwnerDct->SetModified(true);
}

TPhytaseTensorListVersion* TPhytaseTensorListVersion::Copy()
{
    TPhytaseTensorListVersion* copy =
        FOwnerDct->NewPhytaseTensorListVersion(TPhytaseTensorListVersionDct::CopyName(FName));
    try {
        copy->PhytaseTensorList()->Assign(*FPhytaseTensorList);
    } catch (...) {
        // The copy is stored nowhere yet: it simply goes.
        auto& items = FOwnerDct->FItems;
        items.erase(std::find_if(items.begin(), items.end(), [copy](const auto& e) { return e.Version.get() == copy; }));
        throw;
    }
    return copy;
}

void TPhytaseTensorListVersion::Delete()
{
    auto& items = FOwnerDct->FItems;
    const auto it = std::find_if(items.begin(), items.end(), [this](const auto& e) { return e.Version.get() == this; });
    if (it == items.end())
        return;
    TPhytaseTensorListVersionDct* dct = FOwnerDct;
    dct->FDeletedTensorVersionList.push_back(std::move(*it));
    items.erase(it);
    dct->SetModified(true);
}

void TPhytaseTensorListVersion::Save(TFbTransaction* tran)
{
    if (!FModified)
        return;
    RunInTransaction(FOwnerDct->Database(), tran, [this](TFbTransaction* tr) {
        TPhytaseTensorStore(FOwnerDct->Database(), tr).WriteVersion(FID, FName, TPhytaseTensorList::PhytaseQltID, FGUID);
    });
    FModified = false;
}

// ---------------------------------------------------------------------------
// TPhytaseTensorListVersionDct

TPhytaseTensorListVersionDct::TPhytaseTensorListVersionDct(const TAppContext* context)
    : FContext(&RequiredContext(context, "A dictionary")), FRaws(context)
{}

TPhytaseTensorListVersionDct::~TPhytaseTensorListVersionDct() = default;

TFbDatabase* TPhytaseTensorListVersionDct::Database() const
{
    return MainDatabaseOf(FContext);
}

TPhytaseTensorListVersion* TPhytaseTensorListVersionDct::Add(TEntry entry)
{
    FItems.push_back(std::move(entry));
    return FItems.back().Version.get();
}

void TPhytaseTensorListVersionDct::Load()
{
    // Read into fresh lists first, so that a failure keeps the old state.
    std::vector<TEntry> items;
    for (const TPhytaseVersionRow& row : TPhytaseTensorStore(Database()).Versions(TPhytaseTensorList::PhytaseQltID)) {
        TEntry entry;
        entry.Version = std::make_unique<TPhytaseTensorListVersion>(this);
        TPhytaseTensorListVersion& version = *entry.Version;
        version.FID = row.ID;
        version.FName = row.Name;
        version.FGUID = row.GUID;
        entry.List = std::make_unique<TPhytaseTensorList>(&version);
        entry.List->Load();
        items.push_back(std::move(entry));
    }
    FItems = std::move(items);
    FDeletedTensorVersionList.clear();
    FModified = false;
}

TPhytaseTensorListVersion* TPhytaseTensorListVersionDct::NewPhytaseTensorListVersion(const QString& name)
{
    TEntry entry;
    entry.Version = std::make_unique<TPhytaseTensorListVersion>(this);
    TPhytaseTensorListVersion& version = *entry.Version;
    version.FID = NewDctKey(Database(), QStringLiteral("FTU_TENSOR_LIST_GEN"));
    version.FGUID = NewGUID();
    version.FName = name;
    entry.List = std::make_unique<TPhytaseTensorList>(&version);
    entry.List->Load();
    TPhytaseTensorListVersion* added = Add(std::move(entry));
    added->PhytaseTensorList()->SetModified(true);
    added->SetModified(true);
    return added;
}

TPhytaseTensorListVersion* TPhytaseTensorListVersionDct::GetByID(int id) const
{
    if (id == 0)
        return nullptr;
    for (const TEntry& entry : FItems)
        if (entry.Version->ID() == id)
            return entry.Version.get();
    return nullptr;
}

TNamedIDList TPhytaseTensorListVersionDct::GetList() const
{
    TNamedIDList list;
    for (const TEntry& entry : FItems)
        list.push_back({entry.Version->ID(), entry.Version->Name()});
    return list;
}

void TPhytaseTensorListVersionDct::SetModified(bool value)
{
    if (value)
        FModified = true;
}

QString TPhytaseTensorListVersionDct::CopyName(const QString& name)
{
    const QString suffix = LC("копия");
    const int keep = std::max(0, NameWidth - 1 - static_cast<int>(suffix.size()));
    return (name.left(keep) + QLatin1Char(' ') + suffix).left(NameWidth);
}

void TPhytaseTensorListVersionDct::CheckBeforeSave() const
{
    for (const TEntry& entry : FItems) {
        if (entry.Version->Modified() && entry.Version->Name().size() > NameWidth)
            throw Exception(Fmt(LC("Название \"%s\" длиннее %d символов."), entry.Version->Name(), NameWidth));
        entry.List->CheckBeforeSave();
    }
}

void TPhytaseTensorListVersionDct::WriteChanges(TFbTransaction* tran)
{
    const TPhytaseTensorStore store(Database(), tran);
    for (const TEntry& entry : FDeletedTensorVersionList)
        store.DeleteVersion(entry.Version->ID());
    for (const TEntry& entry : FItems) {
        entry.Version->Save(tran);
        entry.List->WriteChanges(tran);
    }
}

void TPhytaseTensorListVersionDct::MarkSaved()
{
    FDeletedTensorVersionList.clear();
    for (const TEntry& entry : FItems)
        entry.List->MarkSaved();
    FModified = false;
}

void TPhytaseTensorListVersionDct::Save(TFbTransaction* tran)
{
    if (!FModified)
        return;
    CheckBeforeSave();
    // A version's own mark is cleared as it writes its row: remembered, so
    // that a failed save leaves every mark as it was.
    std::vector<TPhytaseTensorListVersion*> written;
    for (const TEntry& entry : FItems)
        if (entry.Version->Modified())
            written.push_back(entry.Version.get());
    try {
        RunInTransaction(Database(), tran, [this](TFbTransaction* tr) { WriteChanges(tr); });
    } catch (...) {
        for (TPhytaseTensorListVersion* version : written)
            version->FModified = true;
        throw;
    }
    MarkSaved();
}

void TPhytaseTensorListVersionDct::Cancel()
{
    if (FModified)
        Load();
}

TPhytaseTensorListVersionDct* AppPhytaseTensorDct(const TAppContext& context)
{
    return context.Dct<TPhytaseTensorListVersionDct>(OwnedDct::PhytaseTensorDct);
}
