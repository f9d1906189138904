#pragma once
// TfmCurrencyDct: the currency list "Валюты". One grid over CURRENCY_DCT
// edited in place: a new currency is typed into the grid (name and short
// name "Новая валюта", rate 1, a key from the table's generator). Closing
// the window reloads the application's currencies, unless it was a picker
// left with Cancel.

#include "dictionaries/framework/browsers/AbstDctBrowser.h"

class TfmCurrencyDct : public TfmAbstDctBrowser {
    Q_OBJECT
public:
    explicit TfmCurrencyDct(const TBrowserArgs& args);

protected:
    void InitBrowser() override;
    void UpdateActions(QWidget* control) override;
    QString GetWindowCaption() const override;
    QString GetTblName() const override { return QStringLiteral("CURRENCY_DCT"); }
    QString GetKeyField() const override { return QStringLiteral("CURRENCY_ID"); }
    QString GetNamingField() const override { return QStringLiteral("CURRENCY_NAME"); }
    bool AutoOpenDataSet() const override { return true; }
    void DoCloseBrowser() override;
    bool PrepareDataOnCreate() const override { return true; }
    // Reloads the application's currency dictionary.
    virtual void ReloadCurrencyDct();
};
