/*
 * Loads the raws with their groups, and fills the row caches that the application context keeps
 * for them. A load drops the blocking list, reads the animal kinds and, unless fresh, the names,
 * and only then the raws, which consult these caches. The name cache can outlive a load, so saves
 * and forced loads reset its time stamp to have it read again. Nutrient values are not part of a
 * load; LoadAllRawQlt reads them in one pass. The searches by property walk all raws and return 0
 * when none fits.
 */
#include "dictionaries/raw/RawDct.h"

#include "dictionaries/framework/AppContext.h"

#include "dictionaries/raw/RawDictionaries.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/raw/StoredRow.h"
#include "dictionaries/raw/storage/RawStore.h"
#include "dictionaries/raw/storage/RawModelListsStore.h"
#include "dictionaries/reference/RawContext.h"

#include <QDateTime>
#include <algorithm>
#include <optional>

// ---------------------------------------------------------------------------
// The caches of a context

TRawRowCaches& RawCachesOf(const TAppContext& app)
{
    return app.Service<TRawRowCaches>();
}

TRawRowCaches& RawCachesOf(IRawContext& raws)
{
    return RawCachesOf(raws.App());
}

// ---------------------------------------------------------------------------
// The raw-name cache

void TVRawDictRecList::Load(TFbDatabase* db, TFbTransaction* tran)
{
    // Built aside and swapped in at the end, so a failed read keeps the earlier names and their
    // time stamp. If an id comes twice, the later row wins. Records handed out by Find before the
    // swap are destroyed by it.
    std::unordered_map<int, std::unique_ptr<TVRawDictRec>> items;
    for (const TRawNameRow& row : TRawModelListsStore(db, tran).RawNames())
        items[row.ID] = std::make_unique<TVRawDictRec>(row.Name, row.NameRpt, row.Comment, row.ExternalID, row.GUID);
    FItems = std::move(items);
    FLoadTimeStamp = QDateTime::currentMSecsSinceEpoch();
    FDatabaseName = TRawModelListsStore::DatabaseName(db);
    ++FLoadCount;
}

void TVRawDictRecList::SmartLoad(TFbDatabase* db, TFbTransaction* tran)
{
    // Loaded at 1,000,000 ms, the cache still serves at 1,030,000, where the age of 30,000 is not
    // above the limit, and is read again at 1,030,001. A time stamp ahead of the clock also forces
    // a read; otherwise a clock set back would keep old names until it caught up.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (FLoadTimeStamp == 0 || now - FLoadTimeStamp > FreshForMs || now < FLoadTimeStamp ||
        FDatabaseName != TRawModelListsStore::DatabaseName(db))
        Load(db, tran);
}

const TVRawDictRec* TVRawDictRecList::Find(int rawID) const
{
    const auto it = FItems.find(rawID);
    return it == FItems.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------------------
// The animal kinds of the raws

void TRawBeastList::Load(TFbDatabase* db, TFbTransaction* tran)
{
    FItems.clear();
    for (const auto& [rawID, beastList] : TRawModelListsStore(db, tran).RawBeasts())
        AddRawBeasts(rawID, beastList);
}

void TRawBeastList::AddRawBeasts(int rawID, const QString& beastList)
{
    std::vector<int>& kinds = FItems[rawID];
    // A second call for the same raw replaces its kinds instead of adding to them.
    kinds.clear();
    // "3, 7,,12" gives 3, 7 and 12, as the empty piece is skipped and blanks are trimmed. A piece
    // of blanks alone, as in "3, ,7", is not empty to the split, fails the conversion and throws.
    for (const QString& piece : beastList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int id = piece.trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(piece));
        kinds.push_back(id);
    }
}

