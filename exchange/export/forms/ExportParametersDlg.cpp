#include "exchange/export/forms/ExportParametersDlg.h"

#include "core/ParamStore.h"
#include "exchange/export/Exporter.h"
#include "localisation/LCStrings.h"

#include <QCheckBox>

namespace {
constexpr int kBoxLeft = 8;
constexpr int kBoxTop = 9;
constexpr int kBoxHeight = 17;
} // namespace

TfmExportParametersDlg::TfmExportParametersDlg(QWidget* parent, THoldsRight holdsRight)
    : TfmAppDlg(parent), FHoldsRight(std::move(holdsRight))
{
    setObjectName(QStringLiteral("fmExportParametersDlg"));
    DlgCapt = LC("Параметры экспорта");
    setWindowTitle(DlgCapt);
    const auto box = [this](const char* name, const char* caption) {
        auto* b = new QCheckBox(LC(caption), InfoPanel);
        b->setObjectName(QLatin1String(name));
        b->resize(FullWidth - 2 * kBoxLeft, kBoxHeight);
        return b;
    };
    chkExportPriceLists = box("chkExportPriceLists", "Экспортировать прайс-лист");
    chkExportRawPrices = box("chkExportRawPrices", "Экспортировать цены на ингредиенты");
    chkExportRcpPrices = box("chkExportRcpPrices", "Экспортировать стоимость рецепта");
    chkExportClients = box("chkExportClients", "Экспортировать данные о клиенте");
    setFixedSize(FullWidth, FullHeight);
    FormCreate();
}

int TfmExportParametersDlg::ShowDialog(TParamStore& params, THoldsRight holdsRight)
{
    TfmExportParametersDlg dialog(nullptr, std::move(holdsRight));
    return dialog.ShowDlg(&params);
}

std::vector<std::pair<QString, QCheckBox*>> TfmExportParametersDlg::Boxes() const
{
    // In the order of TExporter::ExportRights.
    return {{QStringLiteral("export_price_lists"), chkExportPriceLists},
            {QStringLiteral("export_raw_prices"), chkExportRawPrices},
            {QStringLiteral("export_rcp_prices"), chkExportRcpPrices},
            {QStringLiteral("export_clients"), chkExportClients}};
}

void TfmExportParametersDlg::PrepareToShow()
{
    TfmAppDlg::PrepareToShow();
    BeforeShow();
}

void TfmExportParametersDlg::BeforeShow()
{
    int top = 0;
    int hidden = 0;
    for (const auto& [right, box] : Boxes()) {
        const bool held = !FHoldsRight || FHoldsRight(right);
        box->setChecked(true);
        box->setVisible(held);
        if (!held) {
            ++hidden;
            continue;
        }
        top += kBoxTop;
        box->move(kBoxLeft, top);
        top += kBoxHeight;
    }
    setFixedSize(FullWidth, FullHeight - hidden * (kBoxHeight + kBoxTop));
}

void TfmExportParametersDlg::done(int result)
{
    if (result == mrOk && Params)
        for (const auto& [right, box] : Boxes())
            Params->SetValue(TExporter::ExportRightToParamName(right), !box->isHidden() && box->isChecked());
    TfmAppDlg::done(result);
}
