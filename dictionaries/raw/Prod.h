#pragma once
// Products: the kinds of finished feed recipes are made for. A product is
// a raw material extended (it shares the raw key and keeps its names in the
// raw tables) by one row of PROD_DICT, its nutrient requirements (a minimum
// and a maximum per nutrient or per ratio of two nutrients, PRODQREQ), its
// raw input norms and its ration parameters. Kinds 5 (premix) and 6
// (ration) change the units of the requirements; a premix is also kept as
// a raw material so that recipes can use it.
//
// The application owns one product dictionary (ProdDct) with its tree of
// product groups; it follows VER_PROD_DICT_GEN. Requirements, norms and
// parameters are read on first use.
//
//   TProd* prod = AppProdDct(context)->GetByID(recipe->ProdID());
//   for (const auto& [key, requirement] : prod->ProdQltList().Items()) ...

#include "dictionaries/framework/OwnedDictionaries.h"
#include "dictionaries/framework/model/Dct.h"
#include "dictionaries/raw/Raw.h"
#include "dictionaries/raw/RawInputNorms.h"
#include "dictionaries/raw/RawQlt.h"
#include "dictionaries/reference/RawContext.h"

#include <QString>
#include <map>
#include <memory>

class TProd;
class TProdDct;
class TBeast;

// One nutrient requirement of a product.
class TProdQlt : public TRawQlt {
public:
    TProdQlt(TProd* prod, int qltID);

    TProd* Prod() const { return FProd; }
    // The row key, taken from PRODQREQ_GEN when first needed.
    int PKGenID();
    int QltID2() const { return FQltID2; }
    void SetQltID2(int value);
    bool IsRatio() const { return FQltID2 != 0; }
    // Bounds in the requirement's unit; 0 stands for none.
    double QltMin() const { return FQltMin; }
    void SetQltMin(double value);
    double QltMax() const { return FQltMax; }
    void SetQltMax(double value);
    bool Balanced() const { return FBalanced; }
    void SetBalanced(bool value);
    // For a premix: the minimum as it is in the feed the premix goes into.
    double InFeed() const;
    void SetInFeed(double value);
    // The nutrient's name; "A/B" of the short names for a ratio.
    QString Name() const;
    // The unit of the ratio's second nutrient; empty for a plain requirement.
    QString Qlt2MeasureName() const;
    // The stored unit, else by the product's kind: the premix unit (5), the
    // ration unit (6), the base unit.
    TMeasure* CurrentMeasure() const override;

    // Reads a PRODQREQ row; not modified.
    void LoadRow(const IStoredRow& row);
    // Nutrient, second nutrient, bounds and flag of another requirement.
    void AssignRequirement(const TProdQlt& source);
    void ClearRequirement();
    void WriteRow(TFbTransaction* tran) override;
    void DeleteFromDB(TFbTransaction* tran) override;

private:
    friend class TProdQltList;
    // The bounds without the rules of nutrient 282.
    void StoreMin(double value);
    void StoreMax(double value);

    TProd* FProd;
    int FPKGenID = 0;
    int FQltID2 = 0;
    double FQltMin = 0;
    double FQltMax = 0;
    bool FBalanced = false;
};

// The requirements of one product by row key: a nutrient may carry a plain
// requirement and any number of ratios.
class TProdQltList {
public:
    using TItems = std::map<int, std::unique_ptr<TProdQlt>>;

    explicit TProdQltList(TProd* prod) : FProd(prod) {}

    TProd* Prod() const { return FProd; }
    bool Loaded() const { return FLoaded; }
    void SetLoaded(bool value) { FLoaded = value; }
    const TItems& Items() const { return FItems; }
    int Count() const { return static_cast<int>(FItems.size()); }
    TProdQlt* GetByID(int pkGenID) const;
    // The requirement of a nutrient (and second nutrient, 0 for a plain one).
    TProdQlt* Find(int qltID, int qltID2) const;
    // A new requirement; none for an unknown nutrient or a pair the product
    // has. A ratio takes its bounds from the plain requirements of both
    // nutrients when both have one.
    TProdQlt* Add(int qltID, int qltID2);
    // Deletes the requirement's row and the requirement.
    void Delete(int pkGenID, TFbTransaction* tran);
    // Frees the requirement (its row stays).
    void Remove(int pkGenID);

