#pragma once
// The two dose dialogs of the premix editor: the grams of a component in
// every mixer load (TfmPrmxDosePerMixerDlg) and in every dosing cycle
// (TfmPrmxDosePerQuantumDlg). The dose is a number with one decimal, not
// below 0; OK with 0 says which field to fill and keeps the dialog open.
//
//   double grams = line->DosePerMixer();
//   if (TfmPrmxDosePerMixerDlg::ShowDialog(grams) == mrOk)
//       dm.SetDosePerMixer(0, grams);

#include "core/forms/AppDlg.h"

class QDoubleSpinBox;
class QLabel;

class TfmPrmxDoseDlg : public TfmAppDlg {
    Q_OBJECT
public:
    QLabel* Label() const { return FLabel; }
    QDoubleSpinBox* Edit() const { return FEdit; }

protected:
    // The dialog of the caption and label; `name` names the form, `label`
    // and `edit` its two controls.
    TfmPrmxDoseDlg(QWidget* parent, const char* name, const QString& caption, const char* label,
                   const QString& labelText, const char* edit);
    // Shows the dialog on the dose; on OK the dose is the one typed.
    int Run(double& dose);
    void bbOKClick() override;
    void PrepareToShow() override;

private:
    QLabel* FLabel = nullptr;
    QDoubleSpinBox* FEdit = nullptr;
};

class TfmPrmxDosePerMixerDlg : public TfmPrmxDoseDlg {
    Q_OBJECT
public:
    explicit TfmPrmxDosePerMixerDlg(QWidget* parent = nullptr);
    // The modal result (mrOk: the dose is written back).
    static int ShowDialog(double& dose, QWidget* parent = nullptr);

    QLabel* lbDosePerMixer = nullptr;
    QDoubleSpinBox* edtDosePerMixer = nullptr;
};

class TfmPrmxDosePerQuantumDlg : public TfmPrmxDoseDlg {
    Q_OBJECT
public:
    explicit TfmPrmxDosePerQuantumDlg(QWidget* parent = nullptr);
    static int ShowDialog(double& dose, QWidget* parent = nullptr);

    QLabel* lbDosePerQuantum = nullptr;
    QDoubleSpinBox* edtDosePerQuantum = nullptr;
};
