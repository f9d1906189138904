#pragma once
// The analysis editors of one recipe's batches: the list of analyses, the
// nutrient rows of the current one beside the recipe's limits, and its
// safety-control template. Everything is written on the window's own
// transaction, committed when the window is closed with OK and rolled back
// when it is cancelled or read-only. Refused input is shown once and
// nothing is stored.
//
//   TfmMixedFeedQltCertEditor editor(db, rcpID, clientID, access, owner);
//   editor.exec();

#include "core/AccessTypes.h"
#include "quality/analyses/QltAnalysis.h"
#include "quality/analyses/QltCertRecipe.h"
#include "quality/forms/QltCertEditorEnv.h"

#include <QDialog>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TDBGridEh;
class TDataSource;
class TFbDatabase;
class TQltAnalysesStore;
class TQltCertTables;
class TQltEditTransaction;
class TQltCertInfoPanel;
class TQltSafetyRows;
class TQltCertPrinter;
class QToolButton;
struct TQltCertPrintEnv;

class TfmAbstQltCertEditor : public QDialog {
    Q_OBJECT
public:
    // Throws (the window is not made) for atNone and atDenyAll.
    TfmAbstQltCertEditor(TFbDatabase* db, TAccessType access, QWidget* parent);
    ~TfmAbstQltCertEditor() override;
    bool ReadOnly() const { return FReadOnly; }

protected:
    TFbDatabase* FDb;
    std::unique_ptr<TQltEditTransaction> FTran;
    std::unique_ptr<TQltAnalysesStore> FStore;
    bool FReadOnly = false;
};

class TfmMixedFeedQltCertEditor : public TfmAbstQltCertEditor {
    Q_OBJECT
public:
    TfmMixedFeedQltCertEditor(TFbDatabase* db, int rcpID, std::optional<int> clientID, TAccessType access,
                              QWidget* parent = nullptr);
    ~TfmMixedFeedQltCertEditor() override;

    // What the program hands the editor; before PrepareData.
    void SetEnv(TQltCertEditorEnv env) { FEnv = std::move(env); }
    // Reads the recipe, opens the lists; a recipe without an analysis gets
    // its first one.
    void PrepareData();
    int CurrAnalyzeID() const { return FCurrAnalyzeID; }
    // The analyses list the product's guaranteed nutrients.
    bool IsNewSert() const { return isNewSert; }

    TDBGridEh* dgrDDB = nullptr;
    TDBGridEh* dgrAnalyzeQlt = nullptr;
    TDBGridEh* dgrSuppQlt = nullptr;
    TDBGridEh* dgrBAV = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTabWidget* tcQltTypes = nullptr;
    TQltSafetyRows* pnSafety = nullptr;
    TQltCertInfoPanel* pnQltCertInfo = nullptr;
    QComboBox* cbSafetyTemplate = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnAddTemplate = nullptr;
    QPushButton* btnRemoveTemplate = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void done(int result) override;

    // The certificate and label prints (QltCertPrint.cpp): the print button
    // with its menu and the window's menu "Печать".
    void AttachPrint(TQltCertPrintEnv env);
    TQltCertPrinter* Printer() const { return FPrinter; }
    QToolButton* tbPrintQltCert = nullptr;

protected:
    virtual void FillAnalysisQltFromRcp(int pkgenID);
    int RcpID() const { return FRcpID; }
    // What was read of the recipe; none when it was not read.
    const std::optional<TQltCertRecipe>& Recipe() const { return FRecipe; }

private:
    void BuildLayout();
    TDBGridEh* MakeGrid(QWidget* parent, TDataSource* source, const QString& name);
    void ReloadAnalyses(int selectKey);
    void ShowCurrent();
    void FillQltGrid(bool supplementary, int selectQltID = 0);
    void FillSafetyTemplateCombo();
    void AddAnalysis();
    void CopyAnalysis();
    void DeleteCurrent();
    void AddTemplate();
    void RemoveTemplate();
    void TemplateChosen(int index);
    void AnalysisPosted();
    void QltRowPosted(bool supplementary);
    TQltAnalysis* StoredAnalysis(int key);
    void ReadRecipe();
    // The nutrient grid has the focus: the add command picks a nutrient.
    bool NutrientGridActive() const;
    void AddQltByHand();
    void ChooseClient();
    void ProdTypeChanged(int prodTypeID);

    int FRcpID;
    std::optional<int> FClientID;
    int FCurrAnalyzeID = 0;
    bool FFilling = false;
    std::vector<TQltAnalysis> FAnalyses;
    std::unique_ptr<TQltCertTables> FTables;
    TQltCertEditorEnv FEnv;
    std::optional<TQltCertRecipe> FRecipe;
    bool isNewSert = false;
    TQltCertPrinter* FPrinter = nullptr;
};

class TfmPremixQltCertEditor : public TfmMixedFeedQltCertEditor {
    Q_OBJECT
public:
    using TfmMixedFeedQltCertEditor::TfmMixedFeedQltCertEditor;

protected:
    void FillAnalysisQltFromRcp(int pkgenID) override;
};
