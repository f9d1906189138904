#pragma once
// TFeedPrgRawSubObjects: the programme's own copy of the data of its raws,
// the nutrient values (FEED_PRG_RAW_QLT), nested ingredients
// (FEED_PRG_NESTED_INGRS) and enzyme effects (FEED_PRG_FMNT_AFF_RAW and
// _QLT), kept once per programme raw under its storage id
// (FEED_PRG_RAW_LIST_ID). Loaded with the programme; at each save the raw
// lines of the programme's first recipe are written back: a record whose
// value changed is updated, a new one inserted, one the line no longer
// holds deleted. Enzyme effects are written by the lines themselves.
//
//   TFeedPrgRawSubObjects values;
//   values.Load(db, feedPrgID);                               // db: the programme's TFeedPrgStore
//   values.Write(db, firstRecipe, programmeStorageIDs);     // in the save's transaction
//   values.Written(programmeStorageIDs);                    // after the commit

#include <QVariant>
#include <map>
#include <memory>
#include <set>

class TFeedPrgStore;
class TMixedFeedRcpData;
class TRcpRaw;

// The change flags of a loaded row.
class TRawSubObj {
public:
    virtual ~TRawSubObj() = default;
    bool Modified() const { return FModified; }
    bool NeedDelete() const { return FNeedDelete; }
    bool NewObj() const { return FNewObj; }
    void MarkAsNeedForDelete() { FNeedDelete = true; }
    void ResetChangeFlag() { FModified = FNeedDelete = FNewObj = false; }
    int Tag = 0;

protected:
    // A value written: the row stays, and is updated when the value moved.
    template <class T>
    void Put(T& field, const T& value)
    {
        FNeedDelete = false;
        if (field != value) {
            field = value;
            FModified = true;
        }
    }
    bool FModified = false;
    bool FNeedDelete = false;
    bool FNewObj = false;
};

// One FEED_PRG_RAW_QLT row (the raw layer's TRawQltDataRec is its plain value).
class TFeedPrgRawQltRec : public TRawSubObj {
public:
    TFeedPrgRawQltRec(int storageID, int qltID, double qltVal, double valueInDM, double valueNative, double valuePremix,
                   bool isCalcByFormula)
        : FQltVal(qltVal), FQltID(qltID), FValueNative(valueNative), FValuePremix(valuePremix), FValueInDM(valueInDM),
          FStorageID(storageID), FIsCalcByFormula(isCalcByFormula)
    {
    }
    static std::unique_ptr<TFeedPrgRawQltRec> CreateNew(int storageID, int qltID, double qltVal, double valueInDM,
                                                     double valueNative, double valuePremix, bool isCalcByFormula)
    {
        auto rec = std::make_unique<TFeedPrgRawQltRec>(storageID, qltID, qltVal, valueInDM, valueNative, valuePremix,
                                                    isCalcByFormula);
        rec->FNewObj = true;
        return rec;
    }
    int StorageID() const { return FStorageID; }
    int QltID() const { return FQltID; }
    double QltVal() const { return FQltVal; }
    double ValueInDM() const { return FValueInDM; }
    double ValueNative() const { return FValueNative; }
    double ValuePremix() const { return FValuePremix; }
    bool IsCalcByFormula() const { return FIsCalcByFormula; }
    int CurrentMeasureID() const { return FCurrentMeasureID; }
    void SetQltVal(double value) { Put(FQltVal, value); }
    void SetValueInDM(double value) { Put(FValueInDM, value); }
    void SetValueNative(double value) { Put(FValueNative, value); }
    void SetValuePremix(double value) { Put(FValuePremix, value); }
    void SetIsCalcByFormula(bool value)
    {
        if (FIsCalcByFormula != value) {
            FIsCalcByFormula = value;
            FModified = true;
        }
    }
    // Kept in memory only.
    void SetCurrentMeasureID(int value) { FCurrentMeasureID = value; }

private:
    double FQltVal;
    int FQltID;
    double FValueNative;
    double FValuePremix;
    double FValueInDM;
    int FStorageID;
    bool FIsCalcByFormula;
    int FCurrentMeasureID = 0;
};

// One FEED_PRG_NESTED_INGRS row.
class TNestedIngrDataRec : public TRawSubObj {
public:
    TNestedIngrDataRec(int storageID, int nestedIngID, double pct)
        : FNestedIngID(nestedIngID), FPct(pct), FStorageID(storageID)
    {
    }
    static std::unique_ptr<TNestedIngrDataRec> CreateNew(int storageID, int nestedIngID, double pct)
    {
        auto rec = std::make_unique<TNestedIngrDataRec>(storageID, nestedIngID, pct);
        rec->FNewObj = true;
        return rec;
    }
    int StorageID() const { return FStorageID; }
    int NestedIngID() const { return FNestedIngID; }
    double Pct() const { return FPct; }
    void SetPct(double value) { Put(FPct, value); }

private:
    int FNestedIngID;
    double FPct;
    int FStorageID;
};

