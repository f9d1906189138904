#pragma once
// A raw material (feed ingredient): the object every recipe, product, price
// list and feed programme works with.
//
// TAbstRaw is the dictionary-object core shared by every kind of raw
// (names, external key, comment, use constraints, validation exclusion);
// TRaw adds the feed properties and owns its sub-objects: nutrient values,
// nested ingredients, enzyme effects, tensors, raw and enzyme categories and
// the animal kinds it is allowed for. Each sub-object is read on the first
// use of its property and written by the raw's save only when it was read.
//
// Products, price-list rows and recipe lines derive from TRaw and keep the
// same sub-objects in tables of their own; they supply their list classes
// and load statements through the virtual operations below, and a recipe
// line tells its sub-objects about its recipe through OwnerRecipe.
//
// A save writes the raw and every sub-object in one transaction; the marks
// are cleared only when everything was written, so a failed save can be
// repeated.

#include "dictionaries/framework/model/DctObject.h"
#include "dictionaries/reference/RawUseConstraints.h"
#include "platform/base/Exceptions.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class IRawContext;
class TAbstRawQltList;
class TRawQlt;
class TNestedIngredientsList;
class TFmntAffection;
class TRawQltTensorList;
class TRawCategoriesList;
class TRawFermentCategoriesList;
class TBeastList;
class TRaw;
class IStoredRow;
class IRawQltStorage;

// The conversion of nutrient values into tensors could not start.
PABULON_EXCEPTION_CLASS(ERawConvertError, Exception)

class IRawRecipeSet;

// What a recipe line's sub-objects need of its recipe (the recipe model
// implements it).
class IRawRecipe {
public:
    virtual ~IRawRecipe() = default;
    virtual int RcpID() const = 0;
    // 0 outside a feed programme.
    virtual int FeedPrgID() const = 0;
    // The recipe has a constraint on the nutrient and it is hidden.
    virtual bool IsQltConstraintHidden(int qltID) const = 0;
    // Discards the computed enzyme effects.
    virtual void ResetFermentAdditivity() = 0;
    // The recipe-editing data module that holds the recipe, none without.
    virtual IRawRecipeSet* OwnerDataModule() const = 0;
    // The lines of a raw material in the recipe.
    virtual std::vector<TRaw*> LinesOfRaw(int rawID) const = 0;
};

// The recipes a recipe-editing data module holds.
class IRawRecipeSet {
public:
    virtual ~IRawRecipeSet() = default;
    virtual int GetRcpCount() const = 0;
    virtual IRawRecipe* GetRcp(int index) const = 0;
};

class TAbstRaw : public TAbstDctObject, public IRawUseConstraintsOwner {
public:
    // Stubs of nested recipes.
    static constexpr int FirstStubRawID = 950;
    static constexpr int LastStubRawID = 999;
    // A short name beginning with it stands for none.
    static QString NoShortNameMarker() { return QStringLiteral("#$%^&*"); }

    explicit TAbstRaw(TBaseDct* owner = nullptr);
    // A raw outside any dictionary that works in the context given.
    explicit TAbstRaw(IRawContext& raws);
    ~TAbstRaw() override;

    // ---- Properties
    int RawID() const { return GetRawID(); }
    // A price-list row keeps the raw apart from its own key.
    virtual void SetRawID(int id) { SetID(id); }
    QString RawName() const { return Name(); }
    void SetRawName(const QString& name) { SetName(name); }
    // The stored short name; one that begins with the marker gives the first
    // 32 characters of the name.
    QString RawShortName() const { return ShortName(); }
    void SetRawShortName(const QString& name) { SetShortName(name); }
    const QString& RawName4Report() const { return FRawName4Report; }
    QString RawShortName4Report() const;
    void SetRawName4Report(const QString& name);
    void SetRawShortName4Report(const QString& name);
    const QString& ExternalID() const { return FExternalID; }
    void SetExternalID(const QString& value);
    const QString& Comment() const { return FComment; }
    void SetComment(const QString& value);
    // The key of the raw's copy in a feed programme's store; 0 elsewhere.
    int StorageID() const { return FStorageID; }
    virtual void SetStorageID(int value);
    // Read on first use (in the transaction of the last load by id).
    TRawUseConstraints& RawUseConstraints();
    // Whether nutrient validation leaves the raw out (a raw of a dictionary
    // or a recipe line only; read from the dictionary's list once).
    bool ExcludeFromValidation();
    void SetExcludeFromValidation(bool value);

