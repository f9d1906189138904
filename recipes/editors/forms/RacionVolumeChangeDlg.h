#pragma once
// TfmRacionVolumeChangeDlg: how the feed mass of a ration is to change: by a
// percentage, to a total in kilograms, or to a total of dry matter in
// kilograms. Its bag brings and takes "RacionVolumeType" (the way, 0 to 2)
// and "RacionVolumeValue"; a caller that keeps the bag reopens it with the
// last choice.
//
//   TParamStore bag;
//   if (ShowDialog<TfmRacionVolumeChangeDlg>(&bag) == mrOk)
//       dm.ChangeRacionVolume(bag.GetVar("RacionVolumeValue").toDouble(), ...);

#include "core/forms/AppDlg.h"

#include <array>

class QDoubleSpinBox;
class QRadioButton;

class TfmRacionVolumeChangeDlg : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmRacionVolumeChangeDlg(QWidget* parent = nullptr);

    // The items of rgRacionVolume and their edits, by the way of change.
    std::array<QRadioButton*, 3> rgRacionVolume{};
    std::array<QDoubleSpinBox*, 3> edtRacionVolume{};

    // The chosen way (-1: none).
    int ItemIndex() const;
    double GetRacionVolumeValue() const;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    // Only the edit of the chosen way takes a value.
    void rgRacionVolumeClick();
};
