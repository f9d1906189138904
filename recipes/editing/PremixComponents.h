#pragma once
// IPremixComponents: what the component commands of the premix editors
// (the raw menu's filler, active substance and doses) ask of an editing
// module of premixes. The premix's own module changes its one premix; a
// premix programme's module sets the filler and the active substance in
// every premix that holds the raw, the doses in the active premix.
//
//   if (auto* premixes = dynamic_cast<IPremixComponents*>(&dm))
//       premixes->SetIsFiller(0, true);        // raw 0: the raw grid's row

class IPremixComponents {
public:
    virtual ~IPremixComponents() = default;
    // Raw 0 stands for the raw grid's row. No undo item: the command makes
    // the step (TMultiBlendHistory::ChangeRcpsAsOneStep).
    virtual void SetIsFiller(int rawID, bool isFiller) = 0;
    virtual void SetPrimaryQltID(int rawID, int primaryQltID) = 0;
    // A component weighed per mixer load or in dosing cycles (grams; 0
    // switches the dosing off): refused as the premix refuses it
    // (ERcpEditRefused), else one undo step.
    virtual void SetDosePerMixer(int rawID, double grams) = 0;
    virtual void SetDosePerQuantum(int rawID, double grams) = 0;
};
