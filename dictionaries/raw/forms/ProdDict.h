#pragma once
// The product windows, one per recipe kind, over the data modules of
// ProdDictDM.h: product groups on the left, the products in the middle and,
// on the right, the pages of the current product: its nutrient
// requirements, its raw input norms and (rations) its ration parameters or
// (premixes) its base concentration.
// - TfmRcpProdDict "Нормативы кормления" (compound feeds),
// - TfmRacionProdDict "Нормативы кормления" (rations),
// - TfmPrmxProdDict "Нормативы премиксов" (premixes).
// A product that may not be changed (a product of the program outside
// developer mode, or any product in a read-only window) takes no edit
// through any of the pages, menus or keys.
//
//   TfmRcpProdDict::ShowProdDict(context, mainWindow, 21);                  // the dictionary menu
//   TAbstDctBrowserParams r = TfmRcpProdDict::SelectProd(context, 24, currentProdID);  // a recipe choosing its product

#include "dictionaries/framework/browsers/DictWindows.h"
#include "dictionaries/raw/forms/ProdDictDM.h"
#include "dictionaries/raw/forms/ProdEntryEditor.h"
#include "platform/base/ScopeGuard.h"
#include "platform/report/ReportPreviewData.h"

#include <QLineEdit>

class QComboBox;
class QLabel;
class QMenu;
class QTabWidget;
struct TColCellParamsEh;

// A number typed in a line ("#,##0.###" and the like) that is not bound to a
// field: `ValueEdited` follows a changed value when the edit is left or Enter is pressed.
class TProdNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    TProdNumberEdit(const QString& displayFormat, QWidget* parent = nullptr);
    double Value() const { return FValue; }
    // Shows a value without announcing it.
    void SetValue(double value);
    std::function<void(double value)> ValueEdited;
    // What leaving the edit does after the value was taken (premix concentration 0).
    std::function<void()> OnLeave;
    void Commit();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString FDisplayFormat;
    double FValue = 0;
};

class TfmAbstProdDict : public TfmAbstGroupDict, public IReportPreviewProvider {
    Q_OBJECT
public:
    explicit TfmAbstProdDict(const TBrowserArgs& args);
    ~TfmAbstProdDict() override;

    TdmAbstProdDict* ProdDM() const { return static_cast<TdmAbstProdDict*>(DctDM()); }
    // Whether the product may be changed here now.
    bool CanEditProd(const TProd* prod) const;
    // The root group of the tree for a recipe kind in a select mode (0: the whole tree).
    static int SelectModeRootGroup(int mixType);
    // The requirement print on the current product (none without one).
    TReportPreviewSources ReportPreviewSources() override;

    QTabWidget* pgcProdProperties;
    QWidget* tsProdQltReq;
    TDBGridEh* dgrProdQltReq;
    QMenu* pmProdProperties;

protected:
    // ---- The window's own hooks
    virtual TDctDMClass GetProdDMClass() const;
    // The detail grids of the pages (the requirement grid first).
    virtual std::vector<TDBGridEh*> DetailGrids() const { return {dgrProdQltReq}; }
    // Enables the page controls for the current product.
    virtual void ApplyProdEditable(TProd* prod);
    void InstallPickers(TdmAbstProdDict* dm);

    // ---- Dictionary window hooks
    TDctDMClass GetDctDMClass() const override { return GetProdDMClass(); }
    TDctObjEditorClass GetDctObjEditorClass() const override;
    QString GetDictionaryName() const override;
    bool LogsObjectChanges() const override { return true; }
    void SetupDctDM() override;
    void InitGroupFrame() override;
    int GetGroupRootID() const override;
    void CurrDctObjChanged(TAbstDctObject* object) override;
    void DoAdd() override;
    void DoDelete() override;
    void DoCopy() override;
    int GetImportObjectType() const override;
    // The requirements of the current product on paper.
    void DoPrint() override;
    QString GetCurrentObjectInfo(const QString& message, const QString& context) const override;
    void PrepareData() override;
    bool PrepareDataOnCreate() const override { return true; }
    void UpdateActions(QWidget* control) override;
    void SetBrowserReadOnly() override;
    void showEvent(QShowEvent* event) override;

