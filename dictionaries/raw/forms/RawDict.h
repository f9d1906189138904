#pragma once
// TfmRawDict: "Ингредиенты", the raw-material dictionary window: the group
// tree, the raw materials of the selected group, and on the right the
// detail panel of the current raw material (TfrmRawProps). Besides the
// dictionary window's commands it prints the current raw material's
// nutrient values and the cross table of a group, recalculates the formula
// values of one or all raw materials, blocks a raw material, excludes it
// from validation, shows its validation errors and converts an enzyme's
// values into dose-response matrices. Other windows open it as a picker
// (one raw material, or several to choose nested ingredients).
//
//   ::ShowBrowser<TfmRawDict>(context, mainWindow);                     // the menu entry
//   std::vector<int> ids = TfmRawDict::PickNestedIngredients(context, 0, premix);

#include "dictionaries/framework/browsers/DictWindows.h"
#include "dictionaries/raw/forms/RawDictDM.h"
#include "dictionaries/raw/forms/RawPropsFrame.h"
#include "platform/report/ReportPreviewData.h"

class QLabel;
class QMenu;
class QSplitter;

class TfmRawDict : public TfmAbstGroupDict, public IReportPreviewProvider {
    Q_OBJECT
public:
    explicit TfmRawDict(const TBrowserArgs& args);
    ~TfmRawDict() override;

    // The multi-selection picker of nested ingredients of `host` (its
    // present ones marked); the chosen ids, none when cancelled.
    static std::vector<int> PickNestedIngredients(const TAppContext& context, int selKey, TRaw* host);
    // The raw-material group tree's statement in a context (its developers'
    // mode shows the keys).
    static QString GetGroupsSelectSQL(const TAppContext& context);

    TdmRawDict* DctDM() const { return static_cast<TdmRawDict*>(TfmAbstGroupDict::DctDM()); }
    TRaw* CurrRaw() const { return DctDM() ? DctDM()->CurrRaw() : nullptr; }
    // The validation message of the current raw material, empty when it passes.
    QString GetCurrRawErrorMessage() const;
    bool ShowBaseQltListDlg();
    // Marks the raw materials that are nested ingredients of the host.
    void SelectNestedIngredients(TRaw* host);
    // Shows the current raw material in the detail panel (the navigation delay calls it).
    void ShowCurrentRaw();

    QWidget* pnlRawProps;
    QLabel* lblProgramRaw;
    QSplitter* splProps;
    TfrmRawProps* frmRawProps;
    QMenu* pmPrint;
    QMenu* pmRecalc;
    QToolButton* tbPrintMenu;
    QToolButton* tbRecalc;
    QAction* miPopupRecalc;
    QAction* acPrintRawQltCross;
    QAction* acSetBaseQltList;
    QAction* acPerformRawQltListCalc;
    QAction* acPerformAllRawQltListCalc;
    QAction* acBlockRaw;
    QAction* acExcludeFromValidation;
    QAction* acRawErrorMsg;
    QAction* acConvertRawQltListToRawQltDlg;

    // Runs the popup menu's update as it opens (captions and checks).
    void PopupMenuOpening();

    // The window's prints on its data: the current raw material's nutrient
    // values and the cross table of the selected group (none while there is
    // no raw material to show).
    TReportPreviewSources ReportPreviewSources() override;

protected:
    TDctDMClass GetDctDMClass() const override;
    TDctObjEditorClass GetDctObjEditorClass() const override;
    QString GetDictionaryName() const override;
    int GetImportObjectType() const override;
    void CurrDctObjChanged(TAbstDctObject* object) override;
    void SetupDctDM() override;
    void InitGroupFrame() override;
    void InitBrowser() override;
    void PrepareData() override;
    bool PrepareDataOnCreate() const override { return true; }
    void DoAdd() override;
    void DoDelete() override;
    void DoEdit() override;
    void DoCopy() override;
    void DoPrint() override;
    void WhatIsThis(QObject* sender) override;
    QString GetCurrentObjectInfo(const QString& message, const QString& context) const override;
    void SwitchToReadOnly() override;
    void UpdateActions(QWidget* control) override;
    void FinishDictionary() override;

private:
    void BuildDetailPanel();
    void BuildRawActions();
    void GetRawCellParams(TColumnEh* column, TColCellParamsEh& params);
    bool NutrientGridActive() const;
    bool EnzymeGridActive() const;
    void BlockRaw();
    void PerformAllRawQltListCalc();
    void ConvertRawQltListToRawQlt();
};
