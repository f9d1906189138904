#pragma once
// Raw input norms: recommended limits (minimum and maximum share, percent;
// for a ration kg per head and day) on the raw materials of a feed. They
// come from the product's norm set (one row per raw group, with an optimal
// range, table RAW_INPUT_NORM_VALUES) and from the product's own rows (one
// per raw material, table PROD_INORM). When a raw material enters a
// recipe, the row of its group, or of the nearest group above it, wins over
// the product's row of the raw itself.
//
//   const TRawInputNormValue* norm = prod->RawInputNorms().GetNormsForRawMaterial(raw);
//   if (norm) { line->SetRawMin(norm->RawMin()); line->SetRawMax(norm->RawMax()); }

#include "platform/base/Exceptions.h"

#include <QString>
#include <map>
#include <memory>
#include <vector>

class TRaw;
class TRawInputNorms;
class TFbDatabase;
class TFbTransaction;

// What the norms need of the product that owns them: its key and the
// transaction it reads in. The product implements it; the norms never see
// the product class.
class IRawContext;

class IRawInputNormsOwner {
public:
    virtual ~IRawInputNormsOwner() = default;
    virtual int NormsOwnerID() const = 0;
    virtual TFbTransaction* NormsTransaction() const = 0;
    // The raw materials' context the product works in.
    virtual IRawContext& NormsRaws() const = 0;
};

class TRawInputNormValue {
public:
    explicit TRawInputNormValue(TRawInputNorms* owner) : FOwner(owner) {}
    // A new row of a raw material (or of a raw group), keyed, modified.
    static std::unique_ptr<TRawInputNormValue> CreateNew(TRawInputNorms* owner, int rawID, int rawGroupID);

    TRawInputNorms* Owner() const { return FOwner; }
    // The product of a raw-material row, the norm set of a group row.
    int RowID() const { return FRowID; }
    int RawID() const { return FRawID; }
    int RawGroupID() const { return FRawGroupID; }
    double RawMin() const { return FRawMin; }
    void SetRawMin(double value);
    double RawMax() const { return FRawMax; }
    void SetRawMax(double value);
    double OptimalMin() const { return FOptimalMin; }
    double OptimalMax() const { return FOptimalMax; }
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    // The raw material's name, else the group's, else "не определено".
    QString RawName() const;
    // A limit is set (the optimal range does not count).
    bool IsRecomended() const { return FRawMin != 0 || FRawMax != 0; }

    // A raw-material row belongs to the product, a group row to the list's set.
    void InitKey();
    // Keys, limits and optimal range; modified.
    void Assign(const TRawInputNormValue& source);
    // Writes a modified row of a raw material or a group; true when it wrote.
    bool Save(TFbTransaction* tran);
    // Deletes the row's record and the row (`this` is gone afterwards).
    void Delete(TFbTransaction* tran);

private:
    friend class TRawInputNorms;
    TRawInputNorms* FOwner;
    int FRowID = 0;
    int FRawID = 0;
    int FRawGroupID = 0;
    double FRawMin = 0;
    double FRawMax = 0;
    double FOptimalMin = 0;
    double FOptimalMax = 0;
    bool FModified = false;
};

// The norms of one product: the rows of its norm set (in raw-group order),
// then its own rows (in group, then raw order).
class TRawInputNorms {
public:
    // The ration product always reads norm set 3.
    static constexpr int RacionProductID = 101;
    static constexpr int RacionNormSetID = 3;

    explicit TRawInputNorms(IRawInputNormsOwner* owner) : FOwner(owner) {}

    IRawInputNormsOwner* NormsOwner() const { return FOwner; }
    // The owner's raw materials' context, none without an owner.
    IRawContext& Raws() const;
    // The key of the owning product, 0 without one.
    int OwnerProdID() const { return FOwner ? FOwner->NormsOwnerID() : 0; }
    // The product's norm set; 3 for product 101 whatever is stored.
    int RawInputNormID() const;
    // Another set: its rows are read again and the list is modified.
    void SetRawInputNormID(int value);
    int StoredRawInputNormID() const { return FRawInputNormID; }
    QString RawInputNormName() const;
    bool Loaded() const { return FLoaded; }
    // A new product's norms: nothing to read.
    void SetLoaded(bool value) { FLoaded = value; }
    bool Modified() const;
    void SetModified(bool value) { FModified = value; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TRawInputNormValue* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    TRawInputNormValue* Add(std::unique_ptr<TRawInputNormValue> row);
    // The first row of that raw material, group or owner; none for 0.
    TRawInputNormValue* GetByRawID(int rawID) const;
    TRawInputNormValue* GetByRawGroupID(int rawGroupID) const;
    TRawInputNormValue* GetNormByID(int rowID) const;
    // The norm of a raw material: its group's row, else the row of the
    // nearest group above it, else its own row; none when none applies or
    // its group is not in the raw-material tree.
    TRawInputNormValue* GetNormsForRawMaterial(const TRaw& raw) const;

    // Reads the set and the rows of the product (in `tran`).
    void Load(TFbTransaction* tran);
    // A new set key when the product has none.
    void InitKey();
    // The source's set and a copy of its rows for this product; loaded.
    void Assign(const TRawInputNorms& source);
    // Writes the set of the product and every modified row; true when
    // something was written.
    bool Save(TFbTransaction* tran);
    void MarkSaved();
    // Frees the row (after its record was deleted).
    void Remove(const TRawInputNormValue* row);

private:
    void LoadRows(TFbTransaction* tran);
    TFbDatabase* Database() const;

    IRawInputNormsOwner* FOwner;
    int FRawInputNormID = 0;
    QString FRawInputNormName;
    bool FLoaded = false;
    bool FModified = false;
    std::vector<std::unique_ptr<TRawInputNormValue>> FItems;
};

// A norm set of the database.
struct TRawInputNorm {
    int RawInputNormID = 0;
    QString RawInputNormName;
    int BstID = 0;
    int SequenceID = 0;
};

// Every norm set by key.
class TRawInputNormsDct {
public:
    void Load(TFbDatabase* db, TFbTransaction* tran);
    const TRawInputNorm* GetByID(int id) const;
    const std::map<int, TRawInputNorm>& Items() const { return FItems; }

private:
    std::map<int, TRawInputNorm> FItems;
};

// What the norm-set window does to the sets beyond its grids.
namespace RawInputNormSets {
// The default name of a new set.
QString NewSetName();
// Shipped sets (keys of 0 and above) change only in developer mode and are
// never deleted.
bool CanEdit(int normSetID, bool developerMode);
bool CanDelete(int normSetID);
// The name of a copy: the source's name trimmed (cut to 251 characters
// when it is 252 long) followed by "+".
QString CopyName(const QString& sourceName);
// Writes set `newID` as a copy of set `sourceID` with its group rows, in `tran`.
void Copy(TFbDatabase* db, TFbTransaction* tran, int sourceID, int newID);
} // namespace RawInputNormSets