    int GetRawID() const override { return ID(); }
    QString GetShortName() const override;

    // The raw materials' context the raw works in: its dictionary's (a
    // recipe line: its recipe's); none outside a dictionary.
    virtual IRawContext& Raws() const;
    IRawContext& ConstraintsRaws() const override { return Raws(); }

    // ---- Operations
    // Reads one raw by key (no transaction: the main connection's default one).
    virtual void Load(int id, TFbTransaction* tran);
    // Takes the names, comment, external key and GUID from the application's
    // raw-name cache (empty for a raw it does not hold); not modified. `row`
    // is the kind's stored row (none when the raw has none).
    virtual void LoadFromRow(const IStoredRow* row);
    // A new raw gets a new negative key and a GUID.
    virtual void InitKey();
    virtual bool IsSubobjectsChanged() const { return false; }
    // Ids 950 to 999 (0: the raw's own id).
    bool IsThisStubRawId(int rawID = 0) const;
    // Nutrient validation skips the raw: raws are not validated, or a
    // shipped raw outside developer mode, or the raw is excluded.
    bool DoNotVerifyThisRaw();
    // A recipe line (its sub-objects use their recipe).
    virtual bool IsRecipeLine() const { return false; }
    // Reads the kind's stored row of the raw and takes it (LoadFromRow).
    virtual void LoadStored(int id, TFbTransaction* tran);

    void AssignProperties(const TAbstDctObject& source) override;
    bool Save(TFbTransaction* tran) override;
    void Delete(TFbTransaction* tran) override;
    QString ClassName() const override { return QStringLiteral("TAbstRaw"); }

protected:
    // The writes of the core part (use constraints, V_RAW_DICT row,
    // exclusion list) in `tran`; the marks are cleared by MarkCoreSaved.
    void WriteCore(TFbTransaction* tran);
    void MarkCoreSaved();
    TFbDatabase* Database() const;
    void InitNew(int groupID);

    QString FExternalID;
    QString FComment;
    int FStorageID = 0;
    QString FRawName4Report;
    QString FRawShortName4Report;

private:
    IRawContext* FRaws = nullptr;
    std::unique_ptr<TRawUseConstraints> FRawUseConstraints;
    std::optional<bool> FExcludeFromValidation;
    bool FExclusionChanged = false;
};

// The raw materials' context of a raw, none without a raw.
IRawContext& RawsOf(const TAbstRaw* raw);

class TRaw : public TAbstRaw {
public:
    explicit TRaw(TBaseDct* owner = nullptr);
    explicit TRaw(IRawContext& raws);
    ~TRaw() override;

