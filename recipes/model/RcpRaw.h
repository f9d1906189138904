#pragma once
// A raw material as it stands in one recipe: everything a dictionary raw
// material has, plus its share of the recipe, its limits, prices and the
// price list they come from, its dry-matter amount, doses, its place in the
// concentrate part and the optimiser's results. A line may stand for a
// nested recipe (a stub raw id 950..999 and the document id) or for the
// recipe's own concentrate (raw 100).
//
// Shares are percentages of the recipe (a ration reads them as amounts);
// prices are per tonne in the recipe's currency.

#include "dictionaries/raw/Raw.h"
#include "recipes/model/RcpTypes.h"

#include <QVariant>
#include <memory>
#include <unordered_map>
#include <vector>

class TAbstRcpData;
class IRcpContext;
class TRcpRawQlt;
class TRcpRawQltList;
class TNestedIngredient;
class IRcpStoredRow;
class IStoredRow;

class TRcpRaw : public TRaw {
public:
    explicit TRcpRaw(TAbstRcpData* rcp);
    ~TRcpRaw() override;

    TAbstRcpData* Rcp() const { return FRcp; }
    // The raw materials' context of its recipe (none without one).
    IRawContext& Raws() const override;
    // Takes the dictionary part, the values and the sub-objects of a raw.
    void AssignFromRaw(TRaw& source);
    // Marks the sub-objects read: a line built in memory has none stored.
    void MarkLoadedInMemory();

    // ---- Share and limits
    // The setters of what comes from outside (share, limits, prices, doses,
    // the dry-matter amount) refuse a number that is not finite with
    // ERcpEditRefused (RcpValueChecks.h); those of what the model and the
    // optimiser work out only assert it.
    double RawPct() const { return GetRawPct(); }
    void SetRawPct(double value);
    double RawPctBeforeRounding() const { return FRawPctBeforeRounding; }
    void SetRawPctBeforeRounding(double value);
    double RawPctInConc() const { return FRawPctInConc; }
    void SetRawPctInConc(double value);
    double RawMin() const { return FRawMin; }
    void SetRawMin(double value);
    double RawMax() const { return FRawMax; }
    void SetRawMax(double value);
    double BasicRawMin() const { return FBasicRawMin; }
    void SetBasicRawMin(double value);
    double BasicRawMax() const { return FBasicRawMax; }
    void SetBasicRawMax(double value);
    double TempRawMin() const { return FTempRawMin; }
    void SetTempRawMin(double value);
    double TempRawMax() const { return FTempRawMax; }
    void SetTempRawMax(double value);
    bool IsInnerDoze() const { return !IsOuterDoze(); }
    bool Concentrated() const { return FConcentrated; }
    void SetConcentrated(bool value);
    bool IsDavalRaw() const { return FIsDavalRaw; }
    void SetIsDavalRaw(bool value) { FIsDavalRaw = value; }
    bool IsDisabledIngredient() const { return FIsDisabledIngredient; }
    void SetIsDisabledIngredient(bool value);

    // The step by which a limit is shifted: 0.001 below 0.01, 0.01 below 2,
    // 0.1 below 20, 1 below 100, else 0.
    static double GetRawDelta(double limit);
    virtual double CalcRawConstraintDiff(double limit, bool shiftUp) const;
    bool IsAcceptableValue(double value, double delta) const;
    // The share sits at a limit: its price range is worth computing.
    bool NeedDiffPrice() const;

    // ---- Prices
    double RawPrice() const override { return GetRawPrice(); }
    void SetRawPrice(double value);
    double CurrencyPrice() const { return FCurrencyPrice; }
    void SetCurrencyPrice(double value);
    int HotRawListID() const { return FHotRawListID; }
    void SetHotRawListID(int value) { FHotRawListID = value; }
    double Cost() const { return GetCost(); }
    double ConcCost() const { return GetConcCost(); }

    // ---- Optimiser results
    int LimitType() const { return FLimitType; }
    void SetLimitType(int value) { FLimitType = value; }
    double ShadowPrice() const { return FShadowPrice; }
    void SetShadowPrice(double value);
    double PriceDeltaMin() const { return FPriceDeltaMin; }
    void SetPriceDeltaMin(double value);
    double PriceDeltaMax() const { return FPriceDeltaMax; }
    void SetPriceDeltaMax(double value);