const std::vector<int>* TRawBeastList::Find(int rawID) const
{
    const auto it = FItems.find(rawID);
    return it == FItems.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------
// The blocking list

bool TRawBlockingList::Contains(TFbDatabase* db, int rawID)
{
    // `db` matters only for the first call after a drop; later calls search the ids already held.
    // The flag is set after the read, so a read that throws is tried again.
    if (!FLoaded) {
        FIDs = TRawModelListsStore(db).BlockedRaws();
        FLoaded = true;
    }
    return std::find(FIDs.begin(), FIDs.end(), rawID) != FIDs.end();
}

// ---------------------------------------------------------------------------
// TRawDct

const TGroupTableDef& TRawDct::GroupTableDef()
{
    static const TGroupTableDef def{QStringLiteral("V_RAW_GROUPS"),  QStringLiteral("RAW_GROUP_ID"),
                                    QStringLiteral("PARENT"),        QStringLiteral("SEQUENCE_ID"),
                                    QStringLiteral("RAW_GROUP_NAME"), QStringLiteral("GUID"),
                                    QStringLiteral("RAW_GROUPS_GEN"), true,
                                    QStringLiteral("SP_SEL_RAW_GROUPS")};
    return def;
}

TRawDct::TRawDct(const TAppContext* context, TFbTransaction* tran) : TAbstDct(context, tran), FRaws(context) {}

TRawDct::TRawDct(IRawContext& raws, TFbTransaction* tran, const TAppContext* app)
    : TAbstDct(app ? app : &raws.App(), tran), FRaws(raws) {}

TRawDct::~TRawDct() = default;

TFbDatabase* TRawDct::Database() const
{
    return FRaws->MainDatabase();
}

void TRawDct::Load(TFbTransaction* tran)
{
    TFbDatabase* db = Database();
    Clear();
    FExcludeFormValidationIdList.clear();
    // Only marks the list as stale; the next Contains reads it.
    RawCachesOf(*FRaws).Blocked.Drop();
    // A null transaction leaves the one set earlier in place. The group writer below asks for
    // Tran() when it runs, so it follows a later SetTran.
    if (tran)
        SetTran(tran);
    // Asked for at each load: the connection is the application's current one.
    DctTree()->OnNodeDataEvent = MakeGroupTableWriter(db, [this] { return Tran(); }, GroupTableDef());
    // Kinds and names have to be in place before BatchLoad, since the raws read them while
    // loading. FileLoadedObjects needs both the raws and the groups, so it follows the two reads.
    RawCachesOf(*FRaws).Beasts.Load(db, tran);
    RawCachesOf(*FRaws).Names.SmartLoad(db, tran);
    TRaw::BatchLoad(*this, tran);
    LoadGroupRows(ReadGroupRows(db, tran, GroupTableDef()));
    FileLoadedObjects();
    FExcludeFormValidationIdList = TRawModelListsStore(db, tran).RawsOutsideValidation();
    TAbstDct::Load(tran);
}

void TRawDct::ForceLoad(TFbTransaction* tran)
{
    // With the time stamp at 0, the SmartLoad inside Load reads the names whatever their age.
    RawCachesOf(*FRaws).Names.ResetLoadingTimeStamp();
    Load(tran);
}

void TRawDct::Reload(TFbTransaction* tran)
{
    RawCachesOf(*FRaws).Names.ResetLoadingTimeStamp();
    TAbstDct::Reload(tran);
}

bool TRawDct::Save(TFbTransaction* tran)
{
    const auto save = [this](TFbTransaction* t) { return TAbstDct::Save(t); };
    // An own transaction is opened only when none is passed and the dictionary holds none;
    // otherwise the commit is left to the owner of that transaction.
    const bool written = tran || Tran() ? save(tran) : SaveInOwnTransaction(Database(), save);
    // Names may have changed: the light cache reads them again on next use.
    if (written && !LastSaveReloaded())
        RawCachesOf(*FRaws).Names.ResetLoadingTimeStamp();
    return written;
}

void TRawDct::InvalidateDct()
{
    FRaws->InvalidateRawDct();
}

void TRawDct::CheckDctIsInvalid()
{
    FRaws->NoteRawDctVersion();
}

// Walks all stored values once and hands each row to the list of its raw. Lists that were loaded
// before are passed over, so values changed in memory are not overwritten.
void TRawDct::LoadAllRawQlt(TFbTransaction* tran)
{
    // The rows come in the table's order; consecutive rows of one raw are
    // the usual case, so the raw of the previous row is tried first.
    std::optional<TRawQltColumns> columns;
    TAbstRawQltList* list = nullptr;
    int rawID = 0;
    TRawStore(Database(), tran).VisitAllValues([&](const IStoredRow& row) {
        // The column positions are looked up on the first row and reused for the rest.
        if (!columns)
            columns = TRawQltColumns::Of(row);
        const int rowRawID = row.Field(columns->RawID).AsInteger();
        // For rows of raws 5, 5, 8 the list is looked up twice, at the first 5 and at the 8. Rows
        // out of order cost more lookups but give the same result. A null list, for an unknown raw
        // or one already loaded, is looked up again on each row and the row is skipped.
        if (!list || rowRawID != rawID) {
            rawID = rowRawID;
            TRaw* raw = GetByID(rawID);
            // A raw whose values were read already keeps them.
            list = raw && !(raw->RawQltListIfMade() && raw->RawQltListIfMade()->Loaded()) ? &raw->RawQltListForBatch() : nullptr;
            if (!list)
                return;
        }
        // A row whose nutrient is not in the raw's list is ignored.
        if (TRawQlt* value = list->GetByID(row.Field(columns->QltID).AsInteger()))
            value->LoadFromQuery(row, *columns);
    });
    // Every raw counts as read, also those without a stored value.
    ForEach([](TRaw* r) { r->RawQltListForBatch().SetLoaded(true); });
}

bool TRawDct::IsExcludedFromValidation(int rawID) const
{
    return std::find(FExcludeFormValidationIdList.begin(), FExcludeFormValidationIdList.end(), rawID) !=
           FExcludeFormValidationIdList.end();
}

int TRawDct::GetByExternalID(const QString& externalID) const
{
    // The comparison is exact, and if several raws share the key the first in the order of Items()
    // is returned.
    for (const auto& [id, object] : Items())
        if (static_cast<const TRaw*>(object)->ExternalID() == externalID)
            return id;
    return 0;
}

int TRawDct::GetPremixFiller() const
{
    for (const auto& [id, object] : Items())
        if (static_cast<const TRaw*>(object)->IsFiller())
            return id;
    return 0;
}

int TRawDct::GetPremixRawByPrimaryQltID(int qltID) const
{
    for (const auto& [id, object] : Items()) {
        auto* raw = static_cast<TRaw*>(object);
        // Blocked() stands last, so it is asked only for raws that already match the source and
        // nutrient tests.
        if (raw->IsPremixSource() && raw->PrimaryQltID() == qltID && !raw->Blocked())
            return id;
    }
    return 0;
}

TRawDct* AppRawDct(IRawContext& raws)
{
    return RawContextDct<TRawDct>(raws, OwnedDct::RawDct);
}

TRawDct* AppRawDct(const TAppContext& context)
{
    return context.Dct<TRawDct>(OwnedDct::RawDct);
}
