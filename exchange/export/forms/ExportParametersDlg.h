#pragma once
// TfmExportParametersDlg "Параметры экспорта": the four export options of a
// recipe or programme package, one check box per export right the user
// holds (the others hidden, the dialog lower by each). OK writes the
// options into the caller's store, each true only when its box is shown
// and checked; Cancel writes nothing. Every opening starts checked.

#include "core/forms/AppDlg.h"

#include <functional>

class QCheckBox;

class TfmExportParametersDlg : public TfmAppDlg {
    Q_OBJECT
public:
    // Whether the current user holds an export right ("export_clients").
    using THoldsRight = std::function<bool(const QString& right)>;

    explicit TfmExportParametersDlg(QWidget* parent = nullptr, THoldsRight holdsRight = {});

    // Shows the dialog modally on `params`; the modal result.
    static int ShowDialog(TParamStore& params, THoldsRight holdsRight);

    QCheckBox* chkExportPriceLists;
    QCheckBox* chkExportRawPrices;
    QCheckBox* chkExportRcpPrices;
    QCheckBox* chkExportClients;

    // The client area with all four boxes shown.
    static constexpr int FullWidth = 335;
    static constexpr int FullHeight = 162;

protected:
    void PrepareToShow() override;
    void done(int result) override;

private:
    // Shows the boxes of the rights held, stacked from the top, and lowers
    // the dialog by each hidden one.
    void BeforeShow();
    // The box of each right, in the order of the rights.
    std::vector<std::pair<QString, QCheckBox*>> Boxes() const;

    THoldsRight FHoldsRight;
};
