#pragma once
// The window "Матрицы аддитивности ферментов": the enzyme additivity
// matrices in a list and the current matrix below it as an editable grid,
// one row per combination of enzyme categories and one coefficient column
// per matrix column and category. A matrix that recipes name is shown
// read-only and cannot be opened for editing. The grid edits the matrix of
// the dictionary directly; the window saves the dictionary when closed
// with OK and reloads it otherwise.
//
// - TdmFermentAddMXDict / TfmFermentAddMXDict: the list and the window.
// - TfmFermentAddMXPropDlg: "Свойства матрицы ферментов" (name, categories).
// - TdmFermentAddMXEntryEditor / TfmFermentAddMXEntryEditor: the grid.
// - TfmFermentAddMXColumnDlg: the nutrients and nutrient groups of a column.

#include "dictionaries/framework/browsers/DictWindows.h"
#include "dictionaries/reference/FermentCategory.h"
#include "dictionaries/reference/Qlt.h"

#include <vector>

class QToolBar;
class QSplitter;
class TDBEditEh;
class TFermentAddMatrix;
class TFermentAddMatrixColumn;

class TdmFermentAddMXDict : public TdmAbstDict {
    Q_OBJECT
public:
    explicit TdmFermentAddMXDict(const TAppContext& context);
    TFermentAddMatrix* CurrMatrix() const;

protected:
    TBaseDct* GetDct() const override;
    const CAbstDctObjClass& GetDctObjClass() const override;
    QString GetKeyField() const override { return QStringLiteral("FERMENT_ADD_MX_ID"); }
    QString GetNamingField() const override { return QStringLiteral("FERMENT_ADD_MX_NAME"); }
    void FillDctDSRecord(TAbstDctObject* object, bool refresh) override;
};

class TdmFermentAddMXEntryEditor : public QObject {
    Q_OBJECT
public:
    explicit TdmFermentAddMXEntryEditor(QObject* owner = nullptr);

    TMemTableEh mdsMainData{QStringLiteral("mdsMainData")};
    TDataSource* dsMainData;

    // Makes the fields and rows of the matrix (none: the two fixed columns only).
    void BuildData(TFermentAddMatrix* matrix);
    TFermentAddMatrix* Matrix() const { return FMatrix; }
    bool IsDataBuilding() const { return FDataBuilding > 0; }
    static bool IsCoeffField(const QString& fieldName);
    static bool IsCoeffField(const TField* field);
    // "MX<column>_<category>"; false for another name.
    static bool ParseCoeffField(const QString& fieldName, int& columnID, int& categoryID);
    static QString CoeffFieldName(int columnID, int categoryID);
    int GetCurrRowID() const;
    // Removes the matrix column of a coefficient field; false when there is none.
    bool DeleteMXColumn(const TField* field);
    void DisableDataSet();
    void EnableDataSet();

private:
    void CoefficientChanged(TField* field);

    int FDataBuilding = 0;
    TFermentAddMatrix* FMatrix = nullptr;
};

class TfmFermentAddMXEntryEditor : public QWidget {
    Q_OBJECT
public:
    // The grid works in the context of its window.
    TfmFermentAddMXEntryEditor(const TAppContext& context, QWidget* owner, int fermentAddMXID);
    ~TfmFermentAddMXEntryEditor() override;

    void Refresh(int fermentAddMXID, bool savePos);
    void Refresh(TFermentAddMatrix* matrix, bool savePos);
    bool IsDataBuilding() const { return FDataBuilding > 0; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TFermentAddMatrix* Matrix() const { return FMatrix; }
    TdmFermentAddMXEntryEditor* DM() const { return FDM.get(); }

    TDBGridEh* dgrFermentAddMX;
    QToolBar* tbrMain;
    QMenu* pmDefault;
    QAction* acAddCol;
    QAction* acDelCol;
    QAction* acEditFermentCategory;

    void AddColumn();
    void DeleteColumn();
    void EditFermentCategory();
    void UpdateActions();

private:
    void ColumnEntered();

    const TAppContext& FContext;
    std::unique_ptr<TdmFermentAddMXEntryEditor> FDM;
    TFermentAddMatrix* FMatrix = nullptr;
    int FDataBuilding = 0;
    int FRowStorageID = 0;
    QString FColStorageID;
    bool FReadOnly = false;
};

class TfmFermentAddMXColumnDlg : public TfmAppDlg {
    Q_OBJECT
public:
    TfmFermentAddMXColumnDlg(const TAppContext& context, TFermentAddMatrixColumn* column, bool readOnly, bool isNewObj);
    static int ShowDialog(const TAppContext& context, TFermentAddMatrixColumn* column, bool readOnly, bool isNewObj);

    QLabel* lblQlt;
    TDBEditEh* cbxQlt;
    QLabel* lblQltGroup;
    TDBEditEh* cbxQltGroup;
    QAction* acOK;

    void cbxQltButtonClick();
    void cbxQltGroupButtonClick();
    const std::vector<TQltDctItem*>& QltList() const { return FQltList; }

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    void ShowTexts();

    const TAppContext& FContext;
    TFermentAddMatrixColumn* FMXColumn;
    std::vector<TQltDctItem*> FQltList;
    std::vector<TDctObjectGroup<TQltDctItem>*> FQltGroupList;
    bool FDlgReadOnly;
    bool FIsNewObj;
};

class TfmFermentAddMXPropDlg : public TfmAbstDctObjEditor {
    Q_OBJECT
public:
    TfmFermentAddMXPropDlg(const TAppContext& context, TAbstDctObject* object, bool readOnly, bool isNew);

    TFermentAddMatrix* Matrix() const;

    QLabel* lblName;
    QLineEdit* edtName;
    QLabel* lblFermentCategories;
    TDBEditEh* edtFermentCategories;

    void edtFermentCategoriesButtonClick();

protected:
    void ClearRequiredFields() override;
    bool GetMissingRequiredFields(QString& message) override;
    void LoadObjToControls() override;
    void SaveControlsToObj() override;

private:
    TFermentCategoriesList FFermentCategories;
    bool FFermentCategoriesModified = false;
};

class TfmFermentAddMXDict : public TfmAbstDict {
    Q_OBJECT
public:
    explicit TfmFermentAddMXDict(const TBrowserArgs& args);
    ~TfmFermentAddMXDict() override;


    TdmFermentAddMXDict* MXDM() const { return static_cast<TdmFermentAddMXDict*>(DctDM()); }
    // Whether the grid of the current matrix may change.
    bool MatrixEditable(TFermentAddMatrix* matrix) const;

    QSplitter* splGrid;
    QWidget* pnlDetail;
    TfmFermentAddMXEntryEditor* fmFermentAddMXEntryEditor;

protected:
    TDctDMClass GetDctDMClass() const override;
    TDctObjEditorClass GetDctObjEditorClass() const override;
    QString GetDictionaryName() const override;
    bool PrepareDataOnCreate() const override { return true; }
    void CurrDctObjChanged(TAbstDctObject* object) override;
    void DoEdit() override;
    void SwitchToReadOnly() override;
    // The current matrix into an exchange package (the changes saved first).
    void DoSaveObjToXML() override;
};
