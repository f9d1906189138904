#pragma once
// TfmRacionCalcRequirement: the animal of a cattle ration (group, body
// weight, gain, milk, pregnancy and lactation, the equation system) written
// straight into the ration's factorial engine, and "Рассчитать", which turns
// them into the ration's nutrient limits. The ration editor places it
// without border on its page "Факториальный принцип"; as a dialog it
// calculates on OK.
//
//   TfmRacionCalcRequirement page(racion, systems, false, editor);
//   page.OnCalculate = [&] { dm.CalculateRequirement(); };   // one undo step
//   page.bbOK->click();    // the complaints of the engine, all in one box

#include "core/Types.h"
#include "core/forms/AppDlg.h"

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;
class QTabBar;
class TRacionFactorialEngine;
class TRacionRcpData;

class TfmRacionCalcRequirement : public TfmAppDlg {
    Q_OBJECT
public:
    // `equationSystems`: the requirement equation systems in their order.
    TfmRacionCalcRequirement(TRacionRcpData* racion, std::vector<TIDName> equationSystems, bool viewAsModalDlg,
                             QWidget* parent = nullptr);

    TRacionRcpData* Racion() const { return FRacion; }
    // Works on this ration from now on; the controls show its engine.
    void SetRacion(TRacionRcpData* racion);
    // The ration's animal kind of a tab: calves 16, bulls 17, heifers 18,
    // cows 11, in-calf heifers 29, else 13.
    static int BeastTypeToBeastID(int tabIndex);

    // The calculation; none: the engine calculates alone. It raises what
    // the engine refuses.
    std::function<void()> OnCalculate;
    // After a calculation.
    std::function<void()> OnCalculated;

    QTabBar* tcBeastType = nullptr;
    QComboBox* cbEquation = nullptr;
    QDoubleSpinBox* edBodyWeight = nullptr;
    QDoubleSpinBox* edGrowthSpeed = nullptr;
    QGroupBox* rgBullType = nullptr;
    std::vector<QRadioButton*> BullTypes;
    QGroupBox* gbProductivity = nullptr;
    QDoubleSpinBox* edUdoi = nullptr;
    QDoubleSpinBox* edMilkFat = nullptr;
    QDoubleSpinBox* edMilkProtein = nullptr;
    QSpinBox* edStelDay = nullptr;
    QSpinBox* edOtelDay = nullptr;
    QComboBox* cbLactNum = nullptr;
    QCheckBox* chkDryCows = nullptr;
    QRadioButton* rb1Phase = nullptr;
    QRadioButton* rb2Phase = nullptr;

protected:
    void bbOKClick() override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void LoadFromEngine();
    void FillEquationList();
    void tcBeastTypeChange();
    void chkDryCowsClick();
    TRacionFactorialEngine* Engine() const;

    TRacionRcpData* FRacion = nullptr;
    std::vector<TIDName> FEquationSystems;
    bool FViewAsModalDlg = true;
    // The controls are being filled from the engine: no handler writes back.
    int FLoading = 0;
};
