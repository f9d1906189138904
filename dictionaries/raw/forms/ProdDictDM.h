#pragma once
// The data modules of the product windows: the products of the product
// dictionary in the grid table (narrowed to the signed-in user's animal
// kinds), the nutrient requirements of the current product in a second
// table, and the user's edits applied to the product objects. The edits
// stay in memory until the window saves the dictionary.
// - TdmRcpProdDict (compound feeds) adds the raw input norms of a product;
// - TdmRacionProdDict (rations) is the same for ration products;
// - TdmPrmxProdDict (premixes) adds the value in the feed and the premix
//   concentration.
//
// The module shows nothing: an edit it refuses cancels the row and raises
// EProdDictRefusal with the text the window shows; the choices it needs
// (nutrients, a ratio, a unit, a raw material) come through TProdDictPickers.
//
//   auto dm = TdmAbstDict::Create<TdmRcpProdDict>(context, true);
//   dm->BuildData(0);
//   dm->SetCurrDctObjID(prodID);
//   dm->ShowCurrProd();          // what the navigation timer does
//   dm->mdsProdqreq.Edit(); dm->mdsProdqreq.FieldByName("QLT_MIN").SetValue(21.5); dm->mdsProdqreq.Post();
//   dm->Save();

#include "dictionaries/framework/browsers/AbstDict.h"
#include "dictionaries/raw/Prod.h"
#include "dictionaries/reference/Qlt.h"
#include "dictionaries/reference/RawContext.h"

#include <functional>
#include <vector>

class TMeasure;

// An edit of a requirement or a norm the rules refuse; the text is shown
// as an error and the field keeps its old value.
PABULON_EXCEPTION_CLASS(EProdDictRefusal, EInputRefused)

// What the modules ask of the user; the window fills them with its dialogs.
struct TProdDictPickers {
    // "Добавить": 1 a nutrient, 2 a ratio, 0 cancelled; starts on `preset`.
    std::function<int(int preset)> ChooseRequirementKind;
    // Several nutrients, in the order chosen; false when cancelled.
    std::function<bool(int currentQltID, std::vector<int>& qltIDs)> ChooseNutrients;
    // The pair of a ratio; false when cancelled.
    std::function<bool(TRcpQltDesc& relation)> ChooseRelation;
    // A raw material for an input norm; false when cancelled.
    std::function<bool(int& rawID)> ChooseRaw;
};

class TdmAbstProdDict : public TdmAbstDict {
    Q_OBJECT
public:
    TdmAbstProdDict(const TAppContext& context, bool filterByBeast);
    IRawContext& Raws() const { return *FRaws; }
    ~TdmAbstProdDict() override;

    // The recipe kind the module serves (21 compound feed, 22 premix, 24 ration).
    virtual int GetMixType() const = 0;

    // ---- Properties
    bool FilterByBeast() const { return FFilterByBeast; }
    // A change refills the product grid.
    void SetFilterByBeast(bool value);
    TProdDct* ProdDct() const;
    TProd* CurrProd() const;
    // The requirement of the current requirement row, none without one.
    TProdQlt* CurrProdQlt() const;
    int CurrQltID() const;
    bool Loading() const { return FLoading; }

    // Receives the change messages with their event-log type.
    std::function<void(const QString& message, int logType)> OnLog;
    // Whether a product may be changed now (the window's rights and mode);
    // every edit path of the module asks it. Unset: every product.
    std::function<bool(const TProd* prod)> CanEditProd;
    TProdDictPickers Pickers;

    // ---- Requirements
    // Shows the requirements of the current product (the navigation timer's work).
    void ShowCurrProd();
    // Rebuilds the requirement table for a product (none: empty).
    void FillProdQlt(TProd* prod);
    // Asks for nutrients or a ratio and adds them; the last requirement
    // taken or added (its row current), none when nothing was.
    TProdQlt* AddProdQlt();
    // Adds one requirement (qltID2 0: a plain one) to the current product,
    // or takes the row that has the pair; none for nutrient 0.
    TProdQlt* AddProdQltPair(int qltID, int qltID2);
    // Deletes the requirement and its row (0, 0: the current ones), its
    // database row in the module's transaction.
    void DelProdQlt(int prodID, int pkGenID);
    void DelProdQlt(TProdQlt* prodQlt);
    // The current requirement in another unit (the numbers stay).
    void ChangeCurrQltMeasure(const TMeasure* measure);

