#pragma once
// A price-list row: one raw material as one price list prices it, with its
// price in the primary currency and in the row's own currency, a priority
// mark, the time of its last price change, and its own copy of the raw's
// nutrient values, nested ingredients and enzyme effects (tables HOT_RAW_*).
// The raw's feed properties (names, group, feed type, dose, flags ...) are
// read from the raw-material dictionary with every load and never written by
// a row: a row's save and delete touch only the row and its copies.
//
// The row's own key is its ID (HOT_RAW_ID); RawID is the raw material, and
// GroupID the price list that holds the row.
//
//   TPriceListRaw* row = lists->GetPriceList(listID)->Find(hotRawID);
//   row->SetCurrencyPrice(120);   // Price follows by the currency's rate
//   lists->Save(nullptr);

#include "platform/base/DateTime.h"
#include "platform/base/Exceptions.h"
#include "dictionaries/raw/FmntAffection.h"
#include "dictionaries/raw/NestedIngredients.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawQlt.h"

#include <QString>
#include <memory>
#include <vector>

// A price-list row or list refused (a negative price, a currency without a
// rate, an unknown raw, a copy that failed ...).
PABULON_EXCEPTION_CLASS(EPriceListError, EInputRefused)

class TPriceListRaw : public TRaw {
public:
    // What the row statement selects: one row, every row, the rows of a list.
    enum TLoadMode { lmOneRow = 0, lmAll = 1, lmOneList = 2 };

    explicit TPriceListRaw(TBaseDct* owner = nullptr);
    explicit TPriceListRaw(IRawContext& raws) : TRaw(raws) {}
    ~TPriceListRaw() override;

    // ---- Prices
    double Price() const { return FPrice; }
    // A different price is stored and dated with the server's time; a
    // negative one is refused with EPriceListError.
    void SetPrice(double value);
    double CurrencyPrice() const { return FCurrencyPrice; }
    // As SetPrice; the price in the primary currency follows by the
    // exchange rate of the row's currency when the currency is known.
    void SetCurrencyPrice(double value);
    // The row's own currency, 0 when it takes the raw's.
    int PriceCurrencyID() const { return FPriceCurrencyID; }
    int Priority() const { return FPriority; }
    void SetPriority(int value);
    // The time of the last change of a price or the priority (0: none).
    TDateTime ModificationDate() const { return FModificationDate; }
    // The row was copied from another row: its save writes the copied date.
    bool ChangeModificationDate() const { return FChangeModificationDate; }
    // The database server's current time.
    void RefreshModificationDate();
    int RawGroupID() const { return FRawGroupID; }
    void SetRawGroupID(int value);
    // Raises EPriceListError when the row may not be written: a negative
    // price, a currency missing from the currency dictionary or without a
    // rate, a raw missing from the raw-material dictionary.
    void Validate() const;

    // ---- Loading
    static QString LoadSQL(TLoadMode mode);
    // The rows of one list (`listID`) or of every list (0), owned by `owner`,
    // in the main connection's default transaction when `tran` is null.
    static std::vector<std::unique_ptr<TPriceListRaw>> LoadRows(TBaseDct* owner, int listID, TFbTransaction* tran);

    // ---- TRaw
    int GetRawID() const override { return FRawID; }
    // Refuses a raw the raw-material dictionary does not have.
    void SetRawID(int id) override;
    // The position of the raw's group in the raw-material dictionary.
    int GetSeqGroupID() const override;
    // A row keeps the order of its raw.
    void AssignNewSequenceID() override {}
    // Unique among the rows of the same list (exactly, after trimming).
    bool IsNameUnique(const QString& newName, bool raiseException, const TBaseDct* dct = nullptr) const override;
    // The raw (a dictionary raw, a recipe line or another row) with its
    // values, nested ingredients and enzyme effects; another row also gives
    // its prices, priority and date, a recipe line its price. The row stays
    // in its list.
    void AssignProperties(const TAbstDctObject& source) override;
    // Deletes the row (its copies go with it) and nothing of the raw.
    void Delete(TFbTransaction* tran) override;
    // Writes the row when modified and its loaded copies, after Validate,
    // in `tran` or in a transaction of its own.
    bool Save(TFbTransaction* tran) override;
    void Load(int id, TFbTransaction* tran) override;
    void LoadFromRow(const IStoredRow* row) override;
    // A new row gets the next HOT_RAW_LIST_GEN value (not negated).
    void InitKey() override;
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override;
    QString ClassName() const override { return QStringLiteral("TPriceListRaw"); }

protected:
    int GetCurrencyID() const override;
    // Stores a currency other than the effective one as the row's own;
    // refuses a currency missing from the currency dictionary.
    void DoSetCurrencyID(int value) override;
    std::unique_ptr<TNestedIngredientsList> NewNestedIngredients() override;
    std::unique_ptr<TFmntAffection> NewFmntAffection() override;
    std::unique_ptr<TAbstRawQltList> NewRawQltList() override;
    void AssignSubObjects(TRaw& source) override { AssignOwnedLists(source); }

private:
    bool WriteRow(TFbTransaction* tran);
    void MarkRowSaved();
    static void CheckPrice(double value, const QString& rawName);

    double FPrice = 0;
    double FCurrencyPrice = 0;
    int FPriceCurrencyID = 0;
    int FRawID = 0;
    int FRawGroupID = 0;
    int FPriority = 0;
    TDateTime FModificationDate = 0;
    bool FChangeModificationDate = false;
};

// A row's nutrient value, stored in HOT_RAW_QLT under the row's key.
class TPriceListRawQlt : public TRawQlt {
public:
    using TRawQlt::TRawQlt;
    void WriteRow(TFbTransaction* tran) override;
    void DeleteFromDB(TFbTransaction* tran) override;
};

class TPriceListRawQltList : public TAbstRawQltList {
public:
    using TAbstRawQltList::TAbstRawQltList;
    // The values of another raw; a value the row had and the source lacks
    // stays as 0 marked modified, so that the save overwrites it.
    void Assign(const TAbstRawQltList& source) override;

protected:
    std::unique_ptr<TRawQlt> NewValue(int qltID) override;
    void VisitStoredValues(const std::function<void(const IStoredRow&)>& visit) override;
};

// A row's nested ingredients, in HOT_RAW_NESTED_INGRS.
class TPriseListNestedIngredientList : public TNestedIngredientsList {
public:
    using TNestedIngredientsList::TNestedIngredientsList;

protected:
    QString Table() const override { return QStringLiteral("HOT_RAW_NESTED_INGRS"); }
    QString HostColumn() const override { return QStringLiteral("HOT_RAW_ID"); }
    int HostKey() const override;
};

// A row's enzyme effects, in HOT_RAW_FMNT_AFF_RAW and HOT_RAW_FMNT_AFF_QLT.
class TPriceListFmntAffection : public TFmntAffection {
public:
    using TFmntAffection::TFmntAffection;

protected:
    const TFmntAffStorage& Storage() const override { return TFmntAffStorage::PriceList(); }
    int OwnerKey() const override;
};