    // Reads the product's rows; rows of unknown nutrients are left out.
    void Load();
    // Copies of the source's requirements with new keys.
    void Assign(const TProdQltList& source);
    bool WriteChanges(TFbTransaction* tran);
    void MarkSaved();

private:
    TProd* FProd;
    bool FLoaded = false;
    TItems FItems;
};

// Ration parameters of a product (1 live weight, 2 weight gain, 8 milk yield ...).
class TProdParams {
public:
    explicit TProdParams(TProd* owner) : FOwner(owner) {}
    bool Loaded() const { return FLoaded; }
    bool Modified() const { return FModified; }
    void Load(TFbTransaction* tran);
    bool Save(TFbTransaction* tran);
    // 0 for a parameter without a value.
    double GetValue(int paramID) const;
    void SetValue(int paramID, double value);
    // Adds every value of the source; modified.
    void Assign(const TProdParams& source);
    void Clear();
    const std::map<int, double>& Values() const { return FValues; }

private:
    friend class TProd;
    TProd* FOwner;
    std::map<int, double> FValues;
    bool FLoaded = false;
    bool FModified = false;
};

class TProd : public TRaw, public IRawInputNormsOwner {
public:
    static constexpr int PremixKindID = 5;
    static constexpr int RacionKindID = 6;
    // The raw group of the raw rows of premix products.
    static constexpr int PremixRawGroupID = 16;

    // "Owner of TProd must be a TProdDct" for any other owner.
    explicit TProd(TBaseDct* owner = nullptr);
    // A product outside any dictionary that works in the context given.
    explicit TProd(IRawContext& raws);
    ~TProd() override;

    // ---- Properties
    int ProdID() const { return RawID(); }
    int NormsOwnerID() const override { return ProdID(); }
    IRawContext& NormsRaws() const override { return Raws(); }
    int ProdTypeID() const { return FProdTypeID; }
    void SetProdTypeID(int value);
    int BstID() const { return FBstID; }
    void SetBstID(int value);
    // The animal kind of BstID, none for 0 or an unknown kind.
    TBeast* Beast() const;
    const QString& OKP() const { return FOKP; }
    void SetOKP(const QString& value);
    const QString& NormativeDocument() const { return FNormativeDocument; }
    void SetNormativeDocument(const QString& value);
    const QString& Certif() const { return FCertif; }
    void SetCertif(const QString& value);
    const QString& AltProdKindName() const { return FAltProdKindName; }
    void SetAltProdKindName(const QString& value);
    const QString& AltProdKindName4Report() const { return FAltProdKindName4Report; }
    int ProdKindID() const { return FProdKindID; }
    void SetProdKindID(int value);
    // The kind's name, read on first use.
    QString ProdKindName();
    const QString& DefaultUsabilityPeriod() const { return FDefaultUsabilityPeriod; }
    void SetDefaultUsabilityPeriod(const QString& value);
    const QString& DefaultStorageTime() const { return FDefaultStorageTime; }
    void SetDefaultStorageTime(const QString& value);
    const QString& ProdDestination() const { return FProdDestination; }
    void SetProdDestination(const QString& value);
    const QString& ProdDestination4Report() const { return FProdDestination4Report; }
    const QString& KPROD() const { return FKPROD; }
    void SetKPROD(const QString& value);
    const QString& KPROD4Report() const { return FKPROD4Report; }
    int GuarantedQltGroupID() const { return FGuarantedQltGroupID; }
    void SetGuarantedQltGroupID(int value);
    bool IsPremixKind() const { return FProdKindID == PremixKindID; }
    bool IsRacionKind() const { return FProdKindID == RacionKindID; }

    // ---- Owned lists, read on first use
    TProdQltList& ProdQltList();
    // The list as it is, not read (for filling it in memory).
    TProdQltList& ProdQltListForBatch();
    TRawInputNorms& RawInputNorms();
    TProdParams& ProdParams();
    TRawInputNorms* RawInputNormsIfMade() const { return FRawInputNorms.get(); }

    // The transaction of the owning dictionary (none: the default one).
    TFbTransaction* Transaction() const;
    TFbTransaction* NormsTransaction() const override { return Transaction(); }