    // ---- Dry matter, doses, humidity
    // The raw's dry matter (nutrient 18) in percent / 100.
    double DryMatterFraction() const;
    double DMValue() const;
    bool HasStoredDMValue() const { return !FDMValue.isNull(); }
    void SetDMValue(double value) { DoSetDMValue(value, false); }
    // Sets the dry-matter amount and derives the share from it. Without dry
    // matter the share becomes 0 and ERcpNoDryMatter is raised.
    void DoSetDMValue(double value, bool force);
    bool BlockRawDMChange() const { return FBlockRawDMChange; }
    void SetBlockRawDMChange(bool value) { FBlockRawDMChange = value; }
    double DosePerQuantum() const { return FDosePerQuantum; }
    void SetDosePerQuantum(double value);
    double DosePerMixer() const { return FDosePerMixer; }
    void SetDosePerMixer(double value);
    // A value of the line at the recipe's normalised humidity.
    double HumidityNormalisedValue(double value, int qltID) const;
    double QltCalcCoeff() const;
    double ConcQltCalcCoeff() const;

    // ---- Losses
    double PctLostValue() const;

    // ---- Nested recipes, order, names
    int DocID() const { return FDocID; }
    // Stores the document id (the loading reads its number and comment).
    void SetDocID(int value) { FDocID = value; }
    void SetDocTexts(const QString& docNum, const QString& docStrNum, const QString& docComment);
    const QString& DocNum() const { return FDocNum; }
    const QString& DocStrNum() const { return FDocStrNum; }
    const QString& DocComment() const { return FDocComment; }
    // The code of the nested recipe's product.
    QString DocKProd() const;
    int RawProdID() const { return FRawProdID; }
    void SetRawProdID(int value) { FRawProdID = value; }
    virtual bool IsVirtualConcentrate() const { return RawID() == RcpIDs::VirtualConcentrateRaw; }
    virtual bool IsNestedRecipe() const { return FDocID != 0; }
    // The name of the line (a nested recipe: the name format expanded).
    QString LineName() const;
    static QString ExpandNameFormat(const QString& format, const QString& docNum, const QString& kprod,
                                    const QString& comment);
    int RcpRepID() const { return FRcpRepID; }
    void SetRcpRepID(int value) { FRcpRepID = value; }
    int RcpRawSequenceID() const { return FRcpRawSequenceID; }
    void SetRcpRawSequenceID(int value);
    bool GetRawSortOptions(TRawSortOptionsNameType index) const { return FRawSortOptions[index]; }
    void SetRawSortOptions(TRawSortOptionsNameType index, bool value) { FRawSortOptions[index] = value; }
    void RefreshSortOptions();
    virtual int SortingValue() const;
    virtual void Init() {}

    // ---- Nutrient values and nested ingredients
    TRcpRawQltList& RcpRawQltList();
    TRcpRawQlt* RawQltByID(int qltID);
    // The raw, or one of its nested ingredients, has dose-response tables:
    // its values come from them even where it stores none.
    bool IsMatrixRaw();
    // Refuses a matrix raw already present with ECantAddRaw.
    void AddNestedIngredient(int rawID);
    void RemoveNestedIngredient(int rawID);
    void SetNestedIngredientPct(int rawID, double pct);
    // The nutrient values, composition and enzyme effects of a price
    // list's row of the raw; the dose-response tables apart.
    void LoadRawQltFromPriceList(TRaw& entry);
    void AssignTensorsFrom(TRaw& entry);

