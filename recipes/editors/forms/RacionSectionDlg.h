#pragma once
// TfmRacionSectionDlg: a new feeding section of a ration programme (an
// animal group fed from one ration): its name and its ration. The bag
// brings "SectionNum" (the name offered is "Секция №<n>") and
// "MultiBlendDM" (the module whose rations are listed) and takes
// "SectionName" and "RacionObj" (the chosen TRacionRcpData). OK without a
// name or without a ration keeps the dialog open with the reason.
//
//   TParamStore bag;
//   bag.SetVar("SectionNum", sections + 1);
//   bag.SetObjectVar("MultiBlendDM", &dm);
//   if (ShowDialog<TfmRacionSectionDlg>(&bag) == mrOk)
//       dm.Qlts().AddSection(*bag.GetObjectVar<TRacionRcpData>("RacionObj"), bag.GetVar("SectionName").toString());

#include "core/forms/AppDlg.h"

class QComboBox;
class QLineEdit;
class TAbstMultiBlendDM;

class TfmRacionSectionDlg : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmRacionSectionDlg(QWidget* parent = nullptr);

    QLineEdit* edtRacionSection = nullptr;
    QComboBox* cbxRacion = nullptr;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    // The name and the ration are there; else the reason is shown.
    bool ValidateInput();
    void FillRacionList();

    TAbstMultiBlendDM* FMixDM = nullptr;
};