// One FEED_PRG_FMNT_AFF_RAW row: a raw group an enzyme raw of the programme acts on.
struct TFmntAffRawDataRec : TRawSubObj {
    TFmntAffRawDataRec(int feedPrgFmntAffRawID, int feedPrgRawListID, int rawGroupID)
        : FeedPrgFmntAffRawID(feedPrgFmntAffRawID), FeedPrgRawListID(feedPrgRawListID), RawGroupID(rawGroupID)
    {
    }
    int FeedPrgFmntAffRawID;
    int FeedPrgRawListID;
    int RawGroupID;
    double EffectiveMin = 0;
    double EffectiveMax = 0;
};

// One FEED_PRG_FMNT_AFF_QLT row: the change of a nutrient (or of a nutrient group).
struct TFmntAffQltDataRec : TRawSubObj {
    TFmntAffQltDataRec(int feedPrgFmntAffQltID, int feedPrgFmntAffRawID, QVariant qltID, QVariant qltGroupID,
                       QVariant qltDiff)
        : FeedPrgFmntAffQltID(feedPrgFmntAffQltID), FeedPrgFmntAffRawID(feedPrgFmntAffRawID), QltID(std::move(qltID)),
          QltGroupID(std::move(qltGroupID)), QltDiff(std::move(qltDiff))
    {
    }
    int FeedPrgFmntAffQltID;
    int FeedPrgFmntAffRawID;
    QVariant QltID, QltGroupID, QltDiff;
};

using TRawQltDataList = std::map<int, std::unique_ptr<TFeedPrgRawQltRec>>;         // by QLT_ID
using TNestedIngrDataList = std::map<int, std::unique_ptr<TNestedIngrDataRec>>; // by NESTED_ING_ID
using TFmntAffRawDataList = std::map<int, std::unique_ptr<TFmntAffRawDataRec>>; // by FEED_PRG_FMNT_AFF_RAW_ID
using TFmntAffQltDataList = std::map<int, std::unique_ptr<TFmntAffQltDataRec>>; // by FEED_PRG_FMNT_AFF_QLT_ID

class TFeedPrgRawSubObjects {
public:
    TFeedPrgRawSubObjects() = default;
    TFeedPrgRawSubObjects(const TFeedPrgRawSubObjects&) = delete;
    TFeedPrgRawSubObjects& operator=(const TFeedPrgRawSubObjects&) = delete;

    // The rows of the programme's raws (what was held before is dropped).
    void Load(const TFeedPrgStore& db, int feedPrgID);
    void Clear();
    // Writes the state of the first recipe's raw lines through `db`; rows are
    // deleted only under the programme's own storage ids (a copy's source
    // keeps its rows). The flags stay until Written(), so that a save
    // taken back by a rollback writes the same again.
    void Write(const TFeedPrgStore& db, const TMixedFeedRcpData& firstRcp, const std::set<int>& programmeStorageIDs);
    // The save was committed: deleted records leave the store, records of
    // storage ids no longer in the programme too, the others are stored.
    void Written(const std::set<int>& programmeStorageIDs);

    // A line of a programme recipe takes the programme's copy of its raw's
    // data (by its storage id): the nutrient values the line has, the nested
    // ingredients and the enzyme effects, as loaded (unmodified). A raw the
    // programme has not stored yet keeps the line's own.
    void ApplyTo(TRcpRaw& line);
    // The storage ids under which the programme holds nutrient values.
    std::set<int> StorageIDsWithValues() const;

    // The records of one programme raw; an empty list is filed on first use.
    TRawQltDataList& GetRawQltData(int storageID) { return FRawQltList[storageID]; }
    TNestedIngrDataList& GetNestedIngrData(int storageID) { return FNestedIngrList[storageID]; }
    TFmntAffRawDataList& GetFmntAffRawData(int storageID) { return FFmntAffRawList[storageID]; }
    TFmntAffQltDataList& GetFmntAffQltData(int feedPrgFmntAffRawID) { return FFmntAffQltList[feedPrgFmntAffRawID]; }

private:
    void CollectFromRecipe(const TMixedFeedRcpData& firstRcp);

    std::map<int, TRawQltDataList> FRawQltList;
    std::map<int, TNestedIngrDataList> FNestedIngrList;
    std::map<int, TFmntAffRawDataList> FFmntAffRawList;
    std::map<int, TFmntAffQltDataList> FFmntAffQltList;
};