    // ---- TRaw
    void SetRoundDigits(int value) override;
    void SetIsOuterDoze(bool value) override;
    void SetFeedTypeID(int value) override;
    IRawRecipe* OwnerRecipe() const override;
    // From another line also its share, limits, prices, doses and row key
    // (kept in an exact copy of the recipe, else a new one).
    void AssignProperties(const TAbstDctObject& source) override;
    bool IsRecipeLine() const override { return true; }
    QString ClassName() const override { return QStringLiteral("TRcpRaw"); }
    // The line's own columns of its recipe row (RCPREP); the dictionary
    // part comes from the raw. A value its field cannot hold raises
    // ERcpDamaged (RcpValueChecks.h).
    virtual void LoadRow(const IRcpStoredRow& row);
    // A line is read only from its row (LoadRow), never by the raw's query.
    void LoadFromRow(const IStoredRow*) override {}
    // Reads the line's stored nutrient values (by its storage id) into
    // `values`, through the recipe's queries; a line outside a recipe has none.
    void LoadStoredValues(TRcpRawQltList& values);

protected:
    virtual double GetRawPct() const;
    virtual void DoSetRawPct(double value);
    virtual double GetRawPrice() const;
    virtual double GetCost() const = 0;
    virtual double GetConcCost() const { return 0; }
    double GetCoeffLost() const override;
    void DoSetCoeffLost(double value) override;
    double GetPctLost() const override;
    bool GetIsPremix() const override;
    std::unique_ptr<TAbstRawQltList> NewRawQltList() override;
    std::unique_ptr<TNestedIngredientsList> NewNestedIngredients() override;
    std::unique_ptr<TFmntAffection> NewFmntAffection() override;
    // The values from the feed programme's store when the line has one,
    // else through the recipe's queries (LoadStoredValues).
    void LoadRawQltList(TAbstRawQltList& list) override;

    TAbstRcpData* FRcp;
    double FRawPct = 0;

private:
    void NoteOutCost();
    // A dose changed: the line is modified and the recipe recalculates.
    void DoseChanged();
    int FDocID = 0;
    bool FConcentrated = false;
    double FRawMin = 0, FRawMax = 0;
    double FBasicRawMin = 0, FBasicRawMax = 0;
    double FTempRawMin = 0, FTempRawMax = 0;
    bool FIsDavalRaw = false;
    int FHotRawListID = 0;
    double FCurrencyPrice = 0;
    double FRawPctInConc = 0;
    int FLimitType = 0;
    double FShadowPrice = 0;
    double FPriceDeltaMin = 0, FPriceDeltaMax = 0;
    QString FDocNum, FDocStrNum, FDocComment;
    bool FRawSortOptions[2] = {true, false};
    int FRcpRepID = 0;
    double FRawPrice = 0;
    double FDosePerQuantum = 0, FDosePerMixer = 0;
    QVariant FDMValue;
    bool FBlockRawDMChange = false;
    double FRawPctBeforeRounding = 0;
    int FRcpRawSequenceID = 0;
    int FRawProdID = 0;
    bool FIsDisabledIngredient = false;
};

// The lines of one recipe: owned, indexed by raw id, with the side lists of
// enzyme lines and enzyme ingredients that the enzyme effects walk.
class TRcpRawList {
public:
    explicit TRcpRawList(TAbstRcpData* rcp) : FRcp(rcp) {}
    ~TRcpRawList();

    TAbstRcpData* Rcp() const { return FRcp; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TRcpRaw* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }
    // Takes the line; a raw id already present raises EListError "Duplicates not allowed" and the
    // line is freed.
    TRcpRaw* Add(std::unique_ptr<TRcpRaw> line);
    // Frees the line.
    void Remove(const TRcpRaw* line);
    void Clear();
    TRcpRaw* GetByID(int rawID) const;
    TRcpRaw* GetByDocID(int docID) const;
    const std::vector<TRcpRaw*>& FmntRawList() const { return FFmntRawList; }
    const std::vector<TNestedIngredient*>& FmntNestedIngList() const { return FFmntNestedIngList; }
    // Puts the line's enzymes into the side lists again (after its
    // ingredients changed).
    void RefreshSideLists(TRcpRaw* line);
    // Takes a nested ingredient out of the side list before it is freed.
    void ForgetIngredient(const TNestedIngredient* entry);

private:
    void Added(TRcpRaw* line);
    void Leaving(TRcpRaw* line);

    TAbstRcpData* FRcp;
    std::vector<std::unique_ptr<TRcpRaw>> FItems;
    std::unordered_map<int, TRcpRaw*> FInternalIndex;
    std::vector<TRcpRaw*> FFmntRawList;
    std::vector<TNestedIngredient*> FFmntNestedIngList;
};

// The refusal of a raw with dose-response tables that the recipe holds already.
QString CantAddMatrixRawText(IRcpContext& context, int rawID);

// Orders lines by nested document, then dictionary sequence.
int CompareRcpRawsBySequence(const TRcpRaw& a, const TRcpRaw& b);