    // ---- Feed properties
    int RoundDigits() const { return FRoundDigits; }
    // A negative value stores 2.
    virtual void SetRoundDigits(int value);
    double CoeffLost() const { return GetCoeffLost(); }
    void SetCoeffLost(double value) { DoSetCoeffLost(value); }
    // (CoeffLost - 1) x 100; 0 while CoeffLost is 0.
    double PctLost() const { return GetPctLost(); }
    void SetPctLost(double value) { DoSetPctLost(value); }
    int PrimaryQltID() const { return FPrimaryQltID; }
    void SetPrimaryQltID(int value);
    double CreditPct() const { return FCreditPct; }
    void SetCreditPct(double value);
    // The flag, or raw category 1.
    bool IsFerment();
    virtual void SetIsFerment(bool value);
    bool IsFiller() const { return FIsFiller; }
    virtual void SetIsFiller(bool value);
    bool IsPremix() const { return GetIsPremix(); }
    void SetIsPremix(bool value);
    bool IsPremixSource() const { return FIsPremixSource; }
    void SetIsPremixSource(bool value);
    bool IsTara() const { return FIsTara; }
    void SetIsTara(bool value);
    bool IsOuterDoze() const { return FIsOuterDoze; }
    virtual void SetIsOuterDoze(bool value);
    double Doze() const { return FDoze; }
    void SetDoze(double value);
    int FeedTypeID() const { return FFeedTypeID; }
    virtual void SetFeedTypeID(int value);
    double PremixConc() const { return FPremixConc; }
    virtual void SetPremixConc(double value);
    // 1 for a stored 0.
    int CurrencyID() const { return GetCurrencyID(); }
    void SetCurrencyID(int value) { DoSetCurrencyID(value); }
    const QString& CurrencyShortName() const { return FCurrencyShortName; }
    int PhytaseTensorID() const { return FPhytaseTensorID; }
    void SetPhytaseTensorID(int value);
    bool ManualQltCalc() const { return FManualQltCalc; }
    void SetManualQltCalc(bool value);
    bool QltByDM() const { return FQltByDM; }
    void SetQltByDM(bool value);
    // The activity of an enzyme: its primary nutrient's value as a fraction.
    double Activity();
    void SetActivity(double value);
    // Read from the application's blocking list while raw blocking is in
    // force; False otherwise.
    bool Blocked();
    void SetBlocked(bool value);

    // ---- Sub-objects, read on first use
    TAbstRawQltList& RawQltList();
    TNestedIngredientsList& NestedIngredients();
    TFmntAffection& FmntAffection();
    TRawQltTensorList& RawQltTensorList();
    TRawCategoriesList& RawCategories();
    TRawFermentCategoriesList& FermentCategories();
    TBeastList& BeastList();
    // Replaces the kinds when they differ; marks the raw modified then.
    void SetBeastList(const TBeastList& list);
    // The sub-objects when they were made, for a look that reads nothing.
    TAbstRawQltList* RawQltListIfMade() const { return FRawQltList.get(); }
    TNestedIngredientsList* NestedIngredientsIfMade() const { return FNestedIngredients.get(); }
    TFmntAffection* FmntAffectionIfMade() const { return FFmntAffection.get(); }
    TRawQltTensorList* RawQltTensorListIfMade() const { return FRawQltTensorList.get(); }
    // The value list, made when needed but not read (a batch load fills it).
    TAbstRawQltList& RawQltListForBatch();
    // Marks the values, nested ingredients, enzyme effects, tensors and
    // categories read: a raw built in memory has nothing stored.
    void MarkSubObjectsLoaded();

    // ---- Recipe lines (the recipe model overrides these)
    virtual IRawRecipe* OwnerRecipe() const { return nullptr; }
    // The line's price of the raw (per tonne), 0 outside a recipe.
    virtual double RawPrice() const { return 0; }
    // The feed programme's store of the raw's data, none outside a programme.
    virtual IRawQltStorage* QltStorage() const { return nullptr; }
    // Called after every change of the id.
    virtual void IDChanged(int id) {}

    // ---- Operations
    void SetID(int id) override;
    void LoadFromRow(const IStoredRow* row) override;
    // Every stored raw, with `owner` as their owner, into the
    // dictionary (which owns them) or into a list.
    static void BatchLoad(TBaseDct& target, TFbTransaction* tran);
    static std::vector<std::unique_ptr<TRaw>> BatchLoadList(TBaseDct* owner, TFbTransaction* tran);

