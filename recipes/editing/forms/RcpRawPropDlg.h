#pragma once
// TfmRcpRawPropDlg "Информация о стоимости сырья": the price sources of one
// recipe's lines - each line's price list (its ellipsis picks another, the
// command sets one for every line), its price in the main currency and in
// its own currency, the currency - and, on the right, the recipe's own
// exchange rates ("Загрузить валюты из справочника" takes the currency
// dictionary's). Everything changes the recipe at once.
//
//   TfmRcpRawPropDlg::ShowModalBrowser(context, rcp, currentRawID);

#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "localisation/LCStrings.h"
#include "recipes/editing/RcpRawProp.h"

#include <memory>

class QAction;
class TAbstRcpData;
class TDBGridEh;

class TfmRcpRawPropDlg : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmRcpRawPropDlg(const TBrowserArgs& args);
    ~TfmRcpRawPropDlg() override;

    // The window over the recipe's lines, on the line of the raw (0: the
    // first), modally; the browser's result. `priceListVisible` tells the
    // lists whose lines' currency the user may change (none: every list);
    // the prices in the main currency show in `priceFormat`.
    static TAbstDctBrowserParams ShowModalBrowser(const TAppContext& context, TAbstRcpData& rcp, int currentRawID,
                                                  std::function<bool(int priceListID)> priceListVisible = {},
                                                  const QString& priceFormat = QStringLiteral("#,##0.00"));

    TdmRcpRawProp& RcpRawPropDM() const { return *FRcpRawPropDM; }
    // The price-list picker on the list, its choice (0: cancelled).
    int PickPriceList(int currentListID);
    // The current line's price list from the picker.
    void ChangePriceListOfCurrent();
    // Every line's price list from the picker.
    void ChangePriceListOfAll();

    TDBGridEh* dgrRcpCurrencyRates = nullptr;
    QAction* acLoadCurrencyFromDict = nullptr;
    QAction* acChangePriceList = nullptr;

protected:
    QString GetWindowCaption() const override { return LC("Информация о стоимости сырья"); }
    TDataSet* GetDefaultDataSet() const override { return &FRcpRawPropDM->mdsRcpRawProp; }
    QString GetKeyField() const override { return QStringLiteral("ID"); }
    QString GetNamingField() const override { return QStringLiteral("RAW_NAME"); }
    bool AutoOpenDataSet() const override { return false; }
    TEntryEditorFactory GetEntryEditorClass() const override { return {}; }
    void EditCurrentRecord() override {}
    bool DeleteCurrentRecord() override { return false; }
    bool IsDeleteDisabled(QObject*) const override { return true; }
    void ApplyPrivileges() override {}
    void UpdateActions(QWidget* control) override;
    void PrepareData() override;

private:
    void SetupGrids();
    // A currency price or currency of a list the user may not see is not edited.
    void CheckEditAllowed();

    std::unique_ptr<TdmRcpRawProp> FRcpRawPropDM;
    TDataSource* FRawPropSource = nullptr;
    TDataSource* FRatesSource = nullptr;
    std::function<bool(int priceListID)> FPriceListVisible;
};