    bool DetailGridActive(const TDBGridEh* grid) const;
    // A read-only dialog of a product of the program still writes its
    // texts for other programs when the window may change anything.
    template <class T>
    TDctObjEditorClass ProdEditorClass() const
    {
        return EditorClass<T>();
    }
    void ChooseMeasure();

private:
    void ColourProductCell(TColumnEh* column, TColCellParamsEh& params);
    void QltGridColumnEntered();
};

class TfmRcpProdDict : public TfmAbstProdDict {
    Q_OBJECT
public:
    explicit TfmRcpProdDict(const TBrowserArgs& args);
    ~TfmRcpProdDict() override;

    TdmRcpProdDict* RcpDM() const { return static_cast<TdmRcpProdDict*>(DctDM()); }

    // The product window of a recipe kind (21 compound feed, 22 premix,
    // 24 ration) in the work area.
    static TfmAbstProdDict* ShowProdDict(const TAppContext& context, QWidget* owner, int mixType);
    // The product window of the recipe kind as a modal picker positioned on
    // `prodID`; the chosen product in SelKey, Canceled when none.
    static TAbstDctBrowserParams SelectProd(const TAppContext& context, int mixType, int prodID);

    QWidget* tsRawInputNorms;
    QLabel* lblProdNorms;
    QComboBox* cbxProdNorms;
    TDBGridEh* dgrRawInputNorms;

    // Fills the norm-set list once (as the page's first showing does).
    void LoadNormSets();

protected:
    TDctDMClass GetProdDMClass() const override;
    QString GetDictionaryName() const override;
    std::vector<TDBGridEh*> DetailGrids() const override { return {dgrProdQltReq, dgrRawInputNorms}; }
    void ApplyProdEditable(TProd* prod) override;
    void SetupDctDM() override;
    void CurrDctObjChanged(TAbstDctObject* object) override;
    void DoAdd() override;
    void DoDelete() override;
    void UpdateActions(QWidget* control) override;
    virtual void PageChanged(int index);

private:
    void SyncNormSet(TProd* prod);
    void NormSetChosen(int index);

    bool FNormSetsLoaded = false;
    bool FSyncingNormSet = false;
};

class TfmRacionProdDict : public TfmRcpProdDict {
    Q_OBJECT
public:
    explicit TfmRacionProdDict(const TBrowserArgs& args);

    QWidget* tsRacionParams;
    TProdNumberEdit* edtYieldMilk;
    TProdNumberEdit* edtWeightGain;
    TProdNumberEdit* edtLiveWeight;

protected:
    TDctDMClass GetProdDMClass() const override;
    TDctObjEditorClass GetDctObjEditorClass() const override;
    int GetGroupRootID() const override { return 500; }
    void ApplyProdEditable(TProd* prod) override;
    void CurrDctObjChanged(TAbstDctObject* object) override;
    void PageChanged(int index) override;

private:
    void ShowParams();
    void ParamEdited(int paramID, double value);
};

class TfmPrmxProdDict : public TfmRcpProdDict {
    Q_OBJECT
public:
    explicit TfmPrmxProdDict(const TBrowserArgs& args);

    TdmPrmxProdDict* PrmxDM() const { return static_cast<TdmPrmxProdDict*>(DctDM()); }

    QWidget* pnlPrmxConc;
    QLabel* lblPrmxConc;
    TProdNumberEdit* edtPrmxConc;

protected:
    TDctDMClass GetProdDMClass() const override;
    TDctObjEditorClass GetDctObjEditorClass() const override;
    QString GetDictionaryName() const override;
    int GetGroupRootID() const override { return 300; }
    void ApplyProdEditable(TProd* prod) override;
    void CurrDctObjChanged(TAbstDctObject* object) override;
};