    // The directions for use of a product: of its group, else of the
    // nearest group above that has them.
    static QString GetDirectionToUse(const TAppContext& context, int prodID);

    TMemTableEh mdsProdqreq{QStringLiteral("mdsProdqreq")};
    TDataSource dsProdqreq;

protected:
    TBaseDct* GetDct() const override;
    const CAbstDctObjClass& GetDctObjClass() const override;
    QString GetKeyField() const override { return QStringLiteral("PROD_ID"); }
    QString GetNamingField() const override { return QStringLiteral("PROD_NAME"); }
    bool IsDctObjFilteredOut(const TAbstDctObject* object) const override;
    void FillDctDSRecord(TAbstDctObject* object, bool refresh) override;
    std::unique_ptr<TAbstDctObject> GetNewDctObj(int groupID) override;
    void ReopenDctDS() override;
    // Writes the requirement into the current requirement row.
    virtual void FillProdQltRecord(TProdQlt* prodQlt);
    // Validation of the minimum and maximum (value: the new one).
    virtual void ValidateQltMinMax(TField* field);

    // Cancels the row being edited and raises the refusal.
    [[noreturn]] void Refuse(TDataSet& table, const QString& message);
    bool MayEdit(const TProd* prod) const { return prod && (!CanEditProd || CanEditProd(prod)); }
    // Refills the current requirement row from its requirement.
    void RefreshCurrProdQltRecord();
    // Locates the requirement row of a key (false when none).
    bool LocateProdQlt(int pkGenID);

    bool FLoading = false;

private:
    void NaviTimer();
    void BalancedChange(TField* field);
    void DailyFeedMinChanged();

    TRawContextRef FRaws;
    bool FFilterByBeast;
};

class TdmRcpProdDict : public TdmAbstProdDict {
    Q_OBJECT
public:
    explicit TdmRcpProdDict(const TAppContext& context, bool filterByBeast = true);
    int GetMixType() const override { return 21; }

    // The product whose norms the norm table shows (a change refills it).
    TProd* CurrProdNorm() const { return FCurrProdNorm; }
    void SetCurrProdNorm(TProd* prod);
    // Refills the norm table for the product.
    void RefreshProdNormValues(TProd* prod);
    // The norm of the current norm row (by its raw material, else its group).
    TRawInputNormValue* CurrProdNormValue() const;
    // Only the product's own raw-material rows change here: the rows of its
    // norm set belong to the set.
    bool CanModifyCurrProdNormValues() const;
    // A raw material's row for the current product (chosen by the user); the
    // row of a raw material the product has is only located.
    TRawInputNormValue* AddProdNormValue();
    // Deletes the norm of a row (0, 0: the current one) and its database row.
    void DelProdNormValue(int prodID, int rowID);
    void DelProdNormValue(TRawInputNormValue* value);
    // The product's norm set becomes another one; its norms are shown.
    void ChangeProdNormSet(int normSetID);

    TMemTableEh mdsProdNormValues{QStringLiteral("mdsProdNormValues")};
    TDataSource dsProdNormValues;

private:
    void AppendNormRecord(const TRawInputNormValue& value);
    void ValidateRawMinMax(TField* field);
    TRawInputNormValue* NormOfRow(TProd* prod) const;

    TProd* FCurrProdNorm = nullptr;
    bool FLoadingNorms = false;
};

class TdmRacionProdDict : public TdmRcpProdDict {
    Q_OBJECT
public:
    explicit TdmRacionProdDict(const TAppContext& context, bool filterByBeast = true)
        : TdmRcpProdDict(context, filterByBeast)
    {
        setObjectName(QStringLiteral("dmRacionProdDict"));
    }
    int GetMixType() const override { return 24; }
};

class TdmPrmxProdDict : public TdmRcpProdDict {
    Q_OBJECT
public:
    explicit TdmPrmxProdDict(const TAppContext& context, bool filterByBeast = true);
    int GetMixType() const override { return 22; }

    // The current product's premix concentration (0 without one); a new one
    // keeps every value in the feed.
    double PremixConc() const;
    void SetPremixConc(double value);

protected:
    std::unique_ptr<TAbstDctObject> GetNewDctObj(int groupID) override;
    void FillProdQltRecord(TProdQlt* prodQlt) override;
    void ValidateQltMinMax(TField* field) override;

private:
    void ValidateInFeed(TField* field);
    bool FBusy = false;
};
