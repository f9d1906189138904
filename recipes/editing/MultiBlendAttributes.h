#pragma once
// TMultiBlendAttributes: the document's attributes on the editor's panel.
// An attribute is announced (OnAttributeChange) unless the module is
// loading; an edit on the panel comes back through the module's
// AttributeChange; the module-wide attributes (status, humidity
// normalisation, enzyme matrix, phytase version) change every recipe as one
// undo step; the economics shown follows the recipes.
//
//   dm.Attributes().OnAttributeChange = [&](TParamAttribute a, const QVariant& v) { panel.Show(a, v); };
//   dm.AttributeChange(paRcpStatus, 2);      // every recipe, one undo step, announced

#include "recipes/editing/MultiBlendTypes.h"

#include <QVariant>
#include <functional>

class TAbstMultiBlendDM;
class TAbstUndoRedoItem;

class TMultiBlendAttributes {
public:
    explicit TMultiBlendAttributes(TAbstMultiBlendDM& dm) : FDM(dm) {}
    TMultiBlendAttributes(const TMultiBlendAttributes&) = delete;
    TMultiBlendAttributes& operator=(const TMultiBlendAttributes&) = delete;

    std::function<void(TParamAttribute attribute, const QVariant& value)> OnAttributeChange;
    // Announces the attribute unless the module is loading.
    void DoAttributeChange(TParamAttribute attribute, const QVariant& value);
    // The module's AttributeChange: an attribute edited on the panel.
    void Apply(TParamAttribute attribute, const QVariant& value);
    // The module's RefreshAttributes: every attribute announced again.
    void FireAll();
    // A number typed on the panel: empty, null or not a number is 0.
    static double AttributeFloat(const QVariant& value);

    // ---- The attributes of every recipe (the first recipe's value; a
    // change is one undo step)
    // -1 without recipes.
    int Status() const;
    void SetStatus(int value);
    int HumidityNormalisation() const;
    void SetHumidityNormalisation(int value);
    // The enzyme additivity matrix (0: none); every recipe counts its
    // enzymes by the program's matrix of that id (0 or an unknown id: none).
    int FmntAddMatrixID() const;
    void SetFmntAddMatrix(int value);
    // The phytase activity version (0: none).
    int PhytaseTensorListVersion() const;
    void SetPhytaseTensorListVersion(int value);
    void SetPriceCalcPerKg(bool value);
    QString EnterpriseName() const;

    // ---- Economics
    // Economics is shown while some recipe has it; a change is announced
    // (turning off resets the economic type first).
    bool UpdateEconomicsState();
    std::function<void(TAbstMultiBlendDM* sender, bool value)> OnEconomicStateChange;

    // The undo of the attributes' steps; false for another step.
    bool ApplyUndo(TAbstUndoRedoItem& item);

private:
    TAbstMultiBlendDM& FDM;
    bool FPrevEconomicsState = false;
};