    // ---- Operations
    // A new product in the sample's group with the sample's kind and animal
    // kind; its destination is its (empty) name.
    static std::unique_ptr<TProd> CreateNewFrom(TProdDct* owner, const TProd& sample);
    std::unique_ptr<TAbstDctObject> CreateNew(TBaseDct* owner, int groupID) const override;
    // The raw's part and, from a product, its own attributes, norms,
    // parameters and requirements (new keys).
    void AssignProperties(const TAbstDctObject& source) override;
    // Keeps every requirement's value in the feed: the minimum in the
    // premix follows the new concentration. 0 changes nothing.
    void SetPremixConc(double value) override;
    // The name cannot be shortened: the short name is the raw's.
    void SetShortName(const QString&) override {}
    void Load(int id, TFbTransaction* tran) override;
    void LoadFromRow(const IStoredRow* row) override;
    // Writes the names, the product row (and a premix's raw row), the
    // animal kinds, the norms, the requirements and the parameters that
    // changed, in `tran` or in a transaction of its own.
    bool Save(TFbTransaction* tran) override;
    QString ClassName() const override { return QStringLiteral("TProd"); }

protected:
    void AssignSubObjects(TRaw& source) override;

private:
    bool WriteProduct(TFbTransaction* tran);
    void WriteProdRow(TFbTransaction* tran);
    void WritePremixRaw(TFbTransaction* tran);
    void MarkProductSaved();
    void SetText(QString& field, const QString& value);

    int FProdTypeID = 0;
    int FBstID = 0;
    QString FOKP;
    QString FNormativeDocument;
    QString FCertif;
    QString FAltProdKindName;
    QString FAltProdKindName4Report;
    int FProdKindID = 0;
    QString FProdKindName;
    bool FProdKindNameRead = false;
    QString FDefaultUsabilityPeriod;
    QString FDefaultStorageTime;
    QString FProdDestination;
    QString FProdDestination4Report;
    QString FKPROD;
    QString FKPROD4Report;
    int FGuarantedQltGroupID = 0;
    std::unique_ptr<TProdQltList> FProdQltList;
    std::unique_ptr<TRawInputNorms> FRawInputNorms;
    std::unique_ptr<TProdParams> FProdParams;
};

// A product group with its OKP code and directions for use.
class TProdGroup : public TDctObjectGroup<TProd> {
public:
    TProdGroup(TAbstObjectTreeNode* owner, int id, int parentID) : TDctObjectGroup<TProd>(owner, id, parentID) {}
    const QString& OKP() const { return FOKP; }
    const QString& DirectionToUse() const { return FDirectionToUse; }
    // Name and both texts; modified.
    void Assign(const QString& name, const QString& okp, const QString& directionToUse);

private:
    friend class TProdDct;
    QString FOKP;
    QString FDirectionToUse;
};

class TProdDct : public TAbstDct<TProd, TProdGroup>, public IOwnedDictionary, public IRawContextOwner {
public:
    static constexpr int RootGroupID = 1;

    // In the application's context, or in the raw materials' context handed.
    TProdDct(const TAppContext* context, TFbTransaction* tran);
    // The dictionary works in the application context `raws` is a view of,
    // or in `app` when `raws` is not made yet (a member of a class still
    // being made).
    TProdDct(IRawContext& raws, TFbTransaction* tran, const TAppContext* app = nullptr);
    ~TProdDct() override;

    IRawContext& Raws() const override { return *FRaws; }

    // Every product (one query) and the tree of product groups.
    void Load(TFbTransaction* tran) override;
    // The same with the raw-name cache read anew.
    void ForceLoad(TFbTransaction* tran);
    // A product changed elsewhere may have a new name: loads by force.
    void Reload(TFbTransaction* tran) override;
    // The generic save; without any transaction in one of its own.
    using IOwnedDictionary::Save; // the owner's save stays callable
    bool Save(TFbTransaction* tran) override;
    void InvalidateDct() override;
    void CheckDctIsInvalid() override;
    QString DctName() const override { return QStringLiteral("TProdDct"); }

    // The tree's writer: new groups always get negative keys.
    int ProdGroupDataEvent(TObjectGroup* nodeData, TNodeDataEventKind eventKind, TFbTransaction* tran);

    // ---- The application's owned dictionary
    void Load() override { Load(Tran()); }
    void ForceLoad() override { ForceLoad(Tran()); }
    void Reload() override { ForceLoad(Tran()); }

private:
    TFbDatabase* Database() const;
    void LoadGroups(TFbTransaction* tran);
    void WatchGroups();

    TRawContextRef FRaws;
};

// The products of a context, none when absent.
TProdDct* AppProdDct(IRawContext& raws);
TProdDct* AppProdDct(const TAppContext& context);