    // Whether every nutrient value passes its check; the failing nutrients
    // go to `errors` and, with a message, their names and values.
    bool VerifyQlt(const IRawRecipe* rcp, std::vector<int>* errors);
    bool VerifyQlt(QString& errorMessage, const IRawRecipe* rcp, std::vector<int>* errors);
    // Whether a value (in the base unit) of a nutrient is acceptable.
    bool CheckSingleQltValue(const TRawQlt& qlt, double value, const IRawRecipe* rcp);
    // Whether the raw, as an enzyme, is used by recipes with an additivity
    // matrix; with `showDependencies` up to 7 of them, one per line.
    bool IsUsedInFmntAddMX(QString& dependencyList, bool showDependencies, TFbTransaction* tran);
    bool IsUsedInFmntAddMX(TFbTransaction* tran);
    // Turns an enzyme's nutrient values (17 and 18 aside) into tensors at
    // `dose` for each of its animal kinds and sets the values to 0. Refused
    // with ERawConvertError, before anything changes, when the raw already
    // has tensors or has no animal kinds.
    void ConvertRawQltListToTensor(TFbTransaction* tran, double dose, bool save);
    // The raw's name and its non-zero values, one per line (a diagnostic aid).
    QString RawQltText();

    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override;
    void AssignProperties(const TAbstDctObject& source) override;
    bool Save(TFbTransaction* tran) override;
    void Delete(TFbTransaction* tran) override;
    QString ClassName() const override { return QStringLiteral("TRaw"); }
    void LoadStored(int id, TFbTransaction* tran) override;

protected:
    virtual void SaveBeastList(TFbTransaction* tran);
    virtual double GetPctLost() const;
    virtual void DoSetPctLost(double value);
    virtual double GetCoeffLost() const { return FCoeffLost; }
    virtual void DoSetCoeffLost(double value) { FCoeffLost = value; }
    virtual bool GetIsPremix() const { return FIsPremix; }
    virtual int GetCurrencyID() const { return FCurrencyID == 0 ? 1 : FCurrencyID; }
    virtual void DoSetCurrencyID(int value);
    // The classes of the three owned lists.
    virtual std::unique_ptr<TNestedIngredientsList> NewNestedIngredients();
    virtual std::unique_ptr<TFmntAffection> NewFmntAffection();
    virtual std::unique_ptr<TAbstRawQltList> NewRawQltList();
    // Reads the raw's nutrient values (the list's own query, or the
    // programme's store).
    virtual void LoadRawQltList(TAbstRawQltList& list);
    // Every statement of a save of a raw of exactly this class.
    bool WriteChanges(TFbTransaction* tran);
    void MarkSaved();
    // The copy of a source raw's sub-objects for AssignProperties: the
    // lists the raw keeps itself and those of the dictionary raw.
    virtual void AssignSubObjects(TRaw& source);
    // The nutrient values, nested ingredients and enzyme effects only,
    // each marked loaded.
    void AssignOwnedLists(TRaw& source);
    bool BeastListModified() const;
    // The feed type, primary nutrient, dose, premix concentration, losses,
    // rounding, credit and the flags of a row of the raw-material views.
    void ReadFeedProperties(const IStoredRow& row);

    double FCoeffLost = 0;
    int FPrimaryQltID = 0;
    double FCreditPct = 0;
    double FDoze = 0;
    int FFeedTypeID = 0;
    bool FIsFiller = false;
    bool FIsFerment = false;
    bool FIsPremix = false;
    bool FIsPremixSource = false;
    bool FIsOuterDoze = false;
    double FPremixConc = 0;
    int FCurrencyID = 0;
    bool FManualQltCalc = false;
    bool FQltByDM = false;
    bool FIsTara = false;
    int FPhytaseTensorID = 0;
    int FRoundDigits = 0;
    QString FCurrencyShortName;

private:
    bool DoVerifyQlt(QString* errorMessage, const IRawRecipe* rcp, std::vector<int>* errors);
    void ReadCurrencyShortName();

    std::unique_ptr<TRawCategoriesList> FRawCategories;
    std::unique_ptr<TRawFermentCategoriesList> FFermentCategories;
    std::unique_ptr<TRawQltTensorList> FRawQltTensorList;
    std::optional<bool> FBlocked;
    std::optional<bool> FOldBlocked;
    std::unique_ptr<TAbstRawQltList> FRawQltList;
    std::unique_ptr<TBeastList> FBeastList;
    std::unique_ptr<TNestedIngredientsList> FNestedIngredients;
    std::unique_ptr<TFmntAffection> FFmntAffection;
};
