#pragma once
// TfmBeastEconomyDlg "Создать экономику": the economic type of a recipe's
// or programme's worksheet, that is the animal kind whose template it
// starts from. It offers the types allowed, in their order; "BeastEconomy"
// of the bag is the type chosen first (the first offered when it is none of
// them) and, on OK, the type chosen (0 when none is).
//
//   TParamStore p;
//   p.SetVar("BeastEconomy", etBroiler);
//   if (TfmBeastEconomyDlg::ShowDialog({etLayer, etBroiler, etPig, etCow}, &p, caption) == 1)
//       type = p.GetVar("BeastEconomy").toInt();

#include "core/forms/AppDlg.h"
#include "dictionaries/reference/Beast.h"

#include <set>

class QButtonGroup;
class QGroupBox;

using TEconomicTypes = std::set<TEconomicType>;

class TfmBeastEconomyDlg : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmBeastEconomyDlg(QWidget* parent = nullptr);

    // The dialog with the types allowed, modally; its modal result. A
    // caption given is the dialog's caption instead of its own.
    static int ShowDialog(const TEconomicTypes& types, PParamStore params, const QString& caption = {});

    const TEconomicTypes& EconomicTypes() const { return FEconomicTypes; }
    // A different set fills the choice anew.
    void SetEconomicTypes(const TEconomicTypes& types);
    // The display name of a type (empty for etNone).
    static QString EconomicTypeName(TEconomicType type);
    // The type chosen; etNone when none is.
    TEconomicType SelectedType() const;

    QGroupBox* rgBeastEconomy = nullptr;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    void FillEconomicTypes();

    QButtonGroup* FButtons = nullptr;
    TEconomicTypes FEconomicTypes;
};
