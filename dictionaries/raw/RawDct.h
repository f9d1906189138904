#pragma once
// The raw-material dictionary: every raw of the database in the tree of raw
// groups, with the list of raws left out of nutrient validation. Around it
// stand three program-wide companions the raws read while they load: the
// raw-name cache (names, comments, external keys and GUIDs of all raws from
// V_RAW_DICT, read in one pass and shared with the products within 30
// seconds), the map of the animal kinds each raw is allowed for (one
// grouped query) and the blocking list. The dictionary follows the version
// generator VER_RAW_DICT_GEN.
//
// A load reads every raw with one query; sub-objects are read per raw on
// first use, or for all raws at once with LoadAllRawQlt.

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/framework/model/Dct.h"
#include "dictionaries/framework/storage/GroupTable.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/reference/RawContext.h"

#include <QDateTime>
#include <QString>
#include <QUuid>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

// One row of V_RAW_DICT, texts trimmed.
class TVRawDictRec {
public:
    TVRawDictRec(const QString& rawName, const QString& rawNameRpt, const QString& comment, const QString& externalID,
                 const QUuid& guid)
        : FExternalID(externalID.trimmed()), FComment(comment.trimmed()), FRawNameRpt(rawNameRpt.trimmed()),
          FRawName(rawName.trimmed()), FGUID(guid)
    {}
    const QString& RawName() const { return FRawName; }
    const QString& RawNameRpt() const { return FRawNameRpt; }
    const QString& Comment() const { return FComment; }
    const QString& ExternalID() const { return FExternalID; }
    const QUuid& GUID() const { return FGUID; }

private:
    QString FExternalID, FComment, FRawNameRpt, FRawName;
    QUuid FGUID;
};

// The raw-name cache by raw key (one per context: RawCachesOf).
class TVRawDictRecList {
public:
    static constexpr qint64 FreshForMs = 30 * 1000;

    // Reads V_RAW_DICT anew.
    void Load(TFbDatabase* db, TFbTransaction* tran);
    // Loads unless it was loaded from the same database less than 30 seconds ago.
    void SmartLoad(TFbDatabase* db, TFbTransaction* tran);
    // The next smart load reads the view again.
    void ResetLoadingTimeStamp() { FLoadTimeStamp = 0; }
    const TVRawDictRec* Find(int rawID) const;
    int Count() const { return static_cast<int>(FItems.size()); }
    // How many times the view was read (for tests and benchmarks).
    int LoadCount() const { return FLoadCount; }

private:
    std::unordered_map<int, std::unique_ptr<TVRawDictRec>> FItems;
    qint64 FLoadTimeStamp = 0; // ms since the epoch, 0 = stale
    QString FDatabaseName;
    int FLoadCount = 0;
};

// The map of the animal kinds each raw is allowed for.
class TRawBeastList {
public:
    // Reads RAW_BEAST grouped by raw.
    void Load(TFbDatabase* db, TFbTransaction* tran);
    // Adds the comma-separated kind ids of a raw, in text order.
    void AddRawBeasts(int rawID, const QString& beastList);
    // The kinds of a raw, none when it has no entry.
    const std::vector<int>* Find(int rawID) const;
    void Clear() { FItems.clear(); }

private:
    std::unordered_map<int, std::vector<int>> FItems;
};

// The list of blocked raws, read on first use after a drop.
class TRawBlockingList {
public:
    // Read from `db` when dropped.
    bool Contains(TFbDatabase* db, int rawID);
    void Drop() { FLoaded = false; }

private:
    std::vector<int> FIDs;
    bool FLoaded = false;
};

// The raw materials' caches of their database's rows, kept by the
// application context they work in: two contexts on two databases, two sets.
struct TRawRowCaches {
    TVRawDictRecList Names;
    TRawBeastList Beasts;
    TRawBlockingList Blocked;
};
TRawRowCaches& RawCachesOf(IRawContext& raws);
TRawRowCaches& RawCachesOf(const TAppContext& app);

using TRawGroup = TDctObjectGroup<TRaw>;

class TRawDct : public TAbstDct<TRaw, TRawGroup>, public IOwnedDictionary, public IRawContextOwner {
public:
    // The root of the raw-group tree.
    static constexpr int RootGroupID = 1;

    // In the application's context (its raws read it through a view of it),
    // or in the raw materials' context handed (tests in memory).
    TRawDct(const TAppContext* context, TFbTransaction* tran);
    // The dictionary works in the application context `raws` is a view of,
    // or in `app` when `raws` is not made yet (a member of a class still
    // being made).
    TRawDct(IRawContext& raws, TFbTransaction* tran, const TAppContext* app = nullptr);
    ~TRawDct() override;

    IRawContext& Raws() const override { return *FRaws; }

    // Reads the groups and every raw (one query each), the kinds map and
    // the exclusion list; the name cache is read unless fresh.
    void Load(TFbTransaction* tran) override;
    // The same after marking the name cache stale.
    void ForceLoad(TFbTransaction* tran);
    // Reads the names again too: the reload follows a change that the
    // names may be part of.
    void Reload(TFbTransaction* tran) override;
    // The generic save; without any transaction in one of its own, so that
    // groups and raws are written together.
    using IOwnedDictionary::Save; // the owner's save stays callable
    bool Save(TFbTransaction* tran) override;
    // A raw writes exactly what it holds (TRaw::MarkSaved): a save keeps
    // the raws, and the products and price lists that point to them stay.
    bool KeepsObjectsOnSave() const override { return true; }
    void InvalidateDct() override;
    void CheckDctIsInvalid() override;
    QString DctName() const override { return QStringLiteral("TRawDct"); }

    // Reads the nutrient values of every raw in one pass (RAW_QLT ordered by
    // raw); each raw's list is then loaded.
    void LoadAllRawQlt(TFbTransaction* tran);

    // The raw whose external key is exactly the text (case and blanks
    // count), 0 when none.
    int GetByExternalID(const QString& externalID) const;
    // A raw that is the premix filler, 0 when none.
    int GetPremixFiller() const;
    // A premix source of that primary nutrient that is not blocked, 0 when none.
    int GetPremixRawByPrimaryQltID(int qltID) const;
    // The ids of EXCLUDE_RAW_FROM_VALIDATION, kept in step by the raws' saves.
    std::vector<int>& ExcludeFromValidationIDs() { return FExcludeFormValidationIdList; }
    bool IsExcludedFromValidation(int rawID) const;

    // ---- The application's owned dictionary
    void Load() override { Load(Tran()); }
    void ForceLoad() override { ForceLoad(Tran()); }
    void Reload() override { Reload(Tran()); }

    static const TGroupTableDef& GroupTableDef();

private:
    TFbDatabase* Database() const;

    TRawContextRef FRaws;
    std::vector<int> FExcludeFormValidationIdList;
};

// The raw-material dictionary of a context, none when absent.
TRawDct* AppRawDct(IRawContext& raws);
TRawDct* AppRawDct(const TAppContext& context);
