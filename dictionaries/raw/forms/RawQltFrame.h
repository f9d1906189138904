#pragma once
// TfrmRawQlt: the nutrient-value editor of a raw material, a frame that the
// raw-material window and the price-list window embed. A grid of the
// raw's nested ingredients and nutrient values (TdmRawQlt) with the switches
// "Расчёт показателей по формулам" and "Значение на СВ", the alternative
// group whose nutrients come first, and the commands to add a nutrient or an
// additive, delete a row, correct the humidity, recalculate, find and open
// the nutrient's comment. The frame holds the raw without owning it: a host
// sets Raw to none (or another raw) before the shown one goes.

#include "dictionaries/raw/forms/RawQltDM.h"

#include <QWidget>
#include <memory>
#include <set>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class TDBGridEh;
class TRaw;
class TRawQlt;
class TAppContext;
class TColumnEh;
struct TColCellParamsEh;

class TfrmRawQlt : public QWidget {
    Q_OBJECT
public:
    // The frame works in the context of its window.
    explicit TfrmRawQlt(const TAppContext& context, QWidget* owner = nullptr);
    ~TfrmRawQlt() override;

    const TAppContext& Context() const { return FContext; }
    TRaw* Raw() const { return FRaw; }
    // A different raw binds the data provider to it (none: unbound).
    void SetRaw(TRaw* raw);
    bool FilterByBeast() const { return FFilterByBeast; }
    void SetFilterByBeast(bool value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool EnabledControlCalcMode() const { return FEnabledControlCalcMode; }
    void SetEnabledControlCalcMode(bool value);
    void SetOnLog(TOnLogEventProc handler);
    TdmRawQlt* RawQltDM() const { return FRawQltDM.get(); }
    TRawQlt* CurrRawQlt() const { return FRawQltDM->CurrRawQlt(); }
    void SetExternalIDVisible(bool visible);

    // ---- Commands (the actions run them)
    void AddRawQltOrIngredient();
    void DeleteCurrentRow();
    void ChangeHumidity();
    // The unit button of the current row.
    void ChangeCurrentMeasure();
    void ShowSortingQltGroup();
    void ClearSortingQltGroup();
    void PickSortingQltGroup();
    void chkCalcByFormulasClick();
    void chkValueOnASVClick();
    // The actions' states after a change of row, raw or mode.
    void UpdateActions();

    QWidget* pnlCalcMode;
    QCheckBox* chkCalcByFormulas;
    QCheckBox* chkValueOnASV;
    QGroupBox* gbxSortingQltByGroup;
    QLineEdit* edtSortingQltByGroup;
    QToolButton* btnPickSortingGroup;
    QToolButton* btnClearSortingGroup;
    QLabel* pnlEditorModeColor;
    QLabel* lbEditorModeColor;
    TDBGridEh* dgrRawQlt;
    QMenu* pmMain;
    QAction* acAddRawQlt;
    QAction* acDelRawQlt;
    QAction* acChangeHumidity;
    QAction* acPerformRawQltListCalc;
    QAction* acFindRawQlt;
    QAction* acQltComment;

private:
    void BuildControls();
    void BuildGrid();
    void BuildActions();
    void InitRawQltDM();
    void SyncCalcByFormulasControls();
    void SyncValueOnASVControls();
    void GetCellParams(TColumnEh* column, TColCellParamsEh& params);
    void ColumnEntered();
    void NoteFailingQlts();
    bool HasRows() const;

    const TAppContext& FContext;
    TRaw* FRaw = nullptr;
    std::unique_ptr<TdmRawQlt> FRawQltDM;
    bool FReadOnly = false;
    bool FFilterByBeast = true;
    bool FEnabledControlCalcMode = true;
    std::set<int> FFailingQlts;
};
